/*
 * Lays out a floor from room patterns and turns its chips into sprites and free spots. `init`
 * loads the chip sheet and the patterns, and the other methods depend on its success.
 * `makeRoomData` hands each chosen pattern to its callback, which has to register the room in the
 * `DungeonMap` at once, because the choice for the next cells reads the gates of the rooms already
 * there. `makeFreeSpot` looks up neighbouring chips in the same map, so all of them must be in
 * place by then.
 */
#include "dungeon/floor/QvDGMapMaker.h"

#include <algorithm>
#include <optional>

#include "data/master/QvMDungeon.h"
#include "data/master/QvMMap.h"
#include "dungeon/floor/DungeonMap.h"
#include "dungeon/floor/DungeonScene.h"
#include "dungeon/floor/QvDGRoomData.h"
#include "engine/platform/Files.h"
#include "frame/Qv.h"
#include "frame/QvCodec.h"
#include "frame/QvSettings.h"

namespace {

using Gate = QvDGRoom::RoomGate;

// Columns and rows count from 0, so a drawn floor spans at most 11 by 7 rooms.
constexpr int kLastColumn = 10;
constexpr int kLastRow = 6;

constexpr char kPatternFolder[] = "011";
constexpr char kFallbackSheet[] = "009/0.plist";
constexpr char kFallbackTexture[] = "009/0.pvr.ccz";

/// One of these is drawn for each room while the floor may still grow, and becomes a required gate.
constexpr int kOnwardGates[] = {0, Gate::East, Gate::South, 0, 0};

bool hasGate(int column, int row, int gate) {
    const QvDGRoom* room = DungeonScene::getMapManager()->getRoomWithRoomPosition({column, row});
    return room && (room->gate & gate) != 0;
}

/// Nothing when the block is not all floor. The first chip that is special decides; the corner's own kind is ignored.
std::optional<QvDGSpot::Type> spotTypeAt(const QvDGMap& corner, const DungeonMap& map) {
    using enum QvDGSpot::Type;
    QvDGSpot::Type type = Plain;
    // For a corner at (3, 4) these are the cells (4, 4), (3, 5) and (4, 5).
    for (const Vec2 offset : {Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const QvDGMap* chip = map.getMapWithMapPosition(corner.mapPosition + offset);
        if (!chip || !chip->isFloor()) return std::nullopt;
        // The loop goes on after the type is settled, because a later chip that is not floor must
        // still rule out the whole block.
        if (type != Plain) continue;
        if (chip->chipSubType == QvDGMap::SubType::Passage) {
            type = Passage;
        } else if (chip->room != corner.room) {
            type = BetweenRooms;
        } else if (chip->chipSubType == QvDGMap::SubType::Blocked) {
            type = Blocked;
        }
    }
    return type;
}

}  // namespace

bool QvDGMapMaker::init(DungeonScene* floorScene) {
    scene = floorScene;
    // Both loaders read the dungeon without a check, so a missing one has to be refused here.
    if (!scene || !scene->dungeon) return false;
    rng::srand(static_cast<std::uint32_t>(Qv::getTime()));
    return loadChipSheet() && loadPatterns();
}

bool QvDGMapMaker::loadChipSheet() {
    const QvMDungeon& dungeon = *scene->dungeon;
    // One test decides both files, so the frames and the texture come from the same pair.
    const bool hasOwnSheet = files::exists(dungeon.getPathChipPLIST());
    frames::addSheet(hasOwnSheet ? dungeon.getPathChipPLIST() : kFallbackSheet);
    chipTexture = textures::find(hasOwnSheet ? dungeon.getPathChipPVRCCZ() : kFallbackTexture);
    if (!chipTexture) return false;
    chipTexture->setNearestFilter();
    return true;
}

bool QvDGMapMaker::loadPatterns() {
    const std::string fileName = QvMMap::getPatternFileName(std::to_string(scene->dungeon->pattern));
    const std::string name = Qv::format("%s/%s", kPatternFolder, fileName);
    // A file longer than its chips may take is not read at all.
    const std::optional<std::uintmax_t> size = files::sizeOf(name);
    const std::optional<std::string> text =
        size && *size <= QvMMap::mostPatternFileBytes() ? files::read(name) : std::nullopt;
    const JsonDocument patterns = QvMMap::readPatterns(text.value_or(""));
    // A file that exists but gives no patterns is reported as damaged. A missing one has no size
    // and only makes the loading fail.
    if (!patterns && size) files::reportDamaged(name);
    if (!patterns) return false;
    roomDataList = readRecords<QvDGRoomData>(patterns.get());
    return true;
}

Size QvDGMapMaker::makeRoomData(const RoomCallback& place) const {
    Size used;
    if (!DungeonScene::getMapManager()) return used;

    int placedCount = 0;
    const auto placeAt = [&](QvDGRoomData* pattern, Vec2 roomPosition) {
        if (!pattern) return;
        // The pattern is a shared record, and placing it again overwrites this position. The
        // callback must therefore take what it needs during the call.
        pattern->roomPosition = roomPosition;
        place(pattern);
        ++placedCount;
        // Positions count from 0, hence the 1: rooms at (0, 0) and (2, 1) give a size of 3 by 2.
        used = {std::max(used.width, roomPosition.x + 1), std::max(used.height, roomPosition.y + 1)};
    };

    const std::vector<QvDGMapData>& fixedRooms = scene->dungeon->fixedRooms;
    // A dungeon with fixed rooms skips the drawing. Here `chipNo` holds the id of a pattern and
    // `mapPosition` the room's place.
    if (!fixedRooms.empty()) {
        for (const QvDGMapData& room : fixedRooms) placeAt(getRoomWithID(room.chipNo), room.mapPosition);
        return used;
    }
    // Going row by row from the left means that the rooms to the north and west are settled before
    // a cell is drawn.
    for (int row = 0; row <= kLastRow; ++row) {
        for (int column = 0; column <= kLastColumn; ++column) {
            placeAt(drawRoomFor(column, row, placedCount), {column, row});
        }
    }
    return used;
}

QvDGRoomData* QvDGMapMaker::drawRoomFor(int column, int row, int placedCount) const {
    // A gate that a neighbour opens towards this cell must be met by one on this side.
    const int links = (hasGate(column, row - 1, Gate::South) ? Gate::North : 0) |
                      (hasGate(column - 1, row, Gate::East) ? Gate::West : 0);
    const int roomLimit = scene->dungeon->roomLimit;
    const bool mayGrow = placedCount < roomLimit;
    const bool startsFloor = column == 0 && row == 0 && mayGrow;
    // Apart from the first cell, a room appears only where a gate leads. This holds past the limit
    // too, where such a room closes the open end, so a floor may have more rooms than `roomLimit`.
    if (links == 0 && !startsFloor) return nullptr;

    int required = links;
    // Two of the five entries name a gate, so an eastern and a southern one are each asked for
    // once in five draws on average.
    if (mayGrow) required |= kOnwardGates[rng::between(0, std::ssize(kOnwardGates) - 1)];
    if (roomLimit < 2) required = 0;

    // If only the western neighbour opens this way, north is excluded, so no gate faces a wall or
    // an empty cell.
    int excluded = (Gate::North | Gate::West) & ~links;
    // Once the limit is reached, or at the edge of the grid, no gate may lead further.
    if (!mayGrow || column == kLastColumn) excluded |= Gate::East;
    if (!mayGrow || row == kLastRow) excluded |= Gate::South;
    return getRoomRandom(required, excluded);
}

QvDGRoomData* QvDGMapMaker::getRoomWithID(int id) const {
    return findRecord(roomDataList, [id](const QvDGRoomData& pattern) { return pattern.roomId == id; });
}

QvDGRoomData* QvDGMapMaker::getRoomRandom(int gateRequired, int gatesExcluded) const {
    std::vector<QvDGRoomData*> candidates;
    for (QvDGRoomData* pattern : roomDataList) {
        // Every required gate must be there and no excluded one. Gates in neither set are left to
        // chance.
        if ((pattern->gate & gateRequired) == gateRequired && (pattern->gate & gatesExcluded) == 0) {
            candidates.push_back(pattern);
        }
    }
    return candidates.empty() ? nullptr : candidates[rng::between(0, static_cast<int>(candidates.size()) - 1)];
}

void QvDGMapMaker::makeMapChip(const Chips& chips, const std::function<void(QvDGMap*, Sprite*)>& place) const {
    for (QvDGMap* chip : chips) {
        // A chip without a picture is passed over, so the callback always gets a sprite.
        if (Sprite* sprite = chip->createMapChip()) place(chip, sprite);
    }
}

void QvDGMapMaker::makeFreeSpot(const Chips& chips, const std::function<void(QvDGSpot*)>& place) const {
    for (const QvDGMap* chip : chips) {
        if (!chip->isFloor()) continue;
        const std::optional<QvDGSpot::Type> type = spotTypeAt(*chip, *DungeonScene::getMapManager());
        if (!type) continue;
        QvDGSpot* spot = QvDGSpot::create();
        spot->spotType = *type;
        // A spot stands for a block of two by two chips and takes the position and room of its
        // corner, the chip with the lowest coordinates.
        spot->mapPosition = chip->mapPosition;
        spot->room = chip->room;
        place(spot);
    }
}
