#pragma once

#include "dungeon/actors/QvDGObject.h"

class QvMDungeonItem;
class QvMItem;

/// An item on the floor, which the player picks up by stepping on its one cell.
class QvDGItem : public QvDGObject {
public:
    /// These give null without an item.
    static QvDGItem* create(QvMItem* master) { return makeInit<QvDGItem>(master); }
    static QvDGItem* create(QvMDungeonItem* record);
    using QvDGObject::init;
    virtual bool init(QvMItem* master);

    void onEnter() override;
    using QvDGObject::getRegion;
    std::vector<Vec2> getRegion() const override { return {mapPosition}; }
    void objectEventOverlap(QvDGNode* who, std::function<void()> done) override;

    RefPtr<QvMItem> item;
    RefPtr<QvMDungeonItem> dungeonItem;  ///< Null for what the player threw away.

private:
    void pickUp(const QvDGNode* who, const std::function<void()>& done);
    /// Hands the item to the player, and gives the line that says so.
    std::string collect();
    void flyAway(float height);
};
