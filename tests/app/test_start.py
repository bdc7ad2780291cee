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
GAME = Path(sys.argv.pop(1)).resolve() if len(sys.argv) > 1 else ROOT / "build/test/bin/varnok"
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
                script = self.script("why_not_server_address", address)
                self.assertEqual(result.stderr, f"varnok: --server {address}: {script}")

    def script(self, function, *arguments):
        """What a function of the set-up prints."""
        return subprocess.run(["bash", "-c", f'source tools/setup.sh && {function} "$@"', "-", *arguments],
                              cwd=ROOT, capture_output=True, text=True, timeout=30, check=True).stdout

    def test_run_sh_knows_the_options_that_the_game_lists(self):
        listed = subprocess.run([GAME, "--help"], capture_output=True, text=True, timeout=60, check=True).stdout
        options = [line.split("  ")[1] for line in listed.split("Options:\n")[1].splitlines() if line]
        self.assertEqual(options, ["-h,--help", *self.script("printf '%s\\n' \"${game_options[@]}\"").splitlines()])

    def test_run_sh_refuses_the_words_that_the_game_would_refuse_and_no_others(self):
        """Without a window system the game, once it has taken its options, stops at that, touching nothing. run.sh
        refuses one thing more: an option's value that looks like another option, which the game would take."""
        kept = {name: value for name, value in os.environ.items() if name not in WINDOW_SYSTEM}
        folder = str(self.folder / "data")
        for arguments, game_takes_them in (
            ([], True),
            (["--data", folder, "--server", "http://[::1]:8080"], True),
            ([f"--data={folder}", "--server=http://game.example"], True),
            (["--data", "", "--"], True),
            (["--data", "-d"], True),
            (["--bogus"], False),
            (["--bogus=1"], False),
            ([folder], False),
            (["--data"], False),
            (["--data="], False),
            (["--server"], False),
            (["--data", folder, "--data", folder], False),
            (["--", "--data", folder], False),
            (["--data", "--server", "http://[::1]:8080"], False),
            (["--data", "--server"], None),
        ):
            with self.subTest(arguments):
                game = subprocess.run([GAME, *arguments], env=kept, cwd=self.folder, capture_output=True, text=True,
                                      timeout=60, check=False)
                self.assertEqual(list(self.folder.iterdir()), [], "the game began to start")
                said_window = game.stderr.startswith("varnok: Varnok opens a window")
                self.assertEqual(game.returncode == 1 and said_window, game_takes_them is not False, game.stderr)
                refusal = self.script("why_not_options", *arguments)
                self.assertEqual(refusal == "", game_takes_them is True, refusal)


if __name__ == "__main__":
    unittest.main()
