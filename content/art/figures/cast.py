"""Draws any figure into another picture, such as a page of a cut scene."""

import functools

from figures.costumes import COSTUMES
from figures.foes import foe
from figures.hero import dressed
from figures.pets import pet
from studio.svg import place

FIRST_COSTUME = 100


@functools.cache
def figure_named(name):
    """The figure of "Hero", "Hero_<costume id>", "Enemy_<Shape>_<n>" or "Pet_<id>"."""
    kind, _, rest = name.partition("_")
    if kind == "Hero":
        return dressed(COSTUMES[int(rest or FIRST_COSTUME)])
    return pet(int(rest)) if kind == "Pet" else foe(name)


def posed(name, x, y, scale=1, clip="Idle", time=0, flip=False):
    """A figure at a moment of a clip, with its feet at (x, y). The hero and the pets face right, foes left."""
    return place(figure_named(name).draw(clip, time), x, y, scale, flip=flip)
