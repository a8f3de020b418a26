/*
 * Gives everything on the grid its cell, picture, shadow, light and queue of delayed actions.
 * Entering the stage creates the sprite, and leaving it clears the pointers, so the picture
 * methods check for null first. Each `update` advances the animation and then the queue, both
 * counted in calls and not in elapsed seconds. `setMapPosition` keeps the cell, the place on the
 * map, the draw order and the room in step, so `mapPosition` should not be written directly.
 */
#include "dungeon/actors/QvDGNode.h"

#include <algorithm>

#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/floor/DungeonMap.h"
#include "dungeon/floor/DungeonScene.h"
#include "frame/QvKit.h"

namespace {

constexpr float kSecondsPerFrame = 0.016666668f;
constexpr float kHalfChip = QvDGMap::CHIP_SIZE.height / 2;
constexpr int kShadowZ = -1;
constexpr int kSmokeFrames = 6;
constexpr int kSmokeLift = 12;

}  // namespace

bool QvDGNode::init(const std::string& name) {
    fileName = name;
    return Node::init();
}

bool QvDGNode::init(const std::string& name, int value) {
    initValue = value;
    return QvDGNode::init(name);
}

void QvDGNode::onEnter() {
    Node::onEnter();
    loadSprite();
}

void QvDGNode::onExit() {
    sprite = nullptr;
    shadow = nullptr;
    room = nullptr;
    Node::onExit();
}

void QvDGNode::update(float) {
    // A node whose type was never set stands still: neither its animation nor its delayed actions
    // advance.
    if (nodeType == NodeType::None) return;
    if (animating && sprite) advanceAnimation();
    advanceDelayActions();
}

// The picture.

void QvDGNode::loadSprite() {
    QvSprite* picture = QvSprite::create(folder + "/" + fileName);
    attachSprite(picture ? picture : QvSprite::create(folder + "/0"));
}

void QvDGNode::attachSprite(QvSprite* picture) {
    sprite = picture;
    if (!sprite) return;
    // The shadow must not give away what is still hidden.
    sprite->setCascadeOpacity(true);
    // Anchored at the bottom centre, pictures of different heights all stand on the same point.
    sprite->setAnchorPoint({0.5f, 0});
    sprite->setPosition(_getSpritePosition());
    addChild(sprite, kSpriteZ);
}

void QvDGNode::changeImageWithFile(const std::string& name) {
    // Without a sprite the new name is not kept either, so a later `loadSprite` still uses the old
    // file.
    if (!sprite) return;
    fileName = name;
    if (!sprite->initFile(folder + "/" + name)) sprite->initFile(folder + "/0");
    sprite->setAnchorPoint({0.5f, 0});
    sprite->setPosition(_getSpritePosition());
}

// The texture changes only when the due frame does. With a delay of 10 and a speed of 1, counters
// 0 to 9 show frame 0 and 10 shows frame 1. With four frames, the counter returns to 0 on reaching
// 40, before frame 4 could be drawn.
void QvDGNode::advanceAnimation() {
    const auto dueFrame = [this] { return static_cast<int>(frameCounter / frameDelay); };
    if (dueFrame() != frameIndex) {
        frameIndex = dueFrame();
        _refreshSpriteTexture();
        _resizeShadow();
    }
    frameCounter += DungeonScene::getSpeed();
    if (dueFrame() >= sprite->getFrameCount(_getFrameName())) frameCounter = 0;
}

void QvDGNode::_refreshSpriteTexture() {
    if (sprite) sprite->changeTexture(_getFrameName(), frameIndex);
}

Vec2 QvDGNode::_getSpritePosition() const { return {0, -kHalfChip}; }

float QvDGNode::getHeadPoint() const { return (sprite ? sprite->getContentSize().height : 0) - kHalfChip; }

void QvDGNode::runOnSprite(Action* action) {
    if (sprite) sprite->runAction(action);
}

void QvDGNode::stopSpriteActions() {
    if (!sprite) return;
    sprite->stopAllActions();
    sprite->setVisible(true);  // A blink may have been cut short.
}

// The smoke belongs to the map layer, so it can outlast this node. Nothing here removes it; that
// is left to `afterwards`, which runs after up to six puffs of 0.1 s each.
Sprite* QvDGNode::addSmoke(Action* afterwards) {
    std::vector<SpriteFrame*> puffs;
    for (int number = 1; number <= kSmokeFrames; ++number) {
        if (SpriteFrame* frame = frames::get(Qv::format("006.2.3_%d.png", number))) puffs.push_back(frame);
    }
    const Vec2 feet = getPosition() - Vec2(0, QvDGMap::CHIP_SIZE.height / 4);
    Sprite* smoke = Qv::addSprite(DungeonScene::getMapManager(), "006.2.3_1.png", At::point(feet),
                                  static_cast<int>(getOrderZ() + kSmokeLift));
    smoke->setAnchorPoint({0.5f, 0});
    smoke->runAction(act::sequence({act::animate(puffs, 0.1f), afterwards}));
    return smoke;
}

// The shadow.

void QvDGNode::makeShadow() {
    if (!sprite) return;
    // Drops an earlier shadow first, so that repeated calls never stack two.
    removeShadow();
    shadow = Qv::addPixelArt(sprite, "010/102.pvr.ccz", At::origin(), kShadowZ);
    Qv::fadeIn(shadow, 0.3f);
    _resizeShadow();
}

void QvDGNode::_resizeShadow() {
    // The width check also guards the division below. A sprite 48 wide over a shadow 32 wide gives
    // a scale of 1.5 + 0.2 = 1.7.
    if (!sprite || !shadow || shadow->getContentSize().width <= 0) return;
    shadow->setScale(sprite->getContentSize().width / shadow->getContentSize().width + 0.2f);
    shadow->placeBottom(0, kHalfChip);
}

void QvDGNode::fadeoutShadow() {
    if (shadow) shadow->runAction(act::fadeOut(0.2f));
}

void QvDGNode::removeShadow() {
    if (shadow) shadow->removeFromParent();
    shadow = nullptr;
}

// The grid.

float QvDGNode::getOrderZ() const { return mapPosition.x + mapPosition.y + 2; }

std::vector<Vec2> QvDGNode::getRegion() const { return getRegion(mapPosition); }

std::vector<Vec2> QvDGNode::getRegion(Vec2 cell) { return QvDGSpot::blockAt(cell); }

bool QvDGNode::checkOverlapNode(const QvDGNode* other) const { return other && checkOverlap(other->getRegion()); }

bool QvDGNode::checkOverlap(Vec2 cell) const { return std::ranges::count(getRegion(), cell) > 0; }

bool QvDGNode::checkOverlap(const std::vector<Vec2>& cells) const { return getOverlapCount(cells) > 0; }

// Counts the given cells that lie in this node's region, repeated ones each time. For a node at
// (3, 3), the cells (4, 4) and (5, 4) give 1.
int QvDGNode::getOverlapCount(const std::vector<Vec2>& cells) const {
    const std::vector<Vec2> region = getRegion();
    return static_cast<int>(
        std::ranges::count_if(cells, [&](Vec2 cell) { return std::ranges::count(region, cell) > 0; }));
}

void QvDGNode::setMapPosition(Vec2 cell) {
    // Setting the current cell again skips everything below, the room lookup included.
    if (cell == mapPosition) return;
    mapPosition = cell;
    setPosition(DungeonMap::convertMapToPos(cell));
    setZOrder(static_cast<int>(getOrderZ()));

    const DungeonMap* map = DungeonScene::getMapManager();
    if (!map) return;
    QvDGRoom* entered = map->getRoomWithMapPosition(cell);
    // Compares the rooms at two opposite corners of the block; if they differ, the node is between
    // rooms and keeps the old one.
    if (entered == map->getRoomWithMapPosition(cell + Vec2(1, 1))) room = entered;
}

// Light.

void QvDGNode::lightUp(int range, int distance) {
    if (sprite) sprite->setColor(QvDGMap::getLightUpColor(range, distance));
}

void QvDGNode::lightUp() {
    if (sprite) sprite->setColor(kWhite);
}

void QvDGNode::lightDown() {
    if (sprite) sprite->setColor(QvDGMap::kUnlit);
}

void QvDGNode::lightFromMe() {
    const QvDGCharMe* me = DungeonScene::getMe();
    if (!me) return;
    const int distance = DungeonMap::getDistance(me->mapPosition, mapPosition);
    // Beyond the reach the colour is left as it was, not darkened.
    if (distance <= kLightReach) lightUp(me->lightRange, distance);
}

// Delayed actions.

void QvDGNode::setDelayAction(float seconds, std::function<void()> action) {
    // An entry without a frame to count would be dropped, and a turn that waits for it would never end.
    const int frames = std::max(1, static_cast<int>(seconds / kSecondsPerFrame + 0.9f));
    // Adding 0.9 rounds nearly every fraction up: 0.02 s is 1.2 frames and becomes 2.
    delayActions.push_back({frames, std::move(action)});
}

// Only the front entry counts down. It runs at 0 and is dropped one update later, so the function
// is not destroyed while it is still running. Two entries of one frame each therefore run on the
// first and third updates.
void QvDGNode::advanceDelayActions() {
    if (delayActions.empty()) return;
    DelayAction& first = delayActions.front();
    --first.frames;
    if (first.frames == 0) {
        first.action();
    } else if (first.frames < 0) {
        delayActions.pop_front();
    }
}
