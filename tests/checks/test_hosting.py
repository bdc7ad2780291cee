"""The README's way to host a server, on a machine without a display: ./host.sh in a fresh copy of the checkout sets
up, configures and builds the server alone, which then lets the real game in as a guest and keeps his saves, and takes
an operator's post to every player. Run with the path of playtest, the real game without a window."""

import os
import queue
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PLAYTEST = None
WINDOW_SYSTEM = ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY")

# The first build, of the server, its charts and their packer, took 76 s from an empty compiler cache on a busy
# machine, and 13 s from a warm one.
BUILD_SECONDS = 1200
SERVER_SECONDS = 60
GAME_SECONDS = 180
MAIL_BADGE = "LobbyScene/uiLobby/overlayRoot/topViewer/mailButton/mailBadge"


def copy_tracked_files(destination):
    """The checkout as a fresh clone would have it, with the changes not yet committed, and without any build."""
    listed = subprocess.run(["git", "-C", ROOT, "ls-files", "-z"], check=True, capture_output=True).stdout
    for name in filter(None, listed.decode().split("\0")):
        source = ROOT / name
        if source.is_symlink() or source.exists():
            target = destination / name
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(source, target, follow_symlinks=False)


class HostTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.checkout = self.folder / "checkout"
        copy_tracked_files(self.checkout)
        self.data = self.folder / "data"
        kept = {name: value for name, value in os.environ.items() if name not in WINDOW_SYSTEM}
        # As many compilers as CTest gives the test processors.
        self.environment = kept | {"CMAKE_BUILD_PARALLEL_LEVEL": "4"}

    def host(self, *arguments, **run):
        return subprocess.run([self.checkout / "host.sh", *arguments], env=self.environment, capture_output=True,
                              text=True, check=False, stdin=subprocess.DEVNULL, **run)

    def start_server(self):
        """Runs ./host.sh until the server says where it listens; returns it and that address."""
        said = self.folder / "host.log"
        log = self.enterContext(said.open("w"))
        server = subprocess.Popen([self.checkout / "host.sh", "--port", "0", "--data", self.data], env=self.environment,
                                  stdout=subprocess.PIPE, stderr=log, text=True, stdin=subprocess.DEVNULL,
                                  start_new_session=True)
        self.addCleanup(self.stop, server)
        lines = queue.Queue()
        threading.Thread(target=self.read_lines, args=(server.stdout, lines), daemon=True).start()
        try:
            first = lines.get(timeout=BUILD_SECONDS)
        except queue.Empty:
            self.fail(f"./host.sh did not start the server within {BUILD_SECONDS} s:\n{said.read_text()}")
        address = re.fullmatch(r"Varnok server listening on (http://\S+)\n", first)
        self.assertIsNotNone(address, first + said.read_text())
        return server, address[1]

    @staticmethod
    def read_lines(stream, lines):
        """Passes on what the server prints, and then an empty line for its end."""
        with stream:
            for line in stream:
                lines.put(line)
        lines.put("")

    @staticmethod
    def stop(server):
        """SIGTERM stops the server cleanly; anything still building at a failure goes with it."""
        if server.poll() is None:
            os.killpg(server.pid, signal.SIGTERM)
            try:
                server.wait(timeout=SERVER_SECONDS)
            except subprocess.TimeoutExpired:
                os.killpg(server.pid, signal.SIGKILL)
                server.wait()

    def visit(self, address):
        """The same player of the real game enters the lobby as a guest. Returns the first word of each line that it
        printed: the commands that it sent, and the paths of what the lobby shows."""
        script = "enter\nrequests\ndump\n"
        game = subprocess.run([PLAYTEST, "--lang", "en", "--server", address, "--data", self.folder / "player",
                               "run", "-"], input=script, capture_output=True, text=True, check=False,
                              timeout=GAME_SECONDS)
        self.assertEqual(game.returncode, 0, game.stdout + game.stderr)
        return {line.split()[0] for line in game.stdout.splitlines() if line.strip()}

    def test_host_sh_builds_and_runs_the_server_without_a_display_for_the_game_and_the_operator(self):
        server, address = self.start_server()
        first = self.visit(address)
        self.assertLessEqual({"GM_LOGIN", "DB_INSERT", "DB_CREATE_NICKNAME", "DB_UPDATE"}, first)
        self.assertNotIn(MAIL_BADGE, first)

        # Nothing is left to build: the server's first build made all that it reads.
        posted = self.host("mail", "--all", "--coin", "Gem", "--count", "5", "--data", self.data,
                           timeout=SERVER_SECONDS)
        self.assertEqual((posted.returncode, posted.stdout, posted.stderr), (0, "Posted to 1 player.\n", ""))

        # The server kept his rows and his name, and holds the post for him.
        again = self.visit(address)
        self.assertIn("GM_LOGIN", again)
        self.assertEqual({"DB_INSERT", "DB_CREATE_NICKNAME"} & again, set())
        self.assertIn(MAIL_BADGE, again)
        self.stop(server)
        self.assertEqual(server.returncode, 0)


if __name__ == "__main__":
    PLAYTEST = sys.argv.pop(1)
    unittest.main()
