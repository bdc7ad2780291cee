"""The rules that make icons one family: a grid of 64, an ink outline, at most one highlight."""

from studio.palette import GOLD, GOLD_FILL, GOLD_LIGHT, INK, WHITE, darken, lighten
from studio.sprite import Sprite
from studio.svg import circle, group, line, linear, outlined, path, place

GRID = 64
CENTRE = GRID / 2
OUTLINE = 2.2


def icon(key, drawing, outline=OUTLINE, pivot=None):
    """The sprite of a drawing on the grid."""
    return Sprite(key, GRID, GRID, outlined(drawing, colour=INK, width=outline), pivot=pivot)


def icons(drawings, prefix=""):
    """The sprites of a table of name and drawing."""
    return [icon(prefix + name, drawing) for name, drawing in drawings.items()]


def flat(*shapes):
    """Detail that takes no outline."""
    return group(*shapes, stroke="none")


def stroke(data, colour=GOLD_LIGHT, width=6):
    """A line with an outline of its own."""
    return line(data, INK, width + 4) + line(data, colour, width)


def shine(data):
    """The highlight."""
    return line(data, WHITE, 2, opacity=0.7)


def inset(drawing, scale, x=CENTRE, y=CENTRE, rotate=0, flip=False):
    """A drawing of the grid, scaled and turned about its middle, which goes to (x, y)."""
    return place(place(drawing, -CENTRE, -CENTRE), x, y, scale, rotate, flip)


def badged(drawing, badge):
    """A drawing with a smaller one over its lower right corner."""
    return inset(drawing, 0.9, 29, 29) + group(inset(badge, 0.5, 47, 47), stroke_width=3.6)


def deep(colour):
    """A ground that falls from `colour` into shadow."""
    return linear(lighten(colour, 0.12), darken(colour, 0.62))


def roundel(colour):
    """A coloured disc in a gold rim, as the ground of an emblem."""
    return circle(32, 32, 29.5, GOLD_FILL) + circle(32, 32, 26, deep(colour), stroke_width=1.2)


def hexagon(colour):
    """A gold-edged hexagon, as the ground of a point."""
    outline = "M32 3L57 17.5V46.5L32 61L7 46.5V17.5Z"
    return path(outline, INK, stroke_width=5.4) + path(outline, deep(colour), stroke=GOLD, stroke_width=3)
