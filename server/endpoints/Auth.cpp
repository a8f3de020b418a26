#include "server/base/Crypto.h"
#include "server/endpoints/Endpoints.h"
#include "server/game/Accounts.h"
#include "server/game/Samples.h"

namespace server {
namespace {

void regist(Call& call) {
    const int choice = call.params.integer("mob");
    // Each makes a player that is kept for good, so one address makes only a few a minute.
    require(accounts::mayRegister(call.world, call.sender));
    const Player player = samples::addNewPlayer(call.world, choice);
    call.answer["c"] = accounts::open(call.world, player.id);
}

void check(Call& call) {
    // Only now is it sure that the new device has its code. Until then the password must stay good for a retry.
    call.world.database.run(
        "UPDATE accounts SET password_hash = '', password_expires = 0, transferring = 0 "
        "WHERE player = ? AND transferring",
        {call.player.id});
    call.answer["ss"] = call.world.statusBlock;
    call.send({State::User});
}

void start(Call& call) {
    giveLoginBonus(call);
    call.send({State::User, State::Collectibles});
}

/// A wrong password, an unknown ID, one without a password and a refusal for a lockout are answered alike, so that
/// the answer tells nothing of the ID or the count.
void refuseAsWrong(Call& call) { call.answer = {{"stat", status::kUnknownAccount}}; }

void replace(Call& call) {
    World& world = call.world;
    const std::string transferId = call.params.text("key");
    const std::string password = call.params.text("pass");
    // What the game cannot send names no account and costs neither a try nor a hash; nor is it kept.
    if (!accounts::isTransferId(transferId) || !accounts::isPassword(password)) return refuseAsWrong(call);
    // A password that has been checked already is not refused for the tries that were noted while it was.
    const bool checked = call.work != nullptr;
    if (!checked && accounts::transferLocked(world, transferId, call.sender)) return refuseAsWrong(call);
    const auto account = world.database.row(
        "SELECT player, password_hash, password_expires FROM accounts WHERE transfer_id = ?", {transferId});

    const bool isVeteran = account && transferId == world.settings.veteranTransferId;
    if (!isVeteran || !crypto::sameSecret(password, world.settings.veteranTransferPassword)) {
        // Only the owner can use the password up, and each use costs a hash.
        const auto use = accounts::PasswordUse::Transfer;
        if (account && !checked && accounts::passwordUsedUp(world, account->integer(0), use)) {
            return refuseAsWrong(call);
        }
        // The try stays noted as a wrong one unless the password matches; the request is refused without throwing.
        const bool isSet = account && world.now() < account->wide(2);
        const bool matches = call.matchesPassword(isSet ? account->text(1) : world.decoyHash, password, transferId);
        if (!matches || !isSet) return refuseAsWrong(call);
        accounts::withdrawTry(world, call.work->noted);
        accounts::notePasswordUse(world, account->integer(0), use);
    }
    world.database.run("UPDATE accounts SET transferring = 1 WHERE player = ?", {account->integer(0)});
    call.answer["c"] = accounts::replaceCode(world, account->integer(0));
}

}  // namespace

Endpoints authEndpoints() {
    return {
        {"auth/regist", regist, Access::Anyone},
        {"auth/replace", replace, Access::Password, true},
        {"auth/check", check, Access::AccountCode},
        {"auth/start", start},
    };
}

}  // namespace server
