#pragma once

#include "frame/QvCommon.h"

class QvDGCharMe;

/// The small isometric room, in whose middle the fairy takes a step every three seconds. It borrows the character,
/// which stays off the stage, and gives it a sprite of the room's.
class FairyRoom : public Node {
public:
    /// Null when the room's sheet cannot be had.
    static FairyRoom* create(QvDGCharMe* fairy) { return makeInit<FairyRoom>(fairy); }
    ~FairyRoom() override;
    using Node::init;
    bool init(QvDGCharMe* character);
    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

    /// A standing fairy makes a gesture, and then walks on.
    void touchFairy();
    void fadeOut();

private:
    static Vec2 _convertMapToPos(Vec2 tile);
    Vec2 placeOf(Vec2 tile) const;
    void _addMapChip(Vec2 tile, int kind);
    void addFairy();
    /// Where one step that way leads; a facing that is no direction leads nowhere.
    Vec2 _getMovedPos(Vec2 facing) const;
    bool _checkMove(Vec2 facing) const;
    void _moveMe();
    Action* walkOnAfter(float seconds);

    RefPtr<QvDGCharMe> fairy;
};
