#pragma once

#include "frame/QvCommon.h"

/// The logo that leads to the title. Making it forgets the player, the master tables and the loaded sound.
class SplashScene : public Layer {
public:
    static Scene* createScene();
    bool init() override;
    void onEnter() override;

private:
    void addLogo();
};
