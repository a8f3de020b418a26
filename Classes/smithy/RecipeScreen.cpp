/*
 * Lists the recipes that the subclass's checkList lets through and handles the pick of one.
 * refreshList(true) fills `recipeList` before showList runs, and scrollCreateMenu makes the cell
 * for an index into that same list. A tap toggles the selection: a newly selected cell has its
 * details shown, and otherwise card and tray are closed.
 */
#include "smithy/RecipeScreen.h"

#include "data/store/QvDMaster.h"
#include "smithy/EquipListView.h"
#include "smithy/EquipMakeMenuLayer.h"
#include "smithy/SmithyRules.h"

void RecipeScreen::onEnterAnimation(float delay) {
    getMainScene()->addTitle();
    addBackButtonTo<EquipMakeMenuLayer>();
    // Must come before the reveal below, as it settles whether there is a `scrollLayer` at all.
    refreshList(true);
    Qv::fadeIn(this, kFadeSeconds);
    if (scrollLayer) scrollLayer->reveal(kFadeSeconds);
    MainLayers::onEnterAnimation(delay);
}

QvMenuChild* RecipeScreen::scrollCreateMenu(QvScrollLayer*, int index) {
    if (index < 0 || index >= scrollMenuCount()) return nullptr;
    // The cell's tap handler keeps this reference, so the recipe stays alive even if `recipeList`
    // is filled anew.
    const RefPtr<QvMTrade> recipe = recipeList[index];
    QvMenuChild* cell = createCell(*productOf(*recipe));
    if (cell) cell->onTap = [this, recipe](QvMenu*, QvMenuChild* tapped) { onTapCell(recipe, tapped); };
    return cell;
}

// The lookup succeeds for listed recipes because recipesThat drops those whose product is not
// found.
QvMEquip* RecipeScreen::productOf(const QvMTrade& recipe) { return QvDMaster::findEquip(recipe.productId); }

Sprite* RecipeScreen::addEmptySign() {
    Sprite* sign = addChild(Qv::makeSprite(EquipListView::kEmptyPicture), kListZ, kFadingTag);
    EquipListView::placeEmptySign(sign);
    return sign;
}

void RecipeScreen::showMaterialList(QvMTrade* recipe, MaterialPanel::Stock stock, bool fadesIn) {
    const auto showNeeds = [this, recipe = RefPtr(recipe)] {
        MaterialPanel::showNeeds(this, productOf(*recipe)->name, *recipe);
    };
    QvMenuChild* panel = Qv::makeButton(MaterialPanel::kPicture, unlessWaiting(Sound::Tap, showNeeds));
    showPanel(panel, "需要製作素材", fadesIn);
    // The tray is itself a button and has to join the menu to be tapped; dismissPanel takes it out
    // again.
    menu->addChildMenu(panel);
    MaterialPanel::addTradeCost(panel, *recipe, "製作費用", stock);
}

void RecipeScreen::refreshList(bool rebuild) {
    dismissCard();
    dismissPanel();
    selectedCell.clear();
    if (!rebuild) return;
    recipeList = SmithyRules::recipesThat([this](const QvMTrade& recipe) { return checkList(recipe); });
    showList();
    actionTalk();
}

void RecipeScreen::setListTouchEnable(bool enable) {
    if (scrollLayer) scrollLayer->setTouchEnable(enable);
}

void RecipeScreen::onTapCell(QvMTrade* recipe, QvMenuChild* cell) {
    if (getMainSceneWait()) return;
    // Read before toggle changes the selection. Only the first pick fades in; moving to another
    // cell swaps the card at once.
    const bool isFirstPick = !selectedCell.get();
    if (selectedCell.toggle(cell)) {
        showDetailView(recipe, isFirstPick);
    } else {
        refreshList(false);
    }
}
