"""The backdrops of the title screen and of full-screen menus, framed like the lobby's."""

from random import Random

from figures.cast import posed
from scenery.lobby import BLEED_X, WIDTH, backdrop_sprite, mountain_range, wash
from scenery.motifs import buildings, plants, sky
from studio.brush import brush, spline
from studio.palette import GOLD, INK, LACQUER_DARK
from studio.shapes import glow
from studio.svg import line, linear, path, place, polygon, rect, trace

DRAGON_SPINE = ((1470, 330, 10), (1340, 400, 34), (1230, 330, 44), (1270, 200, 48), (1190, 96, 48), (1080, 120, 44))
DRAGON_SPINE += ((1040, 190, 40), (968, 186, 36))


def _dragon(tone):
    """The Black Dragon, coiling out of the clouds with its head to the left."""
    spines = ""
    course = spline(DRAGON_SPINE, 5)
    for (x, y, width), (next_x, next_y, _) in zip(course, course[1:]):
        length = abs(complex(next_x - x, next_y - y))
        outward = complex(y - next_y, next_x - x) / length * (width / 2 + 15)
        spines += polygon([(x, y), (x + outward.real, y + outward.imag), (next_x, next_y)], tone)
    skull = "M14-20Q-20-34-44-18L-76-14Q-92-24-92-6L-84 4L-78-1L-72 7L-66 1L-38 8L-70 22L-74 16L-78 30Q-40 34 14 20Z"
    head = (
        path(skull, tone)
        + brush([(-22, -22, 10), (2, -50, 7), (44, -70, 0)], tone)
        + brush([(-36, -18, 8), (-24, -52, 5), (4, -82, 0)], tone)
        + "".join(brush([(-10, y, 16), (20, y * 1.9, 10), (52, y * 2.1, 0)], tone) for y in (-16, 14, 24))
        + brush([(-84, -8, 3), (-118, -26, 3), (-140, 0, 2), (-172, -8, 0)], tone)
        + brush([(-78, 0, 3), (-104, 30, 3), (-92, 62, 2), (-116, 88, 0)], tone)
        + glow(-40, -10, 18, 14, "#ffd070")
        + path("M-50-7L-30-16Q-34-5-50-7Z", "#fff0b0")
    )
    claw = brush([(0, 0, 24), (-8, 44, 15), (-44, 62, 10)], tone)
    claw += "".join(brush([(-42, 62, 9), (-62, 62 + y, 6), (-74, 72 + y * 1.5, 0)], tone) for y in (-14, 0, 14))
    scales = line(trace([point[:2] for point in course], close=False), GOLD, 2, stroke_dasharray="2 12", opacity=0.5)
    return spines + brush(DRAGON_SPINE, tone) + scales + place(claw, 1052, 196, rotate=-32) + place(head, 962, 188, 1, -14)


def _crag():
    """The rock that the disciple stands on, and the dark ridge that it rises from."""
    brow = "L560 716L604 676L664 664L690 626L728 612L748 578L790 560L900 556L952 570"
    ridge = f"M-160 640Q-20 650 120 704Q340 750 500 728{brow}L934 604L962 640L1010 652L1046 694Q1240 716 1440 660"
    clefts = ((770, 584, 70), (820, 572, 110), (872, 570, 80), (916, 580, 120), (704, 636, 70), (968, 652, 50))
    strokes = ([(x, y, 0), (x - 12, y + drop / 2, 9), (x - 8, y + drop, 0)] for x, y, drop in clefts)
    tufts = ((752, 580), (778, 568), (912, 562), (936, 570), (626, 674), (1000, 653), (90, 696), (1180, 704))
    return (
        path(ridge + "V840H-160Z", linear("#2c1e34", (INK, 1, 0.55), INK))
        + "".join(brush(stroke, "#54344c", opacity=0.5) for stroke in strokes)
        + line("M500 728" + brow, "#ffc088", 2, opacity=0.7)
        + "".join(place(plants.grass(INK, x), x, y) for x, y in tufts)
        + place(plants.pine(INK, "#3c2c44", 3), 10, 676, 1.45, 10)
        + place(buildings.stone_lamp(INK), 676, 668, 1.1)
    )


def title():
    """The disciple faces the Black Dragon across a sea of cloud. The upper left is kept calm for the logo."""
    spread = Random(5).uniform
    far = ((-80, 380, 130), (110, 420, 120), (330, 450, 130), (540, 470, 120), (1150, 380, 120), (1360, 340, 130))
    clouds = ((-60, 610, 220), (260, 620, 200), (560, 610, 210), (1090, 600, 220), (1380, 440, 170), (1380, 610, 200))
    return (
        wash("#120e26", ("#3c2048", 1, 0.3), ("#b0484c", 1, 0.58), ("#f8a868", 1, 0.8), "#8c4c60")
        + place(sky.stars(WIDTH, 380, 170), 640, 70)
        + place(sky.disc(236, "#fff0c0", "#ff7c48", "#ff9858"), 900, 372)
        + place(sky.streak_cloud(190, "#e8786c", 0.6), 640, 400)
        + place(sky.streak_cloud(170, "#78385c", 0.5), 150, 350)
        + _dragon("#24142c")
        + mountain_range(far, "#8c486c", "#f8a878", 280)
        + place(buildings.pagoda(5, "#743c60"), 110, 428, 0.5)
        + "".join(place(sky.billow(reach, "#ffd0a0", "#c06c74", x), x, y) for x, y, reach in clouds)
        + mountain_range(((-20, 500, 170), (230, 580, 150), (1290, 520, 170)), "#40284c", "#8c4c60", 340)
        + glow(640, 720, 1000, 130, "#d8847c", 0.8)
        + rect(-BLEED_X, 570, WIDTH, 270, linear(("#2c1838", 0), ("#2c1838", 0.85, 0.5), "#2c1838"))
        + _crag()
        + posed("Hero", 838, 559, 0.95)
        + "".join(place(sky.spark("#ffc070"), spread(0, 1280), spread(300, 680), spread(0.6, 1.2)) for _ in range(24))
    )


def menu():
    """Dim ranges on lacquer, to lie behind panels."""
    far = tuple((x, 300 + x * 7 % 130, 150) for x in range(-120, 1500, 190))
    near = tuple((x, 470 + x * 11 % 110, 180) for x in range(-40, 1500, 290))
    return (
        wash("#140e1a", "#2c1c2c", "#48282e", LACQUER_DARK)
        + place(sky.disc(190, "#6c4038", "#542c30", "#6c3830"), 960, 260)
        + "".join(place(sky.streak_cloud(170, GOLD, 0.07), x, y) for x, y in ((200, 130), (780, 220), (1220, 70)))
        + mountain_range(far, "#2c1c2c", "#40262e", 360)
        + mountain_range(near, "#1c1220", LACQUER_DARK, 380)
    )


def sprites():
    """Both backdrops."""
    yield backdrop_sprite("Scene/Title", title())
    yield backdrop_sprite("Scene/Menu", menu())
