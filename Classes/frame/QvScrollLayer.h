#pragma once

#include "engine/ui/ScrollView.h"
#include "frame/QvMenu.h"

class QvScrollLayer;

/// Fills a `QvScrollLayer`, and must outlive it.
class QvScrollDelegate {
public:
    virtual ~QvScrollDelegate() = default;

    virtual int scrollMenuCount() = 0;
    /// Cells in a row of a vertical list, or in a column of a horizontal one.
    virtual int scrollMenuViewValue() = 0;
    virtual Size scrollMenuCellSize() = 0;
    /// The size of one cell; zero means the common size.
    virtual Size scrollMenuMultiCellSize(int /*index*/) { return {}; }
    /// The list adds, tags (with the index), places and registers the cell. Null leaves it out.
    virtual QvMenuChild* scrollCreateMenu(QvScrollLayer* list, int index) = 0;
};

/// A scrolling grid of buttons. Its position is the centre of its visible area. It is built as it enters the scene,
/// and its cells as they come near the view: a cell is made once every cell before it is, and stays until the next
/// refresh, so that a long list costs what has been shown of it.
class QvScrollLayer : public Node, public ScrollViewDelegate {
public:
    enum class Direction { Vertical = 1, Horizontal = 2 };

    static QvScrollLayer* create() { return make<QvScrollLayer>(); }
    static QvScrollLayer* create(QvScrollDelegate* delegate, Size viewSize, Direction direction);
    bool init() override;
    void onEnter() override;
    using Node::setPosition;
    void setPosition(float x, float y) override;

    void setDelegate(QvScrollDelegate* value) { delegate = value; }
    void setMenuDirection(Direction value);
    /// The size of the visible area.
    void setScrollSize(Size size) { viewSize = size; }
    /// A margin at the left and at the top.
    void setBlankSize(Size size) { blankSize = size; }

    /// Makes the cells anew, keeping the scroll position unless `toStart`.
    void refreshView(bool toStart);
    /// Switches tapping and scrolling together.
    void setTouchEnable(bool enable);
    /// Fades the list in from nothing; it takes touches only afterwards.
    void reveal(float seconds);
    /// Fits the touch area to where the list now is; needed after an ancestor has moved.
    void resetTouchRect();

    /// Null until the list has entered the scene. The container is the parent of the cells.
    Node* getContainer() const { return scrollView ? scrollView->getContainer() : nullptr; }
    QvMenu* getMainMenu() const { return menu; }
    ScrollView* getScrollView() const { return scrollView; }
    Size getMenuCellSize(int index) const;

    void setScrollBar();
    void scrollBar(Vec2 offset);
    /// The bar's length and its place from the list's centre, along one axis.
    static float getScrollBarSize(float offset, float contentLength, float viewLength);
    static float getScrollBarMove(float offset, float contentLength, float viewLength, float barLength);
    void scrollViewDidScroll(ScrollView* view) override;

private:
    bool isVertical() const { return direction == ScrollView::Direction::Vertical; }
    float along(Size size) const { return isVertical() ? size.height : size.width; }
    Size _measureCells(int count) const;
    /// Makes the cells up to a view's length beyond what the view shows.
    void _addShownCells();
    bool _isNearView(Vec2 corner) const;

    RefPtr<ScrollView> scrollView;
    RefPtr<QvMenu> menu;
    QvScrollDelegate* delegate = nullptr;
    Size viewSize;
    Size blankSize;
    ScrollView::Direction direction = ScrollView::Direction::None;
    Size scrolledSize;
    RefPtr<NineSlice> bar;
    /// The cells of the last refresh, the next of them to make, how many of those made took a place, and the last
    /// placed cell's bottom right, from the content's top left.
    int cellCount = 0;
    int nextCell = 0;
    int placedCells = 0;
    Vec2 lastCorner;
};
