"""Round portraits and standing pictures, cut from the figures themselves."""

from studio.geometry import cropped_to_disc, fitted
from studio.palette import GOLD_FILL, INK, mix
from studio.shapes import polar
from studio.sprite import Sprite
from studio.svg import circle, linear, place

PORTRAIT_SIZE = 128
STANDING_SIZE = 360


def medallion(subject, tint):
    """A gold ring about the origin, which shows `subject` against a sky of `tint`."""
    radius = PORTRAIT_SIZE / 2 - 4
    sky = circle(0, 0, radius, linear(mix(tint, "#fff0c8", 0.8), mix(tint, "#f6b27c", 0.4)))
    rings = circle(0, 0, radius, "none", stroke=INK, stroke_width=7)
    rings += circle(0, 0, radius, "none", stroke=GOLD_FILL, stroke_width=4)
    return sky + cropped_to_disc(subject, radius) + rings


def portrait(key, figure, tint, size=PORTRAIT_SIZE, zoom=1):
    """A round picture of a figure's head and shoulders."""
    head = figure.joints()["head"]
    x, y, radius = (length * figure.size for length in figure.face)
    offset = complex(-x if figure.faces_left else x, y) * complex(*polar(0, 0, 1, head.rotation))
    centred = place(figure.draw(only=figure.parts.keys() - {"weapon"}), -head.x - offset.real, -head.y - offset.imag)
    picture = medallion(place(centred, scale=zoom * PORTRAIT_SIZE / 2 / radius), tint)
    return Sprite(key, size, size, place(picture, size / 2, size / 2, size / PORTRAIT_SIZE))


def standing(key, figure, largest_scale=1.15):
    """A square picture of the whole figure at rest."""
    return Sprite(key, STANDING_SIZE, STANDING_SIZE, fitted(figure.draw(), STANDING_SIZE, STANDING_SIZE, largest_scale))
