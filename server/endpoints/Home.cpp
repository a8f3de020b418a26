/*
 * Carries out what the player does at home: banking, profile and names, greetings, the daily
 * bonus, the bath and the preparation of an account transfer. Most handlers change call.player,
 * which is saved after they return, and name the states to send back. Greetings and the transfer
 * password go straight to the database, but within the request's transaction, so they too are
 * undone by a refusal.
 */
#include <algorithm>

#include "server/base/Crypto.h"
#include "server/endpoints/Endpoints.h"
#include "server/game/Accounts.h"
#include "server/game/Belongings.h"
#include "server/game/Friends.h"
#include "server/game/Records.h"

namespace server {
namespace {

constexpr int kLongestMessage = 18;
constexpr int kLongestName = 10;
constexpr int kLongestMobName = 8;
constexpr int kPlainMiniature = 0;  ///< Everyone has it.
// Sets the expiry of a new transfer password and caps the remaining time that is shown.
constexpr Time kPasswordLife = 48 * kHour;

void bankIn(Call& call) {
    const int amount = call.params.integer("money", 1);
    // While a run waits for rescue, the carried money must stay as it is, so both directions of
    // banking are closed.
    requireNotWaiting(call.player);
    pay(call.player.money, amount);
    earn(call.player, amount);
    call.send({State::User});
}

void bankOut(Call& call) {
    const int amount = call.params.integer("money", 1);
    requireNotWaiting(call.player);
    pay(call.player.bank, amount);
    // Unlike the payment into the bank, this passes a ceiling for the purse.
    credit(call.player.money, amount, kLargestPurse);
    call.send({State::User});
}

void getBonus(Call& call) {
    // If today's bonus was already given, the request still succeeds, only without "lb" in the
    // answer.
    giveLoginBonus(call);
    call.send({State::User});
}

// A missing key leaves the picture alone. The current picture is accepted without a check of
// ownership, so a client may send back an unchanged profile.
void choosePicture(Call& call, const char* key, int kind, int& picture) {
    if (!call.params.has(key)) return;
    const int chosen = call.params.integer(key);
    const bool isCommon = kind == kMiniature && chosen == kPlainMiniature;
    require(chosen == picture || isCommon || call.player.owns({kind, chosen}));
    picture = chosen;
}

void setProfile(Call& call) {
    choosePicture(call, "figure", kModel, call.player.figure);
    // If this choice is refused, the figure set just above is dropped as well, because the player
    // is not saved.
    choosePicture(call, "vignette", kMiniature, call.player.vignette);
    if (call.params.has("message")) call.player.message = call.params.label("message", kLongestMessage);
    call.send({State::User});
}

void rename(Call& call) {
    // One request changes one name; if both keys are sent, "mob" wins and "user" is ignored.
    if (call.params.has("mob")) {
        call.player.mob.name = call.params.label("mob", kLongestMobName);
    } else {
        call.player.name = call.params.label("user", kLongestName);
    }
    call.send({State::User, State::Mob});
}

void getGreet(Call& call) {
    World& world = call.world;
    Json& greetings = call.answer["gr"] = Json::array();
    for (const Database::Row& row : world.database.rows(
             "SELECT sender, stamp, time FROM greetings WHERE receiver = ? ORDER BY serial DESC", {call.player.id})) {
        Json record = records::profile(world.player(row.integer(0)));
        record["s"] = row.integer(1);
        record["st"] = world.age(row.wide(2));
        greetings.push_back(std::move(record));
    }
    // Only unseen rows are updated, so a visit without new greetings writes nothing here.
    world.database.run("UPDATE greetings SET seen = 1 WHERE receiver = ? AND NOT seen", {call.player.id});
    call.send({State::User});
}

/// Everyone has the dungeon's stamps and those of the greeting dialog.
bool isCommonStamp(int stamp) { return (stamp >= 1 && stamp <= 5) || (stamp >= 10 && stamp <= 22); }

void sendGreet(Call& call) {
    Player& player = call.player;
    const int receiver = call.params.id("id");
    const int stamp = call.params.integer("stamp");
    require(receiver != player.id && call.world.findPlayer(receiver), status::kBadRequest);
    require(isCommonStamp(stamp) || player.owns({kStamp, stamp}));
    // Only the last receiver is remembered: greeting A twice in a row is refused, but A, B, A is
    // accepted.
    require(receiver != player.lastGreeted, status::kGreetedTwice);
    player.lastGreeted = receiver;
    friends::greet(call.world, player.id, receiver, stamp, call.world.now());
}

void getReplace(Call& call) {
    World& world = call.world;
    const auto account = world.database.row("SELECT password_expires FROM accounts WHERE player = ?", {call.player.id});
    call.answer["rk"] = accounts::transferId(world, call.player.id);
    // An expired password shows 0 rather than a negative time. A player without an accounts row
    // makes value() throw.
    call.answer["st"] = std::clamp<Time>(account.value().wide(0) - world.now(), 0, kPasswordLife);
}

void setReplace(Call& call) {
    const std::string password = call.params.text("pass");
    require(accounts::isPassword(password), status::kBadRequest);
    // Each costs a slow hash.
    require(!accounts::passwordUsedUp(call.world, call.player.id, accounts::PasswordUse::Set));
    // The first attempt may end in hashPassword, which throws the slow work to be done outside;
    // the request then runs again from the top with the result. Whatever stands above this line
    // must therefore bear being run twice.
    call.world.database.run("UPDATE accounts SET password_hash = ?, password_expires = ? WHERE player = ?",
                            {call.hashPassword(password), call.world.now() + kPasswordLife, call.player.id});
    // Noted only once the hash is there, so an attempt that ended in hashPassword does not count
    // as a use.
    accounts::notePasswordUse(call.world, call.player.id, accounts::PasswordUse::Set);
}

void bathTime(Call& call) {
    pay(call.player.bank, call.content.value(constant::kBathFee));
    // Stores the marker for a full gauge, not a number of points; item/box_use tests for the same
    // marker.
    call.player.mob.hp = kFullGauge;
    call.send({State::Mob, State::User});
}

}  // namespace

void giveLoginBonus(Call& call) {
    Player& player = call.player;
    // Makes repeated calls on one day harmless, so callers need not check first.
    if (player.bonusDay >= call.world.today()) return;
    const Json& cycle = call.content.table("login_bonus");
    // Counts bonuses taken, not days, so a missed day skips no gift. With 7 rows and 9 taken, this
    // gives row 2 and leaves the counter at 10. The table needs at least one row, as its size is
    // the divisor.
    const auto bonus = cycle.at(player.bonusesTaken++ % cycle.size()).get<Goods>();
    player.bonusDay = call.world.today();
    addPresent(player, bonus);
    call.answer["lb"] = bonus;
}

// Only set_replace is marked as hashing; its access is spelled out just to reach that field.
Endpoints homeEndpoints() {
    return {
        {"home/bank_in", bankIn},
        {"home/bank_out", bankOut},
        {"home/get_bonus", getBonus},
        {"home/set_profile", setProfile},
        {"home/rename", rename},
        {"home/get_greet", getGreet},
        {"home/send_greet", sendGreet},
        {"home/get_replace", getReplace},
        {"home/set_replace", setReplace, Access::Token, true},
        {"home/bath_time", bathTime},
    };
}

}  // namespace server
