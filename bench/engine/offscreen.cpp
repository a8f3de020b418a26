// The frame of 1,000 moving sprites with 10,000 more off screen, against that frame alone. The aim is at most 1.25.

#include "support/Ratio.h"
#include "support/SpriteField.h"

using namespace eng;

namespace {

constexpr int kOffScreenCount = 10'000;

void offscreen(benchmark::State& state) {
    const bench::SpriteField field;
    Node* crowd = field.getScene()->addChild(Node::create());
    const Rect nearScreen(-100, -100, 1336, 840);
    while (crowd->getChildren().size() < kOffScreenCount) {
        const Vec2 place(rng::real(-5000, 5000), rng::real(-5000, 5000));
        if (!nearScreen.contains(place)) crowd->addChild(field.createSprite(place));
    }
    // The children of a hidden node are not walked, so hiding the crowd is as good as removing it.
    bench::compare(state, {[&] { crowd->setVisible(true); }, bench::SpriteField::runFrame},
                   {[&] { crowd->setVisible(false); }, bench::SpriteField::runFrame});
}

BENCHMARK(offscreen)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
