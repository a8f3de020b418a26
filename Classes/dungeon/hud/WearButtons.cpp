/*
 * Marks worn pieces in a list and gives a piece's card one button, which offers to take off a worn
 * piece or put on another. Both functions ask the wearer's checkEquip, so list and card agree.
 * What a tap does is left to the caller's callback.
 */
#include "dungeon/hud/WearButtons.h"

#include "data/master/QvMEquip.h"
#include "data/master/QvMMob.h"
#include "data/owned/QvOEquip.h"
#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/hud/DialogParts.h"
#include "flow/dialogs/PagedCard.h"

using namespace DialogParts;

namespace {

// A level equal to the required one is enough. With two slots, a wearer of two pieces is refused
// whatever the level.
bool canWear(const QvDGCharMe& wearer, const QvMEquip& equip) {
    return wearer.level >= equip.requiredLevel && std::ssize(wearer.equips) < wearer.mob->equipSlots;
}

void captionWearButton(QvMenuChild* button, const QvMEquip& equip) {
    Qv::addCaption(button, "裝備", 34, kAccept.outline, 4, 12);
    if (equip.requiredLevel > 0) {
        Qv::addCaption(button, Qv::format("需要等級：%d", equip.requiredLevel), 20, kAccept.outline, 3, -23);
    }
}

}  // namespace

void WearButtons::showWhetherWorn(Sprite* listButton, const QvDGCharMe& wearer, const QvOEquip* piece) {
    QvMEquip::changeBackImage(listButton,
                              wearer.checkEquip(piece) ? piece->master->type.toInt() : QvMEquip::kBackPlain);
}

void WearButtons::addToCard(PagedCard* card, const QvDGCharMe& wearer, const QvOEquip* piece,
                            std::function<void()> onTap) {
    const bool worn = wearer.checkEquip(piece);
    QvMenuChild* button = Qv::addButton(card, card->getMenuParent(), worn ? kDecline.frame : kAccept.frame,
                                        At::bottom(0, 80), 100, std::move(onTap));
    // A worn piece's button is not disabled here, so full slots do not stop the player from taking
    // it off.
    if (worn) {
        Qv::addCaption(button, "拆除", 34, {45, 60, 110});
    } else {
        captionWearButton(button, *piece->master);
        button->setEnable(canWear(wearer, *piece->master), true);
    }
}
