"""The 24 weapons. Each is drawn upright about the origin, its edge to the right, then laid on the diagonal."""

from dataclasses import replace

from equipment.finishes import FINISHES, OUTLINE
from icons.glyphs import bolt
from icons.style import CENTRE, flat, icon, inset
from studio.brush import brush
from studio.palette import INK, RED_FILL, STEEL_FILL, WHITE, WOOD_FILL
from studio.shapes import mirrored, polar, star
from studio.svg import circle, ellipse, line, path, place, rect

# How far below the origin the hand closes.
GRIPS = {"Sword": 27, "Axe": 24, "Spear": 18, "Mace": 25}
# Unpolished steel, for a blade whose fittings are humbler.
PLAIN_STEEL = "#b8c8d4"


def wrapping(finish, top, bottom, half_width=2.6):
    """A grip bound in cloth."""
    turns = "".join(f"M{-half_width} {y + 1.5}L{half_width} {y}" for y in range(top + 2, bottom - 1, 3))
    return rect(-half_width, top, 2 * half_width, bottom - top, finish.fabric, 1) + line(turns, INK, 0.7, opacity=0.6)


def hilt(finish):
    """A sword's grip and pommel."""
    return wrapping(finish, 20, 34, 2.4) + circle(0, 36, 3.2, finish.trim)


def tassel(fill):
    """The cord that streams from a pommel."""
    return brush([(0, 36, 1.5), (6, 32, 3), (10, 26, 4.5), (15, 21, 0)], fill, stroke_width=1.1)


def haft(finish, top, shaft=None):
    """The handle of an axe or a mace."""
    handle = rect(-2.3, top, 4.6, 36 - top, shaft or finish.plate, 1.5)
    return handle + wrapping(finish, 17, 32) + path("M-3.4 33H3.4L2.4 38H-2.4Z", finish.trim)


def pole(finish, shaft):
    """The shaft of a spear."""
    bands = rect(-2.4, 6, 4.8, 3, finish.trim, stroke_width=1) + path("M-2.4 35H2.4L0 42Z", finish.trim)
    return rect(-1.8, -16, 3.6, 52, shaft) + wrapping(finish, 12, 25, 2.2) + bands


def plume(fill):
    """The horsehair below a spear's head."""
    return path("M-2-15Q-9-10-8 0L-4-4L-3 3L0-3L3 3L4-4L8 0Q9-10 2-15Z", fill)


def wayfarer_sword(finish):
    """A plain straight blade of grey steel on a humble grip: the hero's first sword, as his portraits show it."""
    blade = path("M0-39L4.4-31V18H-4.4V-31Z", replace(finish, body=PLAIN_STEEL).blade)
    return blade + hilt(finish) + rect(-7.5, 16.5, 15, 4.5, finish.trim, 2)


def iron_sabre(finish):
    """A soldier's curved sabre."""
    blade = path("M-3 18Q-1-8-5-26L-3-28L-4-38Q8-28 7-14Q6 2 3.5 18Z", finish.blade)
    return blade + hilt(finish) + ellipse(0, 19, 8, 3, finish.trim) + finish.bead(0, 36, 2.6)


def steel_sword(finish):
    """A straight, double-edged sword."""
    blade = path("M0-41L4.6-32V17H-4.6V-32Z", finish.blade)
    guard = path("M0 12L5 16L11 13Q10 22 0 23Q-10 22-11 13L-5 16Z", finish.trim)
    return tassel(finish.fabric) + blade + hilt(finish) + guard + finish.bead(0, 18, 2.4)


def winged_sword(finish):
    """A waisted blade with a winged guard."""
    blade = path("M0-42L6.5-28Q2.5-10 4 4L7 8L4 17H-4L-7 8L-4 4Q-2.5-10-6.5-28Z", finish.blade)
    wing = path("M0 15Q8 16 14 7Q15 14 12 17L14 19Q8 24 0 23Z", finish.trim)
    runes = line("M0-26V-20M0-16V-14M0-10V6", finish.jewel, 1.4)
    return blade + runes + hilt(finish) + mirrored(wing) + finish.bead(0, 18.5, 3.4)


def dragon_sword(finish):
    """A finned blade that springs from a dragon's jaws."""
    blade = path("M-4 14V2L-8-3L-4.5-5L-8.5-13L-4.5-14L-8-23L-4-23Q-4-34 1-42Q9-28 7-10L5 14Z", finish.blade)
    scales = line("M-1-22q2 3 4 0M-1-15q2 3 4 0M-1-8q2 3 4 0M-1-1q2 3 4 0", WHITE, 1)
    return tassel(RED_FILL) + blade + scales + hilt(finish) + finish.emblem(0, 14, 23, rotate=-90)


def crane_sword(finish):
    """A slender blade that rises from a crescent moon."""
    blade = path("M0-43Q5-30 3.4 16H-3.4Q-5-30 0-43Z", finish.blade)
    moon = path("M-8 0A13 13 0 1 0 8 0A9.6 9.6 0 1 1-8 0Z", finish.stone)
    feather = path("M2 20Q11 17 19 19Q15 23 12 22Q9 27 2 24Z", finish.trim, stroke_width=1.2)
    return blade + mirrored(feather) + hilt(finish) + moon + circle(0, 19, 2.8, RED_FILL, stroke_width=1.2)


def hatchet(finish):
    """A woodcutter's axe, lashed together."""
    head = path("M-6-24H3L15-27Q19-18 15-8L3-13H-6Z", "#8c8884")
    head += flat(path("M12-25L15-26Q18-18 15-9L12-10Z", "#d0ccc4"))
    return haft(finish, -30, WOOD_FILL) + head + line("M-3-24L3-13M3-24L-3-13", "#e8d4a4", 1.8)


def bearded_axe(finish):
    """An iron axe with a long lower edge."""
    head = path("M-8-23H3Q10-23 14-28Q24-14 17 3L10 0Q12-11 3-12H-8Z", finish.plate)
    edge = line("M14.5-24Q21-13 16 0", WHITE, 1.6, opacity=0.8)
    socket = rect(-4, -25, 8, 15, finish.trim, 2) + finish.bead(0, -17.5, 2.6)
    return haft(finish, -31, WOOD_FILL) + head + edge + socket


def crescent_axe(finish):
    """A crescent blade with a spike behind and above."""
    head = path("M2-20Q12-20 12-30Q32-12 14 7Q14-8 2-9Z", finish.plate) + path("M-2-20L-16-14L-2-9Z", finish.plate)
    edge = line("M15-24Q26-12 17 1", WHITE, 1.8, opacity=0.8)
    socket = path("M0-39L3.5-27H-3.5Z", finish.trim) + rect(-4, -23, 8, 17, finish.trim, 2)
    return haft(finish, -28) + head + edge + socket + finish.bead(0, -14.5, 2.8)


def twin_axe(finish):
    """Two blades like a moth's wings."""
    wing = path("M2-18Q11-19 11-30Q24-22 22-13L19-11L22-8Q21 2 12 6Q12-6 2-7Z", finish.plate)
    wing += line("M14-24Q20-19 19-14M19-7Q18-2 15 1", WHITE, 1.5, opacity=0.8)
    socket = path("M0-38L4-24L0-20L-4-24Z", finish.trim) + path("M0-23L7-12.5L0-2L-7-12.5Z", finish.trim)
    return haft(finish, -24) + mirrored(wing) + socket + finish.bead(0, -12.5, 3.2)


def tiger_axe(finish):
    """A striped blade, with claws behind."""
    head = path("M2-20Q11-22 10-32Q36-12 13 12Q15-4 2-6Z", finish.plate)
    stripes = flat(path("M20-20L11-16L22-16ZM23-11L12-10L23-7ZM21-2L13-4L19 2Z", INK))
    claws = "".join(path(f"M-4 {y}Q-14 {y - 3}-19 {y + 6}Q-12 {y + 3}-4 {y + 5}Z", finish.trim) for y in (-21, -14, -7))
    spike = path("M0-39L3.5-26H-3.5Z", finish.trim)
    return haft(finish, -27) + spike + claws + head + stripes + finish.emblem(0, -13, 20)


def ox_axe(finish):
    """Two horned blades whose edges still glow."""
    wing = path("M2-17Q12-18 9-33Q26-22 25-10Q24 2 13 9Q14-3 2-5Z", finish.trim)
    wing += flat(path("M2-16Q13-17 13-26Q21-18 20-10Q20-3 16 1Q13-5 2-6Z", finish.plate))
    cracks = line("M10-11L14-13L17-9L20-11", finish.jewel, 1)
    return haft(finish, -22) + mirrored(wing + cracks) + finish.emblem(0, -15, 24, finish.stone)


def flint_spear(finish):
    """A flint lashed to a pole."""
    head = path("M0-39L5-30L6-23L2-15H-2L-6-24L-4-31Z", "#9c9894") + flat(path("M0-37L4.4-29L5-23L1-16Z", "#6c6864"))
    return pole(finish, WOOD_FILL) + head + rect(-3, -18, 6, 8, finish.trim, 1.5) + line("M-3-15H3M-3-12.5H3", INK, 0.7)


def tasselled_spear(finish):
    """A leaf of iron over a green plume."""
    head = path("M0-42Q8-27 5-22L1.5-16H-1.5L-5-22Q-8-27 0-42Z", finish.blade)
    return pole(finish, WOOD_FILL) + plume(finish.fabric) + head + finish.bead(0, -15, 3.2)


def halberd(finish):
    """A point with a crescent at its side."""
    moon = rect(0, -21, 9, 2.6, finish.trim) + rect(0, -14, 9, 2.6, finish.trim)
    moon += path("M14-28Q0-16 14-3Q9-16 14-28Z", finish.trim) + path("M-1-20L-11-16L-1-13Z", finish.plate)
    head = path("M0-43L5-30L2-22H-2L-5-30Z", finish.blade)
    return pole(finish, finish.body) + moon + head + rect(-3, -23, 6, 14, finish.trim, 2) + finish.bead(0, -16, 2.2)


def trident(finish):
    """Three barbed points."""
    tine = path("M1-11Q13-12 12-22L10-32L6-22L8-21Q8-16 1-16Z", finish.trim)
    head = path("M0-43L5-30L2.2-28V-14H-2.2V-28L-5-30Z", finish.blade)
    collar = path("M0-19L5.5-12L0-4L-5.5-12Z", finish.trim) + finish.bead(0, -12, 2.6)
    return pole(finish, finish.body) + place(plume(finish.fabric), 0, 6) + mirrored(tine) + head + collar


def phoenix_spear(finish):
    """A flame for a point, between gold wings."""
    wing = path("M1-10Q16-10 15-27Q12-22 9-21L9-25Q6-19 1-18Z", finish.trim)
    streamer = brush([(1, -10, 3), (8, -4, 4.5), (7, 4, 3.5), (13, 12, 0)], finish.fabric, stroke_width=1.1)
    head = path("M0-43Q3-36 6-31Q8-24 2-15H-2Q-8-24-6-31Q-3-36 0-43Z", finish.blade)
    core = flat(path("M0-33Q4-25 0-18Q-4-25 0-33Z", "#ffe27a"))
    return pole(finish, finish.body) + mirrored(streamer + wing) + head + core + finish.bead(0, -13, 3.6)


def serpent_spear(finish):
    """A waving blade, and a snake coiled below it."""
    head = brush([(0, -13, 6), (-2.5, -20, 8), (2.5, -27, 7), (-1.5, -34, 5), (0, -43, 0)], finish.stone)
    coils = [(-3, 11, 0), (4, 6, 3), (-4, 0, 3.6), (4, -6, 4), (-5, -11, 4.2), (-10, -15, 4)]
    snake = brush(coils, finish.trim, stroke_width=1.2) + path("M-7-15L-10-19L-16-20L-14-14L-10-12Z", finish.trim)
    spark = inset(bolt(finish.trim), 0.3, 11, -19, rotate=20)
    return pole(finish, finish.body) + head + rect(-4.5, -15, 9, 4, finish.plate, 2) + snake + spark


def club(finish):
    """A knotted length of wood."""
    wood = path("M-2.5 16L-5-6L-9-11L-7-14L-8-25Q-7-35 0-35Q8-35 8-25L7-20L10-17L6-10L2.5 16Z", finish.blade)
    grain = line("M-3-28Q-4-18-2-10M3-8L1 6", INK, 0.8, opacity=0.5)
    grain += ellipse(3, -22, 1.6, 2.6, "none", stroke_width=0.8)
    return haft(finish, 10, WOOD_FILL) + wood + grain


def studded_mace(finish):
    """An iron drum set with studs."""
    studs = "".join(path(f"M6 {y - 3}L12 {y}L6 {y + 3}Z", STEEL_FILL, stroke_width=1.2) for y in (-24, -17, -10))
    bands = rect(-7.5, -32, 15, 4, finish.trim, 2) + rect(-7.5, -6, 15, 4, finish.trim, 2)
    beads = "".join(finish.bead(0, y, 2.1) for y in (-23, -17, -11))
    return haft(finish, -8, WOOD_FILL) + mirrored(studs) + rect(-7, -30, 14, 26, finish.blade, 2) + bands + beads


def melon_hammer(finish):
    """A ribbed ball."""
    ribs = ellipse(0, -17, 8.5, 14, "none", stroke_width=1) + ellipse(0, -17, 3, 14, "none", stroke_width=1)
    caps = path("M0-40L4.5-29H-4.5Z", finish.trim) + path("M-7-6H7L3 2H-3Z", finish.trim)
    gleam = line("M-11-20Q-10-25-7-27", WHITE, 1.6, opacity=0.8)
    return haft(finish, -4) + circle(0, -17, 14, finish.plate) + ribs + gleam + caps + finish.bead(0, -3, 2.2)


def morning_star(finish):
    """A ball of silver spikes."""
    spikes = star(0, -15, 22, 11, finish.trim, points=8)
    return haft(finish, -4) + spikes + circle(0, -15, 12.5, finish.plate) + finish.bead(0, -15, 5)


def tortoise_hammer(finish):
    """A plated shell between two striking faces."""
    face = path("M11-25L17-24Q22-15 17-5L11-4Z", finish.trim)
    shell = path("M-13-26Q0-34 13-26V-3Q0 4-13-3Z", finish.plate)
    plates = line("M0-22L6-18.5V-11.5L0-8L-6-11.5V-18.5ZM0-22V-29M0-8V-1", finish.jewel, 1.2)
    seams = mirrored(line("M6-18.5L12-22M6-11.5L12-8", finish.jewel, 1.2))
    spike = path("M0-39L4.5-29H-4.5Z", finish.trim)
    return haft(finish, -4) + spike + mirrored(face) + shell + plates + seams + finish.bead(0, -15, 3.2)


def lotus_mace(finish):
    """A golden bud that opens from pink petals."""
    bud = path("M0-39Q15-25 11-13Q8-5 0-5Q-8-5-11-13Q-15-25 0-39Z", finish.plate)
    bud += line("M0-37Q-8-22-3-8M0-37Q8-22 3-8", INK, 1)
    petals = path("M0-1Q19-1 20-19Q5-17 0-1Z", finish.fabric) + path("M0-1Q14-8 10-23Q0-15 0-1Z", finish.trim)
    heart = path("M0 0Q-8-10 0-20Q8-10 0 0Z", finish.trim)
    return haft(finish, -4, finish.body) + bud + mirrored(petals) + heart + finish.bead(0, 1, 3.4)


DESIGNS = {
    "Sword": {
        "1": wayfarer_sword, "2": iron_sabre, "3": steel_sword, "4": winged_sword,
        "Set1": dragon_sword, "Set2": crane_sword,
    },
    "Axe": {"1": hatchet, "2": bearded_axe, "3": crescent_axe, "4": twin_axe, "Set3": tiger_axe, "Set4": ox_axe},
    "Spear": {
        "1": flint_spear, "2": tasselled_spear, "3": halberd, "4": trident,
        "Set5": phoenix_spear, "Set6": serpent_spear,
    },
    "Mace": {
        "1": club, "2": studded_mace, "3": melon_hammer, "4": morning_star,
        "Set7": tortoise_hammer, "Set8": lotus_mace,
    },
}


def sprites():
    """Every weapon, with its pivot on the grip."""
    for kind, designs in DESIGNS.items():
        grip = polar(CENTRE, CENTRE, GRIPS[kind], 135)
        for name, design in designs.items():
            drawing = place(design(FINISHES[name]), CENTRE, CENTRE, rotate=45)
            yield icon(f"Equipment_{kind}_{name}", drawing, OUTLINE, pivot=grip)
