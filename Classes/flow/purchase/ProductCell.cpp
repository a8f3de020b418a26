/*
 * Builds a shop row as one button, with the price, koban count, offer texts and tags laid on it as
 * its children. `create` makes the row and dims or disables it when the product's limit check
 * fails; addBonusButton then hangs a second button on it that has its own tap. Tags and bonus
 * button share one place and height at the right end.
 */
#include "flow/purchase/ProductCell.h"

#include "data/master/QvMPurchase.h"
#include "frame/QvBuilders.h"

namespace ProductCell {
namespace {

constexpr int kTextZ = 15;
constexpr int kTagZ = 20;
constexpr At kTagPlace = At::center(-20, 0, 1);

std::string pictureOf(const QvMPurchase& product) {
    // Image 7 gives the file "120/p7b.pvr.ccz"; 0 means no picture of its own, and a row from the
    // shared sheet is used, by size.
    if (product.image != 0) return Qv::format("120/p%db.pvr.ccz", product.image);
    return product.isMenuSizeLarge() ? "120.100.2.png" : "120.100.1.png";
}

/// A tag hangs from the row's right end.
Sprite* asTag(Sprite* sprite) {
    // Held by its left edge, 20 inside the row's end, so the rest of the tag reaches out beyond
    // the row.
    sprite->setAnchorPoint({0, 0.5f});
    sprite->setCascadeOpacity(true);
    return sprite;
}

void addKoban(Node* parent, int count, TextAlign align, At at, int z) {
    Qv::addNumberLabel(parent, Qv::format("%d%s", count, "枚"), align, at, z)->setColor({248, 206, 75});
}

void addOfferTexts(Node* cell, const QvMPurchase& product) {
    if (!product.text.empty()) {
        const TextStyle style{
            .color = {255, 248, 154}, .align = TextAlign::Left, .outline = {236, 96, 5}, .outlineWidth = 3};
        Qv::addLabel(cell, product.text, 24, style, At::top(25, -25, 0), kTextZ);
    }
    if (!product.endText.empty()) {
        Qv::addLabel(cell, Qv::format("%s %s %s", "限期", product.endText, "到期"), 24, Qv::outlined({82, 88, 100}, 3),
                     At::bottom(0, 30), kTextZ);
    }
}

void addAdvertMarks(Node* cell) {
    Qv::addLabel(cell, "免費 (毎日一次)", 24, Qv::outlined({39, 37, 16}, 2), At::center(-55, 0, 1), kTextZ)
        ->setAnchorPoint({1, 0.5f});
    asTag(Qv::addSprite(cell, "120.100.12.png", kTagPlace, kTagZ));
}

}  // namespace

QvMenuChild* create(const QvMPurchase& product, std::function<void()> onTap) {
    QvMenuChild* cell = Qv::makeButton(pictureOf(product), std::move(onTap));
    // Without this, the lowered opacity below would dim the row's picture but not its texts.
    cell->setCascadeOpacity(true);
    // A price of zero gets no label, which leaves that place to the advert's text.
    if (product.price > 0) {
        Qv::addNumberLabel(cell, Qv::toMoney(product.price) + "元", TextAlign::Right, At::center(-55, 10, 1), 10);
    }
    addKoban(cell, product.points, TextAlign::Left, At::center(85, 10, 0), 8);
    addOfferTexts(cell, product);
    if (product.bonusPoints > 0) {
        Sprite* tag = asTag(Qv::addSprite(cell, "120.100.11.png", kTagPlace, kTagZ));
        addKoban(tag, product.bonusPoints, TextAlign::Center, At::center(0, 25), 0);
    }
    if (product.isAdChage()) addAdvertMarks(cell);

    // An advert past its limit is disabled. Any other product is only dimmed and its button left
    // enabled, so `onTap` must deal with a product that fails the check.
    if (!product.checkLimit()) {
        if (product.isAdChage()) {
            cell->setEnable(false, true);
        } else {
            cell->setOpacity(100);
        }
    }
    return cell;
}

void addBonusButton(Node* cell, QvMenu* menu, const QvMPurchase& product, std::function<void()> onTap) {
    if (product.bonusRewards.empty()) return;
    Sprite* button = asTag(Qv::addButton(cell, menu, "120.100.10.png", kTagPlace, kTagZ, std::move(onTap)));
    const QvMMultiItem& reward = product.bonusRewards.front();
    // An empty first reward leaves the button without a picture, but it can still be tapped.
    if (!reward.empty()) Qv::add(button, reward.createSprite(), At::center());
}

}  // namespace ProductCell
