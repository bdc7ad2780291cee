"""The two commands of the README, asked for their help: they answer at once, without installing or building; and the
formatter, given a name that is no file."""

import os
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


class ScriptHelpTest(unittest.TestCase):
    """The tools that would install, configure, build or test are stand-ins that note being called, and fail."""

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.calls = self.folder / "calls"
        for tool in ("apt-get", "cmake", "ctest", "dpkg-query", "ninja", "sudo"):
            stand_in = self.folder / tool
            stand_in.write_text(f'#!/bin/sh\necho {tool} >> "{self.calls}"\nexit 1\n')
            stand_in.chmod(0o755)

    def test_each_script_prints_its_own_usage(self):
        for script, usage, more in (
            ("test.sh", "Usage: ./test.sh [CTEST OPTION...]", "ctest --help"),
            ("run.sh", "Usage: ./run.sh [GAME OPTION...]", "--server"),
        ):
            for flag in ("--help", "-h"):
                with self.subTest(script=script, flag=flag):
                    environment = os.environ | {"PATH": f"{self.folder}:{os.environ['PATH']}"}
                    result = subprocess.run(
                        [ROOT / script, flag], env=environment, capture_output=True, text=True, timeout=30, check=False
                    )
                    self.assertEqual(result.returncode, 0, result.stderr)
                    self.assertTrue(result.stdout.startswith(usage), result.stdout)
                    self.assertIn(more, result.stdout)
                    self.assertFalse(self.calls.exists(), self.calls.read_text() if self.calls.exists() else "")


class FormatterTest(unittest.TestCase):
    def test_an_option_or_a_missing_name_is_refused_and_no_file_is_written_under_it(self):
        for name in ("--help-me", "missing.cpp"):
            with self.subTest(name=name):
                result = subprocess.run(
                    [ROOT / "tools/format.sh", name], capture_output=True, text=True, timeout=30, check=False
                )
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn("no such file", result.stderr)
                self.assertFalse((ROOT / name).exists())


if __name__ == "__main__":
    unittest.main()
