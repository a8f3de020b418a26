#include "server/base/Crypto.h"
#include "server/endpoints/Endpoints.h"
#include "server/game/Belongings.h"
#include "server/game/Records.h"

namespace server {
namespace {

constexpr const char* kAdvertProduct = "__AD_CHAGE__";
/// Longer than any store issues. The ID is kept for good, so a signed receipt must not make it as long as a body.
constexpr size_t kLongestOrderId = 128;

const Json& productOf(const Call& call, const std::string& code) {
    for (const Json& product : call.content.table("product")) {
        if (text(product, "d") == code) return product;
    }
    throw Refusal{status::kBadRequest};
}

void get(Call& call) { call.answer["p"] = records::offers(call.world, "product"); }

/// The store has taken the money by now, so neither the product's limit nor its period can refuse it.
void finishPurchase(Call& call) {
    Player& player = call.player;
    Database& database = call.world.database;
    const std::string receiptText = call.params.text("receipt");
    const std::string expected = crypto::hmacSha256(call.world.settings.receiptKey, receiptText);
    require(crypto::sameSecret(call.params.text("signature"), expected), status::kForbidden);

    const Json receipt = parseObject(receiptText);
    const std::string order = Params(receipt).text("orderId");
    require(characterCount(order) <= kLongestOrderId, status::kBadRequest);
    const Json& product = productOf(call, Params(receipt).text("productId"));
    require(text(product, "d") != kAdvertProduct, status::kBadRequest);
    require(database.count("SELECT 1 FROM orders WHERE id = ?", {order}) == 0, status::kAlreadyCredited);

    database.run("INSERT INTO orders VALUES (?, ?)", {order, player.id});
    credit(player.paidKoban, number(product, "p"));
    credit(player.freeKoban, number(product, "b"));
    for (const Json& extra : member(product, "s")) addPresent(player, extra.get<Goods>());
    countTowards(player, member(product, "l"));
    call.send({State::User, State::Counters});
}

void finishAdvert(Call& call) {
    const Json& advert = productOf(call, kAdvertProduct);
    require(withinLimit(call.player, member(advert, "l")));
    countTowards(call.player, member(advert, "l"));
    credit(call.player.freeKoban, number(advert, "p"));
    call.send({State::User, State::Counters});
}

}  // namespace

Endpoints purchaseEndpoints() {
    return {
        {"purchase/get", get},
        {"purchase/finish_and", finishPurchase, Access::AccountCode},
        {"purchase/finish_adchage", finishAdvert, Access::AccountCode},
    };
}

}  // namespace server
