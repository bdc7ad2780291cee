"""The strokes of light that the effects share. Every effect is drawn about its pivot."""

from typing import NamedTuple

from studio.brush import brush
from studio.geometry import trimmed
from studio.palette import LANTERN, VERMILION
from studio.shapes import polar
from studio.svg import circle, place

CORE = "#fffdf0"


class Hue(NamedTuple):
    """A light's colours, from its edge inwards."""

    deep: str
    bright: str
    pale: str


FIRE = Hue(VERMILION, LANTERN, "#ffd27a")
GOLDEN = Hue("#b8741c", "#f0b840", "#fbe7a8")
EARTH = Hue("#8c4a1c", "#d8923c", "#f8dc98")
WIND = Hue("#1d765c", "#45c898", "#b8f8d8")
FROST = Hue("#2c58c0", "#4aa4f0", "#b8ecff")
VOID = Hue("#5c28b0", "#b060f0", "#ecc8ff")
BLOOD = Hue("#a01420", "#f04430", "#ffb088")


def effect(name, drawing):
    """The sprite "Effect/<name>"."""
    return trimmed(f"Effect/{name}", drawing)


def ray(angle, start, end, width, fill, **style):
    """A pointed streak away from the origin."""
    stations = ((start, 0), (start + (end - start) * 0.3, width), (end, 0))
    return brush([(*polar(0, 0, distance, angle), breadth) for distance, breadth in stations], fill, 4, **style)


def rays(chance, count, radius, width, fills):
    """A burst of uneven streaks."""
    angles = [360 * (index + chance.uniform(-0.35, 0.35)) / count for index in range(count)]
    return "".join(
        ray(angle, 0, radius * chance.uniform(0.45, 1), width * chance.uniform(0.5, 1), chance.choice(fills))
        for angle in angles
    )


def scatter(chance, count, inner, outer, shapes):
    """Copies of `shapes` at random sizes and angles, in a ring about the origin."""
    return "".join(
        place(
            chance.choice(shapes),
            *polar(0, 0, chance.uniform(inner, outer), chance.uniform(0, 360)),
            chance.uniform(0.4, 1.2),
            chance.uniform(0, 360),
        )
        for _ in range(count)
    )


def specks(*colours):
    """A small disc of each colour."""
    return [circle(0, 0, 3, colour) for colour in colours]


def cut(length, width, hue, bow=0):
    """A level gash through the origin, white at its heart."""
    layers = ((hue.deep, 1, 1), (hue.bright, 0.94, 0.72), (CORE, 0.84, 0.36))
    half = length / 2
    return "".join(
        brush([(-half * reach, bow * reach, 0), (0, 0, width * share), (half * reach, bow * reach, 0)], fill)
        for fill, reach, share in layers
    )
