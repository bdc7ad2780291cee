"""A map: a still sky and three layers that repeat. Positions are pixels, with y = 0 at the camera's centre."""

from random import Random
from typing import NamedTuple

from scenery.motifs.land import peak, ripple
from scenery.motifs.sky import stars, streak_cloud
from studio.geometry import bounds
from studio.palette import INK, darken, lighten, mix
from studio.shapes import glow
from studio.sprite import Sprite
from studio.svg import line, linear, place, rect

TILE = 1216
SKY_WIDTH = 2048
VIEW_REACH = 608
GROUND = 174
FEET = 205
HIDDEN = GROUND + 6
MARGIN = 3
VIEW_HEIGHT = TILE * 9 / 16
PREVIEW_SIZE = (480, 270)


class Mood(NamedTuple):
    """A map's colours, from the top of the screen to its foot."""

    zenith: str
    sky: str
    horizon: str
    mist: str
    far: str
    middle: str
    near: str
    ground: str


class Layer:
    """A strip that repeats every TILE pixels: what crosses one edge comes back in at the other."""

    def __init__(self, bottom):
        self.body = ""
        self.top = 0
        self.bottom = bottom
        self._random = Random(bottom)

    def put(self, shape, x=0, y=HIDDEN, scale=1, rotate=0, flip=False):
        """Adds a motif, by default standing just behind the edge of the ground."""
        placed = place(shape, x, y, scale, rotate, flip)
        left, top, right, _ = bounds(placed)
        self.top = min(self.top, int(top) - MARGIN)
        for shift in (-TILE, 0, TILE):
            if right + shift > -MARGIN and left + shift < TILE + MARGIN:
                self.body += place(placed, shift) if shift else placed

    def row(self, draw, xs, y=HIDDEN, sizes=(1, 1)):
        """Adds `draw(seed)` at each x, at a size within `sizes`."""
        for x in xs:
            self.put(draw(x), x, y, self._random.uniform(*sizes))

    def fence(self, draw, count, y=GROUND):
        """Adds `count` evenly spaced copies of `draw(span)`."""
        for index in range(count):
            self.put(draw(TILE / count), (index + 0.5) * TILE / count, y)

    def scatter(self, shape, count, rows, turn=0):
        """Strews a small shape between the two heights of `rows`, turned by up to `turn` degrees."""
        spread = self._random.uniform
        for index in range(count):
            x = (index + spread(0, 1)) * TILE / count
            self.put(shape, x, spread(*rows), spread(0.6, 1.3), spread(-turn, turn))

    def band(self, top, bottom, fill, **style):
        """Paints right across the layer."""
        self.top = min(self.top, top)
        self.body += rect(-MARGIN, top, TILE + 2 * MARGIN, bottom - top, fill, **style)

    def sprite(self, key):
        """The rows in use, pivoted on the middle of the line y = 0."""
        top = max(self.top, -VIEW_REACH)
        return Sprite(key, TILE, self.bottom - top, place(self.body, 0, -top), pivot=(TILE / 2, -top))


class Landscape:
    """A map being painted, back to front. The sky's origin is the middle of the screen."""

    def __init__(self, mood):
        self.mood = mood
        stops = (mood.zenith, (mood.sky, 1, 0.4), (mood.horizon, 1, 0.78), mood.mist)
        wash = linear(*stops, start=(0, -380), to=(0, GROUND), absolute=True)
        self.sky = rect(-SKY_WIDTH / 2, -VIEW_REACH, SKY_WIDTH, VIEW_REACH + HIDDEN, wash)
        self.far = Layer(HIDDEN)
        self.middle = Layer(HIDDEN + 1)
        self.near = Layer(VIEW_REACH)

    def hang(self, shape, x, y, scale=1):
        """Adds something to the sky."""
        self.sky += place(shape, x, y, scale)

    def starry(self):
        """Fills the upper sky with stars."""
        self.hang(stars(SKY_WIDTH, 500, 200), 0, -358)

    def clouds(self, colour):
        """Draws long clouds across the sky."""
        for x, y, reach in ((-300, -146, 130), (90, -180, 130), (430, -200, 150), (-760, -250, 170), (800, -120, 140)):
            self.hang(streak_cloud(reach, colour, 0.55), x, y)
        self.hang(streak_cloud(190, colour, 0.25), -120, -430)

    def far_range(self, summits, draw=peak):
        """Adds mountains, given as (x, reach, height), to the far layer."""
        for x, reach, height in summits:
            self.far.put(draw(reach, height, self.mood.far, self.mood.mist, x), x)

    def haze(self, strength=0.85):
        """Veils the foot of all that lies behind, so that the fighters' silhouettes stand out."""
        mist = self.mood.mist
        self.middle.band(-40, HIDDEN + 1, linear((mist, 0), (mist, strength * 0.5), (mist, strength)))
        for x, y in ((180, 120), (620, 96), (980, 132)):
            self.middle.put(glow(0, 0, 260, 36, lighten(mist, 0.4), 0.5), x, y)

    def water(self, top, colour):
        """Lays a sheet of water behind the ground."""
        self.middle.band(top, HIDDEN + 1, linear((lighten(self.mood.mist, 0.3), 0.9), (colour, 0.9)))
        self.middle.scatter(ripple(40, lighten(self.mood.mist, 0.7), 0.7), 22, (top + 6, GROUND))

    def ground(self):
        """Lays the ground, which darkens towards the controls at the foot of the screen."""
        tone = self.mood.ground
        stops = (mix(tone, self.mood.mist, 0.4), (tone, 1, 0.1), (darken(tone, 0.68), 1, 0.3), (INK, 1, 0.55), INK)
        self.near.band(GROUND, VIEW_REACH, linear(*stops))
        self.near.band(GROUND - 1, GROUND + 1, lighten(self.mood.mist, 0.4), opacity=0.7)

    def paving(self, slabs=12, courses=(0, 14, 34, 64)):
        """Lays the ground with staggered flagstones, or with planks if there is one course."""
        self.ground()
        for index, (top, bottom) in enumerate(zip(courses, courses[1:])):
            self.near.band(GROUND + bottom, GROUND + bottom + 1.3, INK, opacity=0.28)
            joint = line(f"M{index * 37} {top + 1}l{(top - bottom) / 3:.0f} {bottom - top - 1}", INK, 1.3, opacity=0.28)
            self.near.fence(lambda _, joint=joint: joint, slabs)

    def earth(self):
        """Lays the ground as a worn track."""
        self.ground()
        self.near.scatter(ripple(46, self.mood.mist, 0.22), 20, (GROUND + 8, GROUND + 60))
        self.near.scatter(ripple(60, INK, 0.2), 16, (GROUND + 16, GROUND + 90))

    def view(self):
        """All layers together, as a picture TILE wide and VIEW_HEIGHT high."""
        layers = place(self.sky, TILE / 2) + self.far.body + self.middle.body + self.near.body
        return place(layers, 0, VIEW_HEIGHT / 2)

    def sprites(self, name):
        """The sky, the three layers and the preview card."""
        sky = place(self.sky, SKY_WIDTH / 2, VIEW_REACH)
        yield Sprite(f"Map/{name}/Sky", SKY_WIDTH, VIEW_REACH + HIDDEN, sky, pivot=(SKY_WIDTH / 2, VIEW_REACH))
        yield self.far.sprite(f"Map/{name}/Far")
        yield self.middle.sprite(f"Map/{name}/Middle")
        yield self.near.sprite(f"Map/{name}/Near")
        zoom = 1.15 * PREVIEW_SIZE[0] / TILE
        yield Sprite(f"Map/{name}/Preview", *PREVIEW_SIZE, place(self.view(), -36, -4, zoom))
