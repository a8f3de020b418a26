/*
 * Shows the owned equipment as a rack and lets the player pick a piece to list. Cells that cannot
 * be picked stay visible but disabled, and a picked one opens a card whose button hands the piece
 * to the listing dialog.
 */
#include "commerce/market/MarketPutEquipLayer.h"

#include <algorithm>

#include "commerce/market/MarketPutCheckLayer.h"
#include "commerce/market/MarketPutMenuLayer.h"
#include "data/store/QvDEquip.h"
#include "flow/dialogs/EquipDetailView.h"

namespace {

constexpr int kCardZ = 30;

bool isCarried(const QvOEquip* piece) { return QvDEquip::getInstance()->checkHavingEquip(piece); }

// Shared by the cells and the greeting, so the two agree on what can be sold: nothing carried, and
// nothing whose master has marketLock 1.
bool canPick(const QvOEquip* piece) { return !isCarried(piece) && piece->master->marketLock != 1; }

}  // namespace

void MarketPutEquipLayer::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<MarketPutMenuLayer>();
    equipment = QvDEquip::getInstance()->getEquip();
    if (equipment.empty()) {
        addNearEmptySign();
    } else {
        addRack({98, 116}, 50, {4, 0});
        scrollList->reveal(kFadeSeconds);
    }
    Qv::fadeIn(this, kFadeSeconds);
    actionTalk();
    MainLayers::onEnterAnimation(delay);
}

void MarketPutEquipLayer::actionTalk() {
    // One piece that can be picked is enough. With no equipment at all this is false, which gives
    // the troubled line.
    if (std::ranges::any_of(equipment, canPick)) {
        say("您要賣哪件裝備呢？\n別忘記看看「符咒」和「強化值」哦。");
    } else {
        say(kPedlar, Face::Troubled, "啊……您手上\n沒有可以賣的裝備。");
    }
}

QvMenuChild* MarketPutEquipLayer::scrollCreateMenu(QvScrollLayer*, int index) {
    const RefPtr<QvOEquip> piece = recordAt(equipment, index);
    QvMenuChild* cell = piece ? piece->createMenu(QvOEquip::EffectType::Plain) : nullptr;
    if (!cell) return nullptr;
    // Marks carried pieces by their back. A piece barred only by its lock is disabled without this
    // mark.
    if (isCarried(piece)) QvMEquip::changeBackImage(cell, QvMEquip::kBackCarried);
    cell->setEnable(canPick(piece), true);
    return selectable(cell, [this, piece](bool fadesIn) { showDetailView(piece, fadesIn); });
}

void MarketPutEquipLayer::showDetailView(QvOEquip* piece, bool fadesIn) {
    if (!showCard(EquipDetailView::create(piece), kCardZ, fadesIn)) return;
    addCardButton({.caption = "上架", .y = 10, .z = 30},
                  [this, shown = RefPtr(piece)] { addModalLayer(MarketPutCheckLayer::create(shown)); });
}
