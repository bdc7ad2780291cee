"""Faces, hair, beards and masks. The origin is the middle of the skull, which has a radius of about 19."""

from figures.ink import dot, fold, lit, mark, patch, stroke
from studio.palette import GOLD_FILL, GOLD_LIGHT, INK, LANTERN, VERMILION, WHITE, darken, lighten, mix
from studio.shapes import glow
from studio.svg import circle, ellipse, line, path

NECK = "M-11 4L5 14L5 22Q-1 32-11 20Z"
PROFILE = "M-16-8Q-13-21 2-21Q16-20 18-6L17.5-1L21.5 6.5L18 8.5Q18.5 12 17 14Q16 21 10 20.5Q0 18-5 12Q-17 8-16-8Z"
HEAVY_PROFILE = "M-17-8Q-13-22 2-21Q16-20 20-5L18-1L24 6L20 9L22 17Q19 25 8 24Q-4 22-8 13Q-18 8-17-8Z"


def _skull(look, profile):
    neck = patch(NECK, darken(look.skin, 0.14)) + line("M-11 6L-11 20M5 16L5 22", INK, 1.2)
    ear = ellipse(-4, 3, 3, 4.5, darken(look.skin, 0.14), stroke="none")
    return neck + path(profile, look.skin) + ear


def _open_eye(look):
    eye = patch("M7.5 1L16 2Q13 6 9 4.5Z", WHITE) + dot(13, 3, 1.9, INK)
    eye += mark(INK, (6, 0, 0.5), (11, 1, 2), (17, 2, 1))
    return eye + mark(darken(look.hair, 0.3), (6, -5, 0.5), (12, -3.5, 2.2), (17.5, -1.5, 1.5))


def calm_face(look):
    """A level gaze."""
    return _skull(look, PROFILE) + _open_eye(look) + line("M12.5 13L17 12.6", darken(look.skin, 0.55), 1)


def fair_face(look):
    """Rouged lips and a winged eye."""
    rouge = dot(8, 9, 4, "#f08a80", opacity=0.4) + patch("M13 13L17.8 11L17.8 14.6Z", "#c8302a")
    return _skull(look, PROFILE) + mark("#e0605a", (3, -2, 0), (8, 0, 3), (14, 1, 0)) + _open_eye(look) + rouge


def burning_eyes(look):
    """Two slits of light."""
    slits = patch("M3-1L13 3L5 5ZM16 3L21 0L20 5Z", lighten(look.eyes, 0.25))
    return glow(12, 2, 17, 10, look.eyes, 0.6) + slits


def grim_face(look):
    """A heavy jaw and a scowl."""
    brow = patch("M-1-7L20-6L19 6L2 7Z", INK, opacity=0.55) + mark(INK, (0, -6, 2), (9, -1, 4), (19, 0, 2))
    return _skull(look, HEAVY_PROFILE) + brow + line("M10 16Q15 13 21 14", INK, 1.4) + burning_eyes(look)


def hidden_face(look):
    """Nothing but shadow and eyes."""
    return patch(NECK, INK) + path(PROFILE, "#1c141c") + burning_eyes(look)


def fury():
    """The blaze in the eye while a force is unleashed."""
    flare = mark(LANTERN, (16, 3, 3), (4, -1, 7), (-10, -3, 4), (-30, -12, 0))
    core = mark(GOLD_LIGHT, (16, 3, 2), (5, 0, 3.5), (-14, -4, 0)) + patch("M7 0L17 2Q13 7 9 5Z", WHITE)
    return glow(11, 2, 24, 18, LANTERN, 0.75) + flare + core


def fringe(look):
    """Hair swept back, with a lock before the ear."""
    cap = "M-14 14Q-23 0-19-11Q-13-25 2-24Q18-23 21-9L20-4L14-10L10-6L6-10L1 10L-2-2Q-8-4-7 5L-8 14Z"
    return path(cap, look.hair) + fold(look.hair, (-13, -11), (-3, -19), (11, -18), 2.4)


def topknot(look):
    """A bun in a gold ring."""
    return ellipse(-11, -26, 8, 9, look.hair) + line("M-17-19L-5-22", look.trim, 3.2)


def headband(look):
    """A band across the brow."""
    return stroke(look.accent, (-20, -6, 5), (0, -12, 5.5), (20, -11, 4.5))


def wild_hair(look):
    """Hair that stands on end."""
    spikes = "M-12 14L-30 8L-22 0L-40-10L-24-14L-36-32L-16-26L-18-46L-3-30L4-46L10-27L22-34L19-18L26-10L13-10L5-8L-2-2Z"
    return path(spikes, lit(look.hair)) + fold(look.hair, (-4, -12), (-12, -18), (-26, -25))


def twin_buns(look):
    """Two buns, pinned with blossom."""
    bloom = "".join(dot(x, y, 2.8, look.accent) for x, y in ((-5, -24), (-1, -21), (-2, -16), (-8, -16), (-9, -21)))
    buns = circle(-18, -22, 10, look.hair) + circle(7, -29, 9, look.hair)
    return buns + line("M-24-14L-11-28M0-23L14-22", look.accent, 2.5) + bloom + dot(-5, -20, 1.8, GOLD_LIGHT)


def hair_loops(look):
    """The tall loops of a fairy, with a lotus."""
    loops = line("M-6-22C-44-34-22-66-6-22M-3-22C-12-68 28-54-3-22", look.hair, 6)
    return loops + path("M-4-19Q-18-20-18-30L-9-27L-4-37L1-27L10-30Q10-20-4-19Z", lit(look.accent))


def tonsure(look):
    """The incense marks of a shaved head."""
    return "".join(dot(x, y, 1.1, darken(look.skin, 0.55)) for x, y in ((3, -18), (8, -17), (12, -15)))


def long_beard(look):
    """The beard and brows of a sage."""
    beard = stroke(look.hair, (10, 15, 15), (12, 30, 15), (6, 46, 8), (-4, 60, 0))
    moustache = stroke(look.hair, (19, 9, 2), (12, 12, 4), (5, 22, 0))
    return beard + moustache + mark(look.hair, (18, -3, 2), (8, -5, 4), (-1, 4, 0))


def bushy_beard(look):
    """A bristling beard."""
    beard = "M-5 4L3 11L12 9L21 10L23 20L18 22L18 32L10 27L4 35L0 25L-9 26L-7 16Z"
    return path(beard, look.hair) + line("M12 14L19 14", mix(look.skin, VERMILION, 0.5), 1.5)


def flush(_look):
    """A drinker's nose and cheek."""
    return dot(19.5, 5.5, 3, "#e0604a") + dot(8, 8, 4, "#e0604a", opacity=0.55)


def face_cloth(look):
    """A cloth over the nose and mouth."""
    cloth = path("M-12 4Q4 9 22 5Q21 18 12 28Q-4 24-13 14Z", lit(look.accent))
    return cloth + fold(look.accent, (-4, 12), (7, 16), (17, 13), 2)


def eyepatch(_look):
    """A scar and a strap for the other eye."""
    return line("M-14 0L19-7", INK, 1.6) + line("M7 6L4 14M3 9L8 11", "#a8483a", 1.1)


def opera_mask(look):
    """The painted face of the stage."""
    paint = patch("M0-12Q10-6 19-8L18 5Q8 12 1 4Z", look.accent) + patch("M2-6Q10 0 18 0L16 6Q6 7 2-6Z", INK)
    return path(PROFILE, "#fbf4e4") + paint + dot(12, 3, 1.6, WHITE) + mark(INK, (18, 12, 2), (11, 13, 4), (5, 19, 0))


def fox_mask(look):
    """A white mask with a muzzle and ears."""
    ears = path("M-12-16L-13-44L3-22ZM3-20L12-44L18-14Z", "#fbf4e4") + patch("M-9-22L-10-35L-2-23Z", look.accent)
    mask = path("M-2-20Q14-24 19-6Q24 3 35 7Q32 15 14 18Q0 16-3 2Z", lit("#fffaf0")) + dot(34, 7.5, 2.2, INK)
    paint = line("M2 7L11 9M3 12L11 12M9-16L13-8M8-24L11-36", look.accent, 1.8)
    return ears + mask + paint + mark(INK, (4, -4, 0), (11, 1, 3.4), (18, 2, 0))


def tusks(look):
    """Tusks that jut from the lower jaw."""
    return path("M10 17L9 5L15 15ZM18 16L23 5L22 17Z", look.lining)


def pointed_ear(look):
    """An ear like a leaf, with a ring."""
    return path("M-2 8L-2-3L-32-14Q-22 8-2 8Z", lit(look.skin)) + circle(-9, 10, 3.4, GOLD_FILL)
