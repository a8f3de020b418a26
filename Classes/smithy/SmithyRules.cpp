/*
 * Decides which pieces and recipes the smithy accepts and what a job costs. The functions that
 * begin with can judge whether a piece is eligible; those that begin with check run before a job
 * and return the refusal to show. Answers are worked out on each call from the master tables, the
 * bank, the storage and the owned equipment, and nothing is stored or changed here. Where a job
 * needs both money and materials, the money is checked first.
 */
#include "smithy/SmithyRules.h"

#include <algorithm>

#include "data/master/QvMItem.h"
#include "data/store/QvDEquip.h"
#include "data/store/QvDItem.h"
#include "data/store/QvDMaster.h"
#include "data/store/QvDParam.h"
#include "data/store/QvDQuest.h"
#include "data/store/QvDUser.h"
#include "frame/Qv.h"

namespace SmithyRules {
namespace {

using QvParamMaster::Group;

constexpr int kPreciousRarity = 3;

// The tables are keyed by rarity, so pieces of equal rarity share the same fee and material.
int byRarity(Group group, const QvOEquip& piece) {
    return QvDParam::getInstance()->getMasterValue(group, piece.master->rarity);
}

int capacity(QvParamData::Keys key) { return QvDParam::getInstance()->getDataValue(key); }

// Called only when the fee exceeds the balance, so the result is positive: a fee of 500 with 120
// in the bank gives 380. Widening before the subtraction rules out an int overflow.
std::string shortfall(int fee) { return Qv::toMoney(static_cast<long long>(fee) - bankBalance()); }

std::string nameOf(const QvMItem* item) { return item ? item->name : ""; }

}  // namespace

int bankBalance() { return QvDUser::getData()->bank; }

int stockOf(const QvMItem* item) { return item ? QvDItem::getInstance()->getCountItemBox(item->id) : 0; }

bool isCarried(const QvOEquip& piece) { return QvDEquip::getInstance()->checkHavingEquip(&piece); }

bool isPrecious(const QvOEquip& piece) { return piece.master->rarity >= kPreciousRarity; }

bool canEnhance(const QvOEquip& piece) { return piece.value < piece.master->maxLevel && !isCarried(piece); }

int enhancementFee(const QvOEquip& piece) { return byRarity(Group::EnhanceFee, piece); }

QvMItem* enhancementMaterial(const QvOEquip& piece) {
    return QvDMaster::findItem(byRarity(Group::EnhanceMaterial, piece));
}

Refusal checkEnhancement(const QvOEquip& piece) {
    if (const int fee = enhancementFee(piece); fee > bankBalance()) {
        return Qv::format("強化還需要\n%s錢。\n\n需要的錢\n請事先保管到金庫中。", shortfall(fee));
    }
    // A material that the tables do not name counts as a stock of 0 and so leads to a refusal too.
    if (const QvMItem* material = enhancementMaterial(piece); stockOf(material) < 1) {
        return Qv::format("強化需要的「%s」\n不夠。\n\n需要的道具\n請事先放進倉庫裡。", nameOf(material));
    }
    return {};
}

bool canRepair(const QvOEquip& piece) { return piece.condition < QvOEquip::kFullCondition; }

int repairFee(const QvOEquip& piece) { return byRarity(Group::RepairFee, piece); }

Refusal checkRepair(const QvOEquip& piece) {
    // Repair is the one job open to carried pieces, and this is its exception.
    if (isCarried(piece) && QvDQuest::getInstance()->checkRescueWait()) return "救援中\n無法修理裝備。";
    if (const int fee = repairFee(piece); fee > bankBalance()) {
        return Qv::format("修理還需要\n%s錢。\n\n要用的錢\n需要事先存進蛤蟆金庫。", shortfall(fee));
    }
    return {};
}

bool canRecycle(const QvOEquip& piece) { return !isCarried(piece); }

Refusal checkRecycling() {
    // Reaching the capacity already counts as full, because the gained item needs a place: with
    // room for 100, 99 passes and 100 does not.
    const bool full = QvDItem::getInstance()->getCountItemBox() >= capacity(QvParamData::Keys::StorageCapacity);
    return full ? "道具倉庫已滿。" : "";
}

bool canTakeCharm(const QvOEquip& base) {
    // There must be a free slot: 2 charms in 3 slots pass, 3 in 3 do not.
    return !isCarried(base) && static_cast<int>(base.options.size()) < base.master->optionSlots;
}

// Looks at the fixed charm of the material's kind, not at the charms this piece has gained. Both
// pieces must be of one type. Whether they are the same piece is not tested here, so the caller
// has to tell them apart.
bool canGiveCharm(const QvOEquip& material, const QvOEquip& base) {
    const QvMEquip& master = *material.master;
    return !isCarried(material) && master.type.toInt() == base.master->type.toInt() && master.fixedOption.value >= 1 &&
           !master.isOptionLocked();
}

QvMItem* glue() {
    return QvDMaster::findItem(QvDParam::getInstance()->getMasterValue(Group::Equip, QvParamMaster::Keys::GlueItem));
}

Refusal checkMixing() {
    return stockOf(glue()) < 1 ? "合成需要的「粘著劑」\n不夠。\n\n需要的道具\n請事先放進倉庫裡。" : "";
}

bool canLoseCharm(const QvOEquip& piece) { return !piece.options.empty() && !isCarried(piece); }

RecordList<QvMTrade> recipesThat(const std::function<bool(const QvMTrade&)>& pass) {
    RecordList<QvMTrade> recipes;
    for (const auto& trade : QvDMaster::getInstance()->tradeList) {
        const bool isRecipe = trade->type == QvMTrade::TradeType::Recipe && QvDMaster::findEquip(trade->productId);
        if (isRecipe && pass(*trade)) recipes.push_back(trade);
    }
    // Higher groups come first and, within a group, lower ids. Group 2 id 5, group 3 id 9 and
    // group 3 id 4 come out as 3/4, 3/9, 2/5.
    std::ranges::stable_sort(recipes, [](const auto& a, const auto& b) {
        return a->group != b->group ? a->group > b->group : a->id < b->id;
    });
    return recipes;
}

Refusal checkCrafting(const QvMTrade& recipe) {
    if (recipe.money > bankBalance()) {
        return Qv::format("製作還需要\n%s錢。\n\n請將需要的錢\n存進金庫。", shortfall(recipe.money));
    }
    if (std::ssize(QvDEquip::getInstance()->getEquip()) >= capacity(QvParamData::Keys::EquipCapacity)) {
        return "裝備持有數已滿，\n無法製作。";
    }
    std::string missing;
    // Gathers every shortage into one message. The number shown is the whole need: with 2 held of
    // 3 needed it says ×3, not ×1.
    for (const QvMTradeItem& material : recipe.materials) {
        const QvMItem* item = QvDMaster::findItem(material.itemId);
        if (stockOf(item) < material.count) missing += Qv::format("\n「%s ×%d」", nameOf(item), material.count);
    }
    return missing.empty() ? "" : "製作裝備必要的" + missing + "\n不足。\n\n請將必要的道具\n保存至道具倉庫。";
}

}  // namespace SmithyRules
