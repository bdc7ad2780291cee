"""What each page of each cut scene shows, back to front and without its caption."""

from random import Random

from icons import arms, things
from icons.forces import hand
from localised.stagecraft import (
    FLOOR,
    actor,
    arc_of,
    at_school,
    aura,
    before,
    leaf,
    on_map,
    serpent,
    shining,
    striking,
    token,
    whole_scroll,
    wisps,
)
from scenery.motifs import props, sky
from studio.brush import brush
from studio.palette import AZURE, BLUE_FILL, GRADES, JADE, JADE_FILL, LANTERN, RED_FILL, VIOLET_FILL, shaded
from studio.svg import group, place

HERO = "Hero"
MASTER = "Hero_800"
SMITH = "Enemy_Brute_1"
DRAGON = "Enemy_Dragon_1"
TIGER, BIRD, PANDA, FOX = "Pet_1000", "Pet_2000", "Pet_3000", "Pet_4000"
SPIRIT = "#7cf4dc"
FOXFIRE = "#b08cff"


def _running(x, name=HERO, scale=1.1):
    return actor(name, x, scale, "Run", 0.12)


def _beaten(name, x, scale=1.1):
    return actor(name, x, scale, "Hit", 0.1)


def _ghost(name, x, flip=False):
    return aura(x, SPIRIT) + group(actor(name, x, 1, flip=flip, lift=40), opacity=0.7)


def _journey():
    sash = brush([(-50, 10, 0), (-26, -10, 12), (4, 8, 14), (30, -8, 10), (54, 0, 0)], RED_FILL)
    torn = [place(leaf(), rotate=index * 47 % 70 - 35) for index in range(10)]
    return {
        "Intro": (
            [
                on_map("Map_10"),
                place(whole_scroll(), 640, 200, 2),
                actor("Hero_2000", 330),
                actor(MASTER, 950, flip=True),
            ],
            [on_map("RiftHardMap_1"), arc_of(torn, 640, 560, 470, 1, 150), actor(DRAGON, 640, 1.05)],
            [at_school(), actor(HERO, 380), actor(MASTER, 920, flip=True), shining(sash, 650, 350, 2)],
        ),
        "PlayGuide": (
            [
                on_map("Map_1"),
                _beaten("Enemy_Bandit_1", 800),
                actor("Enemy_Bandit_2", 1080, 1),
                striking(HERO, 440),
                arc_of([token(things.coin())] * 3, 860, 400, 210, 0.7, 70),
            ],
            [at_school(), actor("Enemy_Dummy_1", 900, 1), striking(HERO, 590, 1)],
        ),
        "Chapter_1": (
            [
                on_map("Map_1", 1.2, 0.3),
                actor(HERO, 330),
                actor("Enemy_Chieftain_1", 900, 1.1, "Death", 0.17),
                shining(leaf(), 640, 300, 1.6, 18),
            ],
            [on_map("Map_2"), actor(HERO, 440, 1.3), shining(leaf(), 760, 270, 3.2, -8)],
        ),
        "Chapter_3": (
            [on_map("Map_3", 1.2, 1), _beaten("Enemy_General_1", 880), striking(HERO, 450)],
            [on_map("Map_4"), group(actor(DRAGON, 960, 0.8, lift=190), opacity=0.22), _running(440, scale=1.2)],
        ),
        "Chapter_5": (
            [on_map("Map_5"), actor(HERO, 250), _ghost("Hero_1900", 640), actor("Enemy_Witch_1", 1030)],
            [on_map("Map_6", 1.15, 1), _ghost("Hero_1900", 340), actor(DRAGON, 900)],
        ),
        "Chapter_7": (
            [on_map("Map_7"), _lanterns(), actor(HERO, 600, 1.2)],
            [
                on_map("Map_8"),
                _lanterns(),
                _running(250, PANDA),
                _running(480, TIGER),
                _running(790),
                actor(BIRD, 540, lift=90),
            ],
        ),
        "Chapter_10": (
            [
                on_map("Map_10"),
                actor(DRAGON, 960, 1.1, "Attack", 0.2),
                actor(HERO, 290),
                place(whole_scroll(), 480, 150, 1.4),
            ],
            [on_map("Map_10", 1.3, 0.6), actor(HERO, 420, 1.3), shining(leaf(is_written=False), 780, 270, 3.2, 6)],
            [
                at_school(),
                actor(MASTER, 200, 0.9),
                actor(HERO, 560),
                actor("Hero_300", 900, 0.85, flip=True),
                actor("Hero_600", 1100, 0.85, flip=True),
            ],
        ),
    }


def _lanterns():
    spread = Random(7).uniform
    return "".join(place(sky.sky_lantern(), x, spread(30, 330), spread(0.7, 2.2)) for x in range(20, 1280, 36))


def _lessons():
    weapons = [token(arms.weapon(kind)) for kind in arms.UPRIGHT]
    scrolls = [token(things.scroll(shaded(colour))) for colour in GRADES[1:]]
    books = [token(things.book(cover)) for cover in (JADE_FILL, BLUE_FILL, VIOLET_FILL, RED_FILL)]
    offerings = [token(thing()) for thing in (things.coin, things.tally, things.gem, things.ingot)]
    return {
        "Mind": (
            [before("MindTower", 940), actor(MASTER, 500), actor(HERO, 230)],
            [on_map("Map_6"), aura(640, AZURE), actor(HERO, 640), arc_of(books, 640, 470, 350)],
        ),
        "Force": (
            [before("ForceHall"), actor(HERO, 330), arc_of(weapons, 330, 400, 250, 1.05, 110)],
            [
                on_map("DailyMap_1"),
                actor("Enemy_Dummy_1", 840),
                striking(HERO, 500),
                arc_of(scrolls, 640, 760, 660, 1.1, 70),
            ],
        ),
        "Buff": (
            [before("BuffShrine", 860, 2.1), actor(HERO, 330, 1.2)],
            [on_map("Map_3"), aura(450, JADE), _beaten("Enemy_Ogre_1", 850), striking(HERO, 450)],
        ),
        "Collection": (
            [before("Forge", 800, 2), actor(HERO, 240), actor(SMITH, 1120), shining(books[3], 490, 270, 1.7, -10)],
            [on_map("ThiefMap_1"), shining(books[3], 760, 390, 2.6), arc_of(weapons, 760, 420, 270), actor(HERO, 280)],
        ),
        "Coustume": (
            [on_map("Map_7", 1.2, 0), actor("Hero_1300", 300), actor(HERO, 640), actor("Hero_1600", 1000, flip=True)],
            [on_map("Map_2"), "".join(actor(f"Hero_{500 + 100 * i}", 170 + 230 * i, 1) for i in range(5))],
        ),
        "VarnokLegacy": (
            [
                on_map("Map_9"),
                actor(HERO, 270),
                _ghost("Hero_2000", 720, flip=True),
                _ghost("Hero_1400", 1050, flip=True),
            ],
            [on_map("Map_9", 1.3, 1), aura(560, SPIRIT), actor(HERO, 560), arc_of(offerings, 560, 470, 350)],
        ),
    }


def _trials():
    elements = [token(hand(element)) for element in ("Rock", "Paper", "Scissors")]
    party = actor("Hero_1800", 110, 0.8) + actor("Hero_1200", 270, 0.85) + actor("Hero_500", 430, 0.85)
    return {
        "RiftStage": (
            [
                on_map("RiftMap_1"),
                actor("Enemy_Imp_1", 760, lift=190),
                actor("Enemy_Wraith_1", 560),
                actor("Enemy_Demon_1", 1020),
                actor(HERO, 220),
            ],
            [
                on_map("RiftHardMap_1"),
                _beaten("Enemy_Demon_2", 900),
                striking(HERO, 470),
                shining(token(things.hourglass()), 190, 160, 1.6, 12),
            ],
        ),
        "RaidStage": (
            [on_map("RaidMap_1", 1.15, 0.7), serpent(760, 1.15)],
            [
                on_map("RaidMap_1"),
                serpent(970, 0.9),
                party,
                striking(HERO, 620, 0.9),
                arc_of(elements, 960, 420, 330, 1.4, 50),
            ],
        ),
        "WantedStage": (
            [on_map("Map_7", 1.3, 0.8), place(props.notice_board("#5c4038"), 820, FLOOR, 3.6), actor(HERO, 330, 1.2)],
            [
                on_map("WantedMap_1"),
                _beaten("Enemy_Captain_1", 820),
                striking(HERO, 440),
                shining(token(things.purse()), 1060, 220, 1.6),
            ],
        ),
    }


def _companions():
    return {
        "Pet_1000": (
            [
                on_map("Map_6", 1.2, 0.6),
                place(props.chain(200, "#3c5078"), 960, FLOOR - 44),
                actor(HERO, 380, 1.2),
                actor(TIGER, 840, 2, flip=True),
            ],
            [
                on_map("Map_6"),
                _beaten("Enemy_Wolf_1", 1010, 1.3),
                actor(HERO, 280, clip="Idle_Sword"),
                actor(TIGER, 640, 1.8, "Action", 0.2),
            ],
        ),
        "Pet_2000": (
            [
                on_map("Map_8", 1.25, 1),
                aura(800, LANTERN),
                actor(BIRD, 800, 2.2, flip=True, lift=-110),
                actor(HERO, 340, 1.2),
            ],
            [
                on_map("Map_8"),
                aura(540, LANTERN),
                _beaten("Enemy_Imp_2", 900, 1.3),
                striking(HERO, 540),
                actor(BIRD, 230, 1.6),
            ],
        ),
        "Pet_3000": (
            [on_map("Map_1", 1.3, 0), actor(HERO, 380, 1.2, "Hit", 0.1), actor(PANDA, 860, 2.2, flip=True)],
            [on_map("TripMap_1"), _running(400, PANDA, 1.8), _running(820)],
        ),
        "Pet_4000": (
            [
                on_map("Map_5", 1.25, 0.6),
                aura(700, FOXFIRE),
                actor(FOX, 700, 2.4, flip=True),
                wisps(FOXFIRE, (420, 300), (980, 260)),
            ],
            [
                on_map("Map_9"),
                _running(380),
                _running(760, FOX, 1.7),
                wisps(FOXFIRE, (940, 380), (1060, 320), (1180, 280)),
            ],
        ),
    }


def storyboard():
    """The pages of every cut scene, by its id."""
    scenes = _journey() | _lessons() | _trials() | _companions()
    return {f"CutScene_{name}": ["".join(page) for page in pages] for name, pages in scenes.items()}
