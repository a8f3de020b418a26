/*
 * Takes one owned piece through an enhancement attempt: the card and material panel, a fee
 * question, the request, the animation and the result message. The signed change in plus value
 * that comes back with the reply decides the ending, the text and the sound. The screen is
 * refreshed only after the animation has closed, so the steps from playEffect to showResult depend
 * on that layer running its closeFunction.
 */
#include "smithy/EquipLevelUpLayer.h"

#include "flow/hub/MaterialPanel.h"
#include "frame/QvTracking.h"
#include "net/QvApiEquip.h"
#include "smithy/EquipLevelUpAnimationLayer.h"
#include "smithy/EquipLvUpMenuLayer.h"
#include "smithy/SmithyRules.h"

namespace {

constexpr int kEffectZ = 99;

// The values run on from 16, so Unchanged is 18 and Lowered 19. They are sound numbers within the
// smithy group, so reordering the names changes what is heard.
enum ResultSound { Raised = 16, RaisedGreatly, Unchanged, Lowered };

struct Outcome {
    std::string message;
    ResultSound sound;
};

// A change of 1 gives Raised and 3 gives RaisedGreatly. A change of -2 prints its own minus sign,
// while the plus sign has to be written in the format.
Outcome outcomeOf(const std::string& name, int change) {
    if (change == 0) return {Qv::format("「%s」\n強化失敗，\n強化數值沒有變化。", name), Unchanged};
    if (change < 0) return {Qv::format("「%s」\n強化失敗……\n\n強化值 %d", name, change), Lowered};
    return {Qv::format("「%s」\n強化成功！\n\n強化值 +%d", name, change), change == 1 ? Raised : RaisedGreatly};
}

}  // namespace

void EquipLevelUpLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<EquipLvUpMenuLayer>();
    showEquipList();
    MainLayers::onEnterAnimation(delay);
}

bool EquipLevelUpLayer::canPick(const QvOEquip& piece) const { return SmithyRules::canEnhance(piece); }

void EquipLevelUpLayer::actionTalk() { say(listView->hasEnabledIcon() ? "要強化什麼裝備？" : "沒有可以強化的裝備。"); }

void EquipLevelUpLayer::showDetailView(QvOEquip* piece) {
    showCard(EquipDetailView::create(piece), !shownEquip);
    addJobButton({"強化"}, [this] { askToEnhance(); });
    showMaterialList(*piece);
}

void EquipLevelUpLayer::showMaterialList(const QvOEquip& piece) {
    showPanel(Qv::makeSprite(MaterialPanel::kPicture), "強化所需素材", !shownEquip);
    addSpentItem(SmithyRules::enhancementMaterial(piece), 50, 20);
}

void EquipLevelUpLayer::askToEnhance() {
    if (refuse(SmithyRules::checkEnhancement(*shownEquip))) return;
    // The piece is captured as the question opens, so a yes applies to the piece that was named in
    // it.
    confirm(Qv::format("要強化「%s」嗎？\n\n\n\n費用 %s錢\n(存款 %s錢)", shownEquip->master->name,
                       Qv::toMoney(SmithyRules::enhancementFee(*shownEquip)), Qv::toMoney(SmithyRules::bankBalance())),
            [this, piece = shownEquip] { callapiLvup(piece); });
}

void EquipLevelUpLayer::callapiLvup(const QvOEquip* piece) {
    QvApiEquip::levelup(piece, jobOnPiece([this](QvOEquip* enhanced, int change) {
                            playEffect(enhanced, change);
                            QvTracking::eventFirebase("EQUIP_LVUP", enhanced->master->id);
                        }));
}

void EquipLevelUpLayer::playEffect(QvOEquip* piece, int change) {
    // The members become null before their nodes are removed, so neither is left pointing at a
    // removed card or panel.
    removeChild(std::exchange(detailView, nullptr));
    removeChild(std::exchange(materialPanel, nullptr));
    auto* effect = make<EquipLevelUpAnimationLayer>();
    effect->setData(piece, change);
    effect->closeFunction = [this, name = piece->master->name, change] { showResult(name, change); };
    addChild(effect, kEffectZ);
}

void EquipLevelUpLayer::showResult(const std::string& name, int change) {
    const Outcome outcome = outcomeOf(name, change);
    notify(outcome.message);
    QvAudio::playSound(SoundGroup::Smithy, outcome.sound);
    refresh(true);
}
