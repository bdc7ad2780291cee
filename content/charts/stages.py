"""The normal and hard stages, and the columns that every kind of stage shares."""

from functools import cache

import draws
import tuning
from sources import seeds, written_charts

FIRST_FOE_DISTANCE = 7
FOE_GAP = 5
JUMP_GAP = 13
FOES_PER_WAVE = 3


@cache
def enemies():
    """Returns the Enemy chart's rows by figure, such as "Bandit_1"."""
    return {row["Res_Name"].removeprefix("Enemy_"): row for row in written_charts()["Enemy"]}


@cache
def chapters():
    """Returns the chapters of the main road, in order."""
    return seeds("chapters")


def last_stage():
    """Returns the number of the last normal stage."""
    return len(chapters()) * tuning.STAGES_PER_CHAPTER


def line_up(roster, count, turn, leader=None):
    """Returns `count` figures, each wave of one kind, taking the roster's kinds in turn. A leader comes last."""
    figures = [roster[(turn + place // FOES_PER_WAVE) % len(roster)] for place in range(count)]
    return figures + [leader] if leader else figures


def field(figures, depth, health_times=1):
    """Returns the columns that put these figures on the field. The hero jump-runs from one wave to the next."""
    foes = [enemies()[figure] for figure in figures]
    ranks = [tuning.FOE_RANKS[foe["Type"]] for foe in foes]
    wave_starts = range(FOES_PER_WAVE, len(foes), FOES_PER_WAVE)
    distances = [FIRST_FOE_DISTANCE]
    for place in range(1, len(foes)):
        distances.append(distances[-1] + (JUMP_GAP if place in wave_starts else FOE_GAP))
    return {
        "Stage_Attribute": foes[-1]["Force_Attribute"],
        "Enemy_Id": [foe["EnemyTable_Id"] for foe in foes],
        "Enemy_Hp": [tuning.FOE_HEALTH(depth, rank.health * health_times) for rank in ranks],
        "Enemy_Hp_Line": [rank.bars for rank in ranks],
        "Enemy_Damage": [tuning.FOE_DAMAGE(depth, rank.damage) for rank in ranks],
        "Stage_Distance": distances,
        "Fly_Move_Distance": [place + 1 for place in wave_starts],
    }


def boss(figure, seconds):
    """Returns the columns that make a stage a timed fight against this figure, or, for None, an ordinary one."""
    return {
        "Stage_Type": "Boss" if figure else "Normal",
        "Boss_Name": f"Enemy_{figure}" if figure else "None",
        "Boss_Desc": f"Enemy_{figure}_Desc" if figure else "None",
        "Stage_Clear_Limit_Time": seconds,
    }


def pay(depth, times):
    """Returns the training-point and gold columns."""
    return {
        "Reward_Traning_Point": tuning.TRAINING_POINTS(depth, times),
        "Reward_Gold_Min": tuning.gold(depth, 0.9 * times),
        "Reward_Gold_Max": tuning.gold(depth, 1.1 * times),
    }


def spoils(depth, times, first_gems, box, drops):
    """Returns the full set of reward columns. `drops` is the fewest and the most items of a clear."""
    rarities = draws.drop_boxes()[box]
    return {
        **pay(depth, times),
        "Reward_Cash": 0,
        "First_Reward_Cash": first_gems,
        "DropBox_Id": box,
        "DropBox_Min": drops[0],
        "DropBox_Max": drops[1],
        "DropBox_Grade_Min": min(rarities),
        "DropBox_Grade_Max": max(rarities),
        "Reward_Exp": tuning.EXPERIENCE(depth, times),
    }


def leader_of(chapter, place):
    """Returns who ends a stage: the chapter's boss at its end, a lieutenant at each fifth stage, or nobody."""
    if place == tuning.STAGES_PER_CHAPTER:
        return chapter["Boss"]
    return chapter["Lieutenant"] if place % (tuning.BOSS_EVERY // 2) == 0 else None


def common_drops(number):
    """Returns the fewest and the most items of a stage without a boss: the first stage gives the first item."""
    return (1, 1) if number == 1 else (0, 1)


def road_stage(strings, chart, number, depth, reward_times):
    """Returns what the normal and the hard stage of a number have in common."""
    chapter_index, place_index = divmod(number - 1, tuning.STAGES_PER_CHAPTER)
    chapter = chapters()[chapter_index]
    place = place_index + 1
    leader = leader_of(chapter, place)
    is_boss = place % tuning.BOSS_EVERY == 0
    figures = line_up(chapter["Foes"].split(","), 6 if leader else 7, place_index, leader)
    title = f"Chapter_{chapter['Chapter']}"
    name = strings.compose(f"{chart}_Sub_Desc_{number}", f"{chart}_Name", chapter=chapter["Chapter"], place=place,
                           title=strings[title])
    box = draws.FIRST_ROAD_BOX + (depth - 1) // tuning.STAGES_PER_CHAPTER
    if is_boss:
        rewards = spoils(depth, reward_times * tuning.BOSS_REWARD_TIMES, 50, box, (1, 2))
        rewards["Reward_Cash"] = tuning.BOSS_REPEAT_GEMS
    else:
        rewards = spoils(depth, reward_times, 10, box, common_drops(number))
    return {
        "StageTable_Id": number,
        "Map_Img": chapter["Map"],
        "Chapter_Info": chapter["Chapter"],
        "Main_Desc": title,
        "Sub_Desc": name,
        **boss(leader if is_boss else None, tuning.BOSS_SECONDS),
        **field(figures, depth, tuning.LATE_ROAD_HEALTH_TIMES if number >= tuning.LATE_ROAD_FIRST_STAGE else 1),
        **rewards,
        "Reward_Event_Type": [tuning.EVENT_COIN],
        "Reward_Event_Value": [3 if is_boss else 1],
    }


def normal_stage(strings, number):
    """Returns a row of the Stage chart."""
    row = road_stage(strings, "Stage", number, number, 1)
    ends_chapter = number % tuning.STAGES_PER_CHAPTER == 0
    clears = tuning.OFFLINE_CLEARS_PER_MINUTE
    return {
        **row,
        "CutScene_Name": chapters()[row["Chapter_Info"] - 1]["CutScene"] if ends_chapter else "None",
        "Offline_Reward_Type": ["Gold", "TrainingPoint"],
        "Offline_Reward_Value": [tuning.gold(number, clears), tuning.TRAINING_POINTS(number, clears)],
    }


def hard_stage(strings, number):
    """Returns a row of the HardStage chart."""
    row = road_stage(strings, "HardStage", number, number + tuning.HARD_EXTRA_DEPTH, tuning.HARD_REWARD_TIMES)
    return {**row, "Reward_DemonSoul": row["Chapter_Info"] * (5 if row["Stage_Type"] == "Boss" else 1)}


def charts(strings):
    """Returns the Stage and HardStage charts."""
    numbers = range(1, last_stage() + 1)
    return {
        "Stage": [normal_stage(strings, number) for number in numbers],
        "HardStage": [hard_stage(strings, number) for number in numbers],
    }
