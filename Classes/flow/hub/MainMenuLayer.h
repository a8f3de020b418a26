#pragma once

#include "flow/hub/MainScene.h"

class QvMenuChild;
class QvSprite;

/// The village map, from which the player goes to any building that the story has opened.
class MainMenuLayer : public Layer {
public:
    static MainMenuLayer* create() { return make<MainMenuLayer>(); }
    void onEnter() override;
    void onExit() override;

    /// Fades the map out and removes it. It takes no further tap.
    void actionEnd();
    /// Whether the building's keeper has something to say.
    static bool isCheckShopCharTalk(MainScene::Layers destination);

private:
    void addCloseButton();
    void addVillagePictures();
    void addBuildings();
    QvMenuChild* _createShopMenu(MainScene::Layers destination, int frameCount, float delay);
    static QvSprite* _createShopChar(MainScene::Layers destination, float delay);
    /// Greys the button and closes the map; false when the map was closing already.
    bool closeBy(QvMenuChild* button, int sound);

    QvMenu* menu = nullptr;
    bool closing = false;
};
