"""Shapes that icons, figures and scenery all use."""

import math

from studio.palette import INK, LANTERN
from studio.svg import ellipse, line, place, polygon, radial, rect


def polar(x, y, radius, degrees):
    """The point `radius` from (x, y), at an angle clockwise from the right."""
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def glow(x, y, radius_x, radius_y, colour, strength=1):
    """A soft light, made without blur."""
    falloff = radial((colour, strength), (colour, strength * 0.42, 0.4), (colour, strength * 0.12, 0.7), (colour, 0))
    return ellipse(x, y, radius_x, radius_y, falloff, stroke="none")


def star(x, y, outer, inner, fill, points=5, **style):
    """A star with one point straight up."""
    corners = [polar(x, y, inner if index % 2 else outer, index * 180 / points - 90) for index in range(points * 2)]
    return polygon(corners, fill, **style)


def sparkle(x, y, radius, colour, **style):
    """A four-pointed glint."""
    return star(x, y, radius, radius * 0.26, colour, points=4, stroke="none", **style)


def around(shape, x, y, count, start=0):
    """`count` copies of a shape drawn about the origin, turned evenly about (x, y)."""
    return "".join(place(shape, x, y, rotate=start + index * 360 / count) for index in range(count))


def mirrored(shape, axis=0):
    """A shape and its reflection in the vertical line at `axis`."""
    return shape + place(shape, 2 * axis, 0, flip=True)


def lantern(x, y, scale=1):
    """A lit paper lantern that hangs from (x, y)."""
    body = (
        glow(0, 14, 42, 42, LANTERN, 0.7)
        + line("M0-8V4M0 24V35", "#c8402a", 1.5)
        + ellipse(0, 14, 9.5, 10, radial("#fff0b0", "#ff9d45", "#d93a22"))
        + ellipse(0, 14, 4.5, 10, "none", opacity=0.5, stroke="#b02a18", stroke_width=0.7)
        + rect(-4.5, 2.5, 9, 3, INK)
        + rect(-4.5, 22.5, 9, 2.5, INK)
    )
    return place(body, x, y, scale)
