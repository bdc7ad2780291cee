"""The frames that items sit in, one for each grade."""

from kit.panels import in_corners
from studio.palette import GOLD_FILL, GOLD_LIGHT, GRADES, INK, LACQUER_DARK, WHITE, lighten
from studio.shapes import around, glow, sparkle
from studio.sprite import Sprite
from studio.svg import line, linear, path, rect

SIZE = 84
GRADE_NAMES = ("Common", "Rare", "Epic", "Hero", "Legend", "Mythic")
LIMIT_UP_GRADES = ("Epic", "Hero", "Legend")


def slot(colour):
    """A tile that glows in its grade's colour."""
    return (
        rect(1, 1, 82, 82, linear(LACQUER_DARK, colour), 9, stroke=INK, stroke_width=2)
        + glow(42, 44, 40, 38, colour, 0.9)
        + around(path("M0 0L-4-36H4Z", WHITE, opacity=0.1), 42, 42, 12)
        + rect(3.5, 3.5, 77, 77, "none", 7, stroke=colour, stroke_width=2.5)
        + in_corners(line("M4 17V9Q4 4 9 4H17", GOLD_LIGHT, 2), SIZE)
    )


def limit_up_slot(colour):
    """The same tile, gilded for an item that has passed its limit."""
    gilding = rect(4, 4, 76, 76, "none", 7, stroke=GOLD_FILL, stroke_width=3.5)
    mount = path("M1.5 26V9Q1.5 1.5 9 1.5H26L20 8Q12 7 13 13Q7 12 8 20Z", GOLD_FILL, stroke=INK, stroke_width=1.2)
    corners = in_corners(mount + sparkle(7, 7, 5, WHITE), SIZE)
    return slot(colour) + glow(42, 42, 36, 36, lighten(colour, 0.6), 0.7) + gilding + corners


def empty_slot():
    """A tile that waits for an item."""
    well = rect(1, 1, 82, 82, linear("#120c10", "#33232a"), 9, stroke=INK, stroke_width=2)
    rim = rect(3.5, 3.5, 77, 77, "none", 7, stroke="#5a4640", stroke_width=2)
    return well + rim + line("M42 29L55 42L42 55L29 42Z", "#5a4640", 2, opacity=0.5)


def sprites():
    """Every frame, and the picture of nothing."""
    for name, colour in zip(GRADE_NAMES, GRADES):
        yield Sprite(f"Item_Slot_{name}_0", SIZE, SIZE, slot(colour))
        if name in LIMIT_UP_GRADES:
            yield Sprite(f"Item_Slot_{name}_LimitUp_0", SIZE, SIZE, limit_up_slot(colour))
    yield Sprite("Item_Slot_None", SIZE, SIZE, empty_slot())
    yield Sprite("NoneImage", 4, 4, rect(0, 0, 4, 4, "none"))
