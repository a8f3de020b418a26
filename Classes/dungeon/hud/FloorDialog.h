#pragma once

#include "frame/QvKit.h"

/// What lies over the floor in play. It swallows the touches that the buttons of its menu do not take.
class FloorDialog : public Layer {
public:
    void onEnter() override;
    void onExit() override;

protected:
    /// Enables the menu after the time, once `prepare` has run.
    void openAfter(float seconds, std::function<void()> prepare = {});
    /// No button reacts from now on.
    void dropMenu() { menu->removeFromParent(); }
    void removeAfter(float seconds);
    /// Moves the camera back onto the character, and removes the dialog after the time. With a function the dialog
    /// lasts until the camera has arrived, so that no touch starts another action before that one.
    void returnToCharacter(float removalSeconds, std::function<void()> onArrival = {});
    /// Fades every child out over 0.1 s. No button reacts from now on.
    void fadeOut();
    /// `fadeOut`, and removes the dialog after the time.
    void fadeAway(float removalSeconds);

    /// The dark band across the screen, which fades in to the opacity. What of the HUD it meets is out of sight while
    /// the dialog is open, as is the log once a button of the dialog lies on it: the band's edges would cut them, and
    /// none of them can be tapped meanwhile.
    Sprite* addBand(float seconds, int opacity = 255);
    /// The player's character at twice its size, transparent. Null when it has no picture.
    QvSprite* addCharacter(At at, int z);

    RefPtr<QvMenu> menu;

private:
    void hideUnder(const Rect& area);
    void hideUnderButtons();

    Sprite* band = nullptr;
    std::vector<RefPtr<Node>> hiddenUnder;  ///< What the dialog put out of sight, shown again when it goes.
};
