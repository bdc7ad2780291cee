"""What trails in the wind: hair from the crown, capes from the neck, sashes from the belt. All stream to the left."""

from figures.ink import fold, mark, stroke, trailing
from studio.palette import INK, darken, lighten
from studio.svg import circle, line, linear, path, place


def ponytail(look):
    """A high tail of hair."""
    tail = stroke(look.hair, (2, -2, 9), (-26, -16, 18), (-58, -8, 14), (-90, -19, 7), (-118, -13, 0))
    wisp = stroke(look.hair, (-6, -2, 6), (-40, 4, 8), (-78, 3, 0))
    return wisp + tail + fold(look.hair, (-10, -11), (-30, -18), (-56, -11), 2.5)


def mane(look):
    """Long loose hair."""
    locks = "M6-2Q-22-8-48 4Q-76 14-112 4Q-92 24-68 24Q-84 34-104 32Q-70 50-42 38Q-50 48-62 52Q-14 54 4 30Z"
    shine = fold(look.hair, (-8, 6), (-44, 14), (-80, 16)) + fold(look.hair, (-8, 22), (-36, 28), (-68, 35))
    return path(locks, trailing(look.hair)) + shine


def braid(look):
    """A plait, tied off with a ribbon."""
    knots = [(-4 - 10 * step, 14 + (0, 2, 3, 2, 0, -2, -2, 0)[step], 7 - step * 0.4) for step in range(8)]
    tip = stroke(look.accent, (-76, 14, 5), (-92, 19, 8), (-110, 14, 0))
    return tip + "".join(circle(x, y, radius, look.hair) for x, y, radius in reversed(knots))


def ribbons(look):
    """The two ends of a headband."""
    upper = stroke(trailing(look.accent), (0, 14, 5), (-26, 6, 8), (-50, 13, 6), (-78, 4, 0))
    return stroke(darken(look.accent, 0.25), (0, 16, 5), (-22, 23, 7), (-42, 21, 5), (-60, 30, 0)) + upper


def plume(look):
    """The horsehair of a helmet."""
    hair = stroke(trailing(look.accent), (10, -16, 6), (-10, -30, 17), (-42, -22, 18), (-82, -26, 0))
    return stroke(darken(look.accent, 0.3), (6, -16, 5), (-24, -12, 12), (-64, -4, 0)) + hair


def pheasant_feathers(look):
    """The two long barred feathers of a stage general."""
    feather = stroke(look.trim, (0, 0, 3), (-4, -36, 6), (-34, -62, 7), (-80, -58, 5), (-116, -34, 0))
    feather += line("M-6-24L1-25M-12-44L-6-47M-27-56L-24-62M-46-61L-46-67M-66-59L-67-64M-88-52L-90-56", INK, 2)
    return place(feather, 14, -2, 0.9, 34) + place(feather, 8, -2, 1, 12)


def veil(look):
    """Gauze that flows from a hat."""
    gauze = path("M4 6Q-40-2-96 16Q-76 26-84 44Q-54 40-48 58Q-16 50 4 36Z", trailing(look.lining), opacity=0.85)
    return gauze + fold(look.lining, (-6, 16), (-40, 18), (-74, 30))


def sash(look):
    """The two ends of the belt."""
    lower = stroke(darken(look.accent, 0.3), (2, 2, 8), (-28, 15, 9), (-62, 11, 6), (-90, 22, 0))
    return lower + stroke(trailing(look.accent), (2, 0, 9), (-36, -10, 13), (-74, 1, 8), (-112, -16, 11), (-146, -9, 0))


def cords(look):
    """Two cords with tassels, in place of a sash."""
    cord = line("M0 0Q-24 14-52 8", look.trim, 2) + stroke(look.accent, (-54, 8, 4), (-66, 7, 9), (-82, 10, 1))
    cord += circle(-52, 8, 4, look.trim)
    return cord + place(cord, scale=0.8, rotate=-24)


def barbed_tail(look):
    """A devil's tail."""
    barb = path("M-84-26L-104-46L-76-42Z", look.accent)
    return stroke(look.skin, (4, 6, 10), (-30, 18, 8), (-62, 4, 6), (-82, -34, 3)) + barb


def fox_tail(look):
    """A brush of a tail with a coloured tip."""
    fur = linear(look.accent, look.lining, look.lining, to=(1, 0))
    return stroke(fur, (4, 4, 8), (-28, 6, 26), (-64, -12, 36), (-94, -38, 22), (-122, -44, 0))


def scarf(look):
    """A very long scarf."""
    points = ((0, 0, 11), (-38, -10, 15), (-74, -8, 9), (-114, -20, 16), (-156, -8, 9), (-198, -22, 0))
    return stroke(trailing(look.accent), *points)


def cloak(look):
    """A full cloak with a hem."""
    cloth = path("M8-4Q-50-12-138 22Q-122 40-128 64Q-100 66-92 92Q-66 82-46 100Q-6 60 12 14Z", trailing(look.accent))
    shade = darken(look.accent, 0.42)
    folds = mark(shade, (-10, 6, 0), (-64, 26, 7), (-122, 60, 0)) + mark(shade, (-6, 16, 0), (-48, 52, 7), (-88, 88, 0))
    return cloth + folds + line("M-134 23Q-119 40-125 61Q-98 63-90 88Q-66 79-47 96", look.trim, 2)


def torn_cloak(look):
    """A cloak worn to shreds."""
    edge = "M8-4Q-50-14-136 8L-98 22L-134 46L-88 44L-108 80L-64 58L-66 94L-38 66L-28 88Q-2 54 12 14Z"
    colour = darken(look.accent, 0.42)
    return path(edge, trailing(colour)) + fold(colour, (-8, 8), (-50, 22), (-92, 40), 4)


def straw_cape(_look):
    """A farmer's rain cape."""
    tier = "M10-6Q-30-10-76 14L-56 18L-74 36L-50 34L-58 56L-36 44L-36 66L-18 46L-10 60L12 14Z"
    stalks = line("M-4 4L-52 16M-4 8L-46 32M-2 12L-32 44", "#5c4020", 1, opacity=0.7)
    return place(path(tier, trailing("#9a7640")), scale=1.3) + path(tier, trailing("#c9a45e")) + stalks


def silk(look):
    """The floating stole of an immortal."""
    colour = trailing(lighten(look.accent, 0.25))
    high = ((6, 2, 5), (-24, -34, 10), (-62, -44, 5), (-84, -12, 11), (-122, -8, 5), (-160, -36, 9), (-186, -30, 0))
    low = ((0, 8, 5), (-40, 18, 10), (-66, 48, 5), (-108, 44, 10), (-146, 62, 0))
    return stroke(colour, *low) + stroke(colour, *high)


def wings(look):
    """Great feathers, tipped in the accent colour."""
    vane = linear(look.accent, look.lining, look.lining, to=(1, 0))
    feather = path("M0 0Q-60-20-128-4Q-70 16 0 6Z", vane)
    fan = "".join(place(feather, -4, 12, 1 - step * 0.085, 58 - step * 15) for step in reversed(range(6)))
    return fan + stroke(look.lining, (2, 14, 18), (-22, -14, 24), (-44, -54, 0))


def bat_wings(look):
    """Leathery wings."""
    web = path("M4 14L-26-74L-128-66Q-96-46-112-14Q-78-16-76 22Q-44 4-22 40Z", trailing(darken(look.accent, 0.3)))
    ribs = line("M4 14L-26-74L-126-66M-26-74L-110-15M-26-74L-75 20", darken(look.skin, 0.45), 4)
    return place(web + ribs + path("M-31-74L-18-94L-20-71Z", look.lining), rotate=12)


def talismans(look):
    """Paper charms on a cord."""
    charm = path("M-6 0L6 0L4 34L-9 32Z", "#f4d470") + line("M-3 6L3 6M0 6L-1 26M-4 13L3 15M-5 21L2 20", "#b02a1a", 1.3)
    charms = "".join(place(charm, -26 - 25 * step, y, rotate=28) for step, y in enumerate((-3, -7, -6, -10)))
    return line("M0 0Q-40-10-70-6Q-100-6-124-18", look.accent, 2.4) + charms
