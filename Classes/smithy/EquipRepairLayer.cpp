/*
 * Repairs a worn piece for a fee from the bank. A tap shows the card, whose button checks that the
 * repair is possible, asks with fee and balance in view, and sends the request. Once the piece is
 * repaired, the rack is rebuilt and its icons are judged anew.
 */
#include "smithy/EquipRepairLayer.h"

#include "net/QvApiEquip.h"
#include "smithy/EquipMenuLayer.h"
#include "smithy/SmithyRules.h"

void EquipRepairLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<EquipMenuLayer>();
    showEquipList(QvOEquip::EffectType::WithWear);
    MainLayers::onEnterAnimation(delay);
}

bool EquipRepairLayer::canPick(const QvOEquip& piece) const { return SmithyRules::canRepair(piece); }

void EquipRepairLayer::actionTalk() {
    say(listView->hasEnabledIcon() ? "哪個裝備要修？\n狀態下降，性能也會降低，\n裝備就無法發揮全力。\n……記得多修理。"
                                   : "沒有裝備要修啊。");
}

void EquipRepairLayer::showDetailView(QvOEquip* piece) {
    showCard(EquipDetailView::create(piece), !shownEquip);
    addJobButton({"修理"}, [this] { askToRepair(); });
}

void EquipRepairLayer::askToRepair() {
    // Nothing needs unlocking here: closing the refusal's message lifts the lock that the job
    // button set.
    if (refuse(SmithyRules::checkRepair(*shownEquip))) return;
    confirm(Qv::format("要修理「%s」嗎？\n\n\n\n費用 %s錢\n(存款 %s錢)", shownEquip->master->name,
                       Qv::toMoney(SmithyRules::repairFee(*shownEquip)), Qv::toMoney(SmithyRules::bankBalance())),
            [this, piece = shownEquip] { callapiRepair(piece); });
}

void EquipRepairLayer::callapiRepair(const QvOEquip* piece) {
    const auto onRepaired = [this](const QvOEquip* repaired) {
        QvAudio::playSound(Sound::Reward);
        notify(Qv::format("%s \n修理好了。", repaired->master->name));
        refresh(true);
    };
    QvApiEquip::repair(piece, jobOnPiece(onRepaired));
}
