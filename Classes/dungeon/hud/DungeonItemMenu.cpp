/*
 * Shows the bag as a grid of buttons on a panel that slides up from the bottom, and turns taps and
 * drags into using, mixing and throwing away. A button's tag on the panel is its item's index in
 * the bag, and the lookups in both directions rest on that. A tap selects an item, and only the
 * selected one can be dragged. While the finger moves, the drag state follows what lies under the
 * picture, and on release that state decides the action. A finished action closes the menu and
 * sends the camera back to the character, except that a summoning item first hands over to its own
 * confirmation.
 */
#include "dungeon/hud/DungeonItemMenu.h"

#include <algorithm>

#include "data/master/QvMItem.h"
#include "data/master/QvMItemMix.h"
#include "data/owned/QvOItem.h"
#include "data/store/QvDItem.h"
#include "data/store/QvDMaster.h"
#include "dungeon/actors/DungeonSound.h"
#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/floor/DungeonScene.h"
#include "dungeon/hud/DialogParts.h"
#include "dungeon/hud/DungeonMainUI.h"
#include "dungeon/hud/DungeonSummonMenu.h"
#include "flow/dialogs/ItemDetailView.h"

namespace {

using ItemType = QvMItem::ItemType;

constexpr int kColumns = 10;
constexpr int kCloseTag = 1;
constexpr int kCaptionTag = 10;
constexpr float kRestingScale = 2;
constexpr float kSlideSeconds = 0.1f;
constexpr float kRemovalSeconds = 0.11f;
/// How far above the panel an item is thrown away.
constexpr float kTrashMargin = 30;

// This is a range over the enum's order: a type inserted between Medicine and Tool becomes usable
// without a change here.
bool isUsable(ItemType type) { return type >= ItemType::Medicine && type <= ItemType::Tool; }

// Being bound forbids every item, while a seal forbids only summoning.
bool canUseNow(const QvDGCharMe& me, ItemType type) {
    if (me.stateMoveBegin == StateMoveBeginType::Bound) return false;
    return type != ItemType::Summon || !me.checkStateMoveEnd(StateMoveEndType::Seal);
}

// Undoes `highlight`, whose pulse never ends by itself and would go on overwriting any opacity set
// later.
void putToRest(QvMenuChild* button) {
    if (!button) return;
    button->stopAllActions();
    button->setOpacity(255);
    button->setScale(kRestingScale);
}

void highlight(QvMenuChild* button) {
    button->runAction(act::forever(act::sequence({act::delay(0.2f), act::fadeTo(0.8f, 150), act::fadeTo(0.4f, 255)})));
    button->runAction(act::easeBackOut(act::scaleTo(0.2f, 2.5f)));
}

void addDragCaption(Sprite* dragged, const std::string& text, Color3 color) {
    const TextStyle style{.color = color, .outline = {50, 20, 20}, .outlineWidth = 2};
    Qv::addLabel(dragged, text, 34, style, At::top(0, 25), 10, kCaptionTag)->setScale(0.5f);
}

}  // namespace

DungeonItemMenu::DungeonItemMenu() = default;

DungeonItemMenu::~DungeonItemMenu() = default;

void DungeonItemMenu::onEnter() {
    FloorDialog::onEnter();
    DungeonSound::play(DungeonSound::Bag);
    panel = addChild(Qv::makeSprite("100/100.pvr.ccz"), 10);
    panel->setAnchorPoint({0.5f, 0});
    // The panel starts exactly its own height below the screen's bottom edge, and the move by the
    // same height brings it flush with that edge.
    panel->placeBottom(0, -panelHeight());
    panel->runAction(act::moveBy(kSlideSeconds, {0, panelHeight()}));

    QvDItem::getInstance()->getItem([this](QvOItem* item, int index) { addItemButton(item, index); });
    addCloseButton();
    openAfter(0.25f);
    // Aiming 100 below the character lifts it on the screen, clear of the panel.
    DungeonScene::getInstance()->cameraMovePosition(DungeonScene::getMe()->getPosition() - Vec2{0, 100}, 0.15f);
}

void DungeonItemMenu::addItemButton(QvOItem* item, int index) {
    QvMenuChild* button = item->master ? item->master->createMenu() : nullptr;
    if (!button) return;
    // The place counts the buttons already on the panel and not the bag's index, so an item
    // without a button leaves no gap; the index goes into the tag instead. Place 12 is column 2 of
    // row 1: x is 70 + 220 = 290, and y is 115 + 105 = 220 below the panel's top, before the
    // entrance raises the button by 50.
    const int place = static_cast<int>(panel->getChildren().size());
    const int column = place % kColumns;
    const int row = place / kColumns;
    Qv::add(panel, button, At::bottom(70 + 110.0f * column, panelHeight() - 115 - 105.0f * row, 0), 5, index);
    button->setCascadeOpacity(true);
    button->setOpacity(0);
    button->runActionSafe(act::spawn({act::fadeIn(0.2f), act::easeBackOut(act::moveBy(0.25f, {0, 50}))}));

    const RefPtr held(item);
    // Each handler holds its own reference, so the item stays valid for the button even after the
    // bag has let go of it.
    button->onTap = [this, held](QvMenu*, QvMenuChild* tapped) { onItemTap(held, tapped); };
    button->onDragBegin = [this, held](QvMenu*, QvMenuChild* dragged) { return beginDrag(held, dragged); };
    button->onDragMove = [this, held](QvMenu*, Vec2 point) { moveDrag(held, point); };
    button->onDragEnd = [this, held](QvMenu*, QvMenuChild*) { endDrag(held); };
    menu->addChildMenu(button);
}

void DungeonItemMenu::addCloseButton() {
    const auto close = [this] {
        QvAudio::playSound(Sound::Cancel);
        closeItemMenu();
    };
    QvMenuChild* button =
        Qv::addButton(this, menu, DialogParts::kCloseButton, At::bottom(-100, panelHeight() + 60, 1), 100, close);
    button->setTag(kCloseTag);
    if (DungeonMainUI* hud = DungeonScene::getMainUI()) hud->setShown(DungeonMainUI::Covered::EquipSlots, false);
    DialogParts::fadeInButton(button, 0.25f);
}

void DungeonItemMenu::onItemTap(QvOItem* item, QvMenuChild* button) {
    // The order matters: the old selection is put to rest and the card is replaced while
    // `selected` still names the previous item. On a second tap of the same item, `showItemDetail`
    // therefore only removes the card, and the branch below clears the selection.
    putToRest(_getMenuWithItem(selected));
    showItemDetail(item);
    if (item == selected) {
        QvAudio::playSound(Sound::Cancel);
        selected = nullptr;
        return;
    }
    QvAudio::playSound(Sound::Tap);
    highlight(button);
    selected = item;
    // The menu enables itself after every tap, so the pause begins with the next frame.
    runAction(act::call([this] { menu->setEnable(false); }));
    openAfter(0.2f);
}

void DungeonItemMenu::showItemDetail(QvOItem* item) {
    hideItemDetail();
    if (item == selected || !item->master) return;
    detail = Qv::add(this, ItemDetailView::create(item->master), At::top(2, -2, 0), 20);
    detail->setAnchorPoint({0, 1});
    if (isUsable(item->master->type)) addUseButton(item);
}

void DungeonItemMenu::hideItemDetail() {
    if (detail) std::exchange(detail, nullptr)->removeFromParent();
}

void DungeonItemMenu::addUseButton(QvOItem* item) {
    // The button is a child of the card, so it goes when the card is removed.
    QvMenuChild* button =
        Qv::addButton(detail, menu, "100.010.7.png", At::bottom(0, 20), 10, [this, held = RefPtr(item)] { use(held); });
    Qv::addCaption(button, "使用", 32, {130, 80, 45}, 4, 5);
    // A usable item keeps its button in a state that forbids it, but the button is disabled.
    button->setEnable(canUseNow(*DungeonScene::getMe(), item->master->type), true);
    DialogParts::fadeInButton(button, 0.2f);
}

void DungeonItemMenu::use(QvOItem* item) {
    QvAudio::playSound(Sound::Confirm);
    if (item->master->type != ItemType::Summon) {
        // The item is used only when the camera is back on the character. The callback captures
        // the item and not this menu, so it does not depend on the menu still being there.
        closeItemMenu([held = RefPtr(item)] { DungeonScene::getMe()->actionUseItem(held); });
        return;
    }
    // Summoning is confirmed in a dialog of its own. The camera is not sent back here, and this
    // menu removes itself after 0.11 seconds, just past the panel's slide of 0.1.
    DungeonSummonMenu* confirmation = DungeonSummonMenu::create();
    confirmation->setItem(item);
    DungeonScene::getInstance()->addChild(confirmation, FloorZ::Dialog);
    _closeItemMenu();
    removeAfter(kRemovalSeconds);
}

bool DungeonItemMenu::beginDrag(QvOItem* item, QvMenuChild* button) {
    // An item has to be tapped before it can be dragged; a refusal leaves the selection and the
    // card as they were.
    if (item != selected) return false;
    Sprite* picture = item->master->createSprite();
    if (!picture) return false;

    dragState = DragState::Dragging;
    DungeonSound::play(DungeonSound::TakeOff);
    // Resting comes before dimming, since it sets full opacity and stops the pulse, either of
    // which would undo the dimming of the dragged item's own button.
    putToRest(button);
    dimAllButPartnersOf(*item);
    hideItemDetail();
    selected = nullptr;

    if (dragSprite) dragSprite->removeFromParent();
    // The button's position is relative to the panel, while the picture belongs to the dialog and
    // follows the finger, so the point is converted first.
    dragSprite = Qv::add(this, picture, At::point(panel->toWorld(button->getPosition())), 20);
    dragSprite->setOpacity(200);
    return true;
}

// The dimming is only a hint; `moveDrag` looks the mix up for itself.
void DungeonItemMenu::dimAllButPartnersOf(const QvOItem& item) {
    const RecordList<QvMItemMix> mixes = QvDMaster::getInstance()->getItemMixWithKey(item.master->id);
    for (const QvOItem* other : QvDItem::getInstance()->getItem()) {
        QvMenuChild* button = _getMenuWithItem(other);
        const auto takesOther = [other](const QvMItemMix* mix) { return mix->materialItemId == other->master->id; };
        // Only items with a master record have a button, so testing the button first also keeps
        // `takesOther` from reading a missing record.
        if (button && std::ranges::none_of(mixes, takesOther)) button->setOpacity(50);
    }
}

void DungeonItemMenu::moveDrag(const QvOItem* item, Vec2 point) {
    // The picture has to move first, because the target is looked up at the picture's position.
    dragSprite->setPosition(point);
    const QvOItem* target = _getItemWithMovePosition();
    // Throwing away is tested before mixing. With a panel 500 high, a point at 530 still counts as
    // the bag and one at 531 as the trash. An item held over its own button is no partner.
    if (point.y > panelHeight() + kTrashMargin) {
        setDragState(DragState::OverTrash);
    } else if (target && target != item && QvDMaster::getInstance()->getItemMix(item->master, target->master)) {
        setDragState(DragState::OverPartner);
    } else {
        setDragState(DragState::Dragging);
    }
}

void DungeonItemMenu::setDragState(DragState state) {
    // Moves arrive continually, so the caption is replaced only when the state changes; the old
    // one goes first, which keeps a direct change from trash to partner from stacking two.
    if (std::exchange(dragState, state) == state) return;
    dragSprite->removeChildByTag(kCaptionTag);
    if (state == DragState::OverTrash) addDragCaption(dragSprite, "要扔掉嗎？", {240, 150, 150});
    if (state == DragState::OverPartner) addDragCaption(dragSprite, "要合成嗎？", {120, 240, 250});
}

void DungeonItemMenu::endDrag(QvOItem* item) {
    QvOItem* target = _getItemWithMovePosition();
    if (dragState == DragState::OverPartner && target) {
        DungeonScene::getMe()->actionItemMix(item, target);
        closeItemMenu();
    } else if (dragState == DragState::OverTrash) {
        DungeonScene::getMe()->actionTrashItem(item);
        closeItemMenu();
    } else {
        // A drag that ends nowhere restores the dimmed buttons and leaves the menu open. The
        // selection was cleared when the drag began, so the next drag needs a new tap.
        for (Node* button : panel->getChildren()) button->setOpacity(255);
        dragState = DragState::None;
        std::exchange(dragSprite, nullptr)->removeFromParent();
    }
}

void DungeonItemMenu::closeItemMenu(std::function<void()> done) {
    returnToCharacter(kRemovalSeconds, std::move(done));
    _closeItemMenu();
}

// The part of closing that both ways out share. It does not remove the menu itself; the caller
// arranges that.
void DungeonItemMenu::_closeItemMenu() {
    DungeonSound::play(DungeonSound::Bag);
    dropMenu();
    hideItemDetail();
    removeChildByTag(kCloseTag);
    if (DungeonMainUI* hud = DungeonScene::getMainUI()) hud->setShown(DungeonMainUI::Covered::EquipSlots, true);
    panel->runAction(act::moveBy(kSlideSeconds, {0, -panelHeight()}));
}

QvMenuChild* DungeonItemMenu::_getMenuWithItem(const QvOItem* item) const {
    // No item, or one that is no longer in the bag, gives a negative index and so no button.
    const int index = item ? QvDItem::getInstance()->getIndex(item) : -1;
    return index < 0 ? nullptr : panel->getChildByTag<QvMenuChild>(index);
}

QvOItem* DungeonItemMenu::_getItemWithMovePosition() const {
    const QvMenuChild* button = menu->getMenuWithPosition(dragSprite->getPosition());
    // Only on the panel is a button's tag an index into the bag.
    if (!button || button->getParent() != panel) return nullptr;
    const RecordList<QvOItem>& items = QvDItem::getInstance()->getItem();
    // The tags date from the menu's opening, so an index past the end of a bag that has shrunk
    // since gives no item.
    return button->getTag() < std::ssize(items) ? items[button->getTag()].get() : nullptr;
}
