#pragma once

#include "frame/QvCommon.h"

/// The keeper's portrait and the box in which their line is typed out, at the bottom left of the hub.
class MainTalkLayer : public Layer {
public:
    static MainTalkLayer* create() { return make<MainTalkLayer>(); }
    void onEnter() override;
    void update(float seconds) override;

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
    /// Keeps the keeper and the box out of sight while the panel is on the stage and lies over the box: a dialog or a
    /// card would cover a part of them, and cut the keeper and the line. A panel that lies over the keeper alone
    /// hides the keeper alone.
    void hideUnder(Node* panel);
    /// The same on the hub that is on screen, if there is one.
    static void hideUnderOnHub(Node* panel);

private:
    void _startTalk();
    void onTypingStep(std::size_t textLength);

    std::vector<WeakRef<Node>> panels;
    std::function<void()> endCallback;
    std::vector<std::string> texts;
    std::size_t typedBytes = 0;
    std::size_t textIndex = 0;
    Sprite* portrait = nullptr;
    std::string portraitFrame;
    Label* nameLabel = nullptr;
    Label* messageLabel = nullptr;
};
