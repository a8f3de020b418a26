#include "server/base/Crypto.h"
#include "server/endpoints/Endpoints.h"
#include "server/game/Accounts.h"
#include "server/game/Samples.h"

namespace server {
namespace {

void regist(Call& call) {
    const Player player = samples::addNewPlayer(call.world, call.params.integer("mob"));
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

/// A wrong password and a refusal for the lockout are answered alike, so that the answer tells nothing of the count.
void refuseAsWrong(Call& call) { call.answer = {{"stat", status::kUnknownAccount}}; }

void replace(Call& call) {
    World& world = call.world;
    const std::string transferId = call.params.text("key");
    const std::string password = call.params.text("pass");
    const auto account = world.database.row(
        "SELECT player, password_hash, password_expires FROM accounts WHERE transfer_id = ?", {transferId});
    require(account.has_value(), status::kUnknownAccount);
    // A password that has been checked already is not refused for the checks that began while it was.
    if (call.work == nullptr && accounts::transferLocked(world, transferId)) return refuseAsWrong(call);

    const bool isVeteran = transferId == world.settings.veteranTransferId;
    if (!isVeteran || !crypto::sameSecret(password, world.settings.veteranTransferPassword)) {
        const bool isSet = world.now() < account->wide(2);
        require(isSet || isVeteran, status::kNoTransferPassword);
        // The wrong ones are kept although the request is refused, so it is answered without throwing.
        if (!isSet || !call.matchesPassword(account->text(1), password, transferId)) {
            accounts::noteWrongPassword(world, transferId);
            return refuseAsWrong(call);
        }
    }
    world.database.run("UPDATE accounts SET transferring = 1 WHERE player = ?", {account->integer(0)});
    call.answer["c"] = accounts::replaceCode(world, account->integer(0));
}

}  // namespace

Endpoints authEndpoints() {
    return {
        {"auth/regist", regist, Access::Anyone},
        {"auth/replace", replace, Access::Anyone},
        {"auth/check", check, Access::AccountCode},
        {"auth/start", start},
    };
}

}  // namespace server
