#pragma once

#include "data/owned/QvOQuest.h"
#include "data/owned/QvOQuestClear.h"
#include "frame/TSingleton.h"

/// The run in progress with its save on the device, and the quests cleared so far.
class QvDQuest : public TSingleton<QvDQuest> {
public:
    // The running quest. The getters give null when there is none.

    /// Null, and no change, for an empty item. An item that cannot be read leaves no quest running.
    QvOQuest* setData(const Json* item);
    QvOQuest* getData() const { return quest; }
    QvMQuest* getDataMaster() const;
    QvOQuest::Status getDataStatus() const;
    /// The request that the run answers.
    QvORescue* getRescueData() const;
    /// Whether the player waits for a rescue.
    bool checkRescueWait() const;
    /// Whether the player is rescuing somebody.
    bool checkRescueQuestNow() const;
    /// 1 when no quest runs.
    static int getDungeonLevel();
    /// Stops at the last floor.
    static void countupDungeonLevel();

    void setAccessKay(const std::string& key) { accessKey = key; }
    /// What a request sends as "ac_key"; empty when no quest runs.
    std::string getAccessKay() const;

    /// Hands what the run carries to the other stores, to resume it. A revived character starts with full gauges.
    void updateDataStart(bool revive);
    /// Ends the run on the device, and deletes its save.
    void removeData();
    /// Tells the player, on the node, that the server has closed the run; then restores the state from before it and
    /// returns to the title.
    void restoreQuest(Node* node);

    // The save state.

    static constexpr const char* kSaveFile = "bc2a6b040704c6254970f2f71a48b3a6";

    /// Adds "user", "mob", "item" and "equip" to the map, as the server and the save file take them. When the run
    /// ends, the items that do not outlast it first leave the bag.
    static void writeSaveState(ValueMap& state, bool runEnds);
    static void saveDungeonData();
    /// Lays the saved progress over the running quest, if it is that quest's.
    static void loadDungeonData();

    // The clears.

    /// Replaces.
    void setClear(const Json* array);
    /// Updates or adds one.
    void updateClearData(const Json* item);
    int getClearCount(int questId) const;

private:
    RefPtr<QvOQuest> quest;
    RecordList<QvOQuestClear> clears;
    std::string accessKey;
};
