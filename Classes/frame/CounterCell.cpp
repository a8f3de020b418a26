/*
 * Keeps one digit and its power of ten, shows the digit as a label and gives back their product.
 * Steps stop at 0 and at the caller's maximum.
 */
#include "frame/CounterCell.h"

#include <algorithm>
#include <limits>

#include "frame/QvSystem.h"

bool CounterCell::init(int position) {
    // A higher place does not fit an int.
    constexpr int kHighestPosition = 9;
    for (int place = 0; place < std::min(position, kHighestPosition); ++place) placeValue *= 10;
    if (!setTtf(QvSystem::getFontName(), 60)) return false;
    setAlignment(TextAlign::Center);
    setVerticalAlignment(TextVerticalAlign::Center);
    setColor(kBlack);
    showValue(0);
    return true;
}

void CounterCell::up(int maximum) {
    showValue(std::min(digit + 1, maximum));
    hop(true);
}

void CounterCell::down() {
    showValue(std::max(digit - 1, 0));
    hop(false);
}

int CounterCell::get() const {
    // Multiplied as a long long, because 9 at the place 1,000,000,000 exceeds an int; the result
    // then stays at the largest int.
    return static_cast<int>(std::min<long long>(1LL * placeValue * digit, std::numeric_limits<int>::max()));
}

void CounterCell::showValue(int value) {
    digit = value;
    setText(digit.asString());
}

void CounterCell::hop(bool upwards) { runAction(act::jumpBy(0.2f, {}, upwards ? 8 : -8, 2)); }
