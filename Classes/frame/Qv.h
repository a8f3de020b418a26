#pragma once

// The small services that every scene uses.

#include "frame/QvCommon.h"
#include "frame/QvFormat.h"

namespace Qv {

// Clock and places.

/// Seconds since the epoch.
int getTime();
/// The day of the month, in local time.
int getDay();
constexpr Size getResolutionSize() { return {1136, 640}; }
/// The writable folder, with its final separator.
const std::string& getResoucePath();

// One-shot timers. They wait while the target is off stage and end when it is removed, so they may capture it as a
// plain pointer. Arming a pending key takes the new delay and keeps the first function.

void addSchedule(Node* target, float delay, std::function<void()> function, const std::string& key);
void addSchedule(Node* target, float delay, std::function<void()> function, int number);
void removeSchedule(Node* target, const std::string& key);
void removeSchedule(Node* target, int number);
/// Every timer of the target, wherever it was made.
void removeAllSchedule(Node* target);

// The loading overlay, the system check and the ways out.

/// Covers the node with the overlay, which swallows all touches. It replaces one that is there.
void startLoading(Node* node);
void finishLoading(Node* node);
/// Asks the server whether the account and the data are still valid. The callback gets 200, or a network or clock
/// code once its alert is closed. After any other code, and without an account, it is never called.
void startSystemCheck(Node* node, ResultCallback callback = {});
void goTitleScene();
/// Shows the day-change alert, which leads to the title.
void goTitleWithChangeDay(Node* node);
void goAppStore();

// Labels and drawing.

constexpr Color3 getDefaultColor() { return {239, 237, 216}; }
/// A label in the game font, anchored at the side that it is aligned to. Never null.
Label* makeTTF(const std::string& text, int size, Color3 color = getDefaultColor(),
               TextAlign align = TextAlign::Center);
/// For glows.
constexpr BlendMode makeBlendFunc() { return BlendMode::Additive; }
/// Loads the shared interface sheet, whose frames are named "100.010.N.png".
void loadPublicFrame();
/// Adds the patterned bands along the top and the bottom of a screen, at z -1. Gives them; null without their image.
Node* makeBackBand(Node* node);
Rect toRect(Vec2 origin, float width, float height);
/// Places the node at (x, y) from the point of its parent, or of the design area, that the ratios give.
void SetPosition(Node* node, float x, float y, Vec2 ratio);

// Text.

/// With "," between the thousands.
std::string toMoney(long long amount);
std::string toMoney(const std::string& number);
/// In one unit.
std::string toTimeString(int seconds, bool hoursAllowed);
/// In up to two units.
std::string toTimeString2(int seconds, bool noDays);
/// As "59:59" or "99:00:00".
std::string toTimeDigital(int seconds);
/// Every occurrence, in place.
void replace(std::string& text, const std::string& search, const std::string& replacement);
bool isDigit(const std::string& text);
/// The number that the text's digits spell.
int toNumeric(const std::string& text);
/// The filter that entered names and messages pass. It rejects no word.
std::string rejectBanWord(const std::string& text);

}  // namespace Qv
