"""The numbers that set the game's pace. After changing one, run pace.py to see what it does to a player's weeks."""

from typing import NamedTuple

from curves import Curve, growing

WEAPONS = ("Sword", "Axe", "Spear", "Mace")
ELEMENTS = ("Rock", "Scissors", "Paper")
EVENT_COIN = "Event_GoldDragon"

# ---- Stages. Every curve is over depth: the number of the normal stage that is as hard.
STAGES_PER_CHAPTER = 30
BOSS_EVERY = 10
BOSS_SECONDS = 60
HARD_EXTRA_DEPTH = 30
# Past stage 180 the foes grow by under one percent a stage, so that the last chapter falls within two months of play.
FOE_HEALTH = Curve({1: 1_300, 2: 3_200, 4: 9_000, 5: 12_000, 6: 33_000, 10: 65_000, 18: 215_000, 20: 250_000,
                    30: 600_000, 45: 3.5e6, 60: 18e6, 90: 120e6, 120: 480e6, 170: 2.93e9, 180: 3.4e9, 240: 5.6e9,
                    300: 9.2e9, 400: 20e9})
FOE_DAMAGE = Curve({1: 4, 5: 11, 10: 28, 20: 66, 30: 105, 45: 290, 60: 740, 90: 1_700, 120: 2_600, 170: 4_630,
                    180: 4_900, 240: 6_000, 300: 7_300, 400: 10_500})
# The hero's gear outgrows the foes' curve in the last two chapters, where a stage fell in 16 s: their foes on the road
# are that much hardier.
LATE_ROAD_FIRST_STAGE = 241
LATE_ROAD_HEALTH_TIMES = 1.4
TRAINING_POINTS = Curve({1: 20, 10: 70, 30: 300, 60: 1_500, 120: 12_000, 180: 50_000, 240: 170_000, 300: 500_000,
                         400: 1_500_000})
GOLD_PER_TRAINING_POINT = 2.5
EXPERIENCE = Curve({1: 10, 30: 100, 120: 1_500, 300: 30_000, 400: 80_000})
BOSS_REWARD_TIMES = 3
BOSS_REPEAT_GEMS = 1
HARD_REWARD_TIMES = 0.6
OFFLINE_CLEARS_PER_MINUTE = 0.5


class Rank(NamedTuple):
    """How a kind of foe compares with a common one."""

    health: float
    damage: float
    bars: int


FOE_RANKS = {"Normal": Rank(1, 1, 1), "Mid": Rank(2.5, 1.3, 3), "Boss": Rank(4, 1.6, 10)}


class Ladder(NamedTuple):
    """A run of special stages: how many, and how deep the first and the last are."""

    count: int
    first_depth: int
    last_depth: int
    seconds: int
    health_times: float = 1

    def depth(self, number):
        """Returns the depth of the stage of that number."""
        return self.first_depth + (self.last_depth - self.first_depth) * (number - 1) / (self.count - 1)


DAILY = Ladder(30, 10, 300, 60)
RIFT = Ladder(100, 55, 350, 600, 3)
RIFT_HARD = Ladder(50, 150, 395, 300, 3)
WANTED = Ladder(20, 25, 310, 60, 2)
THIEF = Ladder(20, 60, 326, 90)
PRISON = Ladder(20, 110, 338, 90, 2)
TRIP = Ladder(50, 40, 334, 90)
RAID = Ladder(20, 90, 356, 120, 150)

# ---- Player levels
TOP_LEVEL = 200
LEVEL_EXPERIENCE = Curve({1: 25, 3: 60, 10: 500, 20: 2_500, 50: 15_000, 100: 200_000, 150: 1_500_000,
                          200: 10_000_000})

# ---- Forces and buffs. The curves are over the skill's level, for grade 1; GRADE_* scale them for grades 1 to 6.
SKILL_LEVELS = 20
SKILL_STEPS = Curve({1: 20, 5: 60, 20: 200})
STEP_ATTACK = growing(1, 1.35)
STEP_PRICE = growing(5, 1.75)
UPGRADE_SECONDS = growing(20, 1.5)
UPGRADE_GOLD = growing(200, 1.75)
UPGRADES_WITHOUT_WEAPON_POINTS = 3
WEAPON_POINTS_PER_LEVEL = 5
GRADE_ATTACK = (1, 2, 4, 7, 12, 20)
GRADE_PRICE = (1, 3, 8, 20, 45, 100)
GRADE_UNLOCK_LEVEL = (1, 3, 12, 25, 45, 70)
FORCE_RATE_PER_LEVEL = 0.05

# ---- Equipment: a level-1 common item's stats, and the ratio for each rarity, grade, limit-up and level above it.


class GearGrowth(NamedTuple):
    """The ratios by which a stat of an item grows."""

    rarity: float
    grade: float
    limit_up: float
    level: float


GEAR_GROWTH = {
    "Attack": GearGrowth(2.0, 1.7, 1.35, 1.07),
    "Defense": GearGrowth(1.4, 1.3, 1.1, 1.04),
    "Hp": GearGrowth(1.5, 1.4, 1.15, 1.045),
    "Mp": GearGrowth(1.2, 1.15, 1.05, 1.015),
}
ITEM_LEVEL_EXPERIENCE = growing(20, 1.12)
MATERIAL_EXPERIENCE_KEPT = 0.25
GRADE_UP_EXPERIENCE = growing(100, 3)
GRADE_UP_GOLD = growing(1_000, 6)
SELL_PRICE = growing(50, 3)
POTENTIAL_BANDS = (40, 30, 18, 9, 3)

# ---- Draws: the percent of each rarity.
BOX_ODDS = {
    "Common": {1: 70, 2: 25, 3: 4.5, 4: 0.5},
    "Rare": {2: 70, 3: 25, 4: 4.5, 5: 0.5},
    "Epic": {2: 50, 3: 38, 4: 10, 5: 2},
    "Reward": {3: 70, 4: 25, 5: 5},
}
COMMON_BOX_GOLD = 5_000
EPIC_BOX_GEMS = 100
RARE_BOX_SECONDS = 1_800

# ---- Pets and legacies
PET_LEVELS = 20
PET_PRICE_RATIO = {"Gold": 1.6, "TrainingPoint": 1.6, "Gem": 1.15}
LEGACY_WEIGHTS = (250, 220, 180, 140, 100, 60, 35, 15)
LEGACY_GRADES = (1, 1, 2, 2, 3, 4, 5, 6)
LEGACY_TOP_LEVELS = (100, 100, 80, 80, 50, 40, 30, 20)


def gold(depth, times=1):
    """Returns the gold that a clear at this depth pays on average."""
    return TRAINING_POINTS(depth, times * GOLD_PER_TRAINING_POINT)
