/*
 * Takes a quest run from departure through its floors to its end by result, escape or failure,
 * with revival and calls for rescue in between. Floors are played on the device, so most handlers
 * first adopt the state it sends and then change the run. The run stored with the player links the
 * requests: start sets it up, next and goOn resume it, and the closing handlers end it. Clearing a
 * quest pays its reward and may open the next story quest.
 */
#include <algorithm>

#include "server/endpoints/Endpoints.h"
#include "server/endpoints/Runs.h"
#include "server/game/Belongings.h"
#include "server/game/Records.h"
#include "server/game/Rescues.h"

namespace server {
namespace {

// Ids below this are story quests, opened in order of id; the rest have conditions of their own.
constexpr int kFirstSideQuest = 500;
// Revival costs nothing in chapters 1 to this one.
constexpr int kLastFreeChapter = 2;
constexpr int kHighestIntimacy = 100;

void master(Call& call) { call.answer["q"] = call.content.table("quest"); }

void event(Call& call) { call.answer["q"] = records::offers(call.world, "quest_event"); }

void get(Call& call) {
    // A run whose quest is not in the table, as when there is none, leaves "qd" out of the answer.
    if (call.content.find("quest", call.player.run.quest) != nullptr) call.answer["qd"] = runs::record(call);
    call.answer["qc"] = records::tallies(call.player.clears);
}

// A story quest is open up to the player's furthest one: at 12, quest 12 is open and 13 is not. A
// side quest first needs its prerequisite cleared, if it names one, and then either a positive
// "ei" or a chapter the player has reached.
bool isUnlocked(const Player& player, const Json& quest) {
    const int prerequisite = number(member(quest, "o"), "c");
    if (number(quest, "i") < kFirstSideQuest) return number(quest, "i") <= player.quest;
    if (prerequisite > 0 && player.clears(prerequisite) < 1) return false;
    return number(quest, "ei") > 0 || number(quest, "g") <= player.chapter;
}

void payEntry(Player& player, const Json& quest) {
    const Json& dayLimit = member(member(quest, "o"), "dl");
    require(withinLimit(player, dayLimit));
    countTowards(player, dayLimit);
    // Zero means that the quest needs no key item.
    if (const int key = number(quest, "ul"); key > 0) takeFromStorage(player, key);
}

void start(Call& call) {
    const int id = call.params.integer("quest");
    const Json& quest = call.content.row("quest", id);
    requireNotWaiting(call.player);
    require(!runs::eventIsOver(call.world, quest), status::kEventOver);
    require(isUnlocked(call.player, quest));
    // A start that repeats a lost departure has paid already, so neither the day's limit nor the
    // key item is charged again.
    if (!runs::departureWasLost(call.player, id, {})) payEntry(call.player, quest);
    runs::depart(call, quest, {});
    call.send({State::Counters, State::Storage});
}

// Follows "ei" from the base form until it meets the wanted form or a zero. With 3 leading to 4
// and 4 to 5, form 5 is accepted for base 3, but form 3 is not accepted for base 4.
bool isFormOf(const Content& content, int base, int form) {
    // Bounded, in case the tables hold a cycle.
    for (size_t step = 0; base != 0 && step < content.table("mob").size(); ++step) {
        if (base == form) return true;
        base = number(content.row("mob", base), "ei");
    }
    return false;
}

void adoptMob(Call& call) {
    const Params sent = call.params.nested("mob");
    Mob& mob = call.player.mob;
    mob.id = sent.integer("i");
    // The device may report a changed form, but only one that the mob's own base can reach.
    require(isFormOf(call.content, mob.base, mob.id), status::kBadRequest);
    mob.exp = std::max(sent.integer("e"), 0);
    mob.hp = std::clamp(sent.integer("h"), kFullGauge, maxHp(call.content, mob));
    mob.hunger = sent.integer("g");
    mob.spirit = sent.integer("s");
}

/// Floors are played on the device, so its word is taken for all that is well-formed and was taken along.
void adoptSaveState(Call& call) {
    Player& player = call.player;
    adoptMob(call);
    player.money = std::clamp(call.params.nested("user").integer("m"), 0, kLargestPurse);
    // The list replaces the whole bag, so an item the device leaves out is gone. An id unknown to
    // the item table refuses the request.
    player.bag = call.params.integers("item");
    for (const int item : player.bag) require(call.content.find("item", item) != nullptr, status::kBadRequest);

    for (const Params& sent : call.params.objects("equip")) {
        const int serial = sent.integer("x");
        // Pieces that were not taken on this run are passed over without a refusal, and keep their
        // stored condition.
        if (std::ranges::count(player.run.equipment, serial) == 0) continue;
        // Nothing on a floor changes the plus value, so "v" could only be a way past the smithy.
        player.piece(serial).condition = std::clamp(sent.integer("c"), 0, kMintCondition);
    }
    player.run.reported = true;
}

void next(Call& call) {
    runs::checkAccessKey(call);
    const Json& quest = runs::quest(call);
    Run& run = call.player.run;
    require(!runs::eventIsOver(call.world, quest), status::kEventOver);
    adoptSaveState(call);
    // The request does not name the floor. This is the least it can be; the device's own save knows better, so no "qv".
    run.floor = std::min(run.floor + 1, number(quest, "v"));
    // goOn reads this flag later: a run set aside with a save is continued without the revival
    // price.
    run.suspended = call.params.has("save");
    runs::resume(call);
}

// Finds the lowest story id above the current one, whatever the order of the table. Gaps do no
// harm: from 12, with 15 and 14 in the table, the player moves to 14. After the last story quest
// nothing changes.
void advanceStory(const Content& content, Player& player) {
    const Json* following = nullptr;
    for (const Json& quest : content.table("quest")) {
        const int id = number(quest, "i");
        if (id > player.quest && id < kFirstSideQuest && (following == nullptr || id < number(*following, "i"))) {
            following = &quest;
        }
    }
    if (following == nullptr) return;
    player.quest = number(*following, "i");
    // The chapter never falls, even if the next quest belongs to an earlier one.
    player.chapter = std::max(player.chapter, number(*following, "g"));
}

void recordClear(Call& call, const Json& quest) {
    Player& player = call.player;
    const int id = number(quest, "i");
    // The raised count also picks the reward: "r1" for the first clear, "r2" for each later one.
    const int clears = ++player.clears.values[id];
    const auto reward = member(quest, clears == 1 ? "r1" : "r2").get<Goods>();
    // Parameters are raised at once; other rewards wait among the presents, so a full storage
    // cannot block the result.
    if (reward.t == GoodsKind::Param) {
        grant(call.content, player, reward);
    } else {
        addPresent(player, reward);
    }
    // Only the furthest story quest moves the story on; replaying an older one does not.
    if (id == player.quest) advanceStory(call.content, player);
    player.count(param::kClearsToday);
    call.answer["qc"] = records::tally(id, clears);
}

void result(Call& call) {
    Player& player = call.player;
    runs::checkAccessKey(call);
    adoptSaveState(call);
    // A rescuer plays another player's quest, so it earns no clear, reward or story progress here.
    if (!player.run.rescuing()) recordClear(call, runs::quest(call));
    // The helper is optional, and its intimacy grows by one for each finished run up to the cap.
    if (Helper* helper = player.helper(player.run.helper)) {
        helper->intimacy = std::min(helper->intimacy + 1, kHighestIntimacy);
        call.answer["h"] = records::helper(*helper);
    }
    runs::end(call);
    call.answer["ml"] = player.mob.levelLimit;
    call.send({State::User, State::Counters});
}

// Keeps what the device reports but, unlike result, records no clear and gives the helper no
// intimacy.
void escape(Call& call) {
    runs::checkAccessKey(call);
    adoptSaveState(call);
    runs::end(call);
}

void failure(Call& call) {
    Player& player = call.player;
    runs::quest(call);
    if (player.run.rescuing()) {
        // A failed rescuer keeps what it set out with.
        adoptMob(call);
    } else {
        // The client has halved the equipment's condition already.
        adoptSaveState(call);
        player.money = 0;
        player.bag.clear();
    }
    // A mob that changed form during the run falls back to its base form.
    player.mob.id = player.mob.base;
    player.mob.hp = 1;
    // Gathered before the run is ended, since the pieces are those of the current run.
    call.answer["e"] = runs::carriedPieces(player);
    runs::end(call);
    call.send({State::User, State::Mob, State::Bag});
}

// Withdraws the open request before the player revives alone. If someone has answered it by now,
// the withdrawal is refused so that the rescue is not thrown away.
void stopWaiting(Call& call) {
    Run& run = call.player.run;
    const auto request = rescues::find(call.world, run.requestCode);
    require(!request || request->rescuer == 0, status::kRescuedMeanwhile);
    rescues::withdraw(call.world, run.requestCode);
    run.requestCode.clear();
}

void goOn(Call& call) {
    const Json& quest = runs::quest(call);
    Run& run = call.player.run;
    const int chapter = number(quest, "g");
    if (run.waiting()) stopWaiting(call);
    if (runs::eventIsOver(call.world, quest)) {
        // Not a refusal: the client needs the run and its key to leave it as an escape.
        call.answer["stat"] = status::kEventOver;
    } else if (!run.suspended && (chapter < 1 || chapter > kLastFreeChapter)) {
        payKoban(call.player, call.content.value(constant::kRevivalPrice));
    }
    run.suspended = false;
    run.reported = true;
    runs::resume(call);
    call.send({State::User});
}

void askForRescue(Call& call) {
    const Json& quest = runs::quest(call);
    Run& run = call.player.run;
    // While a request is open, asking again only returns the run as it stands, so a repeated call
    // neither makes a second request nor uses up another.
    if (!run.waiting()) {
        require(!runs::eventIsOver(call.world, quest), status::kEventOver);
        require(!run.rescuing() && number(member(quest, "o"), "r") != 1, status::kNoMoreRescues);
        require(run.requestsMade < call.content.value(constant::kMostRescueRequests), status::kNoMoreRescues);
        adoptSaveState(call);
        // The floor must lie between the quest's first and last floors, "s" and "v".
        run.floor = call.params.integer("level", number(quest, "s"), number(quest, "v"));
        run.suspended = false;
        run.requestCode = rescues::ask(call.world, call.player.id, run.quest, run.floor);
        ++run.requestsMade;
    }
    call.answer["qd"] = runs::record(call);
    call.send({State::User});
}

void restore(Call& call) { call.send({State::User, State::Mob, State::Bag}); }

}  // namespace

Endpoints questEndpoints() {
    return {
        {"quest/master", master},       {"quest/event", event},     {"quest/get", get},
        {"quest/start", start},         {"quest/next", next},       {"quest/result", result},
        {"quest/escape", escape},       {"quest/failure", failure}, {"quest/continue2", goOn},
        {"quest/rescue", askForRescue}, {"quest/restore", restore},
    };
}

}  // namespace server
