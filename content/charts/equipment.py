"""The items, their levels and grades, their potentials and the collection book."""

from functools import cache
from typing import NamedTuple

import tuning
from curves import tidy
from passives import is_percent
from sources import numbered, seeds

TOP_GRADE = 6
TOP_LIMIT_GRADE = 12
SET_RARITY = 5
LOWEST_LIMIT_RARITY = 3
MAIN_TYPES = ("Weapon", "Defense", "Accessory")
WORN_WITH_WEAPON = ("Armor", "Shoes", "Necklace", "Ring")
FIXED_STATS = ("Move_Speed", "Critical_Probability", "Critical_Damage", "Upgrade_Critical_Probability",
               "Upgrade_Critical_Damage")


class Item(NamedTuple):
    """One piece of equipment: a row of seeds/item_kinds.tsv at a rarity, and for a set piece its set's row."""

    kind: dict
    rarity: int
    item_set: dict = None

    @property
    def set_id(self):
        """The set's number, or 0."""
        return self.item_set["Set"] if self.item_set else 0

    @property
    def id(self):
        """The equipment id, whose digits read: kind, rarity, two for the set."""
        return 1000 * self.kind["Kind"] + 100 * self.rarity + self.set_id

    @property
    def can_limit_up(self):
        """Whether the item grows past the top grade."""
        return self.rarity >= LOWEST_LIMIT_RARITY

    def drop_id(self, grade=None):
        """Returns the id under which the item drops at a grade, by default its lowest."""
        return 100 * self.id + (grade or self.rarity)


@cache
def items():
    """Returns every item: each kind at each plain rarity, then the sets."""
    kinds = {kind["Sub_Type"]: kind for kind in seeds("item_kinds")}
    plain = [Item(kind, rarity) for rarity in range(1, SET_RARITY) for kind in kinds.values()]
    pieces = [Item(kinds[sub_type], SET_RARITY, item_set)
              for item_set in seeds("item_sets") for sub_type in (item_set["Weapon"], *WORN_WITH_WEAPON)]
    return plain + pieces


def grades_of(rarity):
    """Returns the grades that an item of this rarity can have."""
    return range(rarity, (TOP_LIMIT_GRADE if rarity >= LOWEST_LIMIT_RARITY else TOP_GRADE) + 1)


def top_level(grade):
    """Returns the highest item level of a grade."""
    return 10 + 10 * grade if grade <= TOP_GRADE else top_level(TOP_GRADE) + 5 * (grade - TOP_GRADE)


def stat_columns(item, grade):
    """Returns an item's stats at level 1 of a grade, and their growth with its level."""
    columns = {"Attack_Speed": item.kind["Attack_Speed"]}
    for stat, growth in tuning.GEAR_GROWTH.items():
        times = (growth.rarity ** (item.rarity - 1) * growth.grade ** (min(grade, TOP_GRADE) - 1) *
                 growth.limit_up ** max(0, grade - TOP_GRADE))
        columns[stat] = tidy(item.kind[stat] * times) if item.kind[stat] else 0
        columns[f"{stat}_Rate"] = growth.level if item.kind[stat] else 1.0
    for stat in FIXED_STATS:
        columns[stat] = round(item.kind[stat] * (item.rarity + grade - 1), 1)
    return columns


def set_columns(item):
    """Returns the bonuses for two to five worn pieces. Each tier of limit-ups adds a tenth to them."""
    columns = {"Set_Group": item.set_id, "Set_Count": 5 if item.item_set else 0}
    for worn in range(2, 6):
        prefix = f"Set_Passive_Parts_{worn}"
        value = item.item_set[f"Value_{worn}"] if item.item_set else 0
        columns[prefix] = item.item_set[f"Passive_{worn}"] if item.item_set else "None"
        columns[f"{prefix}_Id"] = 10 * item.set_id + worn if item.item_set else 0
        columns[f"{prefix}_Value" if worn == 2 else f"{prefix}_Val"] = value
        columns[f"{prefix}_Limit_Count"] = 5 * (worn - 1) if item.item_set else 0
        columns[f"{prefix}_Limit_Value"] = [round(value / 10, 2)] * 4
    return columns


def potential_group(main_type, slot):
    """Returns the EquipmentLimit group of an item's first, second or third potential."""
    return 10 * (MAIN_TYPES.index(main_type) + 1) + slot


def potential_columns(item):
    """Returns where an item's three potentials come from, and what a new roll costs."""
    columns = {"Limit_Release": item.can_limit_up}
    for slot in (1, 2, 3):
        group = potential_group(item.kind["Main_Type"], slot) if item.can_limit_up else 0
        price = 10 * slot * (item.rarity - 2) if item.can_limit_up else 0
        columns[f"Limit_Release_Passive_Group_Id_{slot}"] = group
        columns[f"Limit_Release_Passive_{slot}_Reprice_Value"] = price
        columns[f"Limit_Release_Passive_{slot}_Selected_Reprice_Value"] = 2 * price
    return columns


def stat_row(item, grade):
    """Returns a row of the EquipmentStat chart."""
    return {
        "Equipment_Id": item.id,
        "EquipmentDrop_Id": item.drop_id(grade),
        "Main_Type": item.kind["Main_Type"],
        "Sub_Type": item.kind["Sub_Type"],
        "Grade": grade,
        "Min_Grade": item.rarity,
        **stat_columns(item, grade),
        **set_columns(item),
        "Sell_Price": tuning.SELL_PRICE(item.rarity, grade),
        "Sort_Index": item.id,
        "Collection_Reward": 10 * item.rarity,
        **potential_columns(item),
    }


def name_row(strings, item):
    """Returns a row of the EquipmentName chart."""
    sub_type = item.kind["Sub_Type"]
    family = f"Equipment_Set_{item.set_id}" if item.item_set else f"Equipment_Rarity_{item.rarity}"
    return {
        "EquipmentName_Id": item.id,
        "EquipmentName_Title": strings.compose(f"EquipmentName_Title_{item.id}", "Item_Name", family=strings[family],
                                               kind=strings[sub_type]),
        "Set_Group": family if item.item_set else "None",
        "Res_Name": f"Equipment_{sub_type}_{f'Set{item.set_id}' if item.item_set else item.rarity}",
    }


def level_rows(top_grade, experience):
    """Yields the rows of the Enchantment or Upgrade chart; `experience` gives a row's (need, worth as material)."""
    for grade in range(1, top_grade + 1):
        for rarity in (rarity for rarity in range(1, SET_RARITY + 1) if grade in grades_of(rarity)):
            for level in range(1, top_level(grade) + 1):
                need, worth = experience(grade, rarity, level)
                price = 500 * rarity * grade + 100 * level
                yield {"Grade": grade, "Min_Grade": rarity, "Level": level, "Max_Level": top_level(grade), "Exp": need,
                       "Material_Exp": worth, "Price_Type": "Gold", "Price_Value": price, "Training_Point": price // 10}


@cache
def experience_spent(rarity, level):
    """Returns the experience that has gone into an item of this level."""
    if level == 1:
        return 0
    return experience_spent(rarity, level - 1) + tuning.ITEM_LEVEL_EXPERIENCE(level - 1, (rarity + 1) / 2)


def level_up_experience(grade, rarity, level):
    """An item is worth more as material the rarer it is, and hands on part of what it was fed."""
    need = experience_spent(rarity, level + 1) - experience_spent(rarity, level)
    return need, tidy(20 * rarity * grade ** 2 + tuning.MATERIAL_EXPERIENCE_KEPT * experience_spent(rarity, level))


def grade_up_experience(grade, rarity, _level):
    """Two items of the same grade and rarity fill a grade."""
    return tuning.GRADE_UP_EXPERIENCE(grade, rarity), tuning.GRADE_UP_EXPERIENCE(grade, rarity) // 2


def grade_step(grade):
    """Returns a row of the UpgradeStep chart."""
    return {"Grade": grade, "Price_Type": "Gold", "Price_Value": tuning.GRADE_UP_GOLD(grade),
            "Training_Point": tuning.GRADE_UP_GOLD(grade, 0.2)}


def potential_row(seed, slot):
    """Returns a row of the EquipmentLimit chart. A later slot rolls higher values."""
    return {
        "Limit_Group_Id": potential_group(seed["Main_Type"], slot),
        "Limit_Passive_Skill": seed["Passive"],
        "Limit_Passive_Skill_Min_Value": seed["Min"] * slot,
        "Limit_Passive_Skill_Max_Value": seed["Max"] * slot,
        "Limit_Passive_Skill_Percent": seed["Percent"],
        "Limit_Passive_Skill_Data_Round": seed["Decimals"],
        "Limit_Passive_Skill_Value_Percent": tuning.POTENTIAL_BANDS,
        "Mark_Percent": is_percent(seed["Passive"]),
    }


def collection_groups(grade):
    """Yields (weapon, members, passive, value) for a tab of the book: plain kits up to grade 4, then the sets."""
    if grade >= SET_RARITY:
        for item_set in seeds("item_sets"):
            members = [item for item in items() if item.set_id == item_set["Set"]]
            yield item_set["Weapon"], members, f"{item_set['Weapon']}_Attack_Up_Per", 15 * (grade - 4)
    rarity = min(grade, SET_RARITY - 1)
    plain = {item.kind["Sub_Type"]: item for item in items() if item.rarity == rarity}
    for weapon in tuning.WEAPONS:
        if grade != SET_RARITY:
            yield weapon, [plain[weapon], plain["Armor"], plain["Shoes"]], "Hp_Up_Per", grade
        yield weapon, [plain[weapon], plain["Necklace"], plain["Ring"]], f"{weapon}_Attack_Up_Per", 2 * grade


def collection_rows(strings):
    """Yields the rows of the Collection chart."""
    for grade in range(1, TOP_GRADE + 1):
        for place, (weapon, members, passive, value) in enumerate(collection_groups(grade), start=1):
            group = 100 * grade + place
            pattern = "Collection_Guard" if passive == "Hp_Up_Per" else "Collection_Arms"
            yield {
                "Collection_Group": group,
                "Collection_Grade": grade,
                "Equipment_Id": [item.id for item in members],
                "Equipment_Grade": [grade] * len(members),
                "Equipment_Level": [1 if grade <= SET_RARITY else top_level(SET_RARITY)] * len(members),
                "Weapon_Type": weapon,
                "Grade_Category": grade,
                "Collection_Count": len(members),
                "Collection_Passive": passive,
                "Collection_Passive_Value": value,
                "Sort_Index": group,
                "Equipment_Limit": False,
                "Collection_Desc": strings.compose(f"Collection_Desc_{group}", pattern,
                                                   item=strings[f"EquipmentName_Title_{members[0].id}"]),
            }


def charts(strings):
    """Returns the seven charts of equipment."""
    return {
        "EquipmentName": [name_row(strings, item) for item in items()],
        "EquipmentStat": numbered("EquipmentStatTable_Id",
                                  (stat_row(item, grade) for item in items() for grade in grades_of(item.rarity))),
        "EquipmentLimit": [potential_row(seed, slot) for slot in (1, 2, 3) for seed in seeds("item_potentials")],
        "Enchantment": numbered("EnchantmentTable_Id", level_rows(TOP_LIMIT_GRADE, level_up_experience)),
        "Upgrade": numbered("UpgradeTable_Id", level_rows(TOP_GRADE, grade_up_experience)),
        "UpgradeStep": numbered("UpgradeStepTable_Id", map(grade_step, range(2, TOP_GRADE + 1))),
        "Collection": list(collection_rows(strings)),
    }
