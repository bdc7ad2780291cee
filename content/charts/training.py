"""What the hero trains: forces, buffs and his own level."""

import tuning
from curves import tidy
from sources import numbered, seeds

LEVELS = range(1, tuning.SKILL_LEVELS + 1)


def training_columns(grade, unlock_level, level):
    """Returns the columns that a force's and a buff's level have in common."""
    price_times = tuning.GRADE_PRICE[grade - 1]
    return {
        "Unlock_Lv": unlock_level,
        "Damage_Per_Traning": max(level, tuning.STEP_ATTACK(level)) * tuning.GRADE_ATTACK[grade - 1],
        "Max_Traning_Count": tidy(tuning.SKILL_STEPS(level) / 10) * 10,
        "Traning_Point_Value": tuning.STEP_PRICE(level, price_times),
        "Upgrade_Time": tidy(tuning.UPGRADE_SECONDS(level) / 10, digits=2) * 10,
        "Upgrade_Price_Type": "Gold",
        "Upgrade_Price_Value": tuning.UPGRADE_GOLD(level, price_times),
    }


def force_passive(force, level):
    """Returns the (passive, value) that a force grants on reaching a level."""
    weapon, element, grade = force["Weapon"], force["Element"], force["Grade"]
    milestones = {
        3: ("Hp_Up_Per", grade),
        5: (f"{weapon}_Attack_Up_Per", 2 * grade),
        7: ("Defense_Up_Per", grade),
        10: (f"Force_{element}_Attack_Up_Val", grade),
        13: (f"{weapon}_Critical_Damage_Val", 3 * grade),
        16: (f"CoolDown_Down_Val_{weapon}", 2),
        20: ("Attack_Up_Per", 3 * grade),
    }
    return milestones.get(level, ("None", 0))


def force_level(strings, force, level):
    """Returns a row of the ForceStat chart."""
    grade = force["Grade"]
    passive, value = force_passive(force, level)
    paid_levels = max(0, level - tuning.UPGRADES_WITHOUT_WEAPON_POINTS)
    return {
        "ForceName_Id": force["Id"],
        "Force_Grade": grade,
        "Force_Attribute": force["Element"],
        "Force_Type": force["Type"],
        "Weapon_Type": force["Weapon"],
        **training_columns(grade, tuning.GRADE_UNLOCK_LEVEL[grade - 1], level),
        "Upgrade_Weapon_Point_Value": paid_levels * tuning.WEAPON_POINTS_PER_LEVEL * grade,
        "Passive_Skill": passive,
        "Passive_Skill_Value": value,
        "Passive_Skill_Desc": passive,
        "Active_Skill": f"Force_{force['Weapon']}_{grade}",
        "Active_Skill_Rate": round(force["Rate"] * (1 + tuning.FORCE_RATE_PER_LEVEL * (level - 1))),
        "Active_Skill_Value": force["Hits"],
        "Active_Skill_Cooldown": force["Cooldown"],
        "Consume_Mp": force["Mana"] + (level - 1) * grade // 2,
        "Active_Skill_Desc": "Force_Active_Desc",
        "Force_Desc": strings.compose(f"Force_Desc_{force['Id']}", f"Force_Lore_{grade}",
                                      weapon=strings[f"{force['Weapon']}_Noun"]),
        "Sort_Index": 10 * grade + tuning.WEAPONS.index(force["Weapon"]),
    }


def buff_level(buff, level):
    """Returns a row of the BuffStat chart."""
    return {
        "BuffName_Id": buff["Id"],
        **training_columns(buff["Grade"], buff["Unlock_Level"], level),
        "Buff_Skill": buff["Skill"],
        "Buff_Skill_Percent": 100,
        "Buff_Skill_Rate": buff["Rate"] + buff["Rate_Per_Level"] * (level - 1),
        "Buff_Skill_Duration_Time": buff["Seconds"] + level // 4,
        "Buff_Skill_Cooldown": buff["Cooldown"],
        "Consume_Mp": buff["Mana"] + level - 1,
        "Buff_Background_Color": buff["Color"],
        "Buff_Skill_Desc": f"Buff_Desc_{buff['Id']}",
    }


def player_level(level):
    """Returns a row of the Level chart."""
    return {
        "LevelTable_Id": level,
        "Exp": tuning.LEVEL_EXPERIENCE(level),
        "Reward_Type": "Gem",
        "Reward_Value": 100 if level % 10 == 0 else 20,
    }


def names(chart, skills):
    """Returns the ForceName or the BuffName chart."""
    return [{f"{chart}Table_Id": skill["Id"], f"{chart}_Title": f"{chart}_Title_{skill['Id']}"} for skill in skills]


def charts(strings):
    """Returns the charts of forces, buffs and player levels."""
    forces = seeds("forces")
    buffs = seeds("buffs")
    return {
        "ForceStat": numbered("ForceStatTable_Id",
                              (force_level(strings, force, level) for force in forces for level in LEVELS)),
        "ForceName": names("ForceName", forces),
        "BuffStat": numbered("BuffStatTable_Id", (buff_level(buff, level) for buff in buffs for level in LEVELS)),
        "BuffName": names("BuffName", buffs),
        "Level": [player_level(level) for level in range(1, tuning.TOP_LEVEL + 1)],
    }
