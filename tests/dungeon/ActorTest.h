#pragma once

#include "Dice.h"
#include "FloorTest.h"
#include "data/store/QvDItem.h"
#include "dungeon/actors/QvDGItem.h"
#include "frame/QvAudio.h"
#include "frame/QvSprite.h"

/// The hall, with a player who never misses and never strikes a critical blow.
class ActorTest : public FloorTest {
protected:
    using ATK = OptionKey::ATK;

    /// A blow from the start reaches what stands at `kInFront`.
    static constexpr Vec2 kStart{5, 5};
    static constexpr Vec2 kInFront{7, 5};
    static constexpr Vec2 kForward = QvDGChar::RIGHT_DOWN;
    static constexpr int kDumpling = 101;
    static constexpr int kHerb = 101;

    void SetUp() override {
        QvAudio::getInstance()->init();  // Its tick lets a sound be heard twice in a row.
        playInHall();
        QvOOption::pushOption(me().options, {ATK::Accuracy, 200});
        QvOOption::pushOption(me().options, {ATK::Critical, -3});
        me().removeStateMoveEnd(StateMoveEndType::Regeneration);
    }

    /// A weak enemy's record; `members` is JSON and goes before the defaults.
    static QvMDungeonEnemy* enemyRecord(const std::string& members) {
        const std::string text =
            Qv::format(R"({%s%s "i": %d, "m": 1})", members, members.empty() ? "" : ",", kDumpling);
        return readRecord<QvMDungeonEnemy>(json::parse(text).get());
    }

    /// Not yet lit, and without a target.
    static QvDGCharEnemy& hideEnemy(Vec2 cell, const std::string& members = {}) {
        QvMDungeonEnemy* record = enemyRecord(members);
        record->fixedPosition = cell;
        actors().addEnemy(QvDGCharEnemy::create(record));
        return *actors().getEnemy().back();
    }

    /// In view, and after the player.
    static QvDGCharEnemy& spawn(Vec2 cell, const std::string& members = {}) {
        QvDGCharEnemy& spawned = hideEnemy(cell, members);
        spawned.setTarget(&me());
        me().lightUpMe();
        return spawned;
    }

    /// The end of its next turn takes the last hit points.
    static void poisonFatally(QvDGChar& victim) {
        victim.hp = 3;
        victim.addStateMoveEnd(StateMoveEndType::Poison);
        victim.stateMoveEnd.back().turn = 1;
    }

    static void startBlow(Vec2 facing = kForward) {
        me().setAngle(facing);
        actors().actionAttackMe();
    }

    static void strike(Vec2 facing = kForward) {
        startBlow(facing);
        awaitTurn();
    }

    /// Spends turns on blows into the air behind the start.
    static void wait(int turns = 1) {
        for (int turn = 0; turn < turns; ++turn) strike(QvDGChar::LEFT_UP);
    }

    static void startStep(Vec2 facing = kForward) {
        me().padAngle = facing;
        runFrames(1);
        me().padAngle = QvDGChar::ANGLE_NONE;
    }

    static void step(Vec2 facing = kForward) {
        startStep(facing);
        awaitTurn();
    }

    /// The frames until the condition holds; fails after 20 seconds.
    static int runUntil(const std::function<bool()>& condition) {
        int frames = 0;
        for (; frames < 1200 && !condition(); ++frames) runFrames(1);
        EXPECT_TRUE(condition());
        return frames;
    }

    static QvDItem& bag() { return *QvDItem::getInstance(); }

    static QvOItem* give(int itemId) {
        bag().addItem(itemId, false);
        return findRecord(bag().getItem(), [itemId](const QvOItem& item) { return item.master->id == itemId; });
    }

    static void use(int itemId) {
        me().actionUseItem(give(itemId));
        awaitTurn();
    }

    static std::vector<int> itemsOnFloor() {
        std::vector<int> ids;
        for (QvDGObject* object : actors().getObject()) {
            if (const auto* lying = dynamic_cast<QvDGItem*>(object)) ids.push_back(lying->item->id);
        }
        return ids;
    }

    /// How many lines of the floor log hold the text.
    static int logged(const std::string& text) {
        const auto holdsText = [&](const auto& line) { return line.text.find(text) != std::string::npos; };
        return static_cast<int>(std::ranges::count_if(DungeonScene::getHistory()->getLog(), holdsText));
    }

    /// How often the effect of the dungeon's group has been started.
    int heard(int sound) const {
        const std::string name = Qv::format("s001_%03d.ogg", sound);
        return static_cast<int>(std::ranges::count_if(played, [&](const auto& file) { return file.ends_with(name); }));
    }
};
