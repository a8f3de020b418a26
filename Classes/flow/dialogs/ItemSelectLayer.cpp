/*
 * Lists copies of the stored boxes and turns taps into picks. `onCell` opens a box's card at the
 * first tap; the second goes past `selectCheck` and then either to the callback or, in multi mode,
 * to `takeUnit`. `refill` rebuilds the copies on entering and after a filter change, taking off
 * the units already in the caller's list, so that earlier picks still count. The list takes no
 * touches until `startPicking` has found something to show.
 */
#include "flow/dialogs/ItemSelectLayer.h"

#include <algorithm>

#include "data/store/QvDItem.h"
#include "flow/dialogs/ItemDetailView.h"
#include "flow/dialogs/ItemFilterLayer.h"
#include "flow/hub/MainLayers.h"

namespace {

constexpr const char* kTitle = "選擇道具";
constexpr int kCheckTag = 60;
constexpr int kUsedUpOpacity = 150;

}  // namespace

ItemSelectLayer* ItemSelectLayer::createMulti(RecordList<QvOItem>* picked, int maximum) {
    ItemSelectLayer* picker = picked ? make<ItemSelectLayer>() : nullptr;
    if (!picker) return nullptr;
    picker->setMode(SelectMode::Multi);
    picker->picked = picked;
    picker->maximum = maximum;
    return picker;
}

void ItemSelectLayer::setFilter(QvMItem::Filter types) {
    filter = std::move(types);
    filterFixed = true;
}

void ItemSelectLayer::onEnter() {
    MainModalLayers::onEnter();
    refill();
}

void ItemSelectLayer::onEnterAnimation(float delay) {
    addCornerButton("100.010.1.png", At::top(-15, -75, 1), unlessWaiting(Sound::Cancel, [this] { close(); }));
    if (!filterFixed) {
        addCornerButton("100.015.61.png", At::bottom(-25, 419, 1), unlessWaiting(Sound::Tap, [this] { openFilter(); }));
    }
    addList();
    Qv::addSchedule(
        this, 0.1f, [this] { startPicking(); }, "startPicking");
    MainModalLayers::onEnterAnimation(delay);
}

void ItemSelectLayer::onExitAnimation() {
    closeCard();
    MainModalLayers::onExitAnimation();
}

QvMenuChild* ItemSelectLayer::scrollCreateMenu(QvScrollLayer*, int index) {
    if (index < 0 || index >= scrollMenuCount()) return nullptr;
    // The cell's callback shares ownership of the box, so a tap still has a valid box after
    // `refill` has emptied `boxes`.
    const RefPtr<QvOItemBox> box = boxes[index];
    QvMenuChild* cell = box->createMenu();
    if (!cell) return nullptr;
    cell->onTap = [this, box](QvMenu*, QvMenuChild* tapped) { onCell(box, tapped); };
    if (mode == SelectMode::Multi) {
        // A cell may be built after units were taken from its box, for instance when the picker
        // opens with a list that isn't empty, so the mark is worked out from the picks.
        if (pickedCount(box) > 0) _addCheck(cell);
        if (box->count <= 0) cell->setOpacity(kUsedUpOpacity);
    }
    return cell;
}

void ItemSelectLayer::_addCheck(Node* cell) {
    // Several units can be picked from one cell, but it carries a single mark.
    if (cell->getChildByTag(kCheckTag)) return;
    Sprite* check = Qv::addSprite(cell, "100.010.33.png", At::center(), 60, kCheckTag);
    check->setScale(0.5f);
    check->setColor({210, 120, 110});
}

void ItemSelectLayer::refill() {
    boxes.clear();
    QvDItem::getInstance()->getItemBox(filter, [this](QvOItemBox* stored) {
        // With 5 in storage and 2 picked, the copy holds 3. The floor of zero covers a list with
        // more picks than the storage has.
        const int left = std::max(0, stored->count - pickedCount(stored));
        if (QvOItemBox* box = QvOItemBox::create(stored->id, left)) boxes.emplace_back(box);
    });
}

int ItemSelectLayer::pickedCount(const QvOItemBox* box) const {
    // In single mode nothing counts as picked, so boxes show their stored counts.
    if (mode != SelectMode::Multi || !picked) return 0;
    return static_cast<int>(std::ranges::count_if(*picked, [box](const QvOItem* item) { return item->id == box->id; }));
}

void ItemSelectLayer::addCornerButton(const std::string& frameName, At at, std::function<void()> onTap) {
    addFadingButton(frameName, at, 2, std::move(onTap))->setAnchorPoint({1, 0.5f});
}

void ItemSelectLayer::addList() {
    const Size board = addRisingBoard(3)->getContentSize();
    list = QvScrollLayer::create(this, {board.width - 15, board.height}, QvScrollLayer::Direction::Vertical);
    list->setBlankSize({0, 10});
    Qv::add(this, list, At::bottom(0, board.height / 2), 4, kFadingTag);
    // Touches stay off until `startPicking` runs. If there is nothing to pick they are never
    // turned on, and the alert closes the picker.
    list->setTouchEnable(false);
    Qv::fadeIn(list, 0.1f);
}

void ItemSelectLayer::startPicking() {
    if (!boxes.empty()) {
        list->setTouchEnable(true);
        return;
    }
    // The alert belongs to the main scene and can outlast the picker, hence the weak reference.
    QvAlertLayer::show(getMainScene(), kTitle, "倉庫中沒有\n選擇的道具。", [self = WeakRef(this)] {
        if (self) self->close();
    });
}

void ItemSelectLayer::openFilter() {
    // `current` is a plain pointer to one of the boxes that `refill` lets go of, so the card is
    // closed and the pointer cleared beforehand.
    closeCard();
    ItemFilterLayer* dialog = make<ItemFilterLayer>();
    dialog->setFilter(filter);
    dialog->filterCallback = [this](QvMItem::Filter types) {
        filter = std::move(types);
        refill();
        list->refreshView(true);
    };
    getOwner()->addModalLayer(dialog);
}

void ItemSelectLayer::onCell(QvOItemBox* box, Node* cell) {
    if (getMainSceneWait()) return;
    if (box->count <= 0) {
        QvAudio::playSound(Sound::Cancel);
        closeCard();
        return;
    }
    // Tapping another box only swaps the card. The pick needs a second tap on the box whose card
    // is open.
    if (box != current) {
        QvAudio::playSound(Sound::Tap);
        current = box;
        ItemDetailView::showOver(this, menu, box->master, unlessWaiting(Sound::Cancel, [this] { closeCard(); }));
        return;
    }

    QvAudio::playSound(Sound::Confirm);
    // A refusal leaves the card open, so the next tap on the same cell asks again.
    if (selectCheck && !selectCheck(box)) return;
    if (mode == SelectMode::Multi && picked) {
        takeUnit(box, cell);
    } else {
        callIfSet(selectCallback, box);
        if (closesAtPick) close();
    }
}

void ItemSelectLayer::takeUnit(QvOItemBox* box, Node* cell) {
    // With a maximum of 3, the fourth pick is refused here before the box is touched.
    if (maximum > 0 && std::ssize(*picked) >= maximum) {
        QvAlertLayer::show(getMainScene(), kTitle, Qv::format("無法繼續選擇。\n（最大選擇數 %d 個）", maximum));
        closeCard();
        return;
    }
    if (QvOItem* unit = box->outputItem()) picked->emplace_back(unit);
    callIfSet(selectCallback, box);
    _addCheck(cell);
    // Read after the unit has been taken, so that picking the last one fades the cell at once.
    if (box->count <= 0) cell->setOpacity(kUsedUpOpacity);
    box->updateCounter(cell);
}

void ItemSelectLayer::closeCard() {
    current = nullptr;
    removeChildByTag(ItemDetailView::kOverListTag);
}
