"""The art and sound steps where shared memory cannot be written, as in some containers: without a pool of processes,
they work one at a time, say so in a line, and make what the pool makes."""

import filecmp
import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"
BUILT_SOUNDS = Path(sys.argv.pop(1)) if len(sys.argv) > 1 else None

# Runs a script in a Python whose locks fail as they do without writable shared memory.
WITHOUT_SHARED_MEMORY = """
import errno, runpy, sys, _multiprocessing
from pathlib import Path

class SemLock:
    SEM_VALUE_MAX = _multiprocessing.SemLock.SEM_VALUE_MAX

    def __init__(self, *arguments, **keywords):
        raise OSError(errno.EROFS, "Read-only file system")

_multiprocessing.SemLock = SemLock
script = sys.argv.pop(1)
sys.path[0] = str(Path(script).parent)
runpy.run_path(script, run_name="__main__")
"""


def run_without_shared_memory(script, *arguments):
    return subprocess.run([sys.executable, "-B", "-c", WITHOUT_SHARED_MEMORY, script, *arguments],
                          capture_output=True, text=True, timeout=600, check=False)


class WithoutSharedMemoryTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def assert_said_once(self, result, step):
        self.assertNotIn("Traceback", result.stderr)
        self.assertEqual(result.stderr.count("shared memory cannot be written here"), 1, result.stderr)
        self.assertIn(f"{step}: shared memory cannot be written here ([Errno 30] Read-only file system), so the",
                      result.stderr)

    def test_the_art_draws_each_topic_in_a_fresh_process_and_still_refuses_a_fault(self):
        package = self.folder / "art" / "pictures"
        package.mkdir(parents=True)
        (package / "sizes.py").write_text("SIZE = 16\n")
        topic = "from studio.sprite import Sprite\n{}\ndef sprites():\n    return [Sprite({!r}, {}, 8, '')]\n"
        (package / "a_importer.py").write_text(topic.format("from pictures.sizes import SIZE", "A", "SIZE"))
        # Had the first topic's imports stayed, this one would be drawn wider.
        fresh = topic.format("import sys", "B", "99 if 'pictures.sizes' in sys.modules else 8")
        (package / "b_fresh.py").write_text(fresh)
        output, state = self.folder / "built", self.folder / "state.json"
        arguments = (CONTENT / "art/build.py", output, state, "--root", package.parent)

        result = run_without_shared_memory(*arguments)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assert_said_once(result, "art")
        self.assertEqual(result.stdout, "art: drew pictures.a_importer, pictures.b_fresh\n")
        table = json.loads((output / "sprites.json").read_text())
        self.assertEqual({key: row["width"] for key, row in table.items()}, {"A": 16, "B": 8})
        self.assertIn(str(package / "sizes.py"), json.loads(state.read_text())["pictures.a_importer"]["inputs"])

        (package / "c_faulty.py").write_text(topic.format("", "C", "8").replace("''", "'<clipPath/>'"))
        result = run_without_shared_memory(*arguments)
        self.assertNotEqual(result.returncode, 0)
        self.assertNotIn("Traceback", result.stderr)
        self.assertIn("art: pictures.c_faulty: C", result.stderr)

    @unittest.skipIf(BUILT_SOUNDS is None, "needs the folder of the sounds that the build made")
    def test_the_sounds_are_made_one_at_a_time_as_the_pool_makes_them(self):
        result = run_without_shared_memory(CONTENT / "sound/build.py", self.folder)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assert_said_once(result, "sound")
        made = sorted(path.name for path in self.folder.iterdir())
        self.assertEqual(made, sorted(path.name for path in BUILT_SOUNDS.iterdir()))
        self.assertEqual(filecmp.cmpfiles(self.folder, BUILT_SOUNDS, made, shallow=False)[0], made)


if __name__ == "__main__":
    unittest.main()
