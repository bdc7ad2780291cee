"""The shipped game, started where it cannot play: it says why at once and ends, having touched nothing."""

import glob
import os
import socket
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
GAME = sys.argv.pop(1) if len(sys.argv) > 1 else ROOT / "build/test/bin/varnok"
WINDOW_SYSTEM = ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM")


class StartTest(unittest.TestCase):
    """Each case runs the game on a data folder of its own, in an environment without a window system."""

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def start(self, *arguments, **environment):
        """Runs the game to its end, which must come long before a started game would end."""
        data = self.folder / "data"
        kept = {name: value for name, value in os.environ.items() if name not in WINDOW_SYSTEM}
        command = [GAME, "--data", data, *arguments]
        result = subprocess.run(command, env=kept | environment, capture_output=True, text=True, timeout=60, check=False)
        self.assertFalse(data.exists(), "the game began to start")
        return result

    def test_without_a_window_system_that_answers_it_says_which_is_missing_instead_of_aborting(self):
        for environment, reason in (
            ({}, "Varnok opens a window, and needs a graphical session for it: neither DISPLAY nor WAYLAND_DISPLAY"),
            ({"QT_QPA_PLATFORM": "xcb"}, "neither DISPLAY nor WAYLAND_DISPLAY is set"),
            ({"DISPLAY": ":99999"}, "no X display answers at DISPLAY=:99999"),
            ({"DISPLAY": "no display"}, "DISPLAY=no display names no X display: it is written like :0"),
            (
                {"WAYLAND_DISPLAY": "wayland-gone", "XDG_RUNTIME_DIR": str(self.folder)},
                f"no Wayland compositor answers at {self.folder}/wayland-gone",
            ),
            (
                {"XDG_SESSION_TYPE": "wayland", "XDG_RUNTIME_DIR": str(self.folder)},
                f"no Wayland compositor answers at {self.folder}/wayland-0",
            ),
            *self.a_compositor_without_the_plugin(),
        ):
            with self.subTest(environment):
                result = self.start(**environment)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertTrue(result.stderr.startswith("varnok: Varnok opens a window"), result.stderr)
                self.assertIn(reason, result.stderr)
                self.assertNotIn("Reinstalling", result.stderr)

    def a_compositor_without_the_plugin(self):
        """A socket that answers where Wayland's would, on a system without Qt's Wayland plugin."""
        if glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland*"):
            return []
        compositor = self.enterContext(socket.socket(socket.AF_UNIX, socket.SOCK_STREAM))
        compositor.bind(str(self.folder / "wayland-1"))
        compositor.listen()
        return [({"WAYLAND_DISPLAY": str(self.folder / "wayland-1")}, "install qt6-wayland")]

    def test_a_server_that_is_no_address_is_refused_before_the_sign_in_as_run_sh_refuses_it(self):
        for address, reason in (
            ("not-a-url", "begins with http:// or https://"),
            ("http://game example", "no host"),
            ("http://[::1]:", "the port after the host"),
            ("http://game.example:99999", "the port after the host"),
        ):
            with self.subTest(address):
                result = self.start("--server", address, QT_QPA_PLATFORM="offscreen")
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn(reason, result.stderr)
                script = subprocess.run(
                    ["bash", "-c", 'source tools/setup.sh && why_not_server_address "$1"', "-", address],
                    cwd=ROOT, capture_output=True, text=True, timeout=30, check=True,
                )
                self.assertEqual(result.stderr, f"varnok: --server {address}: {script.stdout}")


if __name__ == "__main__":
    unittest.main()
