/*
 * Works out what a player can see by walking the running scene's nodes, and finds a script's
 * targets among the results. `look` starts a `Walk` at the scene with the visible screen as the
 * clip; `visit` carries transform and clip down the tree, and `note` collects sightings from back
 * to front. `find` and `describe` both start from a fresh `look`, and `find` relies on that order
 * to pick the front-most match.
 */
#include "driver/Screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WebView.h"

using namespace eng;

namespace driver {

namespace {

constexpr int kOpaque = 255;
constexpr int kFaintestSeen = 32;

Rect areaOf(const Node& node, const Transform& world) { return world.apply(Rect({}, node.getContentSize())); }

// Two opposite corners are enough, because both rectangles are upright.
bool covers(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.origin()) && outer.contains({inner.maxX(), inner.maxY()});
}

std::string textOf(const Node* node) {
    if (const auto* label = dynamic_cast<const Label*>(node)) return label->getText();
    if (const auto* page = dynamic_cast<const WebView*>(node)) return page->getPageText();
    return {};
}

std::string pictureOf(const Node* node) {
    if (dynamic_cast<const EditBox*>(node)) return "edit-box";
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    return sprite ? sprite->getPictureName() : "";
}

/// Walks the scene in draw order.
struct Walk {
    // The clip is passed by value, so narrowing it for one node's children does not touch its
    // siblings. Children with a negative z-order are drawn behind their parent and are visited
    // before it is noted. The split at the first child that is not negative needs the children in
    // ascending z-order.
    void visit(Node* node, const Transform& parent, Rect clip) {
        if (!node->isVisible()) return;
        const Transform world = parent * node->getLocalTransform();
        // A page is one text, however it is broken into lines and scrolled.
        if (dynamic_cast<WebView*>(node)) return note(node, clip.intersection(areaOf(*node, world)));
        const std::vector<RefPtr<Node>>& children = node->getChildren();
        if (!children.empty()) clip = screen::narrow(clip, node, world);
        const auto front = std::ranges::find_if(children, [](const Node* child) { return child->getZOrder() >= 0; });
        for (auto child = children.begin(); child != front; ++child) visit(*child, world, clip);
        note(node, clip.intersection(areaOf(*node, world)));
        for (auto child = front; child != children.end(); ++child) visit(*child, world, clip);
    }

    // What is less than one unit wide or high after clipping counts as unseen.
    void note(Node* node, const Rect& area) {
        if (area.width < 1 || area.height < 1) return;
        if (node->getOpacity() == kOpaque && dynamic_cast<ColorLayer*>(node) &&
            node->getDisplayedOpacity() == kOpaque) {
            // Only what was noted earlier, and so lies behind, can be erased, and only when the
            // layer covers all of it. A half-covered label stays, with its whole area.
            std::erase_if(seen, [&](const Sighting& behind) { return covers(area, behind.area); });
        }
        std::string text = kind == Sighting::Kind::Text ? textOf(node) : pictureOf(node);
        if (!text.empty() && node->getDisplayedOpacity() >= kFaintestSeen) {
            seen.push_back({kind, std::move(text), area, node});
        }
    }

    Sighting::Kind kind;
    std::vector<Sighting> seen{};
};

// Sorts from top to bottom, then from left to right; y grows upwards, hence the minus. Rounding
// keeps a row together: centres (300, 500.2) and (100, 499.8) both give -500, so x decides and the
// second comes first.
std::pair<long, long> readingOrder(const Sighting& sighting) {
    return {-std::lround(sighting.area.center().y), std::lround(sighting.area.center().x)};
}

std::string onOneLine(std::string text) {
    for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos;) text.replace(at, 1, "\\n");
    return text;
}

}  // namespace

// "@coin [3]" becomes a picture with the text "coin" and the ordinal 3, while "Level [max]" stays
// whole, as no digit follows the bracket. The description keeps the written form for messages.
Target::Target(std::string written) : description(std::move(written)), text(description) {
    const std::size_t bracket = text.rfind(" [");
    if (text.ends_with(']') && bracket != std::string::npos && std::isdigit(text[bracket + 2] & 0x7F)) {
        ordinal = std::stoul(text.substr(bracket + 2));
        text.erase(bracket);
    }
    if (text.starts_with('@')) {
        kind = Sighting::Kind::Picture;
        text.erase(0, 1);
    }
}

namespace screen {

Rect narrow(const Rect& clip, const Node* node, const Transform& world) {
    if (dynamic_cast<const ScrollView*>(node)) return clip.intersection(areaOf(*node, world));
    const auto* clipper = dynamic_cast<const ClippingNode*>(node);
    // An inverted clipper shows what lies outside its stencil, which one rectangle cannot express,
    // so it leaves the clip as it is.
    const Node* stencil = clipper && !clipper->isInverted() ? clipper->getStencil() : nullptr;
    // A stencil without a size is made of its children, and is taken to hide nothing.
    if (!stencil || stencil->getContentSize() == Size()) return clip;
    return clip.intersection(areaOf(*stencil, world * stencil->getLocalTransform()));
}

std::vector<Sighting> look(Sighting::Kind kind) {
    const Director* director = Director::getInstance();
    Walk walk{kind};
    if (Scene* scene = director->getRunningScene()) walk.visit(scene, {}, {{}, director->getVisibleSize()});
    return std::move(walk.seen);
}

// One exact match drives out all partial ones: with "Play" and "Play again" on screen, "Play"
// means the first alone. The ordinal counts what is left, so "Buy [3]" finds nothing among two
// matches.
std::optional<Sighting> find(const Target& target) {
    std::vector<Sighting> matches = look(target.kind);
    const auto equals = [&](const Sighting& sighting) { return sighting.text == target.text; };
    const bool exact = std::ranges::any_of(matches, equals);
    std::erase_if(matches, [&](const Sighting& sighting) {
        return exact ? !equals(sighting) : sighting.text.find(target.text) == std::string::npos;
    });
    if (matches.empty() || target.ordinal > matches.size()) return std::nullopt;
    // Zero means that no ordinal was written.
    if (target.ordinal == 0) return matches.back();
    std::ranges::stable_sort(matches, {}, readingOrder);
    return matches[target.ordinal - 1];
}

std::string describe(Sighting::Kind kind) {
    std::string lines;
    for (const Sighting& sighting : look(kind)) {
        const Vec2 middle = sighting.area.center();
        lines += fmt::format("{:6.0f} {:4.0f}  {}{}\n", middle.x, middle.y, kind == Sighting::Kind::Picture ? "@" : "",
                             onOneLine(sighting.text));
    }
    return lines;
}

}  // namespace screen
}  // namespace driver
