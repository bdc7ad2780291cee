"""Where items come from: the stages' drop boxes, the forge's boxes and the server's draw weights."""

from collections import Counter
from functools import cache

import tuning
from equipment import MAIN_TYPES, SET_RARITY, items
from sources import numbered, seeds

FIRST_ROAD_BOX = 1001
FIRST_RIFT_BOX = 2001
RIFT_HARD_BOX = 3001
CHEST_BOX = 10000
LEGEND_BOX = 11000

RARITY_NAMES = ("Common", "Rare", "Epic", "Hero", "Legend", "Mythic")
LEGEND_TABLES = {"Weapon": "Legend_Weapon", "Defense": "Legend_Armor", "Accessory": "Legend_Accessory"}
MILESTONE_DRAWS = (20, 30, 50, 70, 100)

# Large enough that a tenth of a percent splits evenly among the items of a rarity.
WEIGHT_PER_PERCENT = 800


@cache
def drop_boxes():
    """Returns {box: {rarity: weight of each item of that rarity}}."""
    return {seed["Box"]: {rarity: seed[name] for rarity, name in enumerate(RARITY_NAMES[:SET_RARITY], 1) if seed[name]}
            for seed in seeds("drop_boxes")}


def drop_rows():
    """Yields the rows of the DropBox chart."""
    for box, weights in drop_boxes().items():
        for item in items():
            if item.rarity in weights:
                yield {"Drop_Id": box, "DropBox_Id": item.drop_id(), "Drop_Percent": weights[item.rarity]}


def weigh(odds, main_type=None):
    """Returns [(item, weight)] that shares each rarity's percent evenly among its items."""
    pool = [item for item in items() if item.rarity in odds and main_type in (None, item.kind["Main_Type"])]
    sharers = Counter(item.rarity for item in pool)
    return [(item, round(odds[item.rarity] * WEIGHT_PER_PERCENT / sharers[item.rarity])) for item in pool]


def server_tables():
    """Returns the weighted items of every table that the server draws from."""
    tables = {RARITY_NAMES[rarity - 1]: weigh({rarity: 100}) for rarity in (3, 4, 5)}
    for main_type in MAIN_TYPES:
        for box in ("Common", "Rare", "Epic"):
            tables[f"{box}Box{main_type}"] = weigh(tuning.BOX_ODDS[box], main_type)
        tables[f"Reward_{main_type}_3"] = weigh(tuning.BOX_ODDS["Reward"], main_type)
        tables[LEGEND_TABLES[main_type]] = weigh({SET_RARITY: 100}, main_type)
    return tables


def probabilities():
    """Returns the server's draw weights."""
    return {name: [{"DropBox_Id": item.drop_id(), "weight": weight} for item, weight in table]
            for name, table in server_tables().items()}


def rate_row(name, table):
    """Returns a row of the GachaBoxRate chart: the odds shown are worked out from the weights drawn with."""
    total = sum(weight for _, weight in table)
    rates = {title: round(100 * sum(weight for item, weight in table if item.rarity == rarity) / total, 3)
             for rarity, title in enumerate(RARITY_NAMES, start=1)}
    return {"RandomBox_Type": name, **rates}


def box_row(name, table, main_type, picture, text, count=1, price=("None", 0)):
    """Returns a row of the GachaBox chart. A box without a price is only ever given."""
    return {"Gacha_Name": name, "Gacha_Count": count, "Price_Type": price[0], "Price_Value": price[1],
            "Gacha_Type": main_type, "Gacha_Table": table, "Res_Name": picture, "Gacha_Desc": text}


def boxes_of(strings, main_type):
    """Yields the boxes that hold one main type of equipment."""
    def text(box):
        return strings.compose(f"Gacha_Desc_{box}_{main_type}", f"Box_{box}", kind=strings[main_type])

    offers = (("Common", 1, "Gold", tuning.COMMON_BOX_GOLD), ("Common", 10, "Gold", 9 * tuning.COMMON_BOX_GOLD),
              ("Rare", 1, "Reward_Ads", tuning.RARE_BOX_SECONDS),
              ("Epic", 1, "Gem", tuning.EPIC_BOX_GEMS), ("Epic", 10, "Gem", 9 * tuning.EPIC_BOX_GEMS))
    for box, count, *price in offers:
        table = f"{box}Box{main_type}"
        yield box_row(f"{table}_{count}", table, main_type, table, text(box), count, price)
    reward, legend = f"Reward_{main_type}_3", LEGEND_TABLES[main_type]
    yield box_row(reward, reward, main_type, f"EpicBox{main_type}", text("Reward"))
    yield box_row(legend, legend, main_type, "LegendBox", text("Legend"))


def milestone_rows(boxes):
    """Yields the rows of the GachaBoxReward chart: fine items on the way, a legendary one at the end."""
    by_name = {box["Gacha_Name"]: box for box in boxes}
    for main_type in MAIN_TYPES:
        for step, draws in enumerate(MILESTONE_DRAWS, start=1):
            is_last = step == len(MILESTONE_DRAWS)
            box = by_name[LEGEND_TABLES[main_type] if is_last else f"Reward_{main_type}_3"]
            yield {"Gacha_Reward_Type": box["Gacha_Name"], "Gacha_Type": main_type, "Gacha_Count": draws,
                   "Gacha_Reward_Value": 1 if is_last else step, "Gacha_Table": box["Gacha_Table"],
                   "Res_Name": box["Res_Name"], "GachaBox_Reward_Desc": box["Gacha_Desc"]}


def charts(strings):
    """Returns the charts of drops and boxes, and the constants that must agree with them."""
    boxes = [box for main_type in MAIN_TYPES for box in boxes_of(strings, main_type)]
    boxes += [box_row(name, name, "None", f"{name}Box", f"Gacha_Desc_{name}") for name in ("Epic", "Hero", "Legend")]
    return {
        "DropBox": list(drop_rows()),
        "GachaBox": numbered("GachaBoxTable_Id", boxes),
        "GachaBoxRate": [rate_row(name, table) for name, table in server_tables().items()],
        "GachaBoxReward": list(milestone_rows(boxes)),
        "Const": [{"Const_Name": f"Reward_Value_GachaBox_Rare_{main_type}_Cooldown", "Value": tuning.RARE_BOX_SECONDS}
                  for main_type in MAIN_TYPES],
    }
