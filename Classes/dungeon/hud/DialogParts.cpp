/*
 * Supplies the texts, boxes, buttons and alerts that the dialogs of a run are put together from.
 * The functions keep no state: each adds its nodes to the parent it is given and returns them for
 * further changes, or hands the caller's callbacks on to an alert. The defeat pictures build on
 * one another, as the spirit is the ordinary character with fading, hovering and a halo added.
 */
#include "dungeon/hud/DialogParts.h"

#include "data/master/QvMMap.h"
#include "data/master/QvMMob.h"
#include "data/master/QvMQuest.h"
#include "data/owned/QvOUser.h"
#include "data/store/QvDParam.h"
#include "data/store/QvDQuest.h"
#include "data/store/QvDUser.h"

namespace DialogParts {

std::string mapName(const QvMQuest* quest) { return quest && quest->map ? quest->map->name : ""; }

// Without a map the name is empty but the floor still shows, so floor 3 gives " 3層".
std::string placeText(const QvMQuest* quest, int floor) { return Qv::format("%s %d%s", mapName(quest), floor, "層"); }

std::string runningQuestName() {
    const QvDQuest* run = QvDQuest::getInstance();
    // Tested before the quest, so a rescue shows its fixed name even when quest data is present.
    if (run->getRescueData()) return kRescueQuestName;
    return run->getDataMaster() ? run->getDataMaster()->name : "";
}

// Works down the tree and joins the boxes of visible children. A hidden child is left out with its
// whole subtree, but the visibility of the node passed in is not tested. A layer's own size is
// ignored, as it usually covers the whole screen and would swallow the result.
Rect screenBox(const Node* node) {
    Rect box =
        dynamic_cast<const Layer*>(node) ? Rect() : node->getWorldTransform().apply(Rect({}, node->getContentSize()));
    for (const Node* child : node->getChildren()) {
        if (child->isVisible()) box = box.unionWith(screenBox(child));
    }
    return box;
}

bool meetOnScreen(const Rect& one, const Rect& other) {
    constexpr float kTouch = 2;
    const Rect common = one.intersection(other);
    // Boxes that span x from 0 to 100 and from 98 to 200 share just 2 and do not meet; from 97
    // they share 3 and do, if the heights overlap as much.
    return common.width > kTouch && common.height > kTouch;
}

QvMenuChild* addChoice(Node* parent, QvMenu* menu, const ButtonLook& look, const std::string& caption, int size, At at,
                       int z, std::function<void()> onTap) {
    QvMenuChild* button = Qv::addButton(parent, menu, look.frame, at, z, std::move(onTap));
    button->setCascadeOpacity(true);
    // Two lines fill the button's face, and would stick out if they were lifted as far as one.
    const float lift = caption.find('\n') == std::string::npos ? 10 : 3;
    Qv::addCaption(button, caption, size, look.outline, 4, lift);
    return button;
}

void fadeInButton(QvMenuChild* button, float seconds) {
    button->setCascadeOpacity(true);
    button->setOpacity(0);
    // The action depends on the button's present state, so callers must enable or disable it
    // before they fade it in. A disabled button gets the plain action, which does not touch that
    // state.
    if (button->getEnable()) {
        button->runActionSafe(act::fadeIn(seconds));
    } else {
        button->runAction(act::fadeIn(seconds));
    }
}

QvSprite* addCharacterBesidePlate(Node* parent, const QvMMob* mob) {
    QvSprite* character = mob ? QvSprite::create(mob->getPathImage()) : nullptr;
    if (!character) return nullptr;
    Qv::add(parent, character, At::center(-330, -100), 10);
    // Anchored at the feet, so the doubled size grows upwards and the character keeps its footing.
    character->setAnchorPoint({0.5f, 0});
    character->setFlippedX(true);
    character->setScale(2);
    return character;
}

QvSprite* addFallenCharacter(Node* parent, const QvMMob* mob, float height, float haloSeconds) {
    QvSprite* spirit = addCharacterBesidePlate(parent, mob);
    if (!spirit) return nullptr;
    spirit->setOpacity(0);
    // Stops at 150 of 255, about 59 percent, which keeps the spirit translucent.
    spirit->runAction(act::fadeTo(0.2f, 150));
    // The jump has no sideways or lasting offset, so each three-second round ends where it began
    // and the spirit does not drift. The halo is its child and hovers along.
    spirit->runAction(act::forever(act::jumpBy(3, {0, 0}, height, 1)));
    Qv::fadeIn(Qv::addPixelArt(spirit, "010/104.pvr.ccz", At::top(0, 0), 1), haloSeconds);
    return spirit;
}

Sprite* addQuestPlate(Node* parent, const std::string& name, const std::string& place) {
    Sprite* plate = Qv::addSprite(parent, "101/202.pvr.ccz", At::center(-260, 100), 5);
    plate->setAnchorPoint({0, 0.5f});
    Qv::fadeIn(plate, 0.2f);
    Qv::addLabel(plate, name, 30, kQuestNameStyle, At::center(0, 32));
    Qv::addLabel(plate, place, 26, kPlaceStyle, At::center(0, -8));
    return plate;
}

void offerPaidRevival(Node* parent, std::function<void()> onPay, std::function<void()> onBuy,
                      std::function<void()> onCancel) {
    const int price =
        QvDParam::getInstance()->getMasterValue(QvParamMaster::Group::Quest, QvParamMaster::Keys::RevivalCost);
    const QvOUser* user = QvDUser::getData();
    const bool affordable = user->checkPoint(price, false);
    // Both texts take the price first and the koban held second, so one format call serves either.
    const char* message = affordable ? "復活需要小判\n%d 枚。\n\n（持有小判 %d 枚）\n\n確定嗎？"
                                     : "小判不夠。\n復活需要小判\n%d 枚。\n\n（持有小判 %d 枚）\n\n要購買小判嗎？";
    // Only the callback that fits the purse is handed on: with a price of 5 and 3 koban held,
    // confirming runs `onBuy`, and `onPay` is dropped.
    QvAlertLayer::show(parent, "用小判復活", Qv::format(message, price, user->getPoint()),
                       std::move(affordable ? onPay : onBuy), std::move(onCancel));
}

void showNetworkAlert(Node* parent, std::function<void()> onOk) {
    QvAlertLayer::show(parent, "網絡錯誤", "發生網絡錯誤。\n請查看網絡連接。", std::move(onOk));
}

}  // namespace DialogParts
