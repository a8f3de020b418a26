/*
 * Lists the player's helpers and feeds them items from the storage. Feeding raises only the
 * experience; the level is not stored here but computed from it when needed.
 */
#include <cmath>

#include "server/endpoints/Endpoints.h"
#include "server/game/Belongings.h"
#include "server/game/Records.h"

namespace server {
namespace {

constexpr size_t kLargestOffering = 10;

// The fraction is cut off: 0 experience gives level 1, and 100 gives the root of 12.87, about
// 3.59, plus 1, so level 4.
int levelOf(const Helper& helper) { return static_cast<int>(std::sqrt(static_cast<float>(helper.exp) / 7.77F) + 1.0F); }

void master(Call& call) {
    call.answer["h"] = call.content.table("helper");
    call.answer["ht"] = call.content.table("helper_talk");
}

void get(Call& call) {
    Json& helpers = call.answer["h"] = Json::array();
    for (const Helper& helper : call.player.helpers) helpers.push_back(records::helper(helper));
}

void eat(Call& call) {
    Helper* helper = call.player.helper(call.params.integer("id"));
    const std::vector<int> offering = call.params.integers("item");
    require(helper != nullptr && !offering.empty() && offering.size() <= kLargestOffering, status::kBadRequest);
    // Tested once for the whole offering, before anything is eaten, and not again for each item.
    require(levelOf(*helper) < number(call.content.row("helper", helper->id), "mv"));
    // The helper taken along stays as it left while its run waits for rescue.
    if (helper->id == call.player.run.helper) requireNotWaiting(call.player);

    // An item named twice is taken twice. If one item fails, the earlier ones are kept too, as the
    // player is then not saved.
    for (const int item : offering) {
        takeFromStorage(call.player, item);
        credit(helper->exp, call.content.value(Tariff::HelperExp, number(call.content.row("item", item), "r")));
    }
    call.answer["h"] = records::helper(*helper);
    call.send({State::Storage});
}

}  // namespace

Endpoints helperEndpoints() { return {{"helper/master", master}, {"helper/get", get}, {"helper/eat", eat}}; }

}  // namespace server
