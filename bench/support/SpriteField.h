#pragma once

#include "engine/Engine.h"

namespace bench {

/// A running scene of 1,000 moving sprites of one sheet, each 64 x 64 and always wholly on screen.
class SpriteField {
public:
    SpriteField();
    SpriteField(const SpriteField&) = delete;
    SpriteField& operator=(const SpriteField&) = delete;
    ~SpriteField();

    eng::Scene* getScene() const { return scene; }
    /// A further sprite of the sheet, at rest and without a parent.
    eng::Sprite* createSprite(eng::Vec2 position) const;
    /// Steps, draws, and waits for the graphics driver.
    static void runFrame();

private:
    eng::RefPtr<eng::Texture> sheet;
    eng::RefPtr<eng::Scene> scene;
};

}  // namespace bench
