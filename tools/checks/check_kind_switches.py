"""Checks that no switch on a kind of stage, or on one of the choices of a kind's row, hides a kind behind `default`.

The compiler names a kind that such a switch leaves out, but only while it has no `default`: a new kind would then
pass through it unseen.
"""

import re
import sys
from pathlib import Path

from faults import report

ROOT = Path(__file__).resolve().parents[2]
FOLDERS = ("src", "tools", "tests")
KIND_ENUM = "eStageBattleType"
KIND_HEADER = "src/base/eStageBattleType.h"
ROW_HEADER = "src/rules/stages/StageKinds.h"

SWITCH = re.compile(r"\bswitch\s*\(")
CASE = re.compile(r"\bcase\s+([\w:]+)\s*:(?!:)")
DEFAULT = re.compile(r"\bdefault\s*:")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.DOTALL)
NESTED_ENUM = re.compile(r"enum\s+class\s+(\w+)\s*\{([^}]*)\}")


def enumerators(body):
    """The names of an enumeration's body."""
    return {name.split("=")[0].strip() for name in body.split(",") if name.split("=")[0].strip()}


def read_kind_enums(root):
    """Maps the kind's enumeration and the enumerations of its row to their enumerators."""
    kinds = re.search(r"enum\s+class\s+" + KIND_ENUM + r"\s*\{([^}]*)\}", (root / KIND_HEADER).read_text("utf-8"))
    enums = {KIND_ENUM: enumerators(COMMENT.sub("", kinds.group(1)))}
    row = COMMENT.sub("", (root / ROW_HEADER).read_text("utf-8"))
    for name, body in NESTED_ENUM.findall(row):
        enums[name] = enumerators(body)
    return enums


def bare_names(text, enums):
    """The enumerators that a file may write unqualified, having brought their enumeration in."""
    names = set()
    for name, values in enums.items():
        if re.search(r"\busing\s+enum\s+(\w+::)*" + name + r"\b", text):
            names |= values
    return names


def switch_bodies(text):
    """Yields the offset and the text of each switch's braces, the inner switches left in."""
    for found in SWITCH.finditer(text):
        start = text.find("{", found.end())
        depth = 0
        for end in range(start, len(text)):
            depth += {"{": 1, "}": -1}.get(text[end], 0)
            if depth == 0:
                yield found.start(), text[start + 1 : end]
                break


def own_level(body):
    """The switch's own labels, without those of a switch nested in it."""
    for _, inner in switch_bodies(body):
        body = body.replace(inner, "")
    return body


def is_on_a_kind(labels, enums, bare):
    for label in labels:
        *scope, name = label.split("::")
        if scope and scope[-1] in enums and name in enums[scope[-1]]:
            return True
        if not scope and name in bare:
            return True
    return False


def find_faults(root):
    """Yields one message for each switch on a kind that has a default."""
    enums = read_kind_enums(root)
    for folder in FOLDERS:
        for path in sorted([*(root / folder).rglob("*.h"), *(root / folder).rglob("*.cpp")]):
            text = COMMENT.sub(lambda comment: re.sub(r"[^\n]", " ", comment.group()), path.read_text("utf-8"))
            bare = bare_names(text, enums)
            for offset, body in switch_bodies(text):
                level = own_level(body)
                if DEFAULT.search(level) and is_on_a_kind(CASE.findall(level), enums, bare):
                    line = text.count("\n", 0, offset) + 1
                    yield f"{path.relative_to(root).as_posix()}:{line}: a switch on a kind lists every kind, and has no default"


def main():
    """Prints the faults, and fails when there are any."""
    return report(find_faults(ROOT))


if __name__ == "__main__":
    sys.exit(main())
