"""The lengths and events of the clips. All damage comes from these events, so they are rules of the game."""

from figures.rigging.figure import Clip

HERO_ATTACK = 1.0
HERO_BLOW = 0.4
HERO_ATTACK_EVENTS = (
    (0, "StartAttackAnimation"),
    (HERO_BLOW, "Attack"),
    (0.9, "EndAttackAnimation"),
    (HERO_ATTACK, "ChangeAttackType"),
)
HERO_IDLE = 2.4
HERO_RUN = 0.56
HERO_JUMP = 0.8
HERO_JUMP_EVENTS = ((0.05, "SetJumpEffect"), (0.75, "InitJumpEffect"))
FOE_IDLE = 1.2
FOE_ATTACK = 0.35
FOE_BLOW = 0.2
HIT = 0.25
DEATH = 0.35
PET_IDLE = 1.6
PET_RUN = 0.48
PET_ACTION = 0.4
PET_BLOW = 0.2


def cycle(length, motion, events=()):
    """A looping clip of a motion that repeats with each whole phase."""
    return Clip(length, lambda time: motion(time / length), loop=True, events=events)


def foe_clips(idle, attack, hit, death):
    """A foe's clips. `idle` takes a phase and the others seconds."""
    return {
        "Idle": cycle(FOE_IDLE, idle),
        "Attack": Clip(FOE_ATTACK, attack, events=((FOE_BLOW, "Attack"),)),
        "Hit": Clip(HIT, hit),
        "Death": Clip(DEATH, death, events=((DEATH, "OnAnimationDead"),)),
    }


def pet_clips(idle, run, action, strikes=False):
    """A pet's clips. `action` takes seconds and the others a phase."""
    return {
        "Idle": cycle(PET_IDLE, idle),
        "Run": cycle(PET_RUN, run),
        "Action": Clip(PET_ACTION, action, events=((PET_BLOW, "SetAttackEffect"),) if strikes else ()),
    }
