"""The figures' rigs, read as the game reads them, against the drawings they were baked from."""

import math
import sys
import unittest
from pathlib import Path

import numpy

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content" / "art"))

from figures import cast, foes, hero, pets
from studio.geometry import bounds, cropped_to_disc, trimmed
from studio.sprite import Sprite
from studio.svg import circle, line, path, place


def played(rig, clip, time):
    """The position of each bone, by name, worked out from the file alone."""
    bones = [dict(bone) for bone in rig["bones"]]
    for track in rig["clips"][clip]["tracks"]:
        bones[track["bone"]][track["property"]] = numpy.interp(time, track["times"], track["values"])
    for bone in bones:
        parent = bones[bone["parent"]] if bone["parent"] >= 0 else {"origin": 0, "axis": 1}
        bone["origin"] = parent["origin"] + parent["axis"] * complex(bone["x"], bone["y"])
        bone["axis"] = parent["axis"] * bone["scale"] * numpy.exp(1j * math.radians(bone["rotation"]))
    return {bone["name"]: bone["origin"] for bone in bones}


class FiguresTest(unittest.TestCase):
    """Everything that the hero, the foes and the pets yield, made once."""

    @classmethod
    def setUpClass(cls):
        products = [product for topic in (hero, foes, pets) for product in topic.sprites()]
        cls.sprites = {product.key for product in products if isinstance(product, Sprite)}
        cls.rigs = {Path(product.file).stem: product.value for product in products if not isinstance(product, Sprite)}

    def timing(self, figure, clip):
        """A clip's length, and the time of each of its events."""
        found = self.rigs[figure]["clips"][clip]
        return found["length"], {event["name"]: event["time"] for event in found["events"]}

    def test_every_blow_lands_on_the_combat_clock(self):
        hero_events = {"StartAttackAnimation": 0, "Attack": 0.4, "EndAttackAnimation": 0.9, "ChangeAttackType": 1}
        for weapon in ("", "_Sword", "_Spear", "_Axe", "_Mace"):
            for attack in ("Attack1", "Attack2"):
                self.assertEqual(self.timing("Hero", attack + weapon), (1, hero_events))
        for name in foes.NAMES:
            self.assertEqual(self.timing(name, "Attack"), (0.35, {"Attack": 0.2}))
            self.assertEqual(self.timing(name, "Death"), (0.35, {"OnAnimationDead": 0.35}))
        self.assertEqual(self.timing("Pet_1000", "Action"), (0.4, {"SetAttackEffect": 0.2}))

    def test_every_costume_dresses_every_bone_of_the_hero(self):
        parts = ("Head", "Body", "Left_Hand", "Right_Hand", "Left_Foot", "Right_Foot")
        outfits = [[f"Costume_Wear_{part}_{number}" for part in parts] for number in range(100, 2500, 100)]
        outfits += [[f"Costume_Skill_Head_{100 * index}", *outfit[1:]] for index, outfit in enumerate(outfits, 1)]
        plain = ["Costume_Wear_Head_100", "Ch_None_Body", "Ch_None_Hand_Left", "Costume_Wear_Right_Hand_100"]
        outfits.append(plain + ["Ch_None_Foot_Left", "Ch_None_Foot_Right"])
        worn = [bone for bone in self.rigs["Hero"]["bones"] if bone.get("slot") in range(len(parts))]
        needed = {f"Costume/{outfit[bone['slot']]}{bone['suffix']}" for outfit in outfits for bone in worn}
        self.assertEqual(needed - self.sprites, set())

    def test_a_baked_clip_plays_as_it_was_posed(self):
        for name in ("Hero", "Enemy_Chieftain_1", "Enemy_Dragon_1", "Pet_1000"):
            figure = cast.figure_named(name)
            for clip_name, clip in figure.clips.items():
                time = round(clip.length * 0.6, 2)
                joints = figure.joints(clip_name, time)
                for bone, position in played(self.rigs[name], clip_name, time).items():
                    self.assertLess(abs(position - complex(*joints[bone][:2])), 3, f"{name} {clip_name} {bone}")

    def test_loops_end_where_they_begin(self):
        for name, rig in self.rigs.items():
            for clip_name, clip in rig["clips"].items():
                if clip["loop"]:
                    first, last = played(rig, clip_name, 0), played(rig, clip_name, clip["length"])
                    self.assertLess(max(abs(first[bone] - last[bone]) for bone in first), 1, f"{name} {clip_name}")


class GeometryTest(unittest.TestCase):
    """Measuring and cropping."""

    def test_a_trimmed_sprite_keeps_its_pivot_on_the_joint(self):
        sprite = trimmed("Arm", place(path("M0-5L20-5L20 5L0 5Z", "#000000"), 10, 0, 2, flip=True))
        self.assertEqual((sprite.width, sprite.height, sprite.pivot), (46, 26, (33, 13)))

    def test_cropping_cuts_what_crosses_the_disc_and_drops_what_lies_outside(self):
        drawing = line("M-90 0L90 0", "#000000", 0) + circle(0, 60, 5, "#000000")
        numpy.testing.assert_allclose(bounds(cropped_to_disc(drawing, 20)), (-20, 0, 20, 0), atol=1.3)


if __name__ == "__main__":
    unittest.main()
