/*
 * Shows recipes with at least one entry in the trade log on a rack like that of the owned
 * equipment. The card gets no job button and the materials no stock figures, as nothing is crafted
 * here.
 */
#include "smithy/EquipMakeListLayer.h"

#include "data/store/QvDTrade.h"

bool EquipMakeListLayer::checkList(const QvMTrade& recipe) const {
    return QvDTrade::getInstance()->getLogCount(recipe.id) >= 1;
}

void EquipMakeListLayer::showList() {
    if (recipeList.empty()) {
        addEmptySign();
        return;
    }
    Sprite* listFrame = addChild(Qv::makeSprite(EquipListView::kRackPicture), kListZ, kFadingTag);
    // Cascading lets the lanterns and the grid fade along with the frame.
    listFrame->setCascadeOpacity(true);
    scrollLayer = EquipListView::furnishRack(listFrame, this);
}

void EquipMakeListLayer::showDetailView(QvMTrade* recipe, bool fadesIn) {
    showCard(EquipDetailView::create(productOf(*recipe)), fadesIn);
    showMaterialList(recipe, MaterialPanel::Stock::Hidden, fadesIn);
}

void EquipMakeListLayer::actionTalk() { say(recipeList.empty() ? "你還沒做過裝備。" : "這是之前做過的裝備。"); }
