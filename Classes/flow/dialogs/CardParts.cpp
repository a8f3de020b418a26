/*
 * Draws the frame, name and stars that several kinds of card have in common, each straight onto
 * the card passed in.
 */
#include "flow/dialogs/CardParts.h"

#include "frame/QvKit.h"

namespace CardParts {

void addFrame(Node* card, Sprite* frame) {
    constexpr int kFrameTag = 1;
    card->setContentSize(frame->getContentSize());
    Qv::add(card, frame, At::center(), 1, kFrameTag);
}

void addName(Node* card, const std::string& name, int size, Color3 color, float x, int z) {
    const TextStyle style{.color = color, .align = TextAlign::Left, .outline = {50, 30, 20}, .outlineWidth = 3};
    Qv::addLabel(card, name, size, style, At::top(x, -50, 0), z);
}

// Stars run to the right in steps of 24: rarity 3 from x 20 gives 20, 44 and 68. A rarity of 0 or
// less draws none.
void addStars(Node* card, int rarity, Vec2 first) {
    for (int index = 0; index < rarity; ++index) {
        const At place = At::top(first.x + 24 * static_cast<float>(index), first.y, 0);
        QvSprite* star = Qv::add(card, QvSprite::createOrBlank("100/011"), place, 6);
        star->setScale(2);
        star->runAnimation("idle", QvSprite::kEndless);
    }
}

}  // namespace CardParts
