/*
 * Shows the owned pieces on a rack and the carried ones in a row of their own. A tap in either
 * place opens the one card, whose button moves the piece into or out of the carried set and then
 * rebuilds both views. The two places share selectedIcon, which tells a second tap on the same
 * icon from a tap on another. A separate button shows the count against the capacity and starts
 * the purchase of more.
 */
#include "smithy/EquipListLayer.h"

#include "data/store/QvDEquip.h"
#include "data/store/QvDMob.h"
#include "data/store/QvDParam.h"
#include "data/store/QvDQuest.h"
#include "flow/dialogs/CapacityPurchase.h"
#include "flow/hub/MaterialPanel.h"
#include "smithy/EquipMenuLayer.h"

namespace {

using QvParamData::Keys;

constexpr int kHavingViewZ = 2;
constexpr int kCapacityZ = 25;  // Its tag too.
constexpr int kCardOverCapacityZ = 30;

std::string capacityQuestion(int added, int price, int koban) {
    return Qv::format("增加\n%d個裝備上限\n需要 %d 枚小判。\n可以嗎？\n\n（持有小判 %d 枚）", added, price, koban);
}

constexpr CapacityPurchase kCapacity{
    .capacity = Keys::EquipCapacity,
    .limitGroup = QvParamMaster::Group::Equip,
    .limitKey = QvParamMaster::Keys::MaxEquipCapacity,
    .title = "增加裝備上限數",
    .tooDearFormat = "小判不夠。\n增加裝備上限數目\n需要 %d 枚小判。\n\n（持有小判 %d 枚）",
    .question = capacityQuestion,
    .boughtText = "裝備上限數目增加了！",
};

QvDEquip& owned() { return *QvDEquip::getInstance(); }

QvDParam& params() { return *QvDParam::getInstance(); }

}  // namespace

void EquipListLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<EquipMenuLayer>();
    showEquipList(QvOEquip::EffectType::WithWear);
    // With nothing owned, neither the carried row nor the capacity button is made, and havingView
    // stays null. showHavingList uses havingView unchecked, so the sprite must exist first.
    if (!owned().getEquip().empty()) {
        havingView = Qv::addSprite(this, MaterialPanel::kPicture, At::origin(), kHavingViewZ, kFadingTag);
        havingView->setAnchorPoint({0, 0});
        Qv::fadeIn(havingView, kFadeSeconds);
        showHavingList();
        refreshEquipSize();
    }
    MainLayers::onEnterAnimation(delay);
}

void EquipListLayer::onExitAnimation(float delay) {
    // The capacity button is tagged kCapacityZ and not kFadingTag, so it is removed here by its
    // own tag.
    removeChildByTag(kCapacityZ);
    PieceScreen::onExitAnimation(delay);
}

void EquipListLayer::actionTalk() { say(owned().getEquip().empty() ? "你一個裝備也沒有啊。" : ""); }

// The rack handles its own blinking, so only the pick in the carried row has to be cleared here.
void EquipListLayer::onTapEquip(QvOEquip* piece, QvMenuChild* icon) {
    carriedPick.clear();
    pick(piece, icon);
}

// The carried icons are not part of the rack, so this does for them what is needed around a tap:
// it ignores taps while the scene waits, plays the sound, forgets the rack's pick and sets the
// blinking. A second tap on the same icon selects null, which ends the blinking before pick closes
// the card.
void EquipListLayer::onTapCarried(QvOEquip* piece, QvMenuChild* icon) {
    if (getMainSceneWait()) return;
    QvAudio::playSound(Sound::Tap);
    listView->setSelected(nullptr);
    carriedPick.select(icon == selectedIcon ? nullptr : icon);
    pick(piece, icon);
}

void EquipListLayer::pick(QvOEquip* piece, QvMenuChild* icon) {
    if (icon == selectedIcon) {
        refresh(false);
        return;
    }
    // showDetailView reads selectedIcon as it was before this tap, to know whether a card was
    // already open. The new icon is therefore stored only afterwards.
    showDetailView(piece);
    selectedIcon = icon;
}

void EquipListLayer::showDetailView(QvOEquip* piece) {
    showCard(EquipDetailView::create(piece), !selectedIcon, kCardOverCapacityZ);
    showCapacity(false);
    const bool carried = owned().checkHavingEquip(piece);
    const CardButton take{.caption = "帶走", .captionLift = 12};
    const CardButton leave{
        .caption = "不帶走", .picture = "100.010.5.png", .outline = {45, 60, 110}, .captionLift = 12};
    // The carried state is captured together with the piece, so the button does what its caption
    // says. The RefPtr keeps the piece alive for as long as the button's callback exists.
    addCardButton(carried ? leave : take, [this, piece = RefPtr(piece), carried] { setCarried(*piece, !carried); });
    if (carried) return;

    if (const int level = piece->master->requiredLevel; level >= 1) {
        Qv::addCaption(cardButton, Qv::format("需要等級：%d", level), 20, kCaptionOutline, 3, -23);
    }
    // Only the number of slots can disable the button: with 4 slots, 3 carried pieces leave it
    // enabled and 4 disable it. Too low a level does not, and is reported by setCarried instead.
    cardButton->setEnable(std::ssize(owned().getHavingEquip()) < params().getDataValue(Keys::CarrySlots), true);
}

void EquipListLayer::refresh(bool rebuild) {
    dismissCard();
    showCapacity(true);
    selectedIcon = nullptr;
    // Closing a card needs no new icons. A rebuild is for changes to the pieces or to what is
    // carried, and renews the rack and the row together so that their marks agree.
    if (!rebuild) return;
    listView->refreshList(false);
    showHavingList();
}

// Clearing the row removes its header too, so the header is added again each time. The column
// comes from the slot number, so a piece without an icon leaves its place empty and does not shift
// the others.
void EquipListLayer::showHavingList() {
    havingView->removeAllChildren();
    MaterialPanel::addHeader(havingView, "帶去的裝備");
    owned().getHavingEquip([this](QvOEquip* piece, int slot) {
        QvMenuChild* icon = piece->createMenu(QvOEquip::EffectType::WithWear);
        if (!icon) return;
        QvMEquip::changeBackImage(icon, QvMEquip::kBackCarried);
        icon->onTap = [this, piece = RefPtr(piece)](QvMenu*, QvMenuChild* tapped) { onTapCarried(piece, tapped); };
        MaterialPanel::dropIn(havingView, icon, MaterialPanel::column(havingView, slot, 20));
        menu->addChildMenu(icon);
    });
}

void EquipListLayer::setCarried(const QvOEquip& piece, bool carried) {
    // While a rescue request is pending the carried set must not change. This returns before the
    // refresh, so the card stays open.
    if (QvDQuest::getInstance()->checkRescueWait()) {
        QvAlertLayer::show(this, getTitle(), "現在正在委託救援，\n無法更改裝備的持有物。");
        return;
    }
    if (carried) {
        QvAudio::playSound(Sound::Confirm);
        owned().addHavingEquip(&piece);
        // The piece has already been added at this point. The alert tells the player that the
        // level is too low to wear it, and does not undo the choice.
        if (QvDMob::getData()->getLevel() < piece.master->requiredLevel) {
            QvAlertLayer::show(this, getTitle(), "妖精等級\n未到達需要等級\n因此無法裝備。");
        }
    } else {
        QvAudio::playSound(Sound::Cancel);
        owned().rejectHavingEquip(&piece);
    }
    refresh(true);
}

void EquipListLayer::refreshEquipSize() {
    // This also runs after a purchase, so the old button goes first; otherwise two would lie on
    // top of each other with different counts.
    removeChildByTag(kCapacityZ);
    QvMenuChild* button = Qv::addButton(this, menu, "104/210.pvr.ccz", At::bottom(-565, 200, 1), kCapacityZ,
                                        unlessWaiting(Sound::Tap, [this] { startAddEquip(); }));
    button->setTag(kCapacityZ);
    button->setAnchorPoint({1, 0.5f});
    const std::string text =
        Qv::format("持有裝備 %d/%d", owned().getEquip().size(), params().getDataValue(Keys::EquipCapacity));
    Qv::addLabel(button, text, 27, Qv::outlined({85, 65, 50}, 4), At::center(-30, 0));
    button->setOpacity(0);
    button->runActionSafe(act::fadeIn(0.15f));
}

// The card lies over all of the capacity button but its right end, which would show a count without its words. The
// button takes no tap while a card is open, so it is out of sight meanwhile.
void EquipListLayer::showCapacity(bool shown) {
    if (Node* button = getChildByTag(kCapacityZ)) button->setVisible(shown);
}

void EquipListLayer::startAddEquip() {
    if (detailView) return;
    if (kCapacity.canGrow()) {
        kCapacity.start(this, this, [this] { refreshEquipSize(); });
        return;
    }
    QvAlertLayer::show(this, kCapacity.title,
                       Qv::format("無法繼續增加\n裝備上限數目。\n\n持有上限的最大數目為\n%d 。", kCapacity.getLimit()));
}
