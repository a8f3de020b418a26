// A listing of rows, shown and then dropped, with eight times as many rows as another, and buttons registered with
// a menu and removed again, eight times as many as in another. Showing a listing costs what is shown of it, and a
// button costs the same whatever its menu holds: the work must be linear, or nearly, in the rows: the aim is at
// most 10. The first ratio printed is the menu's, the last the listing's.

#include "GameStage.h"
#include "frame/QvBuilders.h"
#include "frame/QvScrollLayer.h"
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

void menuButtons(benchmark::State& state) {
    const bench::GameStage stage;
    bench::compare(state, {.work = [] { registerButtons(kSmall * kFactor); }},
                   {.work = [] { registerButtons(kSmall); }});
}

void listingRows(benchmark::State& state) {
    const bench::GameStage stage;
    Listing large(kSmall * kFactor);
    Listing small(kSmall);
    bench::compare(state, {.work = [&] { large.show(); }}, {.work = [&] { small.show(); }});
}

BENCHMARK(menuButtons)->Name("menu-buttons")->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(listingRows)->Name("listing-rows")->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
