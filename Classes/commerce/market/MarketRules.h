#pragma once

#include "data/owned/QvOMarket.h"

using GoodsKind = QvOMarket::GoodsKind;

/// The market's sums, refusals and reports. A refusal is the text to show, and empty when there is none. Listings must
/// have a master. Totals are 64 bits wide, so that no price times a count wraps round to one that can be afforded.
namespace MarketRules {

inline constexpr int kLowestPrice = 10;
inline constexpr int kHighestPrice = 9'999'990;

/// What the player has in the bank and in storage, and room for.
struct Means {
    static Means current();

    int bank = 0;
    int items = 0;
    int itemCapacity = 0;
    int pieces = 0;
    int pieceCapacity = 0;
};

long long totalOf(int price, int count);
/// The market's share of a total, rounded down.
long long feeOf(long long total);

// Buying.

/// Empty for goods that the market does not trade.
const char* buyingTitle(GoodsKind kind);
std::string purchaseRefusal(const QvOMarket& listing, int count, const Means& means);
std::string purchaseQuestion(const QvOMarket& listing, int count, const Means& means);

// Listing an item, or else a piece.

std::string listingRefusal(const QvMItem* item, const QvOEquip* piece, int price, int count);
int largestListing(const QvMItem& item);

// Settling and withdrawing.

bool isSoldOut(const QvOMarket& listing);
bool hasSales(const QvOMarket& listing);
std::string payoutRefusal(const QvOMarket& listing, const Means& means);
std::string payoutQuestion(const QvOMarket& listing);
/// `asked` is the listing as the player saw it, and `settled` as the server found it: it may have sold meanwhile.
std::string payoutReport(const QvOMarket& asked, const QvOMarket& settled, bool withdrawn);

}  // namespace MarketRules
