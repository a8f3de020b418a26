#pragma once

#include <optional>
#include <unordered_map>

#include "data/OptionKey.h"
#include "data/master/QvMOption.h"
#include "data/store/MasterList.h"
#include "data/store/WqVersion.h"
#include "frame/TSingleton.h"

class QvMEquip;
class QvMHelper;
class QvMItem;
class QvMItemMix;
class QvMMap;
class QvMMob;
class QvMQuest;
class QvMShop;
class QvMSummon;
class QvMTrade;

/// The master tables: in memory as records, and on the device as one versioned file each.
class QvDMaster : public TSingleton<QvDMaster> {
public:
    // Look-ups. Each gives the first match, or null.

    static QvMMap* findMap(int id) { return getInstance()->mapList.find(id); }
    static QvMMob* findMob(int id) { return getInstance()->mobList.find(id); }
    static QvMItem* findItem(int id) { return getInstance()->itemList.find(id); }
    static QvMEquip* findEquip(int id) { return getInstance()->equipList.find(id); }
    static QvMHelper* findHelper(int id) { return getInstance()->helperList.find(id); }
    static QvMSummon* findSummon(int id) { return getInstance()->summonList.find(id); }
    static QvMTrade* findTrade(int id) { return getInstance()->tradeList.find(id); }
    static QvMQuest* findQuest(int id) { return getInstance()->questList.find(id); }
    static QvMShop* findShop(int id) { return getInstance()->shopList.find(id); }

    QvMOption* getOption(QvMOption::OptionType type, int kind) const;
    QvMOption* getOptionATK(OptionKey::ATK key) const;
    QvMOption* getOptionITEM(OptionKey::ITEM key) const;
    /// The form that evolves into this one.
    QvMMob* getMobDegenerate(const QvMMob* mob) const;
    /// The order of the two matters.
    QvMItemMix* getItemMix(const QvMItem* key, const QvMItem* material) const;
    /// All the recipes that start from the item.
    RecordList<QvMItemMix> getItemMixWithKey(int itemId) const;

    // Fillers. Each replaces if any.

    void setMap(const Json* array);
    void setOption(const Json* array);
    void setMob(const Json* array);
    void setItem(const Json* array);
    void setItemMix(const Json* array);
    void setSummon(const Json* array);
    void setEquip(const Json* array);
    void setHelper(const Json* array);
    void setTrade(const Json* array);
    void setQuest(const Json* array);
    void setShop(const Json* array);
    /// Appends materials to the trades that are held.
    void setTradeItem(const Json* array);

    // Each asks the resource downloader for the missing pictures of one table.

    void checkResouceMob() const;
    void checkResouceItem() const;
    void checkResouceEquip() const;
    void checkResouceHelper() const;

    // Table files.

    /// The table names, in the order in which they must be loaded.
    static std::vector<std::string> getMasterList();
    static std::string getMasterFileName(const std::string& table);
    /// Null when the file is missing or unreadable.
    static JsonDocument readMasterFile(const std::string& table);
    /// Merges the server's object of versions with the stored ones. A table whose file cannot be read has version 0.
    void checkVersion(const Json* serverVersions);
    const std::vector<WqVersion>& getVersion() const { return versionList; }
    /// Stores a table that came as Base64 text and, once that has worked, its new version. False when it has not.
    bool saveMasterFile(WqVersion version, const Json* payload);
    /// A missing or unreadable file leaves the table's records as they are.
    void loadMasterFile(const std::string& name);

    MasterList<QvMMap> mapList;
    RecordList<QvMOption> optionList;
    MasterList<QvMMob> mobList;
    MasterList<QvMItem> itemList;
    RecordList<QvMItemMix> itemMixList;
    MasterList<QvMEquip> equipList;
    MasterList<QvMHelper> helperList;
    MasterList<QvMSummon> summonList;
    MasterList<QvMTrade> tradeList;
    MasterList<QvMQuest> questList;
    MasterList<QvMShop> shopList;

    /// The quests of the event, in list order.
    const std::vector<QvMQuest*>& getQuestsOfEvent(int eventId);

private:
    std::vector<WqVersion> versionList;
    /// Made from `questList` when first asked for after it changed.
    std::optional<std::unordered_map<int, std::vector<QvMQuest*>>> questsOfEvent;
};
