"""Sun, moon, stars, clouds and whatever flies. These are drawn about their centres."""

from random import Random

from studio.brush import brush
from studio.palette import INK, LANTERN, VERMILION, WHITE
from studio.shapes import glow
from studio.svg import circle, ellipse, line, linear, path, place, polygon


def disc(radius, top, bottom, halo):
    """A sun, ringed by a hairline."""
    return (
        glow(0, 0, radius * 3, radius * 2.3, halo, 0.65)
        + circle(0, 0, radius, linear(top, bottom))
        + circle(0, 0, radius + 12, "none", stroke=top, stroke_width=1.5, opacity=0.25)
    )


def moon(radius, top, bottom, halo, seas):
    """A full moon."""
    patches = ((-0.36, -0.42, 0.3), (0.36, -0.24, 0.23), (0, 0.24, 0.36), (0.5, -0.56, 0.13), (-0.6, 0.06, 0.17))
    marks = (glow(x * radius, y * radius, size * radius * 1.3, size * radius, seas, 0.4) for x, y, size in patches)
    return disc(radius, top, bottom, halo) + "".join(marks)


def eclipse(radius, dark, corona):
    """A black sun."""
    return (
        glow(0, 0, radius * 3, radius * 2.4, corona, 0.7)
        + glow(0, 0, radius * 1.7, radius * 1.7, WHITE)
        + circle(0, 0, radius + 4, WHITE, opacity=0.8)
        + circle(0, 0, radius, linear(INK, dark))
    )


def stars(width, height, count, seed=1):
    """A field of stars."""
    spread = Random(seed).uniform
    spots = ((spread(-width, width) / 2, spread(-height, height) / 2) for _ in range(count))
    return "".join(circle(x, y, spread(0.5, 1.4), WHITE, opacity=spread(0.2, 0.8)) for x, y in spots)


def rays(length, colour, angles, opacity=0.2):
    """Shafts of light that fan out downwards from the origin."""
    shaft = polygon([(-6, 0), (6, 0), (length / 14, length), (-length / 14, length)], linear(colour, (colour, 0)))
    return "".join(place(shaft, rotate=angle, opacity=opacity) for angle in angles)


def streak_cloud(reach, colour, opacity=0.5):
    """Three long strokes of cloud."""
    strokes = (
        ([(-reach, 0, 0), (-reach * 0.3, -2, 9), (reach * 0.3, 0, 12), (reach, 1, 0)], 1),
        ([(-reach * 0.5, -11, 0), (0, -12, 9), (reach * 0.55, -9, 0)], 0.8),
        ([(-reach * 0.1, 12, 0), (reach * 0.6, 12, 6), (reach * 1.3, 12, 0)], 0.7),
    )
    return "".join(brush(points, colour, 4, opacity=opacity * share) for points, share in strokes)


def billow(reach, light, shade, seed=1):
    """A bank of curled cloud that melts away below the origin."""
    spread = Random(seed).uniform
    shape = ""
    for along in (0, -0.36, 0.38, -0.7, 0.72, -0.12, 0.2):
        radius = reach * spread(0.26, 0.34) * (1 - abs(along) * 0.45)
        y = -reach * 0.2 * (1 - abs(along)) if along not in (-0.12, 0.2) else reach * 0.04
        puff = circle(0, 0, 30, linear(light, (shade, 0.9, 0.55), (shade, 0)))
        curl = line("M-19-6Q-14-22 2-20Q16-16 12-4Q6 4-2-2Q-4-9 3-9", shade, 1.3, opacity=0.7)
        shape += place(puff + curl, along * reach, y, (radius / 24, radius / 30), flip=along > 0)
    return shape


def smoke(colour, strength=0.5):
    """A plume that rises from the origin and leans left."""
    return "".join(
        glow(-i * 9 + i % 2 * 8, -8 - i * 19, 18 + i * 6, 15 + i * 4, colour, strength * (1 - i / 9)) for i in range(7)
    )


def bird(colour):
    """A distant bird."""
    return path("M-14-4Q-5-7 0 0Q6-9 15-8Q6-4 1 4Q-5-3-14-4Z", colour)


def flock(colour):
    """Four distant birds."""
    spots = ((0, 0, 1), (36, 18, 0.8), (-28, 26, 0.65), (68, -4, 0.55))
    return "".join(place(bird(colour), *spot) for spot in spots)


def crane(plumage=WHITE):
    """A red-crowned crane, flying to the right."""
    return (
        path("M4-2Q10-30-8-52L-12-42L-18-44L-17-32L-23-31L-10 0Z", plumage, opacity=0.8)
        + line("M-18 4L-54 13M-18 5L-52 18", INK, 1.2)
        + brush([(-30, 3, 0), (-12, 2, 13), (8, 0, 11), (20, -3, 4)], plumage, 4)
        + path("M8 0Q-4-26-40-36L-34-27L-42-24L-32-17L-37-12L-12 3Z", plumage)
        + path("M-40-36L-34-27L-42-24L-32-17L-37-12L-22-3L-25-20L-28-32Z", INK, opacity=0.8)
        + brush([(17, -2, 5), (30, -5, 3), (42, -8, 4), (56, -7, 0)], INK, 4)
        + circle(42, -10, 2, VERMILION)
    )


def sky_lantern():
    """A paper lantern adrift."""
    return glow(0, 0, 26, 26, LANTERN, 0.6) + path("M-7-9Q0-13 7-9L5 9H-5Z", linear("#f08a3a", "#fff0b0"))


def spark(colour):
    """A firefly, an ember or a mote."""
    return glow(0, 0, 9, 9, colour, 0.8) + circle(0, 0, 1.3, "#fffbe0")


def petal(colour):
    """A falling petal."""
    return path("M-5 0Q0-5 6 0Q0 4-5 0Z", colour)


def snowflake():
    """A soft flake."""
    return ellipse(0, 0, 2.4, 2.4, WHITE, opacity=0.85)


def flame(core, edge):
    """A tongue of fire that stands on the origin."""
    return (
        glow(0, -14, 46, 46, edge, 0.65)
        + path("M1-38Q20-14 11-3Q0 5-11-3Q-17-14-6-23Q-5-17-2-17Q-4-28 1-38Z", linear(edge, core))
        + path("M0-17Q8-6 4-2Q0 1-4-2Q-7-7 0-17Z", core)
    )


def tear(height, core, edge, seed=1):
    """A jagged rip in the sky."""
    spread = Random(seed).uniform
    widths = (0, 5, 14, 26, 40, 30, 34, 16, 7, 0)
    spine = [((i % 2 - 0.5) * spread(14, 54), (i / 9 - 0.5) * height, width) for i, width in enumerate(widths)]
    forks = "".join(
        line(f"M{x:.0f} {y:.0f}l{side * 40} -14l{side * 18} 20l{side * spread(30, 70):.0f} -26", core, 1.6, opacity=0.7)
        for (x, y, _), side in zip(spine[2:8], (-1, 1) * 3)
    )
    halo = brush([(x, y, width * 1.9) for x, y, width in spine], edge, 1, opacity=0.6)
    return glow(0, 0, height * 0.4, height * 0.65, edge, 0.8) + forks + halo + brush(spine, core, 1)
