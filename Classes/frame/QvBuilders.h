#pragma once

// Builders of what most screens are made of. None gives null: a missing picture is logged and leaves a blank node.
// A picture's name is an image file when it has a "/", and a sprite frame otherwise.

#include "frame/Qv.h"
#include "frame/QvMenu.h"

/// A place in the parent: x counts from the fraction f of its width, y from its middle, top or bottom.
struct At {
    static constexpr At center(float x = 0, float y = 0, float f = 0.5f) { return {{x, y}, {f, 0.5f}}; }
    static constexpr At top(float x, float y, float f = 0.5f) { return {{x, y}, {f, 1}}; }
    static constexpr At bottom(float x, float y, float f = 0.5f) { return {{x, y}, {f, 0}}; }
    /// A plain position.
    static constexpr At point(float x, float y) { return {{x, y}, {0, 0}}; }
    static constexpr At point(Vec2 position) { return {position, {0, 0}}; }
    static constexpr At origin() { return point(0, 0); }

    Vec2 offset;
    Vec2 ratio;
};

/// Written as `{.align = TextAlign::Left, .outline = {60, 45, 35}, .outlineWidth = 3}`, in the fields' order.
struct TextStyle {
    Color3 color = Qv::getDefaultColor();
    TextAlign align = TextAlign::Center;  ///< Also the side that the label is anchored at.
    Color4 outline{0, 0, 0};
    int outlineWidth = 0;
};

enum class Filter { Linear, Nearest };

namespace Qv {

/// Centred text of the default colour with an outline.
constexpr TextStyle outlined(Color4 color, int width) { return {.outline = color, .outlineWidth = width}; }

/// Adds any node and then places it. Gives it back; does nothing for null.
template <class T>
T* add(Node* parent, T* child, At at, int z = 0, int tag = Tag::None) {
    parent->addChild(child, z, tag);
    SetPosition(child, at.offset.x, at.offset.y, at.ratio);
    return child;
}

Sprite* makeSprite(const std::string& picture, Filter filter = Filter::Linear);
Sprite* addSprite(Node* parent, const std::string& picture, At at, int z = 0, int tag = Tag::None);
/// With nearest-neighbour filtering.
Sprite* addPixelArt(Node* parent, const std::string& picture, At at, int z = 0, int tag = Tag::None);

/// Aligns the lines, and anchors the label at that side.
void alignLabel(Label* label, TextAlign align);
Label* makeLabel(const std::string& text, int size, const TextStyle& style = {});
Label* addLabel(Node* parent, const std::string& text, int size, const TextStyle& style, At at, int z = 0,
                int tag = Tag::None);
/// In the bitmap font of counts and amounts.
Label* makeNumberLabel(const std::string& text, TextAlign align = TextAlign::Center);
Label* addNumberLabel(Node* parent, const std::string& text, TextAlign align, At at, int z = 0, int tag = Tag::None);

QvMenuChild* makeButton(const std::string& picture, std::function<void()> onTap = {});
/// Adds the button to the parent and registers it with the menu.
QvMenuChild* addButton(Node* parent, QvMenu* menu, const std::string& picture, At at, int z,
                       std::function<void()> onTap);
/// An outlined caption, `lift` above the middle of a button or plate.
Label* addCaption(Node* button, const std::string& text, int size, Color4 outline, int outlineWidth = 4,
                  float lift = 0);
/// Grows the button from nothing with a bounce. It takes taps only afterwards.
void popIn(QvMenuChild* button, float seconds = 0.2f);

/// A black layer that darkens from clear to the opacity.
ColorLayer* addDimmer(Node* parent, int opacity, float seconds, int z = 0, int tag = Tag::None);
/// Makes the node transparent and fades it in, with its children.
void fadeIn(Node* node, float seconds, float delay = 0);
/// Fades the node out, with its children, and removes it. Does nothing for null.
void fadeOutAndRemove(Node* node, float seconds);
/// For ever: to the first opacity in the first time, then to the second in the second.
Action* blink(Node* node, int firstOpacity, float firstSeconds, int secondOpacity, float secondSeconds);

}  // namespace Qv
