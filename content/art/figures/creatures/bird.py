"""The red bird, which flies above its place on the ground."""

from figures.ink import dot, finish, mark, stroke
from figures.rigging import timing
from figures.rigging.figure import Bone, Figure
from figures.rigging.motion import Move, brake, keyed, smooth, wave
from studio.palette import GOLD, GOLD_FILL, INK, LANTERN, RED_FILL, VERMILION, WHITE, darken
from studio.shapes import glow
from studio.svg import circle, line, linear, path

ALTITUDE = 175
FEATHERS = ("#ffd27a", "#ffb050", "#ff9440", "#f2693f", VERMILION)
BONES = (
    Bone("body", None, 0, -ALTITUDE, 30),
    Bone("tail", "body", -18, 6, 10),
    Bone("far_wing", "body", 6, -6, 20),
    Bone("wing", "body", 0, -4, 40),
    Bone("head", "body", 20, -14, 35),
)


def _wing(shade):
    wing = ""
    for step, colour in enumerate(FEATHERS):
        middle, tip = (-6 - 5 * step, -26 + 5 * step, 14), (-6 - 14 * step, -62 + 10 * step, 0)
        wing += stroke(darken(colour, shade), (0, 0, 9), middle, tip)
    return wing


def _parts():
    fire = linear("#ffd27a", VERMILION, to=(1, 0))
    tail = stroke(VERMILION, (2, 2, 7), (-18, 24, 9), (-40, 30, 6), (-54, 42, 0))
    tail += stroke(fire, (2, 0, 8), (-26, 14, 11), (-52, 8, 7), (-70, 16, 12), (-92, 18, 0))
    tail += dot(-70, 16, 3, "#1d8a86")
    body = glow(-4, -4, 62, 58, LANTERN, 0.4) + line("M-2 10L-8 20L-14 21M4 10L0 20L-5 22", GOLD, 1.8)
    body += stroke(RED_FILL, (-26, 7, 4), (-2, 2, 24), (15, -8, 16), (22, -17, 12))
    body += mark("#ffc466", (-6, 10, 0), (12, 2, 7), (23, -10, 0))
    crest = stroke(GOLD_FILL, (3, -9, 4), (-4, -22, 5), (-17, -25, 0))
    crest += stroke(LANTERN, (0, -7, 4), (-9, -13, 4), (-20, -12, 0))
    head = crest + path("M10-8Q20-7 24 0L10 1Z", GOLD_FILL) + circle(4, -3, 9.5, "#f2693f")
    head += dot(7, -5, 2.4, INK) + dot(7.8, -5.8, 0.9, WHITE)
    drawings = {"body": body, "tail": tail, "far_wing": _wing(0.25), "wing": _wing(0), "head": head}
    return {name: finish(drawing) for name, drawing in drawings.items()}


def _flying(phase, beats, pitch=0, flare=0):
    beat = wave(phase * beats, -0.25)
    return {
        "body": Move(0, 7 * wave(phase) - 24 * flare, pitch - 32 * flare, 1 + 0.18 * flare),
        "wing": Move(rotation=-48 + 38 * beat, scale=0.9 + 0.1 * beat),
        "far_wing": Move(rotation=-16 + 26 * beat, scale=0.82 + 0.1 * beat),
        "tail": Move(rotation=8 * wave(phase * beats, 0.1)),
        "head": Move(rotation=-pitch * 0.6),
    }


def red_bird(name):
    """The bird's figure. Its action is to rear up and spread its wings."""
    flare = keyed(0, (timing.PET_BLOW, 1, brake), (timing.PET_ACTION, 0, smooth))
    clips = timing.pet_clips(
        lambda phase: _flying(phase, 3),
        lambda phase: _flying(phase, 2, pitch=14),
        lambda time: _flying(time / timing.PET_ACTION, 2, flare=flare(time)),
    )
    return Figure(name, BONES, _parts(), clips, face=(-14, -4, 48))
