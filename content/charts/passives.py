"""The texts of the passive bonuses that exist once for each weapon, element or force type."""

from tuning import ELEMENTS, WEAPONS

WEAPON_PASSIVES = ("{}_Attack_Up_Val", "{}_Attack_Up_Per", "{}_Attack_Up_AddVal", "{}_Critical_Damage_Val",
                   "{}_Upgrade_Critical_Damage_Val", "{}_Enemy_HP_Absorption_Val", "CoolDown_Down_Val_{}",
                   "Attack_Up_Per_{}")
ELEMENT_PASSIVES = ("Force_{}_Attack_Up_Val", "Force_{}_CoolDown_Down_Val")
FORCE_TYPES = ("All", "Normal", "Power", "Speed", "Ultimate")
FORCE_TYPE_PASSIVES = ("Force_{}_Sum_Attack_Up_Per", "Add_Force_{}_Sum_Attack_Up_Per")
PLACES = ("RiftStage", "WantedStage", "RaidStage")
PLACE_PASSIVES = ("{}_Debuff_HP_Absorption", "{}_Debuff_Critical_Chance")


def is_percent(passive):
    """Tells whether a passive's value is shown with a percent sign."""
    return passive.endswith("_Per") or any(word in passive for word in ("Critical", "CoolDown", "Gold", "Training"))


def charts(strings):
    """Composes each text under its passive's id, from the piece whose id has * for the part that varies."""
    families = ((WEAPONS, WEAPON_PASSIVES), (ELEMENTS, ELEMENT_PASSIVES), (FORCE_TYPES, FORCE_TYPE_PASSIVES),
                (PLACES, PLACE_PASSIVES))
    for kinds, passives in families:
        for kind in kinds:
            for passive in passives:
                strings.compose(passive.format(kind), passive.format("*"), kind=strings[kind])
    return {}
