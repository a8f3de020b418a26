/*
 * Checks the text helpers of Qv and the masked number QvInt with plain values and without the game
 * fixture. The tables hold the values on both sides of a limit, where a rounding, a unit or a sign
 * changes. The last test looks at the raw bytes of the objects.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "frame/Qv.h"

namespace {

// The types need not match what printf would demand: a string object, a QvInt and a size_t are all
// taken. 2.25 lies exactly between two tenths and is printed as 2.2.
TEST(FormatTest, FillsArgumentsOfEveryKind) {
    EXPECT_EQ(Qv::format("%s %03d %d%% %.1f %d", std::string("錢"), QvInt(7), -5, 1.25f + 1, std::size_t{9}),
              "錢 007 -5% 2.2 9");
    EXPECT_EQ(Qv::format("%d * 10000", 1, "left over"), "1 * 10000");
}

// The whole pattern is returned when one part of it does not fit: a wrong kind, a missing
// argument, a lone percent sign or %n. The large number would serve as the width of %*d, and so
// ask for two billion characters, as %2000000000s does.
TEST(FormatTest, AMismatchLeavesTheTextAsItStands) {
    for (const char* text : {"%d", "%f", "%s %d %d", "%n", "100%", "%2000000000s", "%s%*d", "%s%.99999d"}) {
        EXPECT_EQ(Qv::format(text, "text", 2'000'000'000), text);
    }
}

TEST(TextTest, Money) {
    // The sign is not counted as a digit, or -123 would become "-,123". The smallest int has no
    // positive counterpart, so it cannot simply be negated first.
    const std::pair<int, const char*> cases[] = {{0, "0"},
                                                 {999, "999"},
                                                 {1000, "1,000"},
                                                 {1234567, "1,234,567"},
                                                 {-123, "-123"},
                                                 {-1234, "-1,234"},
                                                 {std::numeric_limits<int>::min(), "-2,147,483,648"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(Qv::toMoney(amount), text);
    EXPECT_EQ(Qv::toMoney(QvInt(100000)), "100,000");
}

TEST(TextTest, Durations) {
    struct Case {
        int seconds;
        const char *oneUnit, *withoutHours, *twoUnits, *withoutDays, *digital;
    };
    // A larger unit starts only beyond its limit: 60 is still seconds, 3600 still 60 minutes and
    // 86400 still 24 hours. After hours, the minutes appear once more than 60 seconds are left:
    // 3660 gives the hour alone, 3661 adds 1分. Days stand alone. 356401 is one second past 99
    // hours, where the digital form shows 00:00.
    const Case cases[] = {
        {60, "60秒", "60秒", "60秒", "60秒", "01:00"},
        {61, "1分", "1分", "1分1秒", "1分1秒", "01:01"},
        {3600, "60分", "60分", "60分0秒", "60分0秒", "60:00"},
        {3660, "1時間", "61分", "1時間", "1時間", "01:01:00"},
        {3661, "1時間", "61分", "1時間1分", "1時間1分", "01:01:01"},
        {86400, "24時間", "1440分", "24時間", "24時間", "24:00:00"},
        {90000, "1日", "1日", "1日", "25時間", "25:00:00"},
        {356401, "4日", "4日", "4日", "99時間", "00:00"},
    };
    for (const Case& expected : cases) {
        EXPECT_EQ(Qv::toTimeString(expected.seconds, true), expected.oneUnit);
        EXPECT_EQ(Qv::toTimeString(expected.seconds, false), expected.withoutHours);
        EXPECT_EQ(Qv::toTimeString2(expected.seconds, false), expected.twoUnits);
        EXPECT_EQ(Qv::toTimeString2(expected.seconds, true), expected.withoutDays);
        EXPECT_EQ(Qv::toTimeDigital(expected.seconds), expected.digital);
    }
}

TEST(TextTest, ReplacingEndsAndDigitsAreRead) {
    std::string text = "aaa";
    // The search goes on behind the inserted text; otherwise it would find its own "a" again and
    // not end. An empty pattern changes nothing.
    Qv::replace(text, "a", "aa");
    Qv::replace(text, "", "b");
    EXPECT_EQ(text, "aaaaaa");
    // The digits are gathered and the rest is dropped, the minus too. Too large a number stops at
    // the largest int.
    EXPECT_EQ(Qv::toNumeric("a1-b2"), 12);
    EXPECT_EQ(Qv::toNumeric("99999999999999999999"), std::numeric_limits<int>::max());
    EXPECT_TRUE(Qv::isDigit("007"));
    EXPECT_FALSE(Qv::isDigit("") || Qv::isDigit("-1"));
}

TEST(QvIntTest, ReadsJsonByKind) {
    const JsonDocument document = json::parse(R"([true, false, -7.9, "42 coins", "x", null, [1]])");
    std::vector<int> values;
    for (const Json& item : document->children) values.push_back(QvInt(&item));
    // Fractions are cut towards zero, a text gives its leading number, and what holds no number
    // gives 0.
    EXPECT_EQ(values, (std::vector{1, 0, -7, 42, 0, 0, 0}));
    EXPECT_EQ(QvInt::JtoI(nullptr, "absent"), 0);
}

TEST(QvIntTest, BehavesAsAnIntAndMovesOut) {
    QvInt value;
    // -2.9 is cut to -2, so adding 10 gives 8.
    value = -2.9f;
    value += 10;
    EXPECT_EQ(value++, 8);
    EXPECT_EQ((--value).asString(), "8");
    const QvInt taken = std::move(value);
    EXPECT_EQ(taken, 8);
    // Moving out empties the source, unlike with a plain int.
    EXPECT_EQ(value, 0);
}

TEST(QvIntTest, TheValueCannotBeFoundInMemory) {
    constexpr int kMoney = 1234567;
    QvInt value = kMoney;
    // Two words hold the whole object; a larger QvInt would overrun them in the copy.
    int before[2];
    int after[2];
    std::memcpy(before, &value, sizeof value);
    // Storing the same number again has to change both words, so the mask must be renewed on each
    // assignment.
    value = kMoney;
    std::memcpy(after, &value, sizeof value);
    for (const int word : {0, 1}) {
        EXPECT_NE(before[word], kMoney);
        EXPECT_NE(before[word], after[word]) << "a search for what stayed the same finds nothing either";
    }

    // A text this short lies inside the object.
    const QvMaskedText token("secret");
    EXPECT_EQ(token.get(), "secret");
    EXPECT_EQ(memmem(&token, sizeof token, "secret", 6), nullptr);
}

}  // namespace
