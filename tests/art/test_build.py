"""The art build, run on small topics in a scratch folder."""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILD_SCRIPT = Path(__file__).resolve().parents[2] / "content" / "art" / "build.py"
IMPORTS = """
from studio.sprite import DataFile, Sprite
from studio.svg import circle, linear
from pathlib import Path
HERE = Path(__file__).parent
"""


class ArtBuildTest(unittest.TestCase):
    """Each test starts with an empty package of topics."""

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.package = self.folder / "content" / "art" / "pictures"
        self.package.mkdir(parents=True)
        self.output = self.folder / "built"

    def write_topic(self, name, *products, imports=""):
        """Writes a topic that yields each of the expressions."""
        source = f"{IMPORTS}{imports}\ndef sprites():\n    return [{', '.join(products)}]\n"
        (self.package / f"{name}.py").write_text(source)

    def build(self):
        """Runs the build, whatever its outcome."""
        command = [sys.executable, "-B", BUILD_SCRIPT, self.output, self.folder / "state.json"]
        command += ["--root", self.package.parent, "--depfile", self.folder / "state.d"]
        return subprocess.run(command, capture_output=True, text=True, check=False)

    def redrawn(self):
        """Runs a build that must succeed, and names the topics it drew."""
        result = self.build()
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout.removeprefix("art: drew ").replace("pictures.", "").strip()

    def test_the_table_describes_each_sprite_and_files_hold_their_gradients(self):
        self.write_topic(
            "coins",
            "Sprite('Gold', 64, 32, circle(1, 2, 3, linear('#ffffff', '#000000')), pivot=(4, 5))",
            "Sprite('Kit/Card', 8, 8, '', border=(1, 2, 3, 4))",
            "DataFile('Figure/rig.json', {'bones': 2})",
        )
        self.redrawn()
        expected = {
            "Gold": {"file": "General/Gold.svg", "width": 64, "height": 32, "pivot": [4, 5]},
            "Kit/Card": {"file": "Kit/Card.svg", "width": 8, "height": 8, "border": [1, 2, 3, 4]},
        }
        self.assertEqual(json.loads((self.output / "sprites.json").read_text()), expected)
        self.assertEqual(json.loads((self.output / "Figure/rig.json").read_text()), {"bones": 2})
        self.assertRegex((self.output / "General/Gold.svg").read_text(), r'id="(\w+)".*url\(#\1\)')

    def test_a_topic_is_redrawn_only_when_what_it_imports_reads_or_made_changes(self):
        (self.package / "sizes.py").write_text("SIZE = 8")
        (self.package / "texts").mkdir()
        (self.package / "texts/a.tsv").write_text("one")
        self.write_topic("importer", "Sprite('A', SIZE, 8, '')", imports="from pictures.sizes import SIZE")
        self.write_topic(
            "reader",
            "Sprite('B', 8, 8, '')",
            "DataFile('words.json', [file.read_text() for file in sorted((HERE / 'texts').glob('*.tsv'))])",
        )
        self.assertEqual(self.redrawn(), "importer, reader")
        # What the build tool watches: what was read, and the folders where a new file would matter.
        named = (self.folder / "state.d").read_text().replace("\\\n", " ").split()
        self.assertEqual(named[0], f"{self.folder / 'state.json'}:")
        for source in ("sizes.py", "importer.py", "texts", "texts/a.tsv"):
            self.assertIn(str(self.package / source), named)
        newest = max(Path(name).stat().st_mtime_ns for name in named[1:])
        self.assertGreaterEqual((self.folder / "state.json").stat().st_mtime_ns, newest)
        first_written = (self.output / "General/B.svg").stat().st_mtime_ns
        first_table = (self.output / "sprites.json").read_text()
        self.assertEqual(self.redrawn(), "")
        self.assertEqual((self.output / "sprites.json").read_text(), first_table)

        for changed, topic in (("sizes.py", "importer"), ("texts/a.tsv", "reader"), ("texts/new.tsv", "reader")):
            (self.package / changed).write_text("SIZE = 9")
            self.assertEqual(self.redrawn(), topic, changed)
        (self.output / "General/A.svg").unlink()
        self.assertEqual(self.redrawn(), "importer")
        self.assertEqual((self.output / "General/B.svg").stat().st_mtime_ns, first_written)

    def test_removed_sprites_and_topics_vanish(self):
        self.write_topic("kept", "Sprite('A', 8, 8, '')", "Sprite('B', 8, 8, '')")
        self.write_topic("dropped", "Sprite('C', 8, 8, '')")
        self.redrawn()
        self.write_topic("kept", "Sprite('A', 8, 8, '')")
        (self.package / "dropped.py").unlink()
        self.redrawn()
        self.assertEqual([file.name for file in self.output.rglob("*.svg")], ["A.svg"])
        self.assertEqual(list(json.loads((self.output / "sprites.json").read_text())), ["A"])

    def test_a_key_used_twice_is_refused_and_its_owner_gets_its_picture_back(self):
        self.write_topic("owner", "Sprite('A', 8, 8, '')")
        self.redrawn()
        self.write_topic("rival", "Sprite('A', 99, 99, '')")
        self.assertIn("made twice: by pictures.owner and by pictures.rival", self.build().stderr)
        (self.package / "rival.py").unlink()
        self.redrawn()
        self.assertIn('width="8"', (self.output / "General/A.svg").read_text())

    def test_svg_that_qt_would_draw_wrongly_is_refused(self):
        cases = {
            "<clipPath/>": "<clipPath>",
            '<g filter="url(#)"/>': "filter",
            '<rect fill="#11223344"/>': "#11223344",
            '<rect stroke="rgba(0,0,0,0.5)"/>': "rgba",
            '<path d="M0 nan"/>': "path data",
            "<g>": "mismatched tag",
        }
        for body, complaint in cases.items():
            with self.subTest(body):
                self.write_topic("faulty", f"Sprite('Bad', 8, 8, {body!r})")
                result = self.build()
                self.assertNotEqual(result.returncode, 0)
                self.assertIn("pictures.faulty: Bad", result.stderr)
                self.assertIn(complaint, result.stderr)


if __name__ == "__main__":
    unittest.main()
