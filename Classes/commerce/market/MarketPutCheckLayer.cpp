/*
 * Collects what a listing needs and sends it. For an item the pickers follow one another, item,
 * price, count, while a piece of equipment is given up front and needs a price alone. The choices
 * live in item, price and count, and _resetText redraws the figures and the expected income after
 * each change. The listing button then leads through the rules and a question to the request.
 * After a success the dialog is cleared for the next item, or closes and reopens the equipment
 * screen.
 */
#include "commerce/market/MarketPutCheckLayer.h"

#include <algorithm>

#include "commerce/market/MarketPutEquipLayer.h"
#include "commerce/market/MarketRules.h"
#include "data/store/QvDParam.h"
#include "flow/dialogs/ItemSelectLayer.h"
#include "net/QvApiMarket.h"
#include "net/QvHttp.h"

namespace {

constexpr char kTitle[] = "上架";
constexpr Color4 kDarkOutline{50, 30, 20};
constexpr Color4 kFigureOutline{135, 85, 120};

constexpr At kIconPlace = At::point(-150, 0);
constexpr At kNamePlace = At::point(-80, 0);
constexpr float kPriceY = -30;
constexpr float kCountY = -120;
constexpr int kPriceZ = 21;
constexpr int kIncomeZ = 22;
constexpr int kCountZ = 23;

// Tags by which _resetText finds the labels it replaces. They have nothing to do with the z orders
// above, though the numbers overlap.
enum FigureTag { PriceTag = 20, CountTag = 21, IncomeTag = 22 };

std::string limitText(bool equipment) {
    const QvDParam* params = QvDParam::getInstance();
    if (equipment) {
        return Qv::format("無法上架\n更多的裝備。\n\n(裝備最多上架數 %d )",
                          params->getDataValue(QvParamData::Keys::EquipListings));
    }
    return Qv::format("無法上架\n更多的道具。\n\n(道具最多上架數 %d )",
                      params->getDataValue(QvParamData::Keys::ItemListings));
}

}  // namespace

MarketPutCheckLayer::MarketPutCheckLayer(QvOEquip* piece) : piece(piece) {}

void MarketPutCheckLayer::onEnterAnimation(float delay) {
    board = addPaper(110);
    addHeading();
    // Holds the picture and name of the goods apart from the rest of the board, so that
    // _resetItemBase can clear them with removeAllChildren and leave the buttons alone.
    itemBase = Qv::add(board, make<Node>(), At::center(-200, 100), 15);
    itemBase->setCascadeOpacity(true);
    addEntryRow("價格", -350, "錢", kPriceY, kPriceZ, [this] { _showMoneySelector(); });
    QvMenuChild* list = Qv::addButton(board, menu, "100.010.4.png", At::bottom(330, 100), 10,
                                      unlessWaiting(Sound::Confirm, [this] { onList(); }));
    Qv::addCaption(list, "上架", 32, {115, 95, 85});

    if (piece) {
        Qv::add(itemBase, piece->master->createSprite(), kIconPlace);
        addGoodsName(piece->master->name, 27);
        // The item branch gets its figures through _resetItemBase; here they have to be drawn
        // directly.
        _resetText();
        _showMoneySelector();
    } else {
        addEntryRow("個數", -250, "個", kCountY, kCountZ, [this] { _showNumSelector(); });
        _resetItemBase(nullptr);
        _showItemSelector();
    }
    MainModalLayers::onEnterAnimation(delay);
}

void MarketPutCheckLayer::addHeading() {
    Sprite* plate = Qv::addSprite(board, "100/126.pvr.ccz", At::top(0, 50), 10);
    plate->setCascadeOpacity(true);
    Qv::addCaption(plate, "市場上架", 27, {90, 45, 42}, 3);
    addCloseButton(board, At::top(-120, -30, 1), 0);
}

void MarketPutCheckLayer::addEntryRow(const char* name, float nameX, const char* unit, float y, int z,
                                      std::function<void()> change) {
    const auto onTap = [this, act = unlessWaiting(Sound::Tap, std::move(change))] {
        // The change buttons do nothing until there are goods. The count picker depends on this,
        // since it reads the item's limit through the pointer.
        if (item || piece) act();
    };
    QvMenuChild* button = Qv::addButton(board, menu, "100.010.9.png", At::center(0, y), z, onTap);
    Qv::addLabel(button, "更改", 27, Qv::outlined(kFigureOutline, 3), At::center(5, 0));
    Qv::addLabel(board, unit, 30, Qv::outlined(kDarkOutline, 3), At::center(-100, y), z);
    Qv::addLabel(board, name, 30, Qv::outlined(kDarkOutline, 3), At::center(nameX, y), z);
}

void MarketPutCheckLayer::addGoodsName(const std::string& name, int size) {
    Qv::addLabel(itemBase, name, size, {.align = TextAlign::Left, .outline = kDarkOutline, .outlineWidth = 3},
                 kNamePlace);
}

void MarketPutCheckLayer::_resetItemBase(QvMItem* chosen) {
    item = chosen;
    // Figures chosen for an earlier item must not carry over. Zero also stands for "not chosen
    // yet": the price picker then opens at the lowest price, and a count of 0 makes it go on to
    // the count picker.
    price = 0;
    count = 0;
    itemBase->removeAllChildren();
    if (QvMenuChild* slot = Qv::add(itemBase, item ? item->createMenu() : QvMaster::createMenuNone(), kIconPlace)) {
        slot->onTap = [pick = unlessWaiting(Sound::Tap, [this] { _showItemSelector(); })](auto...) { pick(); };
        menu->addChildMenu(slot);
    }
    if (item) {
        addGoodsName(item->name, 30);
    } else {
        Qv::addLabel(itemBase, "選擇道具", 30, {.color = {255, 230, 225}, .align = TextAlign::Left}, kNamePlace);
    }
    _resetText();
}

void MarketPutCheckLayer::_resetText() {
    // The old labels go first, or the new figures would be drawn over them. The fee and income
    // text is a child of the heading, so it goes with IncomeTag.
    for (const int tag : {PriceTag, CountTag, IncomeTag}) board->removeChildByTag(tag);

    constexpr TextStyle kFigure{.align = TextAlign::Right, .outline = kFigureOutline, .outlineWidth = 3};
    Qv::addLabel(board, Qv::toMoney(price), 30, kFigure, At::center(-130, kPriceY), kPriceZ, PriceTag);
    // Equipment has no count row, so no figure is drawn for it.
    if (!piece) Qv::addLabel(board, Qv::toMoney(count), 30, kFigure, At::center(-130, kCountY), kCountZ, CountTag);

    constexpr TextStyle kHeading{
        .color = {246, 241, 230}, .align = TextAlign::Right, .outline = {131, 105, 74}, .outlineWidth = 3};
    Label* heading = Qv::addLabel(board, "全部賣出後獲得", 30, kHeading, At::center(400, 100), kIncomeZ, IncomeTag);
    heading->setCascadeOpacity(true);
    // Before a count is chosen, and for equipment, count is 0 and is taken as 1, so the income
    // shown is that of a single piece. The income is the total less the fee: a total of 600 with a
    // fee of 30 leaves 570.
    const long long total = MarketRules::totalOf(price, std::max(count.get(), 1));
    const long long fee = MarketRules::feeOf(total);
    Qv::addLabel(heading, Qv::format("手續費(5%%) %s 錢\n收入 %s 錢", Qv::toMoney(fee), Qv::toMoney(total - fee)), 30,
                 {.color = {254, 243, 197}, .align = TextAlign::Right}, At::bottom(150, -70));
}

void MarketPutCheckLayer::_showItemSelector() {
    ItemSelectLayer* picker = make<ItemSelectLayer>();
    picker->selectCallback = [this](QvOItemBox* box) {
        // Sets the item before the price picker opens, and clears price and count, so a new item
        // goes through the whole chain again.
        _resetItemBase(box->master);
        openNextPicker(&MarketPutCheckLayer::_showMoneySelector);
    };
    // Added to the owner and not to this dialog, so that the picker is stacked beside it by z
    // order and lies above.
    getOwner()->addModalLayer(picker);
}

void MarketPutCheckLayer::_showMoneySelector() {
    const CountSelectLayer::Counter counter{.digits = 6,
                                            .value = price > 0 ? price.get() : MarketRules::kLowestPrice,
                                            .max = MarketRules::kHighestPrice,
                                            .padding = 1,
                                            .message = "請設定價格。",
                                            .unit = "錢"};
    openCounter(counter, [this](int value) {
        price = value;
        _resetText();
        // Goes on to the count only the first time. Once a count of 5 is set, changing the price
        // leaves it at 5, and equipment, having no item, stops here.
        if (item && count < 1) openNextPicker(&MarketPutCheckLayer::_showNumSelector);
    });
}

void MarketPutCheckLayer::_showNumSelector() {
    const CountSelectLayer::Counter counter{.digits = 2,
                                            .value = std::max(count.get(), 1),
                                            .max = MarketRules::largestListing(*item),
                                            .message = "請設定個數。",
                                            .unit = "個"};
    openCounter(counter, [this](int value) {
        count = value;
        _resetText();
    });
}

void MarketPutCheckLayer::openCounter(const CountSelectLayer::Counter& counter, std::function<void(int)> onChosen) {
    CountSelectLayer* picker = make<CountSelectLayer>();
    // The counter is copied into the callback, which therefore does not depend on the caller's
    // local variable.
    picker->counterCallback = [counter] { return counter; };
    picker->selectCallback = std::move(onChosen);
    getOwner()->addModalLayer(picker);
}

void MarketPutCheckLayer::openNextPicker(void (MarketPutCheckLayer::*open)()) {
    menu->setEnable(false);
    const auto goOn = [this, open] {
        (this->*open)();
        // Comes after the picker has been opened, so the dialog's menu stays off right up to then.
        menu->setEnable(true);
    };
    Qv::addSchedule(this, 0.3f, goOn, "nextPicker");
}

bool MarketPutCheckLayer::_checkPutItem() {
    // The rules answer with an empty text when the listing may go ahead. Any other text is shown,
    // and the listing stops.
    const std::string refusal = MarketRules::listingRefusal(item, piece, price, count);
    if (!refusal.empty()) QvAlertLayer::show(this, kTitle, refusal);
    return refusal.empty();
}

void MarketPutCheckLayer::onList() {
    if (!_checkPutItem()) return;
    // The count is named for items only. With no item the name is read from piece, so the check
    // above has to have turned away a dialog with neither.
    const std::string goods =
        item ? Qv::format("「%s」\n%d 個\n", item->name, count) : Qv::format("「%s」\n", piece->master->name);
    QvAlertLayer::show(
        this, kTitle, goods + Qv::format("要以 %s 錢的價格\n上架嗎？", Qv::toMoney(price)),
        [this] { startMarketPut(); }, [] {});
}

void MarketPutCheckLayer::startMarketPut() {
    // Tested again here because this runs on the answer to the question, and the main scene may be
    // waiting by then.
    if (getMainSceneWait() || (!item && !piece)) return;
    const ResultCallback answer = request([this](int code) { onAnswer(code); });
    if (item) {
        QvApiMarket::putItem(item, price, count, answer);
    } else {
        QvApiMarket::putEquip(piece, price, answer);
    }
}

void MarketPutCheckLayer::onAnswer(int code) {
    const auto leave = [this] { close(); };
    // Handled before the general status check because it has a text of its own, which names the
    // limit for the kind of goods. Both failure paths are given close as their follow-up.
    if (code == ResultCode::ListingLimit) {
        QvAlertLayer::show(this, kTitle, limitText(piece != nullptr), leave);
    } else if (QvHttp::checkStatusCode(code, this, leave)) {
        QvAudio::playSound(SoundGroup::Market, MarketSound::Listed);
        QvAlertLayer::show(this, kTitle, "上架成功！\n", [this] { onListed(); });
    }
}

void MarketPutCheckLayer::onListed() {
    if (piece) {
        close();
        // Entering the screen anew reads the owned equipment again, so its rows match what is
        // owned after the listing.
        getOwner()->openScreen<MarketPutEquipLayer>();
    } else {
        _resetItemBase(nullptr);
    }
}
