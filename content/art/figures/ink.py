"""How figures are painted: ink outlines, a few folds of light, and a pale rim that lifts them off dark scenery."""

import re

from studio.brush import brush
from studio.palette import INK, darken, lighten
from studio.svg import circle, linear, outlined, path, place

RIM = "#d6eeea"
RIM_OFFSET = (1.5, -1.5)
OUTLINE = 1.2
STROKE_STEPS = 5
_INNER_DETAIL = re.compile(r'<(?:path|circle|ellipse)[^>]*(?:opacity=|stroke="none")[^>]*/>')
_PAINT = re.compile(r'\b(fill|stroke)="(?!none)[^"]*"')


def finish(drawing):
    """Outlines a part and lays it over a pale copy of itself. Translucent or unoutlined shapes cast no rim."""
    inked = outlined(drawing, colour=INK, width=OUTLINE)
    rim = _PAINT.sub(rf'\1="{RIM}"', _INNER_DETAIL.sub("", inked))
    return place(rim, *RIM_OFFSET) + inked


def stroke(fill, *points, **style):
    """An outlined brush stroke through (x, y, width) points."""
    return brush(points, fill, STROKE_STEPS, **style)


def mark(fill, *points, **style):
    """A brush stroke without an outline."""
    return stroke(fill, *points, stroke="none", **style)


def patch(data, fill, **style):
    """A path without an outline."""
    return path(data, fill, stroke="none", **style)


def dot(x, y, radius, fill, **style):
    """A circle without an outline."""
    return circle(x, y, radius, fill, stroke="none", **style)


def fold(colour, start, middle, end, width=3):
    """A crease in cloth or fur of `colour`: pale on dark, dark on pale."""
    is_pale = sum(bytes.fromhex(colour[1:])) > 460
    tone = darken(colour, 0.28) if is_pale else lighten(colour, 0.24)
    return mark(tone, (*start, 0), (*middle, width), (*end, 0))


def lit(colour):
    """`colour` as a rounded form, lit from the upper right."""
    return linear(darken(colour, 0.3), colour, lighten(colour, 0.08), start=(0, 0.8), to=(1, 0.2))


def trailing(colour):
    """`colour` on something that streams to the left, deepening towards its tip."""
    return linear(darken(colour, 0.3), lighten(colour, 0.08), to=(1, 0))
