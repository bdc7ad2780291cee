"""The headers of the stage passes' two tracks: a medallion of the pass's kind, plain for the free track and gilded
and crowned for the paid one, over a glow of the kind's colour."""

from icons import glyphs, stages
from icons.coins import HARD_RIFT, RIFT
from icons.style import badged, icon, inset
from studio.palette import GOLD, GOLD_FILL, IRON_FILL, JADE, JADE_FILL, LACQUER_FILL, PAPER_FILL
from studio.shapes import glow
from studio.sprite import Sprite
from studio.svg import circle

# By the popup's category order.
KINDS = {
    "Stage": (lambda: stages.mountain_road(JADE_FILL, GOLD_FILL), JADE),
    "RiftStage": (lambda: glyphs.vortex(RIFT), RIFT),
    "RiftHardStage": (lambda: badged(glyphs.vortex(HARD_RIFT), glyphs.skull()), HARD_RIFT),
    "Level": (lambda: glyphs.chevrons(), GOLD),
}


def medallion(drawing, rim, face):
    """The kind's drawing on a round plate."""
    return circle(32, 34, 27, rim) + circle(32, 34, 22.5, face, stroke_width=1.4) + inset(drawing, 0.62, y=34)


def free_header(drawing):
    """The free track's header."""
    return medallion(drawing, IRON_FILL, PAPER_FILL)


def paid_header(drawing):
    """The paid track's header."""
    return medallion(drawing, GOLD_FILL, LACQUER_FILL) + inset(glyphs.crown(), 0.34, y=8)


def sprites():
    """Every kind's two headers and its glow."""
    for kind, (draw, colour) in KINDS.items():
        yield icon(f"Pass_Free_{kind}", free_header(draw()))
        yield icon(f"Pass_Paid_{kind}", paid_header(draw()))
        yield Sprite(f"Pass_Glow_{kind}", 64, 64, glow(32, 32, 32, 32, colour, 0.8))
