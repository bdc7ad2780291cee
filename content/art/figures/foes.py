"""The foes: 21 shapes, most of them in two colourings."""

from dataclasses import replace
from typing import NamedTuple

from figures import portraits, stances
from figures.creatures import beasts, quadruped
from figures.creatures.dragon import dragon
from figures.creatures.dummy import dummy
from figures.rigging import biped, timing
from figures.rigging.figure import Figure
from figures.rigging.motion import wave
from figures.wardrobe import burdens, garments, hats, heads, limbs, streamers, weapons
from figures.wardrobe.look import Look

PORTRAIT_TINT = "#b0485c"
PORTRAIT_SIZE = 96
HOVER_HEIGHT = 9
GREEN = "#2f9e7a"
VIOLET = "#8a54d0"
BLUE = "#3a82d8"
RED = "#d0362a"
AMBER = "#e89a2c"
GHOST_LIGHT = "#6af0d8"
STEEL = "#aab8c8"


class Fighter(NamedTuple):
    """A two-legged foe. `recolouring` holds the fields of its look that differ in the second colouring."""

    style: stances.Style
    size: float
    look: Look
    recolouring: dict


def _villain(**fields):
    plain = {"face": heads.grim_face, "skin": "#a87858", "sleeves": limbs.tight_sleeve, "skirt": garments.rags}
    return Look(**(plain | {"head": (), "chest": ()} | fields))


FIGHTERS = {
    "Bandit": Fighter(stances.SPEAR, 0.96, _villain(
        accent=GREEN, face=heads.hidden_face, head=(hats.straw_hat,), chest=(garments.baldric,),
        weapon=weapons.lengthened(weapons.spear, 50),
    ), {"accent": AMBER, "cloth": "#3c2220"}),
    "Swordsman": Fighter(stances.SWORD, 0.98, _villain(
        cloth="#20283c", accent=BLUE, trim=STEEL, head=(heads.topknot, heads.fringe, heads.face_cloth),
        chest=(garments.lapels,), sleeves=limbs.wide_sleeve, skirt=garments.coat_tails, tresses=streamers.braid,
        weapon=weapons.sabre,
    ), {"accent": VIOLET, "cloth": "#c8c4c0", "trim": VIOLET}),
    "Monk": Fighter(stances.STAFF, 0.98, _villain(
        cloth="#3c2c24", trousers="#34282a", accent="#c87820", head=(heads.tonsure,), sleeves=limbs.bare_arm,
        chest=(garments.bare_chest, garments.kasaya, garments.beads), skirt=garments.tunic,
        weapon=weapons.lengthened(weapons.staff, 50),
    ), {"accent": "#8c2038", "skin": "#b89440"}),
    "Assassin": Fighter(stances.CLAW, 0.98, _villain(
        accent=VIOLET, trim=VIOLET, bulk=0.88, face=heads.hidden_face, head=(hats.hood,), skirt=garments.tunic,
        chest=(garments.baldric, garments.neckerchief), cape=streamers.scarf, sash=None, weapon=weapons.dagger,
    ), {"accent": GREEN, "trim": GREEN, "cloth": "#18282c", "eyes": GHOST_LIGHT}),
    "Brute": Fighter(stances.MACE, 1.02, _villain(
        cloth="#3c2c24", accent="#a83c24", bulk=1.45, head=(heads.topknot, heads.bushy_beard),
        chest=(garments.open_vest,), sleeves=limbs.bare_arm, weapon=weapons.club,
    ), {"accent": BLUE, "skin": "#8c8c98", "cloth": "#242c3c"}),
    "Soldier": Fighter(stances.SHIELD, 0.98, _villain(
        cloth="#282c38", accent="#a82c24", trim="#b89458", face=heads.hidden_face, head=(hats.helmet,), bulk=1.08,
        chest=(garments.cuirass,), shoulders=limbs.pauldron, skirt=garments.tassets, tresses=streamers.plume,
        sash=None, weapon=weapons.shield,
    ), {"accent": "#24788c", "trim": STEEL}),
    "Jiangshi": Fighter(stances.HOP, 0.9, _villain(
        cloth="#1c2c48", accent=RED, skin="#94b8ac", head=(heads.tusks, hats.mandarin_hat), sash=None,
        chest=(garments.cloud_collar,), sleeves=limbs.clawed_sleeve, skirt=garments.long_robe, tresses=streamers.braid,
    ), {"cloth": "#38203c", "accent": GREEN, "skin": "#b0a8c4", "eyes": GHOST_LIGHT}),
    "Imp": Fighter(stances.SPEAR, 0.68, _villain(
        accent=AMBER, trousers="#5c1c1c", skin="#c0402c", eyes="#ffe060",
        head=(hats.horns, heads.pointed_ear, heads.tusks),
        chest=(garments.bare_chest,), sleeves=limbs.bare_arm, skirt=garments.pelt_kilt, cape=streamers.bat_wings,
        sash=streamers.barbed_tail, weapon=weapons.lengthened(weapons.trident, 30),
    ), {"skin": "#3c78b0", "trousers": "#1c2c50", "accent": VIOLET}),
    "Wraith": Fighter(stances.CLAW, 0.95, _villain(
        cloth="#283848", accent="#58c8c0", trim="#58c8c0", skin="#b8d4d4", eyes=GHOST_LIGHT, face=heads.hidden_face,
        head=(hats.hood,), back=(burdens.spirit_flames,), sleeves=limbs.clawed_sleeve, skirt=garments.vapour,
        has_legs=False, cape=streamers.torn_cloak, sash=None,
    ), {"cloth": "#3c2440", "accent": "#d868c0", "trim": "#d868c0", "eyes": "#ff90e0"}),
    "Captain": Fighter(stances.AXE, 1.12, _villain(
        cloth="#1c3430", accent=GREEN, bulk=1.2, head=(heads.long_beard, hats.helmet), chest=(garments.cuirass,),
        shoulders=limbs.pauldron, skirt=garments.tassets, tresses=streamers.plume, cape=streamers.cloak, sash=None,
        weapon=weapons.lengthened(weapons.glaive, 44),
    ), {"cloth": "#302438", "accent": AMBER}),
    "Ogre": Fighter(stances.MACE, 1.18, _villain(
        accent="#8c3424", trim=AMBER, skin="#5c8c5c", eyes="#ffe060", bulk=1.65,
        chest=(garments.bare_chest, garments.beads),
        head=(heads.wild_hair, hats.single_horn, heads.pointed_ear, heads.tusks), sleeves=limbs.bare_arm,
        skirt=garments.pelt_kilt, sash=streamers.cords, weapon=weapons.club,
    ), {"skin": "#b04838", "accent": "#34487c"}),
    "Sorcerer": Fighter(stances.SPELL, 1.0, _villain(
        cloth="#281c3c", accent=VIOLET, skin="#b0a0a0", hair="#c8c8d0", eyes="#c890ff", sleeves=limbs.wide_sleeve,
        head=(heads.fringe, heads.long_beard, hats.tall_hat), chest=(garments.lapels,), skirt=garments.long_robe,
        cape=streamers.talismans, weapon=weapons.lengthened(weapons.orb_staff, 90),
    ), {"cloth": "#1c3028", "accent": "#68b838", "eyes": "#b0f860"}),
    "Chieftain": Fighter(stances.GREAT_AXE, 1.27, _villain(
        accent=VIOLET, bulk=1.6, face=heads.hidden_face, head=(heads.bushy_beard, hats.iron_hat),
        chest=(garments.beads,), shoulders=limbs.pauldron, weapon=weapons.axe,
    ), {"accent": RED, "cloth": "#30201c", "eyes": "#ffc838"}),
    "Abbot": Fighter(stances.SPELL, 1.24, _villain(
        cloth="#8c5c1c", accent="#a82020", skin="#b89468", hair="#e4e0d8", eyes="#ffd060", bulk=1.45,
        head=(heads.long_beard, hats.abbot_crown), chest=(garments.kasaya, garments.beads), back=(burdens.halo,),
        sleeves=limbs.wide_sleeve, skirt=garments.long_robe, sash=streamers.cords,
        weapon=weapons.lengthened(weapons.ringed_staff, 90),
    ), {"cloth": "#242430", "accent": "#4c68b8", "trim": STEEL, "skin": "#8c9cac", "eyes": GHOST_LIGHT}),
    "General": Fighter(stances.AXE, 1.28, _villain(
        cloth="#201c28", accent=RED, bulk=1.4, face=heads.hidden_face, head=(hats.helmet, hats.helmet_wings),
        chest=(garments.cuirass,), back=(burdens.banners,), shoulders=limbs.spiked_pauldron, skirt=garments.tassets,
        tresses=streamers.plume, cape=streamers.cloak, sash=None, weapon=weapons.lengthened(weapons.halberd, 44),
    ), {"cloth": "#44546c", "accent": "#58b0e0", "trim": "#e4ecf4", "eyes": "#90e0ff"}),
    "Witch": Fighter(stances.SPELL, 1.18, _villain(
        cloth="#301838", accent="#c83c8c", skin="#e4dce4", hair="#e8e8f0", eyes="#ff78c8", bulk=0.88, has_legs=False,
        face=heads.fair_face, head=(heads.fringe, hats.hairpins), chest=(garments.cloud_collar,),
        back=(burdens.spirit_flames,), sleeves=limbs.wide_sleeve, skirt=garments.vapour, tresses=streamers.mane,
        cape=streamers.silk, weapon=weapons.fan,
    ), {"cloth": "#14343c", "accent": "#38c0a0", "hair": "#1c1c28", "eyes": GHOST_LIGHT}),
    "Demon": Fighter(stances.SWORD, 1.34, _villain(
        cloth="#281418", accent="#f06424", skin="#8c2424", hair="#ff9a3c", eyes="#ffe060", bulk=1.55,
        head=(heads.wild_hair, hats.horns, heads.pointed_ear, heads.tusks), chest=(garments.bare_chest, garments.beads),
        sleeves=limbs.bare_arm, shoulders=limbs.spiked_pauldron, skirt=garments.tassets, cape=streamers.bat_wings,
        sash=streamers.barbed_tail, weapon=weapons.serpent_sword,
    ), {"cloth": "#181830", "accent": VIOLET, "skin": "#3c3c78", "hair": "#b8e8ff", "eyes": GHOST_LIGHT}),
}
# A beast's drawing, its size, and the (coat, eyes) of each colouring.
BEASTS = {
    "Wolf": (beasts.wolf, 1.2, (("#343848", "#ff5a3a"), ("#c4d0dc", "#48b8ff"))),
    "Boar": (beasts.boar, 1.5, (("#443028", "#ff5a3a"), ("#34343c", "#ffc838"))),
}
UNIQUE = {"Dummy": dummy, "Dragon": dragon}
NAMES = (
    *(f"Enemy_{shape}_{colouring}" for shape in (*FIGHTERS, *BEASTS) for colouring in (1, 2)),
    *(f"Enemy_{shape}_1" for shape in UNIQUE),
)


def _fighter_clips(style, look):
    def motion(pose_at, flutters):
        return lambda moment: biped.bend(pose_at(moment), moment * flutters, look.bulk)

    def idle(phase):
        pose = stances.breathing(style.guard, phase)
        x, y = pose.hips
        return pose if look.has_legs else pose.but(hips=(x, y - HOVER_HEIGHT * (2 + wave(phase))))

    guard = idle(0)
    return timing.foe_clips(
        motion(idle, 1),
        motion(stances.swinging(guard, style.swings[0], timing.FOE_BLOW, timing.FOE_ATTACK), 1 / timing.FOE_ATTACK),
        motion(stances.flinching(guard), 1 / timing.HIT),
        motion(stances.falling(guard), 1 / timing.DEATH),
    )


def foe(name):
    """The figure of "Enemy_<Shape>_<n>"."""
    _, shape, colouring = name.split("_")
    if shape in UNIQUE:
        return UNIQUE[shape](name)
    if shape in BEASTS:
        draw, size, colours = BEASTS[shape]
        beast = draw(*colours[int(colouring) - 1])
        bones, parts = quadruped.skeleton(beast), quadruped.parts(beast)
        return Figure(name, bones, parts, quadruped.foe_clips(), size, faces_left=True, face=(20, -4, 56))
    style, size, look, recolouring = FIGHTERS[shape]
    if colouring == "2":
        look = replace(look, **recolouring)
    return Figure(name, biped.skeleton(look.bulk), look.parts(), _fighter_clips(style, look), size, faces_left=True)


def sprites():
    """Each foe's rig, parts and pictures."""
    for name in NAMES:
        figure = foe(name)
        yield from figure.products()
        yield portraits.portrait(f"EnemyPortrait/{name}", figure, PORTRAIT_TINT, PORTRAIT_SIZE)
        yield portraits.standing(f"EnemyFull/{name}", figure, largest_scale=1.3)
