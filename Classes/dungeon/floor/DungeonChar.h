#pragma once

#include "frame/QvCommon.h"

struct DungeonAction;
class QvDGChar;
class QvDGCharEnemy;
class QvDGCharMe;
class QvDGCharOther;
class QvDGItem;
class QvDGNode;
class QvDGObject;
class QvDGRoom;
class QvDGSpot;
class QvMDungeon;
class QvMDungeonItem;
class QvMItem;

enum class TurnPhase { NotStarted = 0, Player = 1, Movers = 2, Attacks = 3, Over = 4 };

/// Everything that acts or lies on the floor, and the machine that takes them through a turn: the player, then all
/// movers at once, then the attackers one by one.
class DungeonChar : public Node {
public:
    template <class T>
    using List = std::vector<RefPtr<T>>;
    template <class T>
    using Visitor = std::function<void(T*)>;

    static DungeonChar* create() { return make<DungeonChar>(); }

    bool init() override;
    /// Populates the floor. Throws when the player's character cannot be made or placed.
    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

    // The turn.

    void actionMoveMe();
    /// Starts the movers' phase; with nobody to move, and without the player, the next turn.
    void actionMove(bool withMe);
    void actionMoveEnd(QvDGChar* character);
    void actionAttackMe();
    /// Starts the next enemy's attack, or ends the turn.
    void actionAttackEnemy();
    /// Between these two calls the enemy's reaction holds up the turn.
    void actionDamageEnemy(QvDGCharEnemy* enemy);
    void actionDamageEndEnemy(QvDGCharEnemy* enemy);
    bool checkDamageEndEnemy() const { return actingChars.empty(); }
    /// They leave the map and the minimap, but stay in their list.
    void dieEnemy(QvDGCharEnemy* enemy);
    void dieOther(QvDGCharOther* other);

    // Population. Null is ignored. Without a free spot a node stays in its list, unplaced.

    void addEnemy(QvDGCharEnemy* enemy);
    void addOther(QvDGCharOther* other);
    void addObject(QvDGObject* object);
    /// Puts the node on a random free spot, without listing it. False when none is found.
    bool addDungeonNode(QvDGNode* node);
    /// On a random free spot, without a minimap icon.
    void addObjectItem(QvMDungeonItem* entry);
    void addObjectItem(QvDGItem* item, Vec2 mapPosition, bool icon);
    /// With a minimap icon.
    void addObjectItem(QvMItem* master, Vec2 mapPosition);
    /// Takes it off the list and the minimap; the node leaves the map by itself.
    void removeObject(QvDGObject* object);

    // Queries. The dead are visited too. The order is the player, the enemies, the others, the objects.

    QvDGCharMe* getMe() const { return me; }
    const List<QvDGCharEnemy>& getEnemy() const { return enemies; }
    const List<QvDGCharOther>& getOther() const { return others; }
    const List<QvDGObject>& getObject() const { return objects; }
    void getChar(const Visitor<QvDGChar>& visit) const;
    void getNode(const Visitor<QvDGNode>& visit) const;
    void getCharWithMapPosition(Vec2 mapPosition, const Visitor<QvDGChar>& visit, bool withMe) const;
    void getNodeWithMapPosition(Vec2 mapPosition, const Visitor<QvDGNode>& visit, bool withMe) const;
    void getObjectWithMapPosition(Vec2 mapPosition, const Visitor<QvDGObject>& visit) const;
    void getEnemyWithMapPosition(Vec2 mapPosition, const Visitor<QvDGCharEnemy>& visit) const;
    void getOtherWithMapPosition(Vec2 mapPosition, const Visitor<QvDGCharOther>& visit) const;
    /// Chip by chip, whoever stands on it; never the player.
    void getCharWithRoom(const QvDGRoom* room, const Visitor<QvDGChar>& visit) const;
    void getEnemyWithRoom(const QvDGRoom* room, const Visitor<QvDGCharEnemy>& visit) const;
    /// The stairs; null on a floor without.
    QvDGObject* getObjectTypeStepBar() const;
    /// True when the spot is *taken*.
    bool checkFreeSpot(const QvDGSpot* spot) const;
    /// Steps along both axes. Unlike `DungeonMap::getDistance`, it is symmetric.
    static int getDistance(Vec2 a, Vec2 b);

    // Lighting and extra actions.

    static void lightUpNode(const std::vector<QvDGNode*>& nodes);
    void lightUpCharWithRoom(const QvDGRoom* room) const;
    void lightDownNodeAll() const;
    void startExtraAction(const DungeonAction& action) const;
    void startExtraAction(const std::vector<DungeonAction>& actions) const;
    void startTrapVisibleAll() const;

    TurnPhase turnPhase = TurnPhase::NotStarted;

private:
    void populate(QvMDungeon& dungeon);
    void addStairs(const QvMDungeon& dungeon);
    void addMe(const QvMDungeon& dungeon);
    void advancePhase();
    void startPlayerTurn();
    List<QvDGChar> findMovers() const;
    void removeFromFloor(QvDGChar* character);

    RefPtr<QvDGCharMe> me;
    List<QvDGCharEnemy> enemies;
    List<QvDGCharOther> others;
    List<QvDGObject> objects;
    List<QvDGChar> actingChars;  ///< Whose action in this phase has not ended.
};
