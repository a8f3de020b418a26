/*
 * Holds the item from creation but draws nothing until the card enters the scene, when the frame,
 * picture, name, text and stars are added in turn. `showOver` wraps this for dialogs with an item
 * list.
 */
#include "flow/dialogs/ItemDetailView.h"

#include "data/master/QvMItem.h"
#include "flow/dialogs/CardParts.h"
#include "flow/hub/MainTalkLayer.h"
#include "frame/QvBuilders.h"

ItemDetailView* ItemDetailView::create(QvMItem* item) {
    ItemDetailView* card = make<ItemDetailView>();
    if (card) card->item = item;
    return card;
}

ItemDetailView* ItemDetailView::showOver(Node* dialog, QvMenu* menu, QvMItem* item, std::function<void()> onClose,
                                         float above, float buttonLift) {
    dialog->removeChildByTag(kOverListTag);
    // The card goes in before its button because it gets its size on entering the scene, and the
    // button is placed from the card's foot.
    ItemDetailView* card = Qv::add(dialog, create(item), At::center(0, above), kOverListTag, kOverListTag);
    QvMenuChild* button = Qv::addButton(card, menu, "100.010.5.png", At::bottom(0, buttonLift), 10, std::move(onClose));
    Qv::addCaption(button, "關閉", 32, {130, 80, 45}, 4, 5);
    return card;
}

bool ItemDetailView::init() {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacity(true);
    return Node::init();
}

void ItemDetailView::onEnter() {
    Node::onEnter();
    MainTalkLayer::hideUnderOnHub(this);
    CardParts::addFrame(this, Qv::makeSprite("100.010.11.png"));
    if (!item) return;

    Qv::add(this, item->createSprite(), At::top(85, -75, 0), 5);
    CardParts::addName(this, item->name, 25, kWhite, 175, 6);
    Label* text = Qv::addLabel(this, item->description, 20, {.align = TextAlign::Left}, At::top(165, -85, 0), 7);
    // Anchored at its top left with a fixed width, a long description wraps and grows downwards,
    // away from the name.
    text->setAnchorPoint({0, 1});
    text->setDimensions(310);
    // Far enough left that a fifth star stays clear of the button.
    CardParts::addStars(this, item->rarity, {30, -160});
}
