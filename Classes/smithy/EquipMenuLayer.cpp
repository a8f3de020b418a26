/*
 * Builds the smithy's entrance with five entries, two of them greyed out until a certain quest has
 * been cleared. It also loads and unloads the smithy's sound group, on which the screens behind it
 * rely.
 */
#include "smithy/EquipMenuLayer.h"

#include "data/store/QvDQuest.h"
#include "smithy/EquipListLayer.h"
#include "smithy/EquipLvUpMenuLayer.h"
#include "smithy/EquipMakeMenuLayer.h"
#include "smithy/EquipRecycleLayer.h"
#include "smithy/EquipRepairLayer.h"

namespace {

constexpr Keeper kSmith{"赤鍛鬼", 6};
constexpr HelpPage kHelp{6, "8192d2754498c8ad46341186668e57b0"};
constexpr int kWelcomeSound = 102;
constexpr int kQuestThatOpensCrafting = 2;
constexpr int kQuestThatOpensEnhancing = 7;

// The entry stays visible but disabled, and a single clear of the quest opens it.
void lockUntilCleared(QvMenuChild* entry, int questId) {
    entry->setEnable(QvDQuest::getInstance()->getClearCount(questId) > 0, true);
}

}  // namespace

void EquipMenuLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addMainMenu();
    addTalkButton(MainScene::Layers::Smithy);
    say(kSmith, Face::Calm, "我們這是鍛冶店。你要做什麼？");

    addEntryTo<EquipListLayer>("持有裝備", 0);
    lockUntilCleared(addEntryTo<EquipMakeMenuLayer>("製作", 1), kQuestThatOpensCrafting);
    lockUntilCleared(addEntryTo<EquipLvUpMenuLayer>("強化/合成", 2), kQuestThatOpensEnhancing);
    addEntryTo<EquipRepairLayer>("修理", 3);
    addEntryTo<EquipRecycleLayer>("分解", 4);

    showFirstVisitHelp(kHelp);
    // The 0.3 seconds are again 0.06 for each entry, here five.
    MainLayers::onEnterAnimation(delay + 0.3f);
}

void EquipMenuLayer::playOpenSE() { QvAudio::playSound(SoundGroup::Smithy, kWelcomeSound); }

// Other screens play from this group without loading it, for instance the result sounds of an
// enhancement.
void EquipMenuLayer::loadResource() { QvAudio::getInstance()->loadWithFileNo(SoundGroup::Smithy); }

void EquipMenuLayer::releseResource() { QvAudio::getInstance()->unloadWithFileNo(SoundGroup::Smithy); }
