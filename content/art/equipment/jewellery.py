"""Necklaces and rings. A rarity has its own stone; a set wears its crest."""

from equipment.finishes import BLUE_STEEL, IRON, OUTLINE, SETS, VIOLET, WOOD
from icons.style import flat, icon
from studio.brush import spline
from studio.palette import INK, PAPER_FILL, RED_FILL, WHITE, darken
from studio.shapes import mirrored, sparkle, star
from studio.svg import circle, line, path, trace

LOOP = spline([(30, 35), (16, 26), (11, 14), (19, 6), (32, 4.5)], 3)
BAND = "M32 22A20 19 0 1 0 32.1 22ZM32 30A13.5 12 0 1 1 31.9 30Z"


def cord(colour):
    """A plain string."""
    half = trace(LOOP, close=False)
    return mirrored(line(half, INK, 4.6), 32) + mirrored(line(half, colour, 2), 32)


def beads(small, large):
    """A string of beads, every third one larger."""
    half = "".join(circle(x, y, 2.3, small, stroke_width=1.1) for x, y in LOOP)
    half += "".join(circle(x, y, 3.5, large, stroke_width=1.1) for x, y in LOOP[2::3])
    return cord("#6a5038") + mirrored(half, 32)


def band(fill):
    """The hoop of a ring."""
    return path(BAND, fill, fill_rule="evenodd") + line("M16 42Q17 52 26 56", WHITE, 1.6, opacity=0.6)


def faceted(finish, y, radius):
    """A cut stone in the middle of the grid."""
    table = star(32, y, radius * 0.55, radius * 0.55, WHITE, points=3, opacity=0.45)
    return star(32, y, radius, radius, finish.stone, points=3, stroke_width=1.3) + flat(table)


def necklaces():
    """The necklace of each rarity."""
    fang = path("M27 35H37Q40 50 28 61Q31 48 27 35Z", PAPER_FILL)
    yield cord("#b89868") + fang + mirrored(circle(23, 32, 3.8, WOOD.plate), 32) + circle(32, 35, 5, WOOD.plate)

    disc = circle(32, 44, 12.5, IRON.stone) + circle(32, 44, 4, "#1c3a30") + line("M23 42Q24 37 29 35", WHITE, 1.5)
    yield cord("#c8402a") + path("M30 55H34L37 62H27Z", RED_FILL) + disc + circle(32, 32, 3.5, IRON.trim)

    setting = path("M32 29Q46 43 45 50Q43 61 32 61Q21 61 19 50Q18 43 32 29Z", BLUE_STEEL.trim)
    tear = path("M32 36Q41 45 40.5 50Q39 57 32 57Q25 57 23.5 50Q23 45 32 36Z", BLUE_STEEL.stone, stroke_width=1.2)
    yield beads(BLUE_STEEL.trim, BLUE_STEEL.plate) + setting + tear

    wings = mirrored(path("M28 38Q18 38 9 32Q10 42 17 44L14 47Q21 52 28 49Z", VIOLET.trim), 32)
    mount = path("M32 28L45 44L32 62L19 44Z", VIOLET.trim)
    yield beads(VIOLET.trim, VIOLET.plate) + wings + mount + faceted(VIOLET, 44, 9) + sparkle(39, 37, 5, WHITE)


def rings():
    """The ring of each rarity."""
    binding = path("M24 21H40L39 32H25Z", WOOD.trim) + line("M28 22V31M32 22V31M36 22V31", INK, 0.8)
    yield band(WOOD.plate) + binding

    yield band(IRON.plate) + circle(32, 22, 11, IRON.trim) + IRON.bead(32, 22, 7.5)

    claws = path("M19 17L24 31H40L45 17Z", BLUE_STEEL.trim)
    yield band(BLUE_STEEL.plate) + claws + faceted(BLUE_STEEL, 17, 12)

    wings = mirrored(path("M26 18Q15 19 8 12Q7 22 14 26L12 29Q20 34 28 30Z", VIOLET.trim), 32)
    crown = star(32, 19, 17, 11.5, VIOLET.trim, points=6)
    yield band(VIOLET.plate) + wings + crown + faceted(VIOLET, 19, 10) + sparkle(39, 12, 5, WHITE)


def set_necklace(finish):
    """A medallion that bears the crest."""
    rim = star(32, 43, 19.5, 16.5, finish.trim, points=12)
    field = circle(32, 43, 14.5, darken(finish.cloth, 0.3), stroke_width=1.2)
    return beads(finish.plate, finish.stone) + rim + field + finish.emblem(32, 43, 26)


def set_ring(finish):
    """A ring crowned by the crest itself."""
    jewels = mirrored(finish.bead(15.5, 40, 3.6), 32) + finish.bead(32, 57, 3.6)
    return band(finish.plate) + jewels + finish.emblem(32, 20, 38)


def sprites():
    """Every necklace and ring."""
    for rarity, (necklace, ring) in enumerate(zip(necklaces(), rings()), start=1):
        yield icon(f"Equipment_Necklace_{rarity}", necklace, OUTLINE)
        yield icon(f"Equipment_Ring_{rarity}", ring, OUTLINE)
    for name, finish in SETS.items():
        yield icon(f"Equipment_Necklace_{name}", set_necklace(finish), OUTLINE)
        yield icon(f"Equipment_Ring_{name}", set_ring(finish), OUTLINE)
