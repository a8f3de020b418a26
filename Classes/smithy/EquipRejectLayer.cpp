/*
 * Removes one charm from a piece in two stages. While the rack is up, a tap shows a card whose
 * button swaps the rack for a side menu with one entry per charm. Picking an entry draws the card
 * again with that charm marked and a button for the removal. A null `listView` marks the second
 * stage, and `chosenCharm` tells whether an entry is picked. After a removal the player is back at
 * the piece's remaining charms, or at the rack when none is left.
 */
#include "smithy/EquipRejectLayer.h"

#include "data/store/QvDEquip.h"
#include "net/QvApiEquip.h"
#include "smithy/EquipLvUpMenuLayer.h"
#include "smithy/SmithyRules.h"

namespace {

constexpr int kFlashZ = 101;
constexpr int kFlashTimer = 4;

}  // namespace

void EquipRejectLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButton([this](QvMenu*, QvMenuChild*) { actionBack(); });
    showEquipList();
    MainLayers::onEnterAnimation(delay);
}

bool EquipRejectLayer::canPick(const QvOEquip& piece) const { return SmithyRules::canLoseCharm(piece); }

void EquipRejectLayer::actionTalk() {
    if (listView) {
        say(listView->hasEnabledIcon() ? "選擇要去除「符咒」的裝備吧。" : "你好像沒有需要\n去除「符咒」的裝備。");
    } else if (chosenCharm.get()) {
        say(Qv::format("我會將「%s」去除……\n真的可以嗎？", charm().getOptionText()));
    } else {
        say("要去除哪個「符咒」？\n……去除的「符咒」會消失。\n……謹慎選擇。");
    }
}

void EquipRejectLayer::showDetailView(QvOEquip* piece) {
    EquipDetailView* card = EquipDetailView::create(piece);
    const Node* entry = chosenCharm.get();
    if (entry) {
        // Entry tags count from 0 and the card's slots from 1, so tag 2 leads to slot 3. The
        // number is worked out now, and the callback needs no entry later. On the text page the
        // slot is made transparent instead of blinking.
        card->pageCallback = [card, slotNumber = entry->getTag() + 1] {
            Node* slot = card->getOptionSlot(slotNumber);
            if (slot && QvDEquip::getInstance()->detailPage == PagedCard::Texts) {
                slot->setOpacity(0);
            } else {
                blinkCharm(slot, 100);
            }
        };
    }
    showCard(card, !shownEquip);

    // With the side menu up and no entry picked, as right after a removal, the card gets no
    // button.
    if (entry) {
        addJobButton({"解除符咒效果", "100.010.4.png", kLongCaptionSize}, [this] { askToRemove(); });
    } else if (listView) {
        addJobButton({"選擇要去除的符咒效果", "100.010.6.png", 24}, [this] {
            cardButton->removeFromParent();
            showOptionList(*shownEquip);
        });
    }
}

void EquipRejectLayer::refresh(bool rebuild) {
    chosenCharm.clear();
    menu->getMenu([this](QvMenuChild* button, int tag) {
        if (tag == kFadingTag) return;
        menu->removeChildMenu(button);
        Qv::fadeOutAndRemove(button, kFadeSeconds);
    });
    PieceScreen::refresh(rebuild);
}

void EquipRejectLayer::actionBack() {
    if (listView) {
        openScreen<EquipLvUpMenuLayer>();
        return;
    }
    // Must be false: a rebuild would work on the rack, which is null while the side menu is up.
    refresh(false);
    showEquipList();
}

void EquipRejectLayer::showOptionList(const QvOEquip& piece) {
    // The rack must be null before actionTalk runs, which picks its line by it.
    Qv::fadeOutAndRemove(std::exchange(listView, nullptr), kFadeSeconds);
    int index = 0;
    for (const QvOOption& option : piece.options) {
        addMenu(option.getOptionText(), index++, [this](QvMenu*, QvMenuChild* entry) { chooseCharm(entry); });
    }
    actionTalk();
    setEnableTap(true);
}

void EquipRejectLayer::chooseCharm(QvMenuChild* entry) {
    if (getMainSceneWait() || entry == chosenCharm.get()) return;
    QvAudio::playSound(Sound::Tap);
    // The selection comes first, because showDetailView reads it to mark the charm and to choose
    // the button.
    chosenCharm.select(entry);
    showDetailView(shownEquip);
    actionTalk();
}

// Valid only while a piece is shown and an entry is picked.
const QvOOption& EquipRejectLayer::charm() const { return shownEquip->options[chosenCharm.get()->getTag()]; }

void EquipRejectLayer::askToRemove() {
    confirm(Qv::format("確定要將「%s」\n去除嗎？", charm().getOptionText()), [this] { callapiReject(); });
}

void EquipRejectLayer::callapiReject() {
    // The text is taken before the request, while the charm is still there to be read.
    const auto onRemoved = [this, text = charm().getOptionText()](QvOEquip* piece) {
        actionEffect([this, piece = RefPtr(piece), text] { showResult(piece, text); });
    };
    QvApiEquip::reject(shownEquip, charm(), jobOnPiece(onRemoved));
}

void EquipRejectLayer::actionEffect(std::function<void()> next) {
    Node* flash = addChild(ColorLayer::create({kWhite, 0}), kFlashZ);
    flash->runAction(act::sequence({act::fadeIn(0.3f), act::fadeOut(0.3f)}));
    const auto finish = [flash, next = std::move(next)] {
        // The flash is removed last, because the timer running this callback belongs to it.
        next();
        flash->removeFromParent();
    };
    Qv::addSchedule(flash, 0.6f, finish, kFlashTimer);
}

void EquipRejectLayer::showResult(QvOEquip* piece, const std::string& charmText) {
    notify(Qv::format("「%s」\n已去除。", charmText));
    refresh(false);
    if (piece->options.empty()) {
        showEquipList();
        return;
    }
    // The refresh above has cleared this. Setting it first gives the next pick its piece and lets
    // the card appear without a fade.
    shownEquip = piece;
    showOptionList(*piece);
    showDetailView(piece);
}
