/*
 * Reads one scripted action from its three short members; a null item leaves every field at zero,
 * which `empty` recognises.
 */
#include "data/master/DungeonAction.h"

DungeonAction DungeonAction::create(const Json* item) {
    DungeonAction action;
    action.init(item);
    return action;
}

bool DungeonAction::init(const Json* item) {
    if (!item) return false;
    type = QvInt::JtoI(item, "t");
    kind = QvInt::JtoI(item, "k");
    value = QvInt::JtoI(item, "v");
    return true;
}

bool DungeonAction::empty() const { return type == 0 && kind == 0 && value == 0; }
