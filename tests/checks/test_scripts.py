"""The commands of the README and their set-up, with stand-ins for the tools that would install, build or ask for a
password; and the formatter, given a name that is no file."""

import fcntl
import os
import shutil
import struct
import subprocess
import tempfile
import termios
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
WINDOW_SYSTEM = ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")


class ScriptTest(unittest.TestCase):
    """Each stand-in notes its arguments in `calls` and fails, unless a test writes a script of its own for it. The
    user is no root, and may not use sudo."""

    STAND_INS = ("apt-get", "cmake", "ctest", "dpkg-query", "ninja", "sudo")

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.tools = self.folder / "tools"
        self.tools.mkdir()
        self.calls = self.folder / "calls"
        for tool in self.STAND_INS:
            self.stand_in(tool, "exit 1")
        self.user(1000, "newcomer")

    def stand_in(self, tool, body):
        path = self.tools / tool
        path.write_text(f'#!/bin/bash\necho "{tool} $*" >> "{self.calls}"\n{body}\n')
        path.chmod(0o755)

    def user(self, uid, groups, sudo_without_password=False):
        self.stand_in("id", f'case $1 in -u) echo {uid} ;; -Gn) echo "{groups}" ;; *) echo newcomer ;; esac')
        self.stand_in("sudo", f'[[ $* == "-n true" ]] && exit {0 if sudo_without_password else 1}\n'
                              'while [[ $1 == -* ]]; do [[ $1 == -p ]] && shift; shift; done\n"$@"')

    def called(self):
        return self.calls.read_text().splitlines() if self.calls.exists() else []

    def run_in(self, command, environment=None, terminal=False, cwd=ROOT):
        """Runs without a controlling terminal, or on a pseudo-terminal of its own."""
        kept = {name: value for name, value in os.environ.items() if name not in WINDOW_SYSTEM}
        environment = kept | {"PATH": f"{self.tools}:{os.environ['PATH']}"} | (environment or {})
        if not terminal:
            return subprocess.run(command, env=environment, cwd=cwd, capture_output=True, text=True, timeout=30,
                                  check=False, start_new_session=True, stdin=subprocess.DEVNULL)
        leader, follower = os.openpty()
        self.addCleanup(os.close, leader)
        try:
            return subprocess.run(command, env=environment, cwd=cwd, capture_output=True, text=True, timeout=30,
                                  check=False, start_new_session=True, stdin=follower,
                                  preexec_fn=lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0))
        finally:
            os.close(follower)


class RunAndTestScriptTest(ScriptTest):
    def test_each_script_prints_its_own_usage(self):
        for script, usage, more in (
            ("test.sh", "Usage: ./test.sh [CTEST OPTION...]", "ctest --help"),
            ("run.sh", "Usage: ./run.sh [GAME OPTION...]", "--server"),
            ("host.sh", "Usage: ./host.sh [SERVER OPTION...]", "It needs no display."),
        ):
            for flag in ("--help", "-h"):
                with self.subTest(script=script, flag=flag):
                    # The game's parser too answers help after a word that it would refuse.
                    refused = ["-x"] if script == "run.sh" else []
                    result = self.run_in([ROOT / script, *refused, flag])
                    self.assertEqual(result.returncode, 0, result.stderr)
                    self.assertTrue(result.stdout.startswith(usage), result.stdout)
                    self.assertIn(more, result.stdout)
                    self.assertEqual(self.called(), [])

    def test_run_sh_refuses_what_the_game_would_refuse_before_any_set_up(self):
        display = {"DISPLAY": ":0"}
        listed = " ./run.sh --help lists the options.\n"
        for arguments, environment, refusal, ending in (
            ([], {}, "run.sh: Varnok opens a window, and needs a graphical session for it", "(ssh -X).\n"),
            (["--data", "d", "--server", "game.example"], display, "run.sh: --server game.example: a server's", listed),
            (["--server=http://game.example:0"], display, "run.sh: --server http://game.example:0: the port", listed),
            (["--server"], display, "run.sh: --server needs a value: --server URL.", listed),
            (["--bogus"], {}, "run.sh: --bogus is not an option of the game.", listed),
            (["--data"], display, "run.sh: --data needs a value: --data DIR.", listed),
            (["--data", "--server", "http://[::1]:8080"], display, "run.sh: --data needs a value", listed),
            (["--data=d", "--data", "e"], display, "run.sh: --data is given twice.", listed),
            (["--data", "d", "saves"], display, "run.sh: saves is not an option of the game.", listed),
        ):
            with self.subTest(arguments=arguments, environment=environment):
                result = self.run_in([ROOT / "run.sh", *arguments], environment)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertTrue(result.stderr.startswith(refusal), result.stderr)
                self.assertTrue(result.stderr.endswith(ending), result.stderr)
                self.assertEqual(result.stderr.count("\n"), 1, result.stderr)
                self.assertEqual(self.called(), [])

    def test_run_sh_goes_on_to_the_set_up_with_a_display_and_a_server_that_can_be(self):
        for environment in ({"DISPLAY": ":0"}, {"WAYLAND_DISPLAY": "wayland-0"}, {"QT_QPA_PLATFORM": "offscreen"}):
            with self.subTest(environment):
                self.calls.unlink(missing_ok=True)
                self.run_in([ROOT / "run.sh", "--server", "http://[::1]:8080/eu"], environment)
                self.assertIn("dpkg-query", " ".join(self.called()))


class InstallTest(ScriptTest):
    """The set-up's own functions, in a copy of the checkout that holds only them and the package list."""

    def setUp(self):
        super().setUp()
        self.checkout = self.folder / "checkout"
        (self.checkout / "tools").mkdir(parents=True)
        for name in ("tools/setup.sh", "tools/packages.txt"):
            shutil.copy(ROOT / name, self.checkout / name)
        self.log = self.checkout / "build" / "packages.log"

    def set_up(self, function, **run):
        return self.run_in(["bash", "-c", f"set -euo pipefail && source tools/setup.sh && {function}"],
                           cwd=self.checkout, **run)

    def test_sudo_is_asked_for_a_password_only_where_it_would_take_one_and_a_terminal_can_give_it(self):
        for uid, groups, without_password, terminal, route in (
            (0, "root", False, False, "root"),
            (1000, "newcomer", True, False, "sudo"),
            (1000, "newcomer users", False, True, "not-allowed"),
            (1000, "newcomer sudo", False, False, "no-terminal"),
            (1000, "newcomer sudo", False, True, "sudo-password"),
        ):
            with self.subTest(route):
                self.calls.unlink(missing_ok=True)
                self.user(uid, groups, without_password)
                result = self.set_up("install_route", terminal=terminal)
                self.assertEqual(result.stdout, f"{route}\n", result.stderr)
                self.assertEqual([call for call in self.called() if call.startswith("sudo")],
                                 [] if uid == 0 else ["sudo -n true"])

    def apt_get(self, body, missing=("cmake", "g++")):
        """Missing those packages; apt-get says its status on the file that it is given, and the rest on stdout."""
        pattern = "\\|".join(missing)
        self.stand_in("dpkg-query", f'grep "^[a-z0-9]" tools/packages.txt | grep -vx "{pattern}" | '
                                    'sed "s/^/installed /"')
        self.stand_in("apt-get", body)

    def test_an_install_shows_the_packages_and_its_progress_and_keeps_the_rest_in_its_log(self):
        self.user(1000, "newcomer sudo", sudo_without_password=True)
        for missing, counted, installed in (
            (("cmake", "g++"), "2 packages are missing: cmake g++", "2 packages"),
            (("g++",), "1 package is missing: g++", "1 package"),
        ):
            with self.subTest(missing):
                self.apt_get('[[ $* == *Status-Fd=3* ]] || exit 3\n'
                             'echo "Unpacking $*"\n'
                             '[[ $* == *update* ]] && exit 1\n'
                             'echo "pmstatus:cmake:50.0000:Installing cmake" >&3\n'
                             'echo "pmstatus:g++:100.0000:Installed g++" >&3', missing)
                result = self.set_up("install_packages play")
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stderr.splitlines(), [
                    f"==> {counted}",
                    "==> Refreshing the package lists",
                    "==> Some package lists could not be refreshed; trying with what there is",
                    "==> Downloading",
                    "==> Installing",
                    f"==> Installed {installed}; {self.log} has the details",
                ])
                self.assertIn("Unpacking -q -o APT::Status-Fd=3 install --yes --no-install-recommends "
                              + " ".join(missing), self.log.read_text())

    def test_an_install_that_cannot_run_or_fails_prints_the_line_to_run_as_root(self):
        """The line is the install's own: the package lists refreshed first, for a fresh system has none."""
        failed = 'echo "E: Unable to fetch some archives"; exit 100'
        for uid, groups, terminal, failing_apt, missing, said in (
            (1000, "newcomer", True, "exit 1", ("cmake", "g++"), "newcomer is not in the group sudo, so sudo is not"),
            (1000, "newcomer sudo", False, "exit 1", ("cmake", "g++"), "there is no terminal to type it in"),
            (1000, "newcomer sudo", True, failed, ("cmake", "g++"), "E: Unable to fetch"),
            (0, "root", False, failed, ("g++",), "E: Unable to fetch"),
        ):
            with self.subTest(said, uid=uid):
                self.calls.unlink(missing_ok=True)
                self.user(uid, groups)
                self.apt_get(failing_apt, missing)
                result = self.set_up("install_packages play", terminal=terminal)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn(said, result.stderr)
                them = "them" if len(missing) > 1 else "it"
                self.assertEqual(result.stderr.splitlines()[-2:], [
                    f"==> Install {them} as root, and then run the script again:",
                    "    apt-get update && apt-get install --no-install-recommends " + " ".join(missing),
                ])
                ran = "apt-get -q -o APT::Status-Fd=3 update" in self.called()
                self.assertEqual(ran, said.startswith("E:"), self.called())
                if ran:
                    self.assertIn(f"The install failed; {self.log} has all that it said.", result.stderr)


class QuietStartTest(ScriptTest):
    """run.sh in a copy of the checkout where every package is installed, CMake says what it would say, and the game
    names its arguments."""

    NO_WORK = ["[0/2] Re-checking globbed directories...", "ninja: no work to do."]
    WORK = [
        "[0/3] Re-checking globbed directories...",
        "[1/3] Re-running CMake...",
        "-- Configuring done",
        "-- Generating done",
        "-- Build files have been written to: build/play",
        "[2/3] Drawing the art",
        "art: drew 33 topics",
        "[3/3] Linking CXX executable bin/varnok",
    ]

    def setUp(self):
        super().setUp()
        self.checkout = self.folder / "checkout"
        (self.checkout / "tools").mkdir(parents=True)
        for name in ("run.sh", "tools/setup.sh", "tools/packages.txt"):
            shutil.copy(ROOT / name, self.checkout / name)
        self.stand_in("dpkg-query", 'grep "^[a-z0-9]" tools/packages.txt | sed "s/^/installed /"')
        self.build_says = self.folder / "build-says"
        self.stand_in("cmake", f"""case $1 in
            --preset) printf 'Preset CMake variables:\\n\\n  VARNOK_DEVTOOLS="OFF"\\n\\n-- Configuring done\\n'
                      mkdir -p build/play/bin && touch build/play/build.ninja ;;
            --build) cat "{self.build_says}"
                     printf '#!/bin/bash\\necho "game $*"\\n' > build/play/bin/varnok
                     chmod +x build/play/bin/varnok ;;
            esac""")

    def start(self, build_says):
        self.build_says.write_text("".join(f"{line}\n" for line in build_says))
        result = self.run_in([self.checkout / "run.sh", "--data", "saves"], {"DISPLAY": ":0"})
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, "game --data saves\n")
        return result.stderr.splitlines()

    def test_a_start_with_nothing_to_build_says_nothing_and_a_build_only_its_steps(self):
        self.assertEqual(self.start(self.WORK), [
            "==> The first build takes a few minutes; after it the game opens at once",
            "==> Building (play, in build/play)",
            "[1/3] Re-running CMake...",
            "[2/3] Drawing the art",
            "art: drew 33 topics",
            "[3/3] Linking CXX executable bin/varnok",
        ])
        self.assertEqual(self.start(self.NO_WORK), [])
        self.assertEqual(self.start(self.WORK)[0], "==> Building (play, in build/play)")

    def test_in_a_terminal_the_steps_share_one_line_cut_to_its_width_and_the_rest_keep_theirs(self):
        self.build_says.write_text("".join(f"{line}\n" for line in self.WORK))
        leader, follower = os.openpty()
        self.addCleanup(os.close, leader)
        fcntl.ioctl(follower, termios.TIOCSWINSZ, struct.pack("HHHH", 10, 24, 0, 0))
        try:
            subprocess.run(["bash", "-c", f'source tools/setup.sh && show_build play < "{self.build_says}"'],
                           cwd=self.checkout, stderr=follower, timeout=30, check=True)
        finally:
            os.close(follower)
        drawn = os.read(leader, 4096).decode().replace("\r\n", "\n")
        self.assertEqual(drawn.split("\r\033[K"), [
            "==> Building (play, in build/play)\n",
            "[1/3] Re-running CMake.",
            "[2/3] Drawing the art",
            "art: drew 33 topics\n",
            "[3/3] Linking CXX execu",
            "",
        ])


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
