#pragma once

#include "frame/QvCommon.h"

class QvMenu;
class QvMenuChild;

/// The title: a touch starts the game, its buttons look after the account, and left alone it plays the story.
class TitleScene : public Layer {
public:
    /// One figure of the title picture.
    struct Object {
        int tag;
        const char* frameName;
        Vec2 position;  ///< From the middle of the screen, after the slide.
        Vec2 slide;
        int z;
    };

    static Scene* createScene();
    bool init() override;
    void onEnter() override;
    void onTransitionEnd() override;
    void onExit() override;

    /// Brings the picture in, and the menu after it.
    void startAction();
    void startPushstartAction();
    void startAuthCheck();
    /// Arms the demo.
    void startPrologueAction();

private:
    void addPicture();
    void showMenu();
    void addButtons();

    /// Takes the title out of its waiting state; false when something else has done so.
    bool becomeBusy();
    void resume();
    void resumeWithPulse();

    void onTouch();
    void confirmNewGame();
    void onAuthChecked(int code);
    void offerFreshStart();
    void openTransfer();
    void confirmResourceReset();
    /// Whitens the screen, then runs the function.
    void _changeScene(std::function<void()> change);

    bool busy = true;
    QvMenu* menu = nullptr;
    /// The buttons down the left edge. The transfer form's panel would cut the lowest of them in half, so they are out
    /// of sight while it is open; they take no tap meanwhile.
    std::vector<QvMenuChild*> sideButtons;
    Label* pushStart = nullptr;
};
