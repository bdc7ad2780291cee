"""What goes with a fighter: his gauges and the plate for his words. Also the cloud that the fox rides."""

from studio.palette import BLUE_FILL, GOLD, GOLD_DARK, INK, LACQUER_DARK, LACQUER_FILL, PAPER_FILL, RED_FILL, WHITE
from studio.sprite import Sprite
from studio.svg import circle, line, path, rect

GAUGE_WIDTH = 104
GAUGE_HEIGHT = 8


def gauge_fill(name, fill):
    """The inside of a gauge, with a line of gloss."""
    body = rect(0, 0, GAUGE_WIDTH, GAUGE_HEIGHT, fill, 2) + rect(2, 1, GAUGE_WIDTH - 4, 2, WHITE, 1, opacity=0.3)
    return Sprite(f"Effect/{name}", GAUGE_WIDTH, GAUGE_HEIGHT, body)


def cloud():
    """A curled cloud with a tail, about its top's middle."""
    puffs = ((44, 24, 15), (72, 22, 20), (102, 24, 19), (128, 24, 14))
    edge = "".join(circle(x, y, radius + 1.6, GOLD_DARK) for x, y, radius in puffs)
    tail = path("M2 22Q24 34 46 20L60 38Q24 44 2 22Z", PAPER_FILL, stroke=GOLD_DARK, stroke_width=1.6)
    body = "".join(circle(x, y, radius, PAPER_FILL) for x, y, radius in puffs)
    curls = line("M62 28Q62 14 75 16Q82 24 73 27M94 30Q94 17 106 19Q112 26 104 29", GOLD_DARK, 1.6)
    return Sprite("Effect/Cloud", 148, 48, edge + tail + body + curls, pivot=(84, 12))


def sprites():
    """The gauges, the plate with its tail, and the cloud."""
    yield cloud()
    track = rect(1, 1, GAUGE_WIDTH + 4, GAUGE_HEIGHT + 4, INK, 4, stroke=GOLD_DARK, stroke_width=1.2)
    yield Sprite("Effect/GaugeTrack", GAUGE_WIDTH + 6, GAUGE_HEIGHT + 6, track)
    yield gauge_fill("GaugeHealth", RED_FILL)
    yield gauge_fill("GaugeMana", BLUE_FILL)
    plate = path("M10 1H190L199 19L190 37H10L1 19Z", LACQUER_FILL, stroke=GOLD, stroke_width=1.6)
    yield Sprite("Effect/SpeechPlate", 200, 38, plate)
    tail = path("M4 0H20V2L3 14L4 2Z", LACQUER_DARK) + line("M20 2L3 14L5 2", GOLD, 1.6)
    yield Sprite("Effect/SpeechPlateTail", 22, 16, tail, pivot=(3, 15))
