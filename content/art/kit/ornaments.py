"""Swashes, rules, lights and markers."""

import random

from kit.panels import FRET, in_corners
from studio import palette
from studio.brush import brush, crescent, spline
from studio.palette import BLACK, GOLD, GOLD_FILL, GOLD_LIGHT, INK, SKIN_FILL, WHITE
from studio.shapes import around, glow, mirrored, star
from studio.sprite import Sprite
from studio.svg import circle, line, linear, outlined, path, polygon, radial, rect

SWASHES = {"Ink": INK, "Red": "#b92f1d", "Jade": palette.JADE_DARK, "White": WHITE}
HILL_PROFILE = ((-1, 1), (-0.62, 0.62), (-0.42, 0.48), (-0.24, 0.12), (0, 0), (0.22, 0.2), (0.5, 0.46), (1, 1))


def swash(colour):
    """One broad stroke whose bristles run dry at the right."""
    chance = random.Random(3)
    stroke = brush([(14, 30, 26), (40, 29, 42), (150, 30, 42), (250, 29, 34), (286, 27, 10)], colour)
    for y in range(10, 52, 4):
        bristle = [(chance.uniform(0, 22), y, 0), (80, y, 6), (220, y - 1, 5), (chance.uniform(268, 300), y - 2, 0)]
        stroke += brush(bristle, colour)
    return stroke


def washed_hill(x, top, reach, foot, colour, strength):
    """A hill in thin ink that fades to nothing at its foot."""
    chance = random.Random(x)
    height = foot - top
    ridge = [
        (x + across * reach + chance.uniform(-1, 1), top + down * height + chance.uniform(-1.2, 1.2))
        for across, down in spline(HILL_PROFILE, 4)
    ]
    hill = polygon(ridge, linear((colour, strength), (colour, strength * 0.6), (colour, 0)))
    for ridge_x, ridge_y in ridge[5:-4:2]:
        fall = min(chance.uniform(0.25, 0.45) * height, foot - ridge_y)
        lean = (x - ridge_x) * 0.15
        fold = [(ridge_x, ridge_y + 2, 0), (ridge_x + lean, ridge_y + fall * 0.4, 4), (ridge_x, ridge_y + fall, 0)]
        hill += brush(fold, colour, opacity=strength * 0.5)
    return hill


def wash():
    """The faint landscape that fills empty paper."""
    hills = ((70, 44, 66), (160, 14, 80), (232, 52, 50), (310, 34, 92))
    birds = line("M232 20q5-4 8 1q4-5 9-3M256 11q4-3 6 1q3-4 7-2", "#a8844a", 1.2, opacity=0.45)
    return "".join(washed_hill(x, top, reach, 99, "#b08c50", 0.32) for x, top, reach in hills) + birds


def sunset():
    """A red sun behind two hills, for a figure to stand before."""
    sun = glow(112, 120, 112, 110, "#e2502f", 0.35) + circle(112, 96, 80, linear("#ff9a5c", "#b02a1a"))
    return sun + washed_hill(60, 110, 58, 230, "#3a2028", 1) + washed_hill(168, 96, 54, 230, "#3a2028", 1)


def rule():
    """A hairline with a lozenge in its middle."""
    half = line("M4 6H74", GOLD, opacity=0.5) + circle(78, 6, 1.5, GOLD)
    return mirrored(half, 90) + path("M90 1L96 6L90 11L84 6Z", GOLD)


def selection():
    """A bright ring with corner brackets, for the chosen slot."""
    halo = rect(5, 5, 54, 54, "none", 9, stroke="#ffd060", stroke_width=8, opacity=0.3)
    ring = rect(5, 5, 54, 54, "none", 9, stroke="#fff4c8", stroke_width=2.5)
    return halo + ring + in_corners(path("M1 18V7Q1 1 7 1H18L14 6H9Q6 6 6 9V14Z", GOLD_LIGHT, stroke=INK), 64)


def rays():
    """Light that bursts from behind a reward."""
    fade = radial((GOLD_LIGHT, 0.85), (GOLD, 0.35), (GOLD, 0), centre=(0, 0), radius=200, absolute=True)
    long_rays = around(path("M0 0L-20-198H20Z", fade), 200, 200, 12)
    short_rays = around(path("M0 0L-5-160H5Z", fade), 200, 200, 12, start=15)
    return long_rays + short_rays + glow(200, 200, 130, 130, "#fff4d0", 0.8)


def finger():
    """The guide's hand, pointing up."""
    hand = "M29 11Q29 4 36 4Q43 4 43 11V33Q52 28 55 37Q64 34 66 43Q76 41 76 52Q77 66 68 77H35Q24 67 13 51Q12 41 21 44"
    return outlined(
        path(hand + "L29 52Z", SKIN_FILL),
        line("M43 33V46M55 37V48M66 43V51", "#a06a44", 2),
        path("M32 75H71L74 92H29Z", palette.RED_FILL),
        rect(30, 73, 43, 7, GOLD_FILL, 3),
        colour=INK,
        width=3,
    )


def portrait_ring():
    """A gold ring to lay over a round portrait."""
    dark = circle(48, 48, 43.5, "none", stroke=INK, stroke_width=7.5)
    return dark + circle(48, 48, 43.5, "none", stroke=GOLD_FILL, stroke_width=5)


def sprites():
    """Every ornament."""
    for name, colour in SWASHES.items():
        yield Sprite(f"Kit/Swash{name}", 300, 60, swash(colour), border=(44, 0, 84, 0))
    yield Sprite("Kit/Rule", 180, 12, rule())
    yield Sprite("Kit/Fret", 48, 48, line(FRET, GOLD, 2.5))
    yield Sprite("Kit/Wash", 408, 99, wash())
    yield Sprite("Kit/Sunset", 224, 230, sunset())
    yield Sprite("Kit/Selection", 64, 64, selection(), border=20)
    yield Sprite("Kit/PortraitRing", 96, 96, portrait_ring())
    yield Sprite("Kit/PortraitGround", 96, 96, circle(48, 48, 43, linear("#ffd9a0", "#e0704c")))
    yield Sprite("Kit/Badge", 18, 18, circle(9, 9, 7.5, "#f0452a", stroke="#fff0c8", stroke_width=2))
    yield Sprite("Kit/Disc", 64, 64, circle(32, 32, 31.5, WHITE))
    yield Sprite("Kit/Glow", 128, 128, glow(64, 64, 64, 64, "#ffd890"))
    yield Sprite("Kit/GlowWhite", 128, 128, glow(64, 64, 64, 64, WHITE))
    yield Sprite("Kit/Shadow", 200, 30, glow(100, 15, 100, 15, BLACK, 0.9))
    yield Sprite("Kit/Rays", 400, 400, rays())
    yield Sprite("Kit/Finger", 88, 96, finger(), pivot=(36, 4))

    shade = linear((INK, 0.7), (INK, 0, 0.18), (INK, 0, 0.82), (INK, 0.8))
    yield Sprite("Kit/Vignette", 320, 180, rect(0, 0, 320, 180, shade))
    spinner = crescent(48, 48, 36, 36, -80, 230, 14, INK, opacity=0.6) + crescent(48, 48, 36, 36, -75, 225, 10, GOLD)
    yield Sprite("Kit/Spinner", 96, 96, spinner + crescent(48, 48, 37, 37, 20, 220, 4, "#fffbe6"))
    for state, fill in (("On", linear("#fff4b0", "#ffc83c", "#e08a1c")), ("Off", linear("#564c4a", "#2e2828"))):
        yield Sprite(f"Kit/Star{state}", 32, 32, outlined(star(16, 17, 14.5, 7, fill), colour=INK, width=1.8))
