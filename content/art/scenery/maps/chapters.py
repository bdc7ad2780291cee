"""The maps of the ten chapters."""

from functools import partial

from scenery.maps.landscape import GROUND, HIDDEN, Landscape, Mood
from scenery.motifs import buildings, land, plants, props, sky
from studio.palette import GOLD, LANTERN, NIGHT_RANGES, NIGHT_SKY, WHITE, darken, lighten
from studio.svg import line


def bamboo_pass():
    """Moonlit Bamboo Pass."""
    mood = Mood(*NIGHT_SKY, *NIGHT_RANGES, "#3f6a72", "#35525e")
    scene = Landscape(mood)
    scene.starry()
    scene.hang(sky.moon(166, "#fffbe6", "#d4e8d0", "#d8f4e0", "#9cbcb4"), -138, -68)
    scene.clouds("#6a9aa8")
    scene.far_range([(40, 130, 310), (220, 120, 270), (420, 130, 160), (800, 120, 280), (980, 130, 320)])
    scene.far.put(buildings.pagoda(3, "#3f7084"), 980, -132, 0.55)
    for x, reach, height in ((110, 150, 250), (900, 130, 180), (1090, 150, 260)):
        scene.middle.put(land.peak(reach, height, mood.middle, mood.mist, x), x)
    grove = (20, 64, 118, 170, 700, 750, 1040, 1096, 1160)
    scene.middle.row(partial(plants.bamboo, 380, 5, "#3f707c"), grove, sizes=(0.8, 1.1))
    scene.haze()
    scene.near.row(partial(plants.bamboo, 500, 9, "#24485a"), (50, 92, 1170), sizes=(0.9, 1.05))
    scene.near.fence(lambda span: props.balustrade(span, mood.near), 10)
    scene.near.put(props.lamp_post("#24485a"), 130, GROUND, 1.3)
    scene.paving()
    scene.near.scatter(sky.spark("#ffe9a0"), 18, (-90, 190))
    return scene


def peach_ford():
    """Peach Blossom Ford."""
    mood = Mood("#4c86b8", "#8cc0d8", "#f8dcd4", "#fff0e0", "#88aeb8", "#6c9c94", "#8a6460", "#6c7c58")
    blossom = ("#e07c9c", "#f6a8bc", "#ffe0e6")
    scene = Landscape(mood)
    scene.hang(sky.disc(140, "#fffef0", "#ffe4c4", "#fff4d8"), 170, -96)
    scene.clouds(WHITE)
    scene.hang(sky.flock("#5c7c98"), -190, -190)
    scene.far_range([(90, 130, 290), (270, 140, 220), (500, 120, 300), (720, 150, 170), (1060, 140, 260)])
    for x, reach, height in ((140, 260, 130), (960, 300, 150)):
        scene.middle.put(land.hill(reach, height, mood.middle, mood.mist), x, 150)
    scene.middle.row(partial(plants.leafy_tree, "#9c8488", blossom[1:]), (60, 190, 900, 1040), 96, (0.5, 0.7))
    scene.haze(0.6)
    scene.water(122, "#a8d4d4")
    scene.middle.put(buildings.arch_bridge("#98a4a8"), 520, 134)
    scene.middle.put(props.boat("#7c8c94"), 800, 150, 0.8)
    scene.near.row(partial(plants.leafy_tree, mood.near, blossom), (120, 1020), sizes=(1.6, 1.9))
    scene.near.row(partial(plants.grass, "#7c9c68"), range(20, 1216, 57), sizes=(0.7, 1.3))
    scene.near.put(props.milestone("#94948c"), 700)
    scene.earth()
    scene.near.scatter(sky.petal("#f8a8c0"), 44, (-140, 250), 90)
    return scene


def maple_gorge():
    """Red Maple Gorge."""
    mood = Mood("#3a2448", "#a04c58", "#f09c60", "#fcd49c", "#b86c64", "#84484c", "#5c3034", "#6c3c30")
    leaves = ("#a02820", "#d9442a", "#f8903c")
    scene = Landscape(mood)
    scene.hang(sky.disc(170, "#fff0c0", "#ff9a5c", "#ffc078"), -60, -50)
    scene.clouds("#f0907c")
    scene.hang(sky.flock("#6c3444"), 60, -150)
    scene.far_range([(60, 130, 350), (250, 120, 290), (470, 140, 170), (760, 130, 250), (1000, 130, 370)])
    for x, reach, top in ((130, 120, -110), (850, 90, -70), (1150, 60, -70)):
        scene.middle.put(land.cliff(reach, HIDDEN - top, mood.middle, mood.mist, x, leaves[0]), x, top)
    scene.middle.put(land.waterfall(34, 280, "#fff0d8", 1), 160, -106)
    scene.middle.put(buildings.rope_bridge(156, mood.near), 936, -68)
    scene.middle.put(buildings.house(34, 1, mood.near), 850, -68, 0.8)
    scene.middle.row(partial(plants.leafy_tree, mood.near, leaves), (60, 220), -106, (0.42, 0.55))
    scene.haze(0.75)
    scene.near.put(plants.leafy_tree(mood.near, leaves, 3), 1080, scale=1.15)
    scene.near.put(plants.leafy_tree(mood.near, leaves, 4), 330, scale=1.75, flip=True)
    scene.near.fence(lambda span: props.rope_fence(span, "#8c5444"), 8)
    scene.paving(38, (0, 62))
    scene.near.scatter(sky.petal("#e8582c"), 40, (-140, 240), 90)
    return scene


def caravan_road():
    """Dune Caravan Road."""
    mood = Mood("#2c6488", "#78acb4", "#f4d8a0", "#fcecc0", "#dca870", "#cc8c54", "#94603c", "#b07c48")
    scene = Landscape(mood)
    scene.hang(sky.disc(180, WHITE, "#ffe8a8", "#fff4c8"), 140, -90)
    scene.clouds("#f8ecd0")
    for x, reach, top in ((200, 60, -90), (310, 26, -50), (1010, 80, -60)):
        scene.far.put(land.cliff(reach, HIDDEN - top, "#c8947c", mood.mist, x, "#d0a084"), x, top)
    scene.far.put(buildings.pagoda(4, "#c8987c", "#94603c"), 660, 64, 0.8)
    scene.far.put(buildings.rampart(130, 130, "#c8987c"), 660, 164, 0.8)
    for x, reach, height in ((60, 300, 170), (470, 320, 160), (860, 340, 200)):
        scene.far.put(land.dune(reach, height, mood.far, mood.mist), x, HIDDEN + 20)
    for x, reach, height in ((250, 340, 150), (1040, 300, 170)):
        scene.middle.put(land.dune(reach, height, mood.middle, mood.mist), x, HIDDEN + 30)
    scene.haze(0.5)
    scene.middle.band(150, HIDDEN + 1, "#ecc890")
    scene.middle.row(lambda _: props.camel("#a87450"), (560, 650, 740, 830), 152, (0.85, 0.95))
    scene.near.put(plants.palm(mood.near), 60, scale=1.7)
    scene.near.put(plants.palm(mood.near), 30, scale=1.2, flip=True)
    scene.near.put(buildings.tent("#b88458", "#6c4028"), 190, scale=1.2)
    scene.near.put(props.banner(mood.near, "#2c8c94"), 1010)
    scene.near.row(lambda _: props.tusk("#e8d0a4"), (860, 885, 910), sizes=(0.4, 0.6))
    scene.near.row(partial(land.boulder, 34, 24, "#b88458"), (420, 1060), sizes=(0.7, 1.3))
    scene.earth()
    return scene


def lotus_marsh():
    """Lotus Mist Marsh."""
    mood = Mood("#1c3c44", "#48847c", "#acd0ac", "#e4f0d0", "#70a094", "#548478", "#3c6c5c", "#4c5c48")
    scene = Landscape(mood)
    scene.hang(sky.moon(150, "#fcffe8", "#dcecc4", "#f0ffd8", "#b4d0b0"), 120, -84)
    scene.clouds("#b4d8c0")
    for x, reach, height in ((120, 260, 230), (430, 220, 150), (960, 300, 200)):
        scene.far.put(land.hill(reach, height, mood.far, mood.mist), x)
    scene.far.put(buildings.pagoda(5, "#649488"), 120, -40, 0.6)
    scene.middle.row(partial(plants.willow, mood.middle, "#6ca084"), (330, 930, 1090), 130, (1, 1.5))
    stilts = line("M-40 0v34M-14 0v34M14 0v34M40 0v34M-70 2H70", mood.middle, 5)
    scene.middle.put(stilts + buildings.house(46, 1, mood.middle), 610, 94)
    scene.haze(0.8)
    scene.water(124, "#94c4ac")
    scene.middle.row(partial(plants.lotus, "#78a890", "#f8c0d0"), range(40, 1216, 135), 150, (0.35, 0.55))
    scene.middle.put(sky.crane(), 780, -150, 0.8)
    scene.near.row(partial(plants.lotus, "#44806c", "#f088b0"), (70, 190, 470, 760, 850, 1100), sizes=(0.9, 1.6))
    scene.near.row(partial(plants.reeds, mood.near), (10, 290, 320, 620, 980, 1180), sizes=(0.8, 1.3))
    scene.paving(32, (0, 58))
    scene.near.scatter(sky.spark("#e0ffa0"), 16, (-40, 170))
    return scene


def crane_peak():
    """Snow Crane Peak."""
    mood = Mood("#24386c", "#5c84b8", "#c4d8ec", "#f0f6fc", "#7c98c4", "#5874a4", "#3c5078", "#8ca4c8")
    scene = Landscape(mood)
    scene.hang(sky.disc(140, "#fff8f0", "#ffd0c4", "#ffe8e0"), -190, -110)
    scene.clouds("#e4ecfc")
    for x, y, size in ((-120, -150, 0.9), (-10, -196, 0.7), (70, -140, 0.55)):
        scene.hang(sky.crane(), x, y, size)
    snowy = partial(land.horn, snow=WHITE)
    scene.far_range([(100, 260, 340), (380, 220, 220), (620, 240, 270), (880, 300, 420)], snowy)
    scene.middle.put(snowy(240, 230, mood.middle, mood.mist, 5), 240)
    scene.middle.put(land.cliff(84, 230, mood.middle, mood.mist, 2, WHITE), 1060, -50)
    scene.middle.put(buildings.house(44, 2, mood.near), 1060, -50, 0.8)
    scene.haze()
    scene.near.put(plants.pine(mood.near, WHITE, 1), 110, scale=1.9)
    scene.near.put(plants.pine("#64789c", WHITE, 2), 880, scale=1.1, flip=True)
    scene.near.row(lambda _: buildings.stone_lamp("#64789c"), (420, 1130), GROUND, (1.2, 1.2))
    scene.near.row(lambda _: land.hill(90, 44, WHITE, "#c4d4ec"), range(60, 1216, 170), GROUND + 20, (0.8, 1.2))
    scene.earth()
    scene.near.scatter(sky.snowflake(), 70, (-170, 240))
    return scene


def lantern_capital():
    """Lantern Capital, crossed by its rooftops."""
    mood = Mood("#120f30", "#3c2c64", "#c06c7c", "#fcbc90", "#7c5080", "#543864", "#3c2848", "#3c4060")
    scene = Landscape(mood)
    scene.starry()
    scene.hang(sky.moon(150, "#fff4d0", "#ffc890", "#ffb890", "#e0a080"), 190, -100)
    scene.clouds("#94608c")
    scene.far.band(96, HIDDEN, mood.far)
    scene.far.row(lambda x: buildings.house(52, 1 + x % 3, mood.far), range(30, 1216, 101), 110, (0.55, 0.8))
    scene.far.row(lambda _: buildings.pagoda(7, mood.far), (270, 1010), 100, (0.95, 1.15))
    scene.far.scatter(sky.sky_lantern(), 22, (-300, -30), 10)
    for x, reach, storeys in ((110, 96, 4), (400, 70, 2), (690, 60, 1), (900, 70, 2), (1090, 60, 3)):
        scene.middle.put(buildings.house(reach, storeys, mood.middle), x, scale=1.15)
    scene.haze(0.85)
    scene.near.fence(lambda _: line("M0 0V-300", mood.near, 5), 3)
    scene.near.fence(lambda span: props.lantern_string(span, mood.near), 3, GROUND - 296)
    scene.ground()
    tile = line("M0 22l-18 70", darken(mood.ground, 0.5), 5) + line("M6 22l-18 70", mood.mist, 2, opacity=0.16)
    scene.near.fence(lambda _: tile, 48)
    scene.near.band(GROUND + 14, GROUND + 18, GOLD, opacity=0.3)
    return scene


def ember_caldera():
    """Ember Caldera."""
    mood = Mood("#1c0c14", "#601c20", "#e05c2c", "#ffc070", "#7c302c", "#58242c", "#48202a", "#48282c")
    scene = Landscape(mood)
    scene.hang(sky.disc(160, "#ffb060", "#e2402a", "#ff6a30"), -170, -90)
    scene.clouds("#38141c")
    scene.far_range([(130, 260, 240), (520, 200, 160), (900, 380, 330)], land.volcano)
    for x, reach, height in ((60, 120, 250), (330, 100, 160), (700, 90, 130), (1150, 110, 190)):
        scene.middle.put(land.horn(reach, height, mood.middle, mood.horizon, x), x)
    scene.middle.put(land.cliff(60, 200, mood.middle, mood.horizon, 4, mood.near), 200, -20)
    scene.middle.put(land.waterfall(26, 190, "#ffb040", 2), 204, -18)
    scene.haze(0.8)
    scene.water(140, "#ff8a30")
    scene.near.row(lambda _: plants.bare_tree(mood.near), (90, 1000), sizes=(1.1, 1.5))
    scene.near.row(partial(land.boulder, 40, 44, "#7c3830"), (30, 290, 340, 640, 900, 1120), sizes=(0.5, 1.2))
    scene.earth()
    scene.near.scatter(land.crack("#ff7a2c"), 8, (GROUND + 12, GROUND + 70))
    scene.near.scatter(sky.spark(LANTERN), 30, (-110, 180))
    return scene


def ghost_temple():
    """Sunken Ghost Temple."""
    mood = Mood("#0c1024", "#24305c", "#5c94a8", "#b4e8e0", "#44648c", "#34507c", "#2c4064", "#34445c")
    spirit = "#7cf4dc"
    scene = Landscape(mood)
    scene.starry()
    scene.hang(sky.moon(150, "#e8fff8", "#98d8dc", spirit, "#6ca8bc"), -200, -96)
    scene.hang(sky.rays(720, spirit, (-30, -19, -8, 7, 20), 0.14), -120, -560)
    scene.clouds("#44648c")
    scene.far_range([(90, 130, 260), (560, 130, 170), (1120, 120, 230)])
    scene.far.put(props.stone_sage("#5484a4", spirit), 850, 150, 1.25)
    scene.middle.put(buildings.pagoda(5, mood.middle, spirit), 130, 170, 1.5, 9)
    scene.middle.put(buildings.house(84, 2, mood.middle, spirit), 560, 176, 1.1, -7)
    scene.middle.put(buildings.gate(mood.middle, mood.far), 1090, 170, 1, 6)
    scene.haze(0.8)
    scene.water(138, "#6cb0bc")
    for x, height in ((40, 190), (300, 80), (730, 60), (960, 140)):
        scene.near.put(buildings.broken_column(height, "#40608c"), x)
    scene.near.row(lambda _: buildings.stone_lamp("#40608c", spirit), (190, 620, 1100), GROUND, (1.1, 1.3))
    scene.paving(9)
    scene.near.scatter(sky.flame("#f0fffc", spirit), 6, (-110, 30), 12)
    return scene


def cloud_throne():
    """Cloud Throne."""
    mood = Mood("#34408c", "#9c84c0", "#fcc4ac", "#fff0d4", "#ac8cb8", "#846ca4", "#c8a4ac", "#9c88a4")
    scene = Landscape(mood)
    scene.starry()
    scene.hang(sky.disc(180, "#fffef0", "#ffd890", "#ffe8b0"), 40, -30)
    scene.clouds("#ffdcd0")
    scene.hang(sky.crane(), -60, -190, 0.7)
    scene.far_range([(120, 110, 300), (330, 100, 200), (1000, 110, 240)])
    scene.far.put(land.islet(50, mood.far, mood.mist, 1) + buildings.pagoda(3, mood.far), 440, -150, 0.7)
    scene.far.row(partial(sky.billow, 150, "#ffe4d8", "#dcacc0"), range(60, 1216, 203), 130, (0.8, 1.1))
    palace = buildings.terrace(110) + buildings.lit_wall(-12, 76, 52, 5)
    palace += buildings.tiled_roof(-62, 108, 44, 50, (GOLD, "#94652a"))
    scene.middle.put(land.islet(124, mood.middle, mood.mist, 2) + palace, 1010, -90, 0.9)
    scene.middle.put(land.islet(56, mood.middle, mood.mist, 3) + plants.pine(mood.middle, mood.far, 4), 190, -60, 0.7)
    scene.haze(0.5)
    scene.middle.row(partial(sky.billow, 170, WHITE, "#f4ccc8"), range(0, 1216, 243), 176, (0.8, 1.1))
    scene.near.put(buildings.gate("#6ca49c", GOLD), 420, scale=1.5)
    scene.near.fence(lambda span: props.balustrade(span, mood.near), 12)
    scene.paving(8)
    scene.near.scatter(sky.spark(lighten(GOLD, 0.4)), 14, (-90, 150))
    return scene


CHAPTER_MAPS = {
    "Map_1": bamboo_pass,
    "Map_2": peach_ford,
    "Map_3": maple_gorge,
    "Map_4": caravan_road,
    "Map_5": lotus_marsh,
    "Map_6": crane_peak,
    "Map_7": lantern_capital,
    "Map_8": ember_caldera,
    "Map_9": ghost_temple,
    "Map_10": cloud_throne,
}


def sprites():
    """Every layer of every chapter."""
    for name, paint in CHAPTER_MAPS.items():
        yield from paint().sprites(name)
