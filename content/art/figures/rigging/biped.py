"""The two-legged skeleton, and the poses that bend it. Limbs are drawn pointing right from their joint."""

import cmath
import math
from typing import NamedTuple

from figures.rigging.figure import Bone
from figures.rigging.motion import Move, blend, wave

THIGH = 58
SHIN = 56
UPPER_ARM = 40
FOREARM = 42
ANKLE = -10
WEAPON_SHOULDER = 18 - 57j
OFF_SHOULDER = -15 - 60j
FRONT_HIP = 7 + 4j
BACK_HIP = -7 + 4j
# How far behind the weapon hand the other hand holds a haft.
SECOND_GRIP = 26
WEAPON_REACH = 150
SHORTEST_WEAPON = 0.45


class Pose(NamedTuple):
    """A whole body. Angles are in the figure's space: 0 points forwards, 90 down, -90 up."""

    hips: tuple = (0, -127)
    lean: float = 0
    nod: float = 0
    front_foot: tuple = (30, ANKLE, 0)
    back_foot: tuple = (-34, ANKLE, 0)
    arm: tuple = (60, 44)
    off_arm: tuple = (132, 48)
    blade: float = 34
    # 1 puts the off hand on the weapon too.
    hold: float = 0
    # At 0 hair and sashes droop; at 1 they stream straight back.
    wind: float = 0.15
    tilt: float = 0
    alpha: float = 1

    def but(self, **changes):
        """This pose with some fields changed."""
        return self._replace(**changes)


def skeleton(bulk=1):
    """The bones of a body `bulk` times as broad as the hero's."""

    def joint(name, parent, position, order):
        return Bone(name, parent, position.real * bulk, position.imag, order)

    return (
        Bone("root", None),
        Bone("hips", "root"),
        joint("back_thigh", "hips", BACK_HIP, 20),
        Bone("back_shin", "back_thigh", THIGH, 0, 22),
        Bone("back_foot", "back_shin", SHIN, 0, 21),
        joint("front_thigh", "hips", FRONT_HIP, 23),
        Bone("front_shin", "front_thigh", THIGH, 0, 25),
        Bone("front_foot", "front_shin", SHIN, 0, 24),
        Bone("skirt", "hips", 0, -2, 29),
        Bone("body", "hips", 0, 0, 30),
        joint("sash", "body", -16 - 4j, 28),
        joint("cape", "body", -7 - 68j, 4),
        Bone("head", "body", 3, -71, 50),
        Bone("hair", "head", -9, -44, 5),
        joint("off_arm", "body", OFF_SHOULDER, 10),
        Bone("off_forearm", "off_arm", UPPER_ARM, 0, 11),
        joint("arm", "body", WEAPON_SHOULDER, 70),
        Bone("forearm", "arm", UPPER_ARM, 0, 71),
        Bone("weapon", "forearm", FOREARM, 0, 60),
    )


def _towards(degrees, length=1):
    return cmath.rect(length, math.radians(degrees))


def reach(offset, upper, lower, bend):
    """The angles of a two-part limb whose end is at the complex `offset`; `bend` is 1 for an elbow, -1 for a knee."""
    distance = min(max(abs(offset), abs(upper - lower) + 1), upper + lower - 0.2)
    heading = math.degrees(cmath.phase(offset))
    at_root = math.degrees(math.acos((upper**2 + distance**2 - lower**2) / (2 * upper * distance)))
    at_end = math.degrees(math.acos((lower**2 + distance**2 - upper**2) / (2 * lower * distance)))
    return heading + bend * at_root, heading - bend * at_end


def _leg(side, hip, foot):
    x, y, toe = foot
    thigh, shin = reach(complex(x, y) - hip, THIGH, SHIN, -1)
    angles = {"thigh": thigh, "shin": shin - thigh, "foot": toe - shin}
    return {f"{side}_{name}": Move(rotation=angle) for name, angle in angles.items()}


def _off_arm(pose, bulk):
    between = WEAPON_SHOULDER - OFF_SHOULDER
    shoulder = complex(between.real * bulk, between.imag) * _towards(pose.lean)
    hand = shoulder + _towards(pose.arm[0], UPPER_ARM) + _towards(pose.arm[1], FOREARM)
    holding = reach(hand - _towards(pose.blade, SECOND_GRIP), UPPER_ARM, FOREARM, 1)
    return blend(pose.off_arm, holding, pose.hold)


def _foreshortening(pose):
    """A weapon that would pass through the ground is swung across the body instead, so it looks shorter."""
    shoulder = complex(*pose.hips) + WEAPON_SHOULDER * _towards(pose.lean)
    hand = shoulder + _towards(pose.arm[0], UPPER_ARM) + _towards(pose.arm[1], FOREARM)
    drop = _towards(pose.blade, WEAPON_REACH).imag
    return 1 if hand.imag + drop <= 0 else max(SHORTEST_WEAPON, -hand.imag / drop)


def _streamer(pose, carried, phase, lag):
    droop = -34 * (1 - pose.wind)
    flutter = (4 + 4 * pose.wind) * wave(phase, lag)
    return Move(rotation=droop + flutter - carried, scale=1 + 0.04 * wave(phase, lag + 0.25))


def bend(pose, flutter=0, bulk=1):
    """The moves that put the skeleton in `pose`. `flutter` is the phase of the wind in hair and cloth."""
    hips = complex(*pose.hips)
    upper, lower = pose.arm
    off_upper, off_lower = _off_arm(pose, bulk)
    return {
        "root": Move(rotation=pose.tilt, alpha=pose.alpha),
        "hips": Move(*pose.hips),
        "body": Move(rotation=pose.lean),
        "head": Move(rotation=pose.nod - pose.lean),
        "skirt": Move(rotation=pose.lean * 0.3 + pose.wind * 14 + 2 * wave(flutter, 0.4) - 4),
        "hair": _streamer(pose, pose.nod, flutter, 0),
        "cape": _streamer(pose, pose.lean, flutter, 0.2),
        "sash": _streamer(pose, pose.lean, flutter, 0.45),
        "arm": Move(rotation=upper - pose.lean),
        "forearm": Move(rotation=lower - upper),
        "weapon": Move(rotation=pose.blade - lower, scale=_foreshortening(pose)),
        "off_arm": Move(rotation=off_upper - pose.lean),
        "off_forearm": Move(rotation=off_lower - off_upper),
        **_leg("front", hips + complex(FRONT_HIP.real * bulk, FRONT_HIP.imag), pose.front_foot),
        **_leg("back", hips + complex(BACK_HIP.real * bulk, BACK_HIP.imag), pose.back_foot),
    }
