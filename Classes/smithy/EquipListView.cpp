/*
 * Shows a list of equipment as a scrolling grid of icons, or a sign when the list is empty. The
 * view only points at the list: create stores it, onEnter chooses between grid and sign, and the
 * grid then asks scrollCreateMenu for icons by index. An icon's tag leads back to its piece
 * through pieceAt, which is how existing icons are marked and greyed again. A null scrollLayer
 * means that there is no grid, and the methods that need one check for it.
 */
#include "smithy/EquipListView.h"

#include <algorithm>

#include "data/store/QvDEquip.h"
#include "frame/Callback.h"
#include "frame/QvKit.h"

namespace {

constexpr float kEntrySeconds = 0.15f;

void placeGrid(Node* grid) { grid->placeCenter(0, -10, 0.5f); }

}  // namespace

EquipListView* EquipListView::create(const RecordList<QvOEquip>* list, QvOEquip::EffectType effect) {
    auto* view = make<EquipListView>();
    if (!view || !view->showImage(kRackPicture)) return nullptr;
    view->equipList = list;
    view->effectType = effect;
    view->setCascadeOpacity(true);
    // With cascading opacity the view and its children start invisible, until onEnter fades them
    // in.
    view->setOpacity(0);
    return view;
}

// Being static and taking any delegate, this also serves screens that show a rack without an
// EquipListView, such as EquipMakeListLayer.
QvScrollLayer* EquipListView::furnishRack(Node* rack, QvScrollDelegate* delegate) {
    rack->setAnchorPoint({1, 0});
    rack->placeBottom(18, 0, 1);
    for (const At place : {At::top(25, -10, 0), At::top(-25, -10, 1)}) {
        QvSprite* lantern = Qv::add(rack, QvSprite::createOrBlank("104/202"), place);
        lantern->setScale(2);
        lantern->runAnimation("idle", QvSprite::kEndless);
    }

    // The grid is inset from the frame: a rack of 600 by 500 gets a grid of 550 by 460.
    const Size size = rack->getContentSize();
    auto* grid =
        QvScrollLayer::create(delegate, {size.width - 50, size.height - 40}, QvScrollLayer::Direction::Vertical);
    grid->setBlankSize({0, 10});
    placeGrid(rack->addChild(grid, 1));
    return grid;
}

void EquipListView::placeEmptySign(Node* sign) {
    sign->setAnchorPoint({0, 0.5f});
    sign->placeCenter(99, 0, 0.5f);
}

void EquipListView::onEnter() {
    Sprite::onEnter();
    if (!equipList) return;
    Qv::fadeIn(this, kEntrySeconds);
    if (equipList->empty()) {
        showEmptySign();
        return;
    }
    scrollLayer = furnishRack(this, this);
    scrollLayer->reveal(kEntrySeconds);
}

void EquipListView::setPosition(float x, float y) {
    Sprite::setPosition(x, y);
    // The grid's touch area is in scene coordinates, and follows only the grid's own moves.
    if (scrollLayer) placeGrid(scrollLayer);
}

void EquipListView::getEquipIcons(const std::function<void(QvMenuChild*)>& visit) const {
    if (scrollLayer) scrollLayer->getMainMenu()->getMenu([&](QvMenuChild* icon, int) { visit(icon); });
}

void EquipListView::enableIconsIf(const std::function<bool(const QvOEquip&)>& pass) {
    iconTest = pass;
    getEquipIcons([&](QvMenuChild* icon) {
        const QvOEquip* piece = pieceAt(icon->getTag());
        icon->setEnable(piece && pass(*piece), true);
    });
}

bool EquipListView::hasEnabledIcon() const {
    // The rack makes its icons as they come near its view, so the pieces that it has not made yet count by the test.
    bool found = false;
    // This ends up one past the highest tag seen. With icons tagged 0 to 9 it is 10, so the loop
    // below puts only the pieces from index 10 on to the test.
    int made = 0;
    getEquipIcons([&](QvMenuChild* icon) {
        found = found || icon->getEnable();
        made = std::max(made, icon->getTag() + 1);
    });
    for (int index = made; !found && index < std::ssize(*equipList); ++index) {
        const QvOEquip* piece = pieceAt(index);
        // Without a test each piece counts as enabled, in line with scrollCreateMenu, which then
        // leaves the icon as it was made.
        found = piece && (!iconTest || iconTest(*piece));
    }
    return found;
}

void EquipListView::setScrollActionEnable(bool enable) {
    if (scrollLayer) scrollLayer->setTouchEnable(enable);
}

void EquipListView::refreshList(bool toTop) {
    if (!scrollLayer) return;
    // The pick is dropped before the icons are rebuilt, because it refers to one of the icons
    // about to go.
    selectedIcon.clear();
    if (!equipList->empty()) {
        scrollLayer->refreshView(toTop);
        return;
    }
    // The pointer is cleared before the children are removed, so that no later call reaches the
    // removed grid. The lanterns go with it, and the view's own picture becomes the sign.
    scrollLayer = nullptr;
    removeAllChildren();
    showEmptySign();
    Qv::fadeIn(this, 0.1f);
}

QvMenuChild* EquipListView::scrollCreateMenu(QvScrollLayer*, int index) {
    // The RefPtr is copied into the tap callback, so the piece outlives its removal from the list
    // for as long as the icon can still be tapped.
    const RefPtr piece(pieceAt(index));
    QvMenuChild* icon = piece ? piece->createMenu(effectType) : nullptr;
    if (!icon) return nullptr;
    icon->onTap = [this, piece](QvMenu*, QvMenuChild* tapped) { onTapIcon(piece, tapped); };
    showCarriedMark(icon, index);
    if (iconTest) icon->setEnable(iconTest(*piece), true);
    return icon;
}

QvOEquip* EquipListView::pieceAt(int index) const {
    return index >= 0 && index < std::ssize(*equipList) ? (*equipList)[index].get() : nullptr;
}

void EquipListView::showCarriedMark(QvMenuChild* icon, int index) const {
    const QvOEquip* piece = pieceAt(index);
    const bool carried = piece && QvDEquip::getInstance()->checkHavingEquip(piece);
    QvMEquip::changeBackImage(icon, carried ? QvMEquip::kBackCarried : QvMEquip::kBackPlain);
}

void EquipListView::showEmptySign() {
    showFrameName(kEmptyPicture);
    placeEmptySign(this);
}

void EquipListView::onTapIcon(QvOEquip* piece, QvMenuChild* icon) {
    // The last pick gets its background back from its tag before the callback runs, while
    // selectedIcon still refers to it.
    if (auto* last = static_cast<QvMenuChild*>(selectedIcon.get())) showCarriedMark(last, last->getTag());
    callIfSet(onTapEquip, piece, icon);
    selectedIcon.toggle(icon);
}
