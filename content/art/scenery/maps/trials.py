"""The maps of the special stages."""

from functools import partial

from scenery.maps.landscape import GROUND, HIDDEN, VIEW_REACH, Landscape, Mood
from scenery.motifs import buildings, land, plants, props, sky
from studio.palette import GOLD, LANTERN, PAPER, VERMILION, WHITE, darken
from studio.svg import place


def proving_ground():
    """A drill yard among giants' swords."""
    mood = Mood("#30507c", "#7c9cb4", "#ecd4ac", "#fcf0d4", "#8c9cac", "#74808c", "#74544c", "#7c6c60")
    scene = Landscape(mood)
    scene.hang(sky.disc(150, "#f8805c", "#f8b484", "#ffe0b0"), -40, -100)
    scene.clouds(PAPER)
    scene.far_range([(100, 220, 250), (560, 240, 170), (1000, 240, 280)], land.horn)
    for x, size, lean in ((220, 1.25, -9), (370, 0.8, 12), (790, 1.05, 7), (1120, 1.3, -4)):
        scene.far.put(props.great_sword("#748498"), x, HIDDEN, size, lean)
    scene.middle.fence(lambda _: buildings.rampart(156, 84, mood.middle), 4, HIDDEN)
    scene.middle.put(buildings.house(80, 2, mood.middle), 950, 92)
    scene.middle.row(lambda _: props.banner(mood.middle, "#c8604c"), (80, 300, 520, 740, 1160), 96, (0.55, 0.55))
    scene.haze()
    scene.near.row(lambda _: props.weapon_rack(mood.near, "#98acbc"), (170, 780), GROUND)
    scene.near.put(props.war_drum("#a8483c", PAPER), 1060, GROUND, 1.2)
    scene.near.put(props.banner(mood.near, VERMILION), 30, GROUND, 1.5)
    scene.near.put(props.banner(mood.near, "#3a6cb0"), 920, GROUND, 1.5)
    scene.paving(10)
    return scene


def _torn_land(mood, light):
    """What both rifts share: a black sun, and the ground adrift in pieces."""
    scene = Landscape(mood)
    scene.starry()
    scene.hang(sky.eclipse(120, mood.sky, light), -230, -130)
    scene.clouds(mood.far)
    for x, y, reach in ((90, -150, 44), (300, -10, 30), (560, -190, 24), (700, -30, 52), (1100, -110, 36)):
        scene.far.put(land.islet(reach, mood.far, light, x), x, y, rotate=x % 23 - 11)
    return scene


def rift():
    """Crystal wastes under a torn sky."""
    mood = Mood("#100c2c", "#382470", "#9c6cd0", "#e4ccfc", "#64489c", "#4c3480", "#44306c", "#40345c")
    light = "#c898ff"
    scene = _torn_land(mood, light)
    scene.hang(sky.tear(460, WHITE, light), 190, -110)
    scene.far_range([(200, 200, 190), (560, 180, 130), (950, 220, 220)], land.horn)
    scene.middle.put(land.islet(80, mood.middle, light, 1) + buildings.pagoda(3, mood.middle, light), 1000, -70, 1, 14)
    scene.middle.put(land.islet(90, mood.middle, light, 2) + plants.bare_tree(mood.middle), 200, -30, 0.7, -10)
    scene.middle.row(lambda _: land.crystals("#8c6cd8"), (60, 480, 760, 1130), sizes=(1.5, 2.4))
    scene.haze()
    scene.near.row(lambda _: land.crystals("#5cc8f0"), (120, 420, 880, 1040), sizes=(0.6, 1.3))
    scene.earth()
    scene.near.scatter(land.crack(light), 6, (GROUND + 12, GROUND + 70))
    scene.near.scatter(sky.spark(light), 18, (-40, 170))
    return scene


def deep_rift():
    """The rift's far side, where chains hold what is left of the world."""
    mood = Mood("#14060f", "#4c1038", "#d04878", "#ffc4c4", "#802858", "#5c1c44", "#541c3c", "#48243c")
    light = "#ff6c9c"
    scene = _torn_land(mood, light)
    scene.hang(place(sky.tear(620, WHITE, light, 4), rotate=58), 230, -170)
    scene.hang(sky.tear(240, WHITE, light, 7), -520, -40)
    scene.far.row(partial(land.spike, 50, 230, mood.far), range(40, 1216, 135), sizes=(0.5, 1.2))
    scene.middle.fence(lambda span: props.chain(span, mood.middle), 3, -120)
    scene.middle.fence(lambda _: props.great_sword(mood.middle), 3, 112)
    scene.middle.fence(lambda _: land.boulder(80, 90, mood.middle, 1), 3, HIDDEN)
    scene.haze()
    for x, size, flip in ((60, 1.5, False), (120, 1, False), (250, 1.3, True), (820, 0.8, False), (960, 1.1, True)):
        scene.near.put(props.tusk("#8c3c5c"), x, scale=size, flip=flip)
    scene.near.row(lambda _: land.crystals("#f04870"), (480, 1110), sizes=(0.7, 1))
    scene.earth()
    scene.near.scatter(land.crack(light), 9, (GROUND + 12, GROUND + 70))
    return scene


def stockade():
    """The outlaws' fort."""
    mood = Mood("#20243c", "#585468", "#d8a070", "#f8dca4", "#7c7074", "#6c5450", "#5c4038", "#5c4834")
    scene = Landscape(mood)
    scene.hang(sky.moon(150, "#fff0c0", "#f8b868", "#ffd090", "#d89c60"), 60, -90)
    scene.clouds("#84707c")
    scene.hang(sky.flock("#38303c"), 100, -170)
    scene.far_range([(80, 140, 310), (280, 130, 240), (560, 150, 150), (900, 130, 270), (1090, 120, 210)])
    scene.middle.row(lambda _: buildings.watchtower(mood.middle), (180, 960), sizes=(1.25, 1.45))
    scene.middle.row(lambda _: props.banner(mood.middle, "#48383c"), (400, 760), 150, (1.15, 1.25))
    scene.middle.row(partial(props.stake, "#84644c"), range(0, 1216, 19))
    scene.haze(0.8)
    scene.near.put(props.notice_board(mood.near), 1080, GROUND, 1.2)
    scene.near.put(buildings.tent("#8c6c50", LANTERN), 100, scale=1.3)
    scene.near.row(lambda _: props.brazier(mood.near), (270, 850), GROUND)
    scene.near.row(partial(plants.grass, "#7c6844"), range(20, 1216, 93), sizes=(0.7, 1.2))
    scene.earth()
    return scene


def treasure_cave():
    """The thieves' hoard, lit through a hole in the roof."""
    mood = Mood("#0c141c", "#1c3840", "#7c9878", "#f0e0a0", "#3c6060", "#2c4448", "#38443c", "#4c4834")
    scene = Landscape(mood)
    scene.hang(sky.disc(130, "#f0fce8", "#a8d8c4", "#c8f0d0"), -80, -90)
    scene.hang(sky.rays(420, "#fff8d0", (-36, -20, -4, 14, 30), 0.25), -80, -170)
    scene.far.row(partial(land.spike, 60, 260, mood.far), range(30, 1216, 152), sizes=(0.5, 1.15))
    scene.far.row(partial(land.spike, 80, -210, mood.sky), range(20, 1216, 174), -330, (0.7, 1.3))
    scene.far.row(partial(land.spike, 70, -170, mood.zenith), range(50, 1216, 94), -330, (0.5, 1.2))
    scene.far.band(-VIEW_REACH, -310, mood.zenith)
    for x in (140, 1010):
        scene.middle.put(land.spike(90, 400, mood.middle, x), x)
    scene.middle.row(lambda _: land.crystals("#4cd0b0"), (240, 620, 930), sizes=(1.2, 1.9))
    scene.haze(0.75)
    scene.middle.row(partial(props.hoard, 130), (400, 800, 1150), sizes=(0.8, 1.2))
    scene.near.row(partial(props.hoard, 80), (90, 640, 1000), sizes=(0.7, 1.2))
    scene.near.row(lambda _: props.chest("#8c4030"), (190, 910), GROUND, (1, 1.2))
    scene.near.put(props.brazier(mood.near), 1120, GROUND)
    scene.earth()
    scene.near.scatter(land.ripple(6, GOLD, 0.9), 40, (GROUND + 6, GROUND + 70), 15)
    return scene


def prison():
    """The yard of an iron fortress."""
    mood = Mood("#10141c", "#303c4c", "#8494a0", "#d0dcd8", "#546474", "#44505c", "#38404c", "#40484c")
    scene = Landscape(mood)
    scene.hang(sky.moon(140, "#f4f8f4", "#b8c8cc", "#d0e0e8", "#8c9ca8"), 130, -130)
    scene.clouds("#4c5868")
    scene.far_range([(60, 200, 330), (620, 200, 200), (1000, 180, 300)], land.horn)
    keep = buildings.rampart(84, 200, mood.far) + place(buildings.house(60, 2, mood.far, "#f0a060"), 0, -204)
    scene.far.put(keep, 330)
    scene.middle.fence(lambda _: buildings.rampart(156, 130, mood.middle), 4, HIDDEN)
    scene.middle.fence(lambda _: props.cell_door(mood.middle, "#f0a060"), 8, HIDDEN)
    scene.middle.row(lambda _: buildings.watchtower(mood.middle), (1040,), 50, (0.9, 0.9))
    scene.haze(0.8)
    gibbet = buildings.broken_column(330, mood.near) + place(props.chain(608, mood.near), 0, -310, (1, 0.5))
    scene.near.fence(lambda _: gibbet + place(props.cage(mood.near, 24), 110, -276, 0.9), 2, HIDDEN)
    scene.near.row(lambda _: props.brazier(mood.near), (150, 760), GROUND)
    scene.paving(14)
    return scene


def riverside():
    """A summer road beside the great river."""
    mood = Mood("#2c74b4", "#6cb8dc", "#d4f0e4", "#f8fce4", "#6ca8a4", "#54947c", "#5c6440", "#8c8450")
    scene = Landscape(mood)
    scene.hang(sky.disc(120, WHITE, "#fff4c0", "#fffce0"), -250, -150)
    for x, y, reach in ((200, -150, 150), (-560, -90, 120), (700, -220, 170), (-60, -400, 140)):
        scene.hang(sky.billow(reach, WHITE, "#b4dcec", x), x, y)
    scene.far_range([(60, 110, 250), (200, 100, 310), (390, 120, 200), (760, 110, 280), (1060, 130, 210)])
    scene.middle.put(land.hill(260, 110, mood.middle, mood.mist), 1000, 130)
    scene.haze(0.5)
    scene.water(104, "#7cc4d0")
    scene.middle.put(buildings.water_mill("#6c8c7c"), 1000, 112)
    scene.middle.row(lambda _: props.boat("#6c7c78", "#e8946c"), (300, 640), 136, (0.8, 1.2))
    scene.near.put(plants.willow(mood.near, "#7cb050", 1), 110, scale=1.75)
    scene.near.put(props.banner(mood.near, "#3a6cb0"), 880, GROUND)
    scene.near.put(props.milestone("#94988c"), 820)
    scene.near.row(partial(plants.reeds, "#6c9850"), (330, 560, 1090, 1130), sizes=(0.6, 0.9))
    scene.near.row(partial(plants.grass, "#7ca050"), range(20, 1216, 48), sizes=(0.6, 1.2))
    scene.earth()
    return scene


def demon_altar():
    """The serpent's altar under a blood moon."""
    mood = Mood("#0c060c", "#381020", "#a83c3c", "#f4b490", "#5c2030", "#441828", "#4c2434", "#402830")
    venom = "#8cf070"
    scene = Landscape(mood)
    scene.starry()
    scene.hang(sky.moon(200, "#ff7858", "#c02828", "#ff4838", "#801820"), 150, -80)
    scene.clouds(darken(mood.sky, 0.3))
    scene.hang(sky.flock(mood.zenith), 60, -200)
    scene.far_range([(60, 150, 350), (250, 130, 240), (520, 160, 170), (1000, 140, 220), (1130, 120, 300)], land.horn)
    scene.middle.put(props.demon_idol(mood.middle, "#ffb040"), 330, scale=1.2)
    scene.middle.row(lambda _: props.tusk(mood.middle), (620, 680, 740, 1060), sizes=(0.9, 1.4))
    scene.haze()
    scene.near.put(props.serpent_pillar(mood.near, venom), 70, scale=1.5)
    scene.near.put(props.serpent_pillar(mood.near, venom), 1140, scale=1.5, flip=True)
    scene.near.row(lambda _: props.brazier(mood.near, "#f4ffd8", venom), (190, 1010), GROUND)
    scene.paving(8)
    scene.near.scatter(land.crack("#f04838"), 5, (GROUND + 20, GROUND + 70))
    return scene


TRIAL_MAPS = {
    "DailyMap_1": proving_ground,
    "RiftMap_1": rift,
    "RiftHardMap_1": deep_rift,
    "WantedMap_1": stockade,
    "ThiefMap_1": treasure_cave,
    "PrisonMap_1": prison,
    "TripMap_1": riverside,
    "RaidMap_1": demon_altar,
}


def sprites():
    """Every layer of every special stage."""
    for name, paint in TRIAL_MAPS.items():
        yield from paint().sprites(name)
