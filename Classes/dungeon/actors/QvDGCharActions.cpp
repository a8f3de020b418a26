// The actions of a character that play out over time.

#include "data/master/QvMDungeon.h"
#include "data/master/QvMSummon.h"
#include "dungeon/actors/DungeonSound.h"
#include "dungeon/actors/LogColor.h"
#include "dungeon/actors/QvDGAttack.h"
#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/actors/QvDGItem.h"
#include "dungeon/floor/DungeonChar.h"
#include "dungeon/floor/DungeonMap.h"
#include "dungeon/floor/DungeonScene.h"
#include "engine/anim/AnimationPlayer.h"
#include "frame/Callback.h"
#include "frame/QvKit.h"

namespace {

constexpr const char* kSharedEffects = "ef_000";
constexpr const char* kCastEffect = "ef_000_0/0";
constexpr const char* kRebirthEffect = "ef_000_2/0";
constexpr int kEffectZ = 20;

constexpr float kSummonZoom = 1.6f;
constexpr float kCloseUpZoom = 2.2f;
constexpr Color3 kMissPopup{200, 200, 200};
constexpr Color3 kCriticalPopup{235, 225, 135};
constexpr int kEscapeSmokeOpacity = 160;

// What is left after falling back to an earlier form.
constexpr float kDegenerateHpShare = 0.05f;
constexpr float kDegenerateSpiritShare = 0.5f;

/// A third of a chip's width along the facing.
Vec2 lungeOf(Vec2 facing) {
    const Vec2 step = QvDGChar::getAnglePosition({}, facing);
    // Turns a step on the map grid into an offset on the slanted screen grid. A step of (1, 0)
    // gives (width / 3, -height / 6). A step of (1, 1) gives (0, -height / 3), because the two x
    // parts cancel out.
    return {(step.x - step.y) * QvDGMap::CHIP_SIZE.width / 3, -(step.x + step.y) * QvDGMap::CHIP_SIZE.height / 6};
}

// An attacker without a mob, or with one whose hit sound is 0 or less, falls back to the common
// hit sound.
int hitSoundOf(const QvDGChar* attacker) {
    return attacker->mob && attacker->mob->hitSound > 0 ? attacker->mob->hitSound.get() : DungeonSound::Hit;
}

/// An event of a summon's animation may name a sound.
void playEventSound(const std::string& event, int group) {
    const auto document = json::parse(event);
    const int number = QvInt::JtoI(document.get(), "s");
    if (number >= 1) QvAudio::playSound(group, number);
}

/// Plays an animation once. The player leaves after `onEnd`.
AnimationPlayer* playOnce(const std::string& data, const std::string& animation, std::function<void()> onEnd) {
    AnimationPlayer* player = AnimationPlayer::create(data);
    // The order inside matters: `onEnd` runs while the player is still in place, and the removal
    // comes last because it may release the player and, with it, this very callback.
    player->onPlayEnd = [player, onEnd = std::move(onEnd)] {
        callIfSet(onEnd);
        player->removeFromParent();
    };
    player->play(animation, 1);
    return player;
}

}  // namespace

// The effect is a child of the character, so it moves along with it. The node removes itself once
// played. A caller may adjust it at once, as actionEvolution() does with the scale, but must not
// keep the pointer.
Node* QvDGChar::playEffect(const std::string& animation, Vec2 position, int z, std::function<void()> onEnd) {
    return Qv::add(this, playOnce(kSharedEffects, animation, std::move(onEnd)), At::point(position), z);
}

// Attack.

void QvDGChar::actionAttackStart() {
    actionState = ActionState::Attacking;
    // Comes before lungeOf() reads the facing, so a turn made here already shows in the lunge.
    _checkStateConfusion();

    const float speed = DungeonScene::getSpeed();
    DungeonSound::play(DungeonSound::Swing);
    runOnSprite(act::easeBackIn(act::moveBy(0.2f / speed, lungeOf(angle))));
    // The speed shortens the movements but not the fixed pauses. At speed 2 the lunge takes 0.1 s
    // and the hit falls at 0.13 s; the way back takes 0.05 s, and the attack ends 0.25 s after the
    // hit. The pause of 0.03 s lets the lunge finish before the move back starts.
    setDelayAction(0.2f / speed + 0.03f, [this, speed] {
        runOnSprite(act::moveTo(0.1f / speed, _getSpritePosition()));
        actionAttack();
        setDelayAction(0.1f / speed + 0.2f, [this] { charAttackEnd(); });
    });
}

void QvDGChar::actionAttack() {
    QvDGAttack* attack = QvDGAttack::create(this);
    attack->power = getAtk();
    attack->cells = getAttackHit();
    attack->options = options;
    actionAttackHit(attack);
}

void QvDGChar::actionAttackHit(QvDGAttack* attack) {
    // Every hit is rolled before any is taken.
    std::vector<RefPtr<QvDGDamage>> damages;
    DungeonScene::getCharManager()->getChar([&](QvDGChar* target) {
        // A target standing on several of the attack's cells gets one damage that knows the count,
        // not one damage for each cell. With three cells of which two are covered, createDamage()
        // is called once with 2.
        const int covered = target->_checkEnableDamage(attack) ? target->getOverlapCount(attack->cells) : 0;
        if (covered < 1) return;
        damages.emplace_back(target->createDamage(attack, covered))->target = target;
    });
    // The vector holds a reference to each damage, so none can vanish while an earlier target
    // reacts. What a hit changes, such as HP or options, no longer affects the rolls of the
    // others.
    for (QvDGDamage* damage : damages) damage->target->actionDamage(damage);
}

// Damage.

bool QvDGChar::_checkEnableDamage(const QvDGAttack* attack) const {
    return checkEnableAction() && attack->attacker != this;
}

// Starts the reaction only. HP falls here, but this method doesn't look at whether any is left:
// that is up to charDamageEnd(), once the blink is over. A hit and a miss both lead there, so an
// override of that method sees the end of either.
void QvDGChar::actionDamage(QvDGDamage* damage) {
    QvDGChar* attacker = damage->attack->attacker;
    actionState = ActionState::Busy;
    _popupDamage(damage);
    if (damage->result == QvDGDamage::Result::Miss) {
        actionDamageNoHit(attacker);
        return;
    }

    loseHP(damage->amount);
    DungeonScene::addHistoryLog(Qv::format("%s 對 %s  造成了 %d 點傷害！", attacker->name, name, damage->amount));
    // A miss has returned above, so the attack's options reach only a target that was really
    // struck.
    setDamageOption(damage->attack->options);
    runOnSprite(act::blink(0.2f, 3));
    setDelayAction(0.25f, [this, attacker] { charDamageEnd(attacker); });
}

void QvDGChar::actionDamageNoHit(QvDGChar* attacker) {
    DungeonScene::addHistoryLog(Qv::format("%s 輕巧地閃開了！", name));
    // Leads to the same end as a real hit, with HP and options untouched.
    setDelayAction(0.2f, [this, attacker] { charDamageEnd(attacker); });
}

void QvDGChar::_popupDamage(const QvDGDamage* damage) {
    switch (damage->result) {
        case QvDGDamage::Result::Miss:
            _popupDamage("閃避", kMissPopup);
            DungeonSound::play(DungeonSound::Miss);
            break;
        case QvDGDamage::Result::Critical:
            _popupDamage(Qv::format("%s\n%d", "會心一擊！", damage->amount), kCriticalPopup);
            DungeonSound::play(DungeonSound::Critical);
            break;
        default: _popupDamage(damage->amount, kWhite); DungeonSound::play(hitSoundOf(damage->attack->attacker));
    }
}

// Death, revival and escape.

void QvDGChar::stopAsDead() {
    animating = false;
    // Set at the start of a death, not at its end. A second actionDie() during the animation finds
    // this state and returns, so charDieEnd() isn't scheduled twice.
    actionState = ActionState::Dead;
    removeShadow();
    removeChildByTag(kTagStateIcon);
}

void QvDGChar::actionDie(QvDGChar* killer) {
    if (actionState == ActionState::Dead) return;
    stopAsDead();
    DungeonSound::play(DungeonSound::Death);
    runOnSprite(act::spawn({act::fadeOut(0.3f), act::easeBackIn(act::moveBy(0.3f, {0, 50})),
                            act::sequence({act::scaleTo(0.1f, 1.1f, 0.8f), act::scaleTo(0.2f, 0.3f, 1.5f)})}));
    // A little longer than the 0.3 s of the sprite's movement, so the character is fully faded
    // when its end is handled.
    setDelayAction(0.35f, [this, killer] { charDieEnd(killer); });
}

// The character stays Dead while the effect plays; finishReborn() takes over when the effect ends
// and gives the state back.
void QvDGChar::actionReborn() {
    DungeonSound::play(DungeonSound::Heal);
    QvAudio::crossfadeMusic(DungeonScene::getInstance()->dungeon->music);
    playEffect(kRebirthEffect, {0, -10}, kEffectZ, [this] { finishReborn(); });
}

void QvDGChar::finishReborn() {
    stopSpriteActions();
    runOnSprite(act::spawn({act::moveTo(0.3f, _getSpritePosition()), act::fadeIn(0.2f), act::tintTo(0.3f, kWhite)}));
    // Undoes what stopAsDead() did: the shadow comes back, the animation runs again and the state
    // leaves Dead. Until then actionDie() would be ignored. charRebornEnd() comes last, so it
    // meets a character that is whole again.
    setDelayAction(0.3f, [this] {
        removeShadow();
        if (sprite) sprite->removeAllChildren();
        makeShadow();
        animating = true;
        actionState = ActionState::Busy;
        charRebornEnd();
    });
}

void QvDGChar::actionEscape() {
    animating = false;
    actionState = ActionState::Escaped;
    removeShadow();
    addSmoke(act::removeSelf())->setOpacity(kEscapeSmokeOpacity);
    stopSpriteActions();
    runOnSprite(act::sequence({act::blink(0.3f, 7), act::spawn({act::moveBy(0.15f, {0, 15}), act::fadeOut(0.15f)})}));
    // Blinking for 0.3 s and rising for 0.15 s take 0.45 s in all, so the sprite is gone 0.2 s
    // before charEscapeEnd().
    setDelayAction(0.65f, [this] { charEscapeEnd(); });
    DungeonSound::play(DungeonSound::Escape);
}

// Summons.

QvDGChar::SummonEffectMode QvDGChar::summonEffectMode() {
    return static_cast<SummonEffectMode>(QvSystem::getInstance()->param.mode_summon_effect);
}

// A null summon is allowed and stands for a failed one, which startSummons() handles after the
// cast. The lambda holds the summon by RefPtr because it runs only after the camera has moved and
// the cast has played.
void QvDGChar::actionSummons(QvMSummon* summon) {
    actionState = ActionState::Casting;
    const bool skip = _isSkipSummonEffect();
    const auto start = [this, summon = RefPtr(summon)] {
        actionState = ActionState::Busy;
        animating = true;
        startSummons(summon);
    };
    DungeonScene::getInstance()->cameraMovePosition(getPosition() + Vec2(0, skip ? 0 : 50), 0.3f, [this, skip, start] {
        if (skip) {
            setDelayAction(0.1f, start);
            return;
        }
        // Switched off so that the single run of the cast animation isn't replaced by the usual
        // one. `start` switches it on again when the effect ends.
        animating = false;
        if (sprite) sprite->runAnimation(_getFrameName(), 1);
        DungeonSound::play(DungeonSound::SummonCast);
        playEffect(kCastEffect, {0, getHeadPoint() + 65}, kEffectZ, start);
    });
    DungeonScene::getMapManager()->lightDownRoom(room);
    DungeonScene::getCharManager()->lightDownNodeAll();
    // Has to follow the two calls that darken the room and the characters, or the summoner would
    // go dark with them.
    lightUp();
}

void QvDGChar::startSummons(QvMSummon* summon) {
    if (!summon) {
        // Failure ends through charSummonEnd() as success does. Without that call the light and
        // camera would stay as they are, and charAttackEnd() would never close the action.
        setDelayAction(0.8f, [this] {
            DungeonSound::play(DungeonSound::Miss);
            DungeonScene::addHistoryLog(Qv::format("%s 招魂失敗了……", name), LogColor::Mishap);
            charSummonEnd();
        });
        return;
    }
    // Loaded only when the effect will be shown, and before aimSummon(), which leads to
    // playSummonEffect().
    if (!_isSkipSummonEffect()) animations::addData(summon->getEffectPath());
    DungeonScene::addHistoryLog(Qv::format("%s 招魂了 %s ！", name, summon->name),
                                nodeType == NodeType::Me ? kWhite : LogColor::Alarm);
    aimSummon(summon);
}

// Moves the camera, lights those concerned and lets applySummon() follow, either straight after
// the camera or after the effect. A whole-room summon cast outside a room has no room to zoom to,
// so it is treated like one that aims at cells.
void QvDGChar::aimSummon(QvMSummon* summon) {
    DungeonScene* scene = DungeonScene::getInstance();
    const auto play = [this, summon = RefPtr(summon)] { playSummonEffect(summon); };
    if (_isSkipSummonEffect()) {
        scene->cameraMoveTarget(this, 0.2f, [this, summon = RefPtr(summon)] { applySummon(summon); });
        lightSummonTargets(summon);
    } else if (summon->areaType == QvMSummon::kWholeRoom && room) {
        scene->cameraZoomRoom(room, kSummonZoom, 0.4f, play);
        DungeonScene::getCharManager()->lightUpCharWithRoom(room);
    } else {
        scene->cameraZoomTarget(this, kSummonZoom, 0.4f, play);
        lightSummonTargets(summon);
    }
}

void QvDGChar::lightSummonTargets(const QvMSummon* summon) {
    // The sides are seen from the summoner: the player lights enemies, and a summoner of any other
    // kind lights the player's side. This is display only; who gets hurt is decided in
    // actionAttackHit().
    const NodeType foe = nodeType == NodeType::Me ? NodeType::Enemy : NodeType::Me;
    const std::vector<Vec2> cells = summon->getHitPos(this);
    DungeonScene::getCharManager()->getChar([&](QvDGChar* character) {
        if (character->nodeType == foe && character->checkOverlap(cells)) character->lightUp();
    });
}

void QvDGChar::playSummonEffect(QvMSummon* summon) {
    AnimationPlayer* player =
        playOnce(summon->effect, summon->getEffectName(), [this, summon = RefPtr(summon)] { applySummon(summon); });
    player->onUserData = [group = summon->soundGroup.get()](const std::string& event) { playEventSound(event, group); };
    // Added to the scene, not to the character, so it plays in the middle of the view wherever the
    // summoner stands.
    Qv::add(DungeonScene::getInstance(), player, At::center(), FloorZ::SummonEffect);
}

void QvDGChar::applySummon(const QvMSummon* summon) {
    // Without power there is no attack, and the summon works through its options alone. Those go
    // to the summoner, whether or not anything was hit.
    if (summon->power > 0) actionAttackHit(summon->createAttack(this));
    for (const QvOOption& option : summon->summonerOptions) applyOptionITEM(option);
    charSummonEnd();
}

void QvDGChar::charSummonEnd() {
    DungeonScene::getMe()->lightUpMe();
    setDelayAction(0.25f, [] { DungeonScene::getInstance()->cameraZoomDefault(0.25f); });
    // A summon takes the place of an attack, so it ends as one.
    setDelayAction(0.3f, [this] { charAttackEnd(); });
}

// Changes of form.

void QvDGChar::changeForm(QvMMob* form) {
    // The mob has to be set before resetParam(), so that the values are worked out for the new
    // form. Callers set HP afterwards for the same reason: the maximum may have changed.
    mob = form;
    changeImageWithFile(form->getFileName());
    makeShadow();
    resetParam();
}

void QvDGChar::actionEvolution(QvMMob* form) {
    actionState = ActionState::Busy;
    DungeonSound::play(DungeonSound::Evolution);
    playEffect(kRebirthEffect, {0, -10}, kEffectZ, [this] { finishEvolution(); })->setScale(0.6f);
    spin({0.4f, 0.3f, 0.25f, 0.25f, 0.25f});

    DungeonScene* scene = DungeonScene::getInstance();
    scene->cameraZoom(kCloseUpZoom, 0.4f);
    scene->cameraMovePosition(getPosition() + Vec2(0, 20), 0.4f);
    DungeonScene::getMapManager()->lightDownMap();
    DungeonScene::getCharManager()->lightDownNodeAll();

    // Fires as the five turns end: 0.4 + 0.3 + 3 * 0.25 = 1.45 s. The effect has to last longer
    // than that. If finishEvolution() came first, this step would afterwards blacken the sprite
    // and stop its animation, with nothing left to undo it.
    setDelayAction(1.45f, [this, form = RefPtr(form)] {
        setAngle(LEFT_DOWN);
        animating = false;
        if (!form) return;
        changeForm(form);
        healAll();
        if (!sprite) return;
        // The new form starts as a black shape, slightly raised. finishEvolution() lets it sink
        // into place and gives it its colours.
        sprite->setPosition(_getSpritePosition() + Vec2(0, 10));
        sprite->setColor(kBlack);
    });
}

void QvDGChar::finishEvolution() {
    DungeonScene::getMe()->lightUpMe();
    DungeonScene::getInstance()->cameraZoomDefault(0.3f);
    animating = true;
    stopSpriteActions();
    runOnSprite(act::spawn({act::tintTo(0.1f, kWhite), act::moveTo(0.25f, _getSpritePosition())}));
    setDelayAction(0.3f, [this] { charEvolutionEnd(); });
}

void QvDGChar::charEvolutionEnd() {
    if (mob) DungeonScene::addHistoryLog(Qv::format("%s 進化成了 %s ！", name, mob->name), LogColor::Benefit);
}

void QvDGChar::actionDegenerate(QvMMob* form) {
    DungeonSound::play(DungeonSound::Waning);
    spin({0.3f, 0.4f, 0.5f, 0.6f});
    // spin() has just cut off whatever the sprite was doing. A fade stopped halfway would
    // otherwise leave it partly transparent during the turns.
    if (sprite) sprite->setOpacity(255);
    showCloseUp();

    // The delays follow one another: the form changes at 0.7 s, as the second turn ends (0.3 +
    // 0.4), and the camera goes back at 1.8 s, when all four turns are done.
    setDelayAction(0.7f, [this, form = RefPtr(form)] {
        if (!form) return;
        changeForm(form);
        // Both come after changeForm(), because HP is a share of the new form's maximum, while SP
        // is a share of what is there at this moment. A maximum of 200 leaves 10 HP, and 40 SP
        // become 20.
        hp = static_cast<float>(maxHp) * kDegenerateHpShare;
        sp = static_cast<float>(sp) * kDegenerateSpiritShare;
    });
    setDelayAction(1.1f, [this] {
        setAngle(LEFT_DOWN);
        DungeonScene::getInstance()->cameraZoomDefault(0.3f);
    });
    setDelayAction(0.3f, [this] { charDegenerateEnd(); });
}

void QvDGChar::charDegenerateEnd() {
    if (mob) DungeonScene::addHistoryLog(Qv::format("%s 變回了 %s ……", name, mob->name), LogColor::Degeneration);
}

void QvDGChar::spin(const std::vector<float>& secondsOfTurns) {
    std::vector<Action*> turns;
    turns.reserve(secondsOfTurns.size());
    for (const float seconds : secondsOfTurns) turns.push_back(_createActionRotate(seconds));
    // Stops earlier movements first, so that they don't mix with the turns.
    stopSpriteActions();
    runOnSprite(act::sequence(turns));
}

void QvDGChar::showCloseUp() {
    DungeonScene::getInstance()->cameraSetZoom(kCloseUpZoom);
    DungeonScene::getInstance()->cameraSetTarget(this);
}

void QvDGChar::leaveItem(QvMDungeonItem* record) {
    QvDGItem* item = QvDGItem::create(record);
    // Looks for a spot around the character's position. Without an item or a spot, nothing is left
    // and nothing is reported.
    const QvDGSpot* spot = item ? DungeonScene::getMapManager()->getSpotWithMapPositionCircle(mapPosition) : nullptr;
    if (spot) DungeonScene::getCharManager()->addObjectItem(item, spot->mapPosition, true);
}
