"""The Black Dragon: a coil on a storm cloud, from which a jointed neck rears."""

import math

from figures.ink import dot, finish, fold, lit, mark, patch, stroke
from figures.rigging import timing
from figures.rigging.figure import Bone, Figure
from figures.rigging.motion import Move, accelerate, brake, keyed, smooth, wave
from studio.brush import spline
from studio.palette import GOLD, GOLD_FILL, INK, PAPER, RED_FILL, VERMILION, lighten
from studio.shapes import glow
from studio.svg import circle, line, linear, path, place

HIDE = "#24243c"
EYES = "#ffc838"
BONES = (
    Bone("root", None, -20, 0),
    Bone("body", "root", 0, -70, 30),
    Bone("cloud", "root", -50, -16, 45),
    Bone("tail", "body", -150, -10, 10),
    Bone("neck", "body", 30, -50, 32),
    Bone("far_claw", "neck", 4, -18, 20),
    Bone("claw", "neck", -6, 4, 40),
    Bone("head", "neck", -4, -122, 50),
    Bone("jaw", "head", 22, 12, 49),
    Bone("hair", "head", -6, -4, 28),
)


def _coil(*points):
    """A length of the body through (x, y, width) points that run towards the head: fins, hide, belly and scales."""
    samples = spline(points, 4)
    fins = scales = ""
    belly = []
    for (x, y, width), (next_x, next_y, _) in zip(samples, samples[1:]):
        heading = math.atan2(next_y - y, next_x - x)
        fin = path(f"M-9 {3 - width / 2:.1f}L-14 {-width / 2 - 15:.1f}L9 {3 - width / 2:.1f}Z", RED_FILL)
        fins += place(fin, x, y, rotate=math.degrees(heading))
        arcs = line("M2-15Q-7-10 2-5M-2-6Q-11-1-2 4", lighten(HIDE, 0.32), 1.3, opacity=0.9)
        scales += place(arcs + line("M0 10L0 21", "#7a5020", 1.2, opacity=0.9), x, y, width / 46, math.degrees(heading))
        belly.append((x - math.sin(heading) * width * 0.34, y + math.cos(heading) * width * 0.34, width * 0.27))
    x, y, width = points[0]
    return fins + stroke(HIDE, *points) + dot(x, y, width / 2 - 1, HIDE) + mark(GOLD, *belly) + scales


def _claw():
    talons = "".join(stroke(PAPER, (62, 4, 7), (78, 4 + y, 6), (88, 16 + y * 1.3, 0)) for y in (-16, -3, 10))
    flame = stroke(RED_FILL, (28, 26, 10), (14, 40, 9), (-6, 42, 0))
    return flame + talons + stroke(HIDE, (0, 0, 22), (28, 24, 17), (48, 16, 13), (66, 3, 15)) + dot(0, 0, 11, HIDE)


def _head():
    horn = stroke(GOLD_FILL, (-16, -40, 6), (-12, -58, 5), (-2, -70, 0))
    horn += stroke(GOLD_FILL, (8, -18, 11), (-14, -40, 9), (-42, -50, 6), (-66, -72, 0))
    fangs = path("M70 12L74 30L80 11ZM52 13L55 23L59 13ZM40 13L43 21L47 13Z", PAPER)
    skull = "M-24 0Q-20-28 12-26L34-30L40-16Q58-8 72-16Q90-22 90-2L86 12L28 15L10 30Q-22 28-24 0Z"
    eye = glow(30, -9, 24, 16, EYES, 0.8) + patch("M18-15L42-6L26-3Z", EYES)
    eye += stroke(RED_FILL, (44, -12, 3), (24, -22, 9), (0, -34, 0))
    whisker = stroke(GOLD, (78, 2, 3.5), (104, 14, 3), (98, 46, 2.6), (116, 70, 0))
    whisker += stroke(GOLD, (80, -10, 3), (102, -30, 2.6), (92, -54, 2), (106, -72, 0))
    cheek = fold(HIDE, (16, 0), (2, 8), (4, 22), 4) + fold(HIDE, (44, 2), (60, 2), (76, 4)) + dot(80, -8, 3, INK)
    return place(horn, 22, -2, 0.85, 16) + fangs + path(skull, lit(HIDE)) + horn + eye + cheek + whisker


def _parts():
    lock = stroke(linear("#ffb050", VERMILION, to=(1, 0)), (0, 0, 22), (-32, 4, 22), (-56, -6, 12), (-82, -2, 0))
    puffs = ((-110, 2, 17), (108, 2, 16), (-78, -4, 23), (76, -4, 22), (-38, -6, 24), (38, -4, 22), (0, -2, 20))
    swirl = line("M-10 4Q-10-10 2-9Q11-6 7 2Q2 6-1 1", "#c8bce8", 1.6)
    cloud = "".join(place(circle(0, 0, size, lit("#5c5488")) + swirl, x, y, (1.25, 0.85)) for x, y, size in puffs)
    tuft = "".join(place(lock, -22, -104, 0.7, angle) for angle in (40, 100, 70))
    jaw = path("M46 4L50-9L54 4ZM32 4L35-4L39 4Z", PAPER) + stroke(RED_FILL, (34, 12, 16), (26, 28, 11), (8, 42, 0))
    drawings = {
        "body": _coil(
            (-150, -10, 34), (-128, 14, 40), (-96, -34, 46), (-56, -44, 48), (-24, 20, 52), (28, 8, 54), (30, -50, 52)
        ),
        "cloud": cloud,
        "tail": tuft + _coil((-22, -106, 8), (-8, -74, 18), (-18, -36, 27), (0, 0, 34)),
        "neck": _coil((0, 2, 52), (-22, -40, 49), (-30, -86, 45), (-4, -122, 42)),
        "claw": _claw(),
        "far_claw": place(_claw(), scale=0.9),
        "head": _head(),
        "jaw": jaw + path("M-12-2L60 4L54 14L-8 20Z", lit(HIDE)),
        "hair": "".join(place(lock, rotate=angle) for angle in (-52, 34, -24, 6)),
    }
    return {name: finish(drawing) for name, drawing in drawings.items()}


def _moves(lunge, phase=0, sinking=0):
    """`lunge` runs from -1, reared back, to 1, jaws at the hero."""
    return {
        "root": Move(34 * lunge, 4 * wave(phase) + 30 * sinking, -14 * sinking, alpha=1 - sinking),
        "neck": Move(rotation=34 * lunge + 3 * wave(phase, 0.1)),
        "head": Move(rotation=8 - 20 * lunge - 4 * wave(phase, 0.2) - 40 * sinking),
        "jaw": Move(rotation=12 + 22 * abs(lunge) + 4 * wave(phase)),
        "hair": Move(rotation=6 * wave(phase, 0.3)),
        "claw": Move(rotation=-40 * lunge + 7 * wave(phase, 0.3)),
        "far_claw": Move(rotation=-34 - 30 * lunge - 7 * wave(phase, 0.2)),
        "tail": Move(rotation=9 * wave(phase, 0.4) - 14 * lunge),
    }


def dragon(name):
    """The dragon's figure."""
    bite = keyed(0, (0.12, -0.6, smooth), (timing.FOE_BLOW, 1.2, accelerate), (timing.FOE_ATTACK, 0, smooth))
    flinch = keyed(0, (0.06, -0.45, brake), (timing.HIT, 0, smooth))
    clips = timing.foe_clips(
        lambda phase: _moves(0, phase),
        lambda time: _moves(bite(time)),
        lambda time: _moves(flinch(time)),
        lambda time: _moves(-brake(time / timing.DEATH), sinking=accelerate(time / timing.DEATH)),
    )
    return Figure(name, BONES, _parts(), clips, size=1.05, faces_left=True, face=(24, -8, 84))
