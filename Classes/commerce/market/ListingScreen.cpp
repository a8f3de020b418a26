/*
 * Turns market listings into selectable rows and shows the goods of the one tapped. Derived
 * screens supply the row and the detail, and pass what they receive through setListings before the
 * list is drawn.
 */
#include "commerce/market/ListingScreen.h"

#include "flow/dialogs/EquipDetailView.h"
#include "flow/dialogs/ItemDetailView.h"

QvMenuChild* ListingScreen::scrollCreateMenu(QvScrollLayer*, int index) {
    const RefPtr<QvOMarket> listing = recordAt(listings, index);
    if (!listing) return nullptr;
    return selectable(createRow(*listing), [this, listing](bool fadesIn) { showDetailView(listing, fadesIn); });
}

Label* ListingScreen::makeStockLabel(const QvOMarket& listing) {
    if (listing.left <= 0) return nullptr;
    return Qv::makeLabel(Qv::format("x%d", listing.left), 30,
                         {.align = TextAlign::Right, .outline = {60, 45, 15}, .outlineWidth = 3});
}

void ListingScreen::setListings(RecordList<QvOMarket> received) {
    listings = std::move(received);
    // Dropped here rather than skipped while drawing, so that the row count and the indexes agree:
    // 5 received with 1 lacking a master make 4 rows.
    std::erase_if(listings, [](const QvOMarket* listing) { return !listing || !listing->master; });
}

bool ListingScreen::showListingCard(const QvOMarket& listing, bool fadesIn) {
    constexpr int kCardZ = 20;
    Node* card = nullptr;
    if (listing.goodsKind == GoodsKind::Item) {
        card = ItemDetailView::create(listing.getMasterItem());
    } else {
        card = EquipDetailView::create(listing.equip.get());
    }
    // The price is attached to the card, so without a card there is nowhere to put it.
    if (!showCard(card, kCardZ, fadesIn)) return false;
    addCardPrice(listing.price);
    return true;
}
