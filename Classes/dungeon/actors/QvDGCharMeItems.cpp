// What the player's character does with the items in its bag.

#include "data/master/QvMItem.h"
#include "data/master/QvMItemMix.h"
#include "data/master/QvMSummon.h"
#include "data/store/QvDItem.h"
#include "data/store/QvDMaster.h"
#include "dungeon/actors/DungeonSound.h"
#include "dungeon/actors/LogColor.h"
#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/floor/DungeonChar.h"
#include "dungeon/floor/DungeonMap.h"
#include "dungeon/floor/DungeonScene.h"
#include "dungeon/hud/DungeonMainUI.h"
#include "frame/QvKit.h"

namespace {

using ItemType = QvMItem::ItemType;

/// The kind of tool that ends the run.
constexpr int kKindEscape = 1;
constexpr int kItemEffectZ = 21;
constexpr const char* kUsed = "使用了";

// Called from startPlainItem, so summons and the tool that ends the run do not come through here.
void playUseSound(ItemType type) {
    switch (type) {
        case ItemType::Medicine: DungeonSound::play(DungeonSound::Heal); break;
        case ItemType::Food: DungeonSound::play(DungeonSound::Eat); break;
        case ItemType::Instant: break;
        default: DungeonSound::play(DungeonSound::UseTool);
    }
}

}  // namespace

// Use.

void QvDGCharMe::actionUseItem(QvOItem* item) {
    // The Ready check also blocks a second use while the first is still playing, since useItem
    // leaves that state at once.
    if (!item || !item->master || actionState != ActionState::Ready) return;
    try {
        useItem(item);
    } catch (const std::exception& error) {
        // The item's id is added to the base code, so the number reported tells which item failed.
        DungeonScene::getInstance()->exceptionError(FloorError::ItemUse + item->master->id,
                                                    Qv::format("[%s] %s", "QvDGCharMe::actionUseItem()", error.what()));
    }
}

void QvDGCharMe::useItem(QvOItem* item) {
    const QvMItem& master = *item->master;
    // Stops the usual animation during the casting. The delayed step of startPlainItem turns it on
    // again, as does the early exit of startSummonItem.
    animating = false;
    actionState = ActionState::Casting;
    if (master.type == ItemType::Summon) {
        // A summon that fails ends here: the item's options are not applied and it stays in the
        // bag.
        if (!startSummonItem(master)) return;
    } else if (master.type == ItemType::Tool && master.kind == kKindEscape) {
        setDelayAction(0.35f, [this] { actionEscape(); });
    } else {
        startPlainItem(master);
    }
    applyITEM(&master);
    // Comes last because it may take the item out of the bag, while `master` still refers to data
    // reached through it.
    useUp(item);
}

bool QvDGCharMe::startSummonItem(const QvMItem& item) {
    RefPtr<QvMSummon> summon = QvDMaster::findSummon(item.value);
    if (!summon) {
        // Without a summon record there is nothing to play, so the animation is restored and the
        // turn passes at once.
        animating = true;
        passTurn();
        return false;
    }
    // With a rate of 30, a roll of 30 still succeeds and 31 fails.
    const bool answered = rng::between(1, 100) <= getSummonRate(summon);
    if (!answered) summon.reset();
    // Runs after a failed roll too, then with a null summon. The captured reference keeps the
    // record alive during the delay.
    setDelayAction(0.35f, [this, summon] { actionSummons(summon); });
    return answered;
}

void QvDGCharMe::startPlainItem(const QvMItem& item) {
    playUseSound(item.type);
    playEffect("ef_000_1/0", {0, getHeadPoint()}, kItemEffectZ);
    if (sprite) sprite->runAnimation(_getFrameName(), 1);
    setDelayAction(1, [this] {
        animating = true;
        passTurn();
    });
}

void QvDGCharMe::useUp(QvOItem* item) {
    // With a reuseChance of 30, a roll of 29 keeps the item and 30 uses it up. With 0 no roll is
    // low enough, so the item is removed.
    if (rng::between(0, 100) < item->master->reuseChance) {
        DungeonScene::addHistoryLog(Qv::format("%s「村長，太好了！%s 還可以用哦！」", "za", item->master->name),
                                    LogColor::Luck);
    } else {
        QvDItem::getInstance()->removeItem(item);
    }
    DungeonScene::getMainUI()->refreshItemCount();
}

void QvDGCharMe::applyITEM(const QvMItem* item) {
    if (!item) return;
    // The item's own value takes effect here, ahead of its options. The log line waits until both
    // are done.
    const std::string phrase = applyItemValue(*item);
    for (const QvOOption& option : item->options) applyOptionITEM(option);
    if (!phrase.empty()) DungeonScene::addHistoryLog(item->name + phrase, LogColor::Benefit);
    DungeonScene::getCharManager()->startExtraAction(item->useActions);
    refreshStateMoveBegin();
    refreshHud();
}

std::string QvDGCharMe::applyItemValue(const QvMItem& item) {
    const bool hasValue = item.value >= 1;
    switch (item.type) {
        // Healing happens while the text is being built, so the number shown is what addHP
        // returned. With a value below 1 nothing is healed and the log just says that the item was
        // used.
        case ItemType::Medicine: return hasValue ? Qv::format("回復了體力%d ！", addHP(item.value)) : kUsed;
        case ItemType::Food: return hasValue ? Qv::format("吃掉後回復了%d 的飽腹度！", addHG(item.value)) : kUsed;
        case ItemType::Summon: return hasValue ? "召喚出了異世界的幻獸！" : "";
        case ItemType::Tool: return kUsed;
        case ItemType::Instant: return "";
        default: return hasValue ? kUsed : "";
    }
}

// Throwing away and mixing.

void QvDGCharMe::actionTrashItem(QvOItem* item) {
    if (!item || !item->master || actionState != ActionState::Ready) return;
    actionState = ActionState::Busy;
    // Set up before the search for a spot, so the character becomes ready again even when there is
    // no room for the item.
    setDelayAction(0.2f, [this] { actionState = ActionState::Ready; });

    const QvDGSpot* spot = DungeonScene::getMapManager()->getSpotWithMapPositionCircle(mapPosition);
    if (!spot) {
        QvAudio::playSound(Sound::Refuse);
        DungeonScene::addHistoryLog("沒有地方可以丟棄道具。", LogColor::Alarm);
        return;
    }
    DungeonSound::play(DungeonSound::ThrowAway);
    // The object on the floor is made from the master before the item leaves the bag, as the
    // master is reached through the item.
    DungeonScene::getCharManager()->addObjectItem(item->master, spot->mapPosition);
    DungeonScene::addHistoryLog(Qv::format("%s 扔掉了 %s 。", name, item->master->name));
    QvDItem::getInstance()->removeItem(item);
    DungeonScene::getMainUI()->refreshItemCount();
}

void QvDGCharMe::actionItemMix(QvOItem* base, QvOItem* material) {
    if (!base || !material || actionState != ActionState::Ready) return;
    DungeonSound::play(DungeonSound::Mix);
    const QvMItemMix* recipe = QvDMaster::getInstance()->getItemMix(base->master, material->master);
    const QvMItem* result = recipe ? QvDMaster::findItem(recipe->resultItemId) : nullptr;
    // Without a recipe the character is still ready, both items stay in the bag and no turn is
    // spent.
    if (!result) return;

    actionState = ActionState::Busy;
    // Logged before the removal, because the names are read through the two items.
    DungeonScene::addHistoryLog(
        Qv::format("%s 與 %s 合成為了 %s ！", base->master->name, material->master->name, result->name),
        LogColor::Benefit);
    QvDItem* bag = QvDItem::getInstance();
    bag->removeItem(base);
    bag->removeItem(material);
    bag->addItem(result->id, true);
    DungeonScene::getMainUI()->refreshItemCount();
    // Unlike throwing away, mixing costs a turn: the others act after this short wait.
    setDelayAction(0.2f, [this] { passTurn(); });
}
