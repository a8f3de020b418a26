/*
 * Draws pictures, nine-slice images and progress bars by working out which rectangle of a texture
 * goes over which rectangle of the node, then handing both to Renderer::drawRect. Node areas count
 * up from the bottom left and texture rectangles down from the top left, so cutting a picture into
 * rows has to turn one of them over. A sprite's makers end in showTexture or showFrame, which also
 * set the content size; resizing afterwards stretches the picture, since draw reads that size
 * afresh.
 */
#include "engine/gfx/Sprite.h"

#include <algorithm>
#include <array>

#include "engine/gfx/Renderer.h"

namespace eng {
namespace {

constexpr Vec2 kMiddle{0.5f, 0.5f};

/// Where the three slices of one axis start and end. The caps shrink together when the whole is too short for them.
std::array<float, 4> sliceEdges(float length, float firstCap, float lastCap) {
    // For a length of 30 with caps of 20 and 40 the factor is 0.5, which gives edges 0, 10, 10 and
    // 30: the middle slice vanishes and the caps keep their proportion.
    const float shrink = firstCap + lastCap > length ? length / (firstCap + lastCap) : 1;
    return {0, firstCap * shrink, length - lastCap * shrink, length};
}

}  // namespace

Sprite* Sprite::create(const std::string& imageName) { return createWithTexture(textures::load(imageName)); }

Sprite* Sprite::createWithTexture(Texture* texture) {
    Sprite* sprite = create();
    // A null texture is refused by showTexture, so a failed load comes out as a null sprite and
    // not as an empty one.
    return sprite && sprite->showTexture(texture) ? sprite : nullptr;
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    return sprite && sprite->showFrame(frame) ? sprite : nullptr;
}

Sprite* Sprite::createWithFrameName(const std::string& frameName) { return createWithFrame(frames::get(frameName)); }

Sprite::Sprite() { setAnchorPoint(kMiddle); }

bool Sprite::showImage(const std::string& imageName) { return showTexture(textures::load(imageName)); }

bool Sprite::showTexture(Texture* newTexture) {
    if (!newTexture) return false;
    texture = newTexture;
    // Forgetting the frame lets getPictureName fall through to the texture's file name.
    shownFrame = nullptr;
    setTextureRect({{}, texture->getSize()});
    return true;
}

bool Sprite::showFrame(SpriteFrame* frame) {
    if (!frame) return false;
    texture = frame->texture;
    shownFrame = frame;
    // The frame's rectangle sets the content size too, so a size given earlier is lost.
    setTextureRect(frame->rect);
    return true;
}

bool Sprite::showFrameName(const std::string& frameName) { return showFrame(frames::get(frameName)); }

std::string Sprite::getPictureName() const {
    if (shownFrame) return shownFrame->name;
    return texture ? texture->fileName : "";
}

void Sprite::setTextureRect(Rect rect) {
    textureRect = rect;
    setContentSize(rect.size());
}

void Sprite::setNearestFilter() {
    if (texture) texture->setNearestFilter();
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    Rect source = textureRect;
    // A mirrored source starts at its far edge and runs back: x 10 with width 20 becomes x 30 with
    // width -20, and drawRect then swaps left and right.
    if (flippedX) source = {source.maxX(), source.y, -source.width, source.height};
    if (flippedY) source = {source.x, source.maxY(), source.width, -source.height};
    // A sprite that never got a picture stays empty, whatever size it is given.
    if (texture || source.width != 0) renderer.drawRect(state, {{}, getContentSize()}, texture, source, blendMode);
}

SpriteBatch* SpriteBatch::create(const std::string& imageName) {
    Texture* texture = textures::load(imageName);
    return texture ? make<SpriteBatch>(texture) : nullptr;
}

NineSlice* NineSlice::create(const std::string& imageName, Rect area, Rect center) {
    Texture* texture = textures::load(imageName);
    return texture ? make<NineSlice>(texture, area == Rect() ? Rect({}, texture->getSize()) : area, center) : nullptr;
}

NineSlice* NineSlice::createWithFrameName(const std::string& frameName, Rect center) {
    const SpriteFrame* frame = frames::get(frameName);
    return frame ? make<NineSlice>(frame->texture, frame->rect, center) : nullptr;
}

NineSlice::NineSlice(Texture* texture, Rect area, Rect center) : texture(texture), area(area), center(center) {
    // With an area 90 wide, the stretching part runs from 30 to 60. It is measured from the area's
    // corner, not the texture's.
    if (center == Rect()) this->center = {area.width / 3, area.height / 3, area.width / 3, area.height / 3};
    setAnchorPoint(kMiddle);
    Node::setContentSize(area.size());
}

void NineSlice::draw(Renderer& renderer, const DrawState& state) {
    const Size size = getContentSize();
    const float rightCap = area.width - center.maxX();
    const float bottomCap = area.height - center.maxY();
    const auto columns = sliceEdges(size.width, center.x, rightCap);
    const auto rows = sliceEdges(size.height, center.y, bottomCap);
    // The source is cut by the same function. Its caps fit in the area as long as the centre's
    // sides are not negative, so they are not shrunk here, while those on screen may be.
    const auto sourceColumns = sliceEdges(area.width, center.x, rightCap);
    const auto sourceRows = sliceEdges(area.height, center.y, bottomCap);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Rows are counted from the top but y goes up. At height 100 with row edges 0, 10, 80
            // and 100, the top row lies at y 90 and is 10 high.
            const Rect slice(columns[column], size.height - rows[row + 1], columns[column + 1] - columns[column],
                             rows[row + 1] - rows[row]);
            const Rect source(area.x + sourceColumns[column], area.y + sourceRows[row],
                              sourceColumns[column + 1] - sourceColumns[column], sourceRows[row + 1] - sourceRows[row]);
            // Slices without width or height are dropped by drawRect.
            renderer.drawRect(state, slice, texture, source);
        }
    }
}

ProgressBar* ProgressBar::create(Sprite* sprite) { return sprite ? make<ProgressBar>(sprite) : nullptr; }

// The sprite must not be null. Its size is copied once, so resizing it later does not resize the
// bar.
ProgressBar::ProgressBar(Sprite* sprite) : sprite(sprite) {
    setAnchorPoint(kMiddle);
    Node::setContentSize(sprite->getContentSize());
}

// Written so that a value that is not a number fails the comparison and becomes 0.
void ProgressBar::setPercentage(float value) { percentage = value > 0 ? std::min(value, 100.0f) : 0; }

void ProgressBar::draw(Renderer& renderer, const DrawState& state) {
    // At 25 percent, growing along x from an origin of 0.5, the part is 0.25 wide and starts at
    // 0.5 * 0.75 = 0.375, so it spreads evenly both ways. An axis with growth 0 keeps its full
    // length.
    const float missing = 1 - percentage / 100;
    const Size part(1 - growth.x * missing, 1 - growth.y * missing);
    const Rect shown({origin.x * (1 - part.width), origin.y * (1 - part.height)}, part);

    const Size size = getContentSize();
    const Rect whole = sprite->getTextureRect();
    const Rect area(shown.x * size.width, shown.y * size.height, part.width * size.width, part.height * size.height);
    // The source counts from the top: a bar filled to 0.25 from the bottom starts 0.75 of the way
    // down the picture.
    const Rect source(whole.x + shown.x * whole.width, whole.y + (1 - shown.maxY()) * whole.height,
                      part.width * whole.width, part.height * whole.height);
    // The sprite is not visited here, so its own colour and opacity are multiplied in by hand.
    const Color4 tint = state.tint * Color4(sprite->getColor(), sprite->getOpacity());
    renderer.drawRect({state.transform, tint}, area, sprite->getTexture(), source);
}

}  // namespace eng
