/*
 * Builds a row of digit cells that the player changes one column at a time. Entering the scene
 * lays out the fixed zeros, the cells and two invisible buttons, so the padding has to be set by
 * then. A touch selects a column and brings the buttons to it; a press steps that column's cell,
 * and then `onChange` is called. The cells themselves hold the number, and column indices count
 * from the right throughout.
 */
#include "frame/CounterObject.h"

#include <algorithm>
#include <limits>

#include "frame/Callback.h"
#include "frame/QvAudio.h"
#include "frame/QvBuilders.h"

namespace {

constexpr char kSheet[] = "100/013.plist";
constexpr char kColumnFrame[] = "100.013.1.png";
constexpr int kColumnWidth = 60;
constexpr int kHeight = 120;
constexpr int kNoColumn = -1;
constexpr int kHighestDigit = 9;
constexpr int kDigitsInGroup = 3;
constexpr int kLeadingZeroOpacity = 100;
constexpr int kOpaque = 255;

namespace Z {
constexpr int Menu = 2;
constexpr int FixedColumn = 3;
constexpr int FixedZero = 4;
constexpr int Column = 5;
constexpr int Cell = 6;
constexpr int Separator = 7;
constexpr int UpButton = 11;
constexpr int DownButton = 12;
}  // namespace Z

// Columns run leftwards from the dial's position: column 0 has its middle at -30, column 2 at
// -150.
float middleOf(int column) { return static_cast<float>(-kColumnWidth * column - kColumnWidth / 2); }

/// The digits of a value that lie left of the fixed zeros, from the right; none for a value that has only those.
std::vector<int> adjustableDigits(int value, int fixedColumns) {
    // With two fixed columns, 12300 gives 3, 2, 1 and 50 gives nothing. A plain 0 without fixed
    // columns still gives one digit, 0.
    const std::string text = std::to_string(std::max(value, 0));
    std::vector<int> digits;
    for (auto index = std::ssize(text) - 1 - fixedColumns; index >= 0; --index) digits.push_back(text[index] - '0');
    return digits;
}

}  // namespace

CounterObject::CounterObject(int columns, int value) : columns(columns), initialValue(value) {
    setAnchorPoint({1, 0.5f});
}

void CounterObject::onEnter() {
    Node::onEnter();
    frames::addSheet(kSheet);
    setCascadeOpacity(true);
    menu = addChild(QvMenu::create(), Z::Menu);
    menu->setEnable(true, false);
    resetRect();

    _addFixedColumns();
    _addCells();
    buttons = {_addButton("100.013.3.png", Z::UpButton, 100, &CounterObject::_pressUp),
               _addButton("100.013.4.png", Z::DownButton, -100, &CounterObject::_pressDown)};

    // Dragging along the dial moves the selection from column to column; outside the rectangle the
    // last one stays selected.
    const auto moved = [this](const Touch& touch) {
        if (touchRect.contains(touch.location)) checkButton(touch.location);
    };
    addTouchListener({.swallow = true,
                      .onBegan = [this](const Touch& touch) { return _touchBegan(touch.location); },
                      .onMoved = moved});
}

void CounterObject::onExit() {
    Node::onExit();
    frames::removeSheet(kSheet);
}

void CounterObject::_addFixedColumns() {
    for (int column = 0; column < fixedColumns; ++column) {
        // The negated middle mirrors the column to the right of the dial's position.
        const At place = At::point(-middleOf(column), 0);
        Qv::addSprite(this, kColumnFrame, place, Z::FixedColumn);
        Qv::addLabel(this, "0", 60, {.color = kBlack}, place, Z::FixedZero);
    }
}

void CounterObject::_addCells() {
    std::vector<int> digits;
    // A first value of 0 leaves the list empty, so that all columns start dimmed; its single digit
    // 0 would otherwise make the rightmost one opaque.
    if (initialValue > 0) digits = adjustableDigits(initialValue, fixedColumns);
    // In three columns 12345 shows as 999 rather than as its last digits, 345.
    if (std::ssize(digits) > columns) digits.assign(columns, kHighestDigit);

    cells.clear();
    for (int column = 0; column < columns; ++column) {
        const At place = At::point(middleOf(column), 0);
        Qv::addSprite(this, kColumnFrame, place, Z::Column);
        // The fixed zeros count as places: with two of them the rightmost cell stands for
        // hundreds.
        CounterCell* cell = Qv::add(this, CounterCell::create(column + fixedColumns), place, Z::Cell);
        // The dial then has fewer cells than columns, so an index has to be checked against
        // `cells`, not against `columns`.
        if (!cell) return;
        cells.push_back(cell);
        const bool significant = column < std::ssize(digits);
        if (significant) cell->showValue(digits[column]);
        cell->setOpacity(significant ? kOpaque : kLeadingZeroOpacity);

        // Groups are counted from the last fixed zero. With two fixed columns the first separator
        // comes left of column 0, the hundreds; the leftmost column gets none.
        const bool endsGroup = (fixedColumns + column + 1) % kDigitsInGroup == 0;
        if (endsGroup && column + 1 < columns) {
            Qv::addSprite(this, "100.013.2.png", At::point({-kColumnWidth * (column + 1), -50}), Z::Separator);
        }
    }
}

QvMenuChild* CounterObject::_addButton(const std::string& frameName, int zAndTag, float y,
                                       void (CounterObject::*press)()) {
    QvMenuChild* button = Qv::addButton(this, menu, frameName, At::point(middleOf(0), y), zAndTag, [this, press] {
        // This check lets `_pressUp` and `_pressDown` use `selected` as an index without one of
        // their own.
        if (selected < 0 || selected >= std::ssize(cells)) return;
        QvAudio::playSound(Sound::Tap);
        (this->*press)();
        callIfSet(onChange, this, selected);
    });
    button->setTag(zAndTag);
    button->setEnable(false, true);
    button->setOpacity(0);
    return button;
}

int CounterObject::getCount() const {
    long long sum = 0;
    for (const CounterCell* cell : cells) sum += cell->get();
    return static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
}

float CounterObject::getRightPos() const { return static_cast<float>(kColumnWidth * fixedColumns); }

// Three fixed and five adjustable columns span -300 to 180, with the middle at -60, which gives
// 60.
float CounterObject::getCenterPos() const { return (static_cast<float>(kColumnWidth * columns) - getRightPos()) / 2; }

void CounterObject::refresh(int value) {
    const std::vector<int> digits = adjustableDigits(value, fixedColumns);
    // The smaller size covers both cases: a short value leaves the higher columns alone, and a
    // long one loses its leading digits.
    for (std::size_t column = 0; column < std::min(digits.size(), cells.size()); ++column) {
        cells[column]->showValue(digits[column]);
        cells[column]->setOpacity(kOpaque);
        cells[column]->hop(true);
    }
}

void CounterObject::resetRect() {
    // Worked out anew at each touch, as the dial or its parent may have moved. The rectangle
    // reaches left from the dial's position, so the fixed zeros do not react.
    const Vec2 place = getParent() ? getParent()->toWorld(getPosition()) : getPosition();
    const int width = kColumnWidth * columns;
    touchRect = {place - Vec2(width, kHeight / 2), Size(width, kHeight)};
}

bool CounterObject::_touchBegan(Vec2 point) {
    if (!menu->getEnable()) return false;
    resetRect();
    if (!touchRect.contains(point)) {
        hideButton();
        return false;
    }
    checkButton(point);
    return true;
}

void CounterObject::checkButton(Vec2 point) {
    // Counts from the right edge: 130 to the left of it is column 2. The upper bound catches a
    // point exactly on the left edge, which would give one column too many.
    const int column = std::min(static_cast<int>((touchRect.maxX() - point.x) / kColumnWidth), columns - 1);
    if (column == selected) return;
    selected = column;
    showButton();
}

void CounterObject::showButton() {
    for (QvMenuChild* button : buttons) {
        button->setPositionX(middleOf(selected));
        // Ends a fade-out that may still be running, so that it does not work against the fade-in.
        button->stopAllActions();
        button->runAction(act::fadeIn(0.3f));
        button->setEnable(true, true);
    }
}

void CounterObject::hideButton() {
    // Touches outside the dial come here each time; without a selection the buttons are already
    // hidden or fading.
    if (selected == kNoColumn) return;
    selected = kNoColumn;
    for (QvMenuChild* button : buttons) {
        button->setEnable(false, true);
        button->stopAllActions();
        button->runAction(act::fadeOut(0.3f));
    }
}

void CounterObject::_pressUp() {
    CounterCell* cell = cells[selected];
    cell->up(kHighestDigit);
    // Too high a step is taken back, and the dial jumps to the maximum if that has a digit in this
    // column. With a maximum of 250, raising the hundreds of 190 gives 250. With a maximum of 50
    // the hundreds just stay at 0.
    if (maximum >= 0 && getCount() > maximum) {
        cell->down();
        if (selected < std::ssize(adjustableDigits(maximum, fixedColumns))) refresh(maximum);
    } else if (cell->getValue() == 1) {
        // A 1 means the digit may have just left 0, so the zeros to its right are no longer
        // leading ones.
        for (int column = 0; column <= selected; ++column) cells[column]->setOpacity(kOpaque);
    }
}

void CounterObject::_pressDown() {
    cells[selected]->down();
    if (cells[selected]->getValue() != 0) return;
    // Goes from the leftmost cell to the first digit that is not 0. When 105 becomes 005, the
    // hundreds and tens are dimmed and the 5 stays opaque.
    for (auto cell = cells.rbegin(); cell != cells.rend() && (*cell)->getValue() == 0; ++cell) {
        (*cell)->setOpacity(kLeadingZeroOpacity);
    }
}
