#pragma once

#include "frame/QvCommon.h"

class QvMItem;
class QvMenu;

/// The card of an item, anchored at its middle. It has its size once it has entered the scene.
class ItemDetailView : public Node {
public:
    /// The z-order and the tag of the card that `showOver` adds.
    static constexpr int kOverListTag = 30;
    /// How far above the dialog's middle `showOver` puts the card's middle.
    static constexpr float kAboveList = 180;
    /// How far above the card's foot `showOver` puts the middle of its button, which hangs below it.
    static constexpr float kButtonLift = 20;

    /// Without an item only the frame is drawn.
    static ItemDetailView* create(QvMItem* item);
    /// Adds the card above a dialog's item list, in place of an earlier one, with a "關閉" button in the given menu.
    /// The button only runs `onClose`.
    static ItemDetailView* showOver(Node* dialog, QvMenu* menu, QvMItem* item, std::function<void()> onClose,
                                    float above = kAboveList, float buttonLift = kButtonLift);
    bool init() override;
    void onEnter() override;

private:
    RefPtr<QvMItem> item;
};
