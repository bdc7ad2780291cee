"""Hats, helmets, crowns and horns, drawn about the middle of the skull."""

from figures.ink import dot, fold, lit, stroke
from studio.palette import GOLD_FILL, INK, darken, mix
from studio.svg import circle, ellipse, line, linear, path, place

CONE = "M-48 4Q-20-7 0-27Q20-7 48 4Q0 13-48 4Z"
CONE_RIBS = "M0-25L-29 6M0-25L-12 8M0-25L8 8M0-25L26 6M-23-7Q0-1 23-7"


def straw_hat(_look):
    """A traveller's cone of straw."""
    return place(path(CONE, linear("#dcb872", "#7a5630")) + line(CONE_RIBS, "#3c2816", 1, opacity=0.7), 0, -15, 1, -5)


def iron_hat(look):
    """A riveted cone with a spike."""
    rivets = "".join(dot(x, 5.5 - abs(x) / 12, 1.5, look.trim) for x in range(-36, 37, 12))
    hat = path("M-3-22L0-38L3-22Z", GOLD_FILL) + path(CONE, linear("#b49a6c", "#4c3c30"))
    return place(hat + line(CONE_RIBS, INK, 1.1, opacity=0.7) + rivets, 0, -14, 1.12, -6)


def veiled_hat(look):
    """A flat, wide brim hung with gauze."""
    gauze = path("M-38-14L-40 22Q-24 30-8 24L-6-14Z", look.lining, opacity=0.8)
    brim = path("M-16-18L-12-34L12-34L16-18Z", lit(look.cloth)) + ellipse(0, -16, 44, 5.5, lit(look.cloth))
    return gauze + brim + line("M-14-23L14-23M38-14L38-2", look.accent, 2.5) + circle(38, 1, 3, look.accent)


def _hood(colour, peak):
    shape = f"M23-8Q14-30-6-27L{peak}Q-22-12-24 4Q-24 20-14 28L8 26Q-4 14-1-2Q6-12 23-8Z"
    return path(shape, lit(colour)) + fold(colour, (-4, -20), (-14, -4), (-12, 18))


def hood(look):
    """A peaked hood."""
    return _hood(look.cloth, "-34-26") + line("M22-8Q6-12-1-2Q-4 14 8 26", look.trim, 1.5)


def fur_hood(look):
    """A hood with a ruff of fur."""
    ruff = ((18, -14, 6), (9, -16, 7), (0, -12, 7), (-5, -3, 7), (-6, 7, 7), (-3, 16, 7), (3, 23, 6))
    return _hood(look.cloth, "-20-22") + "".join(circle(x, y, radius, lit(look.lining)) for x, y, radius in ruff)


def turban(look):
    """Wound cloth with a jewel and a feather."""
    cloth = path("M-21 4Q-32-16-16-30Q2-42 19-28Q27-16 20-6Q0-10-10 6Z", lit(look.lining))
    turns = line("M-22-6Q-4-24 20-20M-21-19Q-6-32 13-30M-12 0Q2-16 21-13", darken(look.lining, 0.35), 1.2)
    feather = stroke(look.accent, (16, -20, 2), (16, -38, 8), (4, -54, 0))
    return cloth + turns + feather + circle(17, -18, 4.5, GOLD_FILL) + dot(17, -18, 2.2, look.accent)


def bandana(look):
    """A kerchief knotted at the back."""
    spots = "".join(dot(x, y, 1.6, look.lining) for x, y in ((-10, -12), (-2, -19), (8, -14), (13, -19), (-14, -4)))
    return path("M-20 4Q-24-24 2-25Q19-24 21-8Q-2-12-20 4Z", lit(look.accent)) + spots + circle(-21, -3, 5, look.accent)


def helmet(look):
    """A steel bowl with a neck guard and a spike."""
    steel = lit(mix(look.cloth, "#8c96a8", 0.45))
    guard = path("M-19-8L-30 20Q-14 26 0 17L-1-8Z", steel) + line("M-22 2L-2 0M-26 11L-1 9", look.trim, 1.1)
    bowl = path("M-3-26L0-44L3-26Z", GOLD_FILL) + path("M-21-6Q-22-28 0-29Q21-28 22-10L27-6Z", steel)
    return guard + bowl + line("M-21-6L26-7M0-28Q10-20 10-8", look.trim, 2.4)


def helmet_wings(look):
    """The gilded wings of an officer's helmet."""
    wing = path("M-2-4Q-22-6-36-34L-24-28L-24-40L-14-28L-10-36Q-4-20 4-12Z", GOLD_FILL)
    return wing + stroke(GOLD_FILL, (17, -10, 6), (27, -26, 6), (22, -48, 0)) + circle(0, -7, 4, look.accent)


def scholar_cap(look):
    """A black gauze cap with stiff wings."""
    wings = ellipse(-36, -17, 16, 4.5, "#2a2836") + ellipse(31, -21, 13, 3.6, "#2a2836")
    cap = path("M-20-4L-20-36Q-10-44 0-37L2-26Q18-26 20-9Z", lit("#2a2836"))
    return wings + cap + line("M-19-7L19-11", look.trim, 1.6) + circle(13, -16, 3, look.accent)


def bead_crown(look):
    """The emperor's board, hung with jade."""
    strings = "".join(
        dot(x, -37 - x * 0.1 + 5.5 * step, 1.9, look.accent if step % 2 else look.trim)
        for x in (-33, -27, 24, 30)
        for step in range(1, 6)
    )
    cap = path("M-13-18L-11-38L10-40L13-20Z", GOLD_FILL) + line("M-22-26L21-29", look.trim, 2)
    return cap + strings + path("M-37-34L34-41L34-46L-37-39Z", INK, stroke=look.trim)


def tall_hat(look):
    """The towering hat of one who deals with the dead."""
    hat = path("M-19-4L-20-62Q-6-70 6-64L20-9Z", lit(look.cloth)) + line("M-19-6L20-11", look.accent, 4)
    script = line("M-6-52L0-53M-3-56L3-22M-4-43L4-44M-2-35L6-36M-1-27L7-29", look.accent, 1.4)
    return hat + path("M-9-58L1-60L11-18L-1-16Z", look.lining) + script


def mandarin_hat(look):
    """An official's burial hat, with the charm that binds him."""
    crown = path("M-16-18Q0-42 16-18Z", lit(look.accent)) + circle(0, -33, 3.6, GOLD_FILL)
    charm = path("M17-16L28-16L32 20L21 20Z", "#f4d470")
    charm += line("M21-10L26-10M23-10L27 15M22 0L28-1M23 8L29 7", "#b02a1a")
    return crown + path("M-19-6L-27-24Q0-18 27-24L20-7Z", lit("#241c2a")) + charm


def lotus_crown(look):
    """A small crown of petals with a long pin."""
    crown = path("M-14-20L-19-37L-10-32L-5-46L1-33L9-38L6-22Z", GOLD_FILL)
    return line("M-32-24L20-31", look.trim, 2) + crown + dot(-5, -28, 3, look.accent)


def abbot_crown(look):
    """The five leaves of a high priest."""
    leaf = path("M-7 0L-8-18L0-30L8-18L7 0Z", GOLD_FILL) + dot(0, -14, 3.4, look.accent)
    leaves = "".join(place(leaf, x, -11, 1 - abs(x) / 90, x * 1.1) for x in (-17, 18, -8, 10, 1))
    return leaves + line("M-19-9L20-10", look.accent, 4)


def phoenix_crown(look):
    """Gold plumes and swinging pearls."""
    plume = stroke(GOLD_FILL, (0, 0, 3), (-2, -20, 9), (-8, -36, 0)) + dot(-2, -21, 2.4, look.accent)
    plumes = "".join(place(plume, -2, -18, rotate=angle) for angle in (-62, -34, 46, -6, 20))
    pearls = "".join(dot(-27, y, 2, look.lining) for y in (-20, -14, -8, -2))
    circlet = stroke(GOLD_FILL, (-17, -14, 4), (0, -20, 7), (19, -15, 3))
    return plumes + pearls + circlet + dot(10, -18, 2.6, look.accent)


def antlers(look):
    """The branching horns of a dragon."""
    horn = stroke(GOLD_FILL, (-10, -17, 4), (-8, -30, 3.5), (-2, -38, 0))
    horn += stroke(GOLD_FILL, (0, 0, 7), (-10, -18, 6), (-26, -28, 4.5), (-40, -44, 0))
    return place(horn, 13, -18, 0.85, 22) + place(horn, 0, -17) + circle(15, -14, 3.4, look.accent)


def horns(look):
    """A pair of bull's horns."""
    far = stroke(lit(look.lining), (11, -15, 9), (24, -27, 7), (22, -48, 0))
    return far + stroke(lit(look.lining), (-3, -13, 11), (-19, -27, 9), (-12, -53, 0))


def single_horn(look):
    """One stubby horn."""
    return stroke(lit(look.lining), (7, -17, 11), (12, -30, 7), (10, -43, 0))


def hairpins(look):
    """A great knot of hair, run through with pins."""
    pin = line("M0 0L0-36", look.trim, 1.8) + circle(0, -37, 3, look.accent)
    pins = "".join(place(pin, -8, -26, rotate=angle) for angle in (-70, -38, 26, 58))
    return pins + ellipse(-8, -30, 15, 12, look.hair) + line("M-19-21Q-8-17 4-23", look.accent, 3)
