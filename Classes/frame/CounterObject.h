#pragma once

#include "frame/CounterCell.h"

class QvMenu;
class QvMenuChild;

/// A dial of digits. The adjustable columns lie to the left of its position and the fixed zeros to the right. It is
/// built as it enters the scene.
class CounterObject : public Node {
public:
    /// The first value is not held to the maximum; one that is too long shows as nines.
    static CounterObject* create(int columns, int value) { return make<CounterObject>(columns, value); }
    CounterObject(int columns, int value);
    void onEnter() override;
    void onExit() override;

    /// The number of fixed "0" columns; set it before adding the dial.
    void setPadding(int count) { fixedColumns = count; }
    /// Starts at 0; a negative maximum is no limit.
    void setMax(int value) { maximum = value; }
    int getCount() const;
    /// The right edge of the fixed columns.
    float getRightPos() const;
    /// How far the dial's position lies to the right of the middle of all columns.
    float getCenterPos() const;
    /// Shows the digits of a value; the columns above them keep theirs.
    void refresh(int value);

    void showButton();
    void hideButton();
    /// Selects the column at a scene point.
    void checkButton(Vec2 point);
    void resetRect();

    /// After each press of the up or the down button.
    std::function<void(CounterObject*, int column)> onChange;

private:
    void _addFixedColumns();
    void _addCells();
    QvMenuChild* _addButton(const std::string& frameName, int zAndTag, float y, void (CounterObject::*press)());
    bool _touchBegan(Vec2 point);
    void _pressUp();
    void _pressDown();

    QvMenu* menu = nullptr;
    std::vector<QvMenuChild*> buttons;
    int columns;
    int fixedColumns = 0;
    int initialValue;
    int maximum = 0;
    Rect touchRect;
    int selected = -1;
    std::vector<RefPtr<CounterCell>> cells;  ///< From the right.
};
