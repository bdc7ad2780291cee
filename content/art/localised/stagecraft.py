"""The sets, actors and props that story pages are staged with, on a canvas of 1280x720."""

import functools

from figures.cast import posed
from scenery import lobby
from scenery.maps.chapters import CHAPTER_MAPS
from scenery.maps.landscape import FEET, TILE, VIEW_HEIGHT
from scenery.maps.trials import TRIAL_MAPS
from scenery.motifs import plants, sky
from studio.brush import brush, crescent, spline
from studio.palette import GOLD_FILL, GOLD_LIGHT, INK, LANTERN, PAPER_FILL, VERMILION, WHITE, lighten
from studio.shapes import glow, polar, sparkle
from studio.svg import circle, ellipse, line, linear, outlined, path, place, rect

WIDTH = 1280
HEIGHT = 720
FLOOR = 556
EVENING_MIST = "#f4bca0"


@functools.cache
def _view(name):
    return (CHAPTER_MAPS | TRIAL_MAPS)[name]().view()


def on_map(name, zoom=1, pan=0.5):
    """A map with its ground at FLOOR. When zoomed in, `pan` runs from its left edge (0) to its right (1)."""
    scale = zoom * WIDTH / TILE
    return place(_view(name), (WIDTH - TILE * scale) * pan, FLOOR - (VIEW_HEIGHT / 2 + FEET) * scale, scale)


def _ledge(veil):
    """Dark ground to stand on, and behind it mist of strength `veil` that keeps the actors clear of the buildings."""
    mist = rect(0, 160, WIDTH, FLOOR - 140, linear((EVENING_MIST, 0), (EVENING_MIST, veil), (EVENING_MIST, 0.85)))
    tufts = "".join(place(plants.grass(INK, x), x, FLOOR - 4) for x in range(20, WIDTH, 74))
    return mist + rect(0, FLOOR - 6, WIDTH, HEIGHT - FLOOR + 6, linear("#241a2c", INK)) + tufts


def at_school():
    """The whole mountain school, in the distance."""
    return place(lobby.school(), 0, -50) + _ledge(veil=0.55)


def before(building, x=880, zoom=1.7):
    """One of the school's buildings, close by, with its foot at `x`."""
    draw, _, _ = lobby.BUILDINGS[building]
    return lobby.distance() + _ledge(veil=0.3) + place(draw(), x, FLOOR - 12, zoom)


def actor(name, x, scale=1.1, clip="Idle", time=0, flip=False, lift=0):
    """A figure over its shadow."""
    return glow(x, FLOOR, 110 * scale, 12, INK, 0.7) + posed(name, x, FLOOR - lift, scale, clip, time, flip)


def striking(name, x, scale=1.1):
    """A hero at the instant of the blow, with its arc."""
    arcs = ((INK, 52), (VERMILION, 42), (LANTERN, 26), (WHITE, 12))
    slash = "".join(crescent(60, -160, 190 + width / 3, 150, -120, 70, width, colour) for colour, width in arcs)
    return place(slash + sparkle(250, -150, 60, WHITE), x, FLOOR, scale) + actor(name, x, scale, "Attack1_Sword", 0.4)


def shining(shape, x, y, scale=1, rotate=0, colour=GOLD_LIGHT):
    """Something precious, afloat in its own light."""
    glints = sparkle(-40, -26, 7, WHITE) + sparkle(38, 22, 5, WHITE)
    return place(glow(0, 0, 76, 76, colour, 0.9) + place(shape, rotate=rotate) + glints, x, y, scale)


def token(icon):
    """A drawing of the icon grid, about the origin."""
    return place(outlined(icon, colour=INK, width=2.2), -32, -32)


def arc_of(shapes, x, y, radius, scale=1.2, spread=140):
    """Shining things in an arc over (x, y)."""
    step = spread / (len(shapes) - 1)
    spots = (polar(x, y, radius, -90 - spread / 2 + step * index) for index in range(len(shapes)))
    return "".join(shining(shape, *spot, scale) for shape, spot in zip(shapes, spots))


def leaf(is_written=True):
    """One leaf of the torn scroll."""
    paper = path("M-18-26H16L20-17L15-8L21 2L16 12L19 26H-17L-21 16L-16 6L-21-5L-16-15Z", PAPER_FILL, stroke=INK)
    return paper + (line("M8-18v9m0 5v14M0-18v16m0 5v6M-8-18v7", INK, 2) + rect(-11, 11, 8, 8, VERMILION)) * is_written


def whole_scroll():
    """The scroll of the Varnok, unrolled."""
    columns = "".join(f"M{x} -20v{10 + x * 7 % 13}m0 6v{8 + x * 5 % 9}" for x in (-84, -72, -60, -48, 48, 60, 72, 84))
    rollers = "".join(rect(x, -42, 6, 84, GOLD_FILL, 2) + rect(x - 3, -35, 12, 70, VERMILION, 3) for x in (-106, 100))
    sheet = outlined(rect(-100, -31, 200, 62, PAPER_FILL), rollers, colour=INK, width=1.2)
    return glow(0, 0, 190, 100, GOLD_LIGHT) + sheet + line(columns, INK, 2.2) + crescent(0, 0, 22, 22, -50, 290, 8, INK)


def aura(x, colour):
    """Power rising round whoever stands at `x`."""
    tongues = "".join(
        brush([(dx, 0, 0), (dx * 1.5, -height * 0.4, 22), (dx * 0.9, -height, 0)], lighten(colour, 0.4), opacity=0.55)
        for dx, height in ((-100, 200), (-66, 320), (-20, 380), (34, 350), (76, 290), (104, 180))
    )
    ring = ellipse(0, 0, 150, 16, "none", stroke=lighten(colour, 0.5), stroke_width=4)
    return place(glow(0, -150, 240, 280, colour, 0.9) + tongues + ring, x, FLOOR)


def wisps(colour, *spots):
    """Spirit flames at (x, y) spots."""
    return "".join(place(sky.flame(WHITE, colour), x, y, 1.3) for x, y in spots)


def serpent(x, scale=1):
    """The serpent of the altar, rearing to face left."""
    spine = ((330, -20, 6), (240, -70, 40), (150, -34, 66), (20, -40, 80), (10, -140, 76), (84, -250, 70))
    spine += ((60, -360, 64), (-30, -384, 62))
    belly = [(along - width * 0.24, y + width * 0.12, width * 0.36) for along, y, width in spine[2:]]
    marks = "".join(sparkle(along + 8, y - 6, width / 6, "#8cf070") for along, y, width in spline(spine, 3)[2:-2])
    skull = "M0-416Q-70-436-140-392Q-146-378-128-376L-56-370L-116-332Q-112-320-96-322Q-30-334 0-352Z"
    head = path(skull, "#1c2c28", stroke="#8cf070", stroke_width=1.5)
    head += path("M-124-377l6 26l8-25ZM-100-375l5 18l6-17ZM-106-338l3-17l7 11Z", WHITE)
    head += line("M-60-366Q-110-350-150-356l-20-10m20 10l-18 12", VERMILION, 3.5)
    head += glow(-76, -400, 26, 20, LANTERN) + path("M-92-396L-62-410Q-66-392-92-396Z", GOLD_LIGHT)
    body = brush(spine, "#1c2c28", stroke="#8cf070", stroke_width=1.5) + brush(belly, "#7c8c54") + marks
    return place(body + head + circle(-132, -388, 2, INK), x, FLOOR, scale)
