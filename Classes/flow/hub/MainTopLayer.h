#pragma once

#include "flow/hub/MainLayers.h"

/// The welcome that the village opens on: a greeting, the news or the login bonus, and then the way on to a suspended
/// quest, a rescue or the home screen.
class MainTopLayer : public MainLayers {
public:
    enum class Mode { Start, Return, Tutorial };

    static MainTopLayer* create(Mode mode = Mode::Start) { return make<MainTopLayer>(mode); }
    explicit MainTopLayer(Mode mode) : mode(mode) {}
    void onEnterAnimation(float delay) override;
    void onExitAnimation(float delay) override;

    void checkLoginBonus();
    void getPresentBox();
    /// Shows the bonus that the player store holds, if any.
    void startLoginBonus();
    void checkQuestData();

private:
    using Step = void (MainTopLayer::*)();

    static MainModalLayers* createSuspendedQuestDialog();
    void greet();
    void showEventPage();
    void after(float seconds, int timer, Step step);
    /// Sends the request under the hub's overlay; a network alert leads to `retry`, and success to `next`.
    void fetch(void (*call)(const ResultCallback&), Step retry, Step next);
    void pauseAfterBonus();

    Mode mode;
};
