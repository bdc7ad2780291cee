"""The icons of the lobby's menus and of the screens behind them."""

from icons import arms, glyphs, things
from icons.style import badged, flat, icons, inset, roundel, shine, stroke
from studio.brush import brush, crescent
from studio.palette import (
    BLUE_FILL, GOLD, GOLD_FILL, INK, IRON_FILL, JADE_FILL, PAPER, PAPER_FILL, RED_FILL, VERMILION, WOOD_FILL,
)
from studio.shapes import around, glow, mirrored, sparkle, star
from studio.sprite import Sprite
from studio.svg import circle, ellipse, line, linear, path, place, radial, rect

ROBE = linear("#6f9ce0", "#2c4a8c")
TEAL = linear("#3f8c8c", "#1c4650")
APP_SIZE = 256

FEATURES = {
    "Battle": arms.crossed(),
    "Equipment": (
        path("M20 10Q32 20 44 10L47 30L44 42L49 58H15L20 42L17 30Z", IRON_FILL)
        + mirrored(path("M20 9Q4 12 3 30L18 28Z", GOLD_FILL) + line("M26 48L24 57", INK, 1.5), 32)
        + rect(18, 39, 28, 7, RED_FILL)
        + circle(32, 28, 6, GOLD_FILL)
    ),
    "Force": things.scroll(),
    "Buff": glyphs.flame(JADE_FILL, "#f0fff4"),
    "Costume": (
        path("M23 8H41L61 24L55 40L44 32L49 59H15L20 32L9 40L3 24Z", ROBE)
        + line("M24 9L33 23M40 9L27 32", PAPER, 4)
        + rect(19, 32, 26, 7, RED_FILL)
        + line("M33 40L36 52", VERMILION, 3)
    ),
    "Pet": (
        path("M32 30Q42 30 49 46Q50 58 39 56Q32 53 25 56Q14 58 15 46Q22 30 32 30Z", PAPER_FILL)
        + mirrored(ellipse(11, 30, 6, 8, PAPER_FILL) + ellipse(24, 16, 6.5, 9, PAPER_FILL), 32)
    ),
    "Shop": things.purse(),
    "Collection": things.book(TEAL),
    "ItemBook": badged(things.book(RED_FILL), arms.weapon("Sword")),
    "Legacy": glyphs.crown(),
    "Mind": (
        circle(32, 32, 27, GOLD_FILL)
        + circle(32, 32, 23, PAPER_FILL, stroke_width=1.4)
        + path("M32 9A23 23 0 0 1 32 55A11.5 11.5 0 0 1 32 32A11.5 11.5 0 0 0 32 9Z", TEAL, stroke_width=1.4)
        + flat(circle(32, 20.5, 4, "#1c4650"), circle(32, 43.5, 4, PAPER))
    ),
    "Forge": (
        path("M3 33H58V41Q44 42 42 50L50 59H16L24 50Q22 44 16 43Q7 41 3 33Z", IRON_FILL)
        + place(rect(0, -2.5, 32, 5, WOOD_FILL, 2) + rect(-8, -11, 14, 22, GOLD_FILL, 2), 29, 18, rotate=-18)
        + sparkle(12, 22, 8, "#ffb050")
    ),
    "Gacha": (
        path("M7 32Q7 12 20 12H44Q57 12 57 32Z", RED_FILL)
        + rect(7, 32, 50, 23, RED_FILL, 2)
        + mirrored(path("M15 55V28Q15 16 20 12H25Q21 18 21 28V55Z", GOLD_FILL, stroke_width=1.5), 32)
        + rect(26, 27, 12, 14, GOLD_FILL, 3)
        + sparkle(55, 10, 8, "#fffbe0")
    ),
    "Compose": (
        inset(glyphs.flame(), 0.55, y=18)
        + mirrored(path("M19 48L14 60H21L27 52Z", GOLD_FILL) + stroke("M12 38Q3 36 6 27", GOLD, 2.5), 32)
        + path("M11 32H53Q55 55 32 55Q9 55 11 32Z", TEAL)
        + rect(9, 29, 46, 7, GOLD_FILL, 3)
    ),
    "Bag": (
        stroke("M23 16Q23 6 32 6Q41 6 41 16", "#c08650", 3)
        + rect(9, 16, 46, 42, WOOD_FILL, 9)
        + path("M8 22Q8 15 16 15H48Q56 15 56 22V30Q32 46 8 30Z", RED_FILL)
        + rect(27, 32, 10, 12, GOLD_FILL, 3)
    ),
}

ERRANDS = {
    "Mail": rect(6, 14, 52, 37, PAPER_FILL, 4) + line("M7 16L32 37L57 16", INK, 2) + circle(32, 36, 7, RED_FILL),
    "Notice": (
        circle(32, 53, 6, RED_FILL)
        + circle(32, 9, 5, RED_FILL)
        + path("M32 10Q48 10 48 30Q48 42 56 50H8Q16 42 16 30Q16 10 32 10Z", GOLD_FILL)
        + line("M15 42H49", "#a8722c", 2)
        + shine("M22 28Q22 19 28 16")
    ),
    "Mission": (
        things.hanging_scroll() + line("M20 23H44M20 31H38M20 39H30", things.WRITING, 2.5) + circle(42, 41, 6, RED_FILL)
    ),
    "Quest": things.hanging_scroll() + line("M22 32L30 40L43 23", "#1d8e68", 5.5),
    "Calendar": (
        rect(9, 12, 46, 45, PAPER_FILL, 5)
        + path("M9 26V17Q9 12 14 12H50Q55 12 55 17V26Z", RED_FILL)
        + mirrored(rect(18, 6, 6, 12, GOLD_FILL, 3), 32)
        + line("M21 41L29 49L44 33", "#1d8e68", 5.5)
    ),
    "Boost": glyphs.chevrons(),
    "Pass": (
        stroke("M14 6V59", GOLD, 3)
        + path("M17 9Q36 5 57 12L46 24L57 38Q36 32 17 38Z", RED_FILL)
        + path("M32 14l7 8-7 8-7-8Z", GOLD_FILL)
    ),
    "Gift": things.gift(),
    "Event": (
        line("M32 3V61", GOLD, 3.5)
        + ellipse(32, 30, 23, 18, radial("#ffe09a", ("#f2693f", 1, 0.6), "#c02c1a"))
        + ellipse(32, 30, 11, 18, "none", stroke="#7a1c14", stroke_width=1.5, opacity=0.6)
        + rect(22, 8, 20, 7, GOLD_FILL, 2)
        + rect(22, 45, 20, 7, GOLD_FILL, 2)
    ),
    "Video": things.screen(),
    "Coupon": things.ticket(BLUE_FILL, things.gift()),
    "Sweep": (
        stroke("M56 7L34 31", "#c08650", 4.5)
        + path("M29 27L39 37Q37 51 27 60L23 52L17 55L15 47L8 47L4 38Q17 36 29 27Z", GOLD_FILL)
        + line("M27 37L15 47M32 41L23 52", INK, 1.5)
        + stroke("M29 27L39 37", VERMILION, 3.5)
    ),
    "Ranking": (
        mirrored(stroke("M17 14H7Q6 29 20 31", GOLD, 3), 32)
        + path("M16 7H48Q50 34 36 40V48H28V40Q14 34 16 7Z", GOLD_FILL)
        + rect(18, 48, 28, 10, RED_FILL, 2)
        + flat(star(32, 22, 9, 4, "#b02a1a"))
    ),
    "Map": (
        path("M5 14L23 8L41 14L59 8V50L41 56L23 50L5 56Z", PAPER_FILL)
        + flat(path("M23 9L41 15V55L23 49Z", "#8a6a3a", opacity=0.25))
        + line("M12 45Q22 28 30 38T46 28", VERMILION, 2.6, stroke_dasharray="2 5")
        + circle(49, 22, 5, RED_FILL)
    ),
    "Story": (
        path("M3 16H61V55H3Z", RED_FILL)
        + mirrored(
            path("M32 16Q20 7 7 11V48Q20 45 32 53Z", PAPER_FILL)
            + line("M13 20Q20 19 26 23M13 29Q20 28 26 32M13 38Q20 37 26 41", things.WRITING, 2),
            32,
        )
    ),
}

UTILITIES = {
    "Home": (
        rect(15, 30, 34, 26, RED_FILL)
        + rect(26, 39, 12, 17, "#ffe09a")
        + path("M3 26Q22 24 32 7Q42 24 61 26Q56 35 46 34H18Q8 35 3 26Z", GOLD_FILL)
    ),
    "Moon": glyphs.moon(),
    "Lock": things.padlock(),
    "Unlock": things.padlock(is_open=True),
    "Skull": glyphs.skull(),
    "Crown": glyphs.crown(),
    "Star": star(32, 34, 29, 14, GOLD_FILL),
    "Hourglass": things.hourglass(),
    "Clock": circle(32, 32, 26, GOLD_FILL) + circle(32, 32, 19, PAPER_FILL) + line("M32 19V32L41 38", "#a82618", 3.5),
    "Settings": (
        around(rect(-6, -28, 12, 14, GOLD, 2), 32, 32, 8)
        + circle(32, 32, 20.5, GOLD_FILL)
        + circle(32, 32, 8, "#2a1a1c")
    ),
    "Language": (
        circle(32, 32, 26, BLUE_FILL)
        + line("M32 7Q10 32 32 57Q54 32 32 7V57M7 32H57M13 17Q32 25 51 17M13 47Q32 39 51 47", "#f0faff", 2)
        + circle(32, 32, 26, "none")
    ),
    "Chat": things.speech() + flat(*(circle(x, 28, 3.6, things.WRITING) for x in (20, 32, 44))),
    "Community": inset(things.bust(JADE_FILL), 0.74, 43, 27) + inset(things.bust(RED_FILL), 0.84, 24, 36),
    "Account": things.bust(RED_FILL),
    "Eye": (
        path("M3 32Q32 0 61 32Q32 64 3 32Z", PAPER_FILL)
        + circle(32, 32, 12, JADE_FILL)
        + flat(circle(32, 32, 5.5, INK))
    ),
    "Battery": (
        rect(52, 26, 8, 12, GOLD_FILL, 2)
        + rect(5, 17, 49, 30, GOLD_FILL, 5)
        + rect(10, 22, 39, 20, "#2a1a1c", 2)
        + flat(*(rect(x, 24, 10, 16, JADE_FILL, 1) for x in (12, 24.5, 37)))
    ),
    "Save": glyphs.cloud(PAPER_FILL) + inset(glyphs.rising_arrow(), 0.5, 45, 46),
    "Guest": things.bust(IRON_FILL) + path("M5 24L32 4L59 24Q32 31 5 24Z", linear("#e0b878", "#94652a")),
    "ProviderSun": roundel("#e0702c") + inset(glyphs.sun(PAPER_FILL), 0.68),
    "ProviderLeaf": roundel("#3fae86") + inset(glyphs.leaf(PAPER_FILL), 0.62),
    "ProviderWave": roundel("#3a82d8") + inset(glyphs.wave(PAPER_FILL), 0.62, y=30),
}


def app_icon():
    """A sword and its sash before the setting sun."""
    sky = rect(1, 1, 62, 62, linear("#1f2444", "#54406a", "#c86c6c", "#f6b27c"), 13)
    sun = glow(32, 30, 30, 30, "#ffc078", 0.8) + circle(32, 30, 19, linear("#fff4d0", "#ffd48c", "#ff9a5c"))
    ranges = path("M1 46L9 36L15 44L22 40L32 52L44 41L49 45L56 33L63 44V50Q63 63 50 63H14Q1 63 1 50Z", "#352c4a")
    slash = crescent(31, 32, 25, 23, -110, 100, 6, VERMILION) + crescent(31, 32, 26, 23, -100, 90, 2.5, "#fff2c8")
    sash = brush([(19, 45, 3), (13, 39, 5), (12, 29, 3), (6, 21, 0)], VERMILION)
    sword = place(arms.UPRIGHT["Sword"], 32, 32, 0.82, 45, stroke=INK, stroke_width=1.8, stroke_linejoin="round")
    rim = rect(1.5, 1.5, 61, 61, "none", 12.5, stroke=GOLD_FILL, stroke_width=2)
    return place(sky + sun + ranges + slash + sash + sword + rim, scale=APP_SIZE / 64)


def sprites():
    """Every menu icon, and the game's own."""
    yield from icons(FEATURES | ERRANDS | UTILITIES, "Icon_")
    yield Sprite("Icon_App", APP_SIZE, APP_SIZE, app_icon())
