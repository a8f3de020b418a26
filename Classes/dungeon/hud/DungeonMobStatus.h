#pragma once

#include "dungeon/hud/FloorDialog.h"
#include "frame/QvLayout.h"

/// The sheet at the left of the floor that shows the player's character in detail.
class DungeonMobStatus : public FloorDialog, public QvLayout::Delegate {
public:
    static constexpr char kLayoutFile[] = "010/300.qvl";

    static DungeonMobStatus* create() { return make<DungeonMobStatus>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void refreshMobStatus();
    void refreshMobEquip();
    void closeMobStatus();

    Node* createFreeNode(const QvLayout::Data& data) override;
    void updateNode(const QvLayout::Data& data, Node* node) override;
    void updateLabel(const QvLayout::Data& data, Label* label) override;

    /// Whether the sheet has a close button. Set it before the sheet is added.
    bool closable = true;

private:
    Node* createCloseButton(const std::string& frame);

    RefPtr<QvLayout::Manager> layout;
    Sprite* back = nullptr;
};
