/*
 * Answers questions about the build and the running session. Addresses come from the settings,
 * tutorial progress comes from the parameter file, and the day and time checks compare the current
 * clock with values held in public fields. Construction reads the parameter file, so the first
 * `getInstance` already does file access. The tutorial setters change `param` in memory and then
 * write the whole set, so after a failed save memory is ahead of the file.
 */
#include "frame/QvSystem.h"

#include <algorithm>

#include "frame/Qv.h"
#include "frame/QvCodec.h"
#include "frame/QvSettings.h"
#include "frame/Upward.h"

namespace {

constexpr char kParamFile[] = "d0a21effdc76c1e57e456a262e5152cc";
constexpr unsigned kShortAbsenceSeconds = 10;
constexpr unsigned kHomeCheckSeconds = 180;

/// Unsigned, so that a clock that went backwards gives a long time.
unsigned secondsSince(int time) { return static_cast<unsigned>(Qv::getTime()) - static_cast<unsigned>(time); }

}  // namespace

QvSystem::QvSystem() { loadParam(); }

const std::string& QvSystem::getHostApi() { return QvSettings::get().address.api; }

const std::string& QvSystem::getHostResouce() { return QvSettings::get().address.resource; }

std::string QvSystem::getPageURL(const std::string& pageId) {
    return Qv::format("%s/Resouce/html?page=%s", getHostResouce(), pageId);
}

std::string QvSystem::getVersion() { return Qv::format("ver %s.%d", "1.8", kBuildNumber); }

const std::string& QvSystem::getAppSroreURL() { return QvSettings::get().link.appStore; }

const std::string& QvSystem::getFBPageURL() { return QvSettings::get().link.community; }

const std::string& QvSystem::getDiscordURL() { return QvSettings::get().link.discord; }

const char* QvSystem::getRescueURL() { return QvSettings::get().link.rescue.c_str(); }

void QvSystem::loadParam() { param.load(json::parse(Qv::loadFile(kParamFile)).get()); }

bool QvSystem::saveParam() const { return Qv::saveFile(kParamFile, param.convert()); }

bool QvSystem::checkDay() const { return Qv::getDay() == titleDay; }

// With a `backgroundTime` of 100, a clock at 110 gives true and 111 gives false. A clock at 99
// wraps round to a huge number and gives false too.
bool QvSystem::checkTimeBackground() const { return secondsSince(backgroundTime) <= kShortAbsenceSeconds; }

bool QvSystem::checkTimeHome() {
    // A true answer leaves `homeCheckTime` alone, so frequent calls cannot stretch the period
    // beyond its 180 seconds.
    if (secondsSince(homeCheckTime) <= kHomeCheckSeconds) return true;
    homeCheckTime = Qv::getTime();
    return false;
}

// Steps 1 to 4 come back as stored. From 5 on the answer is 0, the same as for a tutorial that has
// not begun.
int QvSystem::getTutorialStep() const { return param.tutorial < kTutorialEnd ? param.tutorial.get() : 0; }

bool QvSystem::setTutorialStep(int step) {
    param.tutorial = step;
    return saveParam();
}

bool QvSystem::checkTutorialPopup(int screen) const { return std::ranges::count(param.tutorial_popup, screen) > 0; }

bool QvSystem::setTutorialPopup(int screen) {
    param.tutorial_popup.push_back(screen);
    return saveParam();
}

void QvSystem::setReceiveRescueCode(const std::string& code) {
    if (code.empty()) return;
    // The code is kept before the hub is told, so it is not lost when no hub is on screen.
    receiveRescueCode = code;
    if (mainScene) upward::offerRescueCode(mainScene);
}
