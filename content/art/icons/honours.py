"""Rank medals, and the marks and grounds of legacies."""

from icons import glyphs
from icons.style import icon, inset, shine
from studio.palette import (
    BLUE_FILL, GOLD_FILL, JADE_FILL, RED_FILL, SILVER_FILL, VIOLET_FILL, WHITE, darken, lighten, shaded,
)
from studio.shapes import mirrored, polar, star
from studio.svg import circle, linear, path, place, polygon, radial

BRONZE = linear("#f4c090", "#c8804a", "#7a4422")
MARK_FILL = linear(WHITE, "#dcdce4")
LEGACY_COLOURS = {
    "Red": "#e03028",
    "Blue": "#1c94f0",
    "Green": "#2cb82c",
    "Orange": "#f47e14",
    "Yellow": "#f4c418",
    "Pink": "#f060e0",
    "Purple": "#9c2cec",
}
# What each relic is named after, by the last digit of its legacy's id: the Sun Mirror, the Moon Cup, the Flame Censer,
# the Thunder Drum, the Cloud Flute, the Wave Bell, the Mountain Seal and the Leaf Charm.
LEGACY_MARKS = (
    glyphs.sun, glyphs.moon, glyphs.flame, glyphs.bolt, glyphs.cloud, glyphs.wave, glyphs.mountain, glyphs.leaf,
)
# Metal and ribbon of ranks 1 to 5, then of ranks 6 to 10.
MEDALS = (
    (GOLD_FILL, RED_FILL),
    (SILVER_FILL, BLUE_FILL),
    (BRONZE, JADE_FILL),
    (shaded("#9a78d8"), GOLD_FILL),
    (shaded("#4ab894"), GOLD_FILL),
    (shaded("#8894a8"), VIOLET_FILL),
)
PODIUM = 3


def medal(rank, metal, ribbon):
    """A medal on its ribbon. The podium's have laurels, and the first has the crown."""
    tails = mirrored(path("M20 38L12 59L21 56L26 62L33 42Z", ribbon), 32)
    laurels = ""
    if rank <= PODIUM:
        leaf = path("M0 0Q-6-6 0-14Q6-6 0 0Z", metal, stroke_width=1.5)
        twig = "".join(place(leaf, *polar(32, 28, 19, angle), rotate=angle + 130) for angle in (205, 175, 145, 115))
        laurels = mirrored(twig, 32)
    disc = circle(32, 28, 20, metal) + circle(32, 28, 15, ribbon, stroke_width=1.4)
    emblem = inset(glyphs.crown(), 0.4, y=27) if rank == 1 else star(32, 28.5, 12, 5.5, metal, stroke_width=1.4)
    return tails + laurels + disc + emblem


def legacy_ground(colour):
    """The eight-sided stone that a legacy's mark is cut into."""

    def octagon(radius, fill, **style):
        return polygon([polar(32, 32, radius, 22.5 + corner * 45) for corner in range(8)], fill, **style)

    stone = radial(lighten(colour, 0.25), colour, darken(colour, 0.5), radius=0.62)
    return octagon(32, GOLD_FILL) + octagon(28, stone, stroke_width=1.2) + shine("M11 24L24 11")


def sprites():
    """Every medal, mark and ground."""
    for rank, (metal, ribbon) in enumerate(MEDALS, start=1):
        yield icon(f"Rank{rank}", medal(rank, metal, ribbon))
    for number, mark in enumerate(LEGACY_MARKS, start=1):
        yield icon(f"Legacy_Mark_{number}", inset(mark(MARK_FILL), 0.66), outline=2.8)
    for name, colour in LEGACY_COLOURS.items():
        yield icon(name, legacy_ground(colour))
    yield icon("Legacy_Inactive", legacy_ground("#a0a0a0"))
