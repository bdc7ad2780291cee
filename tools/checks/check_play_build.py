"""Checks that a player's build leaves the developer tools out. Configured as the play preset: no source of
src/devtools is compiled, nothing is compiled with VARNOK_DEVTOOLS, and the game's link line names no developer
library. With --symbols it also builds the game there and fails on any symbol of the developer tools in it; with
--folder DIR it configures and builds in DIR and keeps it, so that the next run builds only what changed. The build's
own output goes to standard error, and the faults to standard output."""

import json
import re
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# What the game's symbols would show of the developer tools: their classes and the folder's library.
DEVELOPER_SYMBOL = re.compile(r"DeveloperTools|DeveloperMenuPopup|CheatUtil|ItemMaker|DropBoxTally|Ui_DPSTest|devtools")


def link_faults(build):
    commands = subprocess.run(["ninja", "-C", build, "-t", "commands", "varnok"], check=True, text=True,
                              capture_output=True).stdout.splitlines()
    links = [command for command in commands if re.search(r"-o \S*bin/varnok(\s|$)", command)]
    if not links:
        return ["found no link line of the game"]
    return [f"the game links {word}" for word in links[-1].split() if "devtools" in word]


def symbol_faults(build):
    # What the build says goes to standard error, for whoever runs the check to show as progress.
    subprocess.run(["cmake", "--build", build, "--target", "varnok"], check=True, stdout=sys.stderr)
    symbols = subprocess.run(["nm", "-C", Path(build) / "bin" / "varnok"], check=True, text=True,
                             capture_output=True).stdout.splitlines()
    return [f"the game holds {line.split(maxsplit=2)[-1]}" for line in symbols if DEVELOPER_SYMBOL.search(line)]


def folder_argument():
    arguments = sys.argv[1:]
    if "--folder" not in arguments:
        return None
    index = arguments.index("--folder") + 1
    if index == len(arguments):
        sys.exit("--folder needs a directory")
    return Path(arguments[index]).resolve()


def main():
    kept = folder_argument()
    with tempfile.TemporaryDirectory() as scratch:
        build = kept or scratch
        subprocess.run(["cmake", "-S", ROOT, "-B", build, "-G", "Ninja", "--log-level=ERROR",
                        "-DVARNOK_DEVTOOLS=OFF", "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON"],
                       check=True, stdout=subprocess.DEVNULL)
        commands = json.loads((Path(build) / "compile_commands.json").read_text(encoding="utf-8"))
        faults = [f"the play build compiles {entry['file']}" for entry in commands
                  if "/src/devtools/" in entry["file"]]
        faults += [f"the play build compiles {entry['file']} with the developer tools" for entry in commands
                   if "-DVARNOK_DEVTOOLS" in entry["command"]]
        faults += link_faults(build)
        if "--symbols" in sys.argv[1:]:
            faults += symbol_faults(build)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
