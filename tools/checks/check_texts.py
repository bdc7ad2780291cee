"""Checks that templates and code name the texts they show by key: no bare text number, and no key that is not given."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "content/text"))

from texts import ContentError, read_keys  # noqa: E402

# A template's call, and the names whose keys it may take.
CALLS = {"ex": "TextId", "builtin": "BuiltinId"}
TEMPLATE_CALL = re.compile(r"\bTexts\.(ex|builtin)\(")
KEY_USE = re.compile(r"\b(TextId|BuiltinId)\.(\w+)")
NUMBER = re.compile(r"(?<![\w.])\d+\b")
CODE_CALL = re.compile(r"\bGetStr(Ex|Def)TableLocale\(\s*\d")


def argument(text, start):
    """Returns what stands between the parenthesis that opens at `start` and the one that closes it."""
    depth = 0
    for index in range(start, len(text)):
        depth += {"(": 1, ")": -1}.get(text[index], 0)
        if depth == 0:
            return text[start + 1 : index]
    return text[start + 1 :]


def line_of(text, index):
    return text.count("\n", 0, index) + 1


def template_faults(path, text, keys):
    """Yields "file:line: fault" for each bare number or unknown key in a template."""
    name = path.relative_to(ROOT)
    for call in TEMPLATE_CALL.finditer(text):
        inside = argument(text, call.end() - 1)
        where = f"{name}:{line_of(text, call.start())}"
        if NUMBER.search(inside):
            yield f"{where}: Texts.{call.group(1)}({inside}) holds a bare text number; give the text a key"
        for use in KEY_USE.finditer(inside):
            if use.group(1) != CALLS[call.group(1)]:
                yield f"{where}: Texts.{call.group(1)} takes {CALLS[call.group(1)]} keys, not {use.group(1)}"
    for use in KEY_USE.finditer(text):
        if use.group(2) not in keys[use.group(1)]:
            yield f"{name}:{line_of(text, use.start())}: {use.group(1)}.{use.group(2)} is not a text key"


def code_faults(path, text):
    """Yields "file:line: fault" for each text that code looks up by a bare number."""
    for call in CODE_CALL.finditer(text):
        yield f"{path.relative_to(ROOT)}:{line_of(text, call.start())}: a text looked up by a bare number; use its key"


def main():
    try:
        keys = {"TextId": read_keys("ex"), "BuiltinId": read_keys("builtin")}
    except ContentError as error:
        sys.exit(str(error))
    faults = []
    for path in sorted((ROOT / "ui").rglob("*.qml")):
        faults += template_faults(path, path.read_text(encoding="utf-8"), keys)
    for folder in ("src", "tools"):
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix in (".cpp", ".h"):
                faults += code_faults(path, path.read_text(encoding="utf-8"))
    for fault in faults:
        print(fault, file=sys.stderr)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
