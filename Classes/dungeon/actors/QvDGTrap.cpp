/*
 * Springs a floor trap: an overlap spends it, draws one effect from a weighted table and tries it
 * on the player, while a delayed action hands control back to the caller. `active` and `shown`
 * carry the state, and a sprung trap is inactive and shown, so neither an attack nor a reveal
 * touches it again. The dungeon's method here makes a drawn number of traps and passes each to a
 * placing callback.
 */
#include "dungeon/actors/QvDGTrap.h"

#include "data/master/QvMDungeon.h"
#include "dungeon/actors/DungeonSound.h"
#include "dungeon/actors/LogColor.h"
#include "dungeon/actors/QvDGCharMe.h"
#include "dungeon/floor/DungeonScene.h"
#include "dungeon/hud/DungeonMainUI.h"
#include "frame/QvSprite.h"

namespace {

using OptionKey::ATK;

struct Effect {
    ATK kind{};
    int chance = 0;
};

// Its chance is 0. Two of the 18 rows below are duds, so a draw comes to nothing 1 time in 9.
constexpr Effect kDud;

/// Every row is as likely as any other.
constexpr Effect kEffects[] = {
    {ATK::Paralyse, 80},     {ATK::Paralyse, 80},    {ATK::Pin, 90},
    {ATK::Pin, 90},          {ATK::Bind, 80},        {ATK::Confuse, 80},
    {ATK::Confuse, 80},      {ATK::LowerAttack, 80}, kDud,
    {ATK::LowerDefence, 80}, {ATK::Rust, 90},        {ATK::Rust, 90},
    {ATK::Seal, 80},         {ATK::Seal, 80},        {ATK::Starve, 80},
    {ATK::Poison, 80},       {ATK::Poison, 80},      kDud,
};

/// Whether anything came of it.
bool inflictOnMe(const QvOOption& effect) {
    // A real effect can still fail to take hold, so the sprung sound may be followed by the
    // message that nothing happened.
    if (effect.empty()) return false;
    DungeonSound::play(DungeonSound::TrapSprung);
    return DungeonScene::getMe()->setDamageOption(effect);
}

}  // namespace

void QvMDungeon::getTrapRamdom(const std::function<void(QvDGTrap*)>& place) const {
    for (int left = trapCount.draw(); left > 0; --left) {
        if (QvDGTrap* trap = QvDGTrap::create()) place(trap);
    }
}

bool QvDGTrap::init() {
    if (!QvDGObject::init()) return false;
    objectType = ObjectType::Trap;
    passable = true;
    return true;
}

QvOOption QvDGTrap::drawEffect() {
    const Effect& effect = kEffects[rng::between(0, static_cast<int>(std::size(kEffects)) - 1)];
    return {effect.kind, effect.chance};
}

// Whoever steps on it, the effect goes to the player.
void QvDGTrap::objectEventOverlap(QvDGNode*, std::function<void()> done) {
    active = false;
    shown = true;
    if (sprite) sprite->showFrameName("006.2.2.png");
    onFinish = std::move(done);
    // Scheduled before the effect is drawn, so `done` follows 0.7 seconds later for a dud as well.
    // The captured reference keeps the smoke alive until then.
    setDelayAction(0.7f, [this, smoke = RefPtr(addSmoke(nullptr))] {
        smoke->removeFromParent();
        onFinish();
    });

    const QvOOption effect = drawEffect();
    DungeonScene::addHistoryLog("陷阱發動了！！", LogColor::Trap);
    if (inflictOnMe(effect)) {
        DungeonScene::getMainUI()->refreshMob();
        return;
    }
    DungeonScene::addHistoryLog("然而什麼也沒有發生。");
    DungeonSound::play(DungeonSound::TrapDud);
}

// An attack only uncovers the trap. `active` stays true, so stepping on it later still springs it.
void QvDGTrap::objectEventAttackHit(QvDGChar* attacker) {
    if (!attacker || !active || shown) return;
    actionVisible();
    attacker->actionEmotion(QvDGChar::Emotion::Surprise);
    DungeonScene::addHistoryLog("發現陷阱！");
}

void QvDGTrap::actionVisible() {
    if (!active || shown) return;
    // Set before the sprite is checked, so a trap without one also counts as found, and a second
    // call does not restart the fade.
    shown = true;
    if (!sprite) return;
    sprite->setOpacity(0);
    sprite->showFrameName("006.2.1.png");
    sprite->runAction(act::spawn({act::fadeIn(0.1f), act::blink(0.2f, 6)}));
}
