/*
 * Compares what the game holds of the player with what the server holds. `describeClient` and
 * `describeServer` bring both to one JSON shape, in which lists are keyed by id or serial, so that
 * their order does not matter. `checkAgreement` then goes through the client's entries, fails on
 * the first that differs and otherwise counts a passed check in the ledger.
 */
#include "soak/Agreement.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "data/store/QvDEquip.h"
#include "data/store/QvDHelper.h"
#include "data/store/QvDItem.h"
#include "data/store/QvDMob.h"
#include "data/store/QvDQuest.h"
#include "data/store/QvDUser.h"
#include "driver/ServerControl.h"
#include "soak/Life.h"

namespace soak {

namespace {

using Document = nlohmann::json;

/// The game's stores in the form of the server's state, with the lists as objects by id.
Document describeClient() {
    const QvOUser& user = *QvDUser::getData();
    const QvOMob& mob = *QvDMob::getData();
    const QvMQuest* running = QvDQuest::getInstance()->getDataMaster();
    Document state{
        {"name", user.name},
        {"message", user.comment},
        {"figure", user.figure.get()},
        {"vignette", user.vignette.get()},
        {"chapter", user.group.get()},
        {"quest", user.latestQuestId.get()},
        {"money", user.money.get()},
        {"bank", user.bank.get()},
        {"paidKoban", user.points.get()},
        {"freeKoban", user.freePoints.get()},
        {"souls", user.friendSouls.get()},
        {"mob", {{"id", mob.master->id.get()}, {"name", mob.name}, {"exp", mob.experience.get()}}},
        {"run", running ? running->id.get() : 0},
    };
    // Set first, so that an empty list becomes an empty object on both sides and not a missing
    // entry.
    for (const char* list : {"bag", "storage", "equipment", "helpers"}) state[list] = Document::object();
    for (const QvOItem* item : QvDItem::getInstance()->getItem()) {
        // Counts copies: three items with id 7 become "7": 3.
        state["bag"][item->id.asString()] = state["bag"].value(item->id.asString(), 0) + 1;
    }
    for (const QvOItemBox* box : QvDItem::getInstance()->getItemBox()) {
        if (box->count > 0) state["storage"][box->id.asString()] = box->count.get();
    }
    for (const QvOEquip* piece : QvDEquip::getInstance()->getEquip()) {
        // Keyed by serial, as two pieces may share an id. The order of the three values must match
        // that in `describeServer`.
        state["equipment"][piece->serial.asString()] = {piece->id.get(), piece->value.get(), piece->condition.get()};
    }
    for (const QvOHelper* helper : QvDHelper::getInstance()->getHelper()) {
        state["helpers"][helper->master->id.asString()] = {helper->experience.get(), helper->intimacy.get()};
    }
    return state;
}

Document describeServer() {
    const Document player = driver::server::askState(Document::object());
    // Entries that only the server has stay in the copy; the comparison does not look at them.
    Document state = player;
    state["mob"] = {{"id", player["mob"]["id"]}, {"name", player["mob"]["name"]}, {"exp", player["mob"]["exp"]}};
    state["run"] = player["run"]["quest"];
    for (const char* list : {"bag", "storage", "equipment", "helpers"}) state[list] = Document::object();
    for (const Document& id : player["bag"]) state["bag"][id.dump()] = state["bag"].value(id.dump(), 0) + 1;
    for (const auto& box : player["storage"].items()) {
        // Empty boxes are left out on both sides, so one with a count of 0 equals none at all.
        if (box.value() > 0) state["storage"][box.key()] = box.value();
    }
    for (const Document& piece : player["equipment"]) {
        state["equipment"][piece["serial"].dump()] = {piece["id"], piece["plus"], piece["condition"]};
    }
    for (const Document& helper : player["helpers"]) {
        state["helpers"][helper["id"].dump()] = {helper["exp"], helper["intimacy"]};
    }
    return state;
}

}  // namespace

void checkAgreement() {
    Document client = describeClient();
    const Document server = describeServer();
    // Until a run ends, the device alone knows what has become of what it carries.
    if (client["run"] != 0) {
        // `run` itself stays in, so a run that only the game knows of still fails.
        for (const char* carried : {"money", "mob", "bag", "equipment"}) client.erase(carried);
    }
    for (const auto& entry : client.items()) {
        // `server` is const, and reading a key that it lacks is undefined, so `describeServer`
        // must supply every key that `describeClient` writes.
        if (entry.value() == server[entry.key()]) continue;
        throw Failure(fmt::format("the game and the server disagree on {}: {} against {}", entry.key(),
                                  entry.value().dump(), server[entry.key()].dump()));
    }
    ++Ledger::get().report["checks: game against server"];
}

}  // namespace soak
