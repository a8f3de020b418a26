#pragma once

#include "dungeon/hud/MobSheet.h"
#include "flow/hub/MainLayers.h"

class FairyRoom;
class QvOEquip;

/// The fairy's room, with its status sheet and the carried pieces that it can put on. What it wears is stored on the
/// device only.
class HomeMobStatus : public MainLayers, public MobSheet {
public:
    static HomeMobStatus* create() { return make<HomeMobStatus>(); }
    HomeMobStatus();
    ~HomeMobStatus() override;
    void onEnter() override;
    void onEnterAnimation(float delay) override;
    void onExitAnimation(float delay) override;
    std::string getTitle() const override { return "妖精房間"; }

    void updateLabel(const QvLayout::Data& data, Label* label) override;

private:
    const QvDGCharMe* getCharacter() const override { return fairy; }
    void setMobRoom();
    void setMobStatus();
    void setEquipMenu();
    void openRename();
    void onPieceTap(QvOEquip* piece, Sprite* columnButton);
    void toggleWorn(QvOEquip* piece, Sprite* columnButton);
    void closeCard();

    FairyRoom* roomNode = nullptr;  ///< Null without the room's sheet.
    Sprite* statusSheet = nullptr;
    RefPtr<QvLayout::Manager> layoutManager;
    RefPtr<QvDGCharMe> fairy;
    const QvOEquip* selectedEquip = nullptr;  ///< Whose card is open.
};
