/*
 * Builds the captioned buttons of the shrine's screens, stands them on cards and hides lists that
 * have nothing to show yet.
 */
#include "commerce/shrine/ShrineParts.h"

#include "frame/QvScrollLayer.h"

namespace ShrineParts {

QvMenuChild* makeButton(const ButtonLook& look, const std::string& caption, std::function<void()> onTap) {
    QvMenuChild* button = Qv::makeButton(look.frameName, std::move(onTap));
    // Lets the caption fade together with the button.
    button->setCascadeOpacity(true);
    Qv::addCaption(button, caption, 34, look.outline, 4, 12);
    return button;
}

void addToCardFoot(Node* card, QvMenu* menu, QvMenuChild* button, float lift, int z) {
    button->setAnchorPoint({0.5f, 0});
    // The button becomes the card's child, but its touches are registered with the given menu.
    menu->addChildMenu(Qv::add(card, button, At::bottom(0, lift), z));
}

void conceal(QvScrollLayer* list) {
    list->setOpacity(0);
    list->setTouchEnable(false);
}

}  // namespace ShrineParts
