/*
 * Gives the scenes their common helpers: one-shot timers, the loading overlay, the account check,
 * ways back to the title, labels, and the formatting of numbers and durations. The functions keep
 * no state of their own; they work on the node or text passed in and on the shared QvSystem
 * object. The account check ties several of them together: it covers the node, asks the server,
 * uncovers the node, and then either reports or shows an alert first.
 */
#include "frame/Qv.h"

#include <algorithm>
#include <ctime>

#include "engine/core/Clock.h"
#include "engine/platform/Files.h"
#include "frame/Callback.h"
#include "frame/QvAlertLayer.h"
#include "frame/QvBuilders.h"
#include "frame/QvLoadingLayer.h"
#include "frame/QvNative.h"
#include "frame/QvSystem.h"
#include "frame/Upward.h"

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

std::string scheduleKey(int number) { return Qv::format("qv_schedule_%d", number); }

void _createBackground(SpriteBatch* batch, float x, float y, float anchorX) {
    Sprite* tile = batch->addChild(Sprite::createWithTexture(batch->getTexture()));
    tile->setAnchorPoint({anchorX, 0.5f});
    tile->setPosition(x, y);
}

// The cast drops the fraction, so only full units count: 7199 seconds are 1 hour.
int wholeUnits(int seconds, int unit) {
    return static_cast<int>(static_cast<float>(seconds) / static_cast<float>(unit));
}

bool isAsciiDigit(char character) { return character >= '0' && character <= '9'; }

}  // namespace

namespace Qv {

int getTime() { return static_cast<int>(wallclock::now()); }

int getDay() {
    const std::time_t now = wallclock::now();
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_mday;
}

const std::string& getResoucePath() { return files::getWritablePath(); }

void addSchedule(Node* target, float delay, std::function<void()> function, const std::string& key) {
    scheduler::once(target, key, delay, std::move(function));
}

// The number is turned into a key, 7 into "qv_schedule_7", so a timer armed by number can be
// removed by number or by that key.
void addSchedule(Node* target, float delay, std::function<void()> function, int number) {
    addSchedule(target, delay, std::move(function), scheduleKey(number));
}

void removeSchedule(Node* target, const std::string& key) { scheduler::cancel(target, key); }

void removeSchedule(Node* target, int number) { removeSchedule(target, scheduleKey(number)); }

void removeAllSchedule(Node* target) { scheduler::cancelAll(target); }

void startLoading(Node* node) {
    if (!node) return;
    // An overlay already there goes first, so the node has one at most and a single
    // finishLoading() is enough, however often loading was started.
    node->removeChildByTag(Tag::Loading);
    node->addChild(make<QvLoadingLayer>(), ZOrder::Loading, Tag::Loading);
}

void finishLoading(Node* node) {
    if (node) fadeOutAndRemove(node->getChildByTag(Tag::Loading), 0.1f);
}

void startSystemCheck(Node* node, ResultCallback callback) {
    if (!QvSystem::getInstance()->param.isCode()) return;
    startLoading(node);
    // The answer comes later, so the RefPtr keeps the node alive until then, even if its scene has
    // been left.
    upward::checkAccount([node = RefPtr(node), callback = std::move(callback)](int code) {
        finishLoading(node);
        // Holds its own copies of the callback and the code, because the alert may call it long
        // after this answer has been handled.
        const auto report = [callback, code] { callIfSet(callback, code); };
        if (code == ResultCode::Success) {
            report();
        } else {
            upward::showResultAlert(code, node, report);
        }
    });
}

void goTitleScene() {
    // Cleared before the scene changes, so that QvApplication::onForeground() finds no hub and
    // shows no alert or check on a screen that is going away.
    QvSystem::getInstance()->mainScene = nullptr;
    Director::getInstance()->replaceScene(upward::createSplashScene(), 0.2f);
}

void goTitleWithChangeDay(Node* node) {
    if (!node) return;
    // The tag lets the alert be found among the node's children later.
    QvAlertLayer::show(node, "", "日期已變更，接下來將先返回標題界面。", goTitleScene)->setTag(Tag::SystemAlert);
}

void goAppStore() { QvNative::openURL(QvSystem::getAppSroreURL()); }

Label* makeTTF(const std::string& text, int size, Color3 color, TextAlign align) {
    Label* label = make<Label>();
    label->setTtf(QvSystem::getFontName(), static_cast<float>(size));
    label->setText(text);
    alignLabel(label, align);
    label->setColor(color);
    return label;
}

void loadPublicFrame() { frames::addSheet("100/010.plist"); }

Node* makeBackBand(Node* node) {
    constexpr int kRows = 3;
    constexpr int kColumns = 5;
    SpriteBatch* batch = SpriteBatch::create("100/000.pvr.ccz");
    // Without the image there is nothing to tile, and the node is left untouched.
    if (!batch) return nullptr;
    batch->getTexture()->setNearestFilter();
    batch->setCascadeOpacity(true);
    add(node, batch, At::center(), -1);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Columns lie at 0, 158, up to 632 and rows at 230, 322 and 414. Each place is
            // mirrored in both directions about the batch's origin, which makes 60 tiles.
            const Vec2 place(158 * column, 230 + 92 * row);
            for (const float y : {place.y, -place.y}) {
                // Left of the origin a tile is held by its left edge, right of it by its right
                // edge, which keeps the two halves symmetrical.
                _createBackground(batch, -place.x, y, 0);
                _createBackground(batch, place.x, y, 1);
            }
        }
    }
    return batch;
}

Rect toRect(Vec2 origin, float width, float height) { return {origin, Size(width, height)}; }

void SetPosition(Node* node, float x, float y, Vec2 ratio) {
    if (!node) return;
    // The parent's size counts only once the node has been added; before that the design area is
    // used. With ratio (0.5, 1) and offset (0, -20), an area of 1136 by 640 gives (568, 620).
    const Size area = node->getParent() ? node->getParent()->getContentSize() : getResolutionSize();
    node->setPosition(area.width * ratio.x + x, area.height * ratio.y + y);
}

std::string toMoney(long long amount) { return toMoney(std::to_string(amount)); }

std::string toMoney(const std::string& number) {
    constexpr std::size_t kGroup = 3;
    const std::size_t signLength = number.starts_with('-') || number.starts_with('+') ? 1 : 0;
    std::string grouped = number;
    // Working from the right keeps the positions still to come valid while the text grows.
    // "-1234567" becomes "-1234,567" and then "-1,234,567". Counting the sign apart keeps "-123"
    // from turning into "-,123".
    for (std::size_t end = number.size(); end > signLength + kGroup; end -= kGroup) grouped.insert(end - kGroup, ",");
    return grouped;
}

// A duration of exactly one unit is still written in the smaller one: 60 seconds, 24 hours.
std::string toTimeString(int seconds, bool hoursAllowed) {
    if (seconds > kDay) return format("%d日", wholeUnits(seconds, kDay));
    if (seconds > kHour && hoursAllowed) return format("%d時間", wholeUnits(seconds, kHour));
    if (seconds > kMinute) return format("%d分", wholeUnits(seconds, kMinute));
    return format("%d秒", seconds);
}

// 3725 seconds give "1時間2分": below the hours only minutes are written. 125 seconds give "2分5秒".
// With noDays the hours run on past 24, so 90061 seconds give "25時間1分" instead of "1日".
std::string toTimeString2(int seconds, bool noDays) {
    if (seconds > kDay && !noDays) return toTimeString(seconds, true);
    if (seconds > kHour) {
        const int hours = wholeUnits(seconds, kHour);
        const int rest = seconds - hours * kHour;
        // The rest is under an hour, so toTimeString() needs no hours; up to one minute is left
        // out.
        return format("%d時間", hours) + (rest > kMinute ? toTimeString(rest, false) : "");
    }
    if (seconds > kMinute) return toTimeString(seconds, false) + format("%d秒", seconds % kMinute);
    return toTimeString(seconds, false);
}

std::string toTimeDigital(int seconds) {
    constexpr int kLongest = 99 * kHour;
    if (seconds > kLongest) return "00:00";
    // 3661 gives "01:01:01", while 3600 itself still takes the short form, "60:00".
    if (seconds > kHour) return format("%02d:%02d:%02d", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
    return format("%02d:%02d", seconds / kMinute, seconds % kMinute);
}

void replace(std::string& text, const std::string& search, const std::string& replacement) {
    // An empty search text is found at any position and would never move the loop forward.
    if (search.empty()) return;
    auto at = text.find(search);
    if (at == std::string::npos) return;
    // Built anew, so that the cost is linear in the text however many there are to replace.
    std::string replaced;
    replaced.reserve(text.size());
    std::size_t from = 0;
    for (; at != std::string::npos; at = text.find(search, from)) {
        replaced.append(text, from, at - from).append(replacement);
        // The search goes on behind the match in the old text, so a replacement that contains the
        // search text is not replaced again: "a" to "aa" turns "aba" into "aabaa".
        from = at + search.size();
    }
    text = std::move(replaced.append(text, from));
}

// Empty text does not count as digits, though all_of alone would accept it. Signs and points are
// refused too.
bool isDigit(const std::string& text) { return !text.empty() && std::ranges::all_of(text, isAsciiDigit); }

int toNumeric(const std::string& text) {
    std::string digits;
    // Everything but the digits is dropped, the sign and the point included: "1,234" gives 1234
    // and "-1.5" gives 15.
    std::ranges::copy_if(text, std::back_inserter(digits), isAsciiDigit);
    return QvInt::parse(digits);
}

std::string rejectBanWord(const std::string& text) { return text; }

}  // namespace Qv
