/*
 * Shows the catalogue of items or equipment on sale and leads to the listings of the one chosen.
 * The server sends ids, which onCatalogue keeps in allIds; resetItem turns them into the master
 * records in shown, and the rack draws its cells from those. A new filter repeats just the last
 * two steps, without another request. The card and the filter button share a place on screen, so
 * opening and closing the detail switches the button off and on.
 */
#include "commerce/market/MarketBuyListLayer.h"

#include "commerce/market/MarketBuyPickupLayer.h"
#include "commerce/market/MarketMenuLayer.h"
#include "data/store/QvDMaster.h"
#include "flow/dialogs/EquipDetailView.h"
#include "flow/dialogs/ItemDetailView.h"
#include "flow/dialogs/ItemFilterLayer.h"
#include "net/QvApiMarket.h"
#include "net/QvHttp.h"

namespace {

constexpr int kSideButtonZ = 2;
constexpr int kSignZ = 5;
constexpr int kCardZ = 30;

}  // namespace

void MarketBuyListLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<MarketMenuLayer>();
    // Only items and equipment are traded: a catalogue of anything else stays empty.
    if (kind == GoodsKind::Item || kind == GoodsKind::Equip) {
        const auto load = showsItems() ? QvApiMarket::getItem : QvApiMarket::getEquip;
        load(request([this](int code, const std::vector<int>& ids) { onCatalogue(code, ids); }));
    }
    MainLayers::onEnterAnimation(delay);
}

void MarketBuyListLayer::onCatalogue(int code, const std::vector<int>& ids) {
    // Without a catalogue there is nothing to show here, so closing the error leads back to the
    // market menu.
    if (!QvHttp::checkStatusCode(code, this, [this] { openScreen<MarketMenuLayer>(); })) return;
    allIds = ids;
    actionTalk();
    if (allIds.empty()) {
        Qv::fadeIn(addEmptySign(kSignZ), kFadeSeconds);
        return;
    }
    // Has to come before addRack, whose cells are made from shown.
    resetItem();
    addSideButtons();
    Qv::fadeIn(addRack({102, 116}, 40, {6, 10}), kFadeSeconds);
}

void MarketBuyListLayer::actionTalk() {
    if (allIds.empty()) {
        say(kPedlar, Face::Troubled, "哦……\n現在好像沒有人賣這個。");
    } else if (showsItems()) {
        say("尋找某樣道具時\n請運用「過濾器」功能。\n可以篩選道具種類哦。");
    } else {
        say("購買裝備時別忘了查看\n「符咒」。\n說不定追加了什麼效果呢？");
    }
}

// Ids without a master record are left out, and items must pass the filter too; equipment ignores
// it. With 10 item ids, 1 of them unknown and 4 filtered out, shown holds 5.
void MarketBuyListLayer::resetItem() {
    shown.clear();
    for (const int id : allIds) {
        if (showsItems()) {
            QvMItem* item = QvDMaster::findItem(id);
            if (item && item->checkFilter(filter)) shown.emplace_back(item);
        } else if (QvMEquip* equipment = QvDMaster::findEquip(id)) {
            shown.emplace_back(equipment);
        }
    }
}

void MarketBuyListLayer::addSideButtons() {
    addSideButton(showsItems() ? "105.100.1.png" : "105.100.2.png", 380, [this] {
        // The filter travels along even to equipment, which does not use it, so it is still set
        // when the player switches back to items.
        openScreen<MarketBuyListLayer>(showsItems() ? GoodsKind::Equip : GoodsKind::Item, filter);
    });
    if (showsItems()) filterButton = addSideButton("100.015.61.png", 170, [this] { openFilter(); });
}

QvMenuChild* MarketBuyListLayer::addSideButton(const std::string& frameName, float y, std::function<void()> action) {
    QvMenuChild* button = Qv::addButton(this, menu, frameName, At::bottom(0, y), kSideButtonZ,
                                        unlessWaiting(Sound::Tap, std::move(action)));
    button->setTag(kFadingTag);
    button->setAnchorPoint({1, 0});
    // Starts invisible because the fade below brings it in.
    button->setOpacity(0);
    button->runActionSafe(act::fadeIn(kFadeSeconds));
    return button;
}

void MarketBuyListLayer::openFilter() {
    ItemFilterLayer* dialog = make<ItemFilterLayer>();
    dialog->setFilter(filter);
    dialog->filterCallback = [this](QvMItem::Filter types) {
        // Order matters: resetItem reads the new filter, and the refreshed list reads what
        // resetItem leaves in shown.
        filter = std::move(types);
        resetItem();
        scrollList->refreshView(true);
    };
    addModalLayer(dialog);
}

QvMenuChild* MarketBuyListLayer::scrollCreateMenu(QvScrollLayer*, int index) {
    const RefPtr<QvMaster> master = recordAt(shown, index);
    if (!master) return nullptr;
    return selectable(master->createMenu(), [this, master](bool fadesIn) { showDetailView(master, fadesIn); });
}

void MarketBuyListLayer::showDetailView(QvMaster* master, bool fadesIn) {
    // The card lies over the filter button.
    if (filterButton) filterButton->setEnable(false, false);
    Node* card = nullptr;
    if (showsItems()) {
        // The cast holds because resetItem fills shown with one kind of record, chosen by the same
        // showsItems test.
        card = ItemDetailView::create(static_cast<QvMItem*>(master));
    } else {
        card = EquipDetailView::create(static_cast<QvMEquip*>(master));
    }
    if (!showCard(card, kCardZ, fadesIn)) return;
    addCardButton({.caption = "選擇", .z = 50},
                  [this, chosen = RefPtr(master)] { openScreen<MarketBuyPickupLayer>(kind, chosen.get(), filter); });
}

// Enables the filter button again, which showDetailView disabled. It is null in the equipment
// catalogue and until the catalogue has arrived.
void MarketBuyListLayer::closeDetail() {
    GoodsScreen::closeDetail();
    if (filterButton) filterButton->setEnable(true, true);
}
