/*
 * Holds the rectangle and transform arithmetic that is too long for the header; y grows upwards.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

float Vec2::length() const { return std::sqrt(x * x + y * y); }

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Spans of 0 to 10 and 20 to 30 would give -10, which becomes 0.
    return {left, bottom, std::max(0.0f, std::min(maxX(), other.maxX()) - left),
            std::max(0.0f, std::min(maxY(), other.maxY()) - bottom)};
}

Rect Rect::unionWith(const Rect& other) const {
    if (other.width <= 0 || other.height <= 0) return *this;
    if (width <= 0 || height <= 0) return other;
    const float left = std::min(x, other.x);
    const float bottom = std::min(y, other.y);
    return {left, bottom, std::max(maxX(), other.maxX()) - left, std::max(maxY(), other.maxY()) - bottom};
}

Transform Transform::compose(Vec2 move, float degrees, Vec2 scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, move.x, move.y};
    // Negated because a positive angle in this matrix turns anticlockwise.
    const float radians = -degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, move.x, move.y};
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 middle = apply(rect.center());
    // The absolute values add up how far both sides reach along each axis: a 4 by 2 rectangle
    // turned by 90 degrees gets a box 2 wide and 4 high.
    const float width = std::abs(a * rect.width) + std::abs(c * rect.height);
    const float height = std::abs(b * rect.width) + std::abs(d * rect.height);
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = -1e9f;
    const float determinant = a * d - b * c;
    if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    // The last two terms undo the move after the scale is undone: scale 2 and move 5 give 0.5 and
    // -2.5, so 9 goes back to 2.
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

}  // namespace eng
