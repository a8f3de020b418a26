// A listing of rows, shown and then dropped, with eight times as many rows as another, and buttons registered with
// a menu and removed again, eight times as many as in another. Showing a listing costs what is shown of it, and a
// button costs the same whatever its menu holds: the work must be linear, or nearly, in the rows: the aim is at
// most 10. The first ratio printed is the menu's, the last the listing's.

#include "ScratchHome.h"
#include "engine/core/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/View.h"
#include "frame/Qv.h"
#include "frame/QvBuilders.h"
#include "frame/QvScrollLayer.h"
#include "frame/QvSettings.h"
#include "frame/QvSystem.h"
#include "support/Ratio.h"

namespace {

constexpr int kSmall = 5'000;
constexpr int kFactor = 8;
constexpr char kPicture[] = "100.010.4.png";

QvMenuChild* makeRow() {
    QvMenuChild* row = Qv::makeButton(kPicture);
    if (!row) throw std::runtime_error("the row's picture cannot be had");
    return row;
}

class Listing : public QvScrollDelegate {
public:
    explicit Listing(int rows) : rows(rows) {}

    int scrollMenuCount() override { return rows; }
    int scrollMenuViewValue() override { return 1; }
    Size scrollMenuCellSize() override { return {550, 130}; }
    QvMenuChild* scrollCreateMenu(QvScrollLayer*, int) override { return makeRow(); }

    void show() {
        list = QvScrollLayer::create(this, {550, 500}, QvScrollLayer::Direction::Vertical);
        Director::getInstance()->getRunningScene()->addChild(list.get());
        Director::getInstance()->step();
        list->removeFromParent();
        list = nullptr;
    }

private:
    int rows;
    RefPtr<QvScrollLayer> list;
};

void registerButtons(int count) {
    const RefPtr menu = QvMenu::create();
    Node* parent = Director::getInstance()->getRunningScene()->addChild(Node::create());
    for (int button = 0; button < count; ++button) {
        QvMenuChild* row = parent->addChild(makeRow(), button % 3);
        menu->addChildMenu(row);
    }
    // Each button leaves its menu as it leaves the scene.
    parent->removeFromParent();
}

void setUp() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    QvSettings::load(QUENTHAL_SETTINGS);
    wallclock::setVirtual(std::time(nullptr));
    const std::string& key = QvSettings::get().asset.textureKey;
    for (int part = 0; part < 4; ++part) textures::setKeyPart(part, std::stoul(key.substr(part * 8, 8), nullptr, 16));
    Director::getInstance()->setView(View::create("bench"));
    QvSystem::getInstance()->designSize = Qv::getResolutionSize();
    Qv::loadPublicFrame();
    Director::getInstance()->replaceScene(Scene::create());
    Director::getInstance()->step();
}

void tearDown() {
    Director::getInstance()->reset();
    Qv::releaseSingletons();
}

void menuButtons(benchmark::State& state) {
    const bench::ScratchHome home;
    files::setSearchPaths({"data", home.path.string(), "server/resources"});
    setUp();
    bench::compare(state, {.work = [] { registerButtons(kSmall * kFactor); }},
                   {.work = [] { registerButtons(kSmall); }});
    tearDown();
}

void listingRows(benchmark::State& state) {
    const bench::ScratchHome home;
    files::setSearchPaths({"data", home.path.string(), "server/resources"});
    setUp();
    {
        Listing large(kSmall * kFactor);
        Listing small(kSmall);
        bench::compare(state, {.work = [&] { large.show(); }}, {.work = [&] { small.show(); }});
    }
    tearDown();
}

BENCHMARK(menuButtons)->Name("menu-buttons")->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(listingRows)->Name("listing-rows")->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
