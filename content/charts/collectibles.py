"""What the hero gathers besides equipment: costumes, pets, titles and legacies."""

import tuning
from curves import growing
from passives import is_percent
from sources import Row, numbered, seeds

# Column, the part's name in its sprite, and its drawing layer.
COSTUME_PARTS = (("Head", "Head", 5), ("Body", "Body", 3), ("Left_Hand", "Left_Hand", 1),
                 ("Right_Hand", "Right_Hand", 7), ("Left_Leg", "Left_Foot", 2), ("Right_Leg", "Right_Foot", 2))
SHOP_PRICES = ("Cash", "First_Cash")
COUNTED_TITLES = ("EquipmentCount_Complete", "Costume_Complete", "Gold_Complete", "AllForce_Complete", "Raid_Count")
STAGE_TITLES = {"Stage_Clear": "Stage", "Stage_ClearTime": "Stage", "HardStage_ClearTime": "HardStage",
                "RiftStage_Clear": "RiftStage", "WantedStage_Clear": "WantedStage", "ThiefStage_Complete": "ThiefStage"}
LEGACY_COLORS = ("Green", "Blue", "Yellow", "Orange", "Pink", "Purple", "Red", "Red")


def costume_look(seed):
    """Returns the columns that name a costume's pictures."""
    number = seed["Id"]
    columns = {
        "Costume_Portrait": f"Costume_Portrait_{number}",
        "Costume_Portrait_Sub": f"Costume_SubPortrait_{number}",
        "Costume_Set": f"Costume_Portrait_{number}",  # Its picture in set lists, rankings and chat.
        "Costume_Wear_Head_Skill": f"Costume_Skill_Head_{number}",
        "Costume_Type": seed["Type"],
        "Costume_Wear_Weapon": "None" if seed["Type"] == "Default" else f"Costume_Wear_Weapon_{number}",
    }
    for column, part, layer in COSTUME_PARTS:
        columns[f"Costume_Wear_{column}"] = f"Costume_Wear_{part}_{number}"
        columns[f"Costume_Wear_{column}_Layer"] = layer
    return columns


def costume_row(seed):
    """Returns a row of the Costume chart."""
    price_type = seed["Price_Type"]
    return Row(seed.origin, {
        "CostumeTable_Id": seed["Id"],
        "Costume_Title": f"Costume_Title_{seed['Id']}",
        "Costume_Set_Id": seed["Set"],
        **costume_look(seed),
        "Price_Type": price_type,
        "Price_Value": seed["Price"],
        "Price_Desc": f"Costume_Price_{price_type}" if price_type in SHOP_PRICES else "None",
        "Price_Category": "BattleAssistancePackage" if price_type == "Cash" else "None",
        "Passive_Skill": seed["Passive"],
        "Passive_Skill_Value": seed["Value"],
        "Passive_Skill_Desc": seed["Passive"],
        "Potential_Price_Type": "Gem",
        "Potential_Price_Value": 200,
        "Potential_Reprice_Value": 50,
        "Potential_Reprice_Value_Data_Round": 0,
        "Potential_Passive_Skill": seed["Potential"],
        "Potential_Passive_Skill_Min_Value": seed["Min"],
        "Potential_Passive_Skill_Max_Value": seed["Max"],
        "Potential_Passive_Skill_Desc": seed["Potential"],
        "Potential_Passive_Skill_Mark_Percent": is_percent(seed["Potential"]),
        "Potential_Passive_Skill_Min_Value_Percent": tuning.POTENTIAL_BANDS,
    })


def costume_set_row(seed, costumes):
    """Returns a row of the CostumeSet chart."""
    return Row(seed.origin, {
        "CostumeSetTable_Id": seed["Set"],
        "CostumeSet_Title": f"CostumeSet_Title_{seed['Set']}",
        "Costume_Id": [costume["Id"] for costume in costumes if costume["Set"] == seed["Set"]],
        "Passive_Skill_Step": seed["Step"],
        "Passive_Skill": seed["Passive"],
        "Passive_Skill_Value": seed["Value"],
        "Price_Type": seed["Price_Type"],
        "Price_Value": seed["Price"],
        "Sort_Index": seed["Set"],
    })


def pet_row(seed, level):
    """Returns a row of the Pet chart. The first row's price buys the pet; a skill is worth 0 until the level that opens
    it."""
    coin = seed["Level_Price_Type"]
    level_price = growing(seed["Level_Price"], tuning.PET_PRICE_RATIO[coin])
    row = {
        "PetTable_Id": seed["Id"],
        "Pet_Name": f"PetName_Title_{seed['Id']}",
        "Pet_Lv": level,
        "Pet_Unlock_Stage": seed["Unlock_Stage"],
        "Price_Type": seed["Price_Type"] if level == 1 else coin,
        "Price_Value": seed["Price"] if level == 1 else level_price(level - 1),
        "CutScene_Id": f"CutScene_Pet_{seed['Id']}",
    }
    for skill, opens_at in enumerate((1, 5, 10), start=1):
        value = seed[f"Skill_{skill}"] + seed[f"Skill_{skill}_Per_Level"] * (level - opens_at)
        row[f"Pet_Skill_{skill}_Value"] = round(value, 2) if level >= opens_at else 0
        row[f"Pet_Skill_{skill}_Cooldown"] = seed["Cooldown"] if skill == 1 else 0
        row[f"Pet_Skill_{skill}_Desc"] = f"Pet_Skill_Desc_{seed['Id']}_{skill}"
    return row


def title_condition(strings, seed):
    """Composes the text that tells how a title is earned."""
    kind, target = seed["Type"], seed["Object"]
    pattern = seed["Text"] or kind
    if pattern in STAGE_TITLES:
        subject = strings[f"{STAGE_TITLES[kind]}_Sub_Desc_{target}"]
    elif pattern == "EquipmentCount_Complete":
        subject = strings[f"Equipment_Grade_{target}"]
    else:
        subject = f"{target:,}"
    return strings.compose(f"VarnokTitle_Desc_{seed['Id']}", f"Title_{pattern}", subject=subject, value=seed["Value"])


def title_row(strings, seed):
    """Returns a row of the VarnokTitle chart."""
    return Row(seed.origin, {
        "VarnokTitleTable_Id": seed["Id"],
        "VarnokTitle_Name": f"VarnokTitle_Name_{seed['Id']}",
        "VarnokTitle_Desc": title_condition(strings, seed),
        "VarnokTitle_Type": seed["Type"],
        "Data_Inheritance": seed["Type"] in COUNTED_TITLES,
        "VarnokTitle_Object_Id": seed["Object"],
        "VarnokTitle_Object_Value": seed["Value"],
        "VarnokTitle_Passive": seed["Passive"],
        "VarnokTitle_Passive_Value": seed["Bonus"],
    })


def legacy_row(strings, seed):
    """Returns a row of the VarnokLegacyStat chart. The id's last digit is its mark: 1 the commonest, 8 the rarest."""
    mark = seed["Id"] % 10
    weight = tuning.LEGACY_WEIGHTS[mark - 1]
    name = strings.compose(f"Legacy_Name_{seed['Id']}", "Item_Name", family=strings[f"{seed['Type']}_Material"],
                           kind=strings[f"Legacy_Relic_{mark}"])
    return Row(seed.origin, {
        "VarnokLegacyTable_Id": seed["Id"],
        "Legacy_Type": seed["Type"],
        "Legacy_Min_Grade": tuning.LEGACY_GRADES[mark - 1],
        "Legacy_Percent": weight,
        "Legacy_Max_Level": tuning.LEGACY_TOP_LEVELS[mark - 1],
        "Passive_Skill": seed["Passive"],
        "Passive_Skill_Value": seed["Per_Level"],
        "Increase_Per_Legacy": seed["Per_Level"],
        "Legacy_Name": name,
        "Legacy_Desc": "Legacy_Desc",
        "Res_Image": f"Legacy_Mark_{mark}",
        "Res_Color": LEGACY_COLORS[mark - 1],
        "Data_Round": 0 if isinstance(seed["Per_Level"], int) else 2,
        "Gacha_Rate": round(100 * weight / sum(tuning.LEGACY_WEIGHTS), 2),
    })


def charts(strings):
    """Returns the charts of costumes, pets, titles and legacies."""
    costumes = seeds("costumes")
    return {
        "Costume": numbered("Sort_Index", map(costume_row, costumes)),
        "CostumeSet": [costume_set_row(seed, costumes) for seed in seeds("costume_sets")],
        "Pet": [pet_row(seed, level) for seed in seeds("pets") for level in range(1, tuning.PET_LEVELS + 1)],
        "VarnokTitle": numbered("Sort_Index", (title_row(strings, seed) for seed in seeds("titles"))),
        "VarnokLegacyStat": numbered("Sort_Index", (legacy_row(strings, seed) for seed in seeds("legacies"))),
    }
