/*
 * Builds a scene of sprites that move to and fro without end, from a fixed random seed, and runs
 * whole frames of it through the shared Director. The destructor resets that Director, so the
 * lifetimes of two fields must not overlap.
 */
#include "support/SpriteField.h"

#include <GLES2/gl2.h>

using namespace eng;

namespace bench {
namespace {

constexpr int kSpriteCount = 1000;
constexpr int kSide = 64;
constexpr int kCellsAcross = 4;

Image sheetImage() {
    Image image = Image::filled(kSide * kCellsAcross, kSide * kCellsAcross, {});
    for (int y = 0; y < image.height; ++y) {
        // The fourth component makes diagonal stripes that repeat every 64 pixels, so each cell
        // has the same ones: x + y = 7 gives 0, 8 gives 255.
        for (int x = 0; x < image.width; ++x) image.at(x, y) = {x, y, x ^ y, (x + y) % kSide < 8 ? 0 : 255};
    }
    return image;
}

Vec2 anyPlaceOnScreen() {
    const Size screen = Director::getInstance()->getVisibleSize();
    return {rng::real(kSide / 2, screen.width - kSide / 2), rng::real(kSide / 2, screen.height - kSide / 2)};
}

}  // namespace

SpriteField::SpriteField() : sheet(Texture::create(sheetImage())), scene(Scene::create()) {
    rng::seed(1);
    for (int index = 0; index < kSpriteCount; ++index) {
        Sprite* sprite = scene->addChild(createSprite(anyPlaceOnScreen()));
        const float seconds = rng::real(1, 3);
        // The position is read now, before any movement, so the second move ends at the start and
        // the loop has no jump.
        sprite->runAction(act::forever(
            act::sequence({act::moveTo(seconds, anyPlaceOnScreen()), act::moveTo(seconds, sprite->getPosition())})));
    }
    Director::getInstance()->replaceScene(scene);
    runFrame();
}

SpriteField::~SpriteField() { Director::getInstance()->reset(); }

Sprite* SpriteField::createSprite(Vec2 position) const {
    const auto anyCell = [] { return rng::between(0, kCellsAcross - 1) * kSide; };
    Sprite* sprite = Sprite::createWithTexture(sheet);
    sprite->setTextureRect({anyCell(), anyCell(), kSide, kSide});
    sprite->setPosition(position);
    return sprite;
}

void SpriteField::runFrame() {
    Director::getInstance()->step();
    Director::getInstance()->draw();
    // Without this, a timing could end before the submitted drawing is done.
    glFinish();
}

}  // namespace bench
