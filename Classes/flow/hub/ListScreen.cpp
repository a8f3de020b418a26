/*
 * Derives the list's size and place from the screen's height, and swaps in a new list or empty
 * sign for the old one.
 */
#include "flow/hub/ListScreen.h"

ListScreen::ListShape ListScreen::rightColumn(Size cellSize) const {
    ListShape column{.viewWidth = cellSize.width, .cellSize = cellSize};
    // The place is that of the list's middle: a column 490 wide has it 255 in from the right,
    // which leaves a gap of 10, and half the list's height up.
    column.place = At::bottom(-10 - cellSize.width / 2, (getContentSize().height - column.heightMargin) / 2, 1);
    return column;
}

ListScreen::ListShape ListScreen::boardColumn() const {
    ListShape column = rightColumn({490, 120});
    column.cellSize.width = 480;
    return column;
}

QvScrollLayer* ListScreen::addList(const ListShape& listShape, Node* board) {
    removeList();
    // Stored before the list is created, because the delegate methods answer from it when the
    // cells are built.
    shape = listShape;
    const Size viewSize(shape.viewWidth, getContentSize().height - shape.heightMargin);
    scrollList = QvScrollLayer::create(this, viewSize, QvScrollLayer::Direction::Vertical);
    scrollList->setBlankSize(shape.blank);
    return Qv::add(board ? board : this, scrollList, shape.place, shape.z, kFadingTag);
}

void ListScreen::removeList() {
    if (scrollList) std::exchange(scrollList, nullptr)->removeFromParent();
}

Sprite* ListScreen::addEmptySign(int z) {
    removeEmptySign();
    emptySign = Qv::addSprite(this, "100.015.70.png", At::center(-280, 0, 1), z, kFadingTag);
    return emptySign;
}

void ListScreen::removeEmptySign() { removeChild(std::exchange(emptySign, nullptr)); }
