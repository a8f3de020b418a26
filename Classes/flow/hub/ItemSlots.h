#pragma once

#include "data/Record.h"

class HubLayer;
class QvMenu;
class QvOItem;

/// Two rows of five slots, which show the items that the player has picked from the storage.
struct ItemSlots {
    static constexpr int kCount = 10;

    /// Draws the slots anew, the first at the holder's origin. The list must outlive them.
    void fill(Node* holder, RecordList<QvOItem>& items) const;

    HubLayer* screen;
    QvMenu* menu;
    std::function<void()> onEmptySlot;
    /// Runs after a tap has taken a slot's item off the list.
    std::function<void()> onWithdrawn;

private:
    QvMenuChild* createSlot(RecordList<QvOItem>& items, int index) const;
};
