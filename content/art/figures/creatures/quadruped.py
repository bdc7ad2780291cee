"""The four-legged skeleton and its gaits, shared by wolves, boars and three of the pets."""

from typing import NamedTuple

from figures.ink import dot, finish, lit
from figures.rigging import timing
from figures.rigging.figure import Bone
from figures.rigging.motion import Move, accelerate, brake, keyed, smooth, wave
from studio.palette import INK, darken
from studio.svg import line, path, place

# Legs are drawn this long, and stretched to the height of the beast.
LEG_LENGTH = 70
FORE_LEG = "M-14-8Q0-22 14-8Q13 22 7 40L7 59Q19 61 18 70L-6 70Q-9 50-8 38Q-16 16-14-8Z"
HIND_LEG = "M-20-10Q0-28 20-8Q24 16 2 38L-2 59Q11 61 10 70L-14 70L-18 38Q-12 28-16 18Q-24 6-20-10Z"


class Beast(NamedTuple):
    """A beast's drawings, each about its joint, and its proportions."""

    body: str
    head: str
    jaw: str
    tail: str
    leg_colour: str
    leg_marks: str = ""
    height: float = 70
    leg_width: float = 1
    half_length: float = 40


class Gait(NamedTuple):
    """A four-legged pose; positive leg angles swing backwards."""

    x: float = 0
    y: float = 0
    pitch: float = 0
    nod: float = 0
    gape: float = 0
    tail: float = 0
    fore: tuple = (-5, 12)
    hind: tuple = (12, -10)
    alpha: float = 1


REST = Gait()
CROUCH = Gait(x=-18, y=9, pitch=7, nod=6, tail=16, fore=(-44, -34), hind=(-30, -40))
POUNCE = Gait(x=62, y=-42, pitch=-17, nod=6, gape=30, tail=-8, fore=(-72, -44), hind=(66, 52))
LANDING = Gait(x=58, y=-12, pitch=8, nod=8, gape=4, tail=12, fore=(-34, -20), hind=(40, 26))
RECOIL = Gait(x=-16, y=-4, pitch=-9, nod=-16, gape=18, tail=-18, fore=(-26, -10), hind=(6, -12))
FELLED = Gait(x=-70, y=-52, pitch=-74, nod=-26, gape=30, tail=30, fore=(-50, -20), hind=(-20, 10), alpha=0)


def skeleton(beast):
    """The bones of a beast."""
    reach = beast.half_length
    return (
        Bone("body", None, 0, -beast.height - 6, 30),
        Bone("tail", "body", -reach - 12, -12, 5),
        Bone("far_hind", "body", -reach + 4, 6, 10),
        Bone("far_fore", "body", reach - 2, 6, 11),
        Bone("hind", "body", -reach, 6, 40),
        Bone("fore", "body", reach - 6, 6, 41),
        Bone("head", "body", reach + 14, -16, 50),
        Bone("jaw", "head", 14, 8, 49),
    )


def parts(beast):
    """The finished drawing of each bone, by name."""

    def leg(outline, colour, toe):
        claws = line(f"M{toe} 65L{toe} 70M{toe + 5} 65L{toe + 5} 70", INK, 1)
        drawing = path(outline, lit(colour)) + dot(0, -8, 13, colour) + beast.leg_marks + claws
        return place(drawing, scale=(beast.leg_width, beast.height / LEG_LENGTH))

    far = darken(beast.leg_colour, 0.3)
    drawings = {name: getattr(beast, name) for name in ("body", "head", "jaw", "tail")}
    drawings |= {"fore": leg(FORE_LEG, beast.leg_colour, 7), "far_fore": leg(FORE_LEG, far, 7)}
    drawings |= {"hind": leg(HIND_LEG, beast.leg_colour, 0), "far_hind": leg(HIND_LEG, far, 0)}
    return {name: finish(drawing) for name, drawing in drawings.items()}


def _moves(gait):
    angles = {"head": gait.nod, "jaw": gait.gape, "tail": gait.tail}
    angles |= dict(zip(("fore", "far_fore", "hind", "far_hind"), gait.fore + gait.hind))
    body = Move(gait.x, gait.y, gait.pitch, alpha=gait.alpha)
    return {"body": body} | {name: Move(rotation=angle) for name, angle in angles.items()}


def idle(phase):
    """Breathing, with a swaying tail."""
    return _moves(Gait(y=1 - wave(phase, -0.25), nod=3 * wave(phase), gape=3 + 3 * wave(phase), tail=9 * wave(phase)))


def gallop(phase):
    """One bound."""
    fore = (-14 + 48 * wave(phase), -14 + 48 * wave(phase, 0.1))
    hind = (16 - 42 * wave(phase, -0.06), 16 - 42 * wave(phase, 0.05))
    pitch = 7 * wave(phase, -0.2)
    return _moves(Gait(0, -7 + 8 * wave(phase), pitch, -pitch, 8, -10 + 10 * wave(phase, 0.2), fore, hind))


def _through(*keys):
    gait_at = keyed(REST, *keys)
    return lambda time: _moves(gait_at(time))


def pounce(blow, length):
    """A spring that bites at `blow`."""
    landed = blow + (length - blow) * 0.4
    return _through(
        (blow * 0.55, CROUCH, smooth), (blow, POUNCE, accelerate), (landed, LANDING, brake), (length, REST, smooth)
    )


def foe_clips():
    """The clips of a hostile beast."""
    hit = _through((0.06, RECOIL, brake), (timing.HIT, REST, smooth))
    death = _through((0.1, RECOIL, brake), (timing.DEATH, FELLED, smooth))
    return timing.foe_clips(idle, pounce(timing.FOE_BLOW, timing.FOE_ATTACK), hit, death)
