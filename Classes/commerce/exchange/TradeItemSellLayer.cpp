/*
 * Builds the selling screen from a layout, whose manager calls back createFreeNode, updateNode and
 * updateLabel for the slots, the button and the texts. The slots and the picker work on the same
 * selection, and showSelection then redraws the layout group that depends on it. startSell sends
 * the selection, and onSold empties it once the sale has succeeded. The manager is loaded in init,
 * because onEnterAnimation builds from it, and is dropped in onExit.
 */
#include "commerce/exchange/TradeItemSellLayer.h"

#include "commerce/exchange/ExchangeRules.h"
#include "commerce/exchange/Pedlar.h"
#include "commerce/exchange/TradeMenuLayer.h"
#include "flow/dialogs/ItemSelectLayer.h"
#include "flow/hub/ItemSlots.h"
#include "flow/hub/MainTalkLayer.h"
#include "net/QvApiTrade.h"
#include "net/QvHttp.h"

namespace {

constexpr char kSheet[] = "100/014.plist";

enum Element { Price = 2, Slots = 4, SellButton = 5 };

/// The elements that change with the selection.
constexpr int kSelectionGroup = 1;

}  // namespace

bool TradeItemSellLayer::init() {
    layoutManager = QvLayout::loadManager("105/101.qvl");
    return MainLayers::init();
}

void TradeItemSellLayer::onEnter() {
    MainLayers::onEnter();
    frames::addSheet(kSheet);
}

void TradeItemSellLayer::onExit() {
    frames::removeSheet(kSheet);
    layoutManager = nullptr;
    MainLayers::onExit();
}

void TradeItemSellLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<TradeMenuLayer>();
    Sprite* paper = Qv::addSprite(this, "100/125.pvr.ccz", At::center(), 0, kFadingTag);
    Qv::fadeIn(paper, 0.2f);
    // The board reaches down over the talk box, which would show only the end of the keeper's line.
    MainTalkLayer::hideUnderOnHub(paper);
    layoutManager->build(paper, this);
    MainLayers::onEnterAnimation(delay);
}

// Supplies the two elements the layout cannot make itself: an empty holder, which updateNode fills
// with slots, and the sell button. Null for any other id.
Node* TradeItemSellLayer::createFreeNode(const QvLayout::Data& data) {
    if (data.id == Slots) {
        Node* holder = make<Node>();
        holder->setCascadeOpacity(true);
        return holder;
    }
    if (data.id != SellButton) return nullptr;
    QvMenuChild* button = Qv::makeButton("100.010.4.png", unlessWaiting(Sound::Confirm, [this] { startSell(); }));
    Qv::addCaption(button, "賣出", 34, {115, 95, 85}, 4, 12);
    menu->addChildMenu(button);
    return button;
}

void TradeItemSellLayer::updateNode(const QvLayout::Data& data, Node* node) {
    if (data.id != Slots) return;
    const ItemSlots slots{this, menu, [this] { showItemSelector(); }, [this] { showSelection(); }};
    slots.fill(node, selection);
}

void TradeItemSellLayer::updateLabel(const QvLayout::Data& data, Label* label) {
    if (!label) return;
    // The layout's own text is the format string for the price, so it needs a place for the
    // amount. An empty selection is priced at 0.
    label->setText(data.id == Price ? Qv::format(data.text, Qv::toMoney(ExchangeRules::salePrice(selection)))
                                    : data.text);
}

void TradeItemSellLayer::showSelection() { layoutManager->updateWithGroup(kSelectionGroup); }

void TradeItemSellLayer::showItemSelector() {
    // The picker is handed the selection itself, so the callback ignores its argument and just
    // redraws.
    ItemSelectLayer* picker = ItemSelectLayer::createMulti(&selection, ItemSlots::kCount);
    picker->selectCallback = [this](QvOItemBox*) { showSelection(); };
    picker->selectCheck = [this](QvOItemBox* box) {
        // A box without a master counts as not locked and may be picked.
        const bool locked = box->master && box->master->isSaleLocked();
        if (locked) QvAlertLayer::show(getMainScene(), getTitle(), "本道具\n無法賣出。");
        return !locked;
    };
    addModalLayer(picker);
}

void TradeItemSellLayer::startSell() {
    if (selection.empty()) {
        QvAlertLayer::show(this, getTitle(), "請選擇\n要賣的道具。");
        return;
    }
    QvApiTrade::sellItem(selection, request([this](int code) { onSold(code); }));
}

void TradeItemSellLayer::onSold(int code) {
    // The hub waits until the alert of either outcome is closed.
    setMainSceneWait(true);
    const auto release = [this] { setMainSceneWait(false); };
    // After a failure the selection is kept, so the player can try again without picking anew.
    if (!QvHttp::checkStatusCode(code, this, release)) return;

    selection.clear();
    showSelection();
    QvAudio::playSound(SoundGroup::Market, MarketSound::Paid);
    QvAlertLayer::show(this, getTitle(), "道具賣出了！", release);
}
