#pragma once

#include "flow/hub/ListScreen.h"

/// A screen on which a chapter or a quest is chosen from a column at the right.
class QuestChoiceScreen : public ListScreen {
public:
    void onExitAnimation(float) override { MainLayers::onExitAnimation(kFadeSeconds); }

protected:
    /// Fades the list in, or the sign that it is empty, and ends the entry animation.
    void showChoices(Size cellSize, float delay);

private:
    static constexpr float kFadeSeconds = 0.15f;
};
