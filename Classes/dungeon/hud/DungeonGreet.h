#pragma once

#include "data/master/QvMMedia.h"
#include "data/owned/QvOProfile.h"
#include "dungeon/hud/FloorDialog.h"

/// Offers five stamps to send to a player met on the floor.
class DungeonGreet : public FloorDialog {
public:
    static DungeonGreet* create(QvOProfile* profile) { return make<DungeonGreet>(profile); }
    explicit DungeonGreet(QvOProfile* profile) : profile(profile) {}
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void startAction();
    void startSendGreet();

    /// Runs after a greeting and on good-bye, but not when the meeting is put off.
    std::function<void()> onClose;

private:
    void addStampButtons();
    void choose(QvMMedia* stamp);
    void onSend();
    void onGoodBye();
    void onLater();
    void part();

    RefPtr<QvOProfile> profile;
    RecordList<QvMMedia> stamps;
    QvMMedia* chosen = nullptr;
    Node* row = nullptr;
    bool busy = false;
};
