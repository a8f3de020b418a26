/*
 * Puts an item on the floor and hands it over when a character ends its move on its cell. The
 * overlap event leads to `pickUp`, which checks for room in the bag and lets `collect` credit the
 * money, apply the effect or store the item. The text that `collect` returns goes to the history
 * log, and the node then flies off while the turn goes on through `done`.
 */
#include "dungeon/actors/QvDGItem.h"

#include "data/master/QvMDungeonItem.h"
#include "data/master/QvMItem.h"
#include "data/store/QvDItem.h"
#include "dungeon/actors/DungeonSound.h"
#include "dungeon/actors/LogColor.h"
#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/floor/DungeonChar.h"
#include "dungeon/floor/DungeonScene.h"
#include "dungeon/hud/DungeonMainUI.h"
#include "frame/QvKit.h"

namespace {

using ItemType = QvMItem::ItemType;

/// The kind of instant item that is absorbed rather than picked up.
constexpr int kKindSpirit = 1;
constexpr const char* kPickedUp = "%s 撿到了 %s ！";

// Money and instant items take no bag space, so a full bag does not block them.
bool goesIntoBag(const QvMItem& item) { return item.type != ItemType::Money && item.type != ItemType::Instant; }

}  // namespace

QvDGItem* QvDGItem::create(QvMDungeonItem* record) {
    QvDGItem* node = record ? create(record->item) : nullptr;
    // Set only after `init` has run, so code that needs the record belongs in `onEnter` or later.
    if (node) node->dungeonItem = record;
    return node;
}

bool QvDGItem::init(QvMItem* master) {
    if (!master || !QvDGObject::init(master->getDungeonFileName())) return false;
    item = master;
    // These settings must follow the base `init`, which turns animation off and sets the object
    // folder.
    objectType = ObjectType::Item;
    passable = true;
    animating = true;
    folder = "003";
    setCascadeOpacity(true);
    return true;
}

void QvDGItem::onEnter() {
    QvDGNode::onEnter();  // NOLINT(bugprone-parent-virtual-call): unlike other objects, an item is animated.
    makeShadow();
    // A fixed position of (0, 0) counts as none. The light comes afterwards because it depends on
    // the distance from this cell.
    if (dungeonItem && dungeonItem->fixedPosition != Vec2()) setMapPosition(dungeonItem->fixedPosition);
    lightFromMe();
}

void QvDGItem::objectEventOverlap(QvDGNode* who, std::function<void()> done) {
    try {
        pickUp(who, done);
    } catch (const std::exception& error) {
        DungeonScene::getInstance()->exceptionError(
            FloorError::ItemPickUp + item->id, Qv::format("[%s] %s", "QvDGItem::objectEventOverlap()", error.what()));
    }
}

void QvDGItem::pickUp(const QvDGNode* who, const std::function<void()>& done) {
    if (goesIntoBag(*item) && !QvDItem::getInstance()->checkAddItem(1)) {
        DungeonScene::addHistoryLog("道具已滿，無法撿起！", LogColor::Warning);
        // The item stays where it is, but the turn must still go on.
        done();
        return;
    }
    DungeonChar* manager = DungeonScene::getCharManager();
    DungeonScene::addHistoryLog(collect(), LogColor::PickUp);
    if (dungeonItem) manager->startExtraAction(dungeonItem->pickUpActions);
    flyAway(who->getHeadPoint() + 5);
    done();
    DungeonScene::getMainUI()->actionHelperTalk(QvMHelperTalk::HelperTalkType::PickingUp, 0);
    manager->removeObject(this);
}

std::string QvDGItem::collect() {
    QvDGCharMe* me = DungeonScene::getMe();
    if (item->type == ItemType::Money) {
        DungeonSound::play(DungeonSound::Coins);
        int amount = 0;
        // A record with value 0 gives a random sum; without a record the amount stays 0.
        if (dungeonItem) amount = dungeonItem->value != 0 ? dungeonItem->value.get() : dungeonItem->getRandomMoney();
        // The line tells what reached the purse, bonus included.
        const int credited = me->addMoney(amount);
        return Qv::format(kPickedUp, me->name, Qv::toMoney(credited) + item->name);
    }

    DungeonSound::play(DungeonSound::PickUp);
    if (item->type == ItemType::Instant) {
        me->applyITEM(item);
        return Qv::format(item->kind == kKindSpirit ? "%s 吸收了 %s ！" : kPickedUp, me->name, item->name);
    }
    QvDItem::getInstance()->addItem(item->id, true);
    DungeonScene::getMainUI()->refreshItemCount();
    return Qv::format(kPickedUp, me->name, item->name);
}

void QvDGItem::flyAway(float height) {
    removeShadow();
    animating = false;
    if (!sprite) {
        removeFromParent();
        return;
    }
    // The picture rises for 0.15 s, hangs for 0.1 s and fades for 0.2 s, so the node leaves its
    // parent after about 0.45 s.
    sprite->runAction(act::sequence({act::moveBy(0.15f, {0, height}), act::delay(0.1f),
                                     act::spawn({act::fadeOut(0.2f), act::easeBackIn(act::moveBy(0.2f, {0, 20}))}),
                                     act::call([this] { removeFromParent(); })}));
}
