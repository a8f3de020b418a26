/*
 * Turns table files on the device into linked records in memory. `checkVersion` brings the stored
 * versions together with those of the server, `saveMasterFile` writes a table and its new version,
 * and `loadMasterFile` reads the file back and runs the filler that `kTables` has for it. Loading
 * has to follow the order of `getMasterList`, since records link to those of earlier tables. The
 * shops have no entry in `kTables`, so `loadMasterFile` does not fill them.
 */
#include "data/store/QvDMaster.h"

#include "data/RecordSupport.h"
#include "data/master/QvMEquip.h"
#include "data/master/QvMHelper.h"
#include "data/master/QvMItem.h"
#include "data/master/QvMItemMix.h"
#include "data/master/QvMMob.h"
#include "data/master/QvMQuest.h"
#include "data/master/QvMShop.h"
#include "data/master/QvMSummon.h"
#include "data/master/QvMTrade.h"
#include "data/store/QvDParam.h"
#include "frame/QvCodec.h"
#include "frame/QvFormat.h"

namespace {

// `checkVersion` reads this file and `saveMasterFile` writes it. Under another name the versions
// already stored would not be found.
constexpr const char* kVersionFile = "583a08d34fbf2aa6ba65485de58065bd";

// `fill` may be null: the table still has a name and a file, but loading it does nothing.
struct Table {
    const char* name;
    void (*fill)(QvDMaster& cache, const Json* array);
};

// Makes a plain function out of a member function at compile time, so that `kTables` can be
// constant and hold ordinary function pointers.
template <void (QvDMaster::*filler)(const Json*)>
void fillWith(QvDMaster& cache, const Json* array) {
    (cache.*filler)(array);
}

/// A table stands after those that its records link to.
constexpr Table kTables[] = {
    {"map", fillWith<&QvDMaster::setMap>},
    {"param", [](QvDMaster&, const Json* array) { QvDParam::getInstance()->setMaster(array); }},
    {"option", fillWith<&QvDMaster::setOption>},
    {"mob", fillWith<&QvDMaster::setMob>},
    {"item", fillWith<&QvDMaster::setItem>},
    {"item_mix", fillWith<&QvDMaster::setItemMix>},
    {"summon", fillWith<&QvDMaster::setSummon>},
    {"equip", fillWith<&QvDMaster::setEquip>},
    {"helper", fillWith<&QvDMaster::setHelper>},
    {"helper_talk", nullptr},  // Each helper reads its own lines when it is taken along.
    {"quest", fillWith<&QvDMaster::setQuest>},
    {"trade", fillWith<&QvDMaster::setTrade>},
    {"trade_item", fillWith<&QvDMaster::setTradeItem>},
};

template <class T>
void replaceIfAny(MasterList<T>& list, const Json* array) {
    // Without children nothing is assigned, so the present records and their index both stay.
    if (hasChildren(array)) list.assign(readRecords<T>(array));
}

}  // namespace

QvMOption* QvDMaster::getOption(QvMOption::OptionType type, int kind) const {
    // Valid kinds start at 1, so a key of 0 gives null without a search.
    if (type == QvMOption::OptionType::None || kind < 1) return nullptr;
    return findRecord(optionList, [=](const QvMOption& option) { return option.type == type && option.kind == kind; });
}

QvMOption* QvDMaster::getOptionATK(OptionKey::ATK key) const {
    return getOption(QvMOption::OptionType::Attack, static_cast<int>(key));
}

QvMOption* QvDMaster::getOptionITEM(OptionKey::ITEM key) const {
    return getOption(QvMOption::OptionType::Item, static_cast<int>(key));
}

QvMMob* QvDMaster::getMobDegenerate(const QvMMob* mob) const {
    if (!mob) return nullptr;
    // Searches against the direction of the link: if mob 10 has `evolutionId` 11, then asking for
    // mob 11 gives mob 10.
    return findRecord(mobList, [mob](const QvMMob& earlier) { return earlier.evolutionId == mob->id; });
}

QvMItemMix* QvDMaster::getItemMix(const QvMItem* key, const QvMItem* material) const {
    if (!key || !material) return nullptr;
    return findRecord(itemMixList, [=](const QvMItemMix& recipe) {
        return recipe.keyItemId == key->id && recipe.materialItemId == material->id;
    });
}

RecordList<QvMItemMix> QvDMaster::getItemMixWithKey(int itemId) const {
    RecordList<QvMItemMix> recipes;
    for (QvMItemMix* recipe : itemMixList) {
        if (recipe->keyItemId == itemId) recipes.emplace_back(recipe);
    }
    return recipes;
}

void QvDMaster::setMap(const Json* array) { replaceIfAny(mapList, array); }

void QvDMaster::setOption(const Json* array) { records::replaceIfAny(optionList, array); }

void QvDMaster::setMob(const Json* array) { replaceIfAny(mobList, array); }

void QvDMaster::setItem(const Json* array) { replaceIfAny(itemList, array); }

void QvDMaster::setItemMix(const Json* array) { records::replaceIfAny(itemMixList, array); }

void QvDMaster::setSummon(const Json* array) { replaceIfAny(summonList, array); }

void QvDMaster::setEquip(const Json* array) { replaceIfAny(equipList, array); }

void QvDMaster::setHelper(const Json* array) { replaceIfAny(helperList, array); }

void QvDMaster::setTrade(const Json* array) { replaceIfAny(tradeList, array); }

void QvDMaster::setQuest(const Json* array) {
    replaceIfAny(questList, array);
    // The groups hold bare pointers to quests, so they must go whenever the list may have changed.
    // The next `getQuestsOfEvent` makes them anew.
    questsOfEvent.reset();
}

const std::vector<QvMQuest*>& QvDMaster::getQuestsOfEvent(int eventId) {
    if (!questsOfEvent) {
        questsOfEvent.emplace();
        for (QvMQuest* quest : questList) (*questsOfEvent)[quest->eventId].push_back(quest);
    }
    // Gives an unknown event something lasting to refer to, without adding an empty group to the
    // map. A reference to a found group holds until the next `setQuest`.
    static const std::vector<QvMQuest*> kNone;
    const auto found = questsOfEvent->find(eventId);
    return found == questsOfEvent->end() ? kNone : found->second;
}

void QvDMaster::setShop(const Json* array) { replaceIfAny(shopList, array); }

void QvDMaster::setTradeItem(const Json* array) {
    for (const QvMTradeItem& material : readValues<QvMTradeItem>(array)) {
        // The trades must be there first, as a material whose `tradeId` is not held is passed
        // over. Materials are appended, so a second run over the same trades would list them
        // twice.
        if (QvMTrade* trade = tradeList.find(material.tradeId)) trade->materials.push_back(material);
    }
}

std::vector<std::string> QvDMaster::getMasterList() {
    std::vector<std::string> names;
    for (const Table& table : kTables) names.emplace_back(table.name);
    return names;
}

std::string QvDMaster::getMasterFileName(const std::string& table) {
    // Reading and saving both take the name from here, so a change of the format would leave the
    // stored files unfound.
    return Qv::MD5(Qv::format("MASTER:FILE::%s", table));
}

JsonDocument QvDMaster::readMasterFile(const std::string& table) {
    return json::parse(Qv::loadFile(getMasterFileName(table)));
}

void QvDMaster::checkVersion(const Json* serverVersions) {
    if (!hasChildren(serverVersions)) return;
    WqVersion::loadVersionFile(kVersionFile, versionList);
    for (WqVersion& local : versionList) {
        // Done before the merge, so that the comparison with the server starts from 0 and not from
        // the version stored for a file that is gone or damaged.
        if (!readMasterFile(local.name)) local.currentVersion = 0;
    }
    WqVersion::checkNewVersions(serverVersions, versionList);
}

bool QvDMaster::saveMasterFile(WqVersion version, const Json* payload) {
    if (!payload || payload->stringValue.empty()) return false;
    // The file is written before the version. If writing fails, the old version stays on record,
    // and the table is not taken for the new one.
    if (!Qv::saveFile(getMasterFileName(version.name), Qv::base64decode(payload->stringValue))) return false;
    version.updateNewVersion(versionList);
    WqVersion::saveVersionFile(kVersionFile, versionList);
    return true;
}

void QvDMaster::loadMasterFile(const std::string& name) {
    for (const Table& table : kTables) {
        // The parsed document is a temporary that lives until `fill` returns, so a filler must not
        // keep pointers into it. A name that is not in `kTables` does nothing.
        if (table.name == name && table.fill) table.fill(*this, readMasterFile(name).get());
    }
}
