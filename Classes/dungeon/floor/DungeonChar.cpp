/*
 * Keeps everything that is on the floor, fills its lists when the node enters, and moves the turn
 * on from the update of each frame. `turnPhase` and `actingChars` drive it: the player's phase
 * waits for an action, the movers' phase lasts until everyone in `actingChars` has reported an
 * end, and then the enemies attack one by one until none is left to do so. A later update then
 * begins the next player turn. The visitor methods let other code search the same lists without
 * handling them.
 */
#include "dungeon/floor/DungeonChar.h"

#include <algorithm>
#include <stdexcept>

#include "data/master/DungeonAction.h"
#include "data/master/QvMDungeon.h"
#include "data/store/QvDMob.h"
#include "data/store/QvDQuest.h"
#include "dungeon/actors/QvDGCharEnemy.h"
#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/actors/QvDGCharOther.h"
#include "dungeon/actors/QvDGItem.h"
#include "dungeon/actors/QvDGTrap.h"
#include "dungeon/floor/DungeonMap.h"
#include "dungeon/floor/DungeonMapInfo.h"
#include "dungeon/floor/DungeonScene.h"
#include "engine/anim/AnimationPlayer.h"
#include "frame/QvAudio.h"
#include "frame/QvBuilders.h"

namespace {

constexpr char kObjectSheet[] = "006/0.plist";
constexpr char kObjectTexture[] = "006/0.pvr.ccz";
constexpr char kSharedEffects[] = "008/ef_000.ssbp";

/// The kind of extra action that sends its value to every character's switches.
constexpr int kActionSwitch = 1;

/// By index and with a hold on each entry, because a visit may change the list.
template <class T, class Visit>
void visitAll(const DungeonChar::List<T>& list, const Visit& visit) {
    // The size is read anew each round, so an entry that a visit appends is still reached in the
    // same pass.
    for (std::size_t index = 0; index < list.size(); ++index) {
        const RefPtr<T> held = list[index];
        visit(held.get());
    }
}

template <class Visit>
auto onlyAt(Vec2 mapPosition, const Visit& visit) {
    // The visitor is captured by reference, so the filter must not outlive the call it is made
    // for.
    return [mapPosition, &visit](auto* node) {
        if (node->mapPosition == mapPosition) visit(node);
    };
}

template <class T>
void eraseFirst(DungeonChar::List<T>& list, const T* entry) {
    // An entry that is not listed changes nothing, so an end may be reported twice.
    const auto found = std::find(list.begin(), list.end(), entry);
    if (found != list.end()) list.erase(found);
}

void putOnMap(QvDGNode* node, Vec2 mapPosition) {
    node->setMapPosition(mapPosition);
    DungeonScene::getMapManager()->addChild(node, static_cast<int>(node->getOrderZ()));
}

}  // namespace

bool DungeonChar::init() {
    QvAudio::getInstance()->loadWithFileNo(SoundGroup::Dungeon);
    animations::addData(kSharedEffects);
    frames::addSheet(kObjectSheet);
    if (Texture* texture = textures::find(kObjectTexture)) texture->setNearestFilter();
    return true;
}

void DungeonChar::onEnter() {
    Node::onEnter();
    // Has to come first, because it creates `me`, which the lighting needs. Updates start only
    // when both are done.
    populate(*DungeonScene::getInstance()->dungeon);
    me->lightUpChangeRoom();
    me->lightUpMe();
    scheduleUpdate();
}

void DungeonChar::onExit() {
    enemies.clear();
    others.clear();
    objects.clear();
    actingChars.clear();
    frames::removeSheet(kObjectSheet);
    animations::removeAllData();
    Node::onExit();
}

// Each step takes its spots from what the earlier ones have left.
void DungeonChar::populate(QvMDungeon& dungeon) {
    const bool endsInRescue = DungeonScene::checkRescueLevel();
    // On a rescue floor the character to be rescued takes the place of the stairs. The flag is
    // written to the scene's own dungeon, not to a copy, so it stays set after this call.
    if (endsInRescue) dungeon.noStairs = 1;
    if (dungeon.noStairs == 0) addStairs(dungeon);
    addMe(dungeon);
    if (endsInRescue) addOther(QvDGCharOther::createRescue(QvDQuest::getInstance()->getRescueData()));
    dungeon.getEnemyRamdom([this](QvMDungeonEnemy* entry) { addEnemy(QvDGCharEnemy::create(entry)); });
    dungeon.getItemRamdom([this](QvMDungeonItem* entry) { addObjectItem(entry); });
    dungeon.getTrapRamdom([this](QvDGTrap* trap) { addObject(trap); });
    if (dungeon.shop) addOther(QvDGCharOther::createShop(dungeon.shop));
    if (dungeon.metPlayer) addOther(QvDGCharOther::createFriend(dungeon.metPlayer));
}

void DungeonChar::addStairs(const QvMDungeon& dungeon) {
    QvDGObject* stairs = QvDGObject::create();
    stairs->objectType = ObjectType::Stairs;
    addObject(stairs);
    // Overrides the random spot that addObject has just given. A position of (0, 0) means that
    // none is set, so stairs cannot be fixed there.
    if (dungeon.stairsPosition != Vec2()) stairs->setMapPosition(dungeon.stairsPosition);
}

void DungeonChar::addMe(const QvMDungeon& dungeon) {
    QvDGCharMe* character = QvDGCharMe::create(QvDMob::getData());
    if (!character) throw std::runtime_error("the player's character cannot be made");

    Vec2 start = dungeon.startPosition;
    // As with the stairs, (0, 0) stands for no fixed start.
    if (start == Vec2()) {
        const QvDGSpot* spot = DungeonScene::getMapManager()->getFreeSpotRandom();
        if (!spot) throw std::runtime_error("no free spot for the player");
        start = spot->mapPosition;
    }
    me = character;
    putOnMap(me, start);
}

void DungeonChar::update(float seconds) {
    DungeonScene* scene = DungeonScene::getInstance();
    if (scene->playState == PlayState::NotStarted || scene->playState == PlayState::Error) return;
    try {
        // Only a scene in play moves the turn on; in the other states that get this far, the nodes
        // are still updated.
        if (scene->playState == PlayState::Playing) advancePhase();
        getNode([seconds](QvDGNode* node) { node->update(seconds); });
    } catch (const std::exception& error) {
        // Handed to the scene instead of leaving the frame loop. The nodes that had not had their
        // update yet go without it in this frame.
        scene->exceptionError(FloorError::Turn, Qv::format("[%s] %s", "DungeonChar::update()", error.what()));
    } catch (...) {
        // There is nothing to report; the next frame goes on.
    }
}

// Takes one step at most per frame. The player's phase and the attacks have no branch here,
// because calls to the action methods end them.
void DungeonChar::advancePhase() {
    if (turnPhase == TurnPhase::Over) {
        startPlayerTurn();
    } else if (turnPhase == TurnPhase::Movers && actingChars.empty()) {
        // Set before the call, which moves straight on to `Over` when no enemy is attacking. The
        // other way round, that would be overwritten and the turn would stay in `Attacks`.
        turnPhase = TurnPhase::Attacks;
        actionAttackEnemy();
    }
}

void DungeonChar::startPlayerTurn() {
    turnPhase = TurnPhase::Player;
    me->actionStart();
}

// The player steps in the same phase as the movers and is listed with them, so the attacks wait
// for this step too.
void DungeonChar::actionMoveMe() {
    me->actionMove();
    actionMove(true);
}

void DungeonChar::actionMove(bool withMe) {
    // With the player dead nobody starts, and the phase stays as it is.
    if (me->actionState == ActionState::Dead || me->hp < 1) return;

    actingChars.clear();
    if (withMe) actingChars.emplace_back(me);
    List<QvDGChar> movers = findMovers();
    // Nothing would ever be struck off an empty list here, so the attack phase is skipped and the
    // player is up again at once.
    if (movers.empty() && !withMe) {
        startPlayerTurn();
        return;
    }

    // Everyone is listed before anyone starts. A mover that ends its step at once can then be
    // struck off; if it were added afterwards, it would stay and hold up the phase.
    actingChars.insert(actingChars.end(), movers.begin(), movers.end());
    // The nearest step first, which clears the way for those behind.
    std::ranges::stable_sort(movers, {}, [this](const QvDGChar* mover) {
        // Movers at the same distance keep their order, enemies ahead of the others.
        return DungeonMap::getDistance(me->mapPosition, mover->mapPosition);
    });
    for (QvDGChar* mover : movers) {
        mover->actionStart();
        mover->actionMove();
    }
    turnPhase = TurnPhase::Movers;
}

DungeonChar::List<QvDGChar> DungeonChar::findMovers() const {
    List<QvDGChar> movers;
    for (QvDGCharEnemy* enemy : enemies) {
        if (enemy->chaseTarget) movers.emplace_back(enemy);
    }
    for (QvDGCharOther* other : others) {
        // The dead stay in `others`, so this check on the state is what keeps them from moving.
        const bool isIdle = other->actionState == ActionState::Ready || other->actionState == ActionState::Moved;
        if (isIdle && other->otherKind != OtherKind::RescueTarget) movers.emplace_back(other);
    }
    return movers;
}

// Does not change the phase itself: the next update in play finds the list empty and goes on to
// the attacks.
void DungeonChar::actionMoveEnd(QvDGChar* character) { eraseFirst(actingChars, character); }

void DungeonChar::actionAttackMe() {
    // The player is not listed for an attack. What fills the list now is the reactions of struck
    // enemies, and checkDamageEndEnemy is true once they have ended.
    actingChars.clear();
    me->actionState = ActionState::Busy;
    me->actionAttackStart();
}

void DungeonChar::actionAttackEnemy() {
    // The search starts from the front on every call, so an enemy must have left `Attacking`
    // before the next call, or it would be chosen again. List order decides who strikes first.
    const auto next = std::ranges::find_if(
        enemies, [](const QvDGCharEnemy* enemy) { return enemy->actionState == ActionState::Attacking; });
    if (next == enemies.end()) {
        turnPhase = TurnPhase::Over;
    } else {
        (*next)->actionAttackStart();
    }
}

// Shares its list with the movers, so a reaction that begins in their phase also delays the
// attacks.
void DungeonChar::actionDamageEnemy(QvDGCharEnemy* enemy) { actingChars.emplace_back(enemy); }

void DungeonChar::actionDamageEndEnemy(QvDGCharEnemy* enemy) { actionMoveEnd(enemy); }

void DungeonChar::dieEnemy(QvDGCharEnemy* enemy) { removeFromFloor(enemy); }

void DungeonChar::dieOther(QvDGCharOther* other) { removeFromFloor(other); }

void DungeonChar::removeFromFloor(QvDGChar* character) {
    // Since the entry stays listed, this state is how later searches can tell the dead. The list's
    // hold also keeps the character alive after it leaves its parent, so the minimap still gets a
    // valid pointer.
    character->actionState = ActionState::Dead;
    character->removeFromParent();
    DungeonScene::getMapInfo()->removeIconNode(character);
}

void DungeonChar::addEnemy(QvDGCharEnemy* enemy) {
    if (enemy) addDungeonNode(enemies.emplace_back(enemy));
}

void DungeonChar::addOther(QvDGCharOther* other) {
    if (other) addDungeonNode(others.emplace_back(other));
}

void DungeonChar::addObject(QvDGObject* object) {
    if (object) addDungeonNode(objects.emplace_back(object));
}

bool DungeonChar::addDungeonNode(QvDGNode* node) {
    const QvDGSpot* spot = DungeonScene::getMapManager()->getFreeSpotRandom();
    if (spot) putOnMap(node, spot->mapPosition);
    return spot != nullptr;
}

void DungeonChar::addObjectItem(QvMDungeonItem* entry) {
    // The spot is sought before the item is made, so without one there is no item at all, whereas
    // the other kinds stay listed without a place.
    if (const QvDGSpot* spot = DungeonScene::getMapManager()->getFreeSpotRandom()) {
        addObjectItem(QvDGItem::create(entry), spot->mapPosition, false);
    }
}

void DungeonChar::addObjectItem(QvDGItem* item, Vec2 mapPosition, bool icon) {
    if (!item) return;
    objects.emplace_back(item);
    Qv::fadeIn(item, 0.1f);
    putOnMap(item, mapPosition);
    if (icon) DungeonScene::getMapInfo()->addIconObject(item);
}

void DungeonChar::addObjectItem(QvMItem* master, Vec2 mapPosition) {
    addObjectItem(QvDGItem::create(master), mapPosition, true);
}

void DungeonChar::removeObject(QvDGObject* object) {
    // Comes before the erasing, which may drop the last hold on the object and leave the pointer
    // dangling.
    DungeonScene::getMapInfo()->removeIconNode(object);
    eraseFirst(objects, object);
}

void DungeonChar::getChar(const Visitor<QvDGChar>& visit) const {
    // Null until populate has made the player's character.
    if (me) visit(me);
    visitAll(enemies, visit);
    visitAll(others, visit);
}

void DungeonChar::getNode(const Visitor<QvDGNode>& visit) const {
    // Every character is a node, so the node visitor can serve here; the reference wrapper saves a
    // copy of it.
    getChar(std::cref(visit));
    visitAll(objects, visit);
}

void DungeonChar::getCharWithMapPosition(Vec2 mapPosition, const Visitor<QvDGChar>& visit, bool withMe) const {
    if (withMe && me && me->mapPosition == mapPosition) visit(me);
    visitAll(enemies, onlyAt(mapPosition, visit));
    visitAll(others, onlyAt(mapPosition, visit));
}

void DungeonChar::getNodeWithMapPosition(Vec2 mapPosition, const Visitor<QvDGNode>& visit, bool withMe) const {
    getCharWithMapPosition(mapPosition, std::cref(visit), withMe);
    visitAll(objects, onlyAt(mapPosition, visit));
}

void DungeonChar::getObjectWithMapPosition(Vec2 mapPosition, const Visitor<QvDGObject>& visit) const {
    visitAll(objects, onlyAt(mapPosition, visit));
}

void DungeonChar::getEnemyWithMapPosition(Vec2 mapPosition, const Visitor<QvDGCharEnemy>& visit) const {
    visitAll(enemies, onlyAt(mapPosition, visit));
}

void DungeonChar::getOtherWithMapPosition(Vec2 mapPosition, const Visitor<QvDGCharOther>& visit) const {
    visitAll(others, onlyAt(mapPosition, visit));
}

void DungeonChar::getCharWithRoom(const QvDGRoom* room, const Visitor<QvDGChar>& visit) const {
    if (!room) return;
    // Goes by where characters stand, whereas getEnemyWithRoom goes by each enemy's own `room`, so
    // the two can differ. Each chip runs through both lists: 30 chips and 10 characters take 300
    // comparisons.
    for (const QvDGMap* chip : room->maps) getCharWithMapPosition(chip->mapPosition, visit, false);
}

void DungeonChar::getEnemyWithRoom(const QvDGRoom* room, const Visitor<QvDGCharEnemy>& visit) const {
    visitAll(enemies, [&](QvDGCharEnemy* enemy) {
        if (enemy->room == room) visit(enemy);
    });
}

QvDGObject* DungeonChar::getObjectTypeStepBar() const {
    return findRecord(objects, [](const QvDGObject& object) { return object.objectType == ObjectType::Stairs; });
}

bool DungeonChar::checkFreeSpot(const QvDGSpot* spot) const {
    const std::vector<Vec2> region = spot->getRegion();
    bool taken = false;
    // Tests the spot's whole region, not just its position. The visit cannot be cut short, so once
    // something overlaps, `taken` only spares the remaining tests.
    getNode([&](QvDGNode* node) { taken = taken || node->checkOverlap(region); });
    return taken;
}

int DungeonChar::getDistance(Vec2 a, Vec2 b) {
    // From (2, 5) to (4, 1) this gives 2 + 4 = 6. Each difference loses its fraction before the
    // two are added.
    return std::abs(static_cast<int>(a.x - b.x)) + std::abs(static_cast<int>(a.y - b.y));
}

void DungeonChar::lightUpNode(const std::vector<QvDGNode*>& nodes) {
    for (QvDGNode* node : nodes) node->lightUp();
}

void DungeonChar::lightUpCharWithRoom(const QvDGRoom* room) const {
    // The player is not lit here, since getCharWithRoom leaves it out.
    getCharWithRoom(room, [](QvDGNode* node) { node->lightUp(); });
}

void DungeonChar::lightDownNodeAll() const {
    getNode([](QvDGNode* node) { node->lightDown(); });
}

void DungeonChar::startExtraAction(const DungeonAction& action) const {
    // Other kinds are passed over, so a list of actions may mix them.
    if (action.kind != kActionSwitch) return;
    getChar([&](QvDGChar* character) {
        if (character->checkEnableAction()) character->actionSwitch(action.value);
    });
}

void DungeonChar::startExtraAction(const std::vector<DungeonAction>& actions) const {
    for (const DungeonAction& action : actions) startExtraAction(action);
}

void DungeonChar::startTrapVisibleAll() const {
    visitAll(objects, [](QvDGObject* object) {
        // The cast gives null for stairs and items. Traps that are already shown or spent are
        // turned away by actionVisible, so calling this again changes nothing.
        if (auto* trap = dynamic_cast<QvDGTrap*>(object)) trap->actionVisible();
    });
}
