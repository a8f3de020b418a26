/*
 * Reads a gacha from JSON and answers how many draws a request yields, what it costs and how the
 * price is written. The cost type is derived once from the two prices, and both the amount and the
 * text depend on it. From kMultiDraw draws on, the option's bonus and fixed price join in.
 */
#include "data/master/QvMGacha.h"

#include "data/RecordSupport.h"
#include "frame/QvFormat.h"

namespace {

// Free needs both prices to be exactly 0. With both above 0 the point price wins, and a negative
// price without a positive one gives None.
QvMGacha::CostType costTypeOf(int pointPrice, int soulPrice) {
    using enum QvMGacha::CostType;
    if (pointPrice == 0 && soulPrice == 0) return Free;
    if (pointPrice > 0) return Point;
    return soulPrice > 0 ? Soul : None;
}

}  // namespace

bool QvMGachaLimit::init(const Json* item) {
    if (!item) return false;
    freePoints = QvInt::JtoI(item, "f");
    dayLimit.init(json::member(item, "d"));
    buttons = Buttons{QvInt::JtoI(item, "g")};
    return true;
}

bool QvMGachaOption::init(const Json* item) {
    if (!item) return false;
    // The two additions below accumulate, so a record should be read once: "c" of 1 and two
    // entries in "a" add 3.
    fixedPrice = QvInt::JtoI(item, "p");
    bonusDraws += json::getInt(item, "c");
    bonusDraws += static_cast<int>(json::items(item, "a").size());
    bonusItem.init(json::member(item, "i"));
    return true;
}

bool QvMGacha::init(const Json* item) {
    if (!item) return false;
    id = QvInt::JtoI(item, "i");
    name = records::readText(item, "n");
    pointPrice = QvInt::JtoI(item, "p");
    soulPrice = QvInt::JtoI(item, "f");
    banner = QvInt::JtoI(item, "b");
    pageId = records::readText(item, "u");
    limit.init(json::member(item, "l"));
    option.init(json::member(item, "o"));
    endText = records::readText(item, "et");
    costType = costTypeOf(pointPrice, soulPrice);
    return true;
}

// Widened to 64 bits before adding, so the sum cannot overflow before it is saturated.
int QvMGacha::getCount(int draws) const {
    return draws >= kMultiDraw && option.bonusDraws > 0 ? records::saturated(std::int64_t{draws} + option.bonusDraws)
                                                        : draws;
}

// With a price of 100 and one bonus draw, 10 draws cost 1100 and 9 cost 900; a fixed price of 950
// replaces the 1100.
int QvMGacha::getCost(int draws) const {
    if (draws >= kMultiDraw && option.fixedPrice > 0) return option.fixedPrice;
    switch (costType) {
        case CostType::Point: return records::saturated(std::int64_t{getCount(draws)} * pointPrice);
        case CostType::Soul: return records::saturated(std::int64_t{getCount(draws)} * soulPrice);
        default: return 0;
    }
}

std::string QvMGacha::getCostText(int draws) const {
    switch (costType) {
        case CostType::Point: return Qv::format("%s %d %s", "小判", getCost(draws), "枚");
        case CostType::Soul: return Qv::format("%s %d %s", "友情魂", getCost(draws), "個");
        case CostType::Free: return Qv::format("! %s !", "免費");
        default: return {};
    }
}

// Key 0 means no daily limit, whatever the limit's value says.
bool QvMGacha::checkDaysCount() const { return limit.dayLimit.key == 0 || limit.dayLimit.allowsMore(); }
