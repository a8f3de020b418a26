/*
 * Fills a holder with slots for the picked items and pads the rest with empty ones. A tap changes
 * the list but redraws nothing, so `onWithdrawn` has to see to a new `fill`.
 */
#include "flow/hub/ItemSlots.h"

#include "data/owned/QvOItem.h"
#include "flow/hub/HubLayer.h"

void ItemSlots::fill(Node* holder, RecordList<QvOItem>& items) const {
    constexpr int kPerRow = 5;
    constexpr int kPitch = 105;
    holder->removeAllChildren();
    for (int index = 0; index < kCount; ++index) {
        QvMenuChild* slot = createSlot(items, index);
        if (!slot) continue;
        // Index 7 falls in column 2 of the second row, at (210, -105).
        const Vec2 place(index % kPerRow * kPitch, -(index / kPerRow) * kPitch);
        Qv::add(holder, slot, At::point(place), index, index)->setScale(2);
        menu->addChildMenu(slot);
    }
}

QvMenuChild* ItemSlots::createSlot(RecordList<QvOItem>& items, int index) const {
    if (index >= std::ssize(items)) {
        QvMenuChild* empty = Qv::makeButton("004/b.pvr.ccz", screen->unlessWaiting(Sound::Tap, onEmptySlot));
        empty->setNearestFilter();
        empty->setOpacity(150);
        return empty;
    }
    // Captures the item and not its index, which would shift once an earlier item is withdrawn.
    const auto withdraw = screen->unlessWaiting(Sound::Tap, [&items, item = items[index], done = onWithdrawn] {
        std::erase(items, item);
        done();
    });
    QvMenuChild* slot = items[index]->master->createMenu();
    if (slot) slot->onTap = [withdraw](auto...) { withdraw(); };
    return slot;
}
