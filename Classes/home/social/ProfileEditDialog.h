#pragma once

#include "flow/hub/MainModalLayers.h"

/// A dialog that has the server change one thing about the player.
class ProfileEditDialog : public MainModalLayers {
public:
    int getZorder() const override { return 101; }

    /// Runs after a successful change, just before the dialog closes.
    std::function<void()> changedCallback;

protected:
    /// Makes `panel`, with its close button, over a dimmer of that z-order.
    void addPanel(int dimmerZ);
    /// `height` counts from the panel's bottom edge.
    void addChangeButton(float height, std::function<void()> onTap);
    /// Begins the request and gives its callback, which reports a success with these words.
    ResultCallback beginChange(const char* title, const char* done);

    Sprite* panel = nullptr;
};
