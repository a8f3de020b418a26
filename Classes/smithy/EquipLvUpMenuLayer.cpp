/*
 * Offers enhancing, mixing and charm removal as side menu entries, and leads back to the smithy's
 * entrance.
 */
#include "smithy/EquipLvUpMenuLayer.h"

#include "smithy/EquipLevelUpLayer.h"
#include "smithy/EquipMenuLayer.h"
#include "smithy/EquipMixLayer.h"
#include "smithy/EquipRejectLayer.h"

namespace {

constexpr HelpPage kHelp{7, "93464b82738f513fd2a47bcade2e12a4"};

}  // namespace

void EquipLvUpMenuLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<EquipMenuLayer>();
    say("強化裝備可以使裝備變強好幾倍。");
    addEntryTo<EquipLevelUpLayer>("強化", 0);
    addEntryTo<EquipMixLayer>("合成", 1);
    addEntryTo<EquipRejectLayer>("解除符咒效果", 2);
    showFirstVisitHelp(kHelp);
    // The extra 0.18 seconds come to 0.06 for each of the three entries.
    MainLayers::onEnterAnimation(delay + 0.18f);
}
