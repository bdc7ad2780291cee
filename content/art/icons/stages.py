"""The kinds of stage, for the stage menu and for the missions that send the player to them."""

from icons import arms, glyphs, things
from icons.coins import HARD_RIFT, RIFT
from icons.style import badged, flat, icon, inset, stroke
from studio.brush import brush
from studio.palette import GOLD_FILL, INK, IRON_FILL, JADE_FILL, PAPER_FILL, RED_FILL, VERMILION, WOOD_FILL
from studio.shapes import mirrored
from studio.svg import circle, line, linear, path, place, rect

MISSION_KEYS = {
    "Normal": "Field_Stage_Clear",
    "Hard": "Field_HardStage_Clear",
    "Daily": "Field_Daily_Dungeon_Clear",
    "Rift": "Field_Rift_Dungeon_Clear",
    "RiftHard": "Field_RiftHard_Dungeon_Clear",
    "Wanted": "Field_Wanted_Dungeon_Clear",
    "Thief": "Field_Thief_Dungeon_Clear",
    "Raid": "Field_Raid_Dungeon_Clear",
}


def wanted_poster():
    """A bandit's likeness, nailed up."""
    sheet = path("M11 6H53V50L47 54L49 59L33 56L24 59L11 57Z", PAPER_FILL)
    likeness = path("M15 27L32 14L49 27Q32 31 15 27Z", "#6e4022")
    likeness += path("M23 29H41Q41 42 32 42Q23 42 23 29Z", INK)
    eyes = flat(mirrored(path("M25 32L31 34L26 36Z", VERMILION), 32))
    bounty = line("M20 49H44", VERMILION, 3.5)
    return inset(sheet + flat(likeness) + eyes + bounty + circle(32, 7, 3, RED_FILL), 1, rotate=-6)


def prison_gate():
    """Eyes that burn behind bars."""
    arch = path("M7 58V28Q7 5 32 5Q57 5 57 28V58Z", IRON_FILL)
    arch += path("M14 58V29Q14 12 32 12Q50 12 50 29V58Z", "#241a2c")
    eyes = flat(mirrored(path("M23 27L31 31L24 34Z", "#ff5a3a"), 32))
    bars = line("M21 17V57M32 13V57M43 17V57M15 41H49", "#a8b8c8", 2.4)
    return arch + eyes + bars + inset(things.padlock(), 0.4, y=46)


def journey():
    """A boat under sail."""
    sail = path("M26 5Q50 10 53 40H24Q30 22 26 5Z", RED_FILL) + line("M28 16L43 17M28 28L50 28", INK, 1.5)
    hull = path("M4 39Q30 49 60 41Q54 55 44 55H19Q9 53 4 39Z", WOOD_FILL)
    water = stroke("M6 57Q13 51 19 57T32 57T45 57T58 57", "#9fe4ff", 2.5)
    return stroke("M25 5V44", "#c08650", 2) + sail + hull + water


def training_post():
    """The wooden post that takes every blow."""
    pegs = stroke("M26 25L8 19M38 25L56 19M36 39L53 43", "#c08650", 4.5)
    post = rect(22, 4, 20, 52, WOOD_FILL, 6) + rect(13, 53, 38, 7, IRON_FILL, 2) + rect(21, 12, 22, 5, RED_FILL, 2)
    return pegs + post + circle(32, 34, 8, PAPER_FILL, stroke_width=1.5) + flat(circle(32, 34, 4, VERMILION))


def weapon_rack():
    """The proving ground's rack of arms."""
    frame = mirrored(rect(5, 36, 6, 23, RED_FILL, 2), 32) + rect(3, 54, 58, 6, RED_FILL, 2)
    stands = (("Spear", 16, 0.76), ("Mace", 49, 0.66), ("Sword", 32, 0.76))
    weapons = "".join(place(arms.UPRIGHT[kind], x, 32, scale) for kind, x, scale in stands)
    return rect(3, 39, 58, 6, RED_FILL, 2) + weapons + frame


def mountain_road(rock, disc):
    """Peaks under a sun or moon, and the road up to them."""
    road = flat(brush([(32, 53, 16), (38, 47, 8), (30, 42, 4), (34, 36, 0)], "#fbe7a8"))
    return circle(45, 20, 14, disc) + glyphs.mountain(rock) + road


def sprites():
    """Every kind of stage."""
    drawings = {
        "Normal": mountain_road(JADE_FILL, GOLD_FILL),
        "Hard": badged(mountain_road(linear("#b0607c", "#4a2440"), RED_FILL), glyphs.skull()),
        "Daily": weapon_rack(),
        "Rift": glyphs.vortex(RIFT),
        "RiftHard": badged(glyphs.vortex(HARD_RIFT), glyphs.skull()),
        "Wanted": wanted_poster(),
        "Thief": badged(things.purse(linear("#7a7498", "#34304c")), things.ingot()),
        "Prison": prison_gate(),
        "Trip": journey(),
        "Raid": glyphs.demon_mask(),
        "DamageTest": training_post(),
    }
    for kind, drawing in drawings.items():
        yield icon(f"Icon_Stage{kind}", drawing)
        if kind in MISSION_KEYS:
            yield icon(MISSION_KEYS[kind], drawing)
