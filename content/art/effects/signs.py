"""What hangs over a fighter: his gauges and the plate for his words."""

from studio.palette import BLUE_FILL, GOLD, GOLD_DARK, INK, LACQUER_DARK, LACQUER_FILL, RED_FILL, WHITE
from studio.sprite import Sprite
from studio.svg import line, path, rect

GAUGE_WIDTH = 104
GAUGE_HEIGHT = 8


def gauge_fill(name, fill):
    """The inside of a gauge, with a line of gloss."""
    body = rect(0, 0, GAUGE_WIDTH, GAUGE_HEIGHT, fill, 2) + rect(2, 1, GAUGE_WIDTH - 4, 2, WHITE, 1, opacity=0.3)
    return Sprite(f"Effect/{name}", GAUGE_WIDTH, GAUGE_HEIGHT, body)


def sprites():
    """The gauges, and the plate with its tail."""
    track = rect(1, 1, GAUGE_WIDTH + 4, GAUGE_HEIGHT + 4, INK, 4, stroke=GOLD_DARK, stroke_width=1.2)
    yield Sprite("Effect/GaugeTrack", GAUGE_WIDTH + 6, GAUGE_HEIGHT + 6, track)
    yield gauge_fill("GaugeHealth", RED_FILL)
    yield gauge_fill("GaugeMana", BLUE_FILL)
    plate = path("M10 1H190L199 19L190 37H10L1 19Z", LACQUER_FILL, stroke=GOLD, stroke_width=1.6)
    yield Sprite("Effect/SpeechPlate", 200, 38, plate)
    tail = path("M4 0H20V2L3 14L4 2Z", LACQUER_DARK) + line("M20 2L3 14L5 2", GOLD, 1.6)
    yield Sprite("Effect/SpeechPlateTail", 22, 16, tail, pivot=(3, 15))
