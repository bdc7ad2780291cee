"""What the chart validator cannot see: the game's pace, the opening's budget, and the text reader's errors."""

import tempfile
import unittest
from collections import Counter
from pathlib import Path
from unittest import mock

import pace
import texts
import tuning
from build_charts import make_charts

CHARTS = make_charts()[0]
MINUTE = 60


def pets():
    """Returns each pet's rows, level 1 first."""
    rows = {}
    for row in CHARTS["Pet"]:
        rows.setdefault(row["PetTable_Id"], []).append(row)
    return rows


# `playtest bot --full --raid` from a new account, two hours a day, beat the raid's last boss on this day.
BOT_RAID_LAST_BOSS_DAY = 80


class PaceTest(unittest.TestCase):
    """The road and the raid, as the model's player plays them."""

    @classmethod
    def setUpClass(cls):
        """Walks the whole road once: (first clear's seconds, clock, minutes played) after each stage; then plays on
        until the raid's last boss falls."""
        player = pace.Player(CHARTS)
        cls.road = {}
        cls.earned = {0: Counter()}
        for number, stage in enumerate(CHARTS["Stage"], start=1):
            seconds, _ = player.beat(stage)
            cls.road[number] = (seconds, player.clock, player.played / MINUTE)
            cls.earned[number] = Counter(player.earned)
        cls.raid_falls = player.play_on()
        cls.raid_day = player.clock // pace.DAY + 1

    def paid(self, coin, last, stages):
        """Returns what the clears of the `stages` stages up to stage `last` paid of `coin`."""
        return self.earned[last][coin] - self.earned[max(0, last - stages)][coin]

    def test_an_untrained_hero_clears_the_first_stage_with_most_of_his_health(self):
        player = pace.Player(CHARTS)
        _, lost = player.fight(CHARTS["Stage"][0], player.passives)
        self.assertLess(lost, 0.3)

    def test_chapter_one_takes_under_an_hour_and_the_road_takes_weeks(self):
        for number, (seconds, _, _) in self.road.items():
            self.assertGreaterEqual(seconds, 20, f"stage {number}")
        clock_after = {number: clock for number, (_, clock, _) in self.road.items()}
        self.assertLess(clock_after[5], 10 * MINUTE)
        self.assertLess(clock_after[30], 60 * MINUTE)
        self.assertTrue(21 * pace.DAY < clock_after[300] < 60 * pace.DAY, clock_after[300] / pace.DAY)

    def test_the_model_plays_each_boss_within_a_quarter_of_the_time_the_bot_took(self):
        # Written by `playtest bot --full --bosses FILE`, two hours a day from a new account.
        seen = Path(__file__).with_name("bot_bosses.tsv").read_text(encoding="utf-8").splitlines()[1:]
        self.assertTrue(seen)
        for line in seen:
            stage, _, bot_minutes = (int(cell) for cell in line.split("\t"))
            model_minutes = self.road[stage][2]
            self.assertLess(abs(model_minutes - bot_minutes), bot_minutes / 4,
                            f"stage {stage}: the bot took {bot_minutes} minutes, the model {model_minutes:.0f}")

    def test_the_models_raid_falls_within_a_week_of_the_bots(self):
        self.assertTrue(self.raid_falls)
        self.assertLessEqual(abs(self.raid_day - BOT_RAID_LAST_BOSS_DAY), 7, self.raid_day)

    def test_a_pet_costs_more_than_the_five_stages_before_its_stage_pay_and_less_than_the_chapter_before_it(self):
        # The road gives a pet once it reaches the pet's stage, that is once the stage before it is cleared.
        for rows in pets().values():
            first = rows[0]
            with self.subTest(first["PetTable_Id"]):
                self.assertGreater(first["Price_Value"], 0)
                if first["Price_Type"] == "Cash":
                    continue
                coin, last = first["Price_Type"], first["Pet_Unlock_Stage"] - 1
                self.assertLess(self.paid(coin, last, 5), first["Price_Value"])
                self.assertLess(first["Price_Value"], self.paid(coin, last, tuning.STAGES_PER_CHAPTER))

    def test_the_guide_alone_pays_for_its_first_twelve_steps(self):
        force = CHARTS["ForceStat"][0]
        prices = {
            "Mind_Training_Mind": lambda _: ("TrainingPoint", 1 + 4 + 7 + 10 + 13),
            "Force_Training_Force": lambda count: ("TrainingPoint", count * force["Traning_Point_Value"]),
            "Force_Training_Force_Up": lambda _: (force["Upgrade_Price_Type"], force["Upgrade_Price_Value"]),
            "Buff_Training_Buff": lambda count: ("TrainingPoint", count * CHARTS["BuffStat"][0]["Traning_Point_Value"]),
        }
        wallet = Counter()
        for step in CHARTS["GuideMission"][:12]:
            if step["Mission_Type"] in prices:
                coin, price = prices[step["Mission_Type"]](step["Mission_Object_Value"])
                wallet[coin] -= price
                self.assertGreaterEqual(wallet[coin], 0, f"step {step['Sort_Index']}")
            wallet[step["Reward_Type"]] += step["Reward_Value"]
        self.assertEqual(force["Upgrade_Weapon_Point_Value"], 0)


class TextReaderTest(unittest.TestCase):
    """Faults in a hand-written file."""

    def test_a_fault_is_reported_with_its_file_and_line(self):
        header = "id\tkey\tko\ten\tzh-hans\tzh-hant\n"
        cases = {
            header + "# A comment\n1\tA\ta\tb\tc\n": "a.tsv:3: 5 cells under 6 columns",
            header + "1\tA\ta\tb\tc\td\n\n1\tB\te\tf\tg\th\n": "a.tsv:4: column id: 1 is already written at .*a.tsv:2",
            "id\tko\ten\tzh-hans\tzh-hant\n1\ta\tb\tc\td\n": "a.tsv:2: the file's columns must be id, key",
            header + "1\tOk\ta\tb\tc\td\n2\t\te\tf\tg\th\n3\tOk\ti\tj\tk\tl\n": "a.tsv:4: column key: Ok is already given at .*a.tsv:2",
            header + "1\tnot_a_name\ta\tb\tc\td\n": "a.tsv:2: column key: not_a_name must be a capital letter",
            header + "x\tOk\ta\tb\tc\td\n": "a.tsv:2: column id: x is not a number",
        }
        for content, message in cases.items():
            with self.subTest(message), tempfile.TemporaryDirectory() as folder:
                root = Path(folder)
                (root / "ex").mkdir()
                (root / "ex" / "a.tsv").write_text(content, encoding="utf-8")
                with mock.patch.multiple(texts, TEXT_DIR=root, CONTENT_DIR=root):
                    self.assertRaisesRegex(texts.ContentError, message, texts.read_keys, "ex")


if __name__ == "__main__":
    unittest.main()
