/*
 * Builds a floor's heads-up display from a layout file and redraws parts of it when the game's
 * state changes. The layout manager calls back into this class to create the nodes that need code
 * and to fill in nodes and labels, and the values are read afresh from the character and the data
 * stores each time. A refresh only names a group of elements, so nothing is cached here that could
 * go stale. Buttons open their screens through a common gate that ignores taps unless the floor
 * awaits input. Floor dialogs hide the pieces they would cover and show them again later.
 */
#include "dungeon/hud/DungeonMainUI.h"

#include <array>
#include <map>
#include <span>

#include "data/master/QvMEquip.h"
#include "data/master/QvMHelper.h"
#include "data/owned/QvOEquip.h"
#include "data/owned/QvOHelper.h"
#include "data/owned/QvOUser.h"
#include "data/store/QvDHelper.h"
#include "data/store/QvDItem.h"
#include "data/store/QvDParam.h"
#include "data/store/QvDQuest.h"
#include "data/store/QvDUser.h"
#include "dungeon/actors/DungeonSound.h"
#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/floor/DungeonScene.h"
#include "dungeon/hud/DialogParts.h"
#include "dungeon/hud/DungeonEquipMenu.h"
#include "dungeon/hud/DungeonItemMenu.h"
#include "dungeon/hud/DungeonOtherMenu.h"

namespace {

/// The ids in the layout file.
enum Element {
    StatusButton = 1,
    SpiritGauge = 3,
    Mood = 4,
    Hp = 5,
    MaxHp = 6,
    Hunger = 8,
    MaxHunger = 9,
    PauseButton = 10,
    EquipButton = 11,
    HelperPortrait = 13,
    Floor = 15,
    MoneyPlate = 16,
    Money = 17,
    EquipSlots = 18,
    BagButton = 19,
    ItemCount = 21,
    HelperBubble = 22,
    EffectIcons = 23,
};

// The numbers that `updateWithGroup` takes. A refresh method stands for each of the first four;
// the last is used by `actionHelperTalk` alone.
enum Group { MobGroup = 1, SpiritGroup = 2, EquipGroup = 3, ItemCountGroup = 4, HelperTalkGroup = 5 };

// Shared by the glow and its caption, so that one search by tag shows, hides or removes both.
constexpr int kGlowTag = 90;
constexpr int kIconRemovalAction = 1;
// The share of full hit points at or below which the mood turns to alarm.
constexpr float kDangerRatio = 0.25f;

// These are plain functions because `addOpener` takes a function pointer, which a lambda with
// captures could not become.
void openStatusSheet() { DungeonScene::getInstance()->showMobStatus(true); }
void openPauseMenu() { DungeonScene::getInstance()->addChild(DungeonOtherMenu::create(), FloorZ::Dialog); }
void openEquipMenu() { DungeonScene::getInstance()->addChild(DungeonEquipMenu::create(), FloorZ::EquipMenu); }
void openBag() { DungeonScene::getInstance()->addChild(DungeonItemMenu::create(), FloorZ::Dialog); }

Node* createSpiritGauge(const std::string& frame) {
    ProgressBar* gauge = ProgressBar::create(Qv::makeSprite(frame));
    gauge->setGrowth({0, 1});
    return gauge;
}

Node* createHelperPortrait() {
    const QvOHelper* helper = QvDHelper::getInstance()->getHavingHelper();
    return helper && helper->master ? helper->master->createSprite() : nullptr;
}

// With 30 spirit and a cost of 40 the gauge stands at 75; with 50 it gives 125, so a caller must
// test for 100 or more. Without an evolution, or with a cost that is not positive, it is 0, which
// also avoids a division by zero.
float spiritPercentage(const QvDGCharMe& me) {
    const int cost = me.mob->evolutionSpirit;
    if (!me.getEvolution() || cost <= 0) return 0;
    return static_cast<float>(me.sp) / static_cast<float>(cost) * 100;
}

void updateMood(QvSprite* mood) {
    if (!mood) return;
    const QvDGCharMe* me = DungeonScene::getMe();
    // The limit is compared as a fraction, not rounded: with 30 at most it is 7.5, so 7 hit points
    // are in danger and 8 are not.
    const bool inDanger = static_cast<float>(me->hp) <= static_cast<float>(me->maxHp) * kDangerRatio;
    mood->runAnimation(inDanger ? "alert" : "nomal", QvSprite::kEndless);
}

/// Null for an effect that has no icon.
QvSprite* createEffectIcon(const StateMoveEnd& effect) {
    using Type = StateMoveEndType;
    static const std::map<Type, const char*> kIcons = {{Type::Starving, "010/120"},
                                                       {Type::AttackStep, "010/121"},
                                                       {Type::DefenceStep, "010/122"},
                                                       {Type::Seal, "010/123"},
                                                       {Type::Poison, "010/124"}};
    const auto found = kIcons.find(effect.type);
    if (found == kIcons.end()) return nullptr;

    QvSprite* icon = QvSprite::createOrBlank(found->second);
    // The two step effects choose their animation by strength, so a value of 2 plays `buff_2`; a
    // value of 0 starts none. The others have a single idle animation.
    if (effect.type != Type::AttackStep && effect.type != Type::DefenceStep) {
        icon->runAnimation("idle_1", QvSprite::kEndless);
    } else if (effect.value != 0) {
        icon->runAnimation(Qv::format("buff_%d", effect.value), QvSprite::kEndless);
    }
    return icon;
}

// Works by marking and sweeping: every icon is set to opacity 0, those whose effect is still in
// force return to 255, and whatever is left at 0 is removed.
void updateEffectIcons(Node* row) {
    row->setScale(2);
    for (Node* icon : row->getChildren()) icon->setOpacity(0);

    float x = 0;
    for (const StateMoveEnd& effect : DungeonScene::getMe()->stateMoveEnd) {
        const int tag = static_cast<int>(effect.type);
        Node* icon = row->getChildByTag(tag);
        if (!icon) icon = row->addChild(createEffectIcon(effect), 1, tag);
        // An effect without an icon is passed over before x advances, so the row has no holes:
        // three icons stand at 0, 30 and 60.
        if (!icon) continue;
        // An effect that returns within the short delay before removal keeps its old icon, which
        // would otherwise vanish while in force.
        icon->stopActionByTag(kIconRemovalAction);
        icon->setPositionX(x);
        icon->setOpacity(255);
        x += 30;
    }

    for (Node* icon : row->getChildren()) {
        if (icon->getOpacity() > 0) continue;
        icon->setOpacity(1);
        // A removal already under way is left to run, so frequent refreshes neither restart its
        // delay nor add a second one.
        if (icon->getActionByTag(kIconRemovalAction)) continue;
        icon->runAction(act::sequence({act::delay(0.05f), act::removeSelf()})->withTag(kIconRemovalAction));
    }
}

void addHelperBubble(const QvLayout::Data& data, Node* anchor) {
    // An empty text means that nothing is being said, which is how `actionHelperTalk` leaves the
    // element after each line.
    if (data.text.empty()) return;
    Sprite* bubble = anchor->addChild(Qv::makeSprite(data.name));
    bubble->setAnchorPoint({1, 0.5f});
    // The label added below fades together with its bubble because of this. The bubble lasts 0.1 +
    // 1.5 + 0.5 = 2.1 seconds and then removes itself.
    bubble->setCascadeOpacity(true);
    bubble->setOpacity(0);
    bubble->runAction(act::sequence({act::fadeIn(0.1f), act::delay(1.5f), act::fadeOut(0.5f), act::removeSelf()}));
    Qv::addLabel(bubble, data.text, 24, {.color = {40, 40, 40}, .align = TextAlign::Right}, At::center(-30, 5, 1));
}

// For most elements the layout's text is a format with one number. ItemCount passes two, the items
// held and the bag's capacity, while Money ignores the text altogether.
std::string labelText(const QvLayout::Data& data) {
    const QvDGCharMe* me = DungeonScene::getMe();
    switch (data.id) {
        case Hp: return Qv::format(data.text, me->hp);
        case MaxHp: return Qv::format(data.text, me->maxHp);
        case Hunger: return Qv::format(data.text, me->hg);
        case MaxHunger: return Qv::format(data.text, me->maxHg);
        case Floor: return Qv::format(data.text, QvDQuest::getDungeonLevel());
        case Money: return Qv::toMoney(QvDUser::getData()->money);
        case ItemCount:
            return Qv::format(data.text, QvDItem::getInstance()->getCountItem(),
                              QvDParam::getInstance()->getDataValue(QvParamData::Keys::BagCapacity));
        default: return data.text;
    }
}

}  // namespace

bool DungeonMainUI::init() {
    menu = addChild(QvMenu::create());
    layout = QvLayout::loadManager(kLayoutFile);
    return Layer::init();
}

void DungeonMainUI::onEnter() {
    Layer::onEnter();
    menu->setEnable(true);
    layout->build(this, this);
}

void DungeonMainUI::onExit() {
    // A late refresh then finds nothing to redraw.
    layout->setBaseNode(nullptr);
    Layer::onExit();
}

void DungeonMainUI::refreshMob() { layout->updateWithGroup(MobGroup); }

void DungeonMainUI::refreshMobSpirit() { layout->updateWithGroup(SpiritGroup); }

void DungeonMainUI::refreshEquip() { layout->updateWithGroup(EquipGroup); }

void DungeonMainUI::refreshItemCount() { layout->updateWithGroup(ItemCountGroup); }

// Dialogs call this in pairs, hiding on the way in and showing on the way out.
void DungeonMainUI::setShown(Covered part, bool shown) {
    // The portrait is the orb with the spirit gauge and the fairy's mood on it, and the glow of an evolution to come.
    static constexpr std::array kSlots{EquipSlots};
    static constexpr std::array kPortrait{StatusButton, SpiritGauge, Mood};
    static constexpr std::array kHelperAndEquipment{HelperPortrait, EquipButton, EquipSlots};
    static constexpr std::array kMoney{MoneyPlate, Money};
    // The spans only point at the arrays above, which are static so that they live as long as the
    // map. A new value of `Covered` needs an entry here, since `at` throws for one that is
    // missing.
    static const std::map<Covered, std::span<const Element>> kElements{
        {Covered::EquipSlots, kSlots},
        {Covered::Portrait, kPortrait},
        {Covered::HelperAndEquipment, kHelperAndEquipment},
        {Covered::Money, kMoney},
    };
    const std::span<const Element> elements = kElements.at(part);
    for (const Element element : elements) {
        // An element that has no node at the moment is skipped.
        if (Node* node = layout ? layout->getNodeWithID(element) : nullptr) node->setVisible(shown);
    }
    // The glow and its caption are added straight to the HUD and are unknown to the layout, so
    // they are found by tag.
    if (part == Covered::Portrait) {
        for (Node* glow : getChildrenByTag(kGlowTag)) glow->setVisible(shown);
    }
}

std::vector<RefPtr<Node>> DungeonMainUI::hideWhereMet(const Rect& area) {
    // The menu's buttons are tested one by one along with the direct children. The menu itself is
    // never hidden, as that would take all its buttons away at once.
    std::vector<Node*> pieces(getChildren().begin(), getChildren().end());
    menu->getMenu([&pieces](QvMenuChild* button, int) { pieces.push_back(button); });
    std::vector<RefPtr<Node>> hidden;
    const auto hide = [&hidden](Node* piece) {
        // A piece that is already out of sight is not recorded, so the dialog will not later show
        // something that it did not hide. The references keep the hidden nodes alive even if a
        // refresh replaces them in the meantime.
        if (!piece || !piece->isVisible() || dynamic_cast<QvMenu*>(piece)) return;
        piece->setVisible(false);
        hidden.emplace_back(piece);
    };
    for (Node* piece : pieces) {
        if (piece->isVisible() && DialogParts::meetOnScreen(DialogParts::screenBox(piece), area)) hide(piece);
    }
    // The orb goes as a whole, with the gauge and mood drawn on it and the glow of an evolution to come.
    const auto isHidden = [this](Element element) {
        const Node* node = layout ? layout->getNodeWithID(element) : nullptr;
        return node && !node->isVisible();
    };
    if (isHidden(StatusButton)) {
        for (const Element element : {SpiritGauge, Mood}) hide(layout->getNodeWithID(element));
        for (Node* glow : getChildrenByTag(kGlowTag)) hide(glow);
    }
    return hidden;
}

void DungeonMainUI::actionHelperTalk(QvMHelperTalk::HelperTalkType situation, int chance) {
    QvDGCharMe* me = DungeonScene::getMe();
    const QvOHelper* helper = QvDHelper::getInstance()->getHavingHelper();
    QvLayout::Data* bubble = layout->getDataWithID(HelperBubble);
    // The flag on the character limits the helper to one line a turn, whatever the situation.
    if (me->helperTalked || !helper || !bubble) return;

    bubble->text = helper->getTalk(situation, chance);
    // When the helper has nothing to say the flag stays unset, so another situation in the same
    // turn may still bring a line.
    if (bubble->text.empty()) return;
    me->helperTalked = true;
    layout->updateWithGroup(HelperTalkGroup);
    // The update above draws the bubble from this text through `updateNode`. Clearing it
    // afterwards keeps the next redraw from saying the line again.
    bubble->text.clear();
}

Node* DungeonMainUI::createFreeNode(const QvLayout::Data& data) {
    switch (data.id) {
        case StatusButton: {
            QvMenuChild* button = addOpener(Qv::makeButton(data.name), openStatusSheet);
            // The portrait answers to two gestures: a tap opens the character sheet, a long press
            // tries to evolve.
            button->onLongPress = [this](QvMenu*, QvMenuChild*) { evolve(); };
            return button;
        }
        case PauseButton: return addOpener(Qv::makeButton(data.name), openPauseMenu);
        case EquipButton: return addOpener(Qv::makeButton(data.name), openEquipMenu);
        case BagButton: return addOpener(Qv::makeButton(data.name), openBag);
        case SpiritGauge: return createSpiritGauge(data.name);
        case HelperPortrait: return createHelperPortrait();
        // These start as empty anchors, which `updateNode` fills with slots, a bubble or icons.
        case EquipSlots:
        case HelperBubble:
        case EffectIcons: return Node::create();
        default: return nullptr;
    }
}

void DungeonMainUI::updateNode(const QvLayout::Data& data, Node* node) {
    switch (data.id) {
        // A node that is missing or of another class becomes null in the cast, and both functions
        // return on null.
        case SpiritGauge: return updateSpiritGauge(data, dynamic_cast<ProgressBar*>(node));
        case Mood: return updateMood(dynamic_cast<QvSprite*>(node));
        case EquipSlots: return updateEquipSlots(data, node);
        case HelperBubble: return addHelperBubble(data, node);
        case EffectIcons: return updateEffectIcons(node);
        default: return;
    }
}

void DungeonMainUI::updateLabel(const QvLayout::Data& data, Label* label) {
    if (!label) return;
    label->setText(labelText(data));
    // A maximum follows directly behind its current value, so the label of the current value must
    // have its new text, and thus its width, before this runs.
    if (data.id == MaxHp) placeAfter(Hp, data, label);
    if (data.id == MaxHunger) placeAfter(Hunger, data, label);
}

bool DungeonMainUI::_checkIdle() { return DungeonScene::isAwaitingInput(); }

// The idle test runs at each tap and not at registration, so one button is live or dead as the
// turn goes on. This registers the button with the menu but gives it no parent.
QvMenuChild* DungeonMainUI::addOpener(QvMenuChild* button, void (*open)()) {
    button->onTap = [open](QvMenu*, QvMenuChild*) {
        if (!_checkIdle()) return;
        QvAudio::playSound(Sound::Tap);
        open();
    };
    menu->addChildMenu(button);
    return button;
}

void DungeonMainUI::evolve() {
    // The evolution is attempted only when the floor is idle. If it is refused, there is no sound
    // and the glow stays.
    if (!_checkIdle() || !DungeonScene::getMe()->actionEvolution()) return;
    QvAudio::playSound(Sound::Decide);
    for (Node* glow : getChildrenByTag(kGlowTag)) glow->removeFromParent();
}

void DungeonMainUI::updateSpiritGauge(const QvLayout::Data& data, ProgressBar* gauge) {
    if (!gauge) return;
    const float percentage = spiritPercentage(*DungeonScene::getMe());
    gauge->setPercentage(percentage);
    // The glow is added only when there is none, so the sound of a full gauge does not repeat with
    // every refresh; `evolve` takes the glow away.
    if (percentage >= 100 && !getChildByTag(kGlowTag)) addEvolutionGlow(data);
}

void DungeonMainUI::addEvolutionGlow(const QvLayout::Data& data) {
    DungeonSound::play(DungeonSound::SpiritFull);
    const auto [x, y] = data.position;

    Sprite* glow = Qv::addSprite(this, data.name, At::top(x, y, 0), 4, kGlowTag);
    glow->setBlendMode(Qv::makeBlendFunc());
    // One round lasts 0.4 + 0.85 = 1.25 seconds, and the moves of 13 up and 13 down cancel out, so
    // the glow does not drift. The caption blinks with the same two durations.
    glow->runAction(act::forever(act::sequence({
        act::spawn({act::fadeOut(0.4f), act::scaleTo(0.4f, 1.6f), act::moveBy(0.4f, {0, 13})}),
        act::spawn({act::fadeIn(0.85f), act::scaleTo(0.85f, 1.1f), act::moveBy(0.85f, {0, -13})}),
    })));

    Label* caption = Qv::addLabel(this, "長按\n進行進化!!", 19, Qv::outlined({126, 164, 162}, 3), At::top(x, y - 15, 0),
                                  5, kGlowTag);
    caption->setOpacity(0);
    Qv::blink(caption, 255, 0.4f, 0, 0.85f);
}

// The column is rebuilt from nothing each time. With three slots and one piece worn, slot 0 shows
// the piece at y 0, and slots 1 and 2 show the layout's empty picture at -100 and -200. Pieces
// beyond the character's number of slots are not drawn, and an empty slot opens the equipment menu
// just as a filled one does.
void DungeonMainUI::updateEquipSlots(const QvLayout::Data& data, Node* column) {
    column->removeAllChildren();
    const QvDGCharMe* me = DungeonScene::getMe();
    for (int slot = 0; slot < me->mob->equipSlots; ++slot) {
        QvMenuChild* button = nullptr;
        if (slot < std::ssize(me->equips)) {
            const QvOEquip* piece = me->equips[slot];
            button = piece->createMenu(QvOEquip::EffectType::WithWear);
            QvMEquip::changeBackImage(button, piece->master->type.toInt());
        }
        if (!button) button = Qv::makeButton(data.name);
        column->addChild(button);
        button->setAnchorPoint(data.anchorPoint);
        button->setPosition(0, -100.0f * slot);
        addOpener(button, openEquipMenu);
    }
}

// The offset is added to the layout's position and not to the label's current one, so repeated
// refreshes do not push it along: a position of 100 behind a label 42 wide gives 142 every time.
void DungeonMainUI::placeAfter(int element, const QvLayout::Data& data, Label* label) const {
    if (const Node* before = layout->getNodeWithID(element)) {
        label->setPositionX(data.position.x + before->getContentSize().width);
    }
}
