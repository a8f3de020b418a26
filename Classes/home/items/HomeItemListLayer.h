#pragma once

#include "flow/hub/BlinkingSelection.h"
#include "home/items/ItemMoveDialog.h"

/// The bag. A first tap on an item shows its card, and a second chooses it for the storage.
class HomeItemListLayer : public ItemMoveDialog {
public:
    HomeItemListLayer();
    void onEnter() override;
    void onEnterAnimation(float delay) override;

    /// Takes the items from the store anew.
    void resetItem();
    void refreshList();
    void refreshItemSize() { refreshSizeButton(); }
    void startMoveItem() override { sendMove({}, moveList); }
    void startAddItem();

private:
    bool hasSelection() const override { return selection.get() != nullptr; }
    void onTakenBack() override { refreshList(); }
    void onMoved() override;
    void onEnlarge() override { startAddItem(); }

    bool isChosen(const QvOItem* item) const;
    void onItem(QvOItem* item, Node* cell);
    void choose(QvOItem* item, Node* cell);
    void clearSelection();

    RecordList<QvOItem> items;
    Sprite* board = nullptr;
    BlinkingSelection selection{{.fadeSeconds = 0.8f, .pauseSeconds = 0.2f}};
};
