#pragma once

#include "frame/QvCommon.h"

/// The keeper's portrait and the box in which their line is typed out, at the bottom left of the hub.
class MainTalkLayer : public Layer {
public:
    static MainTalkLayer* create() { return make<MainTalkLayer>(); }
    void onEnter() override;

    /// Does nothing, not even to the name, when that portrait is on show already.
    void changeChar(const std::string& name, int keeperId, int face);
    void removeChar();
    /// The line that the next `startTalk` types.
    void setMassage(const std::string& text);
    void startTalk(std::function<void()> onTyped = {});
    /// Stops the typing where it is.
    void removeSchedule();
    /// Sends the keeper and the box away.
    void endTalk();

private:
    void _startTalk();
    void onTypingStep(std::size_t textLength);

    std::function<void()> endCallback;
    std::vector<std::string> texts;
    std::size_t typedBytes = 0;
    std::size_t textIndex = 0;
    Sprite* portrait = nullptr;
    std::string portraitFrame;
    Label* nameLabel = nullptr;
    Label* messageLabel = nullptr;
};
