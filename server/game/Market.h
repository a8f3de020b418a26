#pragma once

#include <optional>
#include <vector>

#include "server/game/World.h"

/// The listings and sales of the player market. Money and goods are the callers' business.
namespace server::market {

struct Listing {
    int id = 0;
    int seller = 0;
    GoodsKind kind = GoodsKind::Item;
    int article = 0;  ///< master id
    int price = 0;    ///< of one unit
    int stock = 1;
    int listed = 1;
    Piece piece;  ///< equipment only
    Time time = 0;
};

std::optional<Listing> find(World& world, int id);
/// What can be bought of one article, cheapest first.
std::vector<Listing> onSale(World& world, GoodsKind kind, int article);
std::vector<int> articlesOnSale(World& world, GoodsKind kind);
std::vector<Listing> ofSeller(World& world, int seller, GoodsKind kind);
/// Listings with stock left that are at least this old.
std::vector<Listing> unsoldSince(World& world, Time time);

/// Stores the listing and gives it its id.
void add(World& world, Listing& listing);
void remove(World& world, const Listing& listing);
/// Lowers the stock and records the sale; returns the goods sold.
Goods sell(World& world, const Listing& listing, int buyer, int count);

}  // namespace server::market
