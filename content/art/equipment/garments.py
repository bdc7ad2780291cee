"""Armour and shoes. A rarity has its own cut; a set has its own shoulders and heels, and bears its crest."""

from equipment.finishes import FINISHES, OUTLINE, WOOD
from icons.style import flat, icon, inset
from studio.palette import INK, PAPER_FILL, WHITE, darken
from studio.shapes import mirrored
from studio.svg import circle, line, path, place, rect

# The left shoulder guard of each armour.
SHOULDERS = {
    "2": "M21 10Q8 11 6 26L18 27Z",
    "3": "M22 9Q5 8 4 22L9 22L5 30L18 28Z",
    "4": "M22 10Q12 11 4 5Q3 14 7 18L3 28L18 27Z",
    "Set1": "M22 11L17 3L15 10L8 5L9 13L2 12L6 20L3 29L18 27Z",
    "Set2": "M22 10Q9 7 2 17L8 18L2 26L9 24L6 35L13 29L14 36L19 26Z",
    "Set3": "M22 9Q4 6 3 23L5 32L8 26L11 33L13 26L17 31L19 24Z",
    "Set4": "M22 11Q11 14 8 2Q1 10 6 18Q2 22 4 30L18 27Z",
    "Set5": "M22 12Q13 10 11 2Q7 7 9 12L2 8Q2 16 7 19L2 21Q6 29 18 27Z",
    "Set6": "M22 10L9 4L12 12L2 14L9 19L3 31L18 26Z",
    "Set7": "M22 9L11 7L3 15L3 27L10 32L19 27Z",
    "Set8": "M22 11Q15 3 7 6Q7 11 10 14Q3 15 2 22Q6 25 10 24Q8 30 11 34Q18 31 19 24Z",
}
# What streams from the back of each boot.
HEELS = {
    "4": "M22 22Q13 21 8 13Q7 22 12 26L9 28Q14 34 23 33Z",
    "Set1": "M22 14L10 11L15 20L6 21L14 28L7 33L22 37Z",
    "Set2": "M22 20Q10 18 3 7Q2 17 8 21L3 22Q6 29 12 29L9 32Q16 37 23 33Z",
    "Set3": "M22 14Q12 14 10 22L15 21L11 30L17 27L15 36L23 31Z",
    "Set4": "M23 26Q11 28 8 13Q1 34 23 37Z",
    "Set5": "M22 22Q14 18 15 7Q8 14 11 21L4 16Q3 27 11 31L5 34Q14 41 23 35Z",
    "Set6": "M22 19L7 10L12 21L3 22L13 29L8 38L23 33Z",
    "Set7": "M22 16L13 18L9 27L13 36L23 38Z",
    "Set8": "M23 26Q19 13 9 13Q8 20 12 24Q6 24 3 29Q11 39 23 34Z",
}


def tunic(finish):
    """A patched coat of cloth."""
    coat = path("M23 9H41L58 22L52 35L44 30L48 57L38 55L32 58L16 56L20 30L12 35L6 22Z", finish.fabric)
    collar = line("M24 10L33 24M40 10L26 35", darken(finish.cloth, 0.5), 3.5)
    patch = rect(35, 44, 8, 8, finish.plate, stroke_width=1, stroke_dasharray="1.5 1.5")
    return coat + collar + rect(19, 34, 26, 5, finish.trim, 2) + line("M28 39L25 49M29 39L31 47", "#e8d4a4", 2) + patch


def armour(finish, shoulder):
    """A cuirass over a skirt of plates."""
    sleeve = path("M19 18L8 27L11 39L20 34Z", finish.fabric)
    tasset = path("M20 42L12 57L27 59L30 42Z", finish.plate) + line("M18 48L28 49M16 53L27 54", INK, 0.9, opacity=0.6)
    apron = path("M25 42H39V56L32 62L25 56Z", finish.fabric)
    chest = path("M20 9Q32 17 44 9L47 28L43 42H21L17 28Z", finish.plate)
    rows = "".join(f"M{x} {y}q2 3 4 0" for y in (22, 27, 32) for x in range(20, 44, 4))
    collar = path("M22 6Q32 12 42 6L44 11Q32 22 20 11Z", finish.fabric)
    guard = path(shoulder, finish.trim)
    guard += finish.bead(13, 19, 3) if finish.crest else line("M8 23L18 24", WHITE, 1.4, opacity=0.6)
    belt = rect(19, 39, 26, 6, finish.trim, 2) + finish.bead(32, 42, 3.4)
    if finish.crest:
        boss = circle(32, 27, 11, darken(finish.cloth, 0.4), stroke_width=1.2) + finish.emblem(32, 27, 21)
    else:
        boss = circle(32, 27, 6.5, finish.trim) + finish.bead(32, 27, 3.8)
    scales = line(rows, INK, 0.8, opacity=0.45)
    return apron + mirrored(sleeve + tasset, 32) + chest + scales + collar + mirrored(guard, 32) + belt + boss


def sandals(finish):
    """A pair of straw sandals."""
    sole = path("M0-25Q11-25 11-10Q10 0 8 8Q9 24 0 24Q-9 24-8 8Q-12-4-11-12Q-10-25 0-25Z", finish.trim)
    weave = line("".join(f"M-7 {y}H7" for y in range(-19, 21, 4)), INK, 0.7, opacity=0.4)
    sandal = sole + weave + path("M0-17L12 1L9 5L0-9L-9 5L-12 1Z", finish.plate)
    return mirrored(place(sandal, 19, 32, rotate=-9), 32)


def boot(finish, heel):
    """A boot with an upturned toe."""
    leg = "M21 11H40L38 35Q43 44 51 43L56 38Q59 51 51 54H20Q17 44 22 36Z"
    sole = path("M19 53H52L55 51Q54 59 48 59H19Z", PAPER_FILL)
    toe = path("M43 41Q47 44 51 43L56 38Q59 51 51 54H42Q40 47 43 41Z", finish.trim)
    greave = path("M21 14H40L38 35L30 41L22 36Z", finish.plate)
    cuff = path("M18 8H43L42 16L30 19L19 16Z", finish.trim)
    if finish.crest:
        ornament = circle(30, 29, 9, darken(finish.cloth, 0.4), stroke_width=1.1) + finish.emblem(30, 29, 17)
    else:
        ornament = line("M23 23H38M23 32H37", INK, 0.9, opacity=0.5) + finish.bead(30, 27.5, 3.6)
    streamer = path(heel, finish.trim) if heel else ""
    gleam = flat(path("M22 42Q20 47 22 51H24Q23 46 24 43Z", WHITE, opacity=0.4))
    return inset(streamer + path(leg, finish.fabric) + gleam + greave + toe + sole + cuff + ornament, 1.06, 33, 30)


def sprites():
    """Every armour and pair of shoes."""
    for name, finish in FINISHES.items():
        is_humble = finish is WOOD
        yield icon(f"Equipment_Armor_{name}", tunic(finish) if is_humble else armour(finish, SHOULDERS[name]), OUTLINE)
        yield icon(f"Equipment_Shoes_{name}", sandals(finish) if is_humble else boot(finish, HEELS.get(name)), OUTLINE)
