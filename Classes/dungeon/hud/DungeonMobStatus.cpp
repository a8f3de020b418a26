#include "dungeon/hud/DungeonMobStatus.h"

#include "data/master/QvMEquip.h"
#include "data/owned/QvOEquip.h"
#include "data/owned/QvOMob.h"
#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/floor/DungeonScene.h"
#include "dungeon/hud/DialogParts.h"

namespace {

/// The ids in the layout file.
enum Element {
    Portrait = 1,
    FormName = 2,
    OwnName = 3,
    Level = 4,
    ExperienceGauge = 6,
    MaxHp = 7,
    Attack = 8,
    Defence = 9,
    FirstPiece = 10,
    FirstPieceOptions = 11,
    SecondPiece = 12,
    SecondPieceOptions = 13,
    FormOptions = 14,
    CloseButton = 16,
    ElementValues = 17,
};

enum Group { ValueGroup = 1, EquipGroup = 2 };

constexpr int kElementCount = 5;
constexpr float kOptionPitch = 55;
constexpr float kSlideSeconds = 0.1f;
constexpr Color3 kRaised{245, 170, 110};
constexpr Color3 kLowered{110, 170, 245};

Node* createHolder() {
    Node* holder = Node::create();
    holder->setCascadeOpacity(true);
    return holder;
}

Node* createPortrait() {
    QvSprite* portrait = QvSprite::create(DungeonScene::getMe()->mob->getPathImage());
    if (portrait) portrait->runAnimation("idle_1", QvSprite::kEndless);
    return portrait;
}

/// Each value label has its element's number, from 1, as its tag.
Node* createElementRow(const std::string& iconFormat) {
    Node* row = createHolder();
    for (int number = 1; number <= kElementCount; ++number) {
        const float x = 80.0f * number - 240;
        Qv::addSprite(row, Qv::format(iconFormat, number), At::point(x, 0));
        Qv::addLabel(row, "0", 24, {}, At::point(x, -48), 1, number);
    }
    return row;
}

void updateElementRow(const Node* row) {
    for (int number = 1; number <= kElementCount; ++number) {
        const int kind = static_cast<int>(OptionKey::ATK::Fire) + number - 1;
        if (auto* label = row->getChildByTag<Label>(number)) {
            label->setText(Qv::format("%d", QvOOption::getValue(DungeonScene::getMe()->options, kind)));
        }
    }
}

/// Null when fewer pieces are worn.
const QvOEquip* wornPiece(int index) {
    const auto& pieces = DungeonScene::getMe()->equips;
    return index < std::ssize(pieces) ? pieces[index].get() : nullptr;
}

void showPiece(Node* holder, const QvOEquip* piece) {
    holder->removeAllChildren();
    if (piece) holder->addChild(piece->createSprite(QvOEquip::EffectType::Plain));
}

void appendIcon(Node* row, Sprite* icon) { Qv::add(row, icon, At::point(kOptionPitch * row->getChildren().size(), 0)); }

/// The charm swings to rest.
void appendOption(Node* row, const QvOOption& option) {
    Sprite* icon = option.createIcon();
    if (!icon) return;
    appendIcon(row, icon);
    icon->setRotation(rng::between(0, 40) - 35);
    icon->runAction(act::easeBackOut(act::rotateTo(rng::between(30, 60) / 100.0f, 0)));
}

void showPieceOptions(Node* row, const QvOEquip* piece) {
    row->removeAllChildren();
    if (!piece) return;
    if (!piece->master->fixedOption.empty()) appendOption(row, piece->master->fixedOption);
    for (int slot = 0; slot < piece->master->optionSlots; ++slot) {
        if (slot < std::ssize(piece->options)) {
            appendOption(row, piece->options[slot]);
        } else {
            appendIcon(row, QvOOption::createIconSlot());
        }
    }
}

void showFormOptions(Node* row) {
    row->removeAllChildren();
    const std::vector<QvOOption>& options = DungeonScene::getMe()->mob->options;
    for (const QvOOption& option : options) appendOption(row, option);
    if (!options.empty()) QvAudio::playSound(Sound::Charms);
}

void showExperience(ProgressBar* gauge) {
    if (gauge) gauge->setPercentage(DungeonScene::getMe()->mobRecord->getExpPercent());
}

/// The colour tells a value that a step has raised or lowered.
void showParameter(Label* label, const std::string& format, int base, int withStep, int equipBonus) {
    label->setText(Qv::format(format, withStep) + (equipBonus > 0 ? Qv::format(" (+%d)", equipBonus) : ""));
    if (withStep != base) label->setColor(withStep > base ? kRaised : kLowered);
}

}  // namespace

bool DungeonMobStatus::init() {
    layout = QvLayout::loadManager(kLayoutFile);
    return FloorDialog::init();
}

void DungeonMobStatus::onEnter() {
    FloorDialog::onEnter();
    back = Qv::addSprite(this, "010/301.pvr.ccz", At::center(-100, 0, 0));
    back->setAnchorPoint({0, 0.5f});
    Qv::fadeIn(back, kSlideSeconds);
    back->runAction(act::moveBy(kSlideSeconds, {100, 0}));
    openAfter(kSlideSeconds);
    layout->build(back, this);
    DungeonScene::getInstance()->cameraMovePosition(DungeonScene::getMe()->getPosition() - Vec2{50, 0}, 0.15f);
}

void DungeonMobStatus::onExit() {
    layout->setBaseNode(nullptr);
    FloorDialog::onExit();
}

void DungeonMobStatus::refreshMobStatus() { layout->updateWithGroup(ValueGroup); }

void DungeonMobStatus::refreshMobEquip() { layout->updateWithGroup(EquipGroup); }

void DungeonMobStatus::closeMobStatus() {
    DungeonScene::getInstance()->cameraMoveTarget(DungeonScene::getMe(), 0.15f);
    back->runAction(act::spawn({act::fadeOut(kSlideSeconds), act::moveBy(kSlideSeconds, {-100, 0})}));
    removeAfter(kSlideSeconds);
}

Node* DungeonMobStatus::createFreeNode(const QvLayout::Data& data) {
    switch (data.id) {
        case Portrait: return createPortrait();
        case ExperienceGauge: return ProgressBar::create(Qv::makeSprite(data.name));
        case FirstPiece:
        case FirstPieceOptions:
        case SecondPiece:
        case SecondPieceOptions:
        case FormOptions: return createHolder();
        case CloseButton: return closable ? createCloseButton(data.name) : nullptr;
        case ElementValues: return createElementRow(data.name);
        default: return nullptr;
    }
}

void DungeonMobStatus::updateNode(const QvLayout::Data& data, Node* node) {
    switch (data.id) {
        case ExperienceGauge: return showExperience(dynamic_cast<ProgressBar*>(node));
        case FirstPiece: return showPiece(node, wornPiece(0));
        case FirstPieceOptions: return showPieceOptions(node, wornPiece(0));
        case SecondPiece: return showPiece(node, wornPiece(1));
        case SecondPieceOptions: return showPieceOptions(node, wornPiece(1));
        case FormOptions: return showFormOptions(node);
        case ElementValues: return updateElementRow(node);
        default: return;
    }
}

void DungeonMobStatus::updateLabel(const QvLayout::Data& data, Label* label) {
    if (!label) return;
    const QvDGCharMe* me = DungeonScene::getMe();
    switch (data.id) {
        case FormName: return label->setText(me->mob->name);
        case OwnName: return label->setText(me->name);
        case Level: return label->setText(Qv::format(data.text, me->level));
        case MaxHp: return label->setText(Qv::format(data.text, me->maxHp));
        case Attack: return showParameter(label, data.text, me->atk, me->getAtk(), me->getEquipAtk());
        case Defence: return showParameter(label, data.text, me->def, me->getDef(), me->getEquipDef());
        default: return label->setText(data.text);
    }
}

Node* DungeonMobStatus::createCloseButton(const std::string& frame) {
    QvMenuChild* button = Qv::makeButton(frame);
    button->onTap = [this](QvMenu*, QvMenuChild* tapped) {
        tapped->setEnable(false, true);
        QvAudio::playSound(Sound::Cancel);
        closeMobStatus();
    };
    menu->addChildMenu(button);
    DialogParts::fadeInButton(button, 0.2f);
    return button;
}
