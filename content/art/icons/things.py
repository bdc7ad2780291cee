"""Everyday objects that several icons are made from, each on the icon grid."""

from icons.style import flat, inset, shine, stroke
from studio.brush import brush
from studio.palette import BLUE_FILL, GOLD_FILL, INK, PAPER_FILL, RED_FILL, VERMILION, WOOD_FILL
from studio.shapes import mirrored
from studio.svg import circle, ellipse, line, linear, path, rect

COIN_HOLE = "#4a2c14"
WRITING = "#6e4a2c"


def coin():
    """A gold coin with a square hole."""
    face = circle(32, 32, 26, GOLD_FILL) + circle(32, 32, 20, "none", stroke="#a8722c", stroke_width=2)
    return face + rect(24, 24, 16, 16, COIN_HOLE, 1) + shine("M13 26Q17 14 29 11")


def gem(fill=BLUE_FILL, edge="#1f4e98"):
    """A cut gem."""
    table = flat(path("M22 26L32 10L42 26L32 56Z", "#ffffff", opacity=0.55))
    return path("M18 10H46L59 26L32 58L5 26Z", fill) + table + line("M6 26H58M18 11L22 26M46 11L42 26", edge, 1.3)


def tally():
    """The red tally that pays for training."""
    tag = (
        path("M16 16L32 5L48 16V58H16Z", RED_FILL)
        + line("M21 20L32 12L43 20V53H21Z", "#e3b65c", 1.6)
        + flat(path("M32 26L39 37L32 48L25 37Z", GOLD_FILL), circle(32, 19, 3, INK))
    )
    return inset(tag, 1.02, rotate=14)


def hourglass(sand="#e0a030", stand=WOOD_FILL):
    """An hourglass, half run."""
    glass = path("M17 11H47Q47 26 36 32Q47 38 47 53H17Q17 38 28 32Q17 26 17 11Z", linear("#e4f8ff", "#8cc0dc"))
    grains = flat(path("M22 20H42L32 31ZM20 52L32 39L44 52Z", sand))
    return glass + grains + rect(11, 5, 42, 8, stand, 3) + rect(11, 51, 42, 8, stand, 3)


def scroll(rollers=RED_FILL):
    """An open scroll of technique."""
    roller = rect(8, 5, 6, 54, GOLD_FILL, 1) + rect(6, 10, 10, 44, rollers, 3)
    sign = brush([(23, 42, 0), (24, 27, 5), (35, 22, 5), (42, 31, 4), (35, 39, 3), (30, 32, 0)], INK)
    sheet = rect(13, 15, 38, 34, PAPER_FILL) + mirrored(roller, 32) + flat(sign, rect(39, 40, 6, 6, VERMILION))
    return inset(sheet, 0.98, rotate=-12)


def hanging_scroll():
    """A blank scroll between two rods."""
    return rect(13, 10, 38, 44, PAPER_FILL) + rect(7, 5, 50, 9, WOOD_FILL, 4) + rect(7, 50, 50, 9, WOOD_FILL, 4)


def book(cover):
    """A thread-bound book."""
    covers = rect(13, 10, 42, 49, PAPER_FILL, 3) + rect(9, 5, 42, 49, cover, 3)
    binding = line("M17 6V53M10 15h7M10 29h7M10 43h7", "#f4e7c8", 1.5)
    return covers + binding + rect(33, 11, 11, 26, PAPER_FILL) + line("M38.5 16V32", INK, 2)


def purse(cloth=RED_FILL):
    """A tied money bag."""
    bag = path("M24 20L18 6Q32 12 46 6L40 20Q60 34 56 49Q53 59 32 59Q11 59 8 49Q4 34 24 20Z", cloth)
    return bag + rect(21, 17, 22, 6, GOLD_FILL, 3) + circle(32, 41, 11, GOLD_FILL) + rect(29, 38, 6, 6, COIN_HOLE)


def ingot(metal=GOLD_FILL):
    """A boat-shaped ingot."""
    hull = path("M3 22Q16 34 32 34Q48 34 61 22Q58 53 32 53Q6 53 3 22Z", metal)
    well = ellipse(32, 26, 28, 9, "#a8722c") + ellipse(32, 26, 15, 14, metal)
    return well + hull + shine("M13 37Q17 45 26 47")


def gift():
    """A present with a bow."""
    box = rect(11, 29, 42, 28, RED_FILL, 3) + rect(7, 20, 50, 12, RED_FILL, 3) + rect(27, 20, 10, 37, GOLD_FILL)
    return box + mirrored(path("M32 20Q12 20 16 9Q26 3 32 20Z", GOLD_FILL), 32)


def ticket(paper, emblem):
    """An entry ticket that bears an emblem."""
    slip = path("M4 14H60V26A6 6 0 0 0 60 38V50H4V38A6 6 0 0 0 4 26Z", paper)
    perforation = line("M48 18V47", "#fbe7a8", 1.6, stroke_dasharray="2 4")
    return inset(slip + perforation + inset(emblem, 0.5, 28), 0.96, rotate=-16)


def padlock(is_open=False):
    """A brass padlock."""
    shackle = "M21 30V17Q21 6 32 6Q42 6 43 15" if is_open else "M21 30V21Q21 9 32 9Q43 9 43 21V30"
    keyhole = circle(32, 39, 3.5, INK) + line("M32 40V49", INK, 3.5)
    return stroke(shackle, "#c4ccd4", 5.5) + rect(12, 27, 40, 30, GOLD_FILL, 5) + keyhole


def screen():
    """A framed moving picture."""
    frame = rect(5, 12, 54, 40, GOLD_FILL, 7) + rect(10, 17, 44, 30, linear("#549ae8", "#28549e"), 3, stroke_width=1.4)
    return frame + path("M26 22L43 32L26 42Z", PAPER_FILL, stroke_width=1.8)


def speech(fill=PAPER_FILL):
    """An empty speech bubble."""
    return path("M16 9H48Q59 9 59 20V35Q59 46 48 46H30L15 58L17 46Q5 46 5 35V20Q5 9 16 9Z", fill)


def bust(robe):
    """A person's head and shoulders."""
    shoulders = path("M9 58Q9 37 32 37Q55 37 55 58Z", robe) + line("M24 40L35 57M40 40L31 50", "#f4e7c8", 2.6)
    hair = path("M19 26Q17 11 32 11Q47 11 45 26Q38 23 35 18Q29 25 19 26Z", "#4a3640")
    return shoulders + circle(32, 8, 5, "#4a3640") + circle(32, 26, 13, linear("#ffe6c0", "#dca070")) + hair
