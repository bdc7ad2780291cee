"""The hero's stats, and the buffs and mind arts that raise them."""

from icons import arms, glyphs, things
from icons.style import badged, deep, icon, icons, inset, roundel, stroke
from studio.palette import BLUE_FILL, GOLD_FILL, PAPER_FILL, RED_FILL, VIOLET_FILL, WHITE
from studio.svg import path, rect

RED = "#d9442a"
BLUE = "#3a82d8"
GREEN = "#3fae86"
PURPLE = "#9360d7"
AMBER = "#e0962c"


def swift_boot():
    """A boot that leaves streaks behind."""
    boot = path("M26 7H46L44 36Q58 42 59 54H22Q20 40 26 34Z", BLUE_FILL)
    trim = rect(24, 6, 24, 8, GOLD_FILL, 2) + rect(21, 51, 39, 6, PAPER_FILL, 2)
    return boot + trim + stroke("M6 24H17M4 35H14M7 46H13", width=2.5)


def bitten(drawing):
    """A drawing that fangs sink into."""
    jaw = path("M10 6Q32 13 54 6L47 31L41 16H23L17 31Z", WHITE)
    return inset(drawing, 0.86, y=37) + jaw


def reflecting_shield():
    """A shield that turns a blow back."""
    rebound = stroke("M7 12L30 31L13 46", "#fff2c8", 4) + path("M3 56L8 38L21 52Z", "#fff2c8")
    return inset(glyphs.shield(VIOLET_FILL), 0.9, 38) + rebound


def raised(drawing):
    """A drawing marked as the greater form of its stat."""
    return badged(drawing, glyphs.rising_arrow())


STATS = {
    "Attack": arms.weapon("Sword"),
    "Defense": glyphs.shield(),
    "Health": glyphs.heart(),
    "Mana": glyphs.drop(),
    "AttackSpeed": glyphs.bolt(),
    "MoveSpeed": swift_boot(),
    "Critical": glyphs.target(),
    "CriticalDamage": glyphs.burst(),
    "UpgradeCritical": raised(glyphs.target()),
    "UpgradeCriticalDamage": raised(glyphs.burst()),
    "Reflection": reflecting_shield(),
    "HealthAbsorption": bitten(glyphs.heart()),
    "ManaAbsorption": bitten(glyphs.drop()),
    "Power": glyphs.flame(RED_FILL, "#ffd27a") + inset(arms.crossed(), 0.7, y=39),
}
BUFFS = {
    1000: (RED, STATS["Attack"]),
    2000: (BLUE, STATS["AttackSpeed"]),
    3000: (GREEN, STATS["Defense"]),
    4000: (AMBER, STATS["Critical"]),
    5000: (RED, STATS["CriticalDamage"]),
    6000: (PURPLE, STATS["Reflection"]),
    7000: (GREEN, STATS["HealthAbsorption"]),
    8000: (PURPLE, STATS["ManaAbsorption"]),
}
MIND_ARTS = {
    "Hp_Up_Val_100": (GREEN, STATS["Health"]),
    "Defense_Up_Val_200": (BLUE, STATS["Defense"]),
    "Attack_Up_Val_300": (RED, STATS["Attack"]),
    "Mp_Up_Val_400": (PURPLE, STATS["Mana"]),
    "Attack_Speed_Val_500": (BLUE, STATS["AttackSpeed"]),
    "Move_Speed_Val_600": (GREEN, STATS["MoveSpeed"]),
    "Critical_Chance_Val_700": (AMBER, STATS["Critical"]),
    "Critical_Damage_Val_800": (RED, STATS["CriticalDamage"]),
    "Enemy_HP_Absorption_Val_900": (PURPLE, STATS["HealthAbsorption"]),
    "Upgrade_Critical_Chance_Val_1000": (PURPLE, STATS["UpgradeCritical"]),
    "Upgrade_Critical_Damage_Val_1100": (PURPLE, STATS["UpgradeCriticalDamage"]),
    "Attack_Up_Per_1200": (RED, raised(STATS["Attack"])),
    "Gold_Up_Val_1300": (AMBER, raised(things.coin())),
    "Training_Up_Val_1400": (BLUE, raised(things.tally())),
}


def sprites():
    """Every stat, buff and mind art."""
    yield from icons(STATS, "Icon_")
    for buff_id, (colour, drawing) in BUFFS.items():
        yield icon(f"BuffName_Title_{buff_id}", roundel(colour) + inset(drawing, 0.7))
    for key, (colour, drawing) in MIND_ARTS.items():
        tablet = rect(3, 3, 58, 58, GOLD_FILL, 12) + rect(6.5, 6.5, 51, 51, deep(colour), 9, stroke_width=1.2)
        yield icon(key, tablet + inset(drawing, 0.74))
