"""The plain signs on buttons, and the switches of the settings."""

from icons import things
from icons.style import flat, icon, icons, inset, stroke
from studio.palette import BLUE_FILL, GOLD_FILL, GOLD_LIGHT, INK, IRON_FILL, JADE_FILL, PAPER_FILL, RED_FILL, WOOD_FILL
from studio.shapes import mirrored
from studio.svg import circle, line, linear, path, rect

CHEVRON = stroke("M25 15L42 32L25 49")
ARROW = path("M7 25H33V11L58 32L33 53V39H7Z", GOLD_FILL)
SWITCHED_OFF = linear("#a89e98", "#645a58")
STRIKE = stroke("M11 53L53 11", "#f0452a", 4.5)

SIGNS = {
    "Close": stroke("M19 19L45 45M45 19L19 45"),
    "Forward": CHEVRON,
    "Back": inset(CHEVRON, 1, flip=True),
    "Up": inset(CHEVRON, 1, rotate=-90),
    "Down": inset(CHEVRON, 1, rotate=90),
    "ArrowRight": ARROW,
    "ArrowLeft": inset(ARROW, 1, flip=True),
    "ArrowUp": path("M25 57V31H11L32 6L53 31H39V57Z", JADE_FILL),
    "ArrowDown": path("M25 7V33H11L32 58L53 33H39V7Z", RED_FILL),
    "Plus": stroke("M32 14V50M14 32H50", width=7),
    "Minus": stroke("M14 32H50", width=7),
    "Check": stroke("M13 34L26 47L51 17", "#8ff0c4", 7),
    "Info": circle(32, 32, 26, GOLD_FILL) + circle(32, 19, 3, INK) + line("M28 29H33V46M26 46H39", INK, 5),
    "Help": (
        circle(32, 32, 26, GOLD_FILL)
        + line("M23 25Q24 16 32 16Q41 17 41 24Q40 29 35 31Q32 33 32 37", INK, 5.5)
        + circle(32, 47, 2.6, INK)
    ),
    "Warning": path("M29 8Q32 4 35 8L59 50Q61 56 55 56H9Q3 56 5 50Z", GOLD_FILL) + line("M32 22V37M32 47V47.2", INK, 6),
    "Menu": "".join(rect(11, y, 42, 8, GOLD_FILL, 4) for y in (13, 28, 43)),
    "All": "".join(rect(x, y, 19, 19, GOLD_FILL, 4) for x in (10, 35) for y in (10, 35)),
    "Auto": (
        stroke("M12 28Q16 11 33 11Q43 11 49 19M52 36Q48 53 31 53Q21 53 15 45", width=5)
        + path("M57 10V29H39ZM7 54V35H25Z", GOLD_LIGHT)
    ),
    "Repeat": stroke("M47 19A20 20 0 1 0 51 39") + path("M56 7V29H34Z", GOLD_LIGHT),
    "Next": path("M13 11L42 32L13 53Z", GOLD_FILL) + rect(43, 11, 9, 42, GOLD_FILL, 2),
    "Play": path("M18 9L54 32L18 55Z", GOLD_FILL),
    "Pause": mirrored(rect(15, 11, 12, 42, GOLD_FILL, 3), 32),
    "Skip": path("M32 13L59 32L32 51Z", GOLD_FILL) + path("M7 13L34 32L7 51Z", GOLD_FILL),
    "Search": (
        stroke("M40 40L55 55", "#c08650", 7)
        + circle(27, 27, 20, GOLD_FILL)
        + circle(27, 27, 14, BLUE_FILL, stroke_width=1.5)
    ),
    "Edit": inset(
        rect(28, -2, 8, 42, WOOD_FILL, 3)
        + path("M27 42Q20 56 32 70Q44 56 37 42Z", PAPER_FILL)
        + path("M25 56Q32 52 39 56Q38 63 32 70Q26 63 25 56Z", "#3a3040")
        + rect(26, 36, 12, 7, GOLD_FILL, 2),
        0.98,
        rotate=45,
    ),
    "Sort": stroke("M10 16H34M10 32H28M10 48H21M48 14V50M39 42L48 52L57 42", width=5),
    "Send": path("M5 30L58 8L47 55L32 43L24 54L21 37Z", PAPER_FILL) + line("M21 37L57 9L32 43", INK, 2),
    "Exit": (
        rect(9, 7, 32, 50, WOOD_FILL, 3) + rect(15, 13, 20, 44, "#2a1a1c") + inset(ARROW, 0.68, 42, 34)
    ),
    "Trash": (
        path("M14 19H50L46 58H18Z", IRON_FILL)
        + line("M25 27L26 50M32 27V50M39 27L38 50", INK, 2)
        + rect(25, 6, 14, 9, GOLD_FILL, 3)
        + rect(9, 12, 46, 8, GOLD_FILL, 3)
    ),
    "Copy": (
        rect(9, 6, 33, 40, GOLD_FILL, 4)
        + rect(22, 18, 33, 40, PAPER_FILL, 4)
        + line("M29 30H48M29 38H48M29 46H41", things.WRITING, 2.4)
    ),
    "Download": stroke("M10 42V55H54V42", width=5) + path("M26 6V25H15L32 45L49 25H38V6Z", JADE_FILL),
}


def music(fill):
    """Two joined notes."""
    return path("M21 14L54 6V42A9 8 0 1 1 48 35V20L27 25V49A9 8 0 1 1 21 42Z", fill)


def speaker(fill):
    """A loudspeaker and its waves."""
    waves = path("M40 22Q48 32 40 42L44 45Q54 32 44 19ZM48 14Q62 32 48 50L52 53Q69 32 52 11Z", fill, stroke_width=1.8)
    return path("M5 24H16L33 9V55L16 40H5Z", fill) + waves


def phone(fill):
    """A phone that shakes."""
    tremor = path("M11 18L4 27L8 32L4 37L11 46L14 43L10 37L14 32L10 27L14 21Z", fill, stroke_width=1.6)
    return mirrored(tremor, 32) + rect(18, 6, 28, 52, fill, 5) + rect(22, 12, 20, 36, "#2a1a1c", 2)


def title_ribbon(fill):
    """The banner that carries a title."""
    tail = path("M14 27H2L7 37L2 47H18Z", fill)
    cloth = path("M11 20Q32 13 53 20V41Q32 34 11 41Z", fill)
    studs = flat(path("M32 20L38 27L32 34L26 27Z", INK), mirrored(circle(20, 29, 2, INK), 32))
    return mirrored(tail, 32) + cloth + studs


def sprites():
    """Every sign, and each setting on and off."""
    yield from icons(SIGNS, "Icon_")
    yield icon("Icon_Title", title_ribbon(RED_FILL))
    for name, draw in {"Bgm": music, "Sound": speaker, "Phone": phone, "VanrokTitle": title_ribbon}.items():
        yield icon(f"Setting_Icon_{name}_On", draw(GOLD_FILL))
        yield icon(f"Setting_Icon_{name}_Off", draw(SWITCHED_OFF) + STRIKE)
