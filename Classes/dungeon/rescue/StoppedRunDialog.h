#pragma once

#include "dungeon/hud/DialogParts.h"
#include "flow/hub/MainModalLayers.h"

/// A hub dialog about the running quest, which ends in a return to its floor or in giving it up.
class StoppedRunDialog : public MainModalLayers {
public:
    void startFailure();

protected:
    static const QvMMob* carriedMob();
    /// The running quest's map and floor; empty when it has no master record.
    static std::string place();

    void addBand(float fadeSeconds);
    void addMessage(const std::string& text);
    /// A large button that fades in, and does nothing while the hub waits.
    void addChoice(const DialogParts::ButtonLook& look, const std::string& caption, At at, int sound,
                   std::function<void()> action, bool enabled = true, int captionSize = 34);

    /// Acts on the answer to a request that leads back into the run. A revived character has full gauges.
    void onResumeAnswer(int code, bool revive);
    /// For the codes that the dialog does not word itself.
    void showFailure(int code);
};
