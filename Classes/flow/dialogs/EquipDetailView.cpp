/*
 * Draws an equipment card from a master record, or from an owned piece together with its master.
 * onEnter draws the fixed part once, and resetDetail redraws the changing part: the description,
 * the charm icons or the charm texts. Both charm pages hang their nodes under slotNode with the
 * charm's number as tag, which is how getOptionSlot finds them.
 */
#include "flow/dialogs/EquipDetailView.h"

#include <algorithm>

#include "data/store/QvDEquip.h"
#include "frame/Callback.h"

namespace {

constexpr int kOwnCharmTag = 0;
constexpr Color3 kOwnCharmColor{218, 143, 79};

}  // namespace

EquipDetailView* EquipDetailView::create(QvMEquip* master) { return makeInit<EquipDetailView>(master); }

EquipDetailView* EquipDetailView::create(QvOEquip* piece) {
    EquipDetailView* card = piece ? create(piece->master.get()) : nullptr;
    // The piece is set only after init has run, so init cannot use it; whatever depends on the
    // piece is drawn from onEnter on.
    if (card) card->piece = piece;
    return card;
}

bool EquipDetailView::init(QvMEquip* equipMaster) {
    master = equipMaster;
    return master && init();
}

void EquipDetailView::onEnter() {
    PagedCard::onEnter();
    addFrame("104/200.pvr.ccz");
    Sprite* picture = piece ? piece->createSprite(QvOEquip::EffectType::WithWear) : master->createSprite();
    addHeading(picture, master->name, master->rarity);
    Qv::addLabel(this, Qv::format("裝備等級%d 強化滿+%d", master->requiredLevel, master->maxLevel), 18,
                 {.color = {255, 240, 196}, .align = TextAlign::Left}, At::top(-30, -155), 7);
    Qv::addLabel(this, valueText(), 28, {.color = kWhite, .align = TextAlign::Left}, At::top(0, -115), 6);
    resetDetail();
}

Node* EquipDetailView::getOptionSlot(int number) const { return slotNode ? slotNode->getChildByTag(number) : nullptr; }

void EquipDetailView::resetDetail() {
    const Page page = clearPage();
    // Cleared before each redraw, so that getOptionSlot gives null on the description page instead
    // of reaching for the previous page's node.
    slotNode = nullptr;
    // With neither a charm of its own nor slots there is nothing to page through: the description
    // stands alone, without dots and without pageCallback.
    if (master->fixedOption.empty() && master->optionSlots <= 0) {
        addDescription(master->description);
        return;
    }
    switch (page) {
        case Icons: drawIcons(); break;
        case Texts: drawTexts(); break;
        default: addDescription(master->description);
    }
    addPageDots(page);
    callIfSet(pageCallback);
}

// The page lives in QvDEquip and not in the card, so cards share it and a new card opens on the
// page last shown.
int& EquipDetailView::storedPage() const { return QvDEquip::getInstance()->detailPage; }

std::string EquipDetailView::valueText() const {
    switch (master->type) {
        case QvMEquip::EquipType::Weapon: return Qv::format("%s　+%d", "攻擊", master->value);
        case QvMEquip::EquipType::Armour: return Qv::format("%s　+%d", "防禦", master->value);
    }
    // Equipment of another type gets an empty value line.
    return {};
}

int EquipDetailView::filledSlots() const {
    // Limited by both sides: three charms on a master with two slots count as 2, and one charm in
    // three slots as 1. This keeps the indexing of options in range.
    return piece ? std::min<int>(static_cast<int>(piece->options.size()), master->optionSlots) : 0;
}

void EquipDetailView::drawIcons() {
    slotNode = addIconArea();
    float x = kFirstIconX;
    const auto hang = [this, &x](Sprite* icon, int number) {
        // A missing icon does not advance x, so the next one takes its place and no gap is left.
        if (!icon) return icon;
        Qv::add(slotNode, icon, At::point(x, 0), number, number);
        x += kIconPitch;
        return icon;
    };

    if (!master->fixedOption.empty()) {
        Sprite* icon = hang(master->fixedOption.createIcon(kOwnCharmColor), kOwnCharmTag);
        settle(icon);
        if (icon && master->isOptionLocked()) Qv::addSprite(icon, "104/220.pvr.ccz", At::top(10, 0, 0));
    }
    // With three slots and one charm, tag 1 is the charm's icon and tags 2 and 3 are empty slots.
    for (int slot = 0; slot < master->optionSlots; ++slot) {
        if (slot < filledSlots()) {
            settle(hang(piece->options[slot].createIcon(), slot + 1));
        } else {
            hang(QvOOption::createIconSlot(), slot + 1);
        }
    }
}

void EquipDetailView::drawTexts() {
    slotNode = addTextArea();
    if (master->fixedOption.empty() && (!piece || piece->options.empty())) {
        addNoCharmsLine(slotNode);
        return;
    }
    int line = 0;
    const auto write = [this, &line](const QvOOption& charm, Color3 color, int number) {
        Qv::addLabel(slotNode, charm.getOptionText(), 22, {.color = color, .align = TextAlign::Left}, linePlace(line++),
                     number, number);
    };
    if (!master->fixedOption.empty()) write(master->fixedOption, kOwnCharmColor, kOwnCharmTag);
    for (int slot = 0; slot < filledSlots(); ++slot) write(piece->options[slot], Qv::getDefaultColor(), slot + 1);
}
