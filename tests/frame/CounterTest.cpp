/*
 * Drives a dial through real taps and reads back the digits it shows and the count it reports.
 * Each case builds a fresh dial on the scene, so the coordinates in the press helper fit only a
 * dial placed where the show helper puts it.
 */
#include "frame/CounterObject.h"
#include "frame/QvBuilders.h"
#include "support/GameTest.h"

namespace {

class CounterTest : public GameTest {
protected:
    void show(int columns, int value, int maximum = -1, int fixedZeros = 0) {
        scene->removeAllChildren();
        dial = CounterObject::create(columns, value);
        dial->setMax(maximum);
        dial->setPadding(fixedZeros);
        Qv::add(scene, dial, At::point(600, 300));
    }
    // Column 0 is the rightmost digit at x = 570, and each higher column lies 60 further left. The
    // first tap brings up the buttons of that column, and the second hits the one above or below.
    void press(int column, bool up) {
        const int x = 570 - 60 * column;
        tap({x, 300});
        tap({x, up ? 400 : 200});
    }
    /// The adjustable digits from the left, with "." for a dimmed zero.
    std::string shown() const {
        std::string text;
        for (const CounterCell* cell : findAll<CounterCell>(dial)) {
            text.insert(0, cell->getOpacity() == 255 ? cell->getText() : ".");
        }
        return text;
    }

    CounterObject* dial = nullptr;
};

TEST_F(CounterTest, TheFirstValue) {
    struct Case {
        int columns, fixedZeros, value;
        const char* digits;
        int count;
    };
    // Fixed zeros cut the value down: 1234 with one of them shows 123 and counts 1230. The maximum
    // of 1 comes after the value and leaves it alone.
    const Case cases[] = {
        {3, 0, 1234, "999", 999}, {3, 1, 1234, "123", 1230}, {4, 2, 1500, "..15", 1500},
        {3, 0, 0, "...", 0},      {3, 2, 99, "...", 0},      {3, 0, -5, "...", 0},
    };
    for (const Case& expected : cases) {
        show(expected.columns, expected.value, 1, expected.fixedZeros);
        EXPECT_EQ(shown(), expected.digits);
        EXPECT_EQ(dial->getCount(), expected.count);
    }
}

TEST_F(CounterTest, OnePress) {
    struct Case {
        int value, maximum, column;
        bool up;
        const char* digits;
    };
    // A digit neither carries nor borrows, so 19 stays 19. From 207, a hundred more stops at 250.
    const Case cases[] = {
        {0, -1, 2, true, ".100"},    {19, -1, 0, true, "..19"},    {207, 250, 2, true, ".250"},
        {207, 250, 3, true, ".207"}, {100, 250, 2, false, "...."}, {1005, -1, 3, false, "...5"},
        {10, -1, 0, false, "..10"},  {0, 0, 1, true, "...."},
    };
    for (const Case& expected : cases) {
        show(4, expected.value, expected.maximum);
        press(expected.column, expected.up);
        EXPECT_EQ(shown(), expected.digits) << "from " << expected.value;
    }
    show(3, 0, 250, 2);
    // The third press would pass 250, which two fixed zeros cannot show, so 200 stays.
    for (int count = 0; count < 3; ++count) press(0, true);
    EXPECT_EQ(dial->getCount(), 200);
}

TEST_F(CounterTest, TheButtonsFollowTheFingerAndGoWithATouchOutside) {
    show(3, 0);
    std::vector<int> changed;
    dial->onChange = [&](CounterObject*, int column) { changed.push_back(column); };
    tap({570, 400});
    drag({570, 300}, {420, 300});
    tap({450, 400});
    tap({900, 300});
    tap({450, 400});
    EXPECT_EQ(changed, std::vector{2});
    EXPECT_EQ(dial->getCount(), 100);
}

}  // namespace
