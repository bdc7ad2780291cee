"""Pieces of the battle's interface."""

from studio.palette import INK
from studio.shapes import around
from studio.sprite import Sprite
from studio.svg import circle, ellipse, linear, path, radial, rect

CRUST = "#8a4a1c"
GLAZE = "#fbd990"
HINT_PAPER = "#fffaea"


def mooncake():
    """What the player swipes to dismiss the screen saver: a fluted crust, stamped with a flower."""
    outline = around(circle(0, -34, 12, INK), 48, 48, 12)
    flutes = around(circle(0, -34, 9.5, linear("#e8a048", "#b8682a")), 48, 48, 12)
    face = circle(48, 48, 35, radial("#f8c870", "#e09a44", "#c27430", centre=(0.42, 0.36), radius=0.7))
    rim = circle(48, 48, 29, "none", stroke=CRUST, stroke_width=2)
    petals = around(ellipse(0, -14, 6, 10, GLAZE, stroke=CRUST, stroke_width=1.8), 48, 48, 6)
    return outline + flutes + face + rim + petals + circle(48, 48, 5.5, "#c8341e", stroke=CRUST, stroke_width=1.8)


def sprites():
    """The mooncake, the bubble of a hint, and the shade that keeps the skill bar readable over any ground."""
    yield Sprite("Battle/Mooncake", 96, 96, mooncake())
    bubble = rect(1, 1, 62, 46, HINT_PAPER, 14, stroke=INK, stroke_width=2)
    yield Sprite("Battle/Hint", 64, 48, bubble, border=18)
    tail = path("M2 6L12 18L22 6", HINT_PAPER, stroke=INK, stroke_width=2) + rect(3, 2, 18, 4, HINT_PAPER)
    yield Sprite("Battle/HintTail", 24, 20, tail)
    shade = rect(0, 0, 32, 134, linear((INK, 0, 0), (INK, 0.72, 0.3), (INK, 0.95, 1)))
    yield Sprite("Battle/BottomShade", 32, 134, shade, border=(2, 0, 2, 0))
