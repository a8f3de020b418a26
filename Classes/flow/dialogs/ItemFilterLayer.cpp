/*
 * Offers one button per item type and keeps the types that are on in `selection`. Taps change only
 * that list and the button's opacity; the caller hears of it once, when the OK button passes the
 * list on and closes the dialog.
 */
#include "flow/dialogs/ItemFilterLayer.h"

#include <algorithm>

namespace {

constexpr const char* kSheet = "100/012.plist";

// Four to a row, centred on the dialog. Index 5 is column 1 of row 1, which gives x = 250 - 375 =
// -125 and y = 75 - 105 = -30.
At togglePlace(int index) {
    constexpr int kColumns = 4;
    const int column = index % kColumns;
    const int row = index / kColumns;
    return At::center(static_cast<float>(250 * column - 375), static_cast<float>(75 - 105 * row));
}

}  // namespace

void ItemFilterLayer::onEnter() {
    MainModalLayers::onEnter();
    frames::addSheet(kSheet);
}

void ItemFilterLayer::onExit() {
    frames::removeSheet(kSheet);
    MainModalLayers::onExit();
}

void ItemFilterLayer::onEnterAnimation(float delay) {
    Sprite* paper = addPaper();
    Qv::addLabel(paper, "可以設定是否顯示。", 27, {}, At::top(0, -40));
    addOkButton();
    addToggles(paper);
    MainModalLayers::onEnterAnimation(delay);
}

void ItemFilterLayer::addOkButton() {
    const auto confirm = [this] {
        callIfSet(filterCallback, selection);
        close();
    };
    QvMenuChild* button =
        addFadingButton("100.010.8.png", At::center(0, -150), 5, unlessWaiting(Sound::Confirm, confirm));
    Qv::addCaption(button, "確定", 32, {110, 35, 95}, 4, 5);
}

void ItemFilterLayer::addToggles(Node* paper) {
    int made = 0;
    for (const QvMItem::ItemType type : QvMItem::createFilter()) {
        QvMenuChild* button = QvMenuChild::createWithFrameName(Qv::format("100.012.%d.png", type));
        if (!button) continue;
        // The index advances only for buttons that were made, so a type without a picture leaves
        // no gap.
        Qv::add(paper, button, togglePlace(made++));
        button->onTap = [tap = unlessWaiting(Sound::Tap, [=, this] { toggle(type, button); })](auto...) { tap(); };
        menu->addChildMenu(button);
        showState(type, button);
    }
}

void ItemFilterLayer::toggle(QvMItem::ItemType type, Node* button) {
    // `std::erase` gives the number removed: zero means that the type was off, so it is added at
    // the end.
    if (std::erase(selection, type) == 0) selection.push_back(type);
    showState(type, button);
}

void ItemFilterLayer::showState(QvMItem::ItemType type, Node* button) const {
    button->setOpacity(std::ranges::count(selection, type) > 0 ? 255 : 100);
}
