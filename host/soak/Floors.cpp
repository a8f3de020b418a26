// The soak "floors": the automatic player, differently equipped each time, in one quest after another.

#include <nlohmann/json.hpp>

#include "data/master/QvMMob.h"
#include "data/store/QvDEquip.h"
#include "data/store/QvDHelper.h"
#include "data/store/QvDItem.h"
#include "data/store/QvDMaster.h"
#include "data/store/QvDMob.h"
#include "data/store/QvDQuest.h"
#include "driver/FloorHands.h"
#include "driver/FloorPlay.h"
#include "driver/ServerControl.h"
#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/floor/DungeonScene.h"
#include "frame/QvSystem.h"
#include "net/QvApiQuest.h"
#include "soak/Agreement.h"
#include "soak/Life.h"

namespace soak {
namespace {

using namespace driver::floorplay;
using ItemType = QvMItem::ItemType;

constexpr int kItemsPacked = 14;
// Draws, not pieces: a repeated draw is skipped, so a run gets one to three.
constexpr int kPiecesCarried = 3;
constexpr int kFairies[] = {1, 8, 15};
constexpr int kWeakExperience = 500;

bool isUsable(const QvMItem& item) {
    return item.checkFilter({ItemType::Medicine, ItemType::Food, ItemType::Summon, ItemType::Tool});
}

/// A random fairy, now and then a weak one, with a random bag.
void outfit(Life& life, int veteranExperience) {
    std::vector<int> usable;
    for (const QvMItem* item : QvDMaster::getInstance()->itemList) {
        if (isUsable(*item)) usable.push_back(item->id);
    }
    std::vector<int> bag(kItemsPacked);
    for (int& item : bag) item = life.dice.pick(usable);
    const int fairy = life.dice.pick(kFairies);
    const int experience = life.dice.percent(20) ? life.dice.between(1, kWeakExperience) : veteranExperience;
    const nlohmann::json mob{{"id", fairy}, {"base", fairy}, {"exp", experience}, {"hp", QvOMob::kFull}};
    // The server gets the new player first; the game's stores hold the old one until `restore` has
    // answered.
    driver::server::askState({{"set", {{"bag", bag}, {"mob", mob}}}});

    // Shared with the callback, so that an answer arriving after a failed wait still has a valid
    // flag to set.
    const auto restored = std::make_shared<bool>(false);
    QvApiQuest::restore([restored](int) { *restored = true; });
    life.session.waitFor("the new bag", [&] { return *restored; });
}

// Draws equipment, a helper and play settings for the next run. `pick` divides by the size of the
// list, so the stores must hold at least one piece and one helper.
void chooseCompany(Life& life) {
    QvDEquip* equipment = QvDEquip::getInstance();
    QvSystemParam& settings = QvSystem::getInstance()->param;
    // The pieces are recorded twice, in the store and by serial in the settings. Both are cleared
    // here, so that nothing of the last run remains.
    equipment->clearHavingEquip();
    settings.set_equip.clear();
    for (int count = 0; count < kPiecesCarried; ++count) {
        const RefPtr<QvOEquip> piece = life.dice.pick(equipment->getEquip());
        if (equipment->checkHavingEquip(piece)) continue;
        equipment->addHavingEquip(piece);
        settings.set_equip.push_back(piece->serial);
    }
    QvDHelper::getInstance()->setHavingHelper(life.dice.pick(QvDHelper::getInstance()->getHelper()), true);
    settings.mode_speed = life.dice.percent(75);
    settings.mode_controller = life.dice.percent(50);
    settings.mode_summon_effect = life.dice.between(0, 2);
}

/// The automatic player itself only heals and eats.
bool maybeUseItem(Life& life) {
    const RecordList<QvOItem>& bag = QvDItem::getInstance()->getItem();
    if (!life.dice.percent(2) || bag.empty()) return false;
    // Holds the item while its use may take it out of the bag.
    const RefPtr<QvOItem> item = life.dice.pick(bag);
    const QvDGCharMe* me = DungeonScene::getMe();
    if (!isUsable(*item->master) || me->stateMoveBegin != StateMoveBeginType::None) return false;
    // A sealed fairy cannot summon: the bag offers the use but greys it out.
    if (item->master->type == ItemType::Summon && me->checkStateMoveEnd(StateMoveEndType::Seal)) return false;
    life.ledger.note("use item " + item->id.asString());
    ++life.ledger.report["items used: " + item->id.asString()];
    driver::FloorHands(life.session).use(item);
    if (item->master->type == ItemType::Summon) answer(life.session, "招魂");
    return true;
}

// Departs on one quest and plays floor after floor until the run ends or the goal is met. In the
// second case it returns in mid-run, without a check against the server.
void playRun(Life& life, int quest) {
    life.depart(quest);
    while (life.ledger.done < life.goal) {
        awaitStop(life.session);
        life.ledger.note("floor " + std::to_string(QvDQuest::getDungeonLevel()));
        Stop stop = playToStop(life.session, false, [&] { return maybeUseItem(life); });
        ++life.ledger.done;
        ++life.ledger.report["floors by quest: " + std::to_string(quest)];
        if (stop == Stop::Stairs) {
            answer(life.session, "前進");
            // Going on may end the run, so the new stop replaces the old one before it is judged.
            stop = awaitStop(life.session);
        }
        if (stop != Stop::Ended && stop != Stop::Defeated) continue;

        // Read before going home, as the dungeon scene may be gone afterwards.
        const bool escaped = DungeonScene::getInstance()->playState == PlayState::Escaped;
        ++life.ledger.report[stop == Stop::Defeated ? "runs: lost" : escaped ? "runs: escaped" : "runs: cleared"];
        life.reachHomeOrFloor();
        checkAgreement();
        return;
    }
}

void playFloors(Life& life) {
    life.reachHub();
    life.reachHomeOrFloor();
    // Read before the first outfit overwrites it; the strong outfits get it back.
    const int experience = QvDMob::getData()->experience;
    std::vector<int> quests;
    for (const QvMQuest* quest : QvDMaster::getInstance()->questList) quests.push_back(quest->id);
    // Starts at a random quest and goes on in list order, wrapping round: with 5 quests and a
    // start of 13, the indices are 3, 4, 0, 1.
    for (std::size_t turn = life.dice.nextSeed(); life.ledger.done < life.goal; ++turn) {
        outfit(life, experience);
        chooseCompany(life);
        playRun(life, quests[turn % quests.size()]);
    }
}

const driver::CommandTable kCommands{Life::command("soak-floors", playFloors)};

}  // namespace
}  // namespace soak
