/*
 * Shows the stored stacks in a scrolling list and sets single items aside on the tray, bound for
 * the bag. The list works on copies of the stacks, less what the tray holds, so choosing does not
 * touch the store's own records. takeOut draws on a copy directly, while taking back, filtering
 * and a finished move make the copies anew through resetItem. The cells are built from the copies,
 * so these changes are followed by a refresh of the list.
 */
#include "home/items/HomeItemBoxLayer.h"

#include <algorithm>

#include "data/store/QvDItem.h"
#include "data/store/QvDQuest.h"
#include "flow/dialogs/ItemDetailView.h"
#include "flow/dialogs/ItemFilterLayer.h"
#include "flow/hub/MainLayers.h"
#include "home/items/ItemPlace.h"

namespace {

constexpr const char* kTitle = "道具倉庫";
constexpr int kChosenOpacity = 150;

}  // namespace

HomeItemBoxLayer::HomeItemBoxLayer() : ItemMoveDialog(ItemPlace::kStorage, ItemPlace::kBag) {}

void HomeItemBoxLayer::onEnter() {
    ItemMoveDialog::onEnter();
    resetItem();
}

void HomeItemBoxLayer::onEnterAnimation(float delay) {
    const Sprite* board =
        addFurniture({.tray = "101.100.11.png", .board = "100/101.pvr.ccz", .headingSize = 30, .headingX = 315});
    addFadingButton("100.015.61.png", At::bottom(-25, 419, 1), kCornerButtonZ,
                    unlessWaiting(Sound::Tap, [this] { openFilter(); }))
        ->setAnchorPoint({1, 0.5f});
    addList(board->getContentSize());
    refreshBoxSize();
    ItemMoveDialog::onEnterAnimation(delay);
}

void HomeItemBoxLayer::addList(Size boardSize) {
    list = QvScrollLayer::create(this, {boardSize.width - 15, boardSize.height}, QvScrollLayer::Direction::Vertical);
    list->setBlankSize({0, 10});
    Qv::add(this, list, At::bottom(0, boardSize.height / 2), 4);
    list->reveal(0.1f);
}

void HomeItemBoxLayer::resetItem() {
    stacks.clear();
    QvDItem::getInstance()->getItemBox(filter, [this](QvOItemBox* stored) {
        // With 5 stored and 2 on the tray, 3 are left. The lower bound of zero covers a store that
        // now holds fewer than were chosen.
        const int left = std::max(stored->count - countChosen(stored), 0);
        if (QvOItemBox* copy = QvOItemBox::create(stored->id, left)) stacks.emplace_back(copy);
    });
}

// Matches by id, because the tray's items and the stored stack are different objects. Each entry
// of `moveList` is one item, so the matches give the number taken from this stack.
int HomeItemBoxLayer::countChosen(const QvOItemBox* stack) const {
    return static_cast<int>(
        std::ranges::count(moveList, stack->id.get(), [](const QvOItem* item) { return item->id.get(); }));
}

QvMenuChild* HomeItemBoxLayer::scrollCreateMenu(QvScrollLayer*, int index) {
    if (index < 0 || index >= scrollMenuCount()) return nullptr;
    const RefPtr<QvOItemBox> stack = stacks[index];
    QvMenuChild* cell = stack->createMenu();
    if (!cell) return nullptr;
    // The two marks are independent: a stack with some items on the tray is dimmed, one with
    // nothing left is tinted, and one that was emptied onto the tray gets both.
    if (countChosen(stack) > 0) cell->setOpacity(kChosenOpacity);
    if (stack->count < 1) cell->setColor(kSpentTint);
    cell->onTap = [this, stack](auto...) { onStack(stack); };
    return cell;
}

void HomeItemBoxLayer::openFilter() {
    // `selected` points to one of the copies, which the filter's callback replaces, so the
    // selection is dropped beforehand.
    clearSelection();
    auto* dialog = make<ItemFilterLayer>();
    dialog->setFilter(filter);
    dialog->filterCallback = [this](QvMItem::Filter types) {
        filter = std::move(types);
        resetItem();
        list->refreshView(true);
    };
    getOwner()->addModalLayer(dialog);
}

void HomeItemBoxLayer::onStack(QvOItemBox* stack) {
    if (getMainSceneWait()) return;
    const bool isSelected = stack == selected;
    // A full tray refuses only further taps on the selected stack; another stack can still show
    // its card, as long as it has items left.
    if (stack->count <= 0 || (isSelected && !canChooseMore())) {
        QvAudio::playSound(Sound::Cancel);
        clearSelection();
    } else if (isSelected) {
        QvAudio::playSound(Sound::Confirm);
        takeOut(stack);
    } else {
        QvAudio::playSound(Sound::Tap);
        selected = stack;
        ItemDetailView::showOver(this, menu, stack->master, unlessWaiting(Sound::Cancel, [this] { clearSelection(); }),
                                 kCardAboveMiddle, kCardButtonLift);
    }
}

// Both refusals come before outputItem, so a refused tap leaves the stack's count alone. The
// selection stays, which lets the next tap take another item, and the list keeps its scroll
// position.
void HomeItemBoxLayer::takeOut(QvOItemBox* stack) {
    if (!checkMovable()) return;
    if (stack->master->isStorageLocked()) {
        QvAlertLayer::show(this, kTitle, "這個道具無法移動到\n包裹中。");
        return;
    }
    moveList.emplace_back(stack->outputItem());
    refreshMoveItem();
    list->refreshView(false);
}

// Checked at each taking and once more by the start button, since a rescue may have been requested
// in between.
bool HomeItemBoxLayer::checkMovable() {
    if (!QvDQuest::getInstance()->checkRescueWait()) return true;
    QvAlertLayer::show(this, kTitle, "由於正在委託救援，\n無法移動道具。");
    return false;
}

// The base class has already removed the item from `moveList`, so the recount in resetItem returns
// it to its stack.
void HomeItemBoxLayer::onTakenBack() {
    resetItem();
    list->refreshView(false);
}

void HomeItemBoxLayer::startAddBox() {
    ItemPlace::kStorage.enlargement.start(this, this, [this] { refreshBoxSize(); });
}

void HomeItemBoxLayer::onMoved() {
    // `moveList` is empty by now, so the new copies show the store's full counts.
    resetItem();
    refreshBoxSize();
    list->refreshView(true);
}

void HomeItemBoxLayer::clearSelection() {
    selected = nullptr;
    removeCard();
}
