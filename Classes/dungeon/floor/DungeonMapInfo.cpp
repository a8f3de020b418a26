/*
 * Draws the minimap in two ways. Room floors and the stairs are painted into one texture and stay
 * until `clearRoomInfo`, while characters and objects are separate sprites that can move or be
 * removed. `rooms` remembers what has been painted, and `icons` ties each dot to its node by
 * pointer. Both kinds are placed by `_convertMapPosition`, so they line up.
 */
#include "dungeon/floor/DungeonMapInfo.h"

#include <algorithm>

#include "dungeon/actors/QvDGCharOther.h"
#include "dungeon/actors/QvDGObject.h"
#include "dungeon/floor/DungeonChar.h"
#include "dungeon/floor/DungeonScene.h"
#include "dungeon/floor/QvDGMap.h"
#include "dungeon/floor/QvDGRoom.h"
#include "engine/gfx/RenderTexture.h"
#include "frame/QvBuilders.h"

namespace {

constexpr char kCellImage[] = "010/400.png";
constexpr char kDotImage[] = "010/401.png";

// Where dots meet, the player covers characters, and characters cover objects.
enum Z { kRoomsZ = 0, kObjectZ = 1, kCharacterZ = 2, kPlayerZ = 3 };

constexpr float kTopMargin = 60;

/// The look of what the player is heading for: the stairs, or the one to be rescued.
void markAsGoal(Sprite* dot) {
    dot->setColor({255, 20, 20});
    dot->setScale(1.25f);
}

}  // namespace

void DungeonMapInfo::onEnter() {
    Layer::onEnter();
    setCascadeOpacity(true);
    setScale(0.5f);

    const Size size = _getMapInfoSize();
    mapTexture = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    Qv::add(this, mapTexture, At::center(), kRoomsZ);

    // Kept outside `icons`. It sits at the origin until `moveCharMePoint` is first called.
    mePoint = Qv::addSprite(this, kDotImage, At::origin(), kPlayerZ);
    mePoint->setColor({255, 255, 50});
    Qv::blink(mePoint, 0, 0.8f, 255, 0.4f);
}

void DungeonMapInfo::onExit() {
    rooms.clear();
    icons.clear();
    Layer::onExit();
}

Vec2 DungeonMapInfo::_convertMapPosition(Vec2 mapPosition) const {
    // Cell (0, 0) lies in the middle, 68 below the top edge: 60 of margin and 8 for one chip. Each
    // column adds 8 to x, each row takes 8 away, and both go down by 4. Cell (3, 1) is thus 16
    // right of the middle and 84 below the top.
    const Size size = _getMapInfoSize();
    return {size.width / 2 + CHIP_SIZE.width / 2 * (mapPosition.x - mapPosition.y),
            size.height - CHIP_SIZE.height / 2 * (mapPosition.x + mapPosition.y) - CHIP_SIZE.height - kTopMargin};
}

void DungeonMapInfo::addRoomInfo(QvDGRoom* room) {
    // `rooms` holds references, so a remembered address cannot pass to another room while it is
    // listed.
    if (!room || std::find(rooms.begin(), rooms.end(), room) != rooms.end()) return;

    const QvDGObject* stairs = DungeonScene::getCharManager()->getObjectTypeStepBar();
    // One sprite serves as a stamp: it is moved and painted once for each floor chip.
    Sprite* cell = Qv::makeSprite(kCellImage);
    cell->setAnchorPoint({0.5f, 0});
    for (const QvDGMap* chip : room->maps) {
        if (!chip->isFloor()) continue;
        paintAt(cell, chip->mapPosition);
        if (stairs && stairs->mapPosition == chip->mapPosition) {
            // Painted after its chip so that it lies on top. It belongs to the texture, so
            // `clearRoomInfo` wipes it along with the rooms.
            Sprite* dot = Qv::makeSprite(kDotImage);
            markAsGoal(dot);
            paintAt(dot, chip->mapPosition);
        }
    }
    rooms.emplace_back(room);
}

void DungeonMapInfo::paintAt(Sprite* sprite, Vec2 mapPosition) {
    sprite->setPosition(_convertMapPosition(mapPosition));
    mapTexture->paint(sprite);
}

// Forgetting the rooms lets `addRoomInfo` paint them again. The dots in `icons` and the player's
// dot are left alone.
void DungeonMapInfo::clearRoomInfo() {
    rooms.clear();
    mapTexture->clear();
}

Sprite* DungeonMapInfo::findIcon(const QvDGNode* node) const {
    const auto found = std::ranges::find(icons, node, &MapIcon::node);
    return found == icons.end() ? nullptr : found->sprite;
}

Sprite* DungeonMapInfo::addIconNode(const QvDGNode* node, int z) {
    // Refusing a second icon keeps one entry per node, and the callers then colour only a dot that
    // is new.
    if (!node || findIcon(node)) return nullptr;
    Sprite* dot = Qv::addSprite(this, kDotImage, At::point(_convertMapPosition(node->mapPosition)), z);
    icons.push_back({dot, node});
    return dot;
}

void DungeonMapInfo::addIconEnemy(const QvDGNode* enemy) {
    if (Sprite* dot = addIconNode(enemy, kCharacterZ)) dot->setColor({179, 112, 234});
}

void DungeonMapInfo::addIconObject(const QvDGNode* object) {
    if (Sprite* dot = addIconNode(object, kObjectZ)) dot->setColor({53, 212, 173});
}

void DungeonMapInfo::addIconOther(const QvDGCharOther* other) {
    Sprite* dot = addIconNode(other, kCharacterZ);
    if (!dot) return;
    if (other->otherKind == OtherKind::RescueTarget) {
        markAsGoal(dot);
    } else {
        dot->setColor({234, 163, 42});
    }
}

void DungeonMapInfo::removeIconNode(const QvDGNode* node) {
    // The sprite must be looked up before the entry is erased, as the entry is what links it to
    // the node.
    removeChild(findIcon(node));
    std::erase_if(icons, [node](const MapIcon& icon) { return icon.node == node; });
}

void DungeonMapInfo::moveCharMePoint(Vec2 mapPosition) { mePoint->setPosition(_convertMapPosition(mapPosition)); }

void DungeonMapInfo::moveNode(const QvDGNode* node) {
    if (Sprite* dot = findIcon(node)) dot->setPosition(_convertMapPosition(node->mapPosition));
}
