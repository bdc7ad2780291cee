"""The four kinds of weapon in their plainest form, for icons. Each is drawn upright about the origin."""

from studio.palette import GOLD_FILL, RED_FILL, STEEL_FILL, WOOD_FILL
from studio.shapes import star
from studio.svg import circle, line, path, place, rect

UPRIGHT = {
    "Sword": (
        path("M0-36L5.5-27V12H-5.5V-27Z", STEEL_FILL)
        + line("M0-26V10", "#6d8798", 1.2)
        + rect(-3, 15, 6, 14, RED_FILL)
        + path("M-12 10Q0 14 12 10L10 17H-10Z", GOLD_FILL)
        + circle(0, 31, 4, GOLD_FILL)
    ),
    "Axe": (
        rect(-3, -28, 6, 62, WOOD_FILL, 2)
        + path("M-3-19Q-11-19-16-26Q-29-10-17 7Q-11-4-3-4H11L16-12L11-19Z", STEEL_FILL)
        + rect(-5, -21, 10, 19, GOLD_FILL, 2)
    ),
    "Spear": (
        rect(-2.5, -12, 5, 49, WOOD_FILL, 2)
        + path("M-3-12Q-12-4-10 6L0 0L10 6Q12-4 3-12Z", RED_FILL)
        + path("M0-39L8-20L0-10L-8-20Z", STEEL_FILL)
    ),
    "Mace": (
        rect(-3, -6, 6, 40, WOOD_FILL, 2) + star(0, -14, 20, 12, STEEL_FILL, points=8) + circle(0, -14, 11, GOLD_FILL)
    ),
}
COLOURS = {"Sword": "#4a7cc8", "Axe": "#c8503a", "Spear": "#3a9e7a", "Mace": "#8a5ac8"}


def weapon(kind):
    """A weapon on the diagonal of the icon grid."""
    return place(UPRIGHT[kind], 32, 32, rotate=45)


def crossed(left="Sword", right="Sword"):
    """Two weapons crossed."""
    return place(UPRIGHT[right], 32, 32, rotate=42, flip=True) + place(UPRIGHT[left], 32, 32, rotate=-42)
