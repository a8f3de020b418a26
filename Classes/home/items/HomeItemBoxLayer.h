#pragma once

#include "data/owned/QvOItemBox.h"
#include "frame/QvScrollLayer.h"
#include "home/items/ItemMoveDialog.h"

/// The storage. A first tap on a stack shows its card, and each further one takes an item out for the bag.
class HomeItemBoxLayer : public ItemMoveDialog, public QvScrollDelegate {
public:
    HomeItemBoxLayer();
    void onEnter() override;
    void onEnterAnimation(float delay) override;

    /// Copies the stacks from the store anew.
    void resetItem();
    void refreshBoxSize() { refreshSizeButton(); }
    void startMoveItem() override { sendMove(moveList, {}); }
    void startAddBox();

    int scrollMenuCount() override { return static_cast<int>(stacks.size()); }
    int scrollMenuViewValue() override { return 10; }
    Size scrollMenuCellSize() override { return {110, 115}; }
    QvMenuChild* scrollCreateMenu(QvScrollLayer* from, int index) override;

private:
    bool hasSelection() const override { return selected != nullptr; }
    void onTakenBack() override;
    void onMoved() override;
    void onEnlarge() override { startAddBox(); }
    bool checkMovable() override;

    void addList(Size boardSize);
    int countChosen(const QvOItemBox* stack) const;
    void openFilter();
    void onStack(QvOItemBox* stack);
    void takeOut(QvOItemBox* stack);
    void clearSelection();

    RecordList<QvOItemBox> stacks;  ///< Copies, less the items on the tray.
    QvScrollLayer* list = nullptr;
    RefPtr<QvOItemBox> selected;
};
