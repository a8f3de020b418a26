#pragma once

#include "dungeon/actors/QvDGNode.h"

class QvDGChar;

enum class ObjectType { Plain = 0, Item = 1, Trap = 2, Stairs = 3 };

/// Something that lies on the floor. As it is, it serves for the stairs: set `objectType` before it enters the stage.
class QvDGObject : public QvDGNode {
public:
    static QvDGObject* create() { return make<QvDGObject>(); }
    static QvDGObject* create(const std::string& name) { return makeInit<QvDGObject>(name); }
    using QvDGNode::init;
    bool init() override;
    bool init(const std::string& name) override;
    void initObject();

    void onEnter() override;
    float getOrderZ() const override;

    /// A character has ended its move here. Its turn goes on when `done` is called.
    virtual void objectEventOverlap(QvDGNode* who, std::function<void()> done);
    virtual void objectEventAttackHit(QvDGChar* /*attacker*/) {}

    ObjectType objectType = ObjectType::Plain;
    bool passable = false;
    bool active = true;  ///< Whether it still reacts to being stepped on.
};
