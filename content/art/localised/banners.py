"""The logo, the banners of a battle's result, and the badges of the titles."""

from kit.ornaments import swash
from localised.lettering import REGIONS
from scenery.motifs.sky import streak_cloud
from studio.brush import brush, crescent
from studio.palette import (
    GOLD,
    GOLD_DARK,
    GOLD_FILL,
    GOLD_LIGHT,
    INK,
    JADE_DARK,
    LANTERN,
    PAPER,
    RED_FILL,
    STEEL_FILL,
    VERMILION,
    VERMILION_DARK,
    WHITE,
    darken,
)
from studio.shapes import around, glow, mirrored, sparkle
from studio.sprite import Sprite
from studio.svg import circle, line, linear, path, place, rect

LOCALE_ATLAS = "VarnokTitle+Locale"
SWASH_SIZE = (300, 60)
GILT = linear(WHITE, GOLD_LIGHT, GOLD, "#c8802c")
SILVER = linear(WHITE, "#c4ccd8", "#7c88a0")
VERDICTS = {"Win_Text": (VERMILION_DARK, GILT), "Draw_Text": (JADE_DARK, PAPER), "Lose_Text": ("#3c4460", SILVER)}
DRIPS = ((-190, 44), (-150, 30), (60, 50), (170, 36))
TITLE_PREFIX = "VarnokTitle_Name_"
# A title's thousands name its family, and each family has a colour.
TITLE_COLOURS = (
    "#b92f1d", "#1d765c", "#a8481c", "#8a641c", "#2c5ca8", "#48607c",
    "#a83870", "#60389c", "#1c7484", "#701c34", "#b0501c", "#4c6c2c",
)  # fmt: skip


def _stroke(colour, width, height):
    """A broad brush stroke about the origin."""
    return place(swash(colour), -width / 2, -height / 2, (width / SWASH_SIZE[0], height / SWASH_SIZE[1]))


def _centred(key, width, height, drawing):
    return Sprite(key, width, height, place(drawing, width / 2, height / 2))


def _sword():
    """A straight sword, 560 long, pointing right."""
    tassel = brush([(-268, 0, 3), (-286, 18, 6), (-280, 40, 8), (-296, 62, 0)], RED_FILL)
    return (
        tassel
        + path("M-196-6H262L292 0L262 6H-196Z", STEEL_FILL, stroke=INK, stroke_width=2)
        + line("M-190 0H270", "#6d8798", 1.2)
        + rect(-262, -5, 60, 10, "#5a2a1c", 3, stroke=INK, stroke_width=2)
        + path("M-206-18Q-192 0-206 18L-196 14Q-186 0-196-14Z", GOLD_FILL, stroke=INK, stroke_width=2)
        + circle(-266, 0, 7, GOLD_FILL, stroke=INK, stroke_width=2)
    )


def logo(region, words):
    """The game's name over a brushed circle and a sword."""
    ring = crescent(0, -8, 122, 118, -50, 296, 34, RED_FILL) + crescent(0, -8, 100, 97, -10, 250, 5, VERMILION)
    return (
        glow(0, -8, 300, 140, LANTERN, 0.3)
        + ring
        + place(_sword(), 0, 62)
        + region.letter(words["Title_Logo"], 0, -28, 142, GILT, 540, rims=((GOLD_DARK, 15), (INK, 12)))
        + sparkle(236, 60, 20, WHITE)
        + place(_stroke(INK, 360, 50), 0, 106, opacity=0.9)
        + region.letter(words["Title_Logo_Motto"], -4, 105, 26, PAPER, 290, rims=())
    )


def cleared(region, words):
    """Gilt words on vermilion, between golden clouds."""
    return (
        glow(0, 0, 320, 85, LANTERN, 0.8)
        + mirrored(place(streak_cloud(70, GOLD, 0.9), 220, 58) + sparkle(270, -54, 14, GOLD_LIGHT))
        + _stroke(VERMILION_DARK, 600, 128)
        + region.letter(words, -6, -2, 72, GILT, 480)
    )


def failed(region, words):
    """Cold words on ink."""
    drips = "".join(brush([(x, 30, 9), (x + 1, 30 + n * 0.7, 4), (x, 30 + n, 0)], "#2c2c44") for x, n in DRIPS)
    return drips + _stroke("#2c2c44", 600, 128) + region.letter(words, -6, -2, 72, SILVER, 480)


def clear_mark(region, words):
    """A seal pressed askew."""
    seal = circle(0, 0, 58, VERMILION_DARK, stroke=INK, stroke_width=2)
    seal += circle(0, 0, 52, "none", stroke=PAPER, stroke_width=3)
    seal += around(sparkle(0, -37, 7, PAPER) + mirrored(sparkle(17, -33, 4, PAPER)), 0, 0, 2)
    return place(seal + region.letter(words, 0, 0, 38, PAPER, 92, rims=()), rotate=-14)


def title_badge(region, words, title_id):
    """A title's name on a stroke of its family's colour."""
    colour = TITLE_COLOURS[(title_id // 1000 - 1) % len(TITLE_COLOURS)]
    name = region.letter(words, -4, -1, 22, "#fff4d8", 228, rims=((darken(colour, 0.6), 14),))
    return _stroke(colour, 278, 52) + name


def sprites():
    """Each of them for each region."""
    for region in REGIONS:
        words = region.texts("pieces/lettering.tsv")
        yield _centred(region.key("Title", "Title_Logo"), 640, 300, logo(region, words))
        for name, draw in (("Stage_Clear_Font", cleared), ("Stage_Failed_Font", failed)):
            yield _centred(region.key(LOCALE_ATLAS, name), 640, 170, draw(region, words[name]))
        for name, (colour, fill) in VERDICTS.items():
            verdict = _stroke(colour, 198, 78) + region.letter(words[name], -3, -1, 46, fill, 150)
            yield _centred(region.key(LOCALE_ATLAS, name), 200, 80, verdict)
        mark = clear_mark(region, words["Field_Clear_Mark"])
        yield _centred(region.key(LOCALE_ATLAS, "Field_Clear_Mark"), 128, 128, mark)
        for name, title in region.texts("string/titles.tsv").items():
            if name.startswith(TITLE_PREFIX):
                badge = title_badge(region, title, int(name.removeprefix(TITLE_PREFIX)))
                yield _centred(region.key(LOCALE_ATLAS, name), 280, 52, badge)
