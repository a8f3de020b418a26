/*
 * Draws a small isometric room from a tile plan and lets a borrowed character wander through it.
 * init lays the tiles, onEnter adds the fairy's sprite and starts the updates, and _moveMe takes a
 * random permitted step and schedules the next. Walking and touchFairy share the character's
 * actionState: each starts only from Ready, and a delayed call sets Ready again.
 */
#include "home/fairy/FairyRoom.h"

#include "data/master/QvMMob.h"
#include "dungeon/actors/QvDGCharMe.h"
#include "frame/QvKit.h"

namespace {

constexpr char kSheet[] = "009/027.plist";
constexpr char kTexture[] = "009/027.pvr.ccz";

struct TileKind {
    const char* frameName;
    int z;
};

constexpr TileKind kTileKinds[] = {
    {"010.1.png", 1}, {"010.6.png", 2}, {"010.3.png", 3}, {"010.2.png", 3}, {"010.4.png", 4},
    {"010.5.png", 4}, {"010.7.png", 4}, {"010.8.png", 4}, {"010.9.png", 4}, {"010.13.png", 3},
};

constexpr int kSide = 10;
// Any other character in the plan is a digit that indexes kTileKinds, so '7' in the top right
// corner picks the eighth entry. Ten kinds are the most that one digit can name.
constexpr char kNoTile = '-';
/// The kind of each tile, by y and then x.
// clang-format off
constexpr char kPlan[kSide][kSide + 1] = {
    "--33333337",
    "-900000004",
    "2000000004",
    "2000000004",
    "2000000004",
    "2000000004",
    "2000000004",
    "2000000004",
    "2000000004",
    "6555555558",
};
// clang-format on

constexpr int kFirstWalkable = 3;
// Both bounds are inclusive, which keeps the fairy on a square of 4 by 4 tiles in the middle of
// the plan.
constexpr int kLastWalkable = 6;
// Higher than the largest tile z, which is 4, so the fairy is drawn in front of every tile.
constexpr int kFairyZ = 10;

bool isWalkable(float coordinate) { return coordinate >= kFirstWalkable && coordinate <= kLastWalkable; }

}  // namespace

// Defined here because the header only declares QvDGCharMe, while releasing the reference needs
// the full type.
FairyRoom::~FairyRoom() = default;

bool FairyRoom::init(QvDGCharMe* character) {
    frames::addSheet(kSheet);
    // Looked up after the sheet is added, which brings the texture in; without it the room is not
    // made.
    Texture* texture = textures::find(kTexture);
    if (!texture || !Node::init()) return false;
    // The room is drawn at twice its size, and nearest filtering keeps the pixel edges sharp.
    texture->setNearestFilter();
    fairy = character;
    setContentSize({500, 150});
    setAnchorPoint({0.5f, 0.5f});
    setScale(2);
    for (int x = 0; x < kSide; ++x) {
        for (int y = 0; y < kSide; ++y) {
            if (kPlan[y][x] != kNoTile) _addMapChip(Vec2(x, y), kPlan[y][x] - '0');
        }
    }
    return true;
}

void FairyRoom::onEnter() {
    Node::onEnter();
    addFairy();
    Qv::fadeIn(this, 0.3f);
    scheduleUpdate();
}

void FairyRoom::onExit() {
    // The character can outlive the room, so it must not keep a pointer to the room's sprite.
    fairy->sprite = nullptr;
    textures::remove(kTexture);
    frames::removeSheet(kSheet);
    Node::onExit();
}

// Only the picture: the character's own update needs a floor.
void FairyRoom::update(float seconds) { fairy->QvDGNode::update(seconds); }

void FairyRoom::fadeOut() {
    runAction(act::fadeOut(0.15f));
    fairy->fadeoutShadow();
}

// One step in x goes 32 right and 16 down, one in y 32 left and 16 down. Tile (3, 5) gives (-64,
// -128).
Vec2 FairyRoom::_convertMapToPos(Vec2 tile) { return {32 * (tile.x - tile.y), -16 * (tile.x + tile.y)}; }

Vec2 FairyRoom::placeOf(Vec2 tile) const {
    // Measures from the middle of the top edge: in a room of 500 by 150, tile (3, 5) lands at
    // (186, 22).
    return Vec2(getContentSize().width / 2, getContentSize().height) + _convertMapToPos(tile);
}

void FairyRoom::_addMapChip(Vec2 tile, int kind) {
    const TileKind& look = kTileKinds[kind];
    Qv::addSprite(this, look.frameName, At::point(placeOf(tile)), look.z)->setAnchorPoint({0.5f, 0});
}

void FairyRoom::addFairy() {
    fairy->mapPosition.x = rng::between(kFirstWalkable, kLastWalkable);
    fairy->mapPosition.y = rng::between(kFirstWalkable, kLastWalkable);
    QvSprite* sprite = QvSprite::createOrBlank(fairy->mob->getPathImage());
    Qv::add(this, sprite, At::point(placeOf(fairy->mapPosition)), kFairyZ)->setAnchorPoint({0.5f, 0});
    sprite->runAction(walkOnAfter(1));
    fairy->sprite = sprite;
    fairy->actionState = ActionState::Ready;
    fairy->makeShadow();
}

Action* FairyRoom::walkOnAfter(float seconds) {
    return act::sequence({act::delay(seconds), act::call([this] { _moveMe(); })});
}

Vec2 FairyRoom::_getMovedPos(Vec2 facing) const { return fairy->getMovePosition(facing); }

bool FairyRoom::_checkMove(Vec2 facing) const {
    const Vec2 tile = _getMovedPos(facing);
    return isWalkable(tile.x) && isWalkable(tile.y);
}

void FairyRoom::_moveMe() {
    // Ending without a new call is enough here: whichever method left Ready has already scheduled
    // the next step itself.
    if (fairy->actionState != ActionState::Ready) return;
    std::vector facings{QvDGChar::LEFT_DOWN, QvDGChar::RIGHT_DOWN, QvDGChar::LEFT_UP, QvDGChar::RIGHT_UP};
    // Drops the steps that would leave the walkable square; at (3, 3), those leading to a
    // coordinate of 2.
    std::erase_if(facings, [this](Vec2 facing) { return !_checkMove(facing); });
    if (facings.empty()) return;

    const Vec2 facing = facings[rng::between(0, static_cast<int>(facings.size()) - 1)];
    fairy->actionState = ActionState::Moving;
    // The map position changes at once, while the sprite takes a second to follow.
    fairy->mapPosition = _getMovedPos(facing);
    fairy->setAngle(facing);
    const auto stand = [this] { fairy->actionState = ActionState::Ready; };
    fairy->sprite->runAction(act::sequence({act::moveTo(1, placeOf(fairy->mapPosition)), act::call(stand)}));
    // Runs alongside the move: the step takes 1 second and the next is due after 3, so the fairy
    // stands for about 2 seconds in between.
    fairy->sprite->runAction(walkOnAfter(3));
}

void FairyRoom::touchFairy() {
    if (fairy->actionState != ActionState::Ready) return;
    QvAudio::playSound(Sound::Tap);
    fairy->animating = false;
    fairy->actionState = ActionState::Casting;
    fairy->sprite->runAnimation(fairy->_getFrameName(), 1);
    const auto stand = [this] {
        fairy->actionState = ActionState::Ready;
        fairy->animating = true;
    };
    // Ready is restored before the wait for the next step begins, so the step due 1.96 seconds
    // after the touch is not blocked by this gesture.
    fairy->sprite->runAction(act::sequence({act::delay(0.96f), act::call(stand), walkOnAfter(1)}));
}
