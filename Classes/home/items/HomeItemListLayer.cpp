/*
 * Lays the bag's items out on the board in a grid and chooses some of them for the storage.
 * `moveList` holds the same item pointers as `items`, so a chosen item keeps its cell and is only
 * tinted. onItem decides whether a tap shows the card, chooses the item or takes it back. The
 * cells are all rebuilt when an item is taken back or a move has succeeded.
 */
#include "home/items/HomeItemListLayer.h"

#include <algorithm>

#include "data/store/QvDItem.h"
#include "flow/dialogs/ItemDetailView.h"
#include "home/items/ItemPlace.h"

namespace {

constexpr int kColumns = 10;

}  // namespace

HomeItemListLayer::HomeItemListLayer() : ItemMoveDialog(ItemPlace::kBag, ItemPlace::kStorage) {}

void HomeItemListLayer::onEnter() {
    ItemMoveDialog::onEnter();
    resetItem();
}

void HomeItemListLayer::onEnterAnimation(float delay) {
    board = addFurniture({.tray = "101.100.12.png", .board = "100/100.pvr.ccz", .headingSize = 25, .headingX = 317});
    // The board has to stand first, because refreshList puts the cells on it.
    refreshList();
    refreshItemSize();
    ItemMoveDialog::onEnterAnimation(delay);
}

void HomeItemListLayer::resetItem() {
    items.clear();
    QvDItem::getInstance()->getItem(filter, [this](QvOItem* item) { items.emplace_back(item); });
}

void HomeItemListLayer::refreshList() {
    board->removeAllChildren();
    for (int index = 0; index < std::ssize(items); ++index) {
        const RefPtr<QvOItem> item = items[index];
        QvMenuChild* cell = item->master->createMenu();
        if (!cell) continue;
        // Index 13 is column 3 of row 1, which gives (405, -165).
        const Vec2 place(75 + index % kColumns * 110, -60 - index / kColumns * 105);
        menu->addChildMenu(Qv::add(board, cell, At::top(place.x, place.y, 0)));
        if (isChosen(item)) cell->setColor(kSpentTint);
        cell->onTap = [this, item](QvMenu*, QvMenuChild* tapped) { onItem(item, tapped); };
    }
}

void HomeItemListLayer::startAddItem() {
    ItemPlace::kBag.enlargement.start(this, this, [this] { refreshItemSize(); });
}

void HomeItemListLayer::onMoved() {
    resetItem();
    refreshList();
    refreshItemSize();
}

// Compares pointers, so two items of the same kind are told apart.
bool HomeItemListLayer::isChosen(const QvOItem* item) const {
    return std::ranges::any_of(moveList, [item](const QvOItem* chosen) { return chosen == item; });
}

void HomeItemListLayer::onItem(QvOItem* item, Node* cell) {
    if (getMainSceneWait()) return;
    // Read before clearSelection, which forgets the selected cell. Choosing an item also ends its
    // selection, so a third tap finds it chosen and takes it back.
    const bool wasSelected = cell == selection.get();
    clearSelection();
    if (wasSelected) {
        choose(item, cell);
    } else if (isChosen(item)) {
        QvAudio::playSound(Sound::Cancel);
        takeBack(item);
    } else {
        QvAudio::playSound(Sound::Tap);
        selection.select(cell);
        ItemDetailView::showOver(this, menu, item->master, unlessWaiting(Sound::Cancel, [this] { clearSelection(); }),
                                 kCardAboveMiddle, kCardButtonLift);
    }
}

void HomeItemListLayer::choose(QvOItem* item, Node* cell) {
    // With no room left the item stays unchosen, though onItem has already closed its card.
    if (!canChooseMore()) {
        QvAudio::playSound(Sound::Cancel);
        return;
    }
    QvAudio::playSound(Sound::Confirm);
    moveList.emplace_back(item);
    refreshMoveItem();
    cell->setColor(kSpentTint);
}

void HomeItemListLayer::clearSelection() {
    selection.clear();
    removeCard();
}
