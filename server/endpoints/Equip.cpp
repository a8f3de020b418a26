/*
 * Lets players repair, enhance, combine and recycle the equipment that they own. A handler picks
 * its piece by the id in the request, changes it in place inside call.player and answers with the
 * piece's new record. Prices come from content tables, keyed by the "r" of the piece's master row.
 * The player is saved only after the handler returns, so a refusal halfway, even after a payment,
 * leaves nothing changed.
 */
#include <algorithm>

#include "server/endpoints/Endpoints.h"
#include "server/game/Belongings.h"
#include "server/game/Records.h"

namespace server {
namespace {

// Gives a reference to the player's own piece, not a copy, so what a handler changes here is what
// gets saved.
Piece& chosenPiece(Call& call, const char* key = "id") { return pieceAtHome(call.player, call.params.integer(key)); }

const Json& masterOf(const Call& call, const Piece& piece) { return call.content.row("equip", piece.id); }

int tariff(const Call& call, Tariff kind, const Piece& piece) {
    return call.content.value(kind, number(masterOf(call, piece), "r"));
}

void master(Call& call) { call.answer["e"] = call.content.table("equip"); }

void get(Call& call) { call.answer["e"] = records::pieces(call.player.equipment); }

void repair(Call& call) {
    Piece& piece = chosenPiece(call);
    // A piece in mint condition is refused before the fee, so nobody pays for a repair that does
    // nothing.
    require(piece.condition < kMintCondition);
    pay(call.player.bank, tariff(call, Tariff::RepairFee, piece));
    piece.condition = kMintCondition;
    call.answer["e"] = records::piece(piece);
    call.send({State::User});
}

/// The odds of the last row that the piece's plus value has reached.
const Json& enhancementOdds(const Content& content, int plus) {
    // Rows must stand in ascending order of "from", since the last match wins. With rows from 0, 5
    // and 10, a plus of 7 ends on the row from 5. The first row serves when none is reached, and
    // an empty table throws here.
    const Json& rows = content.table("enhancement");
    const Json* reached = &rows.at(0);
    for (const Json& row : rows) {
        if (number(row, "from") <= plus) reached = &row;
    }
    return member(*reached, "odds");
}

void levelUp(Call& call) {
    Piece& piece = chosenPiece(call);
    const int limit = number(masterOf(call, piece), "mv");
    require(piece.plus < limit);
    pay(call.player.bank, tariff(call, Tariff::EnhanceFee, piece));
    takeFromStorage(call.player, tariff(call, Tariff::EnhanceMaterial, piece));

    // The odds depend on the plus value before the change. The gain is then cut to what is left
    // below "mv": at plus 9 with a limit of 10, a draw of 3 adds 1, and "v" reports that 1.
    const int drawn = number(call.world.random.pick(enhancementOdds(call.content, piece.plus)), "change");
    const int change = std::min(drawn, limit - piece.plus);
    piece.plus += change;
    call.player.count(param::kEnhancementsToday);
    call.answer["v"] = change;
    call.answer["e"] = records::piece(piece);
    call.send({State::User, State::Storage, State::Counters});
}

void mix(Call& call) {
    Piece& base = chosenPiece(call);
    const Piece& material = chosenPiece(call, "mix");
    const Json& baseMaster = masterOf(call, base);
    const Json& materialMaster = masterOf(call, material);
    const auto charm = member(materialMaster, "o").get<KeyValue>();
    // A piece cannot be its own material, and "s" caps the charms: with "s" at 3, a base with two
    // charms takes one more and a base with three is refused.
    require(base.serial != material.serial && std::ssize(base.charms) < number(baseMaster, "s"));
    require(number(baseMaster, "t") == number(materialMaster, "t"));
    require(charm.v >= 1 && number(member(materialMaster, "eo"), "bx") != 1);

    takeFromStorage(call.player, call.content.value(constant::kGlueItem));
    base.charms.push_back(charm);
    call.answer["e"] = records::piece(base);
    // Comes last, because taking a piece out of the equipment may move the others, and base and
    // material are references into it.
    removePiece(call.player, material.serial);
    call.send({State::Storage});
}

void reject(Call& call) {
    Piece& piece = chosenPiece(call);
    const Params option = call.params.nested("option");
    // Both key and value must match. Of several equal charms only the first is removed.
    const auto charm = std::ranges::find(piece.charms, KeyValue{option.integer("k"), option.integer("v")});
    require(charm != piece.charms.end(), status::kBadRequest);
    piece.charms.erase(charm);
    call.answer["e"] = records::piece(piece);
}

void recycle(Call& call) {
    const Piece& piece = chosenPiece(call);
    const int ownItem = number(member(masterOf(call, piece), "eo"), "ri");
    // A nonzero "ri" of the piece's own wins over the general tariff. The goods are settled while
    // the piece still exists, as the reference must not be used after removePiece.
    const Goods goods{GoodsKind::Item, ownItem != 0 ? ownItem : tariff(call, Tariff::RecycleItem, piece), 1};
    require(storageHasRoom(call.player, goods.v));
    removePiece(call.player, piece.serial);
    call.answer["g"] = grant(call.content, call.player, goods);
    call.send({State::Storage});
}

}  // namespace

Endpoints equipEndpoints() {
    return {
        {"equip/master", master}, {"equip/get", get},       {"equip/repair", repair},   {"equip/levelup", levelUp},
        {"equip/mix", mix},       {"equip/reject", reject}, {"equip/recycle", recycle},
    };
}

}  // namespace server
