/*
 * Sells shop articles and runs the prize draws. A purchase checks the sale period, the article's
 * limit and whether the goods can be received, and only then charges koban, counts the sale and
 * awards the goods. A draw picks its prizes first, then charges for them, hands them over and
 * counts the draw. A refusal is thrown as an exception, so the checks stand ahead of the steps
 * that change the player.
 */
#include "server/endpoints/Endpoints.h"
#include "server/game/Belongings.h"
#include "server/game/Records.h"

namespace server {
namespace {

// The only count above one that a client may ask for, and the number of draws from which fixed
// prices and the extra prize apply.
constexpr int kManyDraws = 10;
constexpr int kTutorialGacha = 1;

/// The values of a gacha's "l"."g".
enum class Buttons { Both, ManyOnly, SingleOnly };

/// Articles that raise a capacity are sold by the screens that need them, up to these values.
const std::map<int, Constant> kCapacityLimits = {
    {param::kBagSize, constant::kLargestBag},
    {param::kStorageSize, constant::kLargestStorage},
    {param::kPlots, constant::kMostPlots},
    {param::kEquipmentSize, constant::kLargestEquipmentStorage},
};

// Both parts are needed: "k" is a parameter number only when the kind is Param, and may equal one
// by chance for other kinds.
bool isCapacity(const Goods& goods) { return goods.t == GoodsKind::Param && kCapacityLimits.contains(goods.k); }

// The open shop offers without the capacity articles. It goes out with the shop screen, after a
// purchase, and with the refusal of a closed sale.
Json shelf(const Call& call) {
    Json articles = Json::array();
    for (const Json& article : records::offers(call.world, "shop")) {
        if (!isCapacity(article.get<Goods>())) articles.push_back(article);
    }
    return articles;
}

void masterShop(Call& call) { call.answer["ps"] = shelf(call); }

void masterShopOne(Call& call) {
    // The reference is to the copy in the answer, so the change to "v" below does not reach the
    // shop table.
    Json& article = call.answer["ps"] = records::offer(call.content.row("shop", call.params.integer("id")));
    // The bag and the storage name the size that they will have; the other screens name the increase.
    const auto goods = article.get<Goods>();
    if (isCapacity(goods) && (goods.k == param::kBagSize || goods.k == param::kStorageSize)) {
        // With a bag of 20 and an article that adds 5, the screen is told 25.
        article["v"] = call.player.params(goods.k) + goods.v;
    }
}

void masterGacha(Call& call) { call.answer["pg"] = records::offers(call.world, "gacha"); }

// Asked before payment, so that koban is not taken for goods that have no place: a capacity
// already at its limit, items beyond the storage, or a helper or collectible the player has.
bool canReceive(Call& call, const Goods& goods) {
    Player& player = call.player;
    if (isCapacity(goods)) return player.params(goods.k) < call.content.value(kCapacityLimits.at(goods.k));
    switch (goods.t) {
        case GoodsKind::Item: return storageHasRoom(player, goods.v);
        case GoodsKind::Helper: return player.helper(goods.k) == nullptr;
        case GoodsKind::Collectible: return !player.owns({goods.k, goods.v});
        default: return true;
    }
}

// Shared by the shop and the farm screen, which differ only in where the article's id comes from.
void buyArticle(Call& call, int id) {
    Player& player = call.player;
    const Json& article = call.content.row("shop", id);
    const auto goods = article.get<Goods>();
    // The refusal carries the current shelf, so the client can replace the outdated one it bought
    // from.
    if (!call.world.isOpen(article)) throw Refusal{status::kSaleOver, {{"ps", shelf(call)}}};
    require(withinLimit(player, member(article, "l")) && canReceive(call, goods));

    payKoban(player, number(article, "p"));
    countTowards(player, member(article, "l"));
    call.answer["g"] = award(call.content, player, goods);
    call.answer["ps"] = shelf(call);
    call.send({State::User, State::Storage, State::Collectibles, State::Counters});
}

void buy(Call& call) { buyArticle(call, call.params.integer("id")); }

// The request names no article; the content tables decide which one adds a plot.
void addFarm(Call& call) { buyArticle(call, call.content.value(constant::kPlotArticle)); }

/// What many draws add: a count, and one more for each element of "a", as the shrine counts them.
int bonusDraws(const Json& gacha) {
    // With "c" at 1 and two elements in "a" the result is 3, so a request for ten makes 13 draws.
    const Json& option = member(gacha, "o");
    const Json& extras = member(option, "a");
    return number(option, "c") + (extras.is_array() ? static_cast<int>(extras.size()) : 0);
}

/// Bonus draws are charged like the others, unless the gacha has a fixed price for many.
void payForDraws(Player& player, const Json& gacha, int draws) {
    const int kobanPrice = number(gacha, "p");
    // A fixed price replaces the whole product: 11 draws at 5 cost 55 without one, and exactly the
    // fixed price with one. Zero counts as no fixed price.
    const int fixedPrice = draws >= kManyDraws ? number(member(gacha, "o"), "p") : 0;
    const int64_t cost =
        fixedPrice > 0 ? fixedPrice : int64_t{draws} * (kobanPrice > 0 ? kobanPrice : number(gacha, "f"));
    // No koban price means that the gacha is paid in souls, at "f" for each draw.
    if (kobanPrice <= 0) {
        pay(player.souls, cost);
    } else if (number(member(gacha, "l"), "f") == 1) {
        payKoban(player, cost);
    } else {
        // Without the flag in "l"."f", the cost comes from paid koban alone.
        pay(player.paidKoban, cost);
    }
}

std::vector<Goods> draw(Call& call, const Json& gacha, int draws) {
    std::vector<Goods> prizes;
    // One place more than the draws, for the extra prize below.
    prizes.reserve(draws + 1);
    for (int i = 0; i < draws; ++i) prizes.push_back(call.world.random.pick(member(gacha, "odds")).get<Goods>());
    const auto extra = member(member(gacha, "o"), "i").get<Goods>();
    // The extra prize comes once for the whole batch, not once for each draw, and never with a
    // single draw.
    if (draws >= kManyDraws && extra.t != GoodsKind::None) prizes.push_back(extra);
    return prizes;
}

/// The answer to a draw carries no collectibles.
void givePrize(Call& call, const Goods& prize) {
    if (prize.t == GoodsKind::Collectible) {
        addPresent(call.player, prize);
    } else {
        award(call.content, call.player, prize);
    }
}

void gacha(Call& call) {
    Player& player = call.player;
    const int id = call.params.integer("id");
    const int count = call.params.integer("count");
    const Json& gacha = call.content.row("gacha", id);
    const Json& dayLimit = member(member(gacha, "l"), "d");
    const auto buttons = static_cast<Buttons>(number(member(gacha, "l"), "g"));
    // A count other than 1 or 10 fails both halves, and each half also respects the buttons the
    // gacha shows.
    require((count == 1 && buttons != Buttons::ManyOnly) || (count == kManyDraws && buttons != Buttons::SingleOnly),
            status::kBadRequest);
    require(call.world.isOpen(gacha), status::kSaleOver);
    require(withinLimit(player, dayLimit), status::kDrawLimit);

    const int draws = count == kManyDraws ? count + bonusDraws(gacha) : count;
    const std::vector<Goods> prizes = draw(call, gacha, draws);
    call.answer["g"] = prizes;
    // The tutorial cannot end without this answer, so it may be asked for again; its prize is given once.
    const bool repeated = id == kTutorialGacha && player.params(param::kTutorialDraws) > 0;
    if (!repeated) {
        payForDraws(player, gacha, draws);
        for (const Goods& prize : prizes) givePrize(call, prize);
        // A batch of ten counts once towards the day's limit, bonus draws included.
        countTowards(player, dayLimit);
        player.count(id == kTutorialGacha ? param::kTutorialDraws : param::kDrawsToday);
    }
    call.send({State::User, State::Storage, State::Counters});
}

}  // namespace

Endpoints pointEndpoints() {
    return {
        {"point/master_shop", masterShop},
        {"point/master_shop_one", masterShopOne},
        {"point/master_gacha", masterGacha},
        {"point/buy", buy},
        {"point/gacha", gacha},
        {"point/add_farm", addFarm},
    };
}

}  // namespace server
