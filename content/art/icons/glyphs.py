"""Signs of nature and of war, each on the icon grid and in whatever paint is asked for."""

from icons.style import flat, shine
from studio import palette
from studio.brush import brush
from studio.palette import GOLD_FILL, INK, WHITE
from studio.shapes import around, mirrored, star
from studio.svg import circle, ellipse, line, path, rect


def flame(fill=palette.FIRE_FILL, core="#fffbe0"):
    """A flame with a pale heart."""
    tongues = path("M33 3Q36 18 47 24L49 16Q62 42 48 54Q32 65 16 54Q4 42 17 22L21 30Q22 12 33 3Z", fill)
    return tongues + flat(path("M32 28Q46 44 39 52Q32 57 25 52Q19 44 32 28Z", core))


def bolt(fill=GOLD_FILL):
    """Lightning."""
    return path("M38 3L12 36H28L23 61L52 25H35Z", fill)


def moon(fill=GOLD_FILL):
    """A crescent moon."""
    return path("M32 7A25 25 0 1 0 56 40A20 20 0 0 1 32 7Z", fill)


def sun(fill=GOLD_FILL):
    """A rayed sun."""
    return star(32, 32, 29, 18, fill, points=12) + circle(32, 32, 14, fill)


def drop(fill=palette.BLUE_FILL):
    """A drop of water, and so of mana."""
    return path("M32 4Q52 28 52 40A20 19 0 0 1 12 40Q12 28 32 4Z", fill) + shine("M19 39Q19 48 27 52")


def leaf(fill=palette.JADE_FILL):
    """A leaf with its veins."""
    blade = path("M13 51Q2 14 57 7Q58 58 13 51Z", fill)
    return blade + line("M7 58Q22 36 44 20M23 39L22 26M31 31L43 35", INK, 2.4)


def mountain(fill):
    """Three peaks."""
    peaks = path("M3 54L16 26L22 34L33 8L44 32L49 24L61 54Z", fill)
    return peaks + line("M33 10L30 26L36 35L32 46M22 34L19 45M44 32L47 44", INK, 1.8)


def wave(fill):
    """A breaking wave."""
    crest = "M4 54Q8 16 34 10Q52 8 56 24Q48 18 41 22Q32 30 40 40Q48 47 60 42Q58 54 46 54Z"
    return path(crest, fill) + line("M15 48Q17 26 32 19M26 48Q23 38 27 30", INK, 1.8)


def cloud(fill):
    """A curling cloud."""
    billows = "M16 48Q3 47 4 36Q6 26 17 27Q17 12 32 12Q45 13 46 25Q59 24 60 36Q59 46 48 47Q40 57 26 56Q33 53 33 48Z"
    return path(billows, fill) + line("M17 27Q27 27 26 36Q23 41 18 37M46 25Q36 27 38 35Q42 40 46 35", INK, 2)


def heart(fill=palette.RED_FILL):
    """A heart, and so health."""
    lobes = "M32 57Q5 39 5 23Q6 9 20 9Q28 9 32 18Q36 9 44 9Q58 9 59 23Q59 39 32 57Z"
    return path(lobes, fill) + shine("M12 24Q12 16 20 15")


def shield(fill=palette.IRON_FILL):
    """A gold-rimmed shield."""
    rim = path("M32 4Q43 11 55 11Q58 46 32 60Q6 46 9 11Q21 11 32 4Z", GOLD_FILL)
    face = path("M32 11Q40 16 49 16.5Q50 42 32 53Q14 42 15 16.5Q24 16 32 11Z", fill, stroke_width=1.4)
    return rim + face + path("M32 21L40 31L32 42L24 31Z", GOLD_FILL, stroke_width=1.6)


def target():
    """A bull's eye, and so the chance of a critical hit."""
    rings = circle(32, 32, 24, palette.RED_FILL) + circle(32, 32, 16, palette.PAPER_FILL, stroke_width=1.4)
    sights = around(path("M-5-30H5L0-14Z", GOLD_FILL, stroke_width=1.8), 32, 32, 4)
    return rings + circle(32, 32, 7, palette.RED_FILL, stroke_width=1.4) + sights


def burst(fill=palette.FIRE_FILL):
    """An impact, and so the damage of a critical hit."""
    jags = "M32 2L38 19L54 9L47 26L62 32L46 38L55 55L38 46L31 62L26 45L9 54L18 38L2 31L18 26L10 9L26 18Z"
    return path(jags, fill) + flat(star(32, 32, 15, 7, "#fffbe0", points=8))


def skull(fill=palette.PAPER_FILL, eyes=INK):
    """A scowling skull."""
    bone = path("M32 6Q55 6 55 29Q55 39 46 43V55Q32 60 18 55V43Q9 39 9 29Q9 6 32 6Z", fill)
    socket = path("M16 26L28 31Q28 38 21 38Q15 36 16 26Z", eyes, stroke_width=1.5) + line("M27 49V56", INK, 2)
    return bone + mirrored(socket, 32) + flat(path("M32 37L36 45H28Z", INK))


def crown():
    """A jewelled crown."""
    points = path("M8 50L4 18L20 30L32 8L44 30L60 18L56 50Z", GOLD_FILL)
    return points + rect(8, 47, 48, 10, palette.RED_FILL, 2) + path("M32 26L39 36L32 45L25 36Z", palette.JADE_FILL)


def chevrons(upper=palette.JADE_FILL, lower=GOLD_FILL):
    """Two chevrons that point up."""
    return path("M32 26L54 46V58L32 41L10 58V46Z", lower) + path("M32 5L54 25V38L32 21L10 38V25Z", upper)


def rising_arrow(fill=palette.JADE_FILL):
    """A broad arrow that points up."""
    return path("M32 4L58 33H43V59H21V33H6Z", fill)


def vortex(colour):
    """A rift, whirling into the dark."""
    arm = brush([(0, -3, 1), (10, -9, 6), (20, -2, 9), (22, 12, 6), (14, 26, 0)], palette.lighten(colour, 0.35))
    heart_of_it = circle(32, 32, 5, WHITE, stroke=palette.lighten(colour, 0.6))
    return circle(32, 32, 24, palette.darken(colour, 0.55)) + around(arm, 32, 32, 5) + heart_of_it


def demon_mask(fill=palette.RED_FILL):
    """A horned and fanged face."""
    horn = path("M15 25Q4 17 9 3Q14 13 25 15Z", palette.PAPER_FILL)
    face = path("M32 12Q52 12 53 32Q54 52 32 61Q10 52 11 32Q12 12 32 12Z", fill)
    eye = path("M16 27L29 33Q24 40 18 35Z", "#ffe45c", stroke_width=1.8)
    mouth = flat(path("M19 44Q32 49 45 44Q41 55 32 55Q23 55 19 44Z", INK))
    fang = path("M21 41L27 52H22Z", WHITE, stroke_width=1)
    return mirrored(horn, 32) + face + mouth + mirrored(eye + fang, 32) + flat(ellipse(32, 22, 2.4, 4, palette.GOLD))
