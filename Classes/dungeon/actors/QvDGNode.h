#pragma once

#include <deque>

#include "frame/QvCommon.h"

class QvDGRoom;
class QvSprite;

enum class NodeType { None = 0, Object = 1, Me = 2, Enemy = 3, Other = 4 };

/// Whatever stands on a floor's grid. It covers the 2 x 2 block whose top left cell is its map position, and its origin
/// is the middle of that block. Nothing schedules its `update`: the character manager forwards each frame.
class QvDGNode : public Node {
public:
    /// The grid distance up to which the player's light reaches a node at all.
    static constexpr int kLightReach = 15;

    using Node::init;
    virtual bool init(const std::string& name);
    virtual bool init(const std::string& name, int value);

    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

    virtual void changeImageWithFile(const std::string& name);
    virtual float getOrderZ() const;
    /// The height of the picture's top above the origin.
    virtual float getHeadPoint() const;

    // The grid.

    virtual std::vector<Vec2> getRegion() const;
    static std::vector<Vec2> getRegion(Vec2 cell);
    virtual bool checkOverlapNode(const QvDGNode* other) const;
    virtual bool checkOverlap(Vec2 cell) const;
    virtual bool checkOverlap(const std::vector<Vec2>& cells) const;
    virtual int getOverlapCount(const std::vector<Vec2>& cells) const;
    /// Also sets the place on the map layer, the draw order and the room. Astride two rooms, the node keeps its room.
    virtual void setMapPosition(Vec2 cell);

    // Light.

    virtual void lightUp(int range, int distance);
    virtual void lightUp();
    virtual void lightDown();

    /// Delayed actions wait for each other: the time counts from when the one before has run.
    virtual void setDelayAction(float seconds, std::function<void()> action);
    virtual void actionSwitch(int /*trigger*/) {}

    virtual void makeShadow();
    virtual void fadeoutShadow();

    virtual std::string _getFrameName() const { return "idle_1"; }
    virtual void _refreshSpriteTexture();
    /// Where the sprite rests: on the bottom corner of the block.
    virtual Vec2 _getSpritePosition() const;
    virtual void _resizeShadow();

    NodeType nodeType = NodeType::None;
    Vec2 mapPosition;
    QvDGRoom* room = nullptr;
    QvSprite* sprite = nullptr;  ///< Null off stage, and when there is no picture.
    bool animating = false;

protected:
    static constexpr int kSpriteZ = 10;

    /// Makes `sprite` from the node's file, or else from its folder's fallback.
    void loadSprite();
    void attachSprite(QvSprite* picture);
    /// Does nothing without a sprite.
    void runOnSprite(Action* action);
    void stopSpriteActions();
    void removeShadow();
    /// Lights the node by its distance from the player, if the light reaches that far.
    void lightFromMe();
    /// Adds a puff of smoke to the map layer at the node's feet; `afterwards` follows its last frame.
    Sprite* addSmoke(Action* afterwards);

    int initValue = 1;
    std::string fileName;
    std::string folder = "001";
    Sprite* shadow = nullptr;
    float frameCounter = 0;
    float frameDelay = 10;
    int frameIndex = 0;

private:
    struct DelayAction {
        int frames;
        std::function<void()> action;
    };

    void advanceAnimation();
    void advanceDelayActions();

    std::deque<DelayAction> delayActions;
};
