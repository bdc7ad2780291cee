"""Rewards that come with time or rank: calendars, passes, the time reward and the ranking's tiers."""

import tuning
from curves import growing
from sources import seeds
from stages import last_stage

# A calendar's day is (kind, sub kind, equipment id, amount).
WEAPON_POINTS = ("WeaponPoint", "None", 0, 100)
FINE_BOXES = ("Reward_Weapon_3", "Reward_Defense_3", "Reward_Accessory_3")
LEGEND_BOXES = ("Legend_Weapon", "Legend_Armor", "Legend_Accessory")
CHOSEN_LEGEND = ("Selected_Gacha", "Legend", 0, 1)

TIME_REWARD_LEVELS = 20
TIME_REWARD_AMOUNTS = {"Gold": growing(500, 1.45), "TrainingPoint": growing(200, 1.45), "DemonSoul": growing(2, 1.16)}
STAGES_PER_PASS = 60


def coins(kind, amount):
    """Returns a calendar day that pays coins."""
    return "Coin", kind, 0, amount


def boxes(name, count):
    """Returns a calendar day that pays draws."""
    return "Gacha", name, 0, count


def calendar(id_column, days):
    """Returns the rows of an attendance chart."""
    columns = ("Reward_Main_Type", "Reward_Sub_Type", "Reward_Id", "Reward_Value")
    return [{id_column: number, **dict(zip(columns, day))} for number, day in enumerate(days)]


def weeks(count, gems):
    """Yields the days of a calendar whose weeks grow richer, and whose every fourth week ends in a legend."""
    for week in range(count):
        yield coins("Gem", gems + 20 * week)
        yield coins("Gold", 50_000 * (week + 1))
        yield WEAPON_POINTS
        yield coins("TrainingPoint", 20_000 * (week + 1))
        yield coins("DailyStageTicket", 2)
        yield coins("Gem", 2 * gems + 20 * week)
        if week % 4 != 3:
            yield boxes(FINE_BOXES[week % 4], 3)
        else:
            yield CHOSEN_LEGEND if week == count - 1 else boxes(LEGEND_BOXES[week // 4], 1)


def pass_rows(kind, tier, thresholds):
    """Returns the steps of one pass."""
    return [{"Stage_Id": threshold, "PurchasePass_Type": kind, "StagePass_Type": tier, "Normal_Reward": 30 + 5 * place,
             "Purchase_Reward": 200 + 25 * place} for place, threshold in enumerate(thresholds)]


def passes():
    """Returns the StagePass chart."""
    rows = []
    for tier, start in enumerate(range(0, last_stage(), STAGES_PER_PASS), start=1):
        rows += pass_rows("Stage", f"Normal_{tier}", range(start + 5, start + STAGES_PER_PASS + 1, 5))
    rows += pass_rows("RiftStage", "RiftStage_1", range(5, tuning.RIFT.count + 1, 5))
    rows += pass_rows("RiftHardStage", "RiftHardStage_1", range(5, tuning.RIFT_HARD.count + 1, 5))
    return rows + pass_rows("Level", "Level_1", range(10, tuning.TOP_LEVEL + 1, 10))


def time_reward_row(kind, level):
    """Returns a row of the TimeReward chart: a level of each of a kind's three tracks."""
    tracks = {
        "Coin_Value": TIME_REWARD_AMOUNTS[kind](level),
        "Onetime_Charge": 615 - 15 * level,
        "Charge_LimitTime": 1800 * (level + 3),
    }
    row = {"TimeReward_Type": kind, "TimeReward_Title": f"TimeReward_Title_{kind}", "TimeReward_Level": level}
    for track, value in tracks.items():
        row[track] = value
        row[f"{track}_Unlcok_Level"] = 10 + 7 * level
        row[f"{track}_Upgrade_Price_Type"] = "Gem"
        row[f"{track}_Upgrade_Price_Value"] = 30 * (level - 1)
        row[f"{track}_Title"] = f"TimeReward_{track}_Title"
        row[f"{track}_Desc"] = f"TimeReward_{track}_Desc"
    return row


def rank_rewards():
    """Returns the server's reward tiers for a ranking."""
    columns = ("Reward_Main_Type", "Reward_Sub_Type", "Reward_Value", "Res_Name")
    return [{"startRank": seed["Start"], "endRank": seed["End"],
             "rewardItems": {column: str(seed[column]) for column in columns}} for seed in seeds("rank_rewards")]


def charts(_strings):
    """Returns the calendars, the passes and the time reward."""
    first_week = (coins("Gem", 300), boxes(FINE_BOXES[0], 1), WEAPON_POINTS, boxes(FINE_BOXES[1], 2),
                  coins("Gem", 1000), boxes(FINE_BOXES[2], 2), CHOSEN_LEGEND)
    season = calendar("SeasonAttendance_Id", weeks(12, 50))
    return {
        "Beginner": calendar("BeginnerTable_Id", first_week),
        "Attendance": calendar("AttendanceTable_Id", weeks(4, 100)),
        "SeasonAttendance": [{**day, "Reward_Ads_Count": 3 if number % 7 == 6 else 1}
                             for number, day in enumerate(season)],
        "StagePass": passes(),
        "TimeReward": [time_reward_row(kind, level)
                       for kind in TIME_REWARD_AMOUNTS for level in range(1, TIME_REWARD_LEVELS + 1)],
    }
