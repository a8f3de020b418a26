/*
 * Holds one chip of the floor, its picture and its lighting. `init` splits the number from the
 * data into a chip to draw and a sub type, and `createMapChip` makes the sprite that `lightUp` and
 * `lightDown` tint from then on. Without a sprite, both do nothing.
 */
#include "dungeon/floor/QvDGMap.h"

#include <algorithm>

#include "data/master/QvDGMapData.h"
#include "frame/QvFormat.h"

namespace {

constexpr int kBlockedFloorChip = 31;
constexpr int kPassageFloorChip = 32;

/// What each chip number adds to the draw order of its cell.
constexpr int kOrderOffsets[] = {0, -10, 1, 1, 2, 2, 1, 1, 1, 2, 2, 1, 1};

/// Falls evenly from white, at no distance, to the unlit grey at the range.
Color3 greyAt(int range, int distance) {
    if (distance < 1) return kWhite;
    // With a range of 5 the step is (80 - 255) / 5 = -35, so distance 2 gives 185 and distance 5
    // gives 80. `max` stops the fall there.
    const float step = (QvDGMap::LIGHTDOWN_COLOR - 255) / static_cast<float>(range);
    const int level = static_cast<int>(std::max(QvDGMap::LIGHTDOWN_COLOR, step * static_cast<float>(distance) + 255));
    return {level, level, level};
}

}  // namespace

bool QvDGMap::init(const QvDGMapData& data) {
    mapPosition = data.mapPosition;
    if (data.chipNo == kBlockedFloorChip) chipSubType = SubType::Blocked;
    if (data.chipNo == kPassageFloorChip) chipSubType = SubType::Passage;
    // Chip 31 becomes floor chip 1 marked `Blocked`, so it looks like floor and `isFloor` accepts
    // it. Chip 5 keeps its number.
    chipNo = chipSubType == SubType::Plain ? data.chipNo : kFloorChip;
    return true;
}

std::string QvDGMap::_getFrameName() const { return Qv::format("010.%d.png", chipNo); }

Sprite* QvDGMap::createMapChip() {
    chipSprite = Sprite::createWithFrameName(_getFrameName());
    if (chipSprite) {
        chipSprite->setAnchorPoint({0.5f, 0});
        chipSprite->setColor(kUnlit);
    }
    return chipSprite;
}

// At cell (3, 4), floor chip 1 gets 7 - 10 = -3 and chip 4 gets 7 + 2 = 9. Numbers outside the
// table add nothing.
float QvDGMap::getOrderZ() const {
    const int offset = chipNo >= 0 && chipNo < std::ssize(kOrderOffsets) ? kOrderOffsets[chipNo] : 0;
    return mapPosition.x + mapPosition.y + static_cast<float>(offset);
}

// One step nearer than the chip really is: at range 5 and distance 2 the flicker runs between 220
// and 185.
Color3 QvDGMap::getLightUpColor(int range, int distance) { return greyAt(range, distance - 1); }

void QvDGMap::lightUp(int range, int distance) {
    if (!chipSprite) return;
    if (distance > range) {
        lightDown(0.15f);
        return;
    }
    // The flicker repeats forever, so the old one must end before another starts.
    chipSprite->stopAllActions();
    chipSprite->runAction(act::forever(act::sequence({
        act::tintTo(0.5f, getLightUpColor(range, distance)),
        act::delay(1),
        act::tintTo(1, greyAt(range, distance)),
    })));
}

void QvDGMap::lightDown(float seconds) {
    if (!chipSprite) return;
    if (chipSprite->getRunningActionCount() > 0) chipSprite->stopAllActions();
    if (chipSprite->getColor() != kUnlit) chipSprite->runAction(act::tintTo(seconds, kUnlit));
}
