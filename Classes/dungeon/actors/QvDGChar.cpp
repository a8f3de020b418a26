// The character's body, steps, states and looks. Its longer actions are in QvDGCharActions.cpp.

#include "dungeon/actors/QvDGChar.h"

#include <algorithm>

#include "dungeon/actors/DungeonSound.h"
#include "dungeon/actors/LogColor.h"
#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/actors/QvDGObject.h"
#include "dungeon/floor/DungeonChar.h"
#include "dungeon/floor/DungeonMap.h"
#include "dungeon/floor/DungeonScene.h"
#include "frame/QvKit.h"

namespace {

using OptionKey::ATK;

/// A step that ends farther than this from its target is no step towards it.
constexpr int kChaseRange = 11;
// Used both for the loss of hp and for the number in the popup, so the two agree.
constexpr int kPoisonDamage = 5;
constexpr Color3 kPoisonPopup{230, 110, 220};
// Lets updateStateLooks find a flash that is still running, so that it does not start a second one
// on top.
constexpr int kTagPoisonFlash = 1;
constexpr int kPopupZ = 12;
constexpr int kHaloZ = 1;
constexpr int kSpiritOpacity = 150;
// The emotion's value is added to this: Surprise (0) loads "010/150" and Dismay (1) loads
// "010/151".
constexpr int kFirstBalloon = 50;

// Both formats take the character's name first and the state or quality second, so a new format
// must keep that order.
constexpr const char* kStateTaken = "%s 陷入了 %s 狀態！";
constexpr const char* kLowered = "%s 的 %s 降低了！";

struct Announcement {
    ATK option;
    int sound;
    const char* format;
    const char* subject;
};

constexpr Announcement kAnnouncements[] = {
    {ATK::Paralyse, DungeonSound::Paralysed, kStateTaken, "麻痹"},
    {ATK::Pin, DungeonSound::Pinned, kStateTaken, "踩影"},
    {ATK::Bind, DungeonSound::Bound, kStateTaken, "束縛"},
    {ATK::Confuse, DungeonSound::Confused, kStateTaken, "混亂"},
    {ATK::LowerAttack, DungeonSound::Weakened, kLowered, "體力"},
    {ATK::LowerDefence, DungeonSound::Waning, kLowered, "體力"},
    {ATK::Seal, DungeonSound::Sealed, kStateTaken, "封印"},
    {ATK::Starve, DungeonSound::Starving, kStateTaken, "饑餓"},
    {ATK::Poison, DungeonSound::Poisoned, kStateTaken, "中毒"},
};

// Null means that the state has no icon, and refreshStateMoveBegin then just leaves the old one
// removed.
QvSprite* makeStateIcon(StateMoveBeginType state) {
    switch (state) {
        case StateMoveBeginType::Paralysis: return QvSprite::create("010/113");
        case StateMoveBeginType::Pinned: return QvSprite::create("010/110");
        case StateMoveBeginType::Bound: return QvSprite::create("010/111");
        case StateMoveBeginType::Confusion: return QvSprite::create("010/112");
        default: return nullptr;
    }
}

/// Each channel wraps around, so a bright colour gets a dark outline.
Color4 popupOutline(Color3 color) {
    // The poison colour {230, 110, 220} becomes {40, 176, 30}: 230 and 220 pass 255 and wrap to
    // dark values, while 110 merely rises.
    const auto shifted = [](int channel) { return (channel + 66) % 256; };
    return {shifted(color.r), shifted(color.g), shifted(color.b), 240};
}

}  // namespace

// `to` is derived here, so it agrees with the start and the facing. For a first step the caller
// passes the same facing twice.
QvDGChar::MovablePosition::MovablePosition(Vec2 from, Vec2 angle, Vec2 angleToTake)
    : from(from), angle(angle), to(getAnglePosition(from, angle)), angleToTake(angleToTake) {}

// The null check has to come first, since the next test reads the form. Both bases must succeed
// before animating is switched on.
bool QvDGChar::init(QvMMob* form) {
    if (!form || !QvDGNode::init(form->getFileName(), form->nodeValue) || !QvDGStatus::init(form)) return false;
    animating = true;
    return true;
}

void QvDGChar::onEnter() {
    QvDGNode::onEnter();
    makeShadow();
}

// A dormant character skips even the node's own update. A dead one still gets that, but no longer
// the shaking, freezing or flashing of its states.
void QvDGChar::update(float seconds) {
    if (actionState == ActionState::Dormant) return;
    QvDGNode::update(seconds);
    if (actionState != ActionState::Dead && sprite) updateStateLooks();
}

// The body.

bool QvDGChar::checkEnableAction() const {
    return hp > 0 && actionState != ActionState::Escaped && actionState != ActionState::Dead;
}

// While moving, the block being left is given up at once. A zero nextPosition counts as not set,
// and the present cell is used instead.
std::vector<Vec2> QvDGChar::getRegion() const {
    if (!checkEnableAction()) return {};
    return getRegion(actionState == ActionState::Moving && nextPosition != Vec2() ? nextPosition : mapPosition);
}

// Facing and steps.

Vec2 QvDGChar::getAnglePosition(Vec2 cell, Vec2 facing) {
    // Facings describe the picture, so the map offsets are spelled out here: from (4, 4), LEFT_UP
    // leads to (3, 4) and RIGHT_DOWN to (5, 4). Any other value, such as ANGLE_NONE, gives the
    // cell itself.
    if (facing == LEFT_UP) return cell + Vec2(-1, 0);
    if (facing == RIGHT_UP) return cell + Vec2(0, -1);
    if (facing == LEFT_DOWN) return cell + Vec2(0, 1);
    if (facing == RIGHT_DOWN) return cell + Vec2(1, 0);
    return cell;
}

void QvDGChar::setAngle(Vec2 facing) {
    if (facing == angle) return;
    angle = facing;
    _refreshSpriteTexture();
}

Vec2 QvDGChar::getMovePosition(Vec2 facing) const { return getAnglePosition(mapPosition, facing); }

// The cell need not be the character's own, so a later step of a route can be tested as well.
std::vector<Vec2> QvDGChar::getMoveAngle(Vec2 cell) const {
    std::vector<Vec2> facings = getAllAngle();
    std::erase_if(facings, [&](Vec2 facing) { return !checkMovePosition(getAnglePosition(cell, facing)); });
    return facings;
}

// A step is free when the spot exists and is not blocked, and no other character or impassable
// object overlaps its block. The whole block is tested, not just the one cell.
bool QvDGChar::checkMovePosition(Vec2 cell) const {
    const QvDGSpot* spot = DungeonScene::getMapManager()->getSpotWithMapPosition(cell);
    if (!spot || spot->spotType == QvDGSpot::Type::Blocked) return false;

    const std::vector<Vec2> block = spot->getRegion();
    const DungeonChar* manager = DungeonScene::getCharManager();
    bool taken = false;
    // The visitor has no way to stop early, so the result is gathered in `taken`. The character
    // itself is left out, or its own body could block its step.
    manager->getChar([&](const QvDGChar* other) { taken = taken || (other != this && other->checkOverlap(block)); });
    return !taken && std::ranges::none_of(manager->getObject(), [&](const QvDGObject* object) {
        return !object->passable && object->checkOverlap(block);
    });
}

bool QvDGChar::checkMove(Vec2 facing) { return checkMovePosition(getMovePosition(facing)); }

std::vector<Vec2> QvDGChar::getAttackHit() const { return getAttackHit(angle); }

std::vector<Vec2> QvDGChar::getAttackHit(Vec2 facing) const { return getAttackHit(facing, _getAttackSize()); }

// An offset counts cells forward, then across. From (4, 4), the offset (1, 0) hits (3, 4) for
// LEFT_UP and (4, 3) for RIGHT_UP, but (4, 6) for LEFT_DOWN and (6, 4) for RIGHT_DOWN, because the
// downward facings add one more cell. A value outside the four facings adds nothing.
std::vector<Vec2> QvDGChar::getAttackHit(Vec2 facing, const std::vector<Vec2>& offsets) const {
    std::vector<Vec2> cells;
    for (const auto& [forward, across] : offsets) {
        if (facing == LEFT_UP) cells.push_back(mapPosition + Vec2(-forward, across));
        if (facing == RIGHT_UP) cells.push_back(mapPosition + Vec2(across, -forward));
        if (facing == LEFT_DOWN) cells.push_back(mapPosition + Vec2(across, forward + 1));
        if (facing == RIGHT_DOWN) cells.push_back(mapPosition + Vec2(forward + 1, across));
    }
    return cells;
}

void QvDGChar::changeAngleWithTarget(const QvDGChar* target) {
    if (!target) return;
    Vec2 best = angle;
    int mostCovered = 1;
    for (const Vec2 facing : getAllAngle()) {
        const int covered = target->getOverlapCount(getAttackHit(facing));
        // A tie keeps the earlier facing: with 1, 2, 2 and 0 cells covered, the second one,
        // RIGHT_UP, wins. If none covers more than 1, the present facing stays.
        if (covered <= mostCovered) continue;
        mostCovered = covered;
        best = facing;
    }
    setAngle(best);
}

// Null is turned down before getBestSteps, which would read the target. False also means that
// there was no step to take, and the facing is then unchanged.
bool QvDGChar::moveAngleWithTarget(const QvDGChar* target) { return target && takeAngleOf(getBestSteps(target, true)); }

std::vector<QvDGChar::MovablePosition> QvDGChar::getBestSteps(const QvDGChar* target, bool nearer) const {
    std::vector<MovablePosition> steps;
    for (const Vec2 facing : getMoveAngle(mapPosition)) steps.emplace_back(mapPosition, facing, facing);
    // A lone step is returned without measuring it, so kChaseRange does not apply to it.
    return steps.size() > 1 ? _changeAngleWithTarget(target, steps, nearer) : steps;
}

std::vector<QvDGChar::MovablePosition> QvDGChar::_changeAngleWithTarget(const QvDGChar* target,
                                                                        const std::vector<MovablePosition>& steps,
                                                                        bool nearer) const {
    // A target in the middle of a step is measured at the cell that it is walking into.
    const Vec2 goal = target->actionState == ActionState::Moving ? target->nextPosition : target->mapPosition;
    std::vector<MovablePosition> best;
    int bound = nearer ? kChaseRange : 0;
    // A better distance empties the list and becomes the new bound, and an equal one joins the
    // list. When nearing, distances of 5, 4 and 4 leave the two steps at 4. A distance of exactly
    // 11 still counts, but if all steps end beyond that, the result is empty.
    for (const MovablePosition& step : steps) {
        const int distance = DungeonChar::getDistance(step.to, goal);
        if (nearer ? distance < bound : distance > bound) {
            best.clear();
            bound = distance;
        }
        if (distance == bound) best.push_back(step);
    }
    return best;
}

// Turns to angleToTake and not to the step's own angle, so that a later step of a route still
// turns the character towards the first one. No random number is drawn for a single step.
bool QvDGChar::takeAngleOf(const std::vector<MovablePosition>& steps) {
    if (steps.empty()) return false;
    const int last = static_cast<int>(steps.size()) - 1;
    setAngle(steps[last > 0 ? rng::between(0, last) : 0].angleToTake);
    return true;
}

// Draws from all four facings, free or not, and the turn stands even when the result is false.
bool QvDGChar::moveAngleRandom() {
    const Vec2 facing = getAllAngle()[rng::between(0, 3)];
    setAngle(facing);
    return checkMove(facing);
}

// A moveSpeed of 12 gives 12 frames at play speed 1 and 6 at speed 2, which actionMove turns into
// 0.2 and 0.1 seconds.
float QvDGChar::_getMoveSpeed() const { return moveSpeed / DungeonScene::getSpeed(); }

// The turn.

void QvDGChar::actionStart() {
    if (!checkEnableAction()) return;
    actionState = ActionState::Ready;
    nextPosition = mapPosition;
    countdownStateMoveBegin();
    refreshStateMoveBegin();
}

// State and goal are set before the movement plays, so getRegion reports the new block from the
// first frame, while mapPosition changes when the step is over.
void QvDGChar::actionMove() {
    actionState = ActionState::Moving;
    moveFrame = static_cast<int>(_getMoveSpeed());
    nextPosition = getMovePosition(angle);
    // Towards the viewer, the character is at once in front of the row that it walks into.
    if (angle == LEFT_DOWN || angle == RIGHT_DOWN) setZOrder(static_cast<int>(getOrderZ() + 1));

    const float seconds = _getMoveSpeed() / 60;
    runAction(act::moveTo(seconds, DungeonMap::convertMapToPos(nextPosition)));
    // The extra 0.03 seconds let the movement finish before the new cell is set and the end hook
    // runs.
    setDelayAction(seconds + 0.03f, [this] {
        settleState(ActionState::Moved);
        setMapPosition(nextPosition);
        charMoveEnd();
    });
    charMoveBegin();
}

void QvDGChar::settleState(ActionState state) {
    if (actionState != ActionState::Escaped && actionState != ActionState::Dead) actionState = state;
}

void QvDGChar::charMoveEnd() {
    settleState(ActionState::Moved);
    if (nodeType != NodeType::Me && room == DungeonScene::getMe()->room) lightFromMe();
    charTurnEnd();
}

void QvDGChar::charAttackEnd() {
    settleState(ActionState::Attacked);
    charTurnEnd();
}

// Steps and attacks both finish here. A character without hp leaves at once, so neither poison nor
// regeneration acts on one already beaten.
void QvDGChar::charTurnEnd() {
    if (hp <= 0) return;
    if (countdownStateMoveEnd(StateMoveEndType::Poison)) {
        loseHP(kPoisonDamage);
        _popupDamage(kPoisonDamage, kPoisonPopup);
    }
    // At full hp the regeneration countdown is not even called. An option value of 0 still heals
    // 1.
    if (hp < maxHp && countdownStateMoveEnd(StateMoveEndType::Regeneration)) {
        const int amount = getOption(ATK::Regeneration);
        addHP(amount != 0 ? amount : 1);
    }
}

// States.

bool QvDGChar::setDamageOption(const QvOOption& option) {
    // The base class decides first, so an option that it turns down is neither heard nor logged.
    // One that it accepts but that has no row in kAnnouncements returns true in silence.
    if (!QvDGStatus::setDamageOption(option)) return false;
    for (const Announcement& announcement : kAnnouncements) {
        if (announcement.option != option.attackKey()) continue;
        DungeonSound::play(announcement.sound);
        DungeonScene::addHistoryLog(Qv::format(announcement.format, name, announcement.subject), LogColor::Mishap);
    }
    return true;
}

// Only paralysis and binding hold the character back here. Confusion is left to
// _checkStateConfusion, which may still allow a step.
bool QvDGChar::checkStateMoveBegin() {
    const bool paralysed = stateMoveBegin == StateMoveBeginType::Paralysis;
    if (!paralysed && stateMoveBegin != StateMoveBeginType::Bound) return false;
    DungeonScene::addHistoryLog(Qv::format("%s 處於 %s 狀態，無法移動！", name, paralysed ? "麻痹" : "束縛"),
                                LogColor::Hindrance);
    return true;
}

bool QvDGChar::_checkStateConfusion() {
    if (stateMoveBegin != StateMoveBeginType::Confusion) return true;
    DungeonScene::addHistoryLog(Qv::format(kStateTaken, name, "混亂"), LogColor::Hindrance);
    return moveAngleRandom();
}

// Looks.

std::string QvDGChar::facingFrameName(const char* format) const {
    // Two pictures serve four facings: y of 0 gives "idle_1" and y of 1 gives "idle_2", and
    // _refreshSpriteTexture mirrors them by x.
    return Qv::format(format, static_cast<int>(angle.y + 1));
}

std::string QvDGChar::_getFrameName() const {
    const bool walking = actionState == ActionState::Moving || actionState == ActionState::Casting;
    return facingFrameName(walking ? "walk_%d" : "idle_%d");
}

void QvDGChar::_refreshSpriteTexture() {
    if (!sprite) return;
    QvDGNode::_refreshSpriteTexture();
    sprite->setFlippedX(angle.x != 0);
}

// The old icon goes first, so a state that has ended leaves none behind and repeated calls do not
// stack icons.
void QvDGChar::refreshStateMoveBegin() {
    removeChildByTag(kTagStateIcon);
    QvSprite* icon = makeStateIcon(stateMoveBegin);
    if (!icon) return;
    Qv::add(this, icon, At::point(20, getHeadPoint() - 5), kTagStateIcon, kTagStateIcon)->setAnchorPoint({0.5f, 0});
    icon->runAnimation("idle_1", QvSprite::kEndless);
}

void QvDGChar::updateStateLooks() {
    // Holding the counter at 0 freezes the picture for as long as the state lasts.
    if (stateMoveBegin == StateMoveBeginType::Pinned || stateMoveBegin == StateMoveBeginType::Bound) frameCounter = 0;

    const bool paralysed = stateMoveBegin == StateMoveBeginType::Paralysis;
    constexpr float kShake[] = {0, 2, 0, -2};
    // Paralysis shifts the sprite through 0, 2, 0 and -2, so a counter of 5 gives index 1 and a
    // shift of 2. `shaken` remembers the last update, so the sprite is put back to 0 once when the
    // state ends and its x is otherwise left alone.
    if (paralysed || shaken) sprite->setPositionX(paralysed ? kShake[static_cast<int>(frameCounter) % 4] : 0);
    shaken = paralysed;

    // The counter can stay at 0 over many updates, as it does for a bound character, so the tag is
    // what keeps flashes from piling up.
    if (frameCounter == 0 && checkStateMoveEnd(StateMoveEndType::Poison) && !sprite->getActionByTag(kTagPoisonFlash)) {
        sprite->runAction(
            act::sequence({act::tintTo(0.15f, {255, 180, 240}), act::tintTo(0.15f, kWhite)})->withTag(kTagPoisonFlash));
    }
}

void QvDGChar::_popupDamage(int number, Color3 color) { _popupDamage(std::to_string(number), color); }

void QvDGChar::_popupDamage(const std::string& text, Color3 color) {
    Label* popup = Qv::addLabel(this, text, 36, {.color = color, .outline = popupOutline(color), .outlineWidth = 2},
                                At::point(0, getHeadPoint() - 3), kPopupZ);
    popup->setAnchorPoint({0.5f, 0});
    popup->setScale(0.5f);
    popup->setOpacity(0);
    // The number rises 5 while fading in, waits, and rises 10 more while fading out, 0.3 seconds
    // in all. Removing itself has to be the last step.
    popup->runAction(act::sequence({act::spawn({act::fadeIn(0.1f), act::moveBy(0.1f, {0, 5})}), act::delay(0.1f),
                                    act::spawn({act::fadeOut(0.1f), act::moveBy(0.1f, {0, 10})}), act::removeSelf()}));
}

void QvDGChar::actionEmotion(Emotion emotion) {
    QvSprite* balloon = QvSprite::create(Qv::format("010/1%d", static_cast<int>(emotion) + kFirstBalloon));
    // Without a picture the method leaves before the removal, so a balloon already showing stays.
    if (!balloon) return;
    removeChildByTag(kTagBalloon);
    Qv::add(this, balloon, At::point(0, getHeadPoint() - 5), kTagBalloon, kTagBalloon)->setAnchorPoint({0.5f, 0});
    balloon->setOpacity(0);
    const float seconds = balloon->runAnimation("act", 1);
    // The delay starts after the 0.1 seconds of fading in, so an animation of 1 second begins to
    // fade out at 1.05 and is seen to its end.
    balloon->runAction(act::sequence({act::spawn({act::fadeIn(0.1f), act::jumpBy(0.1f, {0, 5}, 10, 1)}),
                                      act::delay(seconds - 0.05f), act::fadeOut(0.1f), act::removeSelf()}));
}

// With 0.4 seconds, each facing lasts 0.1. The character is left facing LEFT_UP, not its earlier
// way. The calls hold a bare pointer to the character, so the action must not outlive it.
Action* QvDGChar::_createActionRotate(float seconds) {
    std::vector<Action*> steps;
    for (const Vec2 facing : {LEFT_DOWN, RIGHT_DOWN, RIGHT_UP, LEFT_UP}) {
        steps.push_back(act::call([this, facing] { setAngle(facing); }));
        steps.push_back(act::delay(seconds / 4));
    }
    return act::sequence(steps);
}

void QvDGChar::hideUntilLit() {
    if (sprite) sprite->setOpacity(0);
    lightDown();
}

// With no fade time the sprite starts at its final opacity, otherwise at 0. The endless hovering
// runs as an action of its own beside the fade. The halo is a child of the sprite and so moves
// with it.
void QvDGChar::showAsSpirit(float fadeSeconds) {
    if (!sprite) return;
    sprite->setPosition(_getSpritePosition() + Vec2(0, 10));
    sprite->setOpacity(fadeSeconds > 0 ? 0 : kSpiritOpacity);
    sprite->runAction(act::fadeTo(fadeSeconds, kSpiritOpacity));
    sprite->runAction(act::forever(act::jumpBy(3, {}, 5, 1)));
    Qv::fadeIn(Qv::addPixelArt(sprite, "010/104.pvr.ccz", At::top(0, 0), kHaloZ), 0.6f);
}
