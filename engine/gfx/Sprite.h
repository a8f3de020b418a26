#pragma once

#include <string>

#include "engine/gfx/BlendMode.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace eng {

/// Shows a rectangle of a texture, stretched over its content size and anchored at its middle. Without a texture it is
/// a block of its colour, of no size until `setTextureRect`.
class Sprite : public Node {
public:
    static Sprite* create() { return make<Sprite>(); }
    /// These give null when the image or frame cannot be had.
    static Sprite* create(const std::string& imageName);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithFrame(SpriteFrame* frame);
    static Sprite* createWithFrameName(const std::string& frameName);
    Sprite();

    /// Show the whole image or the frame, and take its size. False, and no change, when it cannot be had.
    bool showImage(const std::string& imageName);
    bool showTexture(Texture* newTexture);
    bool showFrame(SpriteFrame* frame);
    bool showFrameName(const std::string& frameName);

    /// The name of the frame or the image on show; empty when it has none.
    std::string getPictureName() const;

    /// Keeps the texture rectangle and the size.
    void setTexture(Texture* newTexture) { texture = newTexture; }
    Texture* getTexture() const { return texture; }
    /// In pixels from the texture's top left. The sprite takes its size.
    void setTextureRect(Rect rect);
    Rect getTextureRect() const { return textureRect; }
    /// Mirrors the picture, not the children.
    void setFlippedX(bool flip) { flippedX = flip; }
    void setFlippedY(bool flip) { flippedY = flip; }
    bool isFlippedX() const { return flippedX; }
    void setBlendMode(BlendMode mode) { blendMode = mode; }
    /// Sets nearest-neighbour filtering on the texture, if there is one.
    void setNearestFilter();

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    RefPtr<Texture> texture;
    RefPtr<SpriteFrame> shownFrame;
    Rect textureRect;
    BlendMode blendMode = BlendMode::Normal;
    bool flippedX = false;
    bool flippedY = false;
};

/// The parent of many sprites of one texture, which are therefore one draw call.
class SpriteBatch : public Node {
public:
    /// Null when the image cannot be had.
    static SpriteBatch* create(const std::string& imageName);
    explicit SpriteBatch(Texture* texture) : texture(texture) {}

    Texture* getTexture() const { return texture; }

private:
    RefPtr<Texture> texture;
};

/// An image whose corners keep their size while the rest stretches over the content size. Anchored at its middle.
class NineSlice : public Node {
public:
    /// `area` is the part of the image to use, all of it when empty. `center` is the stretching part, from the top left
    /// of the area, the middle third when empty. Null when the image or frame cannot be had.
    static NineSlice* create(const std::string& imageName, Rect area = {}, Rect center = {});
    static NineSlice* createWithFrameName(const std::string& frameName, Rect center = {});
    NineSlice(Texture* texture, Rect area, Rect center);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    RefPtr<Texture> texture;
    Rect area;
    Rect center;
};

/// Shows a part of a sprite's picture, growing from the left unless told otherwise. Anchored at its middle.
class ProgressBar : public Node {
public:
    /// Null for a null sprite.
    static ProgressBar* create(Sprite* sprite);
    explicit ProgressBar(Sprite* sprite);

    /// Held within 0 to 100.
    void setPercentage(float value);
    float getPercentage() const { return percentage; }
    /// The point that the bar grows from, as fractions of its size.
    void setOrigin(Vec2 point) { origin = point; }
    /// For each axis, 1 when it grows with the percentage and 0 when it is always whole.
    void setGrowth(Vec2 axes) { growth = axes; }
    Sprite* getSprite() const { return sprite; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    RefPtr<Sprite> sprite;
    float percentage = 0;
    Vec2 origin{0, 0};
    Vec2 growth{1, 0};
};

}  // namespace eng
