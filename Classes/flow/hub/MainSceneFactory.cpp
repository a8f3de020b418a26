// The hub's calls into the screens that stand on it.

#include "flow/hub/MainLayers.h"
#include "flow/hub/MainScene.h"

namespace {

MainLayers* makeScreen(MainScene::Layers number) {
    using Layers = MainScene::Layers;
    switch (number) {
        case Layers::Start:
        case Layers::Top: return nullptr;
        case Layers::TopReturn: return nullptr;
        case Layers::TopTutorial: return nullptr;

        case Layers::Home: return nullptr;

        case Layers::Farm: return nullptr;

        case Layers::Bathhouse: return nullptr;

        case Layers::Smithy: return nullptr;

        case Layers::Exchange: return nullptr;

        case Layers::Shrine: return nullptr;

        case Layers::Event: return nullptr;
    }
    return nullptr;
}

}  // namespace

MainLayers* MainScene::_changeMenuLayer(Layers number) {
    MainLayers* screen = makeScreen(number);
    if (screen) screen->loadResource();
    return screen;
}

void MainScene::showPurchasePoint() {}
