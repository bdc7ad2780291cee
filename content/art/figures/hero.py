"""The hero: one rig, and the sprites of every costume that dresses it."""

import functools
from dataclasses import replace

from figures import portraits, stances
from figures.costumes import COSTUMES, DEFAULT_COSTUMES, PLAIN_CLOTHES
from figures.rigging import biped, timing
from figures.rigging.figure import Clip, Figure
from figures.rigging.motion import Move
from figures.wardrobe import heads
from studio.geometry import trimmed
from studio.sprite import Sprite
from studio.svg import place

SIZE = 1.12
# Each weapon type's style, and how much its icon is enlarged in the hand.
WEAPON_TYPES = {
    "Sword": (stances.SWORD, 2.2),
    "Spear": (stances.SPEAR, 2.6),
    "Axe": (stances.AXE, 2.2),
    "Mace": (stances.MACE, 2.2),
}
ICON_SIZE = 64
ICON_GRIP = (12, 53)
ICON_ANGLE = -45
ICON_SCALE = 0.44

# The six parts of a costume: name, sorting index, and the suffix of each bone's sprite.
SLOTS = (
    ("Head", 5, {"head": "", "hair": "/Hair"}),
    ("Body", 3, {"body": "", "skirt": "/Skirt", "sash": "/Sash", "cape": "/Cape"}),
    ("Left_Hand", 1, {"off_arm": "", "off_forearm": "/Lower"}),
    ("Right_Hand", 7, {"arm": "", "forearm": "/Lower"}),
    ("Left_Foot", 2, {"back_thigh": "", "back_shin": "/Lower", "back_foot": "/Shoe"}),
    ("Right_Foot", 2, {"front_thigh": "", "front_shin": "/Lower", "front_foot": "/Shoe"}),
)
WEAPON_SLOT = ("Weapon", 6, {"weapon": ""})
PLAIN_PARTS = {
    "Body": "Ch_None_Body",
    "Left_Hand": "Ch_None_Hand_Left",
    "Left_Foot": "Ch_None_Foot_Left",
    "Right_Foot": "Ch_None_Foot_Right",
}


def _style_clips(style, weapon_scale, rest):
    def motion(pose_at, flutters):
        def moves_at(moment):
            moves = biped.bend(pose_at(moment), moment * flutters)
            weapon = moves["weapon"]
            return moves | {"weapon": Move(rotation=weapon.rotation - ICON_ANGLE, scale=weapon.scale * weapon_scale)}

        return moves_at

    guard = stances.breathing(style.guard, 0)
    clips = {
        "Idle": timing.cycle(timing.HERO_IDLE, motion(functools.partial(stances.breathing, rest), 2)),
        "Run": timing.cycle(timing.HERO_RUN, motion(functools.partial(stances.running, style), 2)),
        "Jump": timing.cycle(
            timing.HERO_JUMP, motion(functools.partial(stances.soaring, style), 3), timing.HERO_JUMP_EVENTS
        ),
        "Hit": Clip(timing.HIT, motion(stances.flinching(guard), 4)),
        "Death": Clip(timing.DEATH, motion(stances.kneeling(guard), 2)),
    }
    for number, swing in enumerate(style.swings, 1):
        attack = motion(stances.swinging(guard, swing, timing.HERO_BLOW, timing.HERO_ATTACK), 2)
        clips[f"Attack{number}"] = Clip(timing.HERO_ATTACK, attack, loop=True, events=timing.HERO_ATTACK_EVENTS)
    return clips


def _clips():
    clips = _style_clips(*WEAPON_TYPES["Sword"], rest=stances.STAND)
    for weapon_type, (style, scale) in WEAPON_TYPES.items():
        clips |= {f"{name}_{weapon_type}": clip for name, clip in _style_clips(style, scale, style.guard).items()}
    return clips


def _as_icon(weapon):
    return place(weapon, scale=ICON_SCALE, rotate=ICON_ANGLE)


def dressed(look):
    """The hero's figure in a look."""
    parts = look.parts()
    parts["weapon"] = place(_as_icon(parts["weapon"]), scale=1 / SIZE)
    return Figure("Hero", biped.skeleton(), parts, _clips(), SIZE)


def _rig(figure):
    orders = {bone.name: bone.order for bone in figure.bones}
    skins = {
        bone: {"slot": slot, "suffix": suffix, "order": orders[bone] - 10 * sorting_index}
        for slot, (_, sorting_index, suffixes) in enumerate((*SLOTS, WEAPON_SLOT))
        for bone, suffix in suffixes.items()
    }
    return figure.rig(skins)


def _slot_sprites(figure, names):
    for slot, _, suffixes in SLOTS:
        if slot in names:
            for bone, suffix in suffixes.items():
                yield trimmed(f"Costume/{names[slot]}{suffix}", figure.part(bone))


def _costume_sprites(costume_id, look):
    figure = dressed(look)
    furious = replace(figure, parts=figure.parts | {"head": look.head_part(over=heads.fury())})
    yield from _slot_sprites(figure, {slot: f"Costume_Wear_{slot}_{costume_id}" for slot, _, _ in SLOTS})
    yield from _slot_sprites(furious, {"Head": f"Costume_Skill_Head_{costume_id}"})
    yield portraits.portrait(f"Costume/Costume_Portrait_{costume_id}", figure, look.accent)
    yield portraits.portrait(f"Costume/Costume_SubPortrait_{costume_id}", figure, look.accent, size=64, zoom=1.25)
    yield portraits.standing(f"Costume/Costume_Full_{costume_id}", figure)
    if costume_id not in DEFAULT_COSTUMES:
        icon = place(figure.part("weapon"), *ICON_GRIP)
        yield Sprite(f"Costume_Wear_Weapon_{costume_id}", ICON_SIZE, ICON_SIZE, icon, pivot=ICON_GRIP)


def sprites():
    """The rig, the costumes and the plain clothes."""
    yield _rig(dressed(COSTUMES[100]))
    plain = dressed(PLAIN_CLOTHES)
    yield from _slot_sprites(plain, PLAIN_PARTS)
    # The face of a style that wears no costume.
    yield portraits.portrait("Costume/Ch_None_Portrait", plain, PLAIN_CLOTHES.accent)
    for costume_id, look in COSTUMES.items():
        yield from _costume_sprites(costume_id, look)
