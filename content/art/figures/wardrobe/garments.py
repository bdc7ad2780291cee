"""The torso with what is worn on it, and the skirts below it. The origin is the middle of the belt."""

from figures.ink import dot, fold, lit, mark, patch, stroke
from studio.brush import spline
from studio.palette import GOLD_FILL, darken, lighten, mix
from studio.shapes import around
from studio.svg import circle, ellipse, line, linear, path, place

TORSO = "M-19 4Q-18-24-27-56Q-25-70-8-74L10-74Q26-70 27-54Q26-34 19-18L19 4Z"


def torso(look):
    """The trunk, in the main cloth."""
    return path(TORSO, lit(look.cloth)) + fold(look.cloth, (-17, -54), (-13, -34), (-12, -12))


def belt(look):
    """A broad sash with a gold clasp."""
    band = path("M-21-11Q0-7 21-11L21 4Q0 8-21 4Z", lit(look.accent))
    return band + line("M-19-3Q0 1 19-4", darken(look.accent, 0.35), 1, opacity=0.8) + circle(5, -2, 5.2, GOLD_FILL)


def lapels(look):
    """A crossed collar."""
    throat = patch("M-7-74L12-74L4-52Z", darken(look.skin, 0.12))
    under = mark(darken(look.lining, 0.2), (-9, -73, 4), (-3, -58, 5), (4, -48, 3))
    return throat + under + mark(look.lining, (13, -73, 4), (4, -48, 5.5), (-11, -12, 2))


def neckerchief(look):
    """A scarf wound about the neck."""
    return stroke(lit(look.accent), (-16, -72, 11), (1, -65, 14), (18, -69, 8))


def bare_chest(look):
    """No shirt at all."""
    muscles = "M-16-46Q-6-38 3-46Q12-38 22-46M3-62L3-18M-7-31Q3-28 13-31M-6-21Q3-18 12-21"
    return path(TORSO, lit(look.skin)) + line(muscles, darken(look.skin, 0.4), 1.3, opacity=0.8)


def open_vest(look):
    """A vest that hangs open over the chest."""
    panels = path("M-19 0Q-18-24-27-56Q-25-70-8-74Q0-40-6 0Z", look.cloth)
    panels += path("M19 0L19-18Q26-34 27-54Q26-70 12-74Q18-40 14 0Z", look.cloth)
    return bare_chest(look) + panels + line("M-8-72Q0-40-6-8M12-72Q18-40 14-8", look.trim, 1.8)


def kasaya(look):
    """A monk's patched robe, over one shoulder."""
    robe = path("M-27-56Q-25-72-8-75Q2-42 22-26L19 0L-19 0Q-18-24-27-56Z", lit(look.accent))
    seams = line("M-8-73Q2-42 21-26M-22-50L-4-56M-18-30L7-39M-12-52L-4-12M4-37L9-12", look.trim, 1.2)
    return robe + seams


def beads(look):
    """A string of prayer beads."""
    string = spline([(-14, -70), (-11, -48), (3, -36), (16, -48), (18, -70)], 3)
    wood = mix(look.trim, "#6e3018", 0.65)
    return "".join(circle(x, y, 4, wood) + dot(x + 1, y - 1.3, 1.2, look.trim) for x, y in string)


def _scales(left, top, columns, rows, colour):
    corners = [(left + 8 * column + 4 * (row % 2), top + 7 * row) for row in range(rows) for column in range(columns)]
    return line("".join(f"M{x} {y}Q{x + 4} {y + 8} {x + 8} {y}" for x, y in corners), colour, 1, opacity=0.65)


def cuirass(look):
    """Scale armour with a mirror over the heart."""
    plate = path("M-22-60Q0-68 24-60Q25-36 18-12L-17-12Q-17-36-22-60Z", lit(lighten(look.cloth, 0.1)), stroke=look.trim)
    mirror = circle(1, -44, 10, GOLD_FILL) + circle(1, -44, 5.5, lit(look.accent))
    return plate + _scales(-17, -56, 4, 6, look.trim) + mirror


def fur_collar(look):
    """A thick pelt about the shoulders."""
    pelt = "M-30-52L-35-62L-29-65L-30-75L-19-76L-12-83L4-75L18-80L23-73L32-69L29-61L32-52L21-53L16-43L8-50L0-40L-7-50"
    return path(pelt + "L-17-44L-21-54Z", lit(look.lining)) + fold(look.lining, (-20, -68), (0, -58), (20, -66))


def cloud_collar(look):
    """The lobed collar and the rank badge of the court."""
    lobes = "M-29-56Q-27-73-8-76L11-76Q28-72 29-55Q22-48 15-55Q12-42 2-42Q-9-42-12-55Q-20-47-29-56Z"
    badge = place(around(ellipse(4.5, 0, 3.6, 2.3, look.trim, stroke="none"), 0, 0, 6), 1, -26)
    return path(lobes, lit(look.accent), stroke=look.trim, stroke_width=1.8) + badge + dot(1, -26, 2, look.accent)


def baldric(look):
    """A studded strap across the chest."""
    studs = "".join(dot(-15 + 8 * step, -62 + 11 * step, 1.6, look.trim) for step in range(5))
    return stroke("#5e3a24", (-20, -69, 8), (0, -41, 8), (20, -14, 8)) + studs


def coat_tails(look):
    """The split tails of a swordsman's coat."""
    tails = path("M-18-4Q-40 26-86 38Q-66 50-48 46Q-58 60-76 68Q-30 76-2 44Q2 62-2 78Q34 50 20-4Z", lit(look.cloth))
    hems = line("M-68 67Q-30 71-4 41M19 22Q20 50 3 70", look.trim, 1.7)
    return tails + hems + fold(look.cloth, (-12, 12), (-28, 32), (-52, 41))


def tunic(look):
    """A short, practical hem."""
    hem = path("M-19-4Q-26 18-44 36Q-20 48-1 36L3 26L8 40Q24 40 33 30Q22 14 20-4Z", lit(look.cloth))
    return hem + line("M-38 35Q-20 44-3 34M10 37Q22 37 29 30", look.trim, 1.7)


def rags(look):
    """A hem in tatters."""
    outline = "M-19-4Q-28 20-50 42L-30 38L-30 54L-14 42L-4 60L6 42L20 52L22 36L36 38Q22 16 20-4Z"
    return path(outline, lit(look.cloth)) + fold(look.cloth, (-8, 8), (-12, 24), (-20, 38))


def long_robe(look):
    """A robe to the shins, with an embroidered apron."""
    robe = path("M-19-4Q-30 50-80 88Q-46 104-14 96Q18 104 46 90Q28 44 20-4Z", lit(look.cloth))
    hem = line("M-72 87Q-46 99-14 92Q18 99 41 88", look.trim, 3)
    apron = path("M-3 0L13 0L21 68L11 80L-1 70Z", lit(look.accent), stroke=look.trim)
    folds = fold(look.cloth, (-12, 14), (-24, 54), (-48, 86), 4) + fold(look.cloth, (-7, 40), (-11, 66), (-20, 88))
    return robe + folds + hem + apron + circle(10, 58, 3.5, look.trim)


def tassets(look):
    """Armoured plates over the thighs."""
    plate = path("M-15 0L15 0L20 46Q0 56-20 46Z", lit(lighten(look.cloth, 0.1)), stroke=look.trim, stroke_width=1.6)
    plate += _scales(-14, 10, 3, 5, look.trim)
    flap = path("M-7 0L11 0L13 54L2 66L-9 54Z", lit(look.accent))
    return place(plate, -11, -3, rotate=27) + place(plate, 11, -3, rotate=-24) + flap


def petals(look):
    """A skirt of layered petals."""
    petal = "M0-4Q-24 34 0 86Q24 34 0-4Z"
    outer = path(petal, linear(look.cloth, look.cloth, look.accent))
    inner = path(petal, linear(look.lining, lighten(look.accent, 0.3)))
    long_petals = "".join(place(outer, -angle / 5, 0, rotate=angle) for angle in (52, -26, 32, -6, 13))
    return long_petals + "".join(place(inner, -angle / 4, 0, 0.58, angle) for angle in (44, -32, 18, -8))


def pelt_kilt(look):
    """A striped hide."""
    hide = path("M-20-4L-38 34L-22 32L-14 50L0 38L14 48L20 32L32 32L20-4Z", lit(look.trim))
    return hide + "".join(mark(look.hair, (x * 0.7, 6, 0), (x, 18, 5), (x * 1.1, 33, 0)) for x in (-21, -9, 4, 16))


def vapour(look):
    """A shroud that thins into mist where legs should be."""
    shroud = "M-19-4Q-26 36-92 62Q-60 68-44 62Q-62 88-100 98Q-50 104-22 80Q-26 100-44 112Q36 84 20-4Z"
    mist = patch(shroud, linear(look.cloth, look.cloth, (look.accent, 0.55)))
    return mist + fold(look.cloth, (0, 10), (-10, 48), (-50, 86)) + fold(look.cloth, (12, 20), (6, 60), (-16, 92))
