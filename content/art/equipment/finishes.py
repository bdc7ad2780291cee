"""What the items of each rarity and of each set are made of."""

from dataclasses import dataclass
from typing import Callable

from icons import crests
from icons.style import flat, inset
from studio.palette import GOLD_FILL, SILVER_FILL, WHITE, darken, lighten, shaded
from studio.svg import circle, group, linear, radial

OUTLINE = 1.7
BRONZE = linear("#e8b878", "#8a5a2c")
TWINE = linear("#d8c090", "#94784c")


@dataclass(frozen=True)
class Finish:
    """The colours of an item's body, cloth and jewel, the paint of its trim, and its set's crest if it has one."""

    body: str
    cloth: str
    jewel: str
    trim: str
    crest: Callable | None = None

    @property
    def plate(self):
        """The body's paint, lit from above."""
        return shaded(self.body)

    @property
    def blade(self):
        """The body's paint, ground to a ridge down its middle."""
        lit = lighten(self.body, 0.55)
        return linear(lighten(self.body, 0.8), (lit, 1, 0.49), (self.body, 1, 0.51), darken(self.body, 0.2), to=(1, 0))

    @property
    def fabric(self):
        """The cloth's paint."""
        return shaded(self.cloth)

    @property
    def stone(self):
        """The jewel's paint."""
        return radial(lighten(self.jewel, 0.7), self.jewel, darken(self.jewel, 0.4), centre=(0.4, 0.35), radius=0.7)

    def bead(self, x, y, radius):
        """A round jewel."""
        glint = flat(circle(x - radius * 0.3, y - radius * 0.35, radius * 0.24, WHITE))
        return circle(x, y, radius, self.stone, stroke_width=1.2) + glint

    def emblem(self, x, y, size, fill=None, **turn):
        """The set's crest, `size` pixels across, with an outline that keeps its weight."""
        scale = size / 64
        return group(inset(self.crest(fill or self.trim), scale, x, y, **turn), stroke_width=1.2 / scale)


WOOD = Finish("#a8703c", "#9a8a68", "#b0a090", TWINE)
IRON = Finish("#8894a0", "#2f8a68", "#4fd0a0", BRONZE)
BLUE_STEEL = Finish("#5c9ce0", "#2c4a8c", "#7ce4ff", SILVER_FILL)
VIOLET = Finish("#9a68dc", "#4c2c84", "#ff7ae0", SILVER_FILL)
AZURE_DRAGON = Finish("#2cb4c4", "#1c5a8c", "#ff5a3a", GOLD_FILL, crests.dragon)
MOON_CRANE = Finish("#c8d4f4", "#3c4478", "#ffe9a0", SILVER_FILL, crests.crane)
WHITE_TIGER = Finish("#e4e0d8", "#3c3848", "#4ab8ff", GOLD_FILL, crests.tiger)
EMBER_OX = Finish("#6a4448", "#d8501c", "#ffb030", linear("#ffd070", "#e8581c"), crests.ox)
VERMILION_PHOENIX = Finish("#e8482c", "#ff9a3c", "#5ce8c0", GOLD_FILL, crests.phoenix)
STORM_SERPENT = Finish("#5c5cc8", "#2c2858", "#8cf4ff", linear("#fffaa0", "#d8b820"), crests.serpent)
BLACK_TORTOISE = Finish("#3c5450", "#1f7a64", "#6cf0b0", GOLD_FILL, crests.tortoise)
GOLDEN_LOTUS = Finish("#f0bc48", "#e8709c", "#ff8ab8", linear("#fff4f4", "#f8a0c0"), crests.lotus)

RARITIES = {"1": WOOD, "2": IRON, "3": BLUE_STEEL, "4": VIOLET}
SETS = {
    "Set1": AZURE_DRAGON,
    "Set2": MOON_CRANE,
    "Set3": WHITE_TIGER,
    "Set4": EMBER_OX,
    "Set5": VERMILION_PHOENIX,
    "Set6": STORM_SERPENT,
    "Set7": BLACK_TORTOISE,
    "Set8": GOLDEN_LOTUS,
}
FINISHES = RARITIES | SETS
