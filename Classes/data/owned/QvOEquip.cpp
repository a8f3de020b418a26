/*
 * Reads one owned piece of equipment, works out its value and draws its badges over the master's
 * picture. The master is looked up in init, and a piece whose master is unknown is refused. The
 * copy and the builders also cope with a piece that has no master, but getValue requires one.
 */
#include "data/owned/QvOEquip.h"

#include "data/RecordSupport.h"
#include "data/store/QvDMaster.h"
#include "frame/QvBuilders.h"
#include "frame/QvSprite.h"

namespace {

constexpr int kBadgeZ = 30;
constexpr int kHeavyWear = 70;

void addEnhancementBadge(Sprite* sprite, int enhancement, bool atLimit) {
    const Color4 outline = atLimit ? Color4(229, 54, 39) : Color4(234, 116, 36);
    Qv::addLabel(sprite, "+" + std::to_string(enhancement), 29,
                 {.color = kWhite, .align = TextAlign::Right, .outline = outline, .outlineWidth = 2},
                 At::bottom(-3, 21, 1), kBadgeZ);
}

void addWearBadge(Sprite* sprite, std::int64_t wear) {
    QvSprite* badge = Qv::add(sprite, QvSprite::create("104/203"), At::top(18, -18, 0), kBadgeZ);
    if (!badge) return;
    badge->setScale(2);
    badge->setCascadeOpacity(true);
    badge->runAnimation("idle", QvSprite::kEndless);

    // Wear of 69 is still white; from 70 on the text is tinted.
    const Color3 color = wear < kHeavyWear ? kWhite : Color3(245, 190, 180);
    // The badge is drawn at double size, so half scale brings the text back to its normal size.
    Qv::addLabel(badge, Qv::format("%d%%", wear), 20,
                 {.color = color, .align = TextAlign::Left, .outline = kBlack, .outlineWidth = 2}, At::top(0, -5, 1))
        ->setScale(0.5f);
}

}  // namespace

bool QvOEquip::init(const Json* item) {
    if (!item) return false;
    id = QvInt::JtoI(item, "i");
    master = QvDMaster::findEquip(id);
    if (!master) return false;
    serial = QvInt::JtoI(item, "x");
    value = QvInt::JtoI(item, "v");
    condition = QvInt::JtoI(item, "c");
    options = QvOOption::makeVector(QvMOption::OptionType::Attack, item);
    return true;
}

QvOEquip* QvOEquip::copy() const {
    if (!master) return nullptr;
    // The twin takes over every field, the serial included, so it stands for the same piece and
    // not for a second one. Only the gained mark is cleared.
    auto* twin = make<QvOEquip>(*this);
    twin->gained = false;
    return twin;
}

int QvOEquip::getValue() const {
    const float share = static_cast<float>(condition) / kFullCondition;
    // The condition wears down the master's value but not the enhancement, and the fraction is
    // dropped only at the end: a master value of 25 at condition 50 with enhancement 3 is 12.5 + 3
    // = 15.5, which gives 15.
    return records::truncated(share * static_cast<float>(master->value) + static_cast<float>(value));
}

void QvOEquip::addCondition(int amount) {
    condition += amount;
    if (condition > kFullCondition) condition = kFullCondition;
}

// Whole-number division: 75 becomes 37, and 1 becomes 0.
void QvOEquip::failurePenalty() { condition = condition / 2; }

Sprite* QvOEquip::createSprite(EffectType effect) const {
    Sprite* sprite = master ? master->createSprite() : nullptr;
    _effectSprite(sprite, effect);
    return sprite;
}

QvMenuChild* QvOEquip::createMenu(EffectType effect) const {
    QvMenuChild* button = master ? master->createMenu() : nullptr;
    _effectSprite(button, effect);
    return button;
}

void QvOEquip::_effectSprite(Sprite* sprite, EffectType effect) const {
    if (!sprite) return;
    // An unenhanced piece gets no badge; at the master's highest level the outline changes colour.
    if (value > 0) addEnhancementBadge(sprite, value, value >= master->maxLevel);
    if (effect == EffectType::WithWear && condition < kFullCondition) {
        // Wear is what is missing from full condition, so 30 shows as 70%. As the condition has no
        // lower bound, the subtraction is done in 64 bits, where it cannot overflow.
        addWearBadge(sprite, std::int64_t{kFullCondition} - condition);
    }
}
