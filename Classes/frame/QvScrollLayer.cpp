/*
 * Builds a scrolling grid of buttons and makes its cells only as they are needed. On entering the
 * scene it creates a menu and a scroll view; a refresh then asks the delegate for the sizes, sets
 * the content size and resets the cell counters. Cells are made in index order, at the refresh and
 * again at each scroll event. They live in the scroll view's container, so they move with it, but
 * are registered with the menu, which handles their taps. The delegate, direction and view size
 * must be set before the list enters the scene.
 */
#include "frame/QvScrollLayer.h"

#include <algorithm>

#include "frame/QvBuilders.h"

namespace {

// Each is the child's tag too.
constexpr int kViewZ = 10;
constexpr int kBarZ = 11;
constexpr int kMenuZ = 30;

constexpr int kCellZ = 30;
constexpr int kBarFadeAction = 1;
constexpr float kBottomMargin = 40;
/// Content that is longer than the view by no more than this gets no bar.
constexpr float kBarThreshold = 50;
constexpr float kBarThickness = 12;
constexpr float kShortestBar = 20;

// With 3 per line, the indexes 0, 3 and 6 start lines. A value of 0 puts all cells in one line and
// must be caught first, since the remainder by zero is undefined.
bool startsLine(int index, int perLine) { return perLine == 0 ? index == 0 : index % perLine == 0; }

}  // namespace

QvScrollLayer* QvScrollLayer::create(QvScrollDelegate* delegate, Size viewSize, Direction direction) {
    QvScrollLayer* list = create();
    if (!list) return nullptr;
    list->setDelegate(delegate);
    list->setMenuDirection(direction);
    // The content size starts as the view size, so that the scroll view gets a usable one even
    // when the delegate has no cells and the refresh returns before measuring.
    list->viewSize = list->scrolledSize = viewSize;
    return list;
}

bool QvScrollLayer::init() {
    // The opacity has to be passed on at each level, here, in the scroll view and in its
    // container, or a fade of the list would not reach the cells.
    setCascadeOpacity(true);
    return Node::init();
}

void QvScrollLayer::onEnter() {
    Node::onEnter();
    if (!delegate) return;

    // The scroll view, behind the menu, must see the same touches.
    menu = QvMenu::create();
    menu->setSwallowTouch(false);
    menu->setEnable(true, false);
    addChild(menu.get(), kMenuZ, kMenuZ);

    scrollView = Qv::add(this, ScrollView::create(viewSize), At::center(), kViewZ, kViewZ);
    scrollView->setDirection(direction);
    scrollView->setScrollSize(scrolledSize);
    scrollView->setAnchorPoint({0.5f, 0.5f});
    scrollView->setIgnoreAnchor(false);
    scrollView->setDelegate(this);
    scrollView->setCascadeOpacity(true);
    refreshView(true);
}

void QvScrollLayer::setPosition(float x, float y) {
    Node::setPosition(x, y);
    // The touch area is kept in world coordinates and does not follow the node by itself.
    resetTouchRect();
}

void QvScrollLayer::setMenuDirection(Direction value) {
    if (value == Direction::Vertical) direction = ScrollView::Direction::Vertical;
    if (value == Direction::Horizontal) direction = ScrollView::Direction::Horizontal;
}

void QvScrollLayer::setTouchEnable(bool enable) {
    // The menu and the scroll view are made together in `onEnter`, so this check covers both.
    if (!menu) return;
    menu->setEnable(enable, false);
    scrollView->setTouchEnabled(enable);
}

void QvScrollLayer::reveal(float seconds) {
    // Touches go off before the fade starts and come back after the same number of seconds.
    setTouchEnable(false);
    Qv::fadeIn(this, seconds);
    const auto takeTouches = [this] { setTouchEnable(true); };
    Qv::addSchedule(this, seconds, takeTouches, "reveal");
}

void QvScrollLayer::resetTouchRect() {
    // The list's origin is the centre of the view, so half the size leads to the lower left
    // corner: a 600 x 800 view centred on (320, 480) starts at (20, 80).
    if (menu) menu->setTouchRect({toWorld({}) - Vec2(viewSize.width, viewSize.height) / 2, viewSize});
}

Size QvScrollLayer::getMenuCellSize(int index) const {
    if (!delegate) return {};
    const Size own = delegate->scrollMenuMultiCellSize(index);
    return own == Size() ? delegate->scrollMenuCellSize() : own;
}

void QvScrollLayer::refreshView(bool toStart) {
    Node* container = getContainer();
    if (!container) return;
    container->removeAllChildren();
    container->setCascadeOpacity(true);
    const int count = delegate ? delegate->scrollMenuCount() : 0;
    cellCount = nextCell = placedCells = 0;
    lastCorner = {};
    if (count < 1) return;

    scrolledSize = _measureCells(count);
    scrollView->setScrollSize(scrolledSize);
    // Lines the content's top up with the view's top: content 2000 high in a view of 800 gets the
    // offset -1200.
    if (toStart) scrollView->setContentOffset({0, viewSize.height - scrolledSize.height});
    // Until here the count is 0, so a scroll event raised by the two calls above makes no cells
    // from a half-finished state.
    cellCount = count;
    _addShownCells();
    setScrollBar();
    resetTouchRect();
}

// The first cell of a line stands for the length of the whole line. Seven cells of 100 x 120,
// three to a line, start lines at 0, 3 and 6: a vertical list is 300 wide and 360 + 40 = 400 long.
Size QvScrollLayer::_measureCells(int count) const {
    const int perLine = delegate->scrollMenuViewValue();
    float length = 0;
    for (int index = 0; index < count; ++index) {
        if (startsLine(index, perLine)) length += along(getMenuCellSize(index));
    }
    const Size line = getMenuCellSize(0) * static_cast<float>(perLine);
    return isVertical() ? Size(line.width, length + kBottomMargin) : Size(length, line.height);
}

bool QvScrollLayer::_isNearView(Vec2 corner) const {
    // The content's top left, in the view's coordinates.
    const Vec2 offset = scrollView->getContentOffset();
    // The corner's y is negative, counting down from the content's top. With a view of 800,
    // content of 2000 and offset -1200 that top is at 800; a corner at -1500 gives -700 and lets
    // the next line be made, one at -1600 gives -800 and stops.
    if (isVertical()) return offset.y + scrolledSize.height + corner.y > -viewSize.height;
    return offset.x + corner.x < 2 * viewSize.width;
}

void QvScrollLayer::_addShownCells() {
    if (!delegate || !scrollView) return;
    const int perLine = delegate->scrollMenuViewValue();
    // The delegate may have fewer cells by now than at the refresh.
    const int count = std::min(cellCount, delegate->scrollMenuCount());
    while (nextCell < count) {
        const int index = nextCell;
        // Lines are counted by placed cells, not by index, so a cell left out leaves no gap.
        const bool newLine = startsLine(placedCells, perLine);
        // A line is made whole once its first cell is.
        if (newLine && !_isNearView(lastCorner)) return;
        // Must advance before the null check: a cell left out would otherwise be asked for again
        // without end.
        ++nextCell;
        QvMenuChild* cell = delegate->scrollCreateMenu(this, index);
        if (!cell) continue;
        ++placedCells;
        const Size size = getMenuCellSize(index);
        if (isVertical()) {
            // Three cells of 100 x 120 to a line give the corners (100, -120), (200, -120), (300,
            // -120) and then (100, -240).
            lastCorner = newLine ? Vec2(size.width, lastCorner.y - size.height) : lastCorner + Vec2(size.width, 0);
        } else {
            lastCorner = newLine ? Vec2(lastCorner.x + size.width, -size.height) : lastCorner - Vec2(0, size.height);
        }
        // From the bottom right corner to the centre, shifted by the margin: corner (200, -120),
        // size 100 x 120 and margin 10 x 20 give (160, -80).
        const Vec2 middle = lastCorner + Vec2(blankSize.width - size.width / 2, size.height / 2 - blankSize.height);
        Qv::add(getContainer(), cell, At::top(middle.x, middle.y, 0), kCellZ, index);
        menu->addChildMenu(cell);
    }
}

void QvScrollLayer::setScrollBar() {
    if (!scrollView || along(scrolledSize) <= along(viewSize) + kBarThreshold) return;
    if (bar) bar->removeFromParent();
    bar = addChild(NineSlice::create("100/111.png", {0, 0, 12, 12}, {5, 5, 2, 2}), kBarZ, kBarZ);
    if (!bar) return;
    // The anchor is the bar's lower or left end, because that is the end whose place
    // `getScrollBarMove` gives.
    bar->setAnchorPoint(isVertical() ? Vec2(0.5f, 0) : Vec2(0, 0.5f));
    bar->setPosition(isVertical() ? Vec2(viewSize.width / 2 - 5, 0) : Vec2(0, -viewSize.height / 2));
    // Stays invisible until the first scroll event raises the opacity.
    bar->setOpacity(0);
    scrollBar(scrollView->getContentOffset());
}

void QvScrollLayer::scrollBar(Vec2 offset) {
    if (!bar) return;
    const float shift = isVertical() ? offset.y : offset.x;
    const float length = getScrollBarSize(shift, along(scrolledSize), along(viewSize));
    const float place = getScrollBarMove(shift, along(scrolledSize), along(viewSize), length);
    if (isVertical()) {
        bar->setContentSize({kBarThickness, length});
        bar->setPositionY(place);
    } else {
        bar->setContentSize({length, kBarThickness});
        bar->setPositionX(place);
    }
}

// The bar takes the share of the view that the view takes of the content, and shrinks by what is
// scrolled past either end. View 800 and content 2000 give 320; 50 past an end gives 270.
float QvScrollLayer::getScrollBarSize(float offset, float contentLength, float viewLength) {
    const float hidden = contentLength - viewLength;
    const float overScroll = offset > 0 ? offset : std::max(0.0f, -hidden - offset);
    return std::max(kShortestBar, viewLength * (1 - hidden / contentLength) - overScroll);
}

// The offset runs from 0 down to view minus content. With a view of 800, content of 2000 and a bar
// of 320, offset 0 gives -400, the lower or left end, and -1200 gives 80, so that the bar ends at
// 400.
float QvScrollLayer::getScrollBarMove(float offset, float contentLength, float viewLength, float barLength) {
    const float fraction = std::clamp(offset / (contentLength - viewLength), -1.0f, 0.0f);
    return -viewLength / 2 - (viewLength - barLength) * fraction;
}

void QvScrollLayer::scrollViewDidScroll(ScrollView* view) {
    _addShownCells();
    if (!bar) return;
    // Keeps the divisor in `getScrollBarMove` above zero.
    if (along(scrolledSize) > along(viewSize)) scrollBar(view->getContentOffset());
    // Each scroll event cancels the pending fade and starts a new one, so the bar stays visible
    // while events come less than 0.4 s apart.
    bar->stopActionByTag(kBarFadeAction);
    bar->setOpacity(230);
    bar->runAction(act::sequence({act::delay(0.4f), act::fadeOut(0.5f)})->withTag(kBarFadeAction));
}
