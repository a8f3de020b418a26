#include "dungeon/actors/DungeonShop.h"

#include "data/master/QvMDungeon.h"
#include "data/store/QvDItem.h"
#include "data/store/QvDUser.h"
#include "dungeon/actors/LogColor.h"
#include "dungeon/floor/DungeonScene.h"
#include "dungeon/hud/DungeonMainUI.h"
#include "flow/popups/ItemDetailView.h"
#include "frame/Callback.h"
#include "frame/QvKit.h"

namespace {

constexpr int kBackdropZ = 1;
constexpr int kContentZ = 5;
constexpr int kFrontZ = 10;
constexpr int kTimerStart = 1;

void refusePurchase(const std::string& reason) {
    DungeonScene::getInstance()->addChild(QvAlertLayer::create("購物", reason), FloorZ::Alert);
}

}  // namespace

void DungeonShop::onEnter() {
    Layer::onEnter();
    shop = DungeonScene::getInstance()->dungeon->shop;
    QvAudio::playMusic(Music::Shop, true);
    menu = addChild(QvMenu::create());
    Qv::fadeIn(Qv::addSprite(this, "100/125.pvr.ccz", At::center(), kBackdropZ), 0.15f);
    const auto start = [this] {
        startAction();
        menu->setEnable(true);
    };
    Qv::addSchedule(this, 0.15f, start, kTimerStart);
    swallowTouches();
}

void DungeonShop::startAction() {
    const TextStyle titleStyle{.color = kWhite, .align = TextAlign::Right, .outline = {90, 30, 20}, .outlineWidth = 2};
    Qv::fadeIn(Qv::addLabel(this, shop->name, 29, titleStyle, At::center(-30, 170, 1), kFrontZ), 0.15f);
    addKeeper();
    addGreeting();
    if (shop->article) addArticle();
    addButton("100.010.5.png", "不需要", {70, 85, 120}, -240, [this] { onRefuse(); });
    addButton("100.010.6.png", "稍後再說", {80, 115, 85}, 0, [this] { onLater(); });
}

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
    Qv::replace(greeting, "\\n", "\n");
    const TextStyle style{.align = TextAlign::Left, .outline = {80, 70, 60}, .outlineWidth = 3};
    Qv::addLabel(balloon, greeting, 24, style, At::top(40, -30, 0))->setAnchorPoint({0, 1});
    Qv::fadeIn(balloon, 0.3f);
}

void DungeonShop::addArticle() {
    Qv::fadeIn(Qv::add(this, ItemDetailView::create(shop->article), At::center(0, -10), kContentZ), 0.15f);
    const std::string price = Qv::format("%s %s %s", "價格", Qv::toMoney(shop->price), "錢");
    Qv::fadeIn(Qv::addLabel(this, price, 30, {.color = kWhite}, At::center(-85, -90), kContentZ), 0.15f);
    addButton("100.010.4.png", "購買", {115, 95, 85}, 240, [this] { onBuy(); });
}

void DungeonShop::addButton(const std::string& frameName, const std::string& text, Color4 outline, float x,
                            std::function<void()> onTap) {
    QvMenuChild* button = Qv::addButton(this, menu, frameName, At::center(x, -210), kFrontZ, std::move(onTap));
    Qv::addCaption(button, text, 34, outline, 4, 10);
    Qv::fadeIn(button, 0.25f);
}

void DungeonShop::onBuy() {
    QvAudio::playSound(Sound::Confirm);
    QvOUser* user = QvDUser::getData();
    QvDItem* bag = QvDItem::getInstance();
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

void DungeonShop::dismiss(const std::string& words, Color3 color) {
    if (!words.empty()) DungeonScene::addHistoryLog(Qv::format("%s「%s」", shop->name, words), color);
    callIfSet(onClose);
    endAction();
}

void DungeonShop::endAction() {
    if (!menu) return;
    QvAudio::playMusic(DungeonScene::getInstance()->dungeon->music, true);
    menu->removeFromParent();
    menu = nullptr;
    for (Node* child : getChildren()) child->runAction(act::fadeOut(0.1f));
    runAction(act::sequence({act::delay(0.15f), act::removeSelf()}));
}
