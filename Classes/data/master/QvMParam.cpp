/*
 * Reads a parameter with its group, key and value, compares it with the player's current data, and
 * names bonuses from a table.
 */
#include "data/master/QvMParam.h"

#include "data/store/QvDParam.h"
#include "frame/QvFormat.h"

namespace {

using Keys = QvParamData::Keys;

// Each text takes the value through its one %d.
constexpr std::pair<Keys, const char*> kBonusTexts[] = {
    {Keys::BagCapacity, "道具持有上限 +%d"},  {Keys::StorageCapacity, "道具倉庫上限 +%d"},
    {Keys::FarmPlots, "山桃農園 田地 +%d"},   {Keys::EquipCapacity, "裝備倉庫上限 +%d"},
    {Keys::CarrySlots, "裝備持有上限 +%d"},   {Keys::FriendLimit, "好友數上限 +%d"},
    {Keys::ItemListings, "市場道具上架 +%d"}, {Keys::EquipListings, "市場裝備上架 +%d"},
    {Keys::LevelUnlock, "妖精等級解鎖 %d"},
};

}  // namespace

RecordList<QvMParam> QvMParam::makeVector(const Json* array) { return readRecords<QvMParam>(array); }

bool QvMParam::init(const Json* item) {
    if (!item) return false;
    group = QvInt::JtoI(item, "g");
    key = QvInt::JtoI(item, "k");
    value = QvInt::JtoI(item, "v");
    return true;
}

bool QvMParam::empty() const { return group == 0 && key == 0 && value == 0; }

int QvMParam::getPlayerValue() const { return QvDParam::getInstance()->getDataValue(key); }

// All zeros means no limit. With a value of 3, a player value of 2 still allows one more and 3
// does not.
bool QvMParam::allowsMore() const { return empty() || getPlayerValue() < value; }

// Keys missing from the table give an empty name.
std::string QvMParam::getName(int key, int value) {
    for (const auto& [bonusKey, text] : kBonusTexts) {
        if (bonusKey == Keys{key}) return Qv::format(text, value);
    }
    return {};
}
