#pragma once

#include "data/owned/QvOItem.h"
#include "dungeon/hud/FloorDialog.h"

class QvMSummon;

/// Shows what a summon item calls and where it will hit, and asks whether to use it.
class DungeonSummonMenu : public FloorDialog {
public:
    static DungeonSummonMenu* create() { return make<DungeonSummonMenu>(); }
    void onEnter() override;

    /// Before the dialog is added.
    void setItem(QvOItem* summonItem) { item = summonItem; }
    /// `done` runs when the camera is back on the character.
    void closeMenu(std::function<void()> done = {});

private:
    void addAnswer(const std::string& frame, const std::string& caption, Color4 outline, float x, int sound,
                   std::function<void()> afterwards);
    void describe(const QvMSummon& summon);

    RefPtr<QvOItem> item;
};
