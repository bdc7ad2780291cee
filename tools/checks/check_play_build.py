"""Checks that a player's build leaves the developer tools out: configured as the play preset, no source of
src/devtools is compiled and nothing of the game names them."""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def main():
    with tempfile.TemporaryDirectory() as build:
        subprocess.run(["cmake", "-S", ROOT, "-B", build, "-G", "Ninja", "--log-level=ERROR",
                        "-DVARNOK_DEVTOOLS=OFF", "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON"],
                       check=True, stdout=subprocess.DEVNULL)
        commands = json.loads((Path(build) / "compile_commands.json").read_text(encoding="utf-8"))
        faults = [entry["file"] for entry in commands if "/src/devtools/" in entry["file"]]
        faults += [entry["file"] for entry in commands if "-DVARNOK_DEVTOOLS" in entry["command"]]
    for fault in faults:
        print(f"the play build compiles {fault} with the developer tools")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
