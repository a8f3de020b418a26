#pragma once

#include "flow/hub/MainModalLayers.h"

class CounterObject;

/// The dialog in which the player dials a number. Made with `make`, and set up before it is opened.
class CountSelectLayer : public MainModalLayers {
public:
    struct Counter {
        int digits = 0;  ///< The adjustable columns.
        int value = 0;
        int max = 0;
        int min = 0;      ///< Not enforced: the caller judges the number.
        int padding = 0;  ///< The fixed "0" columns.
        std::string message;
        std::string unit;
    };

    void onEnter() override;
    void onEnterAnimation(float delay) override;

    /// Asked once, as the dialog enters the scene.
    std::function<Counter()> counterCallback;
    /// Runs just before the dialog closes, and not when it is cancelled.
    std::function<void(int)> selectCallback;

private:
    void addDial(Node* board);

    Counter counter;
    CounterObject* dial = nullptr;
};
