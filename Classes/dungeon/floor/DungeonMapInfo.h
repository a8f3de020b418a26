#pragma once

#include "frame/QvCommon.h"

namespace eng {
class RenderTexture;
}
class QvDGCharOther;
class QvDGNode;
class QvDGRoom;

/// The minimap: the rooms entered so far, and a dot for the player and for whatever has been seen.
class DungeonMapInfo : public Layer {
public:
    static constexpr Size CHIP_SIZE{16, 8};

    static DungeonMapInfo* create() { return make<DungeonMapInfo>(); }

    void onEnter() override;
    void onExit() override;

    /// Draws a room's floor, and the stairs when they are in it. Does nothing for null or a room that is drawn.
    void addRoomInfo(QvDGRoom* room);
    void clearRoomInfo();

    /// Null when the node is null or has an icon already.
    Sprite* addIconNode(const QvDGNode* node, int z);
    void addIconEnemy(const QvDGNode* enemy);
    void addIconObject(const QvDGNode* object);
    void addIconOther(const QvDGCharOther* other);
    void removeIconNode(const QvDGNode* node);

    void moveCharMePoint(Vec2 mapPosition);
    /// Moves the node's icon to where the node now is.
    void moveNode(const QvDGNode* node);

    Vec2 _convertMapPosition(Vec2 mapPosition) const;
    Size _getMapInfoSize() const { return getContentSize(); }

private:
    struct MapIcon {
        Sprite* sprite;
        const QvDGNode* node;
    };

    Sprite* findIcon(const QvDGNode* node) const;
    void paintAt(Sprite* sprite, Vec2 mapPosition);

    RenderTexture* mapTexture = nullptr;
    std::vector<RefPtr<QvDGRoom>> rooms;
    Sprite* mePoint = nullptr;
    std::vector<MapIcon> icons;
};
