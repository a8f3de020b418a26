/*
 * Grows crops on the player's plots. Planting stores only the seed and the current time; the time
 * left is worked out from these whenever it is needed, so nothing has to run in between. Ripe and
 * early harvests differ only in their condition and price, then share one path that grants the
 * crop, frees the plot and answers with all plots.
 */
#include <algorithm>

#include "server/endpoints/Endpoints.h"
#include "server/game/Belongings.h"

namespace server {
namespace {

/// The client's countdown may run a moment ahead of ours.
constexpr int kGrace = 2;

// Adds empty plots up to the number owned and never removes any. A negative parameter counts as 0,
// because the cast to size_t would turn it into a huge size.
std::vector<Plot>& plots(Player& player) {
    const auto owned = static_cast<size_t>(std::max(player.params(param::kPlots), 0));
    if (player.plots.size() < owned) player.plots.resize(owned);
    return player.plots;
}

// Ids start at 1, as in the "x" that sendPlots gives out, so id 1 is index 0.
Plot& chosenPlot(Call& call) {
    std::vector<Plot>& all = plots(call.player);
    return all[call.params.integer("id", 1, static_cast<int>(all.size())) - 1];
}

const Json& cropOf(const Call& call, int seed) { return call.content.row("crop", seed, "seed"); }

int growingTime(const Call& call, const Plot& plot) {
    return plot.seed == 0 ? 0 : number(cropOf(call, plot.seed), "seconds");
}

// A crop of 600 seconds planted 450 seconds ago has 150 left. A ripe crop and an empty plot both
// give 0.
int timeLeft(const Call& call, const Plot& plot) {
    return std::max(growingTime(call, plot) - call.world.age(plot.planted), 0);
}

void sendPlots(Call& call) {
    Json& list = call.answer["f"] = Json::array();
    for (const Plot& plot : plots(call.player)) {
        list.push_back(
            {{"x", list.size() + 1}, {"si", plot.seed}, {"t", timeLeft(call, plot)}, {"ct", growingTime(call, plot)}});
    }
}

void harvest(Call& call, Plot& plot) {
    require(plot.seed != 0 && storageHasRoom(call.player, 1));
    const Json& crop = cropOf(call, plot.seed);
    const Goods goods{GoodsKind::Item, number(crop, "item"), number(crop, "count")};
    // The screen asks for one free place only, so a rich harvest may overfill the storage.
    call.answer["g"] = grant(call.content, call.player, goods);
    // A seed of 0 marks the plot as free again, which set requires before planting.
    plot = {};
    call.player.count(param::kHarvestsToday);
    sendPlots(call);
    call.send({State::User, State::Storage, State::Counters});
}

void set(Call& call) {
    Plot& plot = chosenPlot(call);
    const int seed = number(cropOf(call, call.params.integer("item")), "seed");
    require(plot.seed == 0);
    takeFromStorage(call.player, seed);
    plot = {seed, call.world.now()};
    sendPlots(call);
    call.send({State::Storage});
}

void crop(Call& call) {
    Plot& plot = chosenPlot(call);
    // An empty plot passes this test with 0 seconds left; harvest is what refuses it.
    require(timeLeft(call, plot) <= kGrace);
    harvest(call, plot);
}

void cropEarly(Call& call) {
    Plot& plot = chosenPlot(call);
    // At least one minute, so that the division below never divides by zero.
    const Time secondsPerKoban = std::max(call.content.value(constant::kMinutesPerKoban), 1) * kMinute;
    // Never more than the price that the screen has just named.
    const int charged = std::max(timeLeft(call, plot) - kGrace, 0);
    // Rounds up to whole koban. At 600 seconds per koban, 602 seconds left are charged as 600 and
    // cost 1, while 603 are charged as 601 and cost 2.
    payKoban(call.player, (charged + secondsPerKoban - 1) / secondsPerKoban);
    harvest(call, plot);
}

}  // namespace

Endpoints farmEndpoints() {
    return {{"farm/get", sendPlots}, {"farm/set", set}, {"farm/crop", crop}, {"farm/crop_early", cropEarly}};
}

}  // namespace server
