#pragma once

#include "dungeon/hud/FloorDialog.h"
#include "dungeon/hud/MobSheet.h"

/// The sheet at the left of the floor that shows the player's character in detail.
class DungeonMobStatus : public FloorDialog, public MobSheet {
public:
    static DungeonMobStatus* create() { return make<DungeonMobStatus>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void refreshMobStatus();
    void refreshMobEquip();
    void closeMobStatus();

    Node* createFreeNode(const QvLayout::Data& data) override;

    /// Whether the sheet has a close button. Set it before the sheet is added.
    bool closable = true;

private:
    const QvDGCharMe* getCharacter() const override;
    Node* createCloseButton(const std::string& frame);

    RefPtr<QvLayout::Manager> layout;
    Sprite* back = nullptr;
};
