"""The drawings of the four-legged foes and pets."""

from figures.creatures.quadruped import Beast
from figures.ink import dot, fold, lit, mark, patch, stroke
from studio.palette import AZURE, GOLD, GOLD_FILL, INK, JADE, PAPER, VERMILION, WHITE, darken, lighten
from studio.shapes import glow
from studio.svg import circle, ellipse, line, linear, path, place

SNOW = "#f6f4ee"
CHARCOAL = "#26222c"
SMALL_JAW = "M-6-2L22 0Q20 11 4 12Q-6 10-6-2Z"


def _slit_eye(x, y, colour):
    return glow(x, y, 15, 11, colour, 0.7) + patch(f"M{x - 7} {y - 4}L{x + 7} {y + 2}L{x - 3} {y + 3}Z", colour)


def _bright_eye(x, y, colour):
    return circle(x, y, 4.6, colour) + dot(x + 0.8, y, 2.6, INK) + dot(x + 1.8, y - 1.6, 1.3, WHITE)


def _collar(colour):
    return stroke(lit(colour), (30, -30, 7), (42, -6, 9), (58, 12, 7)) + circle(58, 18, 6.5, GOLD_FILL)


def wolf(fur, eyes):
    """Lean, with its hackles up."""
    outline = "M-58-8Q-52-28-20-24L-8-26L-10-36L6-32L6-46L22-38L28-52L40-38L52-44L66-20Q70 8 52 24L50 34L40 28"
    body = path(outline + "Q14 34-14 12Q-50 24-58-8Z", lit(fur))
    body += "".join(fold(fur, (x, -22), (x - 8, -8), (x - 8, 8)) for x in (2, 14, 26))
    skull = "M-8-14L-12-44L6-24L10-42L20-20Q30-16 34-9L60-2L57 9L20 12L4 26L2 18L-14 26L-10 12L-24 10Z"
    fangs = path("M48 9L50 18L53 9ZM36 10L38 16L41 10Z", PAPER)
    head = fangs + path(skull, lit(fur)) + dot(58, 1, 3.4, INK) + _slit_eye(24, -7, eyes)
    head += fold(fur, (14, 2), (2, 4), (-12, 12)) + patch("M-6-20L-8-34L1-23Z", darken(eyes, 0.4))
    jaw = path("M28 4L31-4L34 4Z", PAPER) + path("M-4 0L38 3L34 10L0 14Z", darken(fur, 0.2))
    tail = path("M4-2Q-30-18-50 0L-80-6L-64 10L-78 18L-54 22L-58 30Q-18 34 4 12Z", lit(fur))
    return Beast(body, head, jaw, tail + fold(fur, (-10, 6), (-34, 10), (-60, 12)), fur, leg_width=0.9)


def boar(hide, eyes):
    """A wall of bristle and tusk, in a war blanket."""
    crest = "M-50-26L-52-44L-36-38L-36-58L-18-48L-14-70L2-54L10-76L22-56L36-70L40-48L56-54L54-24Z"
    body = path(crest, lit(darken(eyes, 0.45)))
    body += path("M-64 0Q-64-38-20-42Q30-60 62-28Q76 14 44 34Q0 44-40 32Q-64 24-64 0Z", lit(hide))
    body += path("M-26-42Q-4-50 16-48L20 8L-2 18L-24 8Z", lit(darken(eyes, 0.3)), stroke=GOLD, stroke_width=2)
    body += circle(-3, -14, 9, GOLD_FILL) + dot(-3, -14, 4, INK)
    skull = "M-10-18L-18-44L6-26Q30-20 40 2L58 10L56 30L14 34Q-22 28-10-18Z"
    head = path(skull, lit(hide)) + ellipse(58, 20, 5.5, 11, lighten(hide, 0.3)) + dot(59, 17, 2, INK)
    head += _slit_eye(24, -2, eyes) + fold(hide, (6, -4), (0, 10), (6, 26))
    head += stroke(lit(PAPER), (30, 30, 11), (50, 26, 10), (68, 8, 6), (68, -16, 0))
    jaw = path("M-6 18L38 21L30 32L0 32Z", darken(hide, 0.3))
    tail = stroke(hide, (4, 4, 5), (-12, -4, 4), (-20, 8, 4)) + stroke(INK, (-20, 6, 3), (-24, 16, 9), (-24, 30, 0))
    return Beast(body, head, jaw, tail, darken(hide, 0.15), height=54, leg_width=1.15)


def white_tiger():
    """The striped guardian of the west."""
    body = path("M-58-4Q-56-30-20-26Q20-34 52-28Q70 0 52 24Q10 34-18 22Q-54 26-58-4Z", lit(SNOW))
    body += "".join(mark(CHARCOAL, (x, -27, 7), (x - 4, -10, 5), (x, 10, 0)) for x in (-34, -18, -2, 14))
    ears = "".join(circle(x, y, 9, CHARCOAL) + dot(x + 1, y + 1, 5, "#e8b0a8") for x, y in ((-6, -30), (24, -33)))
    skull = "M-14-16Q-4-34 18-31Q36-28 39-10Q50-6 47 6Q42 14 28 13L14 22L4 19L-6 24L-9 14L-22 12L-16 2L-24-4Z"
    stripes = line("M11-26L25-26M12-21L24-21M11-16L24-16M18-26L18-16", CHARCOAL, 1.8)
    stripes += "".join(mark(CHARCOAL, (-15, y, 5), (-4, y + 3, 3.5), (5, y + 2, 0)) for y in (-10, 0, 9))
    face = _bright_eye(23, -7, "#58b8f0") + line("M16-13L29-10M44 0Q42 9 30 7", INK, 1.6)
    head = path("M36 10L38 19L41 10Z", WHITE) + ears + path(skull, lit(WHITE)) + stripes + face
    tail = stroke(SNOW, (4, 4, 11), (-24, 8, 10), (-44, -10, 10), (-44, -36, 10)) + circle(-44, -38, 6, CHARCOAL)
    tail += line("M-14 4L-14 12M-30 2L-34 8M-39-12L-48-10M-41-24L-49-24", CHARCOAL, 3.4)
    leg_marks = "".join(mark(CHARCOAL, (-12, y, 5), (-3, y + 3, 4), (7, y + 2, 0)) for y in (-2, 13, 27))
    head = place(head + path("M41-6L49-6L46 1Z", "#d8807c"), scale=1.2)
    jaw = place(path(SMALL_JAW, SNOW), 10, 4, 1.2)
    return Beast(body + _collar(AZURE), head, jaw, tail, SNOW, leg_marks, height=58, leg_width=1.2)


def panda():
    """Round, with a bundle of bamboo on its back."""
    leaf = stroke(JADE, (0, 0, 1), (-14, 0, 8), (-30, 0, 0))
    leaves = "".join(place(leaf, -40, -58, 1, turn) for turn in (-10, 36, 80))
    cane = path("M-44-60L-39-65L24-30L20-22Z", lit("#8cc860")) + line("M-24-56L-28-50M-6-46L-10-40", INK, 1)
    body = path("M-54 0Q-54-40-8-40Q50-42 52 0Q52 34 0 34Q-54 36-54 0Z", lit(SNOW))
    body += patch("M8-40Q50-40 52 0Q52 28 16 33Q22-4 8-40Z", CHARCOAL)
    ears = circle(-10, -32, 11, CHARCOAL) + circle(30, -35, 10, CHARCOAL)
    skull = path("M-20-4Q-18-36 14-36Q42-34 44-8Q52 0 46 12Q34 24 8 22Q-20 20-20-4Z", lit(WHITE))
    patches = place(ellipse(0, 0, 8, 11, CHARCOAL), 14, -6, 1, 28)
    patches += place(ellipse(0, 0, 5, 9, CHARCOAL), 38, -9, 1, -20)
    eyes = _bright_eye(16, -8, WHITE) + dot(38, -10, 2, WHITE)
    muzzle = ellipse(35, 4, 5, 3.4, INK) + line("M35 6Q33 15 25 11M35 6Q37 13 42 11", INK, 1.3)
    head = ears + skull + patches + eyes + muzzle + dot(4, 8, 5, "#f0a098", opacity=0.6)
    jaw = place(path(SMALL_JAW, SNOW), 0, 4)
    body = leaves + cane + body + _collar(VERMILION)
    return Beast(body, head, jaw, circle(-12, 8, 10, SNOW), CHARCOAL, height=50, leg_width=1.35, half_length=30)


def nine_tailed_fox():
    """White and gold, with nine tails tipped in flame."""
    fur = "#fbeed8"
    flame = linear(VERMILION, "#ffb050", fur, fur, to=(1, 0))
    plume = stroke(flame, (0, 0, 6), (-32, 4, 17), (-66, -4, 24), (-90, -16, 13), (-108, -14, 0))
    tails = "".join(place(plume, 4, 6, 1 - abs(step - 4) * 0.03, 102 - step * 15) for step in range(9))
    body = path("M-48-2Q-46-22-16-20Q14-20 34-34L54-20Q60 6 44 20L42 30L32 22Q8 24-12 12Q-44 22-48-2Z", lit(fur))
    body += line("M-14-8Q-2-16 4-6Q6 2-3 1", VERMILION, 2)
    ears = path("M8-26L20-56L28-20Z", lit(fur)) + path("M-12-16L-12-56L12-26Z", lit(fur))
    skull = "M-12-18Q4-34 24-24Q30-12 50-6Q46 6 22 10L0 16L-4 10L-20 10L-14 0L-22-4Z"
    face = mark(VERMILION, (6, -17, 0), (14, -12, 5), (26, -8, 0)) + _bright_eye(19, -10, "#ffb030")
    face += patch("M-8-24L-9-46L4-27Z", VERMILION) + dot(49, -5, 2.8, INK) + line("M0 0L10 1M1 5L10 4", VERMILION, 1.5)
    jaw = place(path(SMALL_JAW, fur), 4, -6, (1.1, 0.8))
    socks = mark(VERMILION, (-4, -6, 0), (3, 6, 5), (-3, 20, 0))
    head = place(ears + path(skull, lit(fur)) + face, 0, -4, 1.1)
    tails = glow(-40, -36, 86, 86, "#ff9a3c", 0.35) + tails
    return Beast(body + place(_collar(VERMILION), -8), head, jaw, tails, fur, socks, 60, 0.72, 30)
