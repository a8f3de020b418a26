/*
 * Lists the recipes that the player has some material for, and trades materials and a fee for a
 * new piece. A picked recipe passes from showDetailView through askToMake to callapiMake, and a
 * successful reply plays the forging before the piece is announced and the list renewed. The
 * forging's animation data is loaded on entering and dropped on leaving, so it is there whenever a
 * reply can start the animation.
 */
#include "smithy/EquipMakeLayer.h"

#include <algorithm>

#include "data/store/QvDItem.h"
#include "data/store/QvDUser.h"
#include "frame/QvTracking.h"
#include "net/QvApiTrade.h"
#include "smithy/Forging.h"
#include "smithy/SmithyRules.h"

void EquipMakeLayer::onEnter() {
    RecipeScreen::onEnter();
    Forging::loadData();
}

void EquipMakeLayer::onExit() {
    animations::removeAllData();
    RecipeScreen::onExit();
}

bool EquipMakeLayer::checkList(const QvMTrade& recipe) const {
    const auto isStored = [](const QvMTradeItem& material) {
        return QvDItem::getInstance()->getCountItemBox(material.itemId) > 0;
    };
    // A recipe of three materials is listed with just one of them in storage; whether it can
    // really be made is checked in askToMake. any_of is false for an empty range, so a recipe
    // without materials is not listed.
    return recipe.group <= QvDUser::getData()->group && std::ranges::any_of(recipe.materials, isStored);
}

// This runs for the first display and again when the list changes, so an existing scrollLayer is
// refreshed in place, or replaced by the sign once no recipe is left.
void EquipMakeLayer::showList() {
    if (recipeList.empty()) {
        Sprite* sign = addEmptySign();
        if (scrollLayer) Qv::fadeIn(sign, kFadeSeconds, kFadeSeconds);
        Qv::fadeOutAndRemove(std::exchange(scrollLayer, nullptr), kFadeSeconds);
    } else if (scrollLayer) {
        scrollLayer->refreshView(true);
    } else {
        const Size size(490, getContentSize().height - 140);
        // Half the width of 490 is 245, so the horizontal offset is -255.
        scrollLayer = Qv::add(this, QvScrollLayer::create(this, size, QvScrollLayer::Direction::Vertical),
                              At::bottom(-10 - size.width / 2, size.height / 2, 1), kListZ, kFadingTag);
    }
}

QvMenuChild* EquipMakeLayer::createCell(const QvMEquip& product) const {
    return product.createMenuBoard(Qv::format("裝備所需等級%d", product.requiredLevel));
}

void EquipMakeLayer::showDetailView(QvMTrade* recipe, bool fadesIn) {
    showCard(EquipDetailView::create(productOf(*recipe)), fadesIn);
    addJobButton({.caption = "製作", .y = 0}, [this, recipe = RefPtr(recipe)] { askToMake(recipe); });
    showMaterialList(recipe, MaterialPanel::Stock::Shown, fadesIn);
}

void EquipMakeLayer::actionTalk() {
    say(recipeList.empty() ? "現在這些素材做不出什麼……\n……有想做的東西的話，\n要先把素材放進倉庫裡。"
                           : "有想做的裝備嗎？");
}

void EquipMakeLayer::askToMake(QvMTrade* recipe) {
    if (refuse(SmithyRules::checkCrafting(*recipe))) return;
    confirm(Qv::format("要消費素材\n製作「%s」嗎？\n\n\n費用 %s錢\n(存款 %s錢)", productOf(*recipe)->name,
                       Qv::toMoney(recipe->money), Qv::toMoney(SmithyRules::bankBalance())),
            [this, recipe = RefPtr(recipe)] { callapiMake(recipe); });
}

void EquipMakeLayer::callapiMake(const QvMTrade* recipe) {
    // The id is copied out, so the callback does not need the recipe to exist when the reply
    // arrives.
    const auto onMade = [this, recipeId = recipe->id.get()](const QvMMultiItem& madeItem) {
        Forging::playOver(this, [this, madeItem] {
            announce(madeItem);
            refreshList(true);
        });
        // The event is sent as soon as the reply is in, without waiting for the forging to end.
        QvTracking::eventFirebase("EQUIP_MAKE", recipeId);
    };
    QvApiTrade::go(recipe, job(onMade));
}
