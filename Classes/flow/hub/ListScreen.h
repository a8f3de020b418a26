#pragma once

#include "flow/hub/MainLayers.h"
#include "frame/QvScrollLayer.h"

/// A hub screen around one vertical list. A subclass gives `scrollMenuCount` and `scrollCreateMenu`.
class ListScreen : public MainLayers, public QvScrollDelegate {
public:
    int scrollMenuViewValue() override { return shape.cellsPerRow; }
    Size scrollMenuCellSize() override { return shape.cellSize; }

protected:
    struct ListShape {
        float viewWidth = 0;
        Size cellSize;
        At place = At::center();
        int z = 10;
        int cellsPerRow = 1;
        float heightMargin = 140;  ///< How much less high than the screen the list is.
        Size blank = {};
    };

    /// One column of such cells, standing on the bottom edge at the right.
    ListShape rightColumn(Size cellSize) const;
    /// That column, for the wide buttons of rewards and items.
    ListShape boardColumn() const;
    /// Adds the list, which builds its cells at once and fades out with the screen, in place of an earlier one.
    /// With a board, it is placed on that.
    QvScrollLayer* addList(const ListShape& listShape, Node* board = nullptr);
    void removeList();
    /// The picture that stands in for an empty list, in place of an earlier one.
    Sprite* addEmptySign(int z = 10);
    void removeEmptySign();

    QvScrollLayer* scrollList = nullptr;

private:
    ListShape shape;
    Sprite* emptySign = nullptr;
};
