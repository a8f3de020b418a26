// What a player would take for a fault of the layout: labels that run past their picture, that the screen's edge, a
// picture in front of them or their own edit box cuts, or that overlap; buttons and plates that touch or stack; and two
// back buttons on show at once.

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>

#include "driver/Screen.h"
#include "driver/Words.h"
#include "engine/Engine.h"
#include "engine/gfx/Image.h"
#include "engine/platform/View.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WebView.h"
#include "frame/QvMenuChild.h"

using namespace eng;

namespace driver {

namespace {

constexpr int kOpaque = 255;
constexpr int kFaintestSeen = 32;
/// How far an outline, or art that is drawn to the edge of its picture, may reach without a fault.
constexpr float kSlack = 2;
/// How far the outline of a label may reach past the ends of the picture that it stands on, as far as a picture may
/// reach past one that it lies within.
constexpr float kOverhang = 4;
/// The picture of a back button, of a screen or of a dialog.
constexpr char kBackButton[] = "100.010.1.png";

/// A label; a picture: a sprite, a nine-slice or a block of colour that is smaller than the screen; or a dimmer, a
/// colour over the whole screen that a dialog lays over what lies behind it.
struct Drawn {
    enum class Kind { Label, Picture, Dimmer };

    Node* node;
    Kind kind;
    Rect area;  ///< Its box on the screen: for a label the box of its letters, for a picture the whole picture.
    Rect clip;  ///< Where a mask lets it show.
    bool isOpaque = false;
    bool isButton = false;
    bool isPlate = false;  ///< A picture that a label stands on: a panel, a title plate, a button with its caption.
    const Node* sheet = nullptr;      ///< The screen, dialog or other layer over the whole screen that it belongs to.
    const Drawn* standsOn = nullptr;  ///< For a label, the picture that carries it, if any.

    Rect shown() const { return area.intersection(clip); }
};

bool covers(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.origin()) && outer.contains({inner.maxX(), inner.maxY()});
}

Rect grown(const Rect& rect, float by) { return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by}; }

/// Whether two boxes share more than a sliver.
bool meet(const Rect& one, const Rect& other) {
    const Rect common = one.intersection(other);
    return common.width > kSlack && common.height > kSlack;
}

bool isWithin(const Node* node, const Node* ancestor) {
    for (; node; node = node->getParent()) {
        if (node == ancestor) return true;
    }
    return false;
}

std::string nameOf(const Drawn& drawn) {
    if (const auto* label = dynamic_cast<const Label*>(drawn.node)) {
        std::string text = label->getText();
        std::ranges::replace(text, '\n', ' ');
        return "\"" + text + "\"";
    }
    const auto* sprite = dynamic_cast<const Sprite*>(drawn.node);
    return sprite && !sprite->getPictureName().empty() ? "@" + sprite->getPictureName() : "a picture";
}

std::string describe(const Drawn& drawn) {
    const Rect& box = drawn.area;
    return fmt::format("{} ({:.0f} {:.0f} {:.0f}x{:.0f})", nameOf(drawn), box.x, box.y, box.width, box.height);
}

/// Everything that is drawn, in the order of drawing. A label remembers the picture that it stands on, unless a list
/// or a layer lies between them.
class Scan {
public:
    explicit Scan(Size screenSize) : screen({}, screenSize) {}

    void visit(Node* node, const Transform& parent, Rect clip, const Node* sheet, int standsOn) {
        // A page is one text, however it is broken into lines and scrolled.
        if (!node->isVisible() || dynamic_cast<WebView*>(node)) return;
        const Transform world = parent * node->getLocalTransform();
        const std::vector<RefPtr<Node>>& children = node->getChildren();
        const Rect childClip = children.empty() ? clip : screen::narrow(clip, node, world);
        const bool isLayer = dynamic_cast<Layer*>(node);
        const Node* childSheet =
            isLayer && covers(world.apply(Rect({}, node->getContentSize())), screen) ? node : sheet;
        if (childSheet != sheet) outerSheets[childSheet] = sheet;
        const auto front = std::ranges::find_if(children, [](const Node* child) { return child->getZOrder() >= 0; });
        for (auto child = children.begin(); child != front; ++child)
            visit(*child, world, childClip, childSheet, standsOn);
        const int self = note(node, world, clip, sheet, standsOn);
        if (self >= 0) {
            standsOn = self;
        } else if (isLayer) {
            standsOn = -1;
        }
        for (auto child = front; child != children.end(); ++child)
            visit(*child, world, childClip, childSheet, standsOn);
    }

    /// Drops what a block of opaque colour hides, and links each label to its picture.
    std::vector<Drawn> finish() {
        std::vector<Drawn> kept;
        for (const auto& [label, carrier] : carriers) {
            if (carrier >= 0) drawn[carrier].isPlate = pictures.at(drawn[carrier].node).isPlate = true;
        }
        for (std::size_t index = 0; index < drawn.size(); ++index) {
            if (!hidden[index]) kept.push_back(drawn[index]);
        }
        for (Drawn& label : kept) {
            const auto carrier = carriers.find(label.node);
            if (carrier == carriers.end() || carrier->second < 0 || hidden[carrier->second]) continue;
            label.standsOn = &pictures.at(drawn[carrier->second].node);
        }
        return kept;
    }

    /// Whether a sheet is the frame around the screen over which a dialog's sheet opens: the outermost layer of the
    /// scene, as the hub with its counters, of which the screen is a part.
    bool liesAround(const Node* sheet, const Node* dialog) const {
        const auto outerOf = [this](const Node* inner) -> const Node* {
            const auto outer = outerSheets.find(inner);
            return outer == outerSheets.end() ? nullptr : outer->second;
        };
        const Node* scene = Director::getInstance()->getRunningScene();
        const Node* under = outerOf(dialog);
        if (!under || under == sheet || outerOf(sheet) != scene) return false;
        for (const Node* outer = outerOf(under); outer; outer = outerOf(outer)) {
            if (outer == sheet) return true;
        }
        return false;
    }

    const Rect screen;

private:
    /// Gives the index of a picture, and -1 for anything else.
    int note(Node* node, const Transform& world, const Rect& clip, const Node* sheet, int standsOn) {
        const int opacity = node->getDisplayedOpacity();
        if (const auto* label = dynamic_cast<const Label*>(node)) {
            const Rect text = world.apply(label->getTextArea());
            if (opacity < kFaintestSeen || text.width < 1 || text.intersection(clip).width < 1) return -1;
            carriers[node] = standsOn;
            drawn.push_back({.node = node, .kind = Drawn::Kind::Label, .area = text, .clip = clip, .sheet = sheet});
            hidden.push_back(false);
            return -1;
        }
        const Rect area = world.apply(Rect({}, node->getContentSize()));
        const bool isColour = dynamic_cast<const ColorLayer*>(node);
        if (isColour && opacity == kOpaque) hideBehind(area.intersection(clip));
        if (isColour && covers(area, screen)) {
            if (opacity >= kFaintestSeen) {
                drawn.push_back({.node = node, .kind = Drawn::Kind::Dimmer, .area = area, .clip = clip});
                hidden.push_back(false);
            }
            return -1;
        }
        const bool isPicture = isColour || dynamic_cast<const Sprite*>(node) || dynamic_cast<const NineSlice*>(node);
        if (!isPicture || area.width < 1 || area.height < 1) return -1;
        const Drawn picture{.node = node,
                            .kind = Drawn::Kind::Picture,
                            .area = area,
                            .clip = clip,
                            .isOpaque = opacity == kOpaque,
                            .isButton = dynamic_cast<const QvMenuChild*>(node) != nullptr,
                            .sheet = sheet};
        pictures.emplace(node, picture);
        drawn.push_back(picture);
        hidden.push_back(false);
        return static_cast<int>(drawn.size() - 1);
    }

    void hideBehind(const Rect& area) {
        for (std::size_t index = 0; index < drawn.size(); ++index) {
            if (covers(area, drawn[index].shown())) hidden[index] = true;
        }
    }

    std::vector<Drawn> drawn;
    std::vector<bool> hidden;
    std::map<const Node*, int> carriers;
    std::map<const Node*, Drawn> pictures;
    std::map<const Node*, const Node*> outerSheets;
};

/// A label that a mask cuts is one that scrolls under it; only where no mask is does the screen's edge cut a label.
void checkEdge(const Drawn& label, const Rect& screen, std::vector<std::string>& faults) {
    if (label.clip == screen && !covers(grown(screen, kSlack), label.area)) {
        faults.push_back(describe(label) + " is cut by the screen's edge");
    }
}

/// A label that stands on a picture lies on it with its letters, whose outline may reach past its ends by no more than
/// its width; a caption of one line may straddle its top or bottom edge. One that lies beside the picture does not
/// stand on it.
void checkCarrier(const Drawn& label, std::vector<std::string>& faults) {
    if (!label.standsOn || !meet(label.area, label.standsOn->area)) return;
    const Rect& carrier = label.standsOn->area;
    const auto* text = dynamic_cast<const Label*>(label.node);
    const float outline = static_cast<float>(text->getOutlineWidth()) * label.node->getScaleX();
    const Rect drawn = grown(label.area, outline);
    const bool acrossEnds = drawn.x < carrier.x - kOverhang || drawn.maxX() > carrier.maxX() + kOverhang;
    const bool isCaption =
        text->getLineCount() == 1 && label.area.center().y >= carrier.y && label.area.center().y <= carrier.maxY();
    const bool acrossEdges = label.area.y < carrier.y - kSlack || label.area.maxY() > carrier.maxY() + kSlack;
    if (acrossEnds || (acrossEdges && !isCaption)) {
        faults.push_back(describe(label) + " runs past " + describe(*label.standsOn));
    }
}

/// An opaque picture hides what lies behind it; a translucent one does not.
bool isHiddenBetween(const std::vector<Drawn>& drawn, std::size_t behind, std::size_t front, const Rect& area) {
    for (std::size_t index = behind + 1; index < front; ++index) {
        const Drawn& between = drawn[index];
        if (between.kind == Drawn::Kind::Picture && between.isOpaque && covers(between.shown(), area)) return true;
    }
    return false;
}

/// The screen as drawn, and as it would be without one node or another: a picture's box may be clear where it lies on a
/// label, and only the pixels tell.
class Pixels {
public:
    /// Whether any pixel of the area would look otherwise without the node; with another node out of sight, whether
    /// the node draws on what that one would hide.
    bool drawsOn(Node* node, const Rect& area, Node* inFront = nullptr) {
        if (!whole) whole = Director::getInstance()->capture();
        if (inFront) inFront->setVisible(false);
        const std::optional<Image> bare = inFront ? std::optional(Director::getInstance()->capture()) : std::nullopt;
        node->setVisible(false);
        const Image without = Director::getInstance()->capture();
        node->setVisible(true);
        if (inFront) inFront->setVisible(true);
        const Image& with = bare ? *bare : *whole;

        const View* view = Director::getInstance()->getView();
        const Rect viewport = view->getViewport();
        const Vec2 scale(viewport.width / view->getDesignSize().width, viewport.height / view->getDesignSize().height);
        const auto column = [&](float x) {
            return std::clamp(static_cast<int>(viewport.x + x * scale.x), 0, whole->width);
        };
        const auto row = [&](float y) {
            return std::clamp(whole->height - static_cast<int>(viewport.y + y * scale.y), 0, whole->height);
        };
        for (int y = row(area.maxY()); y < row(area.y); ++y) {
            for (int x = column(area.x); x < column(area.maxX()); ++x) {
                if (differ(with.at(x, y), without.at(x, y))) return true;
            }
        }
        return false;
    }

private:
    static bool differ(Color4 one, Color4 other) {
        constexpr int kUnseen = 24;
        return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) > kUnseen;
    }

    std::optional<Image> whole;
};

/// A label in front of another is a fault, unless a dialog dims what lies behind it. So is a picture in front that cuts
/// a label, so that a part of it still shows, as the pixels tell, whose box may hold it whole: a dialog that dims the
/// screen behind it covers it as it will, but one that leaves it bright, as a floor's dialog leaves the HUD, lets no
/// label peek out from under its edge; nor does any dialog let one of the frame around that screen, as the hub's
/// counters lie around its screens.
void checkInFront(const Scan& scan, const std::vector<Drawn>& drawn, std::size_t index, Pixels& pixels,
                  std::vector<std::string>& faults) {
    const Drawn& label = drawn[index];
    const Rect shown = label.shown();
    std::optional<bool> shows;  // Whether any of the label is seen, asked of the pixels once.
    bool dimmed = false;
    for (std::size_t front = index + 1; front < drawn.size(); ++front) {
        const Drawn& other = drawn[front];
        if (other.kind == Drawn::Kind::Dimmer) {
            dimmed = true;
            continue;
        }
        if (!meet(shown, other.shown()) || isWithin(other.node, label.node)) continue;
        const Rect common = shown.intersection(other.shown());
        if (isHiddenBetween(drawn, index, front, common)) continue;
        if (other.kind == Drawn::Kind::Label) {
            if (!dimmed) faults.push_back(describe(label) + " and " + describe(other) + " overlap");
            continue;
        }
        if (!other.isOpaque) continue;
        if (!shows) shows = pixels.drawsOn(label.node, shown);
        if (!*shows || !pixels.drawsOn(other.node, common)) continue;
        if (other.sheet == label.sheet && !dimmed) {
            faults.push_back(describe(label) + " is partly covered by " + describe(other));
        } else if (other.sheet != label.sheet && (!dimmed || scan.liesAround(label.sheet, other.sheet))) {
            faults.push_back(describe(label) + " peeks out from under " + describe(other));
        }
    }
}

/// Whether a button hangs from the edge of a card of the same screen, as a card's own button may: the card is many
/// times its size, and it reaches past no side of the card but the one it hangs from.
bool hangsFrom(const Drawn& button, const Drawn& card) {
    constexpr float kCardToButton = 4;
    const Rect& small = button.area;
    const Rect& large = card.area;
    if (small.width * small.height * kCardToButton > large.width * large.height) return false;
    const bool across = small.x >= large.x - kSlack && small.maxX() <= large.maxX() + kSlack;
    const bool upright = small.y >= large.y - kSlack && small.maxY() <= large.maxY() + kSlack;
    return across || upright;
}

/// Whether a picture is many times the size of another, as a card or a board is to a button.
bool dwarfs(const Drawn& large, const Drawn& small) {
    constexpr float kPanelToButton = 4;
    return large.area.width * large.area.height >= kPanelToButton * small.area.width * small.area.height;
}

/// Whether two pictures of one screen or dialog may lie on each other in part: a plate or a tab hung on the edge of a
/// plate or a button, a button on a plate's edge, and a card's button from the card's edge. A card's bare frame that
/// lies on a part of a button leaves the rest of it peeking out.
bool mayStack(const Drawn& front, const Drawn& back) {
    if (!back.isButton) return true;
    return front.isButton ? hangsFrom(front, back) : front.isPlate;
}

/// A button or a plate that lies on another, in part, is a fault: two pieces of one screen that touch or stack, unless
/// a dimmer lies between them; or a dialog's button or plate on the edge of one of the screen that it leaves bright, as
/// a floor's dialog leaves the HUD, or of the frame around the screen that it dims. What is laid on a plate or a button
/// stands on it; what is hidden but for a sliver, the player does not see.
void checkStacked(const Scan& scan, const std::vector<Drawn>& drawn, std::size_t behind, Pixels& pixels,
                  std::vector<std::string>& faults) {
    const Drawn& back = drawn[behind];
    const Rect shown = back.shown();
    bool dimmed = false;
    for (std::size_t index = behind + 1; index < drawn.size(); ++index) {
        const Drawn& front = drawn[index];
        if (front.kind == Drawn::Kind::Dimmer) {
            dimmed = true;
            continue;
        }
        // A plate is cut by a button or a plate; a button also by a bare panel of its own screen or dialog, as a card's
        // frame may cut the items of a tray; and either by a bare panel of a dialog over it, as a floor's dialog lays
        // its band over the HUD with its labels beside the band rather than on it.
        const bool isPiece = front.isButton || front.isPlate;
        const bool isPanel = dwarfs(front, back) && (front.sheet == back.sheet ? back.isButton : !dimmed);
        if (front.kind != Drawn::Kind::Picture || (!isPiece && !isPanel) || !front.isOpaque) continue;
        const bool behindDimmer = dimmed && !scan.liesAround(back.sheet, front.sheet);
        if (front.sheet == back.sheet ? dimmed || mayStack(front, back) : behindDimmer) continue;
        if (!meet(shown, front.shown()) || isWithin(front.node, back.node) || isWithin(back.node, front.node)) continue;
        if (covers(grown(shown, kSlack), front.shown()) || covers(grown(front.shown(), kOverhang), shown)) continue;
        const Rect common = shown.intersection(front.shown());
        // Both really draw where their boxes meet, and the one behind still shows elsewhere.
        if (isHiddenBetween(drawn, behind, index, common) || !pixels.drawsOn(front.node, common) ||
            !pixels.drawsOn(back.node, common, front.node) || !pixels.drawsOn(back.node, shown)) {
            continue;
        }
        faults.push_back(describe(front) + " lies on " + describe(back));
    }
}

/// Out of typing, a box shows its text whole, or says that there is more: it scrolls only while it is typed in.
void checkEditBox(const Drawn& label, std::vector<std::string>& faults) {
    const Node* box = label.node->getParent();
    while (box && !dynamic_cast<const EditBox*>(box)) box = box->getParent();
    if (!box || box == TextInput::getFocus()) return;
    if (label.area.x < label.clip.x - kSlack || label.area.maxX() > label.clip.maxX() + kSlack) {
        faults.push_back(describe(label) + " is cut by its edit box");
    }
}

/// Only one back button can be meant at a time: a dialog that shows its own leaves none of what lies behind it.
void checkBackButtons(const std::vector<Drawn>& drawn, Pixels& pixels, std::vector<std::string>& faults) {
    std::vector<const Drawn*> shown;
    for (const Drawn& one : drawn) {
        const auto* sprite = dynamic_cast<const Sprite*>(one.node);
        if (!one.isButton || !sprite || sprite->getPictureName() != kBackButton) continue;
        if (pixels.drawsOn(one.node, one.shown())) shown.push_back(&one);
    }
    for (std::size_t index = 1; index < shown.size(); ++index) {
        faults.push_back(describe(*shown[index]) + " is a second back button beside " + describe(*shown.front()));
    }
}

}  // namespace

namespace screen {

std::vector<std::string> findOverlaps() {
    const Director* director = Director::getInstance();
    Scan scan(director->getVisibleSize());
    if (Scene* scene = director->getRunningScene()) scan.visit(scene, {}, scan.screen, scene, -1);
    const std::vector<Drawn> drawn = scan.finish();

    std::vector<std::string> faults;
    Pixels pixels;
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        const Drawn& one = drawn[index];
        if (one.kind == Drawn::Kind::Picture && (one.isButton || one.isPlate))
            checkStacked(scan, drawn, index, pixels, faults);
        if (one.kind != Drawn::Kind::Label) continue;
        checkEdge(drawn[index], scan.screen, faults);
        checkEditBox(drawn[index], faults);
        checkCarrier(drawn[index], faults);
        checkInFront(scan, drawn, index, pixels, faults);
    }
    checkBackButtons(drawn, pixels, faults);
    return faults;
}

void expectNoOverlaps() {
    const std::vector<std::string> faults = findOverlaps();
    if (faults.empty()) return;
    // The failure travels as one line, so the faults go to the error output, one a line.
    for (const std::string& fault : faults) std::fprintf(stderr, "Layout: %s\n", fault.c_str());
    throw Failure(fmt::format("the layout has {} {}", faults.size(), faults.size() == 1 ? "fault" : "faults"));
}

}  // namespace screen
}  // namespace driver
