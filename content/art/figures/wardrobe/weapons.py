"""Weapons, pointing right from the grip. Each lies between x = -30 and 146, which is the diagonal of an icon."""

from figures.ink import dot, lit, mark, patch, stroke
from studio.palette import GOLD_FILL, INK, IRON_FILL, WOOD_FILL, darken, lighten
from studio.shapes import glow, star
from studio.svg import circle, ellipse, line, linear, path, place

STEEL = linear("#ffffff", "#dcecf4", "#7f9fb6")


def _haft(end, fill=WOOD_FILL, half=3):
    return path(f"M-28 {-half}L{end} {-half}L{end} {half}L-28 {half}Z", fill)


def _hilt(look):
    tassel = stroke(look.accent, (-19, 0, 2), (-21, 7, 5), (-17, 15, 0))
    guard = path("M9-12Q17 0 9 12L15 10Q22 0 15-10Z", GOLD_FILL)
    return tassel + path("M-18-3L12-3L12 3L-18 3Z", "#5a2a1c") + circle(-19, 0, 4.4, GOLD_FILL) + guard


def _tuft(look, x):
    return stroke(look.accent, (x, 0, 6), (x - 7, 9, 10), (x - 18, 20, 0)) + circle(x, 0, 4.5, GOLD_FILL)


def _enchanted(look):
    return linear("#ffffff", lighten(look.accent, 0.4), look.accent)


def lengthened(weapon, extra):
    """A hafted weapon with a longer pole, for a foe."""

    def draw(look):
        butt = path(f"M{-extra - 28}-3L0-3L0 3L{-extra - 28} 3Z", WOOD_FILL)
        return butt + circle(-extra - 28, 0, 4, look.trim) + weapon(look)

    return draw


def sword(look):
    """A straight, double-edged blade."""
    blade = path("M14-5L128-4.5L144 0L128 4.5L14 5Z", "#f2faff")
    return blade + patch("M14 0L142 0L128 4L14 4.5Z", "#8fb0c6") + _hilt(look)


def spirit_sword(look):
    """A broad blade that shines in its owner's colour."""
    blade = path("M14-5L26-9L34-6L120-7L145 0L120 7L34 6L26 9L14 5Z", _enchanted(look))
    return glow(80, 0, 62, 20, look.accent, 0.55) + blade + line("M24 0L122 0", "#ffffff", 1.4) + _hilt(look)


def serpent_sword(look):
    """A wavy blade."""
    waves = [(14 + 16 * step, 3.5 * (-1) ** step, 12 - step * 0.6) for step in range(1, 8)]
    return stroke(_enchanted(look), (14, 0, 12), *waves, (144, 0, 0)) + _hilt(look)


def sabre(look):
    """A broad, curved blade."""
    blade = path("M14-4Q70-2 104-14L112-9L138-20Q120 16 70 11L14 5Z", STEEL)
    return blade + line("M22 0Q70 3 104-6", "#6f8ca4", 1.2) + _hilt(look)


def ringed_sabre(look):
    """A sabre with rings along its spine."""
    ring = circle(0, 0, 4, "none", stroke=look.trim, stroke_width=2)
    return "".join(place(ring, x, y) for x, y in ((46, -6), (66, -8), (86, -11))) + sabre(look)


def slender_sabre(look):
    """A long, thin, single edge."""
    return path("M14-3.5Q90-2 143-14Q126 4 14 4Z", _enchanted(look)) + _hilt(look)


def dagger(look):
    """A short hooked blade."""
    return path("M14-5Q50-2 78-14Q66 12 14 6Z", STEEL) + _hilt(look)


def coin_sword(look):
    """Old coins, threaded into a blade."""
    coin = circle(0, 0, 7.5, GOLD_FILL) + patch("M-2-2L2-2L2 2L-2 2Z", INK)
    return "".join(place(coin, x) for x in range(134, 20, -12)) + line("M16 0L138 0", look.accent, 1) + _hilt(look)


def spear(look):
    """A leaf of steel above a tuft."""
    return _haft(104) + path("M102 0L114-8L145 0L114 8Z", STEEL) + line("M106 0L138 0", "#6f8ca4") + _tuft(look, 101)


def bamboo_spear(look):
    """A green cane, cut to a point."""
    nodes = line("".join(f"M{x}-4L{x} 4" for x in range(-14, 110, 24)), look.lining, 1.6)
    leaves = stroke("#8fd06a", (82, -3, 1), (74, -14, 7), (56, -22, 0))
    leaves += stroke("#5aa850", (82, 3, 1), (70, 13, 7), (54, 16, 0))
    return leaves + path("M-28-4L144-4L118 4L-28 4Z", linear("#a8d878", "#3c7a3c")) + nodes


def halberd(look):
    """A spear with a crescent at its side."""
    return path("M84 24Q102 8 122 22Q114 4 106 3L98 3Q90 6 84 24Z", STEEL) + spear(look)


def glaive(look):
    """A great curved blade on a pole."""
    blade = path("M80-5L100-6L104-15L110-7Q128-8 143-18Q136 18 96 15L80 6Z", STEEL)
    blade += line("M88 2Q116 8 132-6", look.trim, 1.4)
    return _haft(82, lit(darken(look.accent, 0.4))) + blade + _tuft(look, 79)


def staff(look):
    """A pole shod with brass."""
    return _haft(140) + path("M118-4.5L141-4.5L141 4.5L118 4.5Z", GOLD_FILL) + line("M110-3L110 3", look.accent, 4)


def ringed_staff(look):
    """A priest's staff, hung with rings."""
    loop = line("M98 0C104-30 132-18 134 0C132 18 104 30 98 0L141 0", look.trim, 3.4)
    rings = "".join(circle(x, y, 5, "none", stroke=look.trim, stroke_width=1.8) for x, y in ((104, -17), (104, 17)))
    return _haft(100, lit(darken(look.accent, 0.3))) + loop + rings + circle(116, 0, 5.5, lit(look.accent))


def gourd_staff(look):
    """A crooked stick with a flask."""
    stick = stroke(WOOD_FILL, (-28, 0, 5), (30, 1, 6), (76, -4, 7), (112, 2, 8), (134, -5, 11))
    flask = circle(106, 11, 6, lit("#d8923c")) + circle(103, 23, 9.5, lit("#d8923c"))
    return stick + flask + line("M108-3L106 6M100 15L110 16", look.accent, 2.4)


def orb_staff(look):
    """A claw that holds a ball of light."""
    claw = stroke(look.trim, (96, 0, 6), (110, -15, 5), (132, -11, 0))
    orb = glow(118, 0, 27, 27, look.eyes, 0.9) + circle(118, 0, 11, linear("#ffffff", look.eyes))
    return _haft(100, lit("#3c2c38")) + orb + claw + place(claw, scale=(1, -1))


def lotus_wand(look):
    """A stem that ends in a flower."""
    petal = path("M0 0Q18-15 40 0Q18 15 0 0Z", linear(look.lining, look.accent, to=(1, 0)))
    flower = "".join(place(petal, 102, 0, 1 - abs(angle) / 260, angle) for angle in (-64, 64, -32, 32, 0))
    return _haft(104, lit("#3fae86"), 2.4) + flower + circle(102, 0, 4.5, GOLD_FILL)


def sceptre(look):
    """A jade sceptre with a cloud for its head."""
    stem = stroke(lit(look.accent), (-26, 0, 7), (20, 0, 7), (64, -7, 9), (108, 0, 8))
    cloud = "".join(circle(x, y, 12, GOLD_FILL) for x, y in ((114, -11), (114, 11), (128, 0)))
    return stem + cloud + circle(118, 0, 9, lit(look.accent)) + ellipse(62, -7, 9, 6, GOLD_FILL)


def fan(look):
    """An open war fan."""
    leaf = path("M0 0L74-9Q80 0 74 9Z", linear(look.lining, look.lining, look.accent, to=(1, 0)))
    leaves = "".join(place(leaf, 12, 0, rotate=angle) for angle in range(-36, 37, 12))
    blossom = "".join(star(x, y, 5, 2.6, look.accent, stroke="none") for x, y in ((58, -14), (50, 6), (64, 18)))
    return path("M-16-3L16-3L16 3L-16 3Z", WOOD_FILL) + leaves + blossom + circle(12, 0, 4, GOLD_FILL)


def writing_brush(look):
    """A brush as long as a sword, wet with ink."""
    tip = stroke(linear(look.lining, INK, INK, to=(1, 0)), (92, 0, 11), (108, 0, 21), (128, -2, 10), (144, -8, 0))
    return _haft(90, lit(look.accent), 4) + tip + path("M82-6L94-7L94 7L82 6Z", GOLD_FILL)


def whisk(look):
    """The horsehair whisk of a sage."""
    hair = stroke(lit(look.lining), (66, 0, 7), (92, -6, 20), (120, 4, 17), (140, 0, 0))
    strand = mark(darken(look.lining, 0.3), (72, 0, 0), (96, -3, 2), (126, 6, 0))
    return _haft(66, lit(darken(look.accent, 0.2))) + hair + strand + circle(66, 0, 5.5, GOLD_FILL)


def sickle(look):
    """A reaping hook that drips."""
    blade = path("M96-6Q132-12 126 12Q120 32 86 40Q112 22 106 6L96 5Z", _enchanted(look))
    return _haft(104, lit("#3c2c38")) + blade + dot(80, 44, 2.6, look.accent) + circle(100, 0, 5, GOLD_FILL)


def axe(look):
    """A headsman's crescent."""
    head = path("M88-12L108-12L110 4Q116 20 134 30Q98 54 62 32Q82 20 86 4Z", IRON_FILL)
    edge = line("M68 32Q98 49 128 30", "#ffffff", 2.4)
    return _haft(122, half=3.8) + head + edge + path("M85-6L111-6L111 6L85 6Z", lit(look.trim))


def hammer(look):
    """A drum of a hammer, marked with lightning."""
    head = path("M88-26Q106-31 124-26L124 26Q106 31 88 26Z", lit(look.cloth), stroke=look.trim, stroke_width=3)
    bolt = patch("M110-19L97 3L105 3L101 19L116-4L107-4Z", look.accent)
    return glow(106, 0, 38, 38, look.accent, 0.6) + _haft(132, GOLD_FILL) + head + bolt


def club(look):
    """A studded trunk."""
    stud_pair = path("M-5-11L0-21L5-11ZM-5 11L0 21L5 11Z", look.lining)
    studs = "".join(place(stud_pair, x) for x in (76, 98, 120))
    trunk = path("M-26-4L30-5L124-16Q142 0 124 16L30 5L-26 4Z", linear("#8a5c38", "#3c2418"))
    return studs + trunk + line("M62-8L62 8M110-13L110 13", "#8c96a8", 4)


def trident(look):
    """Three barbed prongs."""
    prong = stroke(_enchanted(look), (98, 0, 6), (106, -15, 6), (120, -16, 5), (136, -17, 0))
    point = path("M98-3L124-5L145 0L124 5L98 3Z", _enchanted(look))
    return _haft(100, lit("#3c2c38")) + prong + place(prong, scale=(1, -1)) + point + circle(98, 0, 5, GOLD_FILL)


def shield(look):
    """A round shield with a boss, held before a short blade."""
    face = ellipse(8, 0, 24, 44, lit(look.accent), stroke=look.trim, stroke_width=3.5)
    boss = ellipse(12, 0, 14, 28, "none", stroke=look.trim) + ellipse(14, 0, 7, 11, GOLD_FILL)
    return place(spear(look), -20, -22) + face + boss
