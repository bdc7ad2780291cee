"""What a two-legged figure wears, and the parts that this makes."""

from dataclasses import dataclass
from typing import Callable

from figures.ink import finish
from figures.wardrobe import garments, heads, limbs, streamers
from studio.palette import GOLD, INK, PAPER, SKIN, VERMILION
from studio.svg import place

HEAD_CENTRE = (3, -22)
HEAD_SCALE = 1.08


@dataclass(frozen=True)
class Look:
    """Colours, and the pieces of the wardrobe that are drawn in them. Each piece is a function of the look."""

    cloth: str = "#1c1620"
    trousers: str = "#1a141c"
    accent: str = VERMILION
    trim: str = GOLD
    lining: str = PAPER
    skin: str = SKIN
    hair: str = INK
    eyes: str = "#ff5a3a"
    bulk: float = 1
    face: Callable = heads.calm_face
    head: tuple = (heads.fringe,)
    chest: tuple = (garments.lapels,)
    back: tuple = ()
    sleeves: Callable = limbs.wide_sleeve
    shoulders: Callable | None = None
    skirt: Callable = garments.coat_tails
    has_legs: bool = True
    tresses: Callable | None = None
    cape: Callable | None = None
    sash: Callable | None = streamers.sash
    weapon: Callable | None = None

    def layers(self, pieces):
        """Pieces drawn one over another."""
        return "".join(piece(self) for piece in pieces)

    def head_part(self, over=""):
        """The finished head, with its pivot on the neck; `over` is painted on top."""
        return place(finish(self.face(self) + self.layers(self.head)) + over, *HEAD_CENTRE, HEAD_SCALE)

    def parts(self):
        """The finished drawing of each bone, by name."""
        broad = (self.bulk, 1)
        trunk = garments.torso(self) + self.layers(self.chest) + garments.belt(self)
        drawings = {
            "body": self.layers(self.back) + place(trunk, scale=broad),
            "skirt": place(self.skirt(self), scale=broad),
            **limbs.arms(self),
            **(limbs.legs(self) if self.has_legs else {}),
        }
        optional = {"hair": self.tresses, "cape": self.cape, "sash": self.sash, "weapon": self.weapon}
        drawings |= {name: piece(self) for name, piece in optional.items() if piece}
        return {name: finish(drawing) for name, drawing in drawings.items()} | {"head": self.head_part()}
