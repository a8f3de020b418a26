/*
 * Sets up what lies on the floor and, for stairs, offers the way to the next level. `objectType`
 * must be set before the node enters the stage, since `onEnter` picks the flat picture by it and
 * makes traps and stairs passable.
 */
#include "dungeon/actors/QvDGObject.h"

#include "dungeon/floor/DungeonScene.h"
#include "dungeon/hud/DungeonNext.h"
#include "frame/QvSprite.h"

namespace {

/// Puts what lies flat under the actors around it.
constexpr int kFlatDepth = 8;

bool liesFlat(ObjectType type) { return type == ObjectType::Trap || type == ObjectType::Stairs; }

}  // namespace

bool QvDGObject::init() {
    initObject();
    return Node::init();
}

bool QvDGObject::init(const std::string& name) {
    initObject();
    return QvDGNode::init(name);
}

void QvDGObject::initObject() {
    animating = false;
    nodeType = NodeType::Object;
    folder = "006";
}

void QvDGObject::onEnter() {
    Node::onEnter();  // NOLINT(bugprone-parent-virtual-call): an object has no animated sprite.
    if (!liesFlat(objectType)) return;
    passable = true;
    attachSprite(QvSprite::createOneFrameName(objectType == ObjectType::Trap ? "006.2.0.png" : "006.1.1.png"));
}

// At (3, 4) an upright node has order 9, while a trap or stairs there gets 1.
float QvDGObject::getOrderZ() const { return QvDGNode::getOrderZ() - (liesFlat(objectType) ? kFlatDepth : 0); }

void QvDGObject::objectEventOverlap(QvDGNode*, std::function<void()> done) {
    if (objectType != ObjectType::Stairs) return;
    DungeonScene* scene = DungeonScene::getInstance();
    DungeonNext* dialog = DungeonNext::create();
    dialog->onNext = [scene] { scene->nextLevel(); };
    dialog->onNextAndPause = [scene] { scene->nextAndPause(); };
    // The turn waits for the dialog: `done` is handed over here and not called directly.
    dialog->onClose = std::move(done);
    scene->addChild(dialog, FloorZ::Stairs);
}
