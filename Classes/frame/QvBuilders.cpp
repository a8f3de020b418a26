/*
 * Builds sprites, labels, buttons and dimmers in two layers: the make functions create and style a
 * node without a parent, and the add functions hand it to `add`, which attaches it first and
 * places it afterwards. The remaining helpers start actions on nodes, such as pop-ins, fades and
 * blinking. No state is kept here between calls.
 */
#include "frame/QvBuilders.h"

namespace {

// An image whose name has no folder is taken for a sprite frame: "ui/ok.png" is loaded as a file,
// "ok.png" is looked up as a frame.
void showPicture(Sprite* sprite, const std::string& picture) {
    if (picture.find('/') != std::string::npos) {
        sprite->showImage(picture);
    } else {
        sprite->showFrameName(picture);
    }
}

}  // namespace

namespace Qv {

Sprite* makeSprite(const std::string& picture, Filter filter) {
    Sprite* sprite = Sprite::create();
    showPicture(sprite, picture);
    if (filter == Filter::Nearest) sprite->setNearestFilter();
    return sprite;
}

Sprite* addSprite(Node* parent, const std::string& picture, At at, int z, int tag) {
    return add(parent, makeSprite(picture), at, z, tag);
}

Sprite* addPixelArt(Node* parent, const std::string& picture, At at, int z, int tag) {
    return add(parent, makeSprite(picture, Filter::Nearest), at, z, tag);
}

void alignLabel(Label* label, TextAlign align) {
    label->setAlignment(align);
    // Left gives an anchor x of 0, Right 1 and Center 0.5, so the label's position marks that edge
    // and longer text grows away from it.
    label->setAnchorPoint({align == TextAlign::Left ? 0 : align == TextAlign::Right ? 1 : 0.5f, 0.5f});
}

Label* makeLabel(const std::string& text, int size, const TextStyle& style) {
    Label* label = makeTTF(text, size, style.color, style.align);
    if (style.outlineWidth > 0) label->setOutline(style.outline, style.outlineWidth);
    return label;
}

Label* addLabel(Node* parent, const std::string& text, int size, const TextStyle& style, At at, int z, int tag) {
    return add(parent, makeLabel(text, size, style), at, z, tag);
}

Label* makeNumberLabel(const std::string& text, TextAlign align) {
    Label* label = make<Label>();
    label->setBitmapFont("fonts/001_sb.fnt");
    label->setText(text);
    alignLabel(label, align);
    return label;
}

Label* addNumberLabel(Node* parent, const std::string& text, TextAlign align, At at, int z, int tag) {
    return add(parent, makeNumberLabel(text, align), at, z, tag);
}

QvMenuChild* makeButton(const std::string& picture, std::function<void()> onTap) {
    QvMenuChild* button = pooled<QvMenuChild>();
    showPicture(button, picture);
    button->init();
    // The wrapper drops the menu and button arguments. An empty function is not wrapped, because
    // calling it on a tap would throw.
    if (onTap) button->onTap = [onTap = std::move(onTap)](QvMenu*, QvMenuChild*) { onTap(); };
    return button;
}

QvMenuChild* addButton(Node* parent, QvMenu* menu, const std::string& picture, At at, int z,
                       std::function<void()> onTap) {
    QvMenuChild* button = add(parent, makeButton(picture, std::move(onTap)), at, z);
    menu->addChildMenu(button);
    return button;
}

Label* addCaption(Node* button, const std::string& text, int size, Color4 outline, int outlineWidth, float lift) {
    return addLabel(button, text, size, outlined(outline, outlineWidth), At::center(0, lift));
}

void popIn(QvMenuChild* button, float seconds) {
    button->setScale(0);
    // The easing overshoots and then settles at 1, so a button that had another scale before loses
    // it.
    button->runActionSafe(act::easeBackOut(act::scaleTo(seconds, 1)));
}

ColorLayer* addDimmer(Node* parent, int opacity, float seconds, int z, int tag) {
    ColorLayer* dimmer = parent->addChild(ColorLayer::create({kBlack, 0}), z, tag);
    dimmer->runAction(act::fadeTo(seconds, opacity));
    return dimmer;
}

void fadeIn(Node* node, float seconds, float delay) {
    // Without the cascade the children would stay visible while the node itself is transparent.
    node->setCascadeOpacity(true);
    node->setOpacity(0);
    node->runAction(delay > 0 ? act::sequence({act::delay(delay), act::fadeIn(seconds)}) : act::fadeIn(seconds));
}

void fadeOutAndRemove(Node* node, float seconds) {
    if (!node) return;
    node->setCascadeOpacity(true);
    // The node stays in the tree until the fade has ended, and removes itself as the last step.
    node->runAction(act::sequence({act::fadeOut(seconds), act::removeSelf()}));
}

// The first round starts from the node's present opacity; later ones start from the second
// opacity. The returned action lets the caller stop the blinking.
Action* blink(Node* node, int firstOpacity, float firstSeconds, int secondOpacity, float secondSeconds) {
    return node->runAction(act::forever(
        act::sequence({act::fadeTo(firstSeconds, firstOpacity), act::fadeTo(secondSeconds, secondOpacity)})));
}

}  // namespace Qv
