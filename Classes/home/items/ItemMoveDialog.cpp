/*
 * Carries the tray, the heading, the size button and the move request shared by the bag's and the
 * storage's dialogs. A derived dialog fills `moveList` and calls refreshMoveItem, which rebuilds
 * the tray and its start button from that list. The button calls the derived startMoveItem, which
 * passes the list to sendMove; after a successful answer onMoved lets the dialog reload.
 * addFurniture must run before the rest, because it makes the heading and the slots.
 */
#include "home/items/ItemMoveDialog.h"

#include "flow/dialogs/ItemDetailView.h"
#include "home/items/ItemPlace.h"
#include "net/QvApiItem.h"
#include "net/QvHttp.h"

namespace {

constexpr int kMostMoved = 10;
constexpr int kTrayColumns = 5;
constexpr int kOpenSound = 11;
constexpr const char* kSlotFrame = "101.100.14.png";

// Each is the child's tag too.
constexpr int kHeadingZ = 10;
constexpr int kTrayItemZ = 20;
constexpr int kSizeButtonZ = 25;

}  // namespace

Sprite* ItemMoveDialog::addFurniture(const Look& look) {
    QvAudio::playSound(SoundGroup::Home, kOpenSound);
    Qv::addDimmer(this, 100, 0.1f, 1, kFadingTag);
    addFadingButton("100.010.1.png", At::top(-15, -75, 1), kCornerButtonZ,
                    unlessWaiting(Sound::Cancel, [this] { close(); }))
        ->setAnchorPoint({1, 0.5f});

    Qv::addSprite(this, look.tray, At::top(-35, 0, 0), kTrayZ)->setAnchorPoint({0, 1});
    for (int index = 0; index < kMostMoved; ++index) {
        const Vec2 place = trayPlace(index);
        slots.push_back(Qv::addSprite(this, kSlotFrame, At::top(place.x, place.y, 0), kTrayZ));
    }
    heading = Qv::addLabel(this, "", look.headingSize, {}, At::top(look.headingX, -54, 0), kHeadingZ, kHeadingZ);
    refreshHeading();

    Sprite* board = Qv::addSprite(this, look.board, At::bottom(0, 0), 3);
    board->setAnchorPoint({0.5f, 0});
    Qv::fadeIn(board, 0.1f);
    scheduleUpdate();
    return board;
}

// Runs each frame, because the derived dialogs open and close the card without telling this class.
void ItemMoveDialog::update(float) {
    if (Node* button = getChildByTag(kSizeButtonZ)) button->setVisible(!hasSelection());
    if (startButton) startButton->setVisible(!hasSelection());
    keepClearOfCard();
}

// Slots and chosen items share these places: index 7 is column 2 of row 1, at (320, -240).
Vec2 ItemMoveDialog::trayPlace(int index) {
    return {100.0f + index % kTrayColumns * 110.0f, -140.0f - index / kTrayColumns * 100.0f};
}

void ItemMoveDialog::keepClearOfCard() {
    const Node* card = getChildByTag(ItemDetailView::kOverListTag);
    // On a tall screen the card's edge grazes the first row of the tray by a line or two, which hides nothing of it.
    constexpr float kSliver = 2;
    const auto isClear = [card](const Node* place) {
        if (!card) return true;
        // Card, slots and items are children of the same node, so their bounding boxes can be
        // compared directly. An overlap 110 wide and 2 high still counts as clear; at 3 high the
        // place is hidden.
        const Rect common = card->getBoundingBox().intersection(place->getBoundingBox());
        return common.width <= kSliver || common.height <= kSliver;
    };
    for (Node* slot : slots) slot->setVisible(isClear(slot));
    for (Node* item : getChildrenByTag(kTrayItemZ)) {
        // The start button has the items' tag too, but update() decides on its visibility.
        if (item != startButton) item->setVisible(isClear(item));
    }
}

void ItemMoveDialog::refreshHeading() {
    heading->setText(Qv::format("%s　%d/%d", destination.name, destination.getCount(), destination.getCapacity()));
}

void ItemMoveDialog::removeCard() { removeChildByTag(ItemDetailView::kOverListTag); }

// The selection is looked at when the tap comes, not when the button is made, and before the inner
// action is run.
std::function<void()> ItemMoveDialog::unlessBusy(int sound, std::function<void()> action) {
    return [this, act = unlessWaiting(sound, std::move(action))] {
        if (!hasSelection()) act();
    };
}

// Both limits apply: at most ten items in one move, and no more than the destination can hold. At
// 17 of 20 with 2 chosen, one more fits; with 3 chosen, none does.
bool ItemMoveDialog::canChooseMore() const {
    const auto chosen = std::ssize(moveList);
    return chosen < kMostMoved && destination.getCount() + chosen < destination.getCapacity();
}

void ItemMoveDialog::takeBack(const QvOItem* item) {
    std::erase_if(moveList, [item](const QvOItem* chosen) { return chosen == item; });
    // Comes after the erase, because the derived dialogs redraw from `moveList`. The item is not
    // used past the erase, as the list may have held its last reference.
    onTakenBack();
    refreshMoveItem();
}

void ItemMoveDialog::refreshMoveItem() {
    for (Node* child : getChildrenByTag(kTrayItemZ)) removeChild(child);
    // The start button was removed with the items, whose tag it shares, so the pointer is cleared
    // before update() can use it.
    startButton = nullptr;
    if (moveList.empty()) return;

    for (int index = 0; index < std::ssize(moveList); ++index) addTrayItem(moveList[index], index);
    addStartButton();
}

void ItemMoveDialog::addTrayItem(QvOItem* item, int index) {
    QvMenuChild* button = item->master->createMenu();
    if (!button) return;
    const Vec2 place = trayPlace(index);
    menu->addChildMenu(Qv::add(this, button, At::top(place.x, place.y, 0), kTrayItemZ, kTrayItemZ));
    // The tray has slots of its own, so only the icon shows.
    button->setCascadeOpacity(false);
    button->setOpacity(0);
    button->onTap = [tap = unlessBusy(Sound::Cancel, [this, item] { takeBack(item); })](auto...) { tap(); };
}

void ItemMoveDialog::addStartButton() {
    const auto start = [this] {
        if (!checkMovable()) return;
        // Disabled before the request goes out, so a second tap cannot send the same list again.
        // The answer's refreshMoveItem replaces it with a fresh one if items remain.
        startButton->setEnable(false, true);
        startMoveItem();
    };
    startButton = Qv::addButton(this, menu, "100.010.4.png", At::top(740, -150, 0), kTrayItemZ,
                                unlessBusy(Sound::Confirm, start));
    startButton->setTag(kTrayItemZ);
    Qv::addCaption(startButton, "開始移動", 32, {115, 95, 85}, 4, 5);
}

void ItemMoveDialog::sendMove(const RecordList<QvOItem>& intoBag, const RecordList<QvOItem>& intoStorage) {
    QvApiItem::moveBoxItem(intoBag, intoStorage, request([this](int code) { onMoveAnswer(code); }));
}

void ItemMoveDialog::onMoveAnswer(int code) {
    // After a failure the choice stays on the tray and can be sent again. After a success the list
    // is emptied first, so that neither the tray nor onMoved still counts the moved items as
    // chosen.
    if (code == ResultCode::Success) moveList.clear();
    refreshMoveItem();
    if (!QvHttp::checkStatusCode(code, this)) return;

    onMoved();
    refreshHeading();
    QvAlertLayer::show(this, "移動道具", destination.arrivedText);
}

void ItemMoveDialog::refreshSizeButton() {
    // The caption holds the counts as text, so the button is replaced whenever they may have
    // changed.
    removeChildByTag(kSizeButtonZ);
    QvMenuChild* button = Qv::addButton(this, menu, "101.100.13.png", At::bottom(-330, 320, 1), kSizeButtonZ,
                                        unlessBusy(Sound::Tap, [this] { onSizeButton(); }));
    button->setTag(kSizeButtonZ);
    button->setAnchorPoint({0.5f, 0});
    Qv::addLabel(button, Qv::format("%s %d/%d", source.name, source.getCount(), source.getCapacity()), 25,
                 Qv::outlined({85, 65, 50}, 4), At::center(-30, -4));
}

void ItemMoveDialog::onSizeButton() {
    const CapacityPurchase& enlargement = source.enlargement;
    if (enlargement.canGrow()) {
        onEnlarge();
    } else {
        QvAlertLayer::show(this, enlargement.title, Qv::format(source.largestFormat, enlargement.getLimit()));
    }
}
