"""What is carried on the back, or shines behind it. The origin is the middle of the belt."""

from figures.ink import dot, lit, stroke
from studio.palette import GOLD_FILL, PAPER_FILL, WOOD_FILL, darken, lighten
from studio.shapes import around, glow, polar
from studio.svg import circle, ellipse, line, linear, path, place


def gourd(look):
    """A wine gourd as large as a child."""
    flask = path("M-4-48L4-48L5-36L-5-36Z", WOOD_FILL) + circle(0, -24, 15, lit("#d8923c"))
    flask += circle(0, 10, 25, lit("#d8923c")) + line("M-11-12Q0-8 11-12", look.accent, 4)
    return place(flask + path("M-10-2L2 10L-10 22L-21 10Z", look.accent), -40, -44, rotate=-20)


def quiver(look):
    """A bow and a bamboo quiver."""
    arrow = line("M0 0L0-30", "#c8a868", 1.6) + path("M0-22L-4-28L-4-42L0-37L4-42L4-28Z", look.lining)
    arrows = "".join(place(arrow, 0, -30, rotate=angle) for angle in (-13, 0, 13))
    tube = path("M-9-34L9-34L8 36L-8 36Z", lit("#7c9a48")) + line("M-9-22L9-22M-8 4L8 4M-8 26L8 26", look.trim, 2)
    bow = stroke(WOOD_FILL, (-2, -74, 2), (-16, -50, 5), (-26, 0, 7), (-16, 50, 5), (-2, 74, 2))
    return place(bow + line("M-4-70L-4 70", look.lining, 0.8) + arrows + tube, -28, -46, rotate=-24)


def twin_blades(look):
    """Two sheathed swords."""
    scabbard = path("M-3.5-44L3.5-44L3 62L-3 66Z", lit(darken(look.accent, 0.4)))
    hilt = path("M-3-44L-3-72L3-72L3-44Z", look.accent) + line("M-8-44L8-44M-3-72L3-72", look.trim, 3)
    return "".join(place(scabbard + hilt, -18, -52, rotate=angle) for angle in (-24, -48))


def banners(look):
    """The four pennants of a commander."""
    flag = path("M0-112L-36-88L-28-86L-32-76L-22-76L0-62Z", lit(look.accent), stroke=look.trim, stroke_width=1.6)
    flag += line("M0 0L0-116", look.trim, 2) + dot(-11, -87, 4.5, look.trim) + path("M-3-115L0-126L3-115Z", look.trim)
    return "".join(place(flag, -10, -30, rotate=angle) for angle in (-66, -46, -26, -6))


def scroll_case(look):
    """Scrolls in a wicker frame with a sunshade."""
    frame = path("M-52-76L-20-76L-18-12L-48-12Z", WOOD_FILL) + line("M-51-56L-20-56M-49-34L-20-34", "#4a2a1c", 2)
    scroll = path("M-4 0L-4-32L4-32L4 0Z", PAPER_FILL) + line("M-4-16L4-16M0-33L0-36", look.accent, 3)
    scrolls = "".join(place(scroll, x, -70, rotate=x + 26) for x in (-46, -37, -28))
    return scrolls + frame + circle(-36, -45, 5, look.trim)


def herb_basket(look):
    """A basket of leaves and phials."""
    leaf = stroke(look.accent, (0, 0, 2), (0, -20, 11), (0, -40, 0))
    leaves = "".join(place(leaf, -38, -66, rotate=angle) for angle in (-58, -30, -4))
    weave = line("M-56-56L-20-56M-54-42L-20-42M-52-28L-20-28M-46-70L-43-16M-33-70L-32-16", "#4a2a1c", 1.2)
    return leaves + path("M-58-70L-18-70L-20-14L-50-14Z", WOOD_FILL) + weave + circle(-57, -30, 7, lit(look.accent))


def halo(look):
    """A ring of rays behind the head."""
    rays = around(path("M40-3L54 0L40 3Z", look.trim, stroke="none"), -2, -98, 16)
    ring = circle(-2, -98, 38, "none", stroke=look.trim, stroke_width=3, opacity=0.95)
    return glow(-2, -98, 62, 62, look.trim, 0.6) + ring + rays


def blood_moon(look):
    """A crescent that hangs behind the shoulders."""
    moon = path("M10-152C-76-164-92-48-12-38C-62-60-56-136 10-152Z", linear(lighten(look.accent, 0.3), look.accent))
    return glow(-26, -98, 66, 70, look.accent, 0.5) + moon


def thunder_drums(look):
    """A hoop of drums."""
    drum = circle(0, 0, 11, lit(look.accent)) + circle(0, 0, 7.5, look.lining)
    drum += line("M2-5L-3 0L3 0L-2 5", darken(look.cloth, 0.2), 1.6)
    drums = "".join(place(drum, *polar(-6, -82, 60, angle)) for angle in (150, 190, 230, 270, 310))
    return circle(-6, -82, 60, "none", stroke=look.trim, stroke_width=3) + drums


def lotus_throne(look):
    """Petals that open behind the shoulders."""
    petal = path("M0 0Q-26-46 0-84Q26-46 0 0Z", linear(look.accent, look.lining), opacity=0.9)
    return "".join(place(petal, -6, -52, rotate=angle) for angle in (-100, 50, -70, 20, -40, -10))


def tail_fan(look):
    """The eyed feathers of a phoenix."""
    feather = path("M0 0Q-20-80 0-112Q20-80 0 0Z", linear(look.trim, look.accent, darken(look.accent, 0.5)))
    feather += ellipse(0, -84, 5, 8, GOLD_FILL) + dot(0, -83, 3, "#1d8a86")
    return "".join(place(feather, -8, -34, rotate=angle) for angle in (-104, -84, -64, -44, -24))


def spirit_flames(look):
    """Will-o'-the-wisps."""
    flame = glow(0, 0, 22, 22, look.eyes, 0.7)
    flame += path("M0 9Q-13 5-6-8Q-2-14-6-23Q14-6 7 5Z", linear(look.eyes, "#ffffff"), stroke="none")
    return place(flame, -58, -84) + place(flame, -36, -134, 0.8) + place(flame, 44, -132, 0.65)
