/*
 * Breaks a picked piece down into one unit of an item. Tapping a piece shows its card and, in the
 * tray, the item to be gained; the card's button leads through the storage check and one or two
 * questions to the request. The answer shows the goods and rebuilds the rack from the equipment
 * that is left.
 */
#include "smithy/EquipRecycleLayer.h"

#include "data/store/QvDEquip.h"
#include "flow/hub/MaterialPanel.h"
#include "net/QvApiEquip.h"
#include "smithy/EquipMenuLayer.h"
#include "smithy/SmithyRules.h"

void EquipRecycleLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<EquipMenuLayer>();
    showEquipList();
    MainLayers::onEnterAnimation(delay);
}

bool EquipRecycleLayer::canPick(const QvOEquip& piece) const { return SmithyRules::canRecycle(piece); }

void EquipRecycleLayer::actionTalk() {
    const bool ownsNothing = QvDEquip::getInstance()->getEquip().empty();
    say(ownsNothing ? "沒有可以分解的裝備。" : "選擇要分解的武器吧。\n……分解了可就回不來了。");
}

void EquipRecycleLayer::showDetailView(QvOEquip* piece) {
    showCard(EquipDetailView::create(piece), !shownEquip);
    addJobButton({"分解"}, [this] { askToRecycle(); });
    showMaterialList(*piece);
}

void EquipRecycleLayer::showMaterialList(const QvOEquip& piece) {
    // The tray has to be up before the item is added, since the icon drops into it.
    showPanel(Qv::makeSprite(MaterialPanel::kPicture), "獲得素材", !shownEquip);
    addGainedItem(piece.master->getRecycleItem(), 50, 20);
}

void EquipRecycleLayer::askToRecycle() {
    if (refuse(SmithyRules::checkRecycling())) return;
    confirm(Qv::format("確定要將「%s」\n分解嗎？", shownEquip->master->name),
            [this, piece = shownEquip] { askAgainIfPrecious(piece); });
}

void EquipRecycleLayer::askAgainIfPrecious(QvOEquip* piece) {
    if (!SmithyRules::isPrecious(*piece)) {
        callapiRecycle(piece);
        return;
    }
    // The parameter is a bare pointer, so this question takes a reference of its own to keep the
    // piece alive until it is answered.
    confirm(Qv::format("「%s」\n稀有度超過3。\n\n真的要分解嗎？", piece->master->name),
            [this, piece = RefPtr(piece)] { callapiRecycle(piece); });
}

void EquipRecycleLayer::callapiRecycle(QvOEquip* piece) {
    const auto onRecycled = [this](const QvMMultiItem& goods) {
        announce(goods);
        refresh(true);
    };
    QvApiEquip::recycle(piece, job(onRecycled));
}
