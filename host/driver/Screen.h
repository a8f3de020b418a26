#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace eng {
class Node;
}

namespace driver {

/// A text or a named picture that the player can see. Valid until the next frame.
struct Sighting {
    enum class Kind { Text, Picture };

    Kind kind;
    std::string text;  ///< For a picture, its frame or file name.
    eng::Rect area;    ///< The part that is not clipped away, in design coordinates.
    eng::Node* node;
};

/// What a script names: `TEXT` or `@PICTURE`, and with ` [N]` after it the Nth match in reading order.
struct Target {
    Target(std::string description);
    Target(const char* description) : Target(std::string(description)) {}

    std::string description;
    Sighting::Kind kind = Sighting::Kind::Text;
    std::string text;
    std::size_t ordinal = 0;
};

namespace screen {

/// The part of `clip` in which the node, drawn with that transform, lets its descendants show.
eng::Rect narrow(const eng::Rect& clip, const eng::Node* node, const eng::Transform& world);
/// Everything of that kind in the running scene that is not hidden, transparent, clipped away, off screen or behind an
/// opaque colour layer, from back to front.
std::vector<Sighting> look(Sighting::Kind kind);
/// Prefers what equals the text to what contains it, and then the front-most.
std::optional<Sighting> find(const Target& target);
/// One line for each, with the position of its middle.
std::string describe(Sighting::Kind kind);
/// What a player would see as a fault of the layout: a label that runs past the picture it stands on, that is cut by
/// the screen's edge, by its edit box or by a picture in front of it, or that overlaps another label; buttons and
/// plates that stack; two back buttons on show. One line for each, with the boxes.
std::vector<std::string> findOverlaps();
/// Throws `Failure` with those lines, if there are any.
void expectNoOverlaps();

}  // namespace screen
}  // namespace driver
