"""The emblems of the four costume sets."""

from figures.ink import dot, lit, stroke
from studio.brush import crescent
from studio.palette import GOLD, GOLD_FILL, INK, JADE_FILL, PAPER, PAPER_FILL, RED_FILL, darken, lighten
from studio.shapes import around, glow, mirrored, sparkle, star
from studio.sprite import Sprite
from studio.svg import circle, line, outlined, path, place, radial

SIZE = 128


def _four_winds():
    curl = ((-38, 2, 0), (-14, -2, 8), (14, 2, 9), (29, -8, 8), (22, -19, 6), (12, -14, 4), (18, -9, 0))
    gust = stroke(PAPER_FILL, *curl)
    leaf = path("M-11 0Q0-9 11 0Q0 8-11 0Z", JADE_FILL)
    gusts = place(gust, 6, 1) + place(gust, -12, -17, 0.68) + place(gust, -4, 16, (0.85, -0.85))
    return gusts + place(leaf, -20, 27, 0.9, 24)


def _imperial_court():
    eaves = path("M0-28L-14-28Q-20-14-33-16Q-26-6 0-7ZM0-2L-22-2Q-28 10-40 7Q-33 18 0 17Z", GOLD_FILL)
    walls = path("M-17-8L17-8L17 0L-17 0ZM-24 16L24 16L24 32L-24 32Z", RED_FILL)
    return walls + mirrored(eaves) + path("M-6 32L-6 23Q0 17 6 23L6 32Z", INK) + circle(0, -32, 4.5, GOLD_FILL)


def _shadow_sect():
    moon = crescent(0, 0, 34, 34, 290, 40, 12, lighten("#9360d7", 0.55))
    return moon + place(star(0, 0, 31, 9, lit("#dce4f0"), points=4), 2, 0, 1, 20) + circle(2, 0, 4.5, INK)


def _celestials():
    sun = glow(0, -8, 40, 40, GOLD, 0.8) + star(0, -8, 31, 19, GOLD_FILL, points=12) + circle(0, -8, 15, RED_FILL)
    cloud = "M-34 26Q-40 12-25 12Q-22-1-8 6Q2-4 12 8Q26 3 27 15Q41 16 33 26Q0 33-34 26Z"
    curls = line("M-20 21Q-12 12-7 20M6 22Q12 13 18 21", darken(PAPER, 0.4), 1.5)
    return sun + path(cloud, PAPER_FILL) + curls + sparkle(28, -24, 7, PAPER)


EMBLEMS = ((_four_winds, "#1d765c"), (_imperial_court, "#8c1c18"), (_shadow_sect, "#3c2468"), (_celestials, "#24549c"))


def sprites():
    """Each set's device on an eight-lobed badge."""
    for number, (device, colour) in enumerate(EMBLEMS, 1):
        lobes = around(circle(43, 0, 18, GOLD_FILL) + dot(55, 0, 2, colour), 0, 0, 8)
        field = circle(0, 0, 49, radial(lighten(colour, 0.18), darken(colour, 0.45)))
        hairline = circle(0, 0, 45, "none", stroke=GOLD, stroke_width=1.2)
        badge = outlined(lobes, field, hairline, device(), colour=INK, width=2)
        yield Sprite(f"Costume/Costume_Set_Title_{number}", SIZE, SIZE, place(badge, SIZE / 2, SIZE / 2))
