// The hub's calls into the screens that stand on it.

#include "commerce/exchange/TradeMenuLayer.h"
#include "commerce/shrine/LotteryMenuLayer.h"
#include "dungeon/quest/Bathhouse.h"
#include "dungeon/rescue/TopRescueLayer.h"
#include "flow/hub/CoverWatch.h"
#include "flow/hub/MainLayers.h"
#include "flow/hub/MainScene.h"
#include "flow/hub/MainTopLayer.h"
#include "flow/purchase/QvPurchaseLayer.h"
#include "home/HomeMenuLayer.h"
#include "home/event/EventMenuLayer.h"
#include "home/farm/FarmLayer.h"
#include "smithy/EquipMenuLayer.h"

namespace {

// Start falls through to Top, so both give the welcome in its default mode; the return and
// tutorial cases give the same class in another mode, which changes its greeting and first step. A
// number without a case ends in null.
MainLayers* makeScreen(MainScene::Layers number) {
    using Layers = MainScene::Layers;
    switch (number) {
        case Layers::Start:
        case Layers::Top: return MainTopLayer::create();
        case Layers::TopReturn: return MainTopLayer::create(MainTopLayer::Mode::Return);
        case Layers::TopTutorial: return MainTopLayer::create(MainTopLayer::Mode::Tutorial);

        case Layers::Home: return HomeMenuLayer::create();

        case Layers::Farm: return FarmLayer::create();

        case Layers::Bathhouse: return Bathhouse::createEntryScreen();

        case Layers::Smithy: return make<EquipMenuLayer>();

        case Layers::Exchange: return make<TradeMenuLayer>();

        case Layers::Shrine: return make<LotteryMenuLayer>();

        case Layers::Event: return EventMenuLayer::create();
    }
    return nullptr;
}

}  // namespace

// MainTopLayer calls this for a quest in progress and sees only the base type of the dialog, so
// the rescue screen is known here alone.
MainModalLayers* MainTopLayer::createSuspendedQuestDialog() { return TopRescueLayer::create(); }

MainLayers* MainScene::_changeMenuLayer(Layers number) {
    MainLayers* screen = makeScreen(number);
    // Null goes back to the caller as it is, with nothing loaded.
    if (screen) screen->loadResource();
    return screen;
}

void MainScene::showPurchasePoint() {
    // The shop is a child of the scene, not of the current screen, and opens whether or not that
    // screen has a cover watch.
    QvPurchaseLayer* shop = addChild(QvPurchaseLayer::create(), ZOrder::Purchase);
    // The shop's board covers the screen but for its edges, and its back button stands on the screen's corner button.
    if (currentScreen && currentScreen->coverWatch) currentScreen->coverWatch->watch(shop);
}
