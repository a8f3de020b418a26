#pragma once

#include "dungeon/rescue/StoppedRunDialog.h"

/// The state of the player's own request for rescue: its code to pass on while it waits, and the way back into the
/// run once somebody has come.
class RescuePushLayer : public StoppedRunDialog {
public:
    static RescuePushLayer* create() { return make<RescuePushLayer>(); }
    void onEnterAnimation(float delay) override;

    void startRescueCheck();
    /// Shows the code and the choices of a player who is still waiting.
    void startAction();
    void startComeBack();
    void startContinie();
    void startLINE();
    void startTwitter();

private:
    std::string _makeLINEUrlString() const;
    std::string _makeTwitterUrlString() const { return _makeLINEUrlString(); }
    void publish(bool (*channel)(const std::string&), const std::string& text, const char* trackingEvent);
    void offerComeBack(const std::string& title, const std::string& message);

    std::string rescueCode;
};
