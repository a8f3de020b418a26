/*
 * Builds the floor when the layer enters the scene, then answers look-ups by cell and marks attack
 * ranges. The map maker supplies rooms and their chips first, then the chip sprites, then the free
 * spots, and the later steps read the `maps` list that the first one fills. The vectors hold the
 * references to rooms, chips and spots, while the indexes find them by position. Both conversions
 * between cells and layer positions rest on the same two step sizes.
 */
#include "dungeon/floor/DungeonMap.h"

#include <algorithm>
#include <map>

#include "data/master/QvMDungeon.h"
#include "dungeon/actors/QvDGCharEnemy.h"
#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/actors/QvDGObject.h"
#include "dungeon/floor/ChipGroup.h"
#include "dungeon/floor/DungeonChar.h"
#include "dungeon/floor/DungeonScene.h"
#include "dungeon/floor/QvDGMapMaker.h"
#include "dungeon/floor/QvDGRoomData.h"
#include "frame/QvBuilders.h"

namespace {

/// How far one column or row moves on the layer.
constexpr float kStepX = QvDGMap::CHIP_SIZE.width / 2;
constexpr float kStepY = QvDGMap::CHIP_SIZE.height / 4;

constexpr int kFreeSpotTries = 100;
constexpr float kLightDownSeconds = 0.1f;
constexpr int kMarkerTag = -11;
constexpr int kMarkerZOffset = -5;

// The cell itself comes first, because the search takes the first spot that fits.
constexpr Vec2 kCellAndAround[] = {{0, 0}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}};

bool holdsItem(Vec2 cell) {
    bool found = false;
    // The visitor sees one object after another, so an earlier find must survive the later ones.
    DungeonScene::getCharManager()->getObjectWithMapPosition(
        cell, [&](const QvDGObject* object) { found = found || object->objectType == ObjectType::Item; });
    return found;
}

bool holdsEnemy(Vec2 cell) {
    // Leaves it to the enemy to say which cells it covers, instead of comparing its position.
    return std::ranges::any_of(DungeonScene::getCharManager()->getEnemy(),
                               [cell](QvDGNode* enemy) { return enemy->checkOverlap(cell); });
}

// One round takes 0.85 seconds. The marker shrinks back to its normal size while it is fully
// faded, so only the growth is seen.
Action* makeMarkerPulse() {
    return act::forever(act::sequence({
        act::spawn({act::fadeOut(0.35f), act::scaleTo(0.35f, 1.4f)}),
        act::scaleTo(0.1f, 1),
        act::fadeIn(0.4f),
    }));
}

}  // namespace

// Columns run right and down, rows left and down. Cell (2, 1) lies one `kStepX` to the right and
// three `kStepY` below the origin.
Vec2 DungeonMap::convertMapToPos(Vec2 mapPosition) {
    return {kStepX * (mapPosition.x - mapPosition.y), -kStepY * (mapPosition.x + mapPosition.y)};
}

Vec2 DungeonMap::convertPosToMap(Vec2 position) {
    // The tenth keeps a chip's own position on its cell.
    const float depth = 0.1f - position.y;
    // Undoes `convertMapToPos`. For the position of cell (2, 1), `depth` is three `kStepY` plus
    // 0.1, the column comes out just above 2 and the row just above 1, and truncation gives (2,
    // 1). Truncation goes towards zero, so this holds for coordinates from zero up.
    const float column = std::trunc((position.x + kStepX * (depth / kStepY)) / QvDGMap::CHIP_SIZE.width);
    return {column, std::trunc((depth - kStepY * column) / kStepY)};
}

int DungeonMap::getDistance(Vec2 a, Vec2 b) {
    int distance = DungeonChar::getDistance(a, b);
    // Both corrections can apply. From (1, 1) to (3, 3) the distance drops by one, from (3, 3) to
    // (1, 1) it grows by one, and from (1, 3) to (3, 1) they cancel out.
    if (a.x != b.x && a.y != b.y && (a.x < b.x || a.y < b.y)) --distance;
    if (a.x > b.x || a.y > b.y) ++distance;
    return distance;
}

void DungeonMap::onEnter() {
    Layer::onEnter();
    DungeonScene* scene = DungeonScene::getInstance();
    const QvDGMapMaker* maker = QvDGMapMaker::create(scene);
    if (!maker) return;

    size = maker->makeRoomData([&](QvDGRoomData* pattern) { addRoom(pattern, scene->dungeon->roomSize); });
    addChipSprites(*maker);
    maker->makeFreeSpot(maps, [this](QvDGSpot* spot) {
        spots.emplace_back(spot);
        spotIndex.add(spot->mapPosition, spot);
    });
}

void DungeonMap::onExit() {
    Layer::onExit();
    // The indexes are emptied before the vectors let go of the objects, so no entry outlives what
    // it refers to.
    roomIndex.clear();
    mapIndex.clear();
    spotIndex.clear();
    rooms.clear();
    maps.clear();
    spots.clear();
}

void DungeonMap::addRoom(QvDGRoomData* pattern, int roomSize) {
    QvDGRoom* room = rooms.emplace_back(QvDGRoom::create(pattern));
    roomIndex.add(room->roomPosition, room);
    // The offset is the room's first cell: with a `roomSize` of 10, room (2, 1) passes (20, 10).
    pattern->convertMap(room->roomPosition * static_cast<float>(roomSize), [&](QvDGMap* chip) {
        // `getRoomWithMapPosition` and the grouping in `addChipSprites` both depend on this link.
        chip->room = room;
        room->maps.emplace_back(chip);
        maps.emplace_back(chip);
        mapIndex.add(chip->mapPosition, chip);
    });
}

// The chips of one z form a band, and a band holds one run for each room. They are drawn in the same order as if each
// were a child of the layer.
void DungeonMap::addChipSprites(const QvDGMapMaker& maker) {
    struct Band {
        ChipGroup* group = nullptr;
        ChipGroup* run = nullptr;
        const QvDGRoom* roomOfRun = nullptr;
    };
    std::map<int, Band> bands;
    maker.makeMapChip(maps, [&](const QvDGMap* chip, Sprite* sprite) {
        Band& band = bands[static_cast<int>(chip->getOrderZ())];
        if (!band.group) band.group = make<ChipGroup>();
        // Chips must arrive room by room within a band, since a new run starts whenever the room
        // differs from that of the chip before.
        if (band.roomOfRun != chip->room) {
            band.run = band.group->addChild(make<ChipGroup>());
            band.roomOfRun = chip->room;
        }
        // The position must be set before the bounding boxes are read below, as they depend on it.
        sprite->setPosition(convertMapToPos(chip->mapPosition));
        band.run->addChild(sprite);
        band.run->cover(sprite->getBoundingBox());
        band.group->cover(sprite->getBoundingBox());
    });
    for (const auto& [z, band] : bands) addChild(band.group, z);
}

void DungeonMap::getMapWithMapPosition(const std::vector<Vec2>& mapPositions,
                                       const std::function<void(QvDGMap*)>& visit) const {
    if (maps.empty()) return;
    for (const Vec2 mapPosition : mapPositions) visit(getMapWithMapPosition(mapPosition));
}

QvDGRoom* DungeonMap::getRoomWithMapPosition(Vec2 mapPosition) const {
    const QvDGMap* chip = getMapWithMapPosition(mapPosition);
    return chip ? chip->room : nullptr;
}

QvDGSpot* DungeonMap::getSpotWithMapPositionCircle(Vec2 mapPosition) const {
    for (const Vec2 offset : kCellAndAround) {
        QvDGSpot* spot = getSpotWithMapPosition(mapPosition + offset);
        if (spot && !holdsItem(spot->mapPosition)) return spot;
    }
    return nullptr;
}

QvDGSpot* DungeonMap::getFreeSpotRandom() const {
    if (spots.empty()) return nullptr;
    for (int tries = 0; tries < kFreeSpotTries; ++tries) {
        QvDGSpot* spot = spots[rng::between(0, static_cast<int>(spots.size()) - 1)];
        // A true answer from `checkFreeSpot` rules the spot out. As the draws are random and
        // limited, null can come back even when a free spot exists.
        if (spot->spotType == QvDGSpot::Type::Plain && !DungeonScene::getCharManager()->checkFreeSpot(spot)) {
            return spot;
        }
    }
    return nullptr;
}

void DungeonMap::lightDownMap() {
    for (QvDGMap* chip : maps) chip->lightDown(kLightDownSeconds);
}

void DungeonMap::lightDownRoom(const QvDGRoom* room) {
    if (!room) return;
    for (QvDGMap* chip : room->maps) chip->lightDown(kLightDownSeconds);
}

void DungeonMap::showAttackHit(const std::vector<Vec2>& cells) {
    hideAttackHit();
    for (const Vec2 cell : cells) {
        const At centre = At::point(convertMapToPos(cell) + Vec2(0, kStepY));
        // Cells lower on the screen get a higher z and cover those behind them: cell (4, 3) gets
        // 2.
        const int z = static_cast<int>(cell.x + cell.y) + kMarkerZOffset;
        Sprite* marker = Qv::addPixelArt(this, "010/103.pvr.ccz", centre, z, kMarkerTag);
        if (holdsEnemy(cell)) {
            marker->setColor({255, 50, 10});
            marker->runAction(makeMarkerPulse());
        } else {
            marker->setColor({220, 190, 50});
        }
    }
}

// Expects a player to be on the floor.
void DungeonMap::showAttackHitMe() { showAttackHit(DungeonScene::getMe()->getAttackHit()); }

void DungeonMap::hideAttackHit() {
    for (Node* marker : getChildrenByTag(kMarkerTag)) removeChild(marker);
}
