"""The scripted steps that enemies and items carry, by name."""

from enum import IntEnum

from .wire import Action, ExtraAttack


class Signal(IntEnum):
    """What an enemy can react to. The game raises the first three; the tables raise the others."""

    SEEN = 1
    TRANSFORMED = 2
    DIED = 9
    SEAL_BROKEN = 10
    FLUTE = 11


class Reaction(IntEnum):
    LEAVE = 1
    SPEAK = 3
    PLAY_MUSIC = 4
    STARTLE_PLAYER = 5


class BossStyle(IntEnum):
    TREMBLE = 1
    SWELL = 2


def on(signal, reaction, value=0):
    """A switch action: how an enemy reacts to a signal."""
    return Action(signal, reaction, value)


def raise_signal(signal):
    """Tells every enemy of the floor. Among death actions it must stand before `boss_death`."""
    return Action(1, 1, signal)


def boss_death(style):
    return Action(2, style)


def change_form(form, new_form):
    """Instead of dying in `form`, the enemy takes another mob's form."""
    return Action(3, form.id, new_form.id)


def become_enemy(form, number):
    """Instead of dying in `form`, the enemy becomes the floor's enemy of that number."""
    return Action(4, form.id, number)


def summon_attack(summon, chance, hp_percent_at_most=100):
    return ExtraAttack(hp_percent_at_most, chance, 1, summon.id)


def room_attack(power_bonus, chance, hp_percent_at_most=100):
    return ExtraAttack(hp_percent_at_most, chance, 2, power_bonus)
