/*
 * Works out what a market trade costs and pays, whether it may go ahead, and the texts the player
 * reads before and after it. A refusal function returns the first objection it meets, and belongs
 * ahead of the question or request that it guards. Storage and bank figures come in through Means,
 * a snapshot from current(), so a check made after a change needs a fresh one. Items are judged by
 * listed and left, equipment by its sold flag, and the branches on isItem follow that.
 */
#include "commerce/market/MarketRules.h"

#include <algorithm>

#include "data/store/QvDEquip.h"
#include "data/store/QvDItem.h"
#include "data/store/QvDParam.h"
#include "data/store/QvDUser.h"
#include "frame/Qv.h"

namespace MarketRules {
namespace {

constexpr int kFeePercent = 5;
constexpr char kTakenOff[] = "商品已下架。";

bool isItem(const QvOMarket& listing) { return listing.goodsKind == GoodsKind::Item; }

int unitsSold(const QvOMarket& listing) { return listing.listed - listing.left; }

/// Of a listing that has sales. Equipment has no counts, and sells once.
std::string incomeText(const QvOMarket& listing) {
    // The max keeps a sold piece of equipment, which has no counts, from earning nothing. Three
    // items sold at 30 make 90, less a fee of 4, so 86 is shown.
    const long long takings = totalOf(listing.price, std::max(unitsSold(listing), 1));
    return Qv::toMoney(takings - feeOf(takings));
}

/// The refusal of `count` more items, or of one more piece, with `consequence` as its second line.
std::string roomRefusal(const QvOMarket& listing, int count, const Means& means, const char* consequence) {
    const auto refusal = [consequence](const char* storage, int held, int capacity) {
        return Qv::format("%s已滿。%s\n\n(%s　%d/%d)", storage, consequence, storage, held, capacity);
    };
    if (isItem(listing)) {
        // An exact fit passes: with 95 of 100 in store, 5 more are accepted and 6 are refused. A
        // count of 0 passes at a full 100, which lets a sold-out item listing be settled.
        return count > means.itemCapacity - means.items ? refusal("道具倉庫", means.items, means.itemCapacity) : "";
    }
    return means.pieces >= means.pieceCapacity ? refusal("裝備倉庫", means.pieces, means.pieceCapacity) : "";
}

std::string remainderLines(const QvOMarket& settled) {
    return settled.left > 0 ? Qv::format("\n\n剩餘 %d個\n%s", settled.left, kTakenOff) : "";
}

}  // namespace

Means Means::current() {
    const QvDParam* params = QvDParam::getInstance();
    return {.bank = QvDUser::getData()->bank,
            .items = QvDItem::getInstance()->getCountItemBox(),
            .itemCapacity = params->getDataValue(QvParamData::Keys::StorageCapacity),
            .pieces = static_cast<int>(QvDEquip::getInstance()->getEquip().size()),
            .pieceCapacity = params->getDataValue(QvParamData::Keys::EquipCapacity)};
}

long long totalOf(int price, int count) { return static_cast<long long>(price) * count; }

// Works in whole numbers, so kFeePercent has to divide 100; 5 gives a divisor of 20. A total of
// 199 costs 9, and one below 20 costs nothing.
long long feeOf(long long total) { return total / (100 / kFeePercent); }

const char* buyingTitle(GoodsKind kind) {
    switch (kind) {
        case GoodsKind::Item: return "購買道具";
        case GoodsKind::Equip: return "購買裝備";
        default: return "";
    }
}

std::string purchaseRefusal(const QvOMarket& listing, int count, const Means& means) {
    // For items the count is tested first, so that the total below is not worked out from zero or
    // a negative number.
    if (isItem(listing) && (count < 1 || count > listing.left)) return "選擇個數\n有誤。";
    if (means.bank < totalOf(listing.price, count)) {
        return Qv::format("錢不夠，\n無法購買。\n\n(金庫 %s 錢)\n\n請將要用的錢\n事先存進蛤蟆金庫。",
                          Qv::toMoney(means.bank));
    }
    return roomRefusal(listing, count, means, "\n無法購買。");
}

std::string purchaseQuestion(const QvOMarket& listing, int count, const Means& means) {
    std::string text =
        Qv::format("「%s」\n 價格 %s 錢", listing.master->name, Qv::toMoney(totalOf(listing.price, count)));
    if (isItem(listing)) text += Qv::format("\n 個數 %d 個", count);
    return text + Qv::format("\n\n(金庫 %s 錢)\n\n確定購買嗎？", Qv::toMoney(means.bank));
}

// An item takes precedence when both are given. After the item branch piece cannot be null,
// because the first test has ruled out that both are absent.
std::string listingRefusal(const QvMItem* item, const QvOEquip* piece, int price, int count) {
    if (!item && !piece) return "請選擇\n要上架的道具。";
    if (price < kLowestPrice) return "設定金額\n有誤。";
    if (item) {
        if (count < 1) return "設定個數\n有誤。";
        return item->isMarketLocked() ? "本道具\n為無法上架的道具。" : "";
    }
    if (piece->master->marketLock != 0) return "本裝備\n為無法上架的裝備。";
    return piece->condition < QvOEquip::kFullCondition ? "只有狀態為MAX的裝備\n才能上架。" : "";
}

int largestListing(const QvMItem& item) {
    return std::min(
        QvDItem::getInstance()->getCountItemBox(item.id),
        QvDParam::getInstance()->getMasterValue(QvParamMaster::Group::Market, QvParamMaster::Keys::MaxListingCount));
}

bool isSoldOut(const QvOMarket& listing) { return isItem(listing) ? listing.left == 0 : listing.sold == 1; }

// Ten items listed with four left have sales but are not sold out; for equipment the two tests are
// the same.
bool hasSales(const QvOMarket& listing) { return isItem(listing) ? unitsSold(listing) > 0 : listing.sold == 1; }

std::string payoutRefusal(const QvOMarket& listing, const Means& means) {
    return roomRefusal(listing, listing.left, means, "");
}

std::string payoutQuestion(const QvOMarket& listing) {
    std::string text = Qv::format("「%s」", listing.master->name);
    if (!hasSales(listing)) return text + "\n\n是否要下架？";

    if (isItem(listing)) text += Qv::format("%d 個", unitsSold(listing));
    text += "\n被買走了。";
    if (listing.left > 0) text += Qv::format("\n還有 %d個", listing.left);
    return text + Qv::format("\n\n是否要進行結算？\n\n收入 %s 錢", incomeText(listing));
}

std::string payoutReport(const QvOMarket& asked, const QvOMarket& settled, bool withdrawn) {
    std::string text = Qv::format("「%s」", settled.master->name);
    // The case is chosen by what the player saw, but the sums come from settled, so later sales
    // are included. With 2 sold when asked and 3 when settled, 3 are reported.
    if (hasSales(asked)) {
        if (settled.listed > 0) text += Qv::format("%d個", unitsSold(settled));
        text += Qv::format("\n\n結算完成。\n\n營業額 %s 錢", incomeText(settled));
    } else if (withdrawn) {
        // Returns before remainderLines, which could add the same notice a second time.
        return text + "\n\n" + kTakenOff;
    } else {
        text += "\n\n商品已經";
        if (settled.left > 0) text += Qv::format(" %d個 ", unitsSold(settled));
        text += Qv::format("被買走\n因此將進行結算。\n\n收入 %s 錢", incomeText(settled));
    }
    return text + remainderLines(settled);
}

}  // namespace MarketRules
