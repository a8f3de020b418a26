/*
 * Leads from a chosen quest or rescue request to the departure dialog, and from there into the
 * dungeon. A card's button runs the caller's callback for a quest, and a warning for a request.
 * Both ways meet in QuestConfirmLayer, and enterDungeon then replaces the scene.
 */
#include "dungeon/quest/Departure.h"

#include "data/master/QvMItem.h"
#include "data/owned/QvORescue.h"
#include "data/store/QvDItem.h"
#include "data/store/QvDMaster.h"
#include "dungeon/floor/DungeonChanger.h"
#include "dungeon/hud/DialogParts.h"
#include "dungeon/quest/QuestConfirmLayer.h"
#include "flow/hub/MainLayers.h"

namespace Departure {

namespace {

constexpr int kCardZ = 50;
constexpr char kRescueWarning[] =
    "！注意！\n\n救援任務失敗\n帶來的道具將恢復出發時的狀態。\n失敗後無法重開\n或再次救援。\n成功後便可\n將道具帶回。";

Sprite* showCard(MainLayers& screen, Sprite* card, std::function<void()> onChallenge) {
    // The old card goes before the null check, so that choosing nothing still clears it away.
    screen.removeChildByTag(kCardTag);
    if (!card) return nullptr;
    Qv::add(&screen, card, At::center(10, 0, 0), kCardZ, kCardTag);
    // The card stands at the left edge, over the greater part of the talk box.
    screen.hideTalkUnder(card);
    DialogParts::addChoice(card, screen.createMenu(), DialogParts::kAccept, "挑戰！", 34, At::bottom(0, 60), 0,
                           screen.unlessWaiting(Sound::Confirm, std::move(onChallenge)));
    return card;
}

}  // namespace

Sprite* showQuestCard(MainLayers& screen, QvMQuest* quest, std::function<void()> onChallenge) {
    return showCard(screen, quest ? quest->createDetailView() : nullptr, std::move(onChallenge));
}

void showRescueCard(MainLayers& screen, QvORescue* rescue) {
    // The RefPtr keeps the request alive until the dialog is made. The screen is captured by plain
    // reference and must outlive the card and its alert.
    const auto confirm = [&screen, held = RefPtr(rescue)] { screen.addModalLayer(QuestConfirmLayer::create(held)); };
    const auto warn = [&screen, confirm] { QvAlertLayer::show(&screen, "關於救援任務", kRescueWarning, confirm); };
    showCard(screen, rescue ? rescue->createDetailView() : nullptr, warn);
}

void challenge(MainLayers& screen, QvMQuest* quest) {
    const auto confirm = [&screen, held = RefPtr(quest)] { screen.addModalLayer(QuestConfirmLayer::create(held)); };
    // An id below 1 means that no key item is needed, and the dialog opens at once.
    if (quest->requiredItemId < 1) return confirm();

    const QvMItem* key = QvDMaster::findItem(quest->requiredItemId);
    const int stored = QvDItem::getInstance()->getCountItemBox(quest->requiredItemId);
    const std::string need = Qv::format("這個任務需要\n1個「%s」。", key ? key->name : "") + "\n\n";
    const std::string stock = "(" + Qv::format("持有數　%d 個", stored) + ")";
    // With 3 stored, the alert asks and goes on to the dialog; with 0 it only states the need and
    // the stock. Nothing is taken from the item box here.
    if (stored > 0) {
        QvAlertLayer::show(&screen, "挑戰任務", need + "要挑戰嗎？" + "\n\n" + stock, confirm, [] {});
    } else {
        QvAlertLayer::show(&screen, "挑戰任務", need + stock);
    }
}

void enterDungeon() {
    QvAudio::fadeoutMusic();
    Director::getInstance()->replaceScene(DungeonChanger::createScene(), 1.2f);
}

}  // namespace Departure
