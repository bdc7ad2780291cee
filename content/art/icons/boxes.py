"""The chests that equipment comes in."""

from icons import arms, crests, glyphs
from icons.style import badged, icon, inset, stroke
from studio.palette import BLUE_FILL, GOLD, GOLD_FILL, GRADES, INK, IRON_FILL, SILVER_FILL, WHITE, shaded
from studio.shapes import glow, mirrored, sparkle, star
from studio.svg import circle, line, path, rect

# The paint of each chest's boards and of its bands.
CHESTS = {
    "Common": ("#a8703c", IRON_FILL),
    "Rare": (GRADES[1], SILVER_FILL),
    "Epic": (GRADES[2], GOLD_FILL),
    "Hero": (GRADES[3], GOLD_FILL),
    "Legend": (GRADES[4], GOLD_FILL),
}
SOLD_BY_KIND = ("Common", "Rare", "Epic")
CONTENTS = {
    "Weapon": circle(32, 32, 28, "#2a1a1c", stroke=GOLD) + inset(arms.weapon("Sword"), 0.9),
    "Defense": glyphs.shield(),
    "Accessory": stroke("M32 24A16 16 0 1 0 32.1 24", GOLD, 7) + path("M23 5H41L48 15L32 31L16 15Z", BLUE_FILL),
}


def chest(colour, bands, clasp=None):
    """A banded chest, with `clasp` in place of the plain lock."""
    lid = path("M6 32V26Q6 12 20 12H44Q58 12 58 26V32Z", shaded(colour))
    box = rect(7, 32, 50, 23, shaded(colour), 2) + line("M8 21H56M8 44H56", INK, 1, opacity=0.35)
    band = path("M13 55V27Q13 16 18 12H24Q19 18 19 27V55Z", bands, stroke_width=1.5)
    foot = path("M5 47L12 51L15 58H5Z", bands, stroke_width=1.5)
    lock = rect(26, 27, 12, 15, bands, 3) + line("M32 33V37", INK, 3)
    return lid + box + mirrored(band + foot, 32) + rect(5, 30, 54, 5, bands, 2, stroke_width=1.5) + (clasp or lock)


def treasure(colour, bands, clasp):
    """A chest that shines with what is in it."""
    glints = sparkle(55, 10, 7, WHITE) + sparkle(8, 13, 4.5, WHITE)
    return glow(32, 32, 32, 32, "#ffd890") + chest(colour, bands, clasp) + glints


def chests():
    """Yields the name and drawing of every chest."""
    for grade in SOLD_BY_KIND:
        yield f"{grade}Box", chest(*CHESTS[grade])
        for kind, sign in CONTENTS.items():
            yield f"{grade}Box{kind}", badged(chest(*CHESTS[grade]), sign)
    yield "HeroBox", treasure(*CHESTS["Hero"], inset(crests.lotus(GOLD_FILL), 0.5, y=34))
    yield "LegendBox", treasure(*CHESTS["Legend"], inset(crests.tiger(GOLD_FILL), 0.48, y=34))
    yield "MingradeBox", treasure(GRADES[5], SILVER_FILL, star(32, 34, 14, 7, GOLD_FILL))


def sprites():
    """Every chest, as an icon and, standing in its own light, as the closed box of a draw."""
    for name, drawing in chests():
        yield icon(name, drawing)
        yield icon(f"GachaBox/{name}", glow(32, 32, 32, 32, "#ffd890") + inset(drawing, 0.86))
