#pragma once

#include "frame/QvCommon.h"

struct QvDGMapData;
class QvDGRoom;

/// One chip of the floor.
class QvDGMap : public Ref {
public:
    /// The diamond of a chip is the lower half of its picture.
    static constexpr Size CHIP_SIZE{64, 64};
    static constexpr float LIGHTDOWN_COLOR = 80;
    /// The grey of an unlit chip or node.
    static constexpr Color3 kUnlit{int(LIGHTDOWN_COLOR), int(LIGHTDOWN_COLOR), int(LIGHTDOWN_COLOR)};
    static constexpr int kFloorChip = 1;

    /// Patterns mark some floor with other chip numbers; see `QvDGSpot::Type` for what follows from it.
    enum class SubType { Plain = 0, Blocked = 1, Passage = 2 };

    static QvDGMap* create(const QvDGMapData& data) { return makeInit<QvDGMap>(data); }
    bool init(const QvDGMapData& data);

    /// Null when the chip sheet has no frame for the chip.
    Sprite* createMapChip();
    float getOrderZ() const;
    bool isFloor() const { return chipNo == kFloorChip; }

    /// Flickers within the range of a light, and darkens beyond it.
    void lightUp(int range, int distance);
    void lightDown(float seconds);
    static Color3 getLightUpColor(int range, int distance);

    int chipNo = 0;
    SubType chipSubType = SubType::Plain;
    Vec2 mapPosition;
    RefPtr<Sprite> chipSprite;
    QvDGRoom* room = nullptr;

private:
    std::string _getFrameName() const;
};
