/*
 * Shows the current floor's shop as a dialog and carries out the player's choice. Entering takes
 * the shop record from the scene and starts the shop music, and 0.15 seconds later startAction
 * fills the dialog from that record. A completed purchase and a refusal both go through dismiss,
 * which logs the parting words and runs onClose, while putting off goes straight to endAction. All
 * three end in endAction, which brings back the dungeon's own music and fades the dialog out.
 */
#include "dungeon/actors/DungeonShop.h"

#include "data/master/QvMDungeon.h"
#include "data/store/QvDItem.h"
#include "data/store/QvDUser.h"
#include "dungeon/actors/LogColor.h"
#include "dungeon/floor/DungeonScene.h"
#include "dungeon/hud/DungeonMainUI.h"
#include "flow/dialogs/ItemDetailView.h"
#include "frame/Callback.h"
#include "frame/QvKit.h"

namespace {

// The balloon and the article lie at this depth, below the title, the keeper and the buttons at
// kFrontZ.
constexpr int kContentZ = 5;
constexpr int kFrontZ = 10;

// The alert goes onto the scene and not into the dialog. Neither dismiss nor endAction runs, so
// the shop stays open behind it.
void refusePurchase(const std::string& reason) {
    DungeonScene::getInstance()->addChild(QvAlertLayer::create("購物", reason), FloorZ::Alert);
}

}  // namespace

void DungeonShop::onEnter() {
    FloorDialog::onEnter();
    // startAction and the button handlers read this record, so it has to be set before the delayed
    // opening.
    shop = DungeonScene::getInstance()->dungeon->shop;
    QvAudio::playMusic(Music::Shop, true);
    addBand(0.15f);
    openAfter(0.15f, [this] { startAction(); });
}

void DungeonShop::startAction() {
    const TextStyle titleStyle{.color = kWhite, .align = TextAlign::Right, .outline = {90, 30, 20}, .outlineWidth = 2};
    Qv::fadeIn(Qv::addLabel(this, shop->name, 29, titleStyle, At::center(-30, 170, 1), kFrontZ), 0.15f);
    addKeeper();
    addGreeting();
    // Without an article there is no buy button either, which is why onBuy can use shop->article
    // without a null check.
    if (shop->article) addArticle();
    addButton(DialogParts::kDecline, "不需要", -240, [this] { onRefuse(); });
    addButton(DialogParts::kAlternative, "稍後再說", 0, [this] { onLater(); });
}

// A shop with no keeper, or one whose sprite cannot be made, opens without the figure. The anchor
// at the feet lets the doubled size grow upwards from the same spot.
void DungeonShop::addKeeper() {
    QvSprite* keeper = shop->keeper ? QvSprite::create(shop->keeper->getPathImage()) : nullptr;
    if (!keeper) return;
    Qv::add(this, keeper, At::center(-380, -50), kFrontZ)->setAnchorPoint({0.5f, 0});
    keeper->setFlippedX(true);
    keeper->setScale(2);
    keeper->runAnimation("idle_1", QvSprite::kEndless);
    Qv::fadeIn(keeper, 0.2f);
}

void DungeonShop::addGreeting() {
    Sprite* balloon = Qv::addSprite(this, "101/202.pvr.ccz", At::center(-330, 190), kContentZ);
    balloon->setAnchorPoint({0, 0.5f});
    std::string greeting = shop->greeting.empty() ? "歡迎光臨" : shop->greeting;
    // The text may spell a line break as a backslash and the letter n, two characters that become
    // one real newline here.
    Qv::replace(greeting, "\\n", "\n");
    const TextStyle style{.align = TextAlign::Left, .outline = {80, 70, 60}, .outlineWidth = 3};
    Qv::addLabel(balloon, greeting, 24, style, At::top(40, -30, 0))->setAnchorPoint({0, 1});
    Qv::fadeIn(balloon, 0.3f);
}

void DungeonShop::addArticle() {
    Qv::fadeIn(Qv::add(this, ItemDetailView::create(shop->article), At::center(0, -10), kContentZ), 0.15f);
    const std::string price = Qv::format("%s %s %s", "價格", Qv::toMoney(shop->price), "錢");
    Qv::fadeIn(Qv::addLabel(this, price, 30, {.color = kWhite}, At::center(-85, -90), kContentZ), 0.15f);
    addButton(DialogParts::kAccept, "購買", 240, [this] { onBuy(); });
}

void DungeonShop::addButton(const DialogParts::ButtonLook& look, const std::string& text, float x,
                            std::function<void()> onTap) {
    Qv::fadeIn(DialogParts::addChoice(this, menu, look, text, 34, At::center(x, -210), kFrontZ, std::move(onTap)),
               0.25f);
}

void DungeonShop::onBuy() {
    QvAudio::playSound(Sound::Confirm);
    QvOUser* user = QvDUser::getData();
    QvDItem* bag = QvDItem::getInstance();
    // Both checks come before any change, so a refused purchase takes no money and adds no item.
    // Having exactly the price is enough: 300 against a price of 300 passes and leaves 0.
    if (user->money < shop->price) return refusePurchase("錢不夠。");
    if (!bag->checkAddItem(1)) return refusePurchase("持有物品已滿，\n無法購買。");

    bag->addItem(shop->article->id, true);
    user->money -= shop->price;
    DungeonScene::getMainUI()->refreshItemCount();
    DungeonScene::getMainUI()->refreshMob();
    dismiss(shop->purchaseMessage, LogColor::Purchase);
}

void DungeonShop::onRefuse() {
    QvAudio::playSound(Sound::Cancel);
    dismiss(shop->refusalMessage, LogColor::Keeper);
}

void DungeonShop::onLater() {
    QvAudio::playSound(Sound::Tap);
    endAction();
}

// Empty words skip the log line but still end the visit. onClose runs before endAction, while the
// dialog's menu is still in place.
void DungeonShop::dismiss(const std::string& words, Color3 color) {
    if (!words.empty()) DungeonScene::addHistoryLog(Qv::format("%s「%s」", shop->name, words), color);
    callIfSet(onClose);
    endAction();
}

void DungeonShop::endAction() {
    QvAudio::playMusic(DungeonScene::getInstance()->dungeon->music, true);
    dropMenu();
    fadeAway(0.15f);
}
