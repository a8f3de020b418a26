/*
 * Judges a present against the player's stores and against what is already in the batch, because
 * nothing chosen has reached the stores yet. The limit on the batch comes first, then a rule for
 * the kind of reward: items and equipment need room, while helpers and media already owned call
 * for a question. An empty result means acceptance, as Accept is the default verdict.
 */
#include "home/presents/PresentCheck.h"

#include "data/store/QvDEquip.h"
#include "data/store/QvDHelper.h"
#include "data/store/QvDItem.h"
#include "data/store/QvDMaster.h"
#include "data/store/QvDParam.h"
#include "data/store/QvDUser.h"
#include "frame/QvFormat.h"

namespace {

using Kind = QvMMultiItem::MultiItemType;
using Verdict = PresentCheck::Verdict;

// An item reward brings several at once, so its amount is added to the total before the
// comparison. With 95 stored, 3 in the batch and a capacity of 100, a present of 2 just fits, and
// one of 3 is refused with 101/100 in the message.
PresentCheck checkItems(int count, const RecordList<QvOPresent>& batch) {
    long long total = static_cast<long long>(QvDItem::getInstance()->getCountItemBox()) + count;
    for (const QvOPresent* present : batch) {
        if (present->reward.kind == Kind::Item) total += present->reward.value;
    }
    const int capacity = QvDParam::getInstance()->getDataValue(QvParamData::Keys::StorageCapacity);
    if (total <= capacity) return {};
    return {Verdict::Refuse, Qv::format("道具倉庫已滿。\n無法收取。\n\n(道具倉庫　%d/%d)", total, capacity)};
}

// Each equipment present counts as one piece. The total leaves out the new one, hence the strict
// comparison: with a capacity of 50, a total of 49 accepts one more, and 50 refuses.
PresentCheck checkEquipment(const RecordList<QvOPresent>& batch) {
    auto total = std::ssize(QvDEquip::getInstance()->getEquip());
    for (const QvOPresent* present : batch) {
        if (present->reward.kind == Kind::Equip) ++total;
    }
    const int capacity = QvDParam::getInstance()->getDataValue(QvParamData::Keys::EquipCapacity);
    if (total < capacity) return {};
    return {Verdict::Refuse, Qv::format("裝備倉庫已滿。\n無法收取。\n\n(裝備倉庫　%d/%d)", total, capacity)};
}

// The master value found under the group and key is the id of the item given instead. If no such
// item is known, the question is still asked, with an empty name.
PresentCheck askToConvert(const std::string& name, QvParamMaster::Group group, int key) {
    const QvMItem* item = QvDMaster::findItem(QvDParam::getInstance()->getMasterValue(group, key));
    return {Verdict::AskFirst,
            Qv::format("「%s」\n已經有了。\n收下後將會變成\n「%s」。\n\n可以嗎？", name, item ? item->name : "")};
}

PresentCheck checkHelper(int helperId) {
    const QvOHelper* owned = QvDHelper::getInstance()->getHelperWithID(helperId);
    if (!owned) return {};
    // The substitute depends on the rarity of the helper, not on which helper it is.
    return askToConvert(owned->master->name, QvParamMaster::Group::DuplicateHelperItem, owned->master->rarity);
}

// For media, the reward's key is the kind and its value is the number within that kind; the
// substitute is chosen by the kind alone.
PresentCheck checkCollectible(int kind, int number) {
    const QvMMedia* owned = QvDUser::getInstance()->getMedia(QvMMedia::MediaKey{kind}, number);
    if (!owned) return {};
    return askToConvert(owned->getName(), QvParamMaster::Group::DuplicateMediaItem, kind);
}

}  // namespace

PresentCheck PresentCheck::of(const QvMMultiItem& reward, const RecordList<QvOPresent>& batch) {
    if (std::ssize(batch) >= kLargestBatch) {
        return {Verdict::Refuse, Qv::format("一次最多可以收取\n%d個。", kLargestBatch)};
    }
    switch (reward.kind) {
        case Kind::Item: return checkItems(reward.value, batch);
        case Kind::Equip: return checkEquipment(batch);
        case Kind::Helper: return checkHelper(reward.key);
        case Kind::Media: return checkCollectible(reward.key, reward.value);
        default: return {};
    }
}
