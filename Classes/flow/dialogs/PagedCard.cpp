/*
 * Turns the pages of a card whose contents the derived class draws. A tap on the frame raises the
 * index behind `storedPage` and calls `resetDetail`, which is expected to call `clearPage`, draw
 * the page it returns and finish with the dots. Whatever belongs to a page carries one common tag,
 * which is how `clearPage` tells it from the frame and heading.
 */
#include "flow/dialogs/PagedCard.h"

#include "flow/dialogs/CardParts.h"
#include "flow/hub/MainTalkLayer.h"
#include "frame/QvAudio.h"

namespace {

constexpr int kPageTag = 2;
constexpr int kPageZ = 10;

}  // namespace

void PagedCard::onEnter() {
    Node::onEnter();
    MainTalkLayer::hideUnderOnHub(this);
}

void PagedCard::addFrame(const std::string& picture) {
    QvMenuChild* frame = Qv::makeButton(picture, [this] {
        QvAudio::playSound(Sound::Tap);
        ++storedPage();
        resetDetail();
    });
    CardParts::addFrame(this, frame);
    menu = addChild(QvMenu::create());
    menu->addChildMenu(frame);
    menu->setEnable(true);
}

void PagedCard::addHeading(Sprite* picture, const std::string& name, int rarity) {
    Qv::add(this, picture, At::top(80, -80, 0), 5);
    CardParts::addName(this, name, 24, Qv::getDefaultColor(), 150, 5);
    CardParts::addStars(this, rarity, {42, -151});
}

PagedCard::Page PagedCard::clearPage() {
    for (Node* child : getChildrenByTag(kPageTag)) removeChild(child);
    int& page = storedPage();
    // A tap on the last page raises the index from 2 to 3, which is `PageCount`, so it returns to
    // 0. As `page` is a reference, the stored index is corrected too.
    if (page >= PageCount) page = Icons;
    return static_cast<Page>(page);
}

Node* PagedCard::addArea(At at) {
    Node* area = Qv::add(this, Node::create(), at, kPageZ, kPageTag);
    area->setCascadeOpacity(true);
    return area;
}

Node* PagedCard::addIconArea() {
    QvAudio::playSound(Sound::Charms);
    return addArea(At::top(10, -200, 0));
}

Node* PagedCard::addTextArea() { return addArea(At::top(25, -210, 0)); }

void PagedCard::addDescription(const std::string& text) {
    Label* label = Qv::addLabel(this, text, 22, {.color = kWhite}, At::top(0, -205), kPageZ, kPageTag);
    label->setDimensions(350);
    label->setAnchorPoint({0.5f, 1});
}

void PagedCard::addPageDots(Page current) {
    for (int page = 0; page < PageCount; ++page) {
        // The three dots stand at -35, 0 and 35, and those of the other pages are dimmed.
        const At place = At::top(35 * static_cast<float>(page - 1), -315);
        Sprite* dot = Qv::addSprite(this, "100.010.10.png", place, kPageZ + 1, kPageTag);
        if (page != current) dot->setOpacity(100);
    }
}

void PagedCard::settle(Node* icon) {
    if (!icon) return;
    // The icon starts tilted by up to 30 degrees either way and takes 0.2 to 0.6 seconds to
    // straighten, so neighbours don't move in step.
    icon->setRotation(static_cast<float>(rng::between(0, 60) - 30));
    const float seconds = static_cast<float>(rng::between(20, 60)) / 100;
    icon->runAction(act::easeBackOut(act::rotateTo(seconds, 0)));
}

// Index 4 is column 1, row 1, and so lands at (180, -32).
At PagedCard::linePlace(int index) {
    constexpr int kRows = 3;
    const int column = index / kRows;
    const int row = index % kRows;
    return At::point(static_cast<float>(180 * column), static_cast<float>(-32 * row));
}

void PagedCard::addNoCharmsLine(Node* area) {
    Qv::addLabel(area, "沒有符咒效果。", 20, {.align = TextAlign::Left}, At::point(20, -20));
}
