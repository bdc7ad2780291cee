"""What keeps maps seamless and captions on their pages."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content" / "art"))

from localised.lettering import REGIONS
from scenery.maps.landscape import Layer
from studio.geometry import bounds
from studio.svg import circle, path

KOREAN, ENGLISH, SIMPLIFIED, _ = REGIONS


class SceneryTest(unittest.TestCase):
    def test_a_motif_that_crosses_an_edge_comes_back_in_at_the_other(self):
        for x, left, right in ((10, -40, 1276), (1200, -66, 1250), (600, 550, 650)):
            with self.subTest(x=x):
                layer = Layer(bottom=180)
                layer.put(circle(0, 0, 50, "#fff"), x, 0)
                self.assertEqual([round(side) for side in bounds(layer.body)], [left, -50, right, 50])

    def test_a_layer_is_cropped_to_its_rows_and_pivots_on_the_cameras_line(self):
        layer = Layer(bottom=180)
        layer.put(path("M0 0h20v-100l-20 30Z", "#fff"), 300, 180, scale=2)
        sprite = layer.sprite("Far")
        self.assertEqual((sprite.width, sprite.height, sprite.pivot), (1216, 203, (608, 23)))

    def test_a_caption_breaks_after_a_clause_and_never_before_a_closing_mark(self):
        cases = (
            (ENGLISH, "Go home.", 20, ["Go home."]),
            (ENGLISH, "Go home. The road is long and hard.", 15, ["Go home.", "The road is long and hard."]),
            (KOREAN, "길은 걷는 자의 발밑에", 6, ["길은 걷는", "자의 발밑에"]),
            (SIMPLIFIED, "他说：“走吧。”还剩九页。", 8, ["他说：“走吧。”", "还剩九页。"]),
        )
        for region, words, room, lines in cases:
            with self.subTest(words):
                self.assertEqual(region.lines(words, room), lines)


if __name__ == "__main__":
    unittest.main()
