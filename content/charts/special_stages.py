"""The stages off the main road: weapon trials, rifts, bounties, the cave, the prison, the journey and the raid."""

import draws
import tuning
from stages import boss, enemies, field, line_up, pay, spoils

TRIAL_DAYS = {"Sword": "Mon,Fri,Sun", "Axe": "Tue,Sat,Sun", "Spear": "Wed,Fri,Sun", "Mace": "Thu,Sat,Sun"}
TRIAL_FOES = {"Sword": "Swordsman", "Axe": "Brute", "Spear": "Soldier", "Mace": "Monk"}
OUTLAWS = ("Bandit_1", "Assassin_1", "Brute_1", "Bandit_2", "Swordsman_2", "Assassin_2")
OUTLAW_LEADERS = ("Captain_1", "Chieftain_1", "Ogre_1", "Witch_1", "Captain_2", "General_1", "Chieftain_2")
SPIRITS = ("Imp_1", "Wraith_1", "Jiangshi_1", "Imp_2", "Wraith_2", "Jiangshi_2")
SPIRIT_LEADERS = ("Witch_2", "Abbot_2", "Demon_1", "General_2", "Demon_2")
WAYFARERS = ("Wolf_1", "Swordsman_1", "Monk_1", "Wolf_2", "Soldier_1")
WAYFARER_LEADERS = ("Boar_1", "Sorcerer_1", "Boar_2", "Sorcerer_2", "Abbot_1")
STAGES_PER_JOURNEY = 10


def in_turn(choices, number):
    """Returns the choice whose turn it is at a stage number."""
    return choices[(number - 1) % len(choices)]


def debuffs(depth):
    """Returns the debuff columns: deep stages weaken life steal, and deeper ones critical chance too."""
    amounts = {"Reduced_Enemy_Hp_Absorption": round(depth - 100), "Reduced_Critical_Chance": round((depth - 180) / 6)}
    active = {name: amount for name, amount in amounts.items() if amount > 0}
    return {"Debuff_Skill_List": list(active) or ["None"], "Debuff_Skill_Value": list(active.values()) or [0]}


def heading(strings, chart, number, map_name):
    """Returns the columns that name a stage of a kind that has one chapter."""
    title = f"{chart}_Main_Desc"
    name = strings.compose(f"{chart}_Sub_Desc_{number}", f"{chart}_Name", title=strings[title], number=number)
    return {"Map_Img": map_name, "Chapter_Info": 1, "Main_Desc": title, "Sub_Desc": name}


def fight(ladder, number, roster, leaders, guards=6):
    """Returns the columns of a timed fight through the guards to their leader, who stands alone if there are none."""
    leader = in_turn(leaders, number)
    figures = line_up(roster, guards, number - 1, leader)
    return {**boss(leader, ladder.seconds), **field(figures, ladder.depth(number), ladder.health_times)}


def prize(kinds, ladder, number):
    """Returns a once-only reward, taking the kinds in turn."""
    depth = ladder.depth(number)
    prizes = {
        "Gold": ("Gold", tuning.gold(depth, 60)),
        "TrainingPoint": ("TrainingPoint", tuning.TRAINING_POINTS(depth, 60)),
        "Gem": ("Gem", 50 + 10 * number),
        "DemonSoul": ("DemonSoul", 100 + 30 * number),
        "Chest": ("DropBox", draws.CHEST_BOX),
        "Legend": ("DropBox", draws.LEGEND_BOX),
    }
    return dict(zip(("Reward_Type", "Reward_Value"), prizes[in_turn(kinds, number)]))


def daily_stage(strings, weapon, number):
    """Returns a row of the DailyStage chart."""
    stage_id = 1000 * (tuning.WEAPONS.index(weapon) + 1) + number
    title = strings.compose(f"DailyStage_Main_Desc_{weapon}", "DailyStage_Title", weapon=strings[weapon])
    name = strings.compose(f"DailyStage_Sub_Desc_{stage_id}", "DailyStage_Name", title=strings[title], number=number)
    roster = [f"{TRIAL_FOES[weapon]}_{colour}" for colour in (1, 2)]
    return {
        "DailyStageTable_Id": stage_id,
        "Map_Img": "DailyMap_1",
        "Chapter_Attribute": weapon,
        "Available_Day": TRIAL_DAYS[weapon],
        "Main_Desc": title,
        "Sub_Desc": name,
        **fight(tuning.DAILY, number, roster, ("Captain_1", "Captain_2")),
        **pay(tuning.DAILY.depth(number), 5),
        "Reward_Point_Type": weapon,
        "Reward_Point_Value": 30 + 10 * number,
    }


def rift_stage(strings, number):
    """Returns a row of the RiftStage chart."""
    depth = tuning.RIFT.depth(number)
    return {
        "StageTable_Id": number,
        **heading(strings, "RiftStage", number, "RiftMap_1"),
        **fight(tuning.RIFT, number, SPIRITS, SPIRIT_LEADERS, guards=9),
        **spoils(depth, 8, 30, draws.FIRST_RIFT_BOX + (number - 1) // 25, (1, 3)),
        "Reward_RiftPoint": 45 + 5 * number,
        "Reward_HardDemonSoul": 5 + number // 4,
        **debuffs(depth),
    }


def rift_hard_stage(strings, number):
    """Returns a row of the RiftHardStage chart."""
    depth = tuning.RIFT_HARD.depth(number)
    return {
        "StageTable_Id": number,
        **heading(strings, "RiftHardStage", number, "RiftHardMap_1"),
        **fight(tuning.RIFT_HARD, number, SPIRITS, (*SPIRIT_LEADERS[1:], "Dragon_1"), guards=9),
        **spoils(depth, 12, 60, draws.RIFT_HARD_BOX, (2, 3)),
        "Reward_RiftHardPoint": 18 + 2 * number,
        **debuffs(depth),
    }


def wanted_stage(strings, number):
    """Returns a row of the WantedStage chart. Its tab pictures the first foe, so the outlaw stands alone."""
    return {
        "StageTable_Id": number,
        **heading(strings, "WantedStage", number, "WantedMap_1"),
        **fight(tuning.WANTED, number, OUTLAWS, OUTLAW_LEADERS, guards=0),
        "Boss_Scale": 1.0,
        **prize(("Gold", "Gem"), tuning.WANTED, number),
        **debuffs(tuning.WANTED.depth(number)),
    }


def thief_stage(strings, number):
    """Returns a row of the ThiefStage chart."""
    return {
        "ThiefTable_Id": number,
        **heading(strings, "ThiefStage", number, "ThiefMap_1"),
        **fight(tuning.THIEF, number, OUTLAWS, OUTLAW_LEADERS),
        **prize(("Gold", "TrainingPoint", "Gem", "Gold", "Chest"), tuning.THIEF, number),
        **debuffs(tuning.THIEF.depth(number)),
    }


def prison_stage(strings, number):
    """Returns a row of the PrisonStage chart."""
    kinds = ("TrainingPoint", "DemonSoul", "Gem", "Gold", "Chest") * 2
    return {
        "PrisonTable_Id": number,
        **heading(strings, "PrisonStage", number, "PrisonMap_1"),
        **fight(tuning.PRISON, number, OUTLAWS[::-1], SPIRIT_LEADERS),
        **prize((*kinds[:-1], "Legend"), tuning.PRISON, number),
        **debuffs(tuning.PRISON.depth(number)),
    }


def trip_stage(strings, number):
    """Returns a row of the TripStage chart."""
    journey, place = (index + 1 for index in divmod(number - 1, STAGES_PER_JOURNEY))
    title = f"TripStage_Main_Desc_{journey}"
    kinds = ("Gold", "TrainingPoint", "Gem", "Gold", "Chest", "TrainingPoint", "Gem", "Gold", "DemonSoul", "Legend")
    return {
        "TripTable_Id": number,
        "Map_Img": "TripMap_1",
        "Chapter_Info": journey,
        "Main_Desc": title,
        "Sub_Desc": strings.compose(f"TripStage_Sub_Desc_{number}", "Stage_Name", chapter=journey, place=place,
                                    title=strings[title]),
        "Entrance_Desc": f"TripStage_Entrance_Desc_{journey}",
        **fight(tuning.TRIP, number, WAYFARERS, WAYFARER_LEADERS),
        **prize(kinds, tuning.TRIP, number),
    }


def raid_stage(strings, number):
    """Returns a row of the RaidStage chart."""
    depth = tuning.RAID.depth(number)
    return {
        "RaidStage_Id": number,
        **heading(strings, "RaidStage", number, "RaidMap_1"),
        "Stage_Type": "Boss",
        "Boss_Name": "RaidStage_Boss_Name",
        "Boss_Desc": "RaidStage_Boss_Desc",
        "Stage_Clear_Limit_Time": tuning.RAID.seconds,
        "Enemy_Id": enemies()["Dragon_1"]["EnemyTable_Id"],
        "Enemy_Hp": tuning.FOE_HEALTH(depth, tuning.RAID.health_times),
        "Enemy_Hp_Line": 100,
        "Attribute_HoldingTime": 20,
        "Enemy_Attack_Delay": 3.0,
        "Damage_Type": ["Single", "All", "Persistent"],
        "Damage_Value": [tuning.FOE_DAMAGE(depth, times) for times in (2.5, 1.5, 1)],
        "Damage_Percent": [50, 30, 20],
        "Persistent_Delay": 0.5,
        "Persistent_Count": 4,
        "Reward_Type": ["RaidPoint", "Gold", "Gem"],
        "Reward_Value": [80 + 20 * number, tuning.gold(depth, 40), 20 + 5 * number],
        "Failed_Reward_Value": 16 + 4 * number,
        **debuffs(depth),
    }


def charts(strings):
    """Returns the eight charts of special stages."""
    ladders = {
        "RiftStage": (tuning.RIFT, rift_stage),
        "RiftHardStage": (tuning.RIFT_HARD, rift_hard_stage),
        "WantedStage": (tuning.WANTED, wanted_stage),
        "ThiefStage": (tuning.THIEF, thief_stage),
        "PrisonStage": (tuning.PRISON, prison_stage),
        "TripStage": (tuning.TRIP, trip_stage),
        "RaidStage": (tuning.RAID, raid_stage),
    }
    made = {name: [stage(strings, number) for number in range(1, ladder.count + 1)]
            for name, (ladder, stage) in ladders.items()}
    made["DailyStage"] = [daily_stage(strings, weapon, number)
                          for weapon in tuning.WEAPONS for number in range(1, tuning.DAILY.count + 1)]
    return made
