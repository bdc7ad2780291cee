"""The shipped game, started where it cannot play: it says why at once and ends, having touched nothing."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

GAME = sys.argv.pop(1) if len(sys.argv) > 1 else "build/bin/varnok"


class StartTest(unittest.TestCase):
    """Each case runs the game on a data folder of its own."""

    def start(self, *arguments, **environment):
        """Runs the game to its end, which must come long before a started game would end."""
        folder = Path(self.enterContext(tempfile.TemporaryDirectory())) / "data"
        kept = {name: value for name, value in os.environ.items() if name not in ("DISPLAY", "WAYLAND_DISPLAY")}
        kept.pop("QT_QPA_PLATFORM", None)
        command = [GAME, "--data", folder, *arguments]
        result = subprocess.run(command, env=kept | environment, capture_output=True, text=True, timeout=60, check=False)
        self.assertFalse(folder.exists(), "the game began to start")
        return result

    def test_without_a_graphical_session_it_says_that_it_needs_one(self):
        result = self.start()
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertIn("varnok: Varnok opens a window, and needs a graphical session", result.stderr)
        self.assertNotIn("reinstalling", result.stderr)

    def test_a_server_that_is_no_address_is_refused_before_the_sign_in(self):
        for address, reason in (
            ("not-a-url", "begins with http:// or https://"),
            ("http://game.example:99999", "the port after the host"),
        ):
            with self.subTest(address):
                result = self.start("--server", address, QT_QPA_PLATFORM="offscreen")
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn(f"varnok: --server {address}: ", result.stderr)
                self.assertIn(reason, result.stderr)


if __name__ == "__main__":
    unittest.main()
