/*
 * Works out what the shop offers, charges and refuses from master data, running events and the
 * player's chapter, bank and storage, and changes none of them. checkList is the common gate of
 * both barter lists: standingTrades then drops the event chapter and sorts, while eventTrades
 * follows the event list. The refusal functions let a screen test the cost before it sends a
 * request.
 */
#include "commerce/exchange/ExchangeRules.h"

#include <algorithm>

#include "data/master/QvMTrade.h"
#include "data/store/QvDEvent.h"
#include "data/store/QvDItem.h"
#include "data/store/QvDMaster.h"
#include "data/store/QvDParam.h"
#include "data/store/QvDUser.h"
#include "frame/Qv.h"

namespace {

/// A barter of this chapter is offered only while an event names it.
constexpr int kEventChapter = 0;

std::string missingMaterials(const QvMTrade& trade) {
    std::string lines;
    for (const QvMTradeItem& material : trade.materials) {
        if (QvDItem::getInstance()->getCountItemBox(material.itemId) >= material.count) continue;
        const QvMItem* item = QvDMaster::findItem(material.itemId);
        // Shows the full count needed, not the gap: 3 wanted with 2 stored gives ×3.
        lines += Qv::format("「%s ×%d」\n", item ? item->name : "？", material.count);
    }
    return lines;
}

}  // namespace

namespace ExchangeRules {

bool checkList(const QvMTrade& trade) {
    return trade.type == QvMTrade::TradeType::Barter && trade.group <= QvDUser::getData()->group &&
           QvDMaster::findItem(trade.productId);
}

RecordList<QvMTrade> standingTrades() {
    RecordList<QvMTrade> trades;
    for (QvMTrade* trade : QvDMaster::getInstance()->tradeList) {
        if (checkList(*trade) && trade->group != kEventChapter) trades.emplace_back(trade);
    }
    // Chapters 1, 3 and 3 with ids 9, 7 and 5 come out as ids 5, 7, 9.
    std::ranges::stable_sort(trades, [](const QvMTrade* a, const QvMTrade* b) {
        return a->group != b->group ? a->group > b->group : a->id < b->id;
    });
    return trades;
}

RecordList<QvMTrade> eventTrades() {
    RecordList<QvMTrade> trades;
    for (const QvMTradeEvent* event : QvDEvent::getInstance()->tradeEventList) {
        QvMTrade* trade = QvDMaster::findTrade(event->id);
        if (trade && checkList(*trade)) trades.emplace_back(trade);
    }
    return trades;
}

std::string barterRefusal(const QvMTrade& trade) {
    // Money is tested first, so a player short of both money and materials is told of the money
    // alone. A fee of 1000 with 300 in the bank reports 700, and an exact match passes. Starting
    // from 0LL keeps the subtraction in long long.
    if (const long long shortfall = 0LL + trade.money - QvDUser::getData()->bank; shortfall > 0) {
        return Qv::format("交換還需要\n%s錢。\n\n請將要用的錢\n事先存進蛤蟆金庫。", Qv::toMoney(shortfall));
    }
    const std::string missing = missingMaterials(trade);
    return missing.empty() ? "" : "交換需要的\n" + missing + "不夠。\n\n需要的道具\n請事先放進倉庫裡。";
}

long long salePrice(const RecordList<QvOItem>& items) {
    long long total = 0;
    for (const QvOItem* item : items) {
        total += QvDParam::getInstance()->getMasterValue(QvParamMaster::Group::SellingPrice, item->master->rarity);
    }
    return total;
}

int appraisalFee(const QvMItem& item) {
    return QvDParam::getInstance()->getMasterValue(QvParamMaster::Group::AppraisalFee, item.rarity);
}

std::string appraisalRefusal(const QvMItem& item) {
    const int fee = appraisalFee(item);
    if (QvDUser::getData()->bank >= fee) return {};
    return Qv::format("鑒定費用不夠。\n鑒定本道具需要\n%s 錢。\n\n請將要用的錢\n事先存進蛤蟆金庫。", Qv::toMoney(fee));
}

}  // namespace ExchangeRules
