/*
 * Turns a player's moves into touches on the screen, for a fixed pad as well as a floating one.
 * Steps and turns go through the same push, which differs in its reach and, on the fixed pad, in a
 * second finger held during a turn. Which pad is set is looked up at each move and not remembered.
 * Using an item takes three presses, with pauses between them for the boards.
 */
#include "driver/FloorHands.h"

#include "data/store/QvDItem.h"
#include "driver/Session.h"
#include "dungeon/actors/QvDGChar.h"
#include "dungeon/floor/DungeonControllerABS.h"
#include "dungeon/floor/DungeonScene.h"
#include "dungeon/hud/DungeonMainUI.h"
#include "frame/QvMenuChild.h"

namespace driver {
namespace {

/// Clear of the HUD.
constexpr Vec2 kFloatingPad{568, 200};
constexpr float kTurnReach = 40;
constexpr float kWalkReach = 100;
constexpr int kSecondFinger = 1;

/// Ids in the HUD's layout.
constexpr int kStatusButton = 1;
constexpr int kBagButton = 19;

Vec2 directionOf(Vec2 facing) {
    const bool right = facing == QvDGChar::RIGHT_UP || facing == QvDGChar::RIGHT_DOWN;
    return {right ? 1 : -1, facing.y == 1 ? 1 : -1};
}

/// Null while the floating pad is set.
const DungeonControllerABS* fixedPad() {
    for (const Node* child : DungeonScene::getInstance()->getChildren()) {
        if (const auto* pad = dynamic_cast<const DungeonControllerABS*>(child)) return pad;
    }
    return nullptr;
}

// The finger lands on the fixed pad already at the point, but on the floating one it lands at the
// centre and slides out. The reach counts along both axes, so 100 puts the point 100 across and
// 100 up or down.
void pushPad(Session& session, Vec2 facing, float reach) {
    const bool fixed = fixedPad() != nullptr;
    const Vec2 centre = fixed ? DungeonControllerABS::kPadCentre : kFloatingPad;
    const Vec2 point = centre + directionOf(facing) * reach;
    touches::begin(fixed ? point : centre);
    touches::move(point);
    // The push is held for one frame, so the floor runs once with the finger out before it lifts.
    session.runFrames(1);
    touches::end(point);
}

Vec2 middleOf(const Node* node) { return node->toWorld(Rect({}, node->getContentSize()).center()); }

Vec2 hudButton(int id) { return middleOf(DungeonScene::getMainUI()->getChildByTag(id)); }

/// The buttons on the bag's board carry their item's place in the bag as their tag.
Vec2 bagButton(Session& session, const QvOItem* item) {
    const auto& bag = QvDItem::getInstance()->getItem();
    // Matched by address, so the item has to be the bag's own object and not a copy.
    const auto index = static_cast<int>(std::find(bag.begin(), bag.end(), item) - bag.begin());
    const Node* button = session.waitFor("@100/100.pvr.ccz").node->getChildByTag(index);
    if (!button) throw Failure("the bag does not show the item");
    return middleOf(button);
}

}  // namespace

void FloorHands::step(Vec2 facing) { pushPad(session, facing, kWalkReach); }

void FloorHands::turn(Vec2 facing) {
    const DungeonControllerABS* pad = fixedPad();
    if (pad) touches::begin(pad->getAngleCentre(), kSecondFinger);
    pushPad(session, facing, kTurnReach);
    if (pad) touches::end(pad->getAngleCentre(), kSecondFinger);
}

void FloorHands::attack() { session.press(fixedPad() ? fixedPad()->getAttackCentre() : kFloatingPad); }

void FloorHands::use(const QvOItem* item) {
    session.press(hudButton(kBagButton));
    session.runSeconds(0.4);
    session.press(bagButton(session, item));
    session.runSeconds(0.4);
    session.press(session.waitFor("使用").area.center());
    session.runSeconds(0.4);
}

void FloorHands::evolve() { session.press(hudButton(kStatusButton), 0.6); }

}  // namespace driver
