#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "frame/QvSystemParam.h"
#include "frame/TSingleton.h"

class MainScene;

/// The fixed settings of the build, the state that scenes share, and the stored parameters.
class QvSystem : public TSingleton<QvSystem> {
public:
    static constexpr int kBuildNumber = 20;
    static constexpr int kTutorialEnd = 5;

    /// Loads the stored parameters.
    QvSystem();

    static const std::string& getHostApi();
    static const std::string& getHostResouce();
    /// The address of one of the game's web pages.
    static std::string getPageURL(const std::string& pageId);
    static std::string getServerName() { return "HK"; }
    static std::string getVersion();
    static std::string getFontName() { return "fonts/zpix.ttf"; }
    static const std::string& getAppSroreURL();
    static const std::string& getFBPageURL();
    static const std::string& getDiscordURL();
    static const char* getRescueURL();
    static eng::Size getDesignSze() { return getInstance()->designSize; }

    void loadParam();
    bool saveParam() const;

    /// Whether it is still the day of the month that the title screen stored.
    bool checkDay() const;
    /// Whether the game was in the background for at most 10 seconds.
    bool checkTimeBackground() const;
    /// Whether the last home check is at most 180 seconds old. A false answer counts as a new check.
    bool checkTimeHome();

    /// 0 before and after the tutorial.
    int getTutorialStep() const;
    /// The setters save, and say whether that worked.
    bool setTutorialStep(int step);
    bool checkTutorialPopup(int screen) const;
    bool setTutorialPopup(int screen);

    /// Holds a code from a link and offers it to the hub, if that is on screen. Ignores an empty one.
    void setReceiveRescueCode(const std::string& code);

    eng::Size designSize;
    MainScene* mainScene = nullptr;  ///< The hub, while it is on screen.
    QvSystemParam param;
    int titleDay = 0;
    int backgroundTime = 0;
    int homeCheckTime = 0;
    std::string receiveRescueCode;  ///< Cleared by whoever consumes it.
};
