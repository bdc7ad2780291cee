"""What movement leaves behind, and the small furniture of a figure: its shadow and its speech bubble."""

import random

from effects.light import CORE, FROST, GOLDEN, effect, ray, scatter, specks
from studio.brush import brush, crescent
from studio.palette import BLACK, PAPER
from studio.shapes import around, glow, sparkle
from studio.sprite import Sprite
from studio.svg import circle, line, linear

DUST = "#d8ccb4"


def jump_trail(hue):
    """A comet's tail behind the origin, with a bow wave before it."""
    chance = random.Random(hue.deep)
    drawing = glow(-90, 0, 220, 100, hue.bright, 0.45)
    for y in range(-72, 73, 16):
        length = 400 - abs(y) * 2.2 + chance.uniform(-40, 40)
        fade = linear((hue.bright, 0), (hue.bright, 0.6), (chance.choice((CORE, hue.pale)), 0.9), to=(1, 0))
        width, ripple = chance.uniform(7, 18), chance.uniform(-12, 12)
        points = [(30, y * 0.7, 0), (-length * 0.2, y, width), (-length * 0.6, y * 0.8 + ripple, width * 0.7)]
        drawing += brush([*points, (-length, y * 0.6, 0)], fade)
    drawing += crescent(0, 0, 124, 104, -112, 104, 13, hue.pale, opacity=0.8)
    glints = [(-chance.uniform(60, 340), chance.uniform(-80, 80), chance.uniform(5, 11)) for _ in range(9)]
    return drawing + "".join(sparkle(*glint, CORE) for glint in glints)


def speed_lines():
    """Level streaks that cross the field."""
    chance = random.Random("speed")
    drawing = ""
    for y in range(-170, 171, 26):
        x, half = chance.uniform(-190, 190), chance.uniform(60, 150)
        points = [(x - half, y, 0), (x - half * 0.5, y, chance.uniform(2, 5)), (x + half, y, 0)]
        drawing += brush(points, CORE, 3, opacity=chance.uniform(0.3, 0.75))
    return drawing


def dust():
    """A curl of dust, kicked up to the left."""
    fade = linear(PAPER, (DUST, 0.55))
    puffs = "".join(circle(x, -radius, radius, fade) for x, radius in ((-70, 10), (-50, 19), (-26, 15), (-8, 8)))
    curls = line("M-59-16Q-58-31-45-28Q-38-22-46-17M-31-12Q-28-23-19-17", "#9c8c74", 1.6, opacity=0.8)
    return puffs + curls + brush([(6, -1, 0), (-40, -2, 5), (-96, -1, 0)], DUST, opacity=0.7)


def touch():
    """A glint under the finger."""
    chance = random.Random("touch")
    spokes = around(ray(45, 12, 34, 4, GOLDEN.pale), 0, 0, 4)
    motes = scatter(chance, 8, 24, 42, specks(GOLDEN.pale, GOLDEN.bright))
    return glow(0, 0, 44, 44, GOLDEN.bright, 0.75) + spokes + motes + sparkle(0, 0, 32, CORE)


def sprites():
    """Trails, dust, the touch and the shadow."""
    yield effect("JumpTrail", jump_trail(FROST))
    yield effect("JumpTrailGold", jump_trail(GOLDEN))
    yield effect("SpeedLines", speed_lines())
    yield effect("Dust", dust())
    yield effect("Touch", touch())
    yield effect("TouchRing", crescent(0, 0, 40, 40, -80, 262, 7, GOLDEN.pale))
    yield Sprite("Effect/Shadow", 200, 30, glow(100, 15, 100, 15, BLACK, 0.9))
