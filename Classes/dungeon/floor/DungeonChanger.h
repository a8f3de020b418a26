#pragma once

#include "frame/QvCommon.h"

class QvMDungeon;

/// The black screen before every floor, and the only way into one. It fetches the dungeon tables when they are not
/// cached, and chooses the floor.
class DungeonChanger : public Layer {
public:
    static Scene* createScene();

    void onEnter() override;
    void onTransitionEnd() override;

    void startLoadQuest();
    void startLoadScene();

private:
    void showNetworkAlert();

    RefPtr<QvMDungeon> dungeon;
};
