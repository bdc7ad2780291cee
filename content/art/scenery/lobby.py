"""The mountain school at dusk. Positions are those of the 1280x720 canvas; the backdrop bleeds beyond it."""

from random import Random

from scenery.motifs import land, plants, sky
from scenery.motifs.buildings import PILLAR_FILL, lit_wall, stone_lamp, terrace, tiled_roof
from studio.brush import spline
from studio.geometry import trimmed
from studio.palette import DUSK_RANGES, DUSK_SKY, GOLD, GOLD_FILL, GOLD_LIGHT, INK, LANTERN
from studio.shapes import glow, lantern, mirrored
from studio.sprite import Sprite
from studio.svg import circle, line, linear, path, place, rect

BLEED_X = 160
BLEED_Y = 120
WIDTH = 1280 + 2 * BLEED_X
HEIGHT = 720 + 2 * BLEED_Y
GREEN_TILES = ("#2f7468", "#15302f")
FAR_PEAKS = ((-110, 250, 120), (60, 230, 130), (240, 260, 120), (410, 215, 110), (560, 330, 130), (800, 318, 120))
FAR_PEAKS += ((930, 235, 110), (1120, 220, 130), (1260, 260, 110), (1400, 210, 130))
NEAR_PEAKS = ((150, 250, 130), (-30, 310, 130), (350, 330, 110), (1200, 290, 140), (900, 370, 110), (1390, 330, 120))


def backdrop_sprite(key, drawing):
    """A drawing of the canvas and its bleed."""
    return Sprite(key, WIDTH, HEIGHT, place(drawing, BLEED_X, BLEED_Y))


def wash(*stops):
    """A sky over the whole backdrop, graded from the top of the canvas to its foot."""
    return rect(-BLEED_X, -BLEED_Y, WIDTH, HEIGHT, linear(*stops, to=(0, 720), absolute=True))


def mountain_range(summits, tone, mist, height=300):
    """Peaks given as (x, y of the summit, reach)."""
    return "".join(place(land.peak(reach, height, tone, mist, x), x, y + height) for x, y, reach in summits)


def force_hall():
    """The great hall, two roofs high."""
    plaque = rect(-20, -100, 40, 17, INK, 2, stroke=GOLD, stroke_width=1.5)
    plaque += path("M0-96.5L5-91.5L0-86.5L-5-91.5Z", GOLD) + mirrored(circle(11, -91.5, 2, GOLD))
    return (
        terrace(146)
        + lit_wall(-12, 104, 66, 5)
        + tiled_roof(-76, 140, 34, 72)
        + lit_wall(-108, 66, 38, 4)
        + tiled_roof(-144, 104, 46, 44)
        + plaque
        + circle(0, -197, 5, GOLD)
        + glow(0, -22, 70, 46, "#ffc466", 0.5)
        + mirrored(lantern(124, -74) + lantern(90, -142, 0.7))
    )


def mind_tower():
    """A pagoda of four storeys."""
    shape = terrace(62)
    for storey in range(4):
        reach = 40 - storey * 6
        y = -12 - storey * 46
        rise, ridge = (32, 3) if storey == 3 else (20, reach - 8)
        shape += lit_wall(y, reach, 36, 3) + tiled_roof(y - 34, reach + 20, rise, ridge)
    finial = line("M0-214V-250M-6-226h12M-4-234h8", GOLD, 2.2) + circle(0, -251, 3, GOLD_LIGHT)
    return place(shape + finial + mirrored(lantern(60, -48, 0.7)), scale=0.92)


def buff_shrine():
    """An open pavilion round the jade flame."""
    return (
        terrace(82)
        + glow(0, -40, 80, 60, "#62f0c0", 0.75)
        + "".join(rect(x - 3.5, -84, 7, 72, PILLAR_FILL) for x in (-54, -30, 30, 54))
        + place(sky.flame("#eafff4", "#4fe0ac"), 0, -36)
        + path("M-17-36H17Q19-20 9-18L12-12H-12L-9-18Q-19-20-17-36Z", GOLD_FILL)
        + tiled_roof(-82, 80, 26, 34, GREEN_TILES)
        + lit_wall(-106, 28, 22, 2)
        + tiled_roof(-126, 52, 34, 3, GREEN_TILES)
        + circle(0, -166, 5, GOLD)
        + mirrored(lantern(74, -82, 0.8))
    )


def forge():
    """The smithy, with its furnace, anvil and rack of blades."""
    spread = Random(3).uniform
    chimney = path("M38-60L43-152H67L73-60Z", linear("#2a2234", "#5a4456", to=(1, 0)))
    chimney += rect(39, -157, 32, 7, "#221a2a")
    chimney += glow(55, -159, 26, 14, "#ff8a3c", 0.9) + line("M43-138h24M42-124h26M55-138v14", INK, opacity=0.5)
    fire = linear("#e2502f", "#ffb040", "#fff2b8")
    furnace = path("M4-8V-36Q4-60 34-60Q64-60 64-36V-8Z", fire, stroke="#5a4450", stroke_width=6)
    furnace += path("M20-8Q16-26 28-34Q28-24 34-24Q34-38 42-44Q54-24 48-8Z", "#fffbe0")
    rack = rect(-66, -58, 50, 28, linear("#c8602c", "#ffc870"))
    rack += line("M-56-56v24M-42-56v24M-28-56v24M-60-38h8M-46-38h8M-32-38h8", INK, 2.5)
    return (
        chimney
        + rect(-104, -8, 208, 10, "#43344a")
        + rect(-78, -72, 156, 64, "#2e1a1e")
        + furnace
        + glow(34, -22, 100, 62, "#ff8a30", 0.6)
        + rack
        + "".join(rect(x - 3, -72, 6, 64, "#6a2a20") for x in (-78, -8, 78))
        + path("M-8-30H42Q36-21 24-20L22-14L30-7H0L7-14L6-21Q-4-22-8-30Z", INK)
        + tiled_roof(-70, 104, 42, 52, ("#5a4048", "#221822"))
        + lantern(-94, -68, 0.9)
        + "".join(circle(spread(10, 90), spread(-70, -15), spread(0.7, 1.6), "#ffe9a8") for _ in range(14))
    )


# Each building and where its foot stands, back to front.
BUILDINGS = {
    "MindTower": (mind_tower, 1052, 372),
    "ForceHall": (force_hall, 590, 432),
    "BuffShrine": (buff_shrine, 912, 512),
    "Forge": (forge, 286, 518),
}


def distance():
    """The evening sky and the ranges."""
    zenith, violet, rose, amber = DUSK_SKY
    clouds = ((540, 170, "#e8908a", 0.7), (850, 232, "#f6ac8c", 0.85), (960, 120, "#a0607c", 0.55))
    clouds += ((300, 220, "#d88080", 0.5), (-40, 130, "#a0607c", 0.5), (1330, 170, "#d88080", 0.4))
    return (
        wash(zenith, (violet, 1, 0.2), (rose, 1, 0.42), (amber, 1, 0.6), ("#c98484", 1, 0.8), violet)
        + place(sky.stars(WIDTH, 250, 110), 640, 5)
        + place(sky.disc(138, "#fff4d0", "#ffac68", "#ffc078"), 690, 238)
        + "".join(place(sky.streak_cloud(130, colour, opacity), x, y) for x, y, colour, opacity in clouds)
        + mountain_range(FAR_PEAKS, DUSK_RANGES[0], "#f3b088")
        + mountain_range(NEAR_PEAKS, DUSK_RANGES[1], "#dc9484", 310)
        + glow(300, 520, 420, 70, "#f8c4a0", 0.7)
        + glow(950, 520, 440, 80, "#f8c4a0", 0.7)
    )


def _crags():
    ties = "".join(f"M{x:.0f} {y:.0f}v17" for x, y in spline([(760, 426), (800, 463), (846, 483)], 4))
    return (
        place(land.cliff(78, 230, "#3a3252", "#b87c80", 4), 1052, 372)
        + place(plants.pine("#232a3a", "#38485a", 2), 988, 372, 0.39, -8, flip=True)
        + place(land.cliff(172, 220, DUSK_RANGES[2], "#a8707c", 7), 590, 432)
        + place(plants.pine("#1f2735", "#38485a", 5), 438, 432, 0.62, -6, flip=True)
        + line("M756 438Q800 492 850 500M756 422Q800 474 850 484" + ties, "#2a2038", 2.2)
        + glow(640, 580, 520, 70, "#f0b498", 0.8)
        + place(sky.streak_cloud(130, "#f0c0a8", 0.35), 1090, 500)
        + place(sky.streak_cloud(110, "#f0c0a8", 0.3), 450, 540)
        + place(land.cliff(100, 170, "#2b2540", "#7c566c", 9), 912, 512)
        + place(land.cliff(128, 170, "#2b2540", "#7c566c", 11), 286, 518)
    )


def _foreground():
    brow = [(-160, 584), (0, 594), (260, 618), (450, 626), (570, 605), (660, 600), (750, 606), (880, 626)]
    brow = spline([*brow, (1100, 600), (1280, 574), (1440, 566)], 6)
    edge = "L".join(f"{x:.0f} {y:.0f}" for x, y in brow)
    tufts = (place(plants.grass("#1c1422", round(x), 20), x, y + 3) for x, y in brow if not 520 < x < 800)
    return (
        glow(665, 540, 170, 115, "#ffc8a0", 0.85)
        + glow(640, 625, 700, 50, "#d89c94", 0.55)
        + path(f"M{edge}V840H-160Z", linear("#241a2c", (INK, 1, 0.5), INK))
        + line("M540 611Q570 603 660 600Q750 602 790 613", "#f0b080", 2, opacity=0.7)
        + place(plants.pine(INK, "#26303a", 8), 1236, 584, 1.05, -6, flip=True)
        + place(plants.pine(INK, "#26303a", 9), -90, 594, 1.3, 4)
        + "".join(tufts)
        + "".join(place(stone_lamp(INK), x, 621) for x in (540, 796))
    )


def grounds():
    """Everything but the four buildings."""
    return distance() + _crags() + _foreground()


def school():
    """The grounds with their buildings."""
    return grounds() + "".join(place(draw(), x, y) for draw, x, y in BUILDINGS.values())


def sprites():
    """The backdrop, the buildings, and the small things that move."""
    yield backdrop_sprite("Scene/Lobby", grounds())
    for name, (draw, _, _) in BUILDINGS.items():
        yield trimmed(f"Scene/{name}", draw())
    mist = glow(0, 0, 260, 36, "#f8d0b4", 0.55) + sky.streak_cloud(150, "#f8d0b4", 0.25)
    yield trimmed("Scene/Mist", mist)
    yield trimmed("Scene/LanternGlow", glow(0, 0, 46, 46, LANTERN, 0.8))
    yield trimmed("Scene/SkyLantern", sky.sky_lantern())
    yield trimmed("Scene/Petal", sky.petal("#ffc0b0"))
    yield trimmed("Scene/Ember", sky.spark(LANTERN))
    yield trimmed("Scene/Smoke", glow(0, 0, 30, 24, "#ecd0c4", 0.6))
    yield trimmed("Scene/Bird", sky.bird("#4a2c44"))
