"""The martial arts of the game: a guard and its swings for each way of fighting, and the moves that all share."""

from typing import NamedTuple

from figures.rigging import timing
from figures.rigging.biped import ANKLE, Pose
from figures.rigging.motion import accelerate, brake, keyed, smooth, wave


class Swing(NamedTuple):
    """The three poses of a blow. `turns` counts the whole circles that the weapon makes before it is back on guard."""

    wind_up: Pose
    strike: Pose
    follow: Pose
    turns: int = 0


class Style(NamedTuple):
    """A way of fighting. `carry` holds the arm and blade angles of a run."""

    guard: Pose
    swings: tuple
    carry: tuple = ((118, 150), 176)


STAND = Pose()
READY = Pose(hips=(-2, -105), lean=7, front_foot=(50, ANKLE, 0), back_foot=(-76, ANKLE, 0), wind=0.55)
COIL = READY.but(hips=(-20, -100), lean=-13, nod=-4, wind=0.25)
CROUCH = READY.but(hips=(-14, -80), lean=27, nod=8, wind=0.4)
LUNGE = READY.but(hips=(20, -85), lean=21, nod=6, front_foot=(92, ANKLE, 0), back_foot=(-76, ANKLE, 0), wind=1.05)
DEEP = LUNGE.but(hips=(25, -77), lean=33, nod=13, wind=1.2)
CRANE = READY.but(hips=(22, -126), lean=-6, nod=-10, front_foot=(62, -76, 40), back_foot=(2, -14, 22), wind=0.9)
LEAP = READY.but(hips=(4, -150), lean=-16, nod=-6, front_foot=(44, -92, 25), back_foot=(-56, -72, 60), wind=0)

SWORD = Style(
    READY.but(arm=(58, -4), off_arm=(165, 222), blade=-30),
    (
        Swing(
            COIL.but(arm=(-48, -108), off_arm=(130, 70), blade=-168),
            LUNGE.but(arm=(12, -8), off_arm=(182, 196), blade=-12),
            DEEP.but(arm=(44, 30), off_arm=(200, 214), blade=20),
        ),
        Swing(
            CROUCH.but(arm=(112, 140), off_arm=(200, 240), blade=172),
            LUNGE.but(lean=12, arm=(14, -6), off_arm=(160, 170), blade=-4),
            CRANE.but(arm=(-22, -48), off_arm=(150, 168), blade=-66),
        ),
    ),
)
SPEAR = Style(
    READY.but(arm=(84, 22), blade=-14, hold=1),
    (
        Swing(
            COIL.but(lean=-4, arm=(140, 62), blade=-6, hold=1),
            DEEP.but(arm=(16, 2), off_arm=(186, 196), blade=-3),
            DEEP.but(hips=(28, -73), arm=(6, 0), off_arm=(196, 206), blade=-2),
        ),
        Swing(
            CRANE.but(hips=(-4, -124), arm=(-40, -84), off_arm=(170, 210), blade=170),
            LUNGE.but(arm=(24, -8), blade=356, hold=1),
            DEEP.but(arm=(58, 20), blade=372, hold=1),
            turns=1,
        ),
    ),
    carry=((112, 62), -8),
)
AXE = Style(
    READY.but(hips=(-4, -98), arm=(66, -14), blade=-58, hold=1),
    (
        Swing(
            COIL.but(hips=(-14, -116), lean=-22, arm=(-62, -118), off_arm=(150, 200), blade=-196),
            LUNGE.but(lean=27, arm=(16, 2), blade=-16, hold=1),
            DEEP.but(lean=44, arm=(56, 34), blade=6, hold=1),
        ),
        Swing(
            CROUCH.but(hips=(-26, -84), lean=-6, arm=(140, 168), off_arm=(170, 150), blade=196),
            DEEP.but(lean=18, arm=(34, 14), off_arm=(170, 190), blade=8),
            LUNGE.but(hips=(8, -98), lean=-14, nod=-12, arm=(-30, -62), off_arm=(140, 120), blade=-104),
        ),
    ),
    carry=((128, 168), 196),
)
MACE = Style(
    READY.but(hips=(-6, -100), lean=2, arm=(38, -48), off_arm=(138, 52), blade=-74),
    (
        Swing(
            LEAP.but(arm=(-66, -112), off_arm=(160, 120), blade=-176),
            DEEP.but(arm=(10, -4), off_arm=(196, 232), blade=-14),
            DEEP.but(hips=(30, -68), lean=42, arm=(48, 32), off_arm=(214, 250), blade=8),
        ),
        Swing(
            CROUCH.but(arm=(104, 128), off_arm=(190, 230), blade=-188),
            LUNGE.but(arm=(26, 4), off_arm=(165, 130), blade=-358),
            LEAP.but(hips=(34, -140), lean=-4, arm=(-36, -62), off_arm=(130, 110), blade=-426, wind=0.5),
            turns=-1,
        ),
    ),
    carry=((128, 168), 190),
)
STAFF = SPEAR._replace(swings=SPEAR.swings[1:])
SHIELD = SPEAR._replace(guard=READY.but(arm=(64, -8), off_arm=(130, 50), blade=-4))
GREAT_AXE = AXE._replace(guard=READY.but(arm=(20, -70), off_arm=(138, 52), blade=-122))
CLAW = Style(
    READY.but(hips=(0, -96), lean=24, nod=6, arm=(44, -10), off_arm=(150, 96), blade=-10),
    (
        Swing(
            COIL.but(arm=(-50, -100), off_arm=(140, 90), blade=-120),
            DEEP.but(arm=(6, 4), off_arm=(190, 170), blade=0),
            DEEP.but(arm=(52, 66), off_arm=(205, 190), blade=40),
        ),
    ),
)
STIFF = Pose(front_foot=(10, ANKLE, 0), back_foot=(-12, ANKLE, 0), arm=(2, 0), off_arm=(-8, -6), lean=4, wind=0.3)
POUNCE = STIFF.but(hips=(66, -146), lean=26, front_foot=(36, -38, 50), back_foot=(16, -42, 50), wind=1)
HOP = Style(STIFF, (Swing(STIFF.but(hips=(-8, -100), arm=(-24, -30)), POUNCE, POUNCE.but(hips=(70, -132))),))
SPELL = Style(
    STAND.but(lean=4, arm=(62, -6), off_arm=(150, 205), blade=-80, wind=0.55),
    (
        Swing(
            STAND.but(hips=(-12, -120), lean=-14, arm=(-24, -72), off_arm=(170, 230), blade=-112),
            READY.but(hips=(12, -96), lean=22, arm=(6, -10), off_arm=(176, 186), blade=-28, wind=1.1),
            READY.but(hips=(14, -94), lean=25, arm=(18, 4), off_arm=(184, 196), blade=-16, wind=1.1),
        ),
    ),
)


def breathing(guard, phase):
    """A guard that rises and sinks."""
    x, y = guard.hips
    sway = wave(phase, 0.15)
    return guard.but(
        hips=(x, y + 2 + 2.2 * wave(phase)),
        lean=guard.lean + 1.4 * sway,
        arm=(guard.arm[0] + 3 * sway, guard.arm[1] + 2 * sway),
        off_arm=(guard.off_arm[0] - 3 * sway, guard.off_arm[1] - 4 * sway),
        blade=guard.blade + 2.5 * wave(phase, 0.3),
    )


def _stride(phase):
    lift = max(0, -wave(phase, -0.06))
    forward = wave(phase, -0.25)
    return 64 * forward - 8, ANKLE - 52 * lift - 12 * max(0, -forward), 50 * lift + 22 * max(0, -forward)


def running(style, phase):
    """Two strides, leaning into the wind."""
    (upper, lower), blade = style.carry
    pump = wave(phase, -0.25)
    return Pose(
        hips=(6, -108 + 6 * wave(2 * phase, 0.1)),
        lean=27 + 2 * wave(2 * phase),
        nod=8,
        front_foot=_stride(phase),
        back_foot=_stride(phase + 0.5),
        arm=(upper + 7 * pump, lower + 5 * pump),
        off_arm=(125 - 55 * pump, 65 - 70 * pump),
        blade=blade + 4 * pump,
        wind=1.05,
    )


def soaring(style, phase):
    """One long bound over the ground, from toe to toe."""
    arm, blade = style.carry
    touch = running(style, 0.3).but(hips=(6, -104), lean=34)
    flight = touch.but(hips=(14, -176), lean=48, nod=14, arm=arm, off_arm=(176, 190), blade=blade, wind=1.15)
    flight = flight.but(front_foot=(34, -118, 65), back_foot=(-92, -128, 118))
    glide = flight.but(hips=(18, -164), lean=41, front_foot=(62, -88, 36), back_foot=(-84, -116, 108))
    return keyed(touch, (0.28, flight, brake), (0.76, glide, smooth), (1, touch, smooth))(phase)


def swinging(guard, swing, blow, length):
    """A swing as a function of time, which lands at `blow` and is back on guard at `length`."""
    recovery = length - blow
    return keyed(
        guard,
        (blow * 0.66, swing.wind_up, smooth),
        (blow, swing.strike, accelerate),
        (blow + recovery * 0.4, swing.follow, brake),
        (length, guard.but(blade=guard.blade + 360 * swing.turns), smooth),
    )


def _recoil(guard):
    x, y = guard.hips
    arm = (guard.arm[0] - 16, guard.arm[1] - 22)
    return guard.but(hips=(x - 14, y + 3), lean=guard.lean - 20, nod=-20, arm=arm, blade=guard.blade - 18, wind=0)


def flinching(guard):
    """Taking a blow, as a function of time."""
    return keyed(guard, (0.06, _recoil(guard), brake), (timing.HIT, guard, smooth))


def kneeling(guard):
    """The hero's defeat, as a function of time: down on one knee, head bowed."""
    beaten = Pose(hips=(-12, -68), lean=38, nod=52, front_foot=(42, ANKLE, 0), back_foot=(-84, -22, 75), wind=0)
    beaten = beaten.but(arm=(72, 48), off_arm=(100, 84), blade=4)
    return keyed(guard, (0.1, _recoil(guard), brake), (timing.DEATH, beaten, smooth))


def falling(guard):
    """A foe's death, as a function of time: thrown off its feet, and gone."""
    thrown = _recoil(guard).but(hips=(-26, -128), lean=-26, nod=-40, arm=(-20, -50), off_arm=(190, 220), hold=0)
    thrown = thrown.but(front_foot=(56, -58, -30), back_foot=(0, -26, 10), blade=-100, tilt=-8)
    gone = thrown.but(hips=(-20, -150), front_foot=(60, -84, -40), blade=-150, tilt=-52, alpha=0)
    return keyed(guard, (0.14, thrown, brake), (timing.DEATH, gone, smooth))
