/*
 * Lays out what a trade costs, as a row of material icons with their counts and a line for the
 * fee, and can name the same materials in an alert. addTradeCost takes a starting place for each
 * icon from column and hands both to dropIn, then writes the counts onto the icon. Nothing is kept
 * between calls: the player's stock and bank are read while the panel is built, so a panel on show
 * does not follow later changes.
 */
#include "flow/hub/MaterialPanel.h"

#include <algorithm>

#include "data/master/QvMItem.h"
#include "data/master/QvMTrade.h"
#include "data/store/QvDItem.h"
#include "data/store/QvDMaster.h"
#include "data/store/QvDUser.h"
#include "frame/QvAlertLayer.h"

namespace {

constexpr Color4 kGreyOutline{100, 100, 100};
constexpr Color4 kDarkOutline{50, 30, 20};
constexpr Color3 kDimmedColor{100, 100, 100};
constexpr Color3 kShortColor{230, 120, 120};
/// Item icons are drawn at twice their size, and their labels would be too.
constexpr float kOnIconScale = 0.5f;
constexpr float kStockDigits = 2;

void drop(Node* node) {
    Qv::fadeIn(node, 0.1f);
    node->runAction(act::easeBounceOut(act::moveBy(0.2f, {0, -20})));
}

void addCount(Node* icon, int count, Color3 color, Color4 outline, float y) {
    const TextStyle style{.color = color, .align = TextAlign::Right, .outline = outline, .outlineWidth = 3};
    Qv::addLabel(icon, Qv::format("x%d", count), 29, style, At::center(25, y), 1)->setScale(kOnIconScale);
}

// Writes the stock before and after the trade. Holding 12 with 5 needed reads 12 → 7; holding 3
// reads 3 → 0, as the rest is never shown below zero, and the icon is dimmed and the line tinted.
void addStock(Node* icon, int held, int needed) {
    Label* arrow = Qv::addLabel(icon, "→", 20, Qv::outlined(kDarkOutline, 3), At::center(0, -20), 2);
    arrow->setScale(kOnIconScale);
    // Both numbers are children of the arrow, so cascading lets them fade with it and take its
    // tint when the stock is short.
    arrow->setCascadeOpacity(true);
    arrow->setCascadeColor(true);
    const auto addNumber = [arrow](int number, TextAlign align, float x) {
        const std::string digits = std::to_string(number);
        Label* label = Qv::addLabel(arrow, digits, 29, {.align = align, .outline = kDarkOutline, .outlineWidth = 3},
                                    At::center(x, 0));
        // A longer number would run off the screen's edge, or into the next column.
        label->setScaleX(std::min(1.0f, kStockDigits / static_cast<float>(digits.size())));
    };
    addNumber(held, TextAlign::Right, -20);
    addNumber(std::max(held - needed, 0), TextAlign::Left, 20);
    if (held >= needed) return;
    icon->setColor(kDimmedColor);
    // The picture may be a child of the icon, so it is tinted in its own right.
    if (Node* picture = icon->getChildByTag(QvMaster::kTagIcon)) picture->setColor(kDimmedColor);
    arrow->setColor(kShortColor);
}

}  // namespace

namespace MaterialPanel {

void addHeader(Node* panel, const std::string& text) {
    Sprite* strip = Qv::addSprite(panel, "104/205.pvr.ccz", At::top(0, 0, 0));
    strip->setAnchorPoint({0, 0.5f});
    strip->setCascadeOpacity(true);
    Qv::addCaption(strip, text, 20, kGreyOutline, 3);
}

void dropIn(Node* panel, Node* node, At at, int z) {
    if (!node) return;
    Qv::add(panel, node, at, z)->setAnchorPoint({0, 0.5f});
    drop(node);
}

// The panel less 26 is split into five equal steps: at a width of 526 they are 100 each, so index
// 2 with a margin of 18 starts at 218. The 20 upwards is the height that `drop` takes back.
At column(const Node* panel, int index, float margin) {
    return At::center((panel->getContentSize().width - 26) / 5 * static_cast<float>(index) + margin, 20, 0);
}

void addTradeCost(Node* panel, const QvMTrade& trade, const std::string& feeCaption, Stock stock) {
    // Sets the stacking too. Of three materials the icons lie at 3, 2 and 1, so what hangs over an
    // icon's right edge stays above its neighbour, and the fee at 4 lies over them all.
    const int count = static_cast<int>(trade.materials.size());
    for (int index = 0; index < count; ++index) {
        const QvMTradeItem& material = trade.materials[index];
        const QvMItem* item = QvDMaster::findItem(material.itemId);
        Sprite* icon = item ? item->createSprite() : nullptr;
        // An unknown item or one without a sprite leaves its column empty, since places go by
        // index and the others do not close up.
        if (!icon) continue;
        // The margin keeps a stock of three digits on the screen.
        dropIn(panel, icon, column(panel, index, 18), count - index);
        // With the stock shown, the needed count moves up to 10 to leave the lower line to the
        // stock; without it, the count takes that lower line itself.
        if (stock == Stock::Shown) {
            addCount(icon, material.count, Qv::getDefaultColor(), kGreyOutline, 10);
            addStock(icon, QvDItem::getInstance()->getCountItemBox(material.itemId), material.count);
        } else {
            addCount(icon, material.count, kWhite, {70, 20, 10}, -20);
        }
    }

    Label* fee = Qv::addLabel(panel, Qv::format("%s　%s錢", feeCaption, Qv::toMoney(trade.money)), 25,
                              Qv::outlined(kGreyOutline, 3), At::top(-20, 10, 1), count + 1);
    // Held by its top right corner, so a longer fee grows to the left.
    fee->setAnchorPoint({1, 1});
    drop(fee);
    // A bank that just equals the fee is enough and is not tinted.
    if (stock == Stock::Shown && QvDUser::getData()->bank < trade.money) fee->setColor(kShortColor);
}

void showNeeds(Node* screen, const std::string& title, const QvMTrade& trade) {
    if (trade.materials.empty()) return;
    std::string text = "需要道具如下。\n";
    for (const QvMTradeItem& material : trade.materials) {
        // An unknown item is left out of the list, but the alert still opens.
        if (const QvMItem* item = QvDMaster::findItem(material.itemId)) {
            text += Qv::format("\n「%s」%d%s", item->name, material.count, "個");
        }
    }
    QvAlertLayer::show(screen, title, text);
}

}  // namespace MaterialPanel
