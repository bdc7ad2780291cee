"""The sound effects. Pitched ones keep to one pentatonic scale, so that they agree when they overlap."""

from dataclasses import dataclass
from typing import Callable

from instruments import bell, drum, flute, glide, gong, growl, lute, run, steel, whoosh, wood, zither
from synthesis import contour, in_hall, mix, noise, struck, wrapped

# The level of an effect's loudest moment, in decibels below full scale. What is heard often is quieter.
FAINT = -25
PLAIN = -20
BOLD = -16


@dataclass(frozen=True)
class Effect:
    """How to make an effect and how loud it should be."""

    make: Callable
    level: int = PLAIN
    loops: bool = False


def _coins():
    return mix(*[(start, steel(note, 0.25)) for start, note in ((0, 98), (0.06, 102), (0.1, 100), (0.19, 105))])


def _cloth():
    return mix(whoosh(0.16, 900, 2600), (0.11, whoosh(0.2, 2200, 700)))


def _triumph(opening, *notes):
    """A run up the zither that lands on chimes."""
    landing = 0.07 * len(notes)
    chimes = run(bell, (notes[-1] + 12, notes[-2] + 12, notes[-1] + 12), 0.1)
    return in_hall(mix(opening, 0.7 * run(lambda note: zither(note, 1.2), notes, 0.07), (landing, chimes)), 1.0, 0.25)


def _aura(texture, *notes):
    return in_hall(mix(texture, (0.1, run(bell, notes, 0.07))))


def _blow(swing, impact):
    """A weapon's swing. It is brief, as the clip starts on the frame of the hit."""
    return mix(0.8 * whoosh(0.11, *swing), (0.04, impact))


def _sword():
    return _blow((2500, 6500), mix(0.5 * steel(95, 0.28), struck(noise(0.15, 3800), 0.035), 0.35 * drum(55, 0.15)))


def _spear():
    return _blow((1400, 4500), mix(0.6 * wood(69), 0.25 * steel(100, 0.14), 0.55 * drum(52, 0.16)))


def _axe():
    return _blow((1500, 600), mix(0.5 * steel(79, 0.22), struck(noise(0.2, 1300), 0.04), 0.7 * drum(45, 0.26)))


def _mace():
    return _blow((700, 300), mix(drum(40, 0.36), 0.35 * steel(64, 0.24), struck(noise(0.2, 450), 0.05)))


def _critical(blow, ring):
    return in_hall(mix(blow(), (0.04, 0.8 * drum(36, 0.5)), (0.05, 0.6 * steel(ring, 0.7))), 0.5, 0.2)


def _collapse(seconds, note):
    """A cry, then a body meeting the ground."""
    fall = mix(drum(note - 8, seconds), 0.5 * struck(noise(seconds, 500, 1.5), seconds / 5))
    return mix(0.7 * growl(seconds, note, note - 2, note - 10), (seconds * 0.55, fall))


def _footfalls(count, gap):
    step = mix(0.6 * drum(48, 0.1), struck(noise(0.12, 1500, 1.4), 0.025))
    return mix(*[(i * gap, step * (0.75 if i % 2 else 1)) for i in range(count)])


def _hiss(seconds):
    return whoosh(seconds, 4000, 7000, 5000)


def _wind():
    return noise(2, 500) * contour(2, 0.6, 1, 0.7, 0.9, 0.6) + noise(2, 1500, 0.5) * contour(2, 0.5, 0.2, 0.7, 0.5)


def _hammering():
    strikes = [(0.1, steel(81, 0.6)), (0.42, 0.35 * steel(86, 0.3)), (0.7, steel(81, 0.6)), (1.02, 0.3 * steel(88))]
    return wrapped(mix(0.15 * noise(1.2, 260), *strikes), 1.2)


def _rising_sparks():
    return wrapped(mix(0.1 * noise(0.8, 5000), (0.04, run(bell, (79, 81, 83, 86, 88, 91, 93, 95), 0.1))), 0.8)


def _rattling_chest():
    knocks = [(0.5 * (1 - 0.72**i) * 1.6, 0.7 * wood(55 + 2 * i)) for i in range(8)]
    return mix(drum(43, 0.3), *knocks, (0.2, 0.5 * glide(0.7, 67, 86)))


def _victory():
    call = [(0, 74, 0.14), (0.15, 76, 0.14), (0.3, 79, 0.28), (0.6, 81, 0.14), (0.75, 86, 0.9)]
    fanfare = [(start, flute(note, seconds)) for start, note, seconds in call]
    return in_hall(mix(*fanfare, 0.6 * drum(43), (0.75, 0.6 * gong(50)), (0.75, run(zither, (62, 69, 74), 0.03))))


INTERFACE = {
    "Common_Alert_Text": Effect(lambda: run(lute, (69, 64), 0.09), FAINT),
    "Common_Close_Touch": Effect(lambda: mix(wood(76), (0.05, 0.7 * wood(69))), FAINT),
    "Common_Menu_Change": Effect(lambda: mix(0.6 * whoosh(0.1, 1800, 4200), (0.05, wood(83))), FAINT),
    "Common_Normal_Touch": Effect(lambda: mix(wood(81), 0.25 * bell(93, 0.15)), FAINT),
    "Common_Popup_Open": Effect(lambda: mix(whoosh(0.18, 900, 3200), (0.08, 0.6 * run(lute, (74, 81), 0.05))), FAINT),
    "Common_GetPopup_Open": Effect(lambda: in_hall(mix(run(bell, (79, 83, 86, 91), 0.07), 0.5 * zither(67, 1.0)))),
    "Costume_Equip_Touch": Effect(lambda: mix(_cloth(), (0.2, 0.4 * bell(88, 0.5)))),
}

FORGE = {
    "Equipment_Equip_Touch": Effect(lambda: mix(whoosh(0.14, 3000, 6000), (0.1, steel(86, 0.3)), (0.1, wood(62)))),
    "Equipment_Sell_Complete": Effect(lambda: mix(_coins(), (0.24, 0.6 * _coins()), (0.4, 0.6 * drum(52, 0.15)))),
    "Equipment_Enchantment_Material": Effect(lambda: mix(wood(74), (0.03, 0.6 * bell(86, 0.35))), FAINT),
    "Equipment_Enchantment_MaterialOff": Effect(lambda: mix(0.6 * bell(81, 0.2), (0.05, wood(67))), FAINT),
    "Equipment_Enchantment_Start": Effect(_hammering, loops=True),
    "Equipment_Enchantment_Progress": Effect(_rising_sparks, FAINT, loops=True),
    "Equipment_Enchantment_Complete": Effect(lambda: _triumph(mix(steel(81), 0.5 * _hiss(0.6)), 67, 71, 74, 79)),
    "Equipment_Upgrade_Material": Effect(lambda: mix(wood(64), (0.03, 0.7 * steel(88, 0.3))), FAINT),
    "Equipment_Upgrade_MaterialOff": Effect(lambda: mix(0.6 * steel(83, 0.2), (0.06, wood(59))), FAINT),
    "Equipment_Upgrade_Start": Effect(lambda: mix(whoosh(1.1, 200, 500, 1500), run(steel, (76, 76, 81), 0.3))),
    "Equipment_Upgrade_Complete": Effect(lambda: _triumph(gong(55, 1.8), 62, 67, 69, 74, 79, 81), BOLD),
}

LOBBY = {
    "Main_Buff_Menu": Effect(lambda: _aura(whoosh(0.5, 300, 900, 500), 81, 88)),
    "Main_Buff_Training": Effect(lambda: mix(whoosh(0.18, 400, 1400), (0.04, 0.6 * bell(83, 0.4))), FAINT),
    "Main_Buff_Increase_Training": Effect(lambda: _triumph(whoosh(0.6, 300, 1800), 69, 74, 76, 81)),
    "Main_Force_Menu": Effect(lambda: in_hall(mix(drum(43), (0.1, 0.8 * run(lute, (55, 62, 67), 0.04))))),
    "Main_Force_Training": Effect(lambda: mix(whoosh(0.09, 900, 2400), (0.05, wood(62)), (0.05, lute(67, 0.3))), FAINT),
    "Main_Force_Increase_Training": Effect(lambda: _triumph(run(drum, (43, 43), 0.14), 55, 62, 67, 74)),
    "Main_Mind_Menu": Effect(lambda: in_hall(mix(bell(67, 1.8), 0.6 * bell(67.08, 1.8)), 1.2, 0.3)),
    "Main_Mind_Training": Effect(lambda: mix(0.7 * wood(67), bell(79, 0.5), 0.3 * glide(0.1, 79, 91)), FAINT),
    "Main_Smithy_Menu": Effect(lambda: in_hall(mix(steel(79, 0.7), (0.2, 0.5 * steel(84, 0.5))))),
    "Main_Gacha_Box": Effect(_rattling_chest),
    "Main_Gacha_Open": Effect(lambda: _triumph(mix(wood(57), whoosh(0.4, 900, 7000)), 74, 76, 79, 83, 86), BOLD),
    "Main_Collection_Complete": Effect(lambda: _triumph(mix(drum(50, 0.2), wood(60)), 64, 67, 71, 76, 79)),
}

BATTLE = {
    "Stage_Alert_Boss": Effect(lambda: mix(run(drum, (38, 38, 41), 0.2), (0.6, drum(34)), (0.6, gong(43))), BOLD),
    "Stage_Buff_Blue": Effect(lambda: _aura(mix(glide(0.16, 72, 88), (0.12, glide(0.2, 76, 93))), 86, 91, 95)),
    "Stage_Buff_Green": Effect(lambda: _aura(flute(79, 0.45), 79, 83, 86)),
    "Stage_Buff_Purple": Effect(lambda: _aura(mix(glide(0.7, 57, 69), glide(0.7, 57.4, 69.4)), 88, 81, 93)),
    "Stage_Buff_Red": Effect(lambda: _aura(mix(drum(43), 1.4 * whoosh(0.6, 250, 1300, 600)), 69, 76)),
    "Stage_Clear_Popup": Effect(_victory, BOLD),
    "Stage_Level_Up": Effect(lambda: _triumph(whoosh(0.6, 900, 6000), 67, 69, 71, 74, 76, 79, 86), BOLD),
    "Stage_Death_Character": Effect(lambda: in_hall(mix(drum(36), (0.15, run(zither, (64, 62, 59, 52), 0.24))))),
    "Stage_Death_Enemy": Effect(lambda: _collapse(0.24, 55), FAINT),
    "Stage_Death_Enemy_Mid": Effect(lambda: _collapse(0.55, 48)),
    "Stage_Death_Enemy_Boss": Effect(lambda: in_hall(mix(_collapse(1.2, 43), (0.66, 0.7 * gong(45)))), BOLD),
    "Stage_Enter_Walk": Effect(lambda: _footfalls(6, 0.15), FAINT),
    "Stage_Flymove_Walk": Effect(lambda: mix(_footfalls(2, 0.08), (0.08, whoosh(0.3, 500, 2800))), FAINT),
    "Stage_Flymove_Wind": Effect(_wind, FAINT, loops=True),
    "Stage_Skill": Effect(lambda: in_hall(mix(whoosh(0.35, 500, 2000, 6000), (0.16, _critical(_sword, 86)))), BOLD),
    "Stage_Weapon_Normal_Sword": Effect(_sword),
    "Stage_Weapon_Normal_Spear": Effect(_spear),
    "Stage_Weapon_Normal_Axe": Effect(_axe),
    "Stage_Weapon_Normal_Mace": Effect(_mace),
    "Stage_Weapon_Critical_Sword": Effect(lambda: _critical(_sword, 91), BOLD),
    "Stage_Weapon_Critical_Spear": Effect(lambda: _critical(_spear, 98), BOLD),
    "Stage_Weapon_Critical_Axe": Effect(lambda: _critical(_axe, 76), BOLD),
    "Stage_Weapon_Critical_Mace": Effect(lambda: _critical(_mace, 62), BOLD),
}

RAID = {
    "Raid_Snake_Appear": Effect(lambda: in_hall(mix(gong(38), growl(1.8, 33, 43, 41, 31), (1, _hiss(1.2)))), BOLD),
    "Raid_Snake_HeadAttack": Effect(lambda: mix(_hiss(0.25), growl(0.3, 45, 52), (0.22, _axe()), (0.26, wood(55)))),
    "Raid_Snake_TailAttack": Effect(lambda: mix(1.5 * whoosh(0.4, 200, 900, 300), (0.28, _critical(_mace, 45))), BOLD),
    "Raid_Snake_PoisonAttack": Effect(
        lambda: mix(_hiss(0.9), (0.25, run(lambda note: glide(0.07, note, note + 12), (60, 67, 57, 64, 71, 62), 0.09)))
    ),
}

EFFECTS = INTERFACE | FORGE | LOBBY | BATTLE | RAID
