/*
 * Leads to crafting and to the list of past crafts, and back to the smithy's entrance.
 */
#include "smithy/EquipMakeMenuLayer.h"

#include "smithy/EquipMakeLayer.h"
#include "smithy/EquipMakeListLayer.h"
#include "smithy/EquipMenuLayer.h"

void EquipMakeMenuLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<EquipMenuLayer>();
    say("需要新裝備嗎？");
    addEntryTo<EquipMakeLayer>("製作", 0);
    addEntryTo<EquipMakeListLayer>("製作列表", 1);
    MainLayers::onEnterAnimation(delay + 0.12f);
}
