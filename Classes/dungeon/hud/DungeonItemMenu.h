#pragma once

#include "dungeon/hud/FloorDialog.h"

class QvOItem;

/// The bag. A tap selects an item and shows its card; the selected item can be dragged onto another to mix the two, or
/// out of the bag to throw it away.
class DungeonItemMenu : public FloorDialog {
public:
    static DungeonItemMenu* create() { return make<DungeonItemMenu>(); }
    DungeonItemMenu();
    ~DungeonItemMenu() override;
    void onEnter() override;

    /// Replaces the card. The selected item gets none.
    void showItemDetail(QvOItem* item);
    void hideItemDetail();
    /// `done` runs when the camera is back on the character.
    void closeItemMenu(std::function<void()> done = {});

private:
    enum class DragState { None = 0, Dragging = 1, OverTrash = 2, OverPartner = 3 };

    void addItemButton(QvOItem* item, int index);
    void addCloseButton();
    void addUseButton(QvOItem* item);
    void onItemTap(QvOItem* item, QvMenuChild* button);
    void use(QvOItem* item);

    bool beginDrag(QvOItem* item, QvMenuChild* button);
    void dimAllButPartnersOf(const QvOItem& item);
    void moveDrag(const QvOItem* item, Vec2 point);
    void setDragState(DragState state);
    void endDrag(QvOItem* item);

    void _closeItemMenu();
    QvMenuChild* _getMenuWithItem(const QvOItem* item) const;
    QvOItem* _getItemWithMovePosition() const;
    float panelHeight() const { return panel->getContentSize().height; }

    DragState dragState = DragState::None;
    Sprite* panel = nullptr;
    Node* detail = nullptr;
    RefPtr<QvOItem> selected;
    Sprite* dragSprite = nullptr;
};
