"""Trees and smaller plants."""

import math
from random import Random

from studio.brush import brush
from studio.palette import lighten
from studio.shapes import glow, polar
from studio.svg import circle, ellipse, line, linear, path, place, polygon


def _leaf(x, y, length, degrees):
    """Path data of a pointed leaf that grows from (x, y)."""
    points = (polar(x, y, length * 0.42, degrees - 19), polar(x, y, length, degrees))
    points += (polar(x, y, length * 0.42, degrees + 19), (x, y))
    return "M{:.0f} {:.0f}Q{:.0f} {:.0f} {:.0f} {:.0f}Q{:.0f} {:.0f} {:.0f} {:.0f}Z".format(x, y, *sum(points, ()))


def bamboo(height, girth, tone, seed):
    """One jointed stem with sprays of leaves."""
    random = Random(seed)
    lean = random.uniform(-40, 40)
    count = int(height / 62)
    joints = [(lean * (i / count) ** 2, -height * i / count) for i in range(count + 1)]
    shape = ""
    for index, (foot, head) in enumerate(zip(joints, joints[1:])):
        waist = ((foot[0] + head[0]) / 2, (foot[1] + head[1]) / 2, girth * 0.9)
        shape += brush([(*foot, girth * 1.25), waist, (head[0], head[1] + 1, girth * 1.3)], tone, 2)
        if index > count * 0.35:
            side = random.choice((-1, 1))
            x = head[0] + side * random.uniform(20, 50)
            y = head[1] - random.uniform(10, 28)
            shape += line(f"M{head[0]:.0f} {head[1]:.0f}Q{head[0]:.0f} {y:.0f} {x:.0f} {y:.0f}", tone, 1.5)
            for angle in (5, 40, 72, 110):
                length = random.uniform(32, 54) * (0.6 + girth / 22)
                shape += path(_leaf(x, y, length, 90 - side * (angle + random.uniform(-12, 12))), tone)
    return shape


def pine(tone, light, seed):
    """A wind-bent pine with flat pads of needles, about 175 high."""
    spread = Random(seed).uniform
    fan = [polar(0, 0, 13 if i % 2 else 18, 180 + i * 15) for i in range(13)]
    shape = brush([(0, 4, 20), (8, -40, 13), (-10, -80, 10), (14, -120, 7), (10, -150, 2)], tone, 4)
    for x, y, reach, fork in ((-52, -84, 42, -62), (58, -104, 48, -88), (-22, -128, 38, -112), (18, -156, 40, -140)):
        shape += brush([(0, fork, 6), (x * 0.6, y + 12, 4), (x, y + 4, 2)], tone, 3)
        for along, lift, colour in ((-0.35, 8, light), (0.3, 9, light), *((a / 2.6, 0, tone) for a in range(-2, 3))):
            tuft_x = x + along * reach + spread(-3, 3)
            tuft_y = y + 6 - lift - spread(0, 4)
            shape += polygon([(tuft_x + dx, tuft_y + dy * 0.7) for dx, dy in fan], colour)
    return shape


BOUGHS = (
    ((0, 4, 22), (-6, -40, 14), (8, -84, 11), (-4, -130, 6), (6, -176, 1)),
    ((-4, -50, 9), (-40, -84, 7), (-72, -94, 4), (-108, -124, 1)),
    ((6, -78, 8), (44, -104, 6), (72, -108, 4), (104, -140, 1)),
    ((0, -116, 5), (-30, -140, 4), (-54, -168, 1)),
    ((44, -104, 4), (46, -138, 3), (60, -168, 1)),
)


def bare_tree(tone):
    """A leafless tree, about 180 high."""
    twigs = "M-72-94l-8-28M-40-84l-26 6l-18 12M72-108l26 6M-30-140l-30-2M-2-146l24-18M46-138l-16-14"
    return "".join(brush(bough, tone, 3) for bough in BOUGHS) + line(twigs, tone, 2)


def leafy_tree(trunk, foliage, seed):
    """A tree in blossom or in autumn leaf; `foliage` runs from shade to light."""
    spread = Random(seed).uniform
    tips = [point[:2] for bough in BOUGHS for point in bough[-2:]]
    haze = "".join(ellipse(x, y - 2, 38, 20, foliage[0], opacity=0.55) for x, y in tips)
    shape = haze + bare_tree(trunk)
    for rise, colour in enumerate(foliage):
        dabs = ""
        for x, y in tips * 7:
            dab_x, dab_y = polar(0, 0, 40 * math.sqrt(spread(0, 1)), spread(0, 360))
            dabs += f"M{x + dab_x:.0f} {y + dab_y / 2 - rise * 5:.0f}l{spread(1, 4):.0f} {spread(-2, 2):.0f}"
        shape += line(dabs, colour, 9 - rise * 1.6)
    return shape


def willow(tone, leaves, seed):
    """A weeping willow, about 200 high."""
    spread = Random(seed).uniform
    shape = brush([(0, 4, 22), (10, -50, 14), (-6, -110, 10), (4, -170, 3)], tone, 4)
    for index in range(26):
        x = (index / 12.5 - 1) * 96 + spread(-4, 4)
        crown = -200 + abs(x) * 0.4 + spread(-8, 22)
        strand = [(0, -150, 1), (x * 0.5, crown, 3), (x * 0.92, crown + 36, 5), (x + 8, spread(-80, -24), 0)]
        shape += brush(strand, leaves if index % 3 else tone, 4)
    return shape


def palm(tone):
    """A date palm, about 190 high."""
    shape = brush([(0, 2, 13), (10, -70, 9), (30, -150, 7)], tone, 4)
    for reach, lift in ((-70, 16), (-62, -14), (-34, -38), (22, -42), (60, -20), (72, 14), (-40, 40), (44, 42)):
        shape += brush([(30, -150, 2), (30 + reach * 0.55, -164 + lift / 2, 12), (30 + reach, -150 + lift, 0)], tone, 4)
    return shape


def grass(tone, seed, height=24):
    """A tuft."""
    spread = Random(seed).uniform
    blades = ""
    for x in range(-9, 10, 4):
        tip = -height * spread(0.5, 1)
        blades += f"M{x} 2Q{x} {tip / 2:.0f} {x * 2 + spread(-4, 6):.0f} {tip:.0f}Q{x + 2} {tip / 2:.0f} {x + 3} 2Z"
    return path(blades, tone)


def reeds(tone, seed):
    """A clump of bulrushes."""
    spread = Random(seed).uniform
    shape = grass(tone, seed, 62)
    for x in (-8, 2, 10):
        stem = line("M0 0V-88", tone, 1.5) + line("M0-64V-80", tone, 5)
        shape += place(stem, x, 0, spread(0.75, 1.1), x + spread(-4, 4))
    return shape


def lotus(leaf, bloom, seed):
    """Two leaves and a flower, standing out of the water."""
    height = Random(seed).uniform(58, 84)
    pad = path("M-30-6Q-14-14 0-9Q16-15 30-6Q16 8 0 8Q-18 7-30-6Z", leaf) + ellipse(0, -7, 27, 4, lighten(leaf, 0.22))
    petal = path("M0 0Q-11-14 0-28Q11-14 0 0Z", linear(bloom, lighten(bloom, 0.8)))
    flower = glow(0, -12, 38, 34, bloom, 0.5) + "".join(place(petal, rotate=turn) for turn in (-68, 68, -34, 34, 0))
    stems = line(f"M0 0Q6-30 0 {-height:.0f}M-8 0Q-14-20-30-36M10 0Q16-12 30-22", leaf, 2.4)
    return (
        stems
        + place(pad, -31, -40, 1, -12)
        + place(pad, 32, -26, 0.75, 14)
        + place(flower + circle(0, -3, 3, "#ffe9a0"), 0, -height, 0.85)
    )
