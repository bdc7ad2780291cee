"""Mountains, rocks and water."""

from random import Random

from scenery.motifs.sky import smoke
from studio.brush import brush, spline
from studio.palette import INK, WHITE, darken, lighten, mix
from studio.shapes import glow
from studio.svg import ellipse, line, linear, path, place, polygon, rect, trace

SNOW_TONGUES = (0.3, 0.2, 0.13, 0.03, -0.06, -0.16, -0.28)


def into_mist(tone, mist):
    """The paint of anything whose foot is lost in mist."""
    return linear(tone, (tone, 1, 0.35), (mist, 0.85, 0.8), (mist, 0))


def peak(reach, height, tone, mist, seed):
    """A limestone tower with brushed flanks and scrub on its crown."""
    random = Random(seed)
    spread = random.uniform
    profile = [(-1, 0), (-0.72, spread(0.2, 0.34)), (-0.56, spread(0.45, 0.58)), (-0.42, spread(0.56, 0.64))]
    profile += [(-0.3, spread(0.8, 0.9)), (-0.1, 0.99), (0.1, spread(0.96, 1)), (0.25, spread(0.76, 0.88))]
    profile += [(0.38, spread(0.66, 0.75)), (0.5, spread(0.38, 0.5)), (0.68, spread(0.26, 0.38)), (1, 0)]
    outline = [(x * reach + spread(-1.6, 1.6), -y * height + spread(-1.8, 1.8)) for x, y in spline(profile, 4)]
    shape = polygon(outline, into_mist(tone, mist))
    for x, y in outline[10:35:2]:
        drop = spread(0.14, 0.34) * height
        side = x / reach
        fold = [(x - side * 6, y + 4, 0), (x - side * 14 + spread(-4, 4), y + drop * 0.3, spread(3, 9))]
        fold += [(x - side * 8 + spread(-7, 7), y + drop * 0.65, spread(2, 5)), (x + side * 6, y + drop, 0)]
        is_lit = side > -0.05
        shape += brush(fold, lighten(mist, 0.4) if is_lit else INK, 3, opacity=0.2 if is_lit else 0.09)
    for x, y in random.sample(outline[15:28], 5):
        shape += ellipse(x, y - 1, spread(4, 9), spread(1.5, 3), tone) + ellipse(x, y - 4, spread(2, 5), 1.6, tone)
    return shape


def horn(reach, height, tone, mist, seed, snow=None):
    """A sharp mountain with one face in shadow, and perhaps a cap of snow."""
    spread = Random(seed).uniform

    def slope(lean, roughness):
        return [(lean * reach * (i / 7) ** 1.15 + spread(-1, 1) * roughness, height * (i / 7 - 1)) for i in range(1, 8)]

    summit = (0, -height)
    left = slope(-1, reach / 16)
    right = slope(1, reach / 16)
    spine = slope(0.12, reach / 9)
    shape = polygon([*left[::-1], summit, *right], into_mist(tone, mist))
    if snow:
        hem = [(reach * x, -height * (0.68 if i % 2 else spread(0.44, 0.56))) for i, x in enumerate(SNOW_TONGUES)]
        shape += polygon([*left[2::-1], summit, *right[:3], *hem], linear(snow, (snow, 0.55)))
    shade = darken(tone, 0.35)
    return shape + polygon([*left[::-1], summit, *spine], linear((shade, 0.45), (shade, 0.25), (shade, 0)))


def hill(reach, height, tone, mist):
    """A rounded hill."""
    outline = spline([(-reach, 0), (-reach / 2, -height * 0.62), (0, -height), (reach / 2, -height * 0.5), (reach, 0)])
    return polygon(outline, into_mist(tone, mist))


def dune(reach, height, tone, mist):
    """A dune whose crest winds down towards the viewer."""
    sunny = path("M-100 0Q-40-30 0-100Q40-50 100 0Z", into_mist(lighten(tone, 0.2), mist))
    lee = path("M0-100Q22-62-4-44Q-24-24 20 0H100Q40-50 0-100Z", into_mist(darken(tone, 0.18), mist))
    return place(sunny + lee, scale=(reach / 100, height / 100))


def volcano(reach, height, tone, mist, seed):
    """A smoking cone streaked with lava."""
    spread = Random(seed).uniform
    cone = path("M-100 0Q-36-36-15-100L-7-96L0-99L8-95L15-100Q36-36 100 0Z", into_mist(tone, mist))
    shape = place(smoke(darken(tone, 0.3), 0.9), 0, -height, height / 210)
    shape += glow(0, -height, reach * 0.4, 60, "#ff8a3c") + place(cone, scale=(reach / 100, height / 100))
    for lean in (-1, -0.3, 0.4, 1):
        flow = [(lean * reach * (0.08 + i * i / 70) + spread(-7, 7), height * (i / 7 - 0.96), 6 - i) for i in range(6)]
        shape += brush(flow, linear("#ffe27a", "#ff6a2c", ("#ff6a2c", 0.2)), 3)
    return shape


def cliff(reach, depth, tone, mist, seed, moss="#2b4244"):
    """A flat-topped crag that hangs down from the origin."""
    random = Random(seed)
    spread = random.uniform
    right = [(reach + spread(-10, 10) + i * 3, depth * i / 8) for i in range(1, 9)]
    left = [(-reach + spread(-10, 10) - i * 3, depth * i / 8) for i in range(8, 0, -1)]
    shape = polygon([(-reach, 0), (reach, 0), *right, *left], into_mist(tone, mist))
    for _ in range(int(reach / 7)):
        x = spread(-reach, reach) * 0.9
        y = spread(4, depth / 4)
        fissure = [(x, y, 0), (x + spread(-6, 6), y + 20, spread(4, 12)), (x + spread(-8, 8), y + spread(50, 90), 0)]
        colour, opacity = random.choice([(INK, 0.2), (lighten(mist, 0.2), 0.14)])
        shape += brush(fissure, colour, 3, opacity=opacity)
    for _ in range(int(reach / 4)):
        clump = random.choice([moss, darken(moss, 0.25)])
        shape += ellipse(spread(-reach, reach), spread(0, 6), spread(8, 18), spread(3, 6), clump)
    return shape


def boulder(reach, height, tone, seed):
    """A faceted rock."""
    spread = Random(seed).uniform
    corners = ((-0.8, 0.55), (-0.35, 0.95), (0.2, 1), (0.7, 0.6))
    top = [(x * reach + spread(-4, 4), -y * height * spread(0.85, 1)) for x, y in corners]
    facet = [*top[1:], (reach * 0.15, -height * 0.45)]
    return polygon([(-reach, 0), *top, (reach, 0)], tone) + polygon(facet, WHITE, opacity=0.13)


def spike(reach, height, tone, seed):
    """A stalagmite; with a negative height, a stalactite."""
    spread = Random(seed).uniform
    spine = [(spread(-4, 4), -height * i / 4, 2 * reach * (1 - i / 4) ** 1.7 * spread(0.85, 1.1)) for i in range(5)]
    gleam = [(reach / 3, 0, 0), *((x + width / 5, y, width / 5) for x, y, width in spine[1:])]
    return brush([(0, 0, 2 * reach), *spine[1:]], tone, 3) + brush(gleam, WHITE, 2, opacity=0.07)


def crystals(colour):
    """A glowing cluster."""
    prism = path("M-7 0L-10-48L0-66L10-48L7 0Z", linear(lighten(colour, 0.7), colour, darken(colour, 0.3)))
    prism += path("M0 0V-66L10-48L7 0Z", INK, opacity=0.2)
    shards = ((-10, 0.62, -38), (12, 0.72, 30), (0, 1, -5), (22, 0.4, 58))
    return glow(0, -26, 70, 60, colour, 0.5) + "".join(place(prism, x, 2, size, lean) for x, size, lean in shards)


def islet(reach, tone, light, seed):
    """A rock adrift in the air, its flat top at the origin."""
    spread = Random(seed).uniform
    depths = (0.35, 0.8, 0.6, 1.35, 0.75, 0.9, 0.3)
    keel = [(reach * (0.84 - 0.28 * i), reach * depth * spread(0.85, 1.1)) for i, depth in enumerate(depths)]
    return (
        polygon([(-reach, 0), (reach, 0), *keel], linear(tone, mix(tone, light, 0.45)))
        + polygon([(-reach, 0), (reach * 0.1, 0), *keel[3:]], INK, opacity=0.16)
        + line(trace([(-reach, 0), (reach, 0)], close=False), light, 2, opacity=0.8)
    )


def waterfall(width, drop, colour, seed):
    """Water that falls from the origin into its own spray."""
    spread = Random(seed).uniform
    shape = rect(-width / 2, 0, width, drop, linear((colour, 0.85), (colour, 0.6), (colour, 0)), 4)
    for _ in range(7):
        x = spread(-width, width) * 0.45
        y = spread(0, drop / 2)
        shape += brush([(x, y, 0), (x, y + drop / 5, 3), (x, y + drop / 2, 0)], lighten(colour, 0.7), 2, opacity=0.7)
    return shape + glow(0, drop * 0.85, width * 2.6, 44, colour, 0.8)


def ripple(reach, colour, opacity=0.5):
    """One glint on water, or one ridge of sand."""
    return path(f"M{-reach} 0Q0-4 {reach} 0Q0 2 {-reach} 0Z", colour, opacity=opacity)


def crack(colour):
    """A glowing split in the ground."""
    course = "M-60 0l22 5l16-8l26 9l20-5l34 6M4 6l-12 12l-20 3"
    return line(course, colour, 7, opacity=0.22) + line(course, lighten(colour, 0.3), 1.8)
