/*
 * Supplies the parts of a character sheet that the layout can't build by itself. createFreeNode
 * makes them empty or with placeholder values, and updateNode and updateLabel fill them from
 * getCharacter, which the subclass provides. The filling can be repeated at any time: rows and
 * holders are emptied before they are filled again. The character and its mob have to exist, as
 * they are read without a check.
 */
#include "dungeon/hud/MobSheet.h"

#include "data/master/QvMEquip.h"
#include "data/owned/QvOEquip.h"
#include "data/owned/QvOMob.h"
#include "dungeon/actors/QvDGCharMe.h"
#include "frame/QvKit.h"

namespace {

constexpr int kElementCount = 5;
constexpr float kOptionPitch = 55;
constexpr Color3 kRaised{245, 170, 110};
constexpr Color3 kLowered{110, 170, 245};

Node* createHolder() {
    Node* holder = Node::create();
    // Lets the holder's opacity reach the icons put into it later.
    holder->setCascadeOpacity(true);
    return holder;
}

Node* createPortrait(const QvDGCharMe* me) {
    QvSprite* portrait = QvSprite::create(me->mob->getPathImage());
    if (portrait) portrait->runAnimation("idle_1", QvSprite::kEndless);
    return portrait;
}

/// Each value label has its element's number, from 1, as its tag.
Node* createElementRow(const std::string& iconFormat) {
    Node* row = createHolder();
    for (int number = 1; number <= kElementCount; ++number) {
        // Centres the five columns on the row: number 1 gives -160, number 3 gives 0 and number 5
        // gives 160.
        const float x = 80.0f * number - 240;
        Qv::addSprite(row, Qv::format(iconFormat, number), At::point(x, 0));
        Qv::addLabel(row, "0", 24, {}, At::point(x, -48), 1, number);
    }
    return row;
}

void updateElementRow(const Node* row, const QvDGCharMe* me) {
    for (int number = 1; number <= kElementCount; ++number) {
        // Relies on the five element kinds following one another from Fire: label 1 shows Fire
        // itself, label 3 the kind two places after it.
        const int kind = static_cast<int>(OptionKey::ATK::Fire) + number - 1;
        if (auto* label = row->getChildByTag<Label>(number)) {
            label->setText(Qv::format("%d", QvOOption::getValue(me->options, kind)));
        }
    }
}

/// Null when fewer pieces are worn.
const QvOEquip* wornPiece(const QvDGCharMe* me, int index) {
    const auto& pieces = me->equips;
    return index < std::ssize(pieces) ? pieces[index].get() : nullptr;
}

void showPiece(Node* holder, const QvOEquip* piece) {
    // Cleared even when no piece follows, so a piece that was taken off disappears.
    holder->removeAllChildren();
    if (piece) holder->addChild(piece->createSprite(QvOEquip::EffectType::Plain));
}

// The place comes from the number of children already there: the first icon stands at 0, the third
// at 110. A row therefore has to be emptied before it is filled anew.
void appendIcon(Node* row, Sprite* icon) { Qv::add(row, icon, At::point(kOptionPitch * row->getChildren().size(), 0)); }

/// A charm that swings to rest. Null without an icon.
Sprite* _createOptionIcon(const QvOOption& option) {
    Sprite* icon = option.createIcon();
    if (!icon) return nullptr;
    // Starts tilted somewhere from -35 to 5 degrees and takes 0.3 to 0.6 s to settle, so
    // neighbouring charms don't swing in step.
    icon->setRotation(rng::between(0, 40) - 35);
    icon->runAction(act::easeBackOut(act::rotateTo(rng::between(30, 60) / 100.0f, 0)));
    return icon;
}

void appendOption(Node* row, const QvOOption& option) {
    // An option without an icon leaves no gap, since the next one takes its place.
    if (Sprite* icon = _createOptionIcon(option)) appendIcon(row, icon);
}

void _updateEquipOptions(Node* row, const QvOEquip* piece) {
    row->removeAllChildren();
    if (!piece) return;
    // The fixed option comes first and uses up none of the slots.
    if (!piece->master->fixedOption.empty()) appendOption(row, piece->master->fixedOption);
    // Runs over the slots, not the options: 3 slots with 1 option show its icon and two empty
    // slots, and options beyond the last slot are not shown.
    for (int slot = 0; slot < piece->master->optionSlots; ++slot) {
        if (slot < std::ssize(piece->options)) {
            appendOption(row, piece->options[slot]);
        } else {
            appendIcon(row, QvOOption::createIconSlot());
        }
    }
}

void _updateOptions(Node* row, const std::vector<QvOOption>& options) {
    row->removeAllChildren();
    for (const QvOOption& option : options) appendOption(row, option);
}

void showFormOptions(Node* row, const QvDGCharMe* me) {
    _updateOptions(row, me->mob->options);
    // Sounds on each update of this node, but not for a form without options.
    if (!me->mob->options.empty()) QvAudio::playSound(Sound::Charms);
}

void showExperience(ProgressBar* gauge, const QvDGCharMe* me) {
    // Null when the node is no progress bar, as updateNode gets it from a dynamic_cast.
    if (gauge) gauge->setPercentage(me->mobRecord->getExpPercent());
}

/// The colour tells a value that a step has raised or lowered.
void showParameter(Label* label, const std::string& format, int base, int withStep, int equipBonus) {
    // With a base of 100, a stepped value of 120 and 15 from equipment, a plain number format
    // gives "120 (+15)" in the raised colour. A bonus of zero or less is left out.
    label->setText(Qv::format(format, withStep) + (equipBonus > 0 ? Qv::format(" (+%d)", equipBonus) : ""));
    // Equal values leave the label's present colour untouched.
    if (withStep != base) label->setColor(withStep > base ? kRaised : kLowered);
}

}  // namespace

Sprite* MobSheet::slideIn(Node* parent, int z) {
    // Placed 100 units left of its final position, which the move below makes up for.
    Sprite* back = Qv::addSprite(parent, "010/301.pvr.ccz", At::center(-100, 0, 0), z);
    back->setAnchorPoint({0, 0.5f});
    Qv::fadeIn(back, kSlideSeconds);
    back->runAction(act::moveBy(kSlideSeconds, {100, 0}));
    return back;
}

void MobSheet::slideOut(Sprite* back) {
    // Only the animation; the caller has to see to the removal, and the sprite stays a child until
    // then.
    back->runAction(act::spawn({act::fadeOut(kSlideSeconds), act::moveBy(kSlideSeconds, {-100, 0})}));
}

Node* MobSheet::createFreeNode(const QvLayout::Data& data) {
    switch (data.id) {
        case Portrait: return createPortrait(getCharacter());
        case ExperienceGauge: return ProgressBar::create(Qv::makeSprite(data.name));
        // These four and the form's options start as empty holders, which updateNode fills.
        case FirstPiece:
        case FirstPieceOptions:
        case SecondPiece:
        case SecondPieceOptions:
        case FormOptions: return createHolder();
        case ElementValues: return createElementRow(data.name);
        // Null tells that this sheet has no node of its own for the id.
        default: return nullptr;
    }
}

void MobSheet::updateNode(const QvLayout::Data& data, Node* node) {
    const QvDGCharMe* me = getCharacter();
    switch (data.id) {
        case ExperienceGauge: return showExperience(dynamic_cast<ProgressBar*>(node), me);
        case FirstPiece: return showPiece(node, wornPiece(me, 0));
        case FirstPieceOptions: return _updateEquipOptions(node, wornPiece(me, 0));
        case SecondPiece: return showPiece(node, wornPiece(me, 1));
        case SecondPieceOptions: return _updateEquipOptions(node, wornPiece(me, 1));
        case FormOptions: return showFormOptions(node, me);
        case ElementValues: return updateElementRow(node, me);
        // The portrait ends here too: it is made once and not changed by an update.
        default: return;
    }
}

void MobSheet::updateLabel(const QvLayout::Data& data, Label* label) {
    if (!label) return;
    const QvDGCharMe* me = getCharacter();
    switch (data.id) {
        case FormName: return label->setText(me->mob->name);
        case OwnName: return label->setText(me->name);
        // The layout's text serves as the format, so it needs a place for one number here and in
        // the three cases below.
        case Level: return label->setText(Qv::format(data.text, me->level));
        case HitPoints: return label->setText(Qv::format(data.text, me->maxHp));
        case Attack: return showParameter(label, data.text, me->atk, me->getAtk(), me->getEquipAtk());
        case Defence: return showParameter(label, data.text, me->def, me->getDef(), me->getEquipDef());
        // Any other label simply shows the layout's text as it stands.
        default: return label->setText(data.text);
    }
}
