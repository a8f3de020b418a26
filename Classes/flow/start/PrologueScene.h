#pragma once

#include "frame/QvCommon.h"

class QvTalkLayer;

/// The story before the game. For a new game it is framed by the terms of use and the talk that registers the player;
/// as the title's demo it plays by itself.
class PrologueScene : public Layer {
public:
    enum class PrologueMode { NewGame, Demo };

    static Scene* createScene(PrologueMode mode);
    explicit PrologueScene(PrologueMode mode) : mode(mode) {}
    void onEnter() override;
    void onTransitionEnd() override;
    void onExit() override;

    /// Plays the next step of the story.
    void onStep();
    void gotoTitle();
    void startAuthRegist();
    void startAuthCheck();

private:
    bool isDemo() const { return mode == PrologueMode::Demo; }
    bool onTouch();
    void after(float seconds, int timer, void (PrologueScene::*step)());

    /// Gives how long the step holds the next one back, in seconds.
    float playStep();
    void showTerms();
    void askForConsent();
    void showWavePicture();
    void endStory();
    ColorLayer* addWhiteCover();
    void revealVillage();

    void startTalk();
    void onRegistered(int code);
    void onTalkEnded();

    bool busy = true;
    PrologueMode mode;
    int stepIndex = 0;
    int choice = 1;
    WeakRef<QvTalkLayer> talk;
    Sprite* lightDragon = nullptr;
    Sprite* darkDragon = nullptr;
};
