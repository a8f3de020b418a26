#pragma once

#include "frame/QvKit.h"

class PagedCard;
class QvOEquip;

/// The side panel with the helper and the pieces brought along. The status sheet, which it opens beneath itself,
/// swallows the touches that it does not take. Its close button stands where the HUD shows the money, which is out
/// of sight meanwhile.
class DungeonEquipMenu : public Layer {
public:
    static DungeonEquipMenu* create() { return make<DungeonEquipMenu>(); }
    void onEnter() override;
    void onExit() override;

    void closeEquipMenu() { removeFromParent(); }

private:
    void addCloseButton();
    void addHeading(const std::string& frame, float y);
    void addHelperButton();
    void addPieceButton(QvOEquip* piece, int index);

    void showCard(PagedCard* card);
    void showPiece(QvOEquip* piece, Sprite* listButton);
    void setWorn(QvOEquip* piece, Sprite* listButton, bool worn);

    QvMenu* menu = nullptr;
    Sprite* panel = nullptr;
    std::vector<RefPtr<Node>> hiddenUnder;  ///< What else of the HUD the panel meets, on a tall screen the bag.
};
