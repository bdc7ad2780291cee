"""Plays the charts with a small model of the battle, and prints how long the road takes.

The model's player fights with the first sword and an even element, casts whenever he can, and buys whatever
training helps most for its price. He tries the next stage once he would survive it within a minute, and otherwise
repeats his best one. Like every player he always has the three battle blessings and the doubled coins. From the
second day on, the first SIDE_SECONDS_A_DAY of each day's play go to what the model leaves out (the special stages,
the mail, the calendars and the shops), as they went for the bot. Each day he spends his raid tickets alone against
the raid's boss, striking until its time runs out or the boss fells him, and every seventh night brings the raid back
to its first boss; past the road's end he goes on farming its last stages until the raid's last boss falls within a
week.
Equipment, pets and the rest are not played: past chapter 1, GEAR_* stand in for them, set so that the road takes
as long as it took `playtest bot`, who wears, levels and draws gear as the guide leads him, to the road's end. From
stage 70 to 200 his gear barely adds to what training gives him: an item's grade-up starts it again at level 1; past
stage 150 it no longer makes him harder to fell. Of the blow that the model reckons for a raid attempt,
RAID_BLOW_PERCENT lands, so that the raid's bosses fall on the days that they fell to the bot.
Run: PYTHONPATH=content/text python3 -B content/charts/pace.py
"""

import math
from collections import Counter, defaultdict

import tuning
from build_charts import make_charts
from curves import Curve

GEAR_DAMAGE_PERCENT = Curve({1: 100, 30: 100, 60: 140, 70: 159, 150: 159, 170: 160, 200: 162, 240: 165, 300: 190})
GEAR_TOUGHNESS_PERCENT = Curve({1: 100, 30: 100, 60: 130, 70: 133, 150: 150, 300: 150})
RAID_BLOW_PERCENT = 70
PLAY_SECONDS_A_DAY = 2 * 3600
SIDE_SECONDS_A_DAY = 20 * 60
SECONDS_BETWEEN_STAGES = 8
PATIENCE_SECONDS = 60
FIELD_UNITS_PER_DISTANCE = 19 / 16
FORCE_SLOTS = 4
MIND_LEVELS_AT_ONCE = 5
DAY = 86400
WEEK = 7 * DAY
PLAY_ON_DAYS = 200


def beginner_rates(level):
    """Returns the factors on experience and on coins."""
    return (3, 2) if level < 20 else (2, 2) if level < 40 else (1.5, 1.5) if level < 45 else (1, 1)


class Skill:
    """A force or a buff in training."""

    def __init__(self, rows):
        self.rows = rows
        self.level = 1
        self.steps = 0

    @property
    def row(self):
        """The row of its present level."""
        return self.rows[self.level - 1]

    @property
    def steps_left(self):
        """The steps still to buy at this level."""
        return self.row["Max_Traning_Count"] - self.steps


class Player:
    """The model's player."""

    def __init__(self, charts):
        self.charts = charts
        self.const = {row["Const_Name"]: row["Value"] for row in charts["Const"]}
        self.attack_seconds = {row["EnemyTable_Id"]: row["Speed"] for row in charts["Enemy"]}
        self.forces = self._skills("ForceStat", "ForceName_Id")
        self.buffs = self._skills("BuffStat", "BuffName_Id")
        self.upgrades = {}
        self.minds = Counter()
        self.coins = Counter()
        self.earned = Counter()  # What his clears have paid, spent or not.
        self.passives = Counter(Attack_Up_Val=charts["EquipmentStat"][0]["Attack"])
        self.level = 1
        self.cleared = 0
        self.clock = 0
        self.played = 0
        self.raid_stage = 1
        self.raid_health = charts["RaidStage"][0]["Enemy_Hp"]
        self.raid_best = 0

    def _skills(self, chart, id_column):
        rows = defaultdict(list)
        for row in self.charts[chart]:
            rows[row[id_column]].append(row)
        return [Skill(levels) for levels in rows.values()]

    def damage_per_second(self, bonus):
        """Returns the hero's mean damage without forces, given his passives."""
        attack = bonus["Attack_Up_Val"] * (1 + (bonus["Attack_Up_Per"] + bonus["Sword_Attack_Up_Per"]) / 100)
        critical = self.const["Defalut_Critical_Chance"] + bonus["Critical_Damage_Val"] - 100
        critical += bonus["Upgrade_Critical_Chance_Val"] / 100 * bonus["Upgrade_Critical_Damage_Val"]
        spread = (self.const["Damage_Per_Attack_Min"] + self.const["Damage_Per_Attack_Max"]) / 2
        attack += bonus["Attack_Up_Val"] * self.const["Reward_Value_Attack_Up_Per"] / 100
        hit = attack * spread * (1 + bonus["Critical_Chance_Val"] * critical / 10_000)
        return hit * self.attack_speed(bonus) * GEAR_DAMAGE_PERCENT(self.cleared + 1) / 100

    def attack_speed(self, bonus):
        """Returns the hero's hits a second."""
        speed = (self.const["Char_Attack_Speed"] + bonus["Attack_Speed_Val"]) / 1000
        return speed * self.const["Reward_Value_Attack_Speed_Up_Value"]

    def force_factor(self, bonus):
        """Returns what forces multiply his damage by over a minute's fight, as far as his mana lasts."""
        known = [skill.row for skill in self.forces
                 if skill.row["Weapon_Type"] == "Sword" and skill.row["Unlock_Lv"] <= self.level][-FORCE_SLOTS:]
        hits = sum(row["Active_Skill_Rate"] / 100 * row["Active_Skill_Value"] / row["Active_Skill_Cooldown"]
                   for row in known)
        wanted = PATIENCE_SECONDS * sum(row["Consume_Mp"] / row["Active_Skill_Cooldown"] for row in known)
        afforded = min(1, (self.const["Char_MP"] + bonus["Mp_Up_Val"]) / wanted)
        return 1 + afforded * hits / self.attack_speed(bonus)

    def toughness(self, bonus):
        """Returns the hero's (health, defense), given his passives."""
        gear = GEAR_TOUGHNESS_PERCENT(self.cleared + 1) / 100
        defense = bonus["Defense_Up_Val"] * (1 + bonus["Defense_Up_Per"] / 100)
        health = (self.const["Char_HP"] + bonus["Hp_Up_Val"]) * (1 + bonus["Hp_Up_Per"] / 100) * gear
        return health, defense

    def fight(self, stage, bonus):
        """Returns (seconds, share of his health lost) for a stage."""
        health, defense = self.toughness(bonus)
        speed = (self.const["Char_Move_Speed"] + self.const["Default_Move_Speed"] + bonus["Move_Speed_Val"]) / 1000
        speed *= self.const["Reward_Value_Move_Speed_Up_Value"]
        damage = self.damage_per_second(bonus) * self.force_factor(bonus)
        seconds = stage["Stage_Distance"][-1] * FIELD_UNITS_PER_DISTANCE / speed
        lost = 0
        for foe, foe_health, foe_damage in zip(stage["Enemy_Id"], stage["Enemy_Hp"], stage["Enemy_Damage"]):
            duel = foe_health / damage + 0.5 / self.attack_speed(bonus)
            seconds += duel
            lost += (0.5 + duel / self.attack_seconds[foe]) * max(1, foe_damage - defense)
        return seconds, lost / health

    def strain(self, stage, bonus):
        """Returns one number that falls as a stage gets easier, and falls most for what he lacks most."""
        seconds, lost = self.fight(stage, bonus)
        return math.hypot((seconds / PATIENCE_SECONDS) ** 2, lost ** 2)

    def offers(self):
        """Yields (price, passive, gain, what is trained, how much of it) for the training open to him."""
        for mind in self.charts["Mind"]:
            level = self.minds[mind["Mind_Id"]]
            if level < mind["Max_Traning_Count"] and self.minds[mind["Unlock_Mind_Id"]] >= mind["Unlock_Mind_Level"]:
                price = sum(max(1, math.ceil(mind["Traning_Count_A"] * n ** 3 + mind["Traning_Count_C"] * n))
                            for n in range(level, level + MIND_LEVELS_AT_ONCE))
                gain = mind["Increase_Per_Traning"] * MIND_LEVELS_AT_ONCE
                yield price, mind["Passive_Skill"], gain, mind["Mind_Id"], MIND_LEVELS_AT_ONCE
        # A hall is closed while its upgrade runs.
        skills = [skill for hall, skills in self.halls() if hall not in self.upgrades for skill in skills
                  if skill.steps_left and skill.row["Unlock_Lv"] <= self.level]
        if skills:
            best = max(skills, key=lambda skill: skill.row["Damage_Per_Traning"] / skill.row["Traning_Point_Value"])
            steps = min(10, best.steps_left)
            row = best.row
            yield row["Traning_Point_Value"] * steps, "Attack_Up_Val", row["Damage_Per_Traning"] * steps, best, steps

    def halls(self):
        """Returns the two halls and what each trains."""
        return ("force", self.forces), ("buff", self.buffs)

    def train(self, stage):
        """Buys the training that eases this stage most for its price, until he cannot pay for the best."""
        while True:
            now = self.strain(stage, self.passives)
            price, passive, gain, trained, amount = max(
                self.offers(),
                key=lambda offer: (now - self.strain(stage, self.passives + Counter({offer[1]: offer[2]}))) / offer[0])
            if price > self.coins["TrainingPoint"]:
                return
            self.coins["TrainingPoint"] -= price
            self.passives[passive] += gain
            if isinstance(trained, Skill):
                trained.steps += amount
            else:
                self.minds[trained] += amount

    def finish_upgrades(self):
        """Collects the upgrades whose time is over."""
        for hall, (skill, end) in list(self.upgrades.items()):
            if end <= self.clock:
                del self.upgrades[hall]
                skill.level += 1
                skill.steps = 0
                self.passives[skill.row.get("Passive_Skill")] += skill.row.get("Passive_Skill_Value", 0)

    def start_upgrades(self):
        """Starts the cheapest upgrade he can pay for in each idle hall."""
        for hall, skills in self.halls():
            ready = [skill for skill in skills if not skill.steps_left and skill.level < len(skill.rows) and
                     skill.row["Upgrade_Price_Value"] <= self.coins["Gold"] and
                     skill.row.get("Upgrade_Weapon_Point_Value", 0) <= self.coins["WeaponPoint"]]
            if ready and hall not in self.upgrades:
                skill = min(ready, key=lambda skill: skill.row["Upgrade_Price_Value"] / skill.row["Damage_Per_Traning"])
                self.coins["Gold"] -= skill.row["Upgrade_Price_Value"]
                self.coins["WeaponPoint"] -= skill.row.get("Upgrade_Weapon_Point_Value", 0)
                self.upgrades[hall] = skill, self.clock + skill.row["Upgrade_Time"]

    def clear(self, stage, seconds):
        """Takes a clear's time and rewards."""
        experience_rate, coin_rate = beginner_rates(self.level)
        coin_rate *= self.const["CoinPack_UnLimit_Value"]
        paid = Counter(TrainingPoint=stage["Reward_Traning_Point"] * coin_rate,
                       Gold=(stage["Reward_Gold_Min"] + stage["Reward_Gold_Max"]) / 2 * coin_rate)
        self.coins.update(paid)
        self.earned.update(paid)
        self.coins["Exp"] += stage["Reward_Exp"] * experience_rate
        while self.level < tuning.TOP_LEVEL and self.coins["Exp"] >= self.charts["Level"][self.level - 1]["Exp"]:
            self.coins["Exp"] -= self.charts["Level"][self.level - 1]["Exp"]
            self.level += 1
        self.played += seconds + SECONDS_BETWEEN_STAGES
        self.clock += seconds + SECONDS_BETWEEN_STAGES

    def raid_blow(self, boss):
        """Returns what one attempt takes off the raid's boss: the hero strikes until the time runs out or the boss
        fells him, whichever comes first."""
        health, defense = self.toughness(self.passives)
        attack = sum(share / 100 * max(1, hit - defense) * (boss["Persistent_Count"] if kind == "Persistent" else 1)
                     for kind, hit, share in zip(boss["Damage_Type"], boss["Damage_Value"], boss["Damage_Percent"]))
        lasts = min(boss["Stage_Clear_Limit_Time"], health / attack * boss["Enemy_Attack_Delay"])
        return (self.damage_per_second(self.passives) * self.force_factor(self.passives) * lasts *
                self.const["Raid_Position_0_Damage_Rate"] / 100 * RAID_BLOW_PERCENT / 100)

    def raid(self):
        """Spends the day's raid tickets: a loss costs one and leaves the boss wounded, a win moves on for nothing."""
        if self.level < self.const["Unlock_Level_RaidStage"]:
            return
        bosses = self.charts["RaidStage"]
        tickets = next(row for row in self.charts["ContentsLimit"] if row["Contents_Name"] == "RaidStage")
        left = tickets["Contents_Limit_Count"]
        while left and self.raid_stage <= len(bosses):
            blow = self.raid_blow(bosses[self.raid_stage - 1])
            if blow < self.raid_health:
                self.raid_health -= blow
                left -= 1
                continue
            self.raid_best = max(self.raid_best, self.raid_stage)
            self.raid_stage += 1
            self.raid_health = bosses[min(self.raid_stage, len(bosses)) - 1]["Enemy_Hp"]

    def rest(self, stage):
        """Ends the day with its raid, its weapon trials and its offline reward."""
        self.raid()
        morning = (self.clock // DAY + 1) * DAY
        self.clock = morning + SIDE_SECONDS_A_DAY
        self.played += SIDE_SECONDS_A_DAY
        if morning % WEEK == 0:
            self.raid_stage = 1
            self.raid_health = self.charts["RaidStage"][0]["Enemy_Hp"]
        for kind, per_minute in zip(stage["Offline_Reward_Type"], stage["Offline_Reward_Value"]):
            self.coins[kind] += per_minute * self.const["Offline_Reward_Limit_Time"] / 60
        trial = max(number for number in range(1, tuning.DAILY.count + 1) if tuning.DAILY.depth(number) <= self.cleared)
        tickets = next(row for row in self.charts["ContentsLimit"] if row["Contents_Name"] == "DailyStage")
        self.coins["WeaponPoint"] += (tickets["Contents_Limit_Count"] *
                                      self.charts["DailyStage"][trial - 1]["Reward_Point_Value"])

    def beat(self, stage):
        """Plays until he has cleared this stage, and returns (its seconds, the share of health it cost)."""
        farm = next((row for row in reversed(self.charts["Stage"][:self.cleared]) if row["Stage_Type"] != "Boss"), None)
        while True:
            self.finish_upgrades()
            self.train(stage)
            self.start_upgrades()
            seconds, lost = self.fight(stage, self.passives)
            if farm is None or (seconds <= PATIENCE_SECONDS and lost < 1):
                self.clear(stage, seconds)
                self.cleared += 1
                return seconds, lost
            self.farm(farm)

    def farm(self, stage):
        """Repeats a stage that he has cleared, and rests once the day's play is over."""
        self.clear(stage, self.fight(stage, self.passives)[0])
        if self.clock % DAY >= PLAY_SECONDS_A_DAY:
            self.rest(stage)

    def play_on(self):
        """Past the road's end: trains for its last stage and farms the last one before it, day after day, until the
        raid's last boss has fallen or PLAY_ON_DAYS have passed. Returns whether it fell."""
        stages = self.charts["Stage"]
        last = stages[-1]
        farm = next(row for row in reversed(stages) if row["Stage_Type"] != "Boss")
        end = self.clock + PLAY_ON_DAYS * DAY
        while self.raid_best < len(self.charts["RaidStage"]) and self.clock < end:
            self.finish_upgrades()
            self.train(last)
            self.start_upgrades()
            self.farm(farm)
        return self.raid_best == len(self.charts["RaidStage"])


def main():
    """Prints a line for each early stage and each boss, with the shortest and longest first clear since the last."""
    player = Player(make_charts()[0])
    print("stage  day  minutes played  level  first clears (s)  health lost  damage a second  raid")
    times = []
    for number, stage in enumerate(player.charts["Stage"], start=1):
        seconds, lost = player.beat(stage)
        times.append(seconds)
        if number <= 5 or stage["Stage_Type"] == "Boss":
            print(f"{number:5} {int(player.clock // DAY) + 1:4} {player.played / 60:15.0f} {player.level:6} "
                  f"{min(times):11.0f} to {max(times):2.0f} {lost:12.0%} "
                  f"{player.damage_per_second(player.passives):16,.0f} {player.raid_best:5}", flush=True)
            times.clear()
    if player.play_on():
        print(f"The raid's last boss falls on day {int(player.clock // DAY) + 1}, "
              f"after {player.played / 60:.0f} minutes of play.")
    else:
        print(f"The raid's last boss has not fallen {PLAY_ON_DAYS} days after the road's end: "
              f"the raid's best is {player.raid_best}.")


if __name__ == "__main__":
    main()
