/*
 * Does for the server's own players what they would have done by now: accepts friend requests,
 * restocks and buys on the market, opens and answers rescue requests. The content table
 * "sample_player" says who they are, while "starter" holds the templates from which addWithPast
 * stores a new player or the veteran. No state is kept here between calls: what is due follows
 * from times in the database and the world's clock. On a new database populate has to come first,
 * since the later calls load the samples by id.
 */
#include "server/game/Samples.h"

#include <algorithm>

#include "server/game/Accounts.h"
#include "server/game/Friends.h"
#include "server/game/Market.h"
#include "server/game/Refusal.h"
#include "server/game/Rescues.h"

namespace server::samples {
namespace {

// The least age at which a sample player reacts. The reaction itself comes with the first call
// after that, which may be much later.
constexpr Time kFriendDelay = kMinute;
constexpr Time kBuyerDelay = 10 * kMinute;
constexpr Time kRescuerDelay = 5 * kMinute;

const Json& everyone(const World& world) { return world.content.table("sample_player"); }

bool isSample(const World& world, int player) { return world.content.find("sample_player", player, "id") != nullptr; }

// The table needs at least one row: with ten the index is drawn from 0 to 9, with none the range
// would be 0 to -1.
int anyId(World& world) {
    const Json& players = everyone(world);
    return number(players.at(world.random.between(0, static_cast<int>(players.size()) - 1)), "id");
}

// The row's "v" depends on the kind: for an item it is the amount, which fills both stock and
// listed; for equipment it is the plus of the piece, and stock stays as Listing sets it.
market::Listing addListing(World& world, int seller, const Json& row) {
    const Goods goods = row.get<Goods>();
    market::Listing listing{.seller = seller,
                            .kind = goods.t,
                            .article = goods.k,
                            .price = number(row, "price"),
                            .piece = {},
                            .time = world.now()};
    if (goods.t == GoodsKind::Item) {
        listing.stock = listing.listed = goods.v;
    } else {
        listing.piece = {.id = goods.k, .plus = goods.v, .charms = {}};
    }
    market::add(world, listing);
    return listing;
}

/// Stores the player of a row of the table "starter", and the past that the row gives it.
void addWithPast(World& world, Player& player, const Json& starter) {
    // The table gives planting times relative to now.
    for (Plot& plot : player.plots) plot.planted += world.now();
    // Has to come before the rest: a player without an id gets one here, and all that follows is
    // stored under it.
    world.add(player);

    for (const Json& row : member(starter, "ties")) {
        friends::setTie(world, player.id, number(row, "player"), static_cast<friends::Tie>(number(row, "tie")));
    }
    for (const Json& row : member(starter, "greetings")) {
        // The row gives an age, so that 3600 makes a greeting sent an hour ago, whenever the
        // player is created.
        friends::greet(world, number(row, "player"), player.id, number(row, "stamp"), world.now() - number(row, "age"));
    }
    for (const Json& row : member(starter, "listings")) {
        const market::Listing listing = addListing(world, player.id, row);
        // The full amount is listed first and the sold part then goes through an ordinary sale: a
        // row with 5 items and "sold" 2 lists 5, then sells 2 to the row's player.
        if (const int sold = number(row, "sold"); sold > 0) market::sell(world, listing, number(row, "player"), sold);
    }
    for (const Json& row : member(starter, "rescuers")) {
        const std::string code = rescues::ask(world, player.id, number(row, "quest"), number(row, "floor"));
        rescues::answer(world, code, number(row, "player"));
    }
}

// The seller's day marks the last restock, so further calls on the same date return at once. The
// sample must already be stored, as World::player throws for an unknown id.
void restock(World& world, const Json& sample) {
    Player seller = world.player(number(sample, "id"));
    if (seller.day == world.today()) return;
    seller.day = world.today();
    world.save(seller);

    // Yesterday's listings of both kinds go first, or the table's rows would pile up on top of
    // them.
    for (const GoodsKind kind : {GoodsKind::Item, GoodsKind::Equipment}) {
        for (const market::Listing& old : market::ofSeller(world, seller.id, kind)) market::remove(world, old);
    }
    for (const Json& row : member(sample, "listings")) addListing(world, seller.id, row);
}

/// Ten times what the exchange shop pays for an item, or the smith asks to repair a piece.
int64_t fairPrice(const Content& content, const market::Listing& listing) {
    constexpr int64_t kMarkUp = 10;
    const bool isItem = listing.kind == GoodsKind::Item;
    const Json* master = content.find(isItem ? "item" : "equip", listing.article);
    // An article that the content does not know is worth nothing, so visitMarket leaves it at any
    // price above 0.
    if (master == nullptr) return 0;
    return kMarkUp * content.value(isItem ? Tariff::SalePrice : Tariff::RepairFee, number(*master, "r"));
}

}  // namespace

// Runs inside the transaction in which World's constructor makes the tables. The samples are
// stored before the veteran, whose past may name them.
void populate(World& world) {
    for (const Json& sample : everyone(world)) {
        auto player = sample.get<Player>();
        world.add(player);
    }
    accounts::open(world, addVeteran(world).id, world.settings.veteranTransferId);
}

Player addNewPlayer(World& world, int mob) {
    const Json& starter = member(world.content.table("starter"), "new");
    const Json& choices = member(starter, "mobs");
    // Checked before anything is stored, so that a refused choice leaves no player behind.
    require(std::find(choices.begin(), choices.end(), mob) != choices.end(), status::kBadRequest);

    auto player = starter.get<Player>();
    player.mob.id = player.mob.base = player.figure = mob;
    player.mob.name = text(world.content.row("mob", mob), "n");
    player.collectibles.push_back({kModel, mob});
    addWithPast(world, player, starter);
    return player;
}

Player addVeteran(World& world) {
    const Json& starter = member(world.content.table("starter"), "veteran");
    auto player = starter.get<Player>();
    addWithPast(world, player, starter);
    return player;
}

Player anyone(World& world) { return world.player(anyId(world)); }

void answerFriendRequests(World& world) {
    for (const Database::Row& row :
         world.database.rows("SELECT sender, receiver FROM friendships WHERE NOT accepted AND time <= ?",
                             {world.now() - kFriendDelay})) {
        const int sender = row.integer(0);
        const int receiver = row.integer(1);
        const Json* sample = world.content.find("sample_player", receiver, "id");
        // A request that fails here stays pending for the next call. A row without "shy" counts as
        // willing, and the sender's room is asked for each request, since one accepted earlier in
        // this loop may have taken the last place.
        if (sample != nullptr && member(*sample, "shy") != true && friends::hasRoom(world, world.player(sender))) {
            friends::setTie(world, sender, receiver, friends::Tie::Friends);
        }
    }
}

void visitMarket(World& world) {
    for (const Json& sample : everyone(world)) restock(world, sample);
    for (const market::Listing& listing : market::unsoldSince(world, world.now() - kBuyerDelay)) {
        // Samples do not buy from each other. A fairly priced listing of anyone else goes to one
        // random sample, with all its remaining stock.
        if (!isSample(world, listing.seller) && listing.price <= fairPrice(world.content, listing)) {
            market::sell(world, listing, anyId(world), listing.stock);
        }
    }
}

void tendRescues(World& world) {
    // Players whose request stays open; the second loop must not ask for them again.
    std::set<int> waiting;
    for (const rescues::Request& request : rescues::openRequests(world)) {
        const Time patience = isSample(world, request.player) ? kDay : kRescuerDelay;
        // A running attempt holds the request open whatever its age, since withdrawing or
        // answering it would cut off the player who is at it.
        if (world.age(request.time) < patience || rescues::runningAttempts(world, request.code) > 0) {
            waiting.insert(request.player);
        } else if (isSample(world, request.player)) {
            // Asking anew gives those who failed another try.
            rescues::withdraw(world, request.code);
        } else {
            rescues::answer(world, request.code, anyId(world));
        }
    }
    for (const Json& sample : everyone(world)) {
        const Json& trouble = member(sample, "trouble");
        // A sample whose request was just withdrawn is not in the set, so it asks again in this
        // same call, under a new code.
        if (!trouble.is_null() && !waiting.contains(number(sample, "id"))) {
            rescues::ask(world, number(sample, "id"), number(trouble, "quest"), number(trouble, "floor"));
        }
    }
}

}  // namespace server::samples
