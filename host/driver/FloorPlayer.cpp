/*
 * Picks and makes one move per turn on a dungeon floor. takeTurn tries a chain of aims in order of
 * urgency, and the first that finds something to do uses up the turn. Walks share one
 * breadth-first search that yields just its first step, so the way is worked out anew each turn as
 * others move. Two memories outlast the turn: the rooms stood in, which decide what counts as
 * seen, and the turns spent on each character, which end hopeless fights.
 */
#include "driver/FloorPlayer.h"

#include <deque>

#include "data/master/QvMMob.h"
#include "data/owned/QvOItem.h"
#include "data/store/QvDItem.h"
#include "dungeon/actors/QvDGCharEnemy.h"
#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/actors/QvDGCharOther.h"
#include "dungeon/actors/QvDGItem.h"
#include "dungeon/actors/QvDGTrap.h"
#include "dungeon/floor/DungeonChar.h"
#include "dungeon/floor/DungeonMap.h"
#include "dungeon/floor/DungeonScene.h"

namespace driver {
namespace {

using ItemType = QvMItem::ItemType;
using Mode = QvMDungeonEnemy::Mode;

constexpr int kHealBelowPercent = 40;
constexpr int kEatBelowPercent = 15;
/// An enemy that takes longer than this is left alone for as long as there is anything else to do.
constexpr int kPatienceInTurns = 40;

QvDGCharMe& me() { return *DungeonScene::getMe(); }
DungeonChar& floor() { return *DungeonScene::getCharManager(); }

/// The item of the type that restores most, or null.
const QvOItem* strongestInBag(ItemType type) {
    const QvOItem* best = nullptr;
    for (const QvOItem* item : QvDItem::getInstance()->getItem()) {
        if (item->master->type == type && item->master->value > (best ? int(best->master->value) : 0)) best = item;
    }
    return best;
}

bool canBeHurt(const QvDGChar* character) {
    const auto* enemy = dynamic_cast<const QvDGCharEnemy*>(character);
    return enemy && enemy->checkEnableAction() && enemy->enemyRecord->mode != Mode::Invulnerable;
}

bool isCompany(const QvDGChar* character) {
    return character->nodeType == NodeType::Other && character->checkEnableAction();
}

/// Whether the player's attack, from the cell and in some facing, would cover the character.
bool reaches(Vec2 cell, const QvDGChar& character) {
    return std::ranges::any_of(QvDGChar::getAllAngle(), [&](Vec2 facing) {
        // Attack cells are given for where the player stands, so each is shifted to the cell in
        // question: from (5, 5) a hit at (6, 5) becomes (9, 3) when the cell is (8, 3).
        return std::ranges::any_of(me().getAttackHit(facing),
                                   [&](Vec2 hit) { return character.checkOverlap(hit - me().mapPosition + cell); });
    });
}

/// A test for the cells from which one of the wanted characters can be struck.
std::function<bool(Vec2)> inReachOf(const std::function<bool(const QvDGChar*)>& wanted) {
    constexpr int kLongestReach = 6;
    std::vector<const QvDGChar*> targets;
    floor().getChar([&](const QvDGChar* character) {
        if (wanted(character)) targets.push_back(character);
    });
    // An empty function tells walkTo that there is nothing to look for, which saves a search of
    // the whole floor.
    if (targets.empty()) return {};
    return [targets](Vec2 cell) {
        return std::ranges::any_of(targets, [cell](const QvDGChar* target) {
            // The distance is the cheap test and comes first, as reaches has to try one facing
            // after another for the cell.
            return DungeonChar::getDistance(cell, target->mapPosition) <= kLongestReach && reaches(cell, *target);
        });
    };
}

/// The cells that a walk goes round: those that put the body on somebody else, and known traps.
CellIndex<const QvDGNode> findObstacles(bool mindTraps) {
    CellIndex<const QvDGNode> obstacles;
    floor().getChar([&](const QvDGChar* character) {
        if (character == &me()) return;
        for (const Vec2 cell : character->getRegion()) {
            // A body covers a block and its position is the block's low corner, so somebody on
            // cell (4, 7) also bars the positions that start one lower, from (3, 6) on.
            for (const Vec2 corner : QvDGSpot::blockAt(cell - Vec2(1, 1))) obstacles.add(corner, character);
        }
    });
    for (const QvDGObject* object : floor().getObject()) {
        const auto* trap = dynamic_cast<const QvDGTrap*>(object);
        if (trap && trap->shown && trap->active && mindTraps) obstacles.add(trap->mapPosition, trap);
    }
    return obstacles;
}

}  // namespace

void FloorPlayer::takeTurn() {
    visited.insert(me().room);
    const StateMoveBeginType state = me().stateMoveBegin;
    if (state == StateMoveBeginType::Bound || state == StateMoveBeginType::Paralysis) {
        hands.attack();
        return;
    }
    // The order is the priority, and the first that acts ends the chain. A pinned player skips the
    // walks, and with them the last-resort blows, so besides caring for itself it strikes what is
    // worth fighting or hits the air.
    const bool acted = lookAfterSelf() || strike([this](const QvDGChar* other) { return isWorthFighting(other); }) ||
                       (state != StateMoveBeginType::Pinned &&
                        (hunt(false) || fetchItems() || headForGoal() || explore() || strike(canBeHurt) || hunt(true)));
    // A blow at the air lets a turn pass, in which a state wears off or somebody steps aside.
    if (!acted) hands.attack();
}

bool FloorPlayer::lookAfterSelf() {
    if (me().getEvolution() && me().sp >= me().mob->evolutionSpirit) {
        hands.evolve();
        return true;
    }
    const QvOItem* item = nullptr;
    // With at most 50 hit points, 19 calls for medicine, as 1900 is below 2000, and 20 does not.
    // Food is considered when no medicine was chosen, so healing goes first.
    if (me().hp * 100 < me().maxHp * kHealBelowPercent) item = strongestInBag(ItemType::Medicine);
    if (!item && me().hg * 100 < me().maxHg * kEatBelowPercent) item = strongestInBag(ItemType::Food);
    if (item) hands.use(item);
    return item != nullptr;
}

bool FloorPlayer::isWorthFighting(const QvDGChar* character) const {
    const auto spent = turnsSpentOn.find(character);
    return canBeHurt(character) && character->actionState != ActionState::Dormant &&
           (spent == turnsSpentOn.end() || spent->second < kPatienceInTurns);
}

bool FloorPlayer::strike(const std::function<bool(const QvDGChar*)>& wanted) {
    const QvDGChar* target = nullptr;
    Vec2 bestFacing;
    int mostCells = 0;
    floor().getChar([&](const QvDGChar* character) {
        if (!wanted(character)) return;
        for (const Vec2 facing : QvDGChar::getAllAngle()) {
            const int cells = character->getOverlapCount(me().getAttackHit(facing));
            if (cells > mostCells) std::tie(target, bestFacing, mostCells) = std::tuple(character, facing, cells);
        }
    });
    if (!target) return false;
    ++turnsSpentOn[target];
    if (me().angle != bestFacing) hands.turn(bestFacing);
    hands.attack();
    return true;
}

// Those that flee are not worth a chase, until nothing else is left.
bool FloorPlayer::hunt(bool everywhere) {
    std::vector<const QvDGChar*> quarry;
    for (const QvDGCharEnemy* enemy : floor().getEnemy()) {
        const Mode mode = enemy->enemyRecord->mode;
        const bool threatens = isWorthFighting(enemy) && enemy->room == me().room && mode != Mode::Flee;
        if (everywhere ? canBeHurt(enemy) : threatens) quarry.push_back(enemy);
    }
    const auto isQuarry = [&](const QvDGChar* character) { return std::ranges::count(quarry, character) > 0; };
    if (!walkTo(inReachOf(isQuarry))) return false;
    // A step is charged to the whole quarry, since the search does not say which of them it leads
    // to. After 40 turns, blows included, an enemy no longer counts as worth fighting, and the
    // player goes on to other aims.
    for (const QvDGChar* enemy : quarry) ++turnsSpentOn[enemy];
    return true;
}

bool FloorPlayer::fetchItems() {
    std::vector<Vec2> cells;
    for (const QvDGObject* object : floor().getObject()) {
        const auto* item = dynamic_cast<const QvDGItem*>(object);
        // An item underfoot is left out because the search does not close its starting cell: it
        // would find the item again by stepping off and back.
        if (!item || !visited.contains(item->room) || item->mapPosition == me().mapPosition) continue;
        const bool needsNoRoom = item->item->type == ItemType::Money || item->item->type == ItemType::Instant;
        if (needsNoRoom || QvDItem::getInstance()->checkAddItem(1)) cells.push_back(item->mapPosition);
    }
    return !cells.empty() && walkTo([&](Vec2 cell) { return std::ranges::count(cells, cell) > 0; });
}

bool FloorPlayer::headForGoal() {
    const QvDGObject* stairs = floor().getObjectTypeStepBar();
    if (seeksCompany || !stairs) {
        const auto isKnown = [this](const QvDGChar* other) {
            return isCompany(other) && visited.contains(other->room);
        };
        return strike(isKnown) || walkTo(inReachOf(isKnown));
    }
    return visited.contains(stairs->room) && walkTo([stairs](Vec2 cell) { return cell == stairs->mapPosition; });
}

bool FloorPlayer::explore() {
    return walkTo([this](Vec2 cell) {
        const DungeonMap* map = DungeonScene::getMapManager();
        const QvDGRoom* room = map->getRoomWithMapPosition(cell);
        // Both the cell and the one diagonal to it must lie in the same new room, so the walk goes
        // on until the body is inside and not just on the threshold.
        return !visited.contains(room) && room == map->getRoomWithMapPosition(cell + Vec2(1, 1));
    });
}

bool FloorPlayer::walkTo(const CellTest& isGoal) {
    if (!isGoal) return false;
    std::optional<Vec2> facing = firstStepTo(isGoal, true);
    // Known traps are crossed when no way avoids them; a longer way without traps is taken first.
    if (!facing) facing = firstStepTo(isGoal, false);
    if (facing) hands.step(*facing);
    return facing.has_value();
}

// Breadth first. A way may end on the stairs, but not lead over them.
std::optional<Vec2> FloorPlayer::firstStepTo(const CellTest& isGoal, bool mindTraps) const {
    struct Way {
        Vec2 end;
        std::optional<Vec2> firstStep;
    };
    const QvDGObject* stairs = floor().getObjectTypeStepBar();
    const std::vector<Vec2> facings = QvDGChar::getAllAngle();
    CellIndex<const QvDGNode> closed = findObstacles(mindTraps);
    for (std::deque<Way> ways{{me().mapPosition, {}}}; !ways.empty(); ways.pop_front()) {
        for (const Vec2 facing : facings) {
            // The first step is set on leaving the start and handed down from there: a way that
            // goes left-up, then right-up, still carries left-up when it reaches the goal.
            const Way next{QvDGChar::getAnglePosition(ways.front().end, facing),
                           ways.front().firstStep.value_or(facing)};
            const QvDGSpot* spot = DungeonScene::getMapManager()->getSpotWithMapPosition(next.end);
            if (!spot || spot->spotType == QvDGSpot::Type::Blocked || closed.find(next.end)) continue;
            // Closed on discovery and not on leaving the queue, so a cell is queued once at most.
            // The player serves merely as a mark.
            closed.add(next.end, &me());
            if (isGoal(next.end)) return next.firstStep;
            if (!stairs || next.end != stairs->mapPosition) ways.push_back(next);
        }
    }
    return std::nullopt;
}

}  // namespace driver
