"""The light that stands about the hero: buffs, and a new level. The pivot is between his feet."""

import random

from effects.light import BLOOD, CORE, FROST, GOLDEN, VOID, WIND, effect
from studio.brush import brush, crescent
from studio.shapes import around, glow, sparkle
from studio.svg import circle, linear, path, place

AURAS = {"Red": BLOOD, "Blue": FROST, "Green": WIND, "Purple": VOID, "Pet": GOLDEN}
# How flat a circle on the ground looks.
GROUND_SQUASH = 0.2
# A flame from foot to tip: its distance from the middle, the side it sways to, its height and its width, as shares.
TONGUE = ((0.8, 0, 0, 0.2), (1.12, 1, 0.28, 1), (1.05, -1, 0.6, 0.62), (0.8, 1, 0.84, 0.28), (0.7, 0, 1, 0))


def _tongue(chance, x, height, width, fill):
    sway = chance.uniform(8, 18) * chance.choice((-1, 1))
    points = [(x * spread + sway * side, -height * rise, width * girth) for spread, side, rise, girth in TONGUE]
    return brush(points, fill)


def _motes(chance, count, height, colour):
    return "".join(
        sparkle(chance.uniform(-105, 105), -chance.uniform(30, height), chance.uniform(5, 12), colour)
        for _ in range(count)
    )


def aura(hue):
    """Tongues of flame that rise behind the figure."""
    chance = random.Random(hue.deep)
    outer = linear((hue.pale, 0.8), (hue.bright, 0.55), (hue.deep, 0.08))
    inner = linear((CORE, 0.9), (hue.pale, 0.6), (hue.bright, 0))
    drawing = glow(0, -130, 150, 190, hue.bright, 0.6)
    for x in range(-96, 97, 24):
        drawing += _tongue(chance, x, 340 - abs(x) * 1.5 + chance.uniform(-24, 24), 42, outer)
    for x in (-102, -72, 72, 102):
        drawing += _tongue(chance, x, 300 - abs(x) * 1.4, 11, inner)
    return drawing + _motes(chance, 10, 320, hue.pale)


def ground_ring(hue):
    """A circle of trigrams that lies on the ground."""
    trigram = path("M92-13L97-13L97 13L92 13ZM102-15L107-15L107-3L102-3ZM102 3L107 3L107 15L102 15Z", hue.pale)
    rings = circle(0, 0, 122, "none", stroke=hue.pale, stroke_width=7)
    rings += circle(0, 0, 80, "none", stroke=hue.bright, stroke_width=6)
    return place(glow(0, 0, 160, 160, hue.bright, 0.85) + rings + around(trigram, 0, 0, 8), scale=(1, GROUND_SQUASH))


def level_up():
    """A pillar of gold, wound with light, under rising chevrons."""
    chance = random.Random("level")
    pillar = linear((GOLDEN.pale, 0), (GOLDEN.pale, 0.3), (CORE, 0.5))
    beams = "".join(path(f"M{-half}-380L{half}-380L{half * 0.8} 0L{-half * 0.8} 0Z", pillar) for half in (100, 62, 24))
    coils = "".join(place(crescent(0, 0, 108, 22, -30, 200, 10, GOLDEN.pale), 0, y, 1, -9) for y in (-56, -132, -208))
    gilt = linear(CORE, GOLDEN.bright)
    chevron = path("M-34 0L0-26L34 0L34 15L0-10L-34 15Z", gilt, stroke=GOLDEN.deep, stroke_width=2)
    chevrons = "".join(place(chevron, 0, y) for y in (-300, -326, -352))
    return ground_ring(GOLDEN) + beams + coils + _motes(chance, 16, 360, CORE) + chevrons


def sprites():
    """An aura and its ring for each colour, and the level-up."""
    for name, hue in AURAS.items():
        yield effect(f"Aura_{name}", aura(hue))
        yield effect(f"AuraRing_{name}", ground_ring(hue))
    yield effect("LevelUp", level_up())
