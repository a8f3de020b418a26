/*
 * Keeps the market's listings and a log of its sales in the database. The queries share one
 * reader, which turns rows into Listing values; these are copies, so a later change in the
 * database does not show in them. A listing that sells out stays as a row with stock 0 until it is
 * removed: buyers' queries skip it, but find and ofSeller still return it.
 */
#include "server/game/Market.h"

namespace server::market {
namespace {

// Columns are read by position, so each query must select all of them in the table's order: id,
// seller, kind, article, price, stock, listed, piece, time. The insert in add follows the same
// order.
std::vector<Listing> select(World& world, const char* sql, Database::Values values) {
    std::vector<Listing> listings;
    for (const Database::Row& row : world.database.rows(sql, values)) {
        listings.push_back({.id = row.integer(0),
                            .seller = row.integer(1),
                            .kind = static_cast<GoodsKind>(row.integer(2)),
                            .article = row.integer(3),
                            .price = row.integer(4),
                            .stock = row.integer(5),
                            .listed = row.integer(6),
                            .piece = Json::parse(row.text(7)).get<Piece>(),
                            .time = row.wide(8)});
    }
    return listings;
}

}  // namespace

std::optional<Listing> find(World& world, int id) {
    std::vector<Listing> found = select(world, "SELECT * FROM listings WHERE id = ?", {id});
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

std::vector<Listing> onSale(World& world, GoodsKind kind, int article) {
    // At equal prices the lower id comes first, which keeps the order stable.
    return select(world, "SELECT * FROM listings WHERE kind = ? AND article = ? AND stock > 0 ORDER BY price, id",
                  {static_cast<int>(kind), article});
}

std::vector<int> articlesOnSale(World& world, GoodsKind kind) {
    std::vector<int> articles;
    for (const Database::Row& row :
         world.database.rows("SELECT DISTINCT article FROM listings WHERE kind = ? AND stock > 0 ORDER BY article",
                             {static_cast<int>(kind)})) {
        articles.push_back(row.integer(0));
    }
    return articles;
}

std::vector<Listing> ofSeller(World& world, int seller, GoodsKind kind) {
    return select(world, "SELECT * FROM listings WHERE seller = ? AND kind = ? ORDER BY id",
                  {seller, static_cast<int>(kind)});
}

// The argument is a moment, not a duration: a listing made exactly then is included.
std::vector<Listing> unsoldSince(World& world, Time time) {
    return select(world, "SELECT * FROM listings WHERE stock > 0 AND time <= ? ORDER BY id", {time});
}

void add(World& world, Listing& listing) {
    // NULL leaves the id to the database, and RETURNING hands it back through count as the
    // statement's single number.
    listing.id = world.database.count("INSERT INTO listings VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id",
                                      {listing.seller, static_cast<int>(listing.kind), listing.article, listing.price,
                                       listing.stock, listing.listed, Json(listing.piece).dump(), listing.time});
}

void remove(World& world, const Listing& listing) {
    world.database.run("DELETE FROM listings WHERE id = ?", {listing.id});
}

// The caller must have checked that the stock covers the count, because the update subtracts
// without a condition. The listing passed in keeps its old stock.
Goods sell(World& world, const Listing& listing, int buyer, int count) {
    // The value is the number of units for items, but the plus for everything else: 5 units of an
    // item give 5, a piece at +3 gives 3.
    const Goods goods{listing.kind, listing.article, listing.kind == GoodsKind::Item ? count : listing.piece.plus};
    world.database.run("UPDATE listings SET stock = stock - ? WHERE id = ?", {count, listing.id});
    world.database.run("INSERT INTO sales VALUES (NULL, ?, ?, ?, ?)",
                       {listing.seller, buyer, Json(goods).dump(), world.now()});
    return goods;
}

}  // namespace server::market
