#pragma once

#include "frame/QvCommon.h"
#include "frame/QvInt.h"

/// One large black digit with a place value.
class CounterCell : public Label {
public:
    /// The place value is 10 to the power of the position. Null when the font cannot be had.
    static CounterCell* create(int position) { return makeInit<CounterCell>(position); }
    using Label::init;
    bool init(int position);

    /// One step, within 0 and the maximum, with a hop.
    void up(int maximum);
    void down();
    /// The place value times the digit.
    int get() const;
    int getValue() const { return digit; }
    /// Leaves the label as it is.
    void setValue(int value) { digit = value; }
    /// Sets the digit and the label.
    void showValue(int value);
    void hop(bool upwards);

private:
    int placeValue = 1;
    QvInt digit;
};
