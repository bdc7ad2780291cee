"""The arc of the hero's weapon, for each element and each level of critical hit."""

import random

from effects.light import CORE, EARTH, FIRE, FROST, GOLDEN, VOID, WIND, effect
from studio.brush import crescent
from studio.palette import INK
from studio.shapes import glow, polar, sparkle
from studio.svg import circle, linear, path, place

RADIUS_X = 182
RADIUS_Y = 146
STONE = path("M-9-4L-2-10L8-6L10 4L0 9L-8 5Z", EARTH.deep) + path("M-9-4L-2-10L8-6L0 0Z", EARTH.pale)
LEAF = path("M-14 0Q0-10 14 0Q0 8-14 0Z", linear(WIND.pale, WIND.bright))
SHARD = path("M-16 0L0-4L16 0L0 4Z", linear(CORE, FROST.bright))
EMBER = circle(0, 0, 3.5, FIRE.pale)
# Each element's light, and what its blade throws off.
ELEMENTS = {"None": (FIRE, EMBER), "Rock": (EARTH, STONE), "Paper": (WIND, LEAF), "Scissors": (FROST, SHARD)}
# For a plain, a critical and an upgraded critical hit: the arc's width, and how many stray arcs and fragments fly.
LEVELS = ((32, 6, 5), (56, 14, 10), (70, 20, 16))


def _arc(start, end, reach, width, fill, opacity=None):
    return crescent(0, 0, RADIUS_X * reach, RADIUS_Y * reach, start, end, width, fill, opacity=opacity)


def _blade(hue, width):
    edge = linear((hue.deep, 0.1), hue.deep, hue.bright, to=(1, 0))
    return (
        _arc(-130, 112, 1.03, width * 1.1, INK, 0.45)
        + _arc(-124, 106, 1, width, edge, 0.95)
        + _arc(-112, 98, 1.015, width * 0.6, hue.pale)
        + _arc(-104, 90, 1.035, width * 0.3, CORE)
    )


def _along_arc(chance, shape):
    x, y = polar(0, 0, chance.uniform(0.72, 1.28), chance.uniform(-85, 75))
    return place(shape, x * RADIUS_X, y * RADIUS_Y, chance.uniform(0.6, 1.3), chance.uniform(0, 360))


def slash(element, level):
    """Four nested crescents with stray arcs; the highest level adds an echo in violet and glints of gold."""
    chance = random.Random(f"{element}{level}")
    hue, fragment = ELEMENTS[element]
    width, strays, fragments = LEVELS[level]
    drawing = glow(RADIUS_X * 0.75, 0, 110, 170, hue.bright, 0.5) if level else ""
    if level == 2:
        drawing += place(_blade(VOID, 44), 10, 0, 1.2) + place(_blade(GOLDEN, 30), -8, 0, 0.68, 14)
    drawing += _blade(hue, width)
    for _ in range(strays):
        start, end, reach = chance.uniform(-150, -60), chance.uniform(0, 115), chance.uniform(0.7, 1.16)
        drawing += _arc(start, end, reach, chance.uniform(1.5, 4.5), chance.choice(hue), chance.uniform(0.4, 0.9))
    drawing += "".join(_along_arc(chance, fragment) for _ in range(fragments))
    return drawing + "".join(_along_arc(chance, sparkle(0, 0, 16, CORE)) for _ in range(3 * level))


def sprites():
    """All twelve slashes."""
    for element in ELEMENTS:
        for level in range(len(LEVELS)):
            yield effect(f"Slash_{element}_{level}", slash(element, level))
