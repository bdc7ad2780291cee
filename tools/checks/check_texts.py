"""Checks that templates and code name the texts they show by key: no bare text number, and no key that is not given.

A number can reach the text table by more than one road, and each is watched:
- in a template, written into `Texts.ex(...)` itself, or carried there by a property, a list's entry or a value that
  code sets on the template;
- in code, written into a look-up, or held by a named number that a look-up, a refusal or a notice is given.
"""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "content/text"))

from faults import report  # noqa: E402
from texts import ContentError, read_keys  # noqa: E402

# A template's call, and the names whose keys it may take.
CALLS = {"ex": "TextId", "builtin": "BuiltinId"}
TEMPLATE_CALL = re.compile(r"\bTexts\.(ex|builtin)\(")
KEY_USE = re.compile(r"\b(TextId|BuiltinId)\.(\w+)")
NUMBER = re.compile(r"(?<![\w.])\d+\b")
CODE_CALL = re.compile(r"\bGetStr(Ex|Def)TableLocale\(\s*\d")
# A word that a template's call is given, as in `Texts.ex(modelData)` or `Texts.ex(root.label)`.
CARRIER = re.compile(r"(?<![\w.])(?:\w+\.)*([a-z_]\w*)\b(?!\s*\()")
NOT_CARRIERS = {"true", "false", "null", "undefined", "index"}
# A template's property given a bare number: `property int label: 179` or `label: 179`; 0 is no text at all.
NUMBER_BINDING = r"(?m)^\s*(?:(?:readonly\s+|required\s+)?property\s+\w+\s+)?{name}\s*:\s*(?!0\s*$)\d+\s*$"
# A list of bare numbers behind a repeater.
NUMBER_MODEL = re.compile(r"\bmodel\s*:\s*\[[^\]]*(?<![\w.])\d+\b")
# A number that code sets on a template.
CODE_SETS = r"\.Set(?:Number|Property)\(\s*\"{name}\"\s*,\s*\d"
# A named number in code, and the calls through which it would reach the text table.
NAMED_NUMBER = re.compile(r"\bconst(?:expr)?\s+int\s+(k\w+)\s*=\s*(\d+)\s*;")
TEXT_NAME = re.compile(r"(Text|Message|Title|Notice)$")
TEXT_TAKERS = r"(?:GetStr(?:Ex|Def)TableLocale\(|Refusal\{{|RegisterLocalPush\([^;]*?)\s*\b{name}\b"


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


def carriers(text):
    """The words whose values a template's calls show as texts."""
    found = set()
    for call in TEMPLATE_CALL.finditer(text):
        inside = re.sub(r'"[^"]*"', "", argument(text, call.end() - 1))
        found |= {word for word in CARRIER.findall(inside) if word not in NOT_CARRIERS}
    return found


def carried_faults(name, text, words):
    """Yields "file:line: fault" for each bare number that a template hands, by a word, to a text call."""
    for word in sorted(words):
        for binding in re.finditer(NUMBER_BINDING.format(name=re.escape(word)), text):
            yield f"{name}:{line_of(text, binding.start())}: {word} carries a bare text number; give the text a key"
    if "modelData" in carriers(text):
        for model in NUMBER_MODEL.finditer(text):
            yield f"{name}:{line_of(text, model.start())}: the list holds a bare text number; give the text a key"


def template_faults(path, text, keys, words=frozenset()):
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
    yield from carried_faults(name, text, words)
    for use in KEY_USE.finditer(text):
        if use.group(2) not in keys[use.group(1)]:
            yield f"{name}:{line_of(text, use.start())}: {use.group(1)}.{use.group(2)} is not a text key"


def code_faults(path, text, words=frozenset()):
    """Yields "file:line: fault" for each text that code looks up by a bare number, or hands a template as one."""
    name = path.relative_to(ROOT)
    for call in CODE_CALL.finditer(text):
        yield f"{name}:{line_of(text, call.start())}: a text looked up by a bare number; use its key"
    for named in NAMED_NUMBER.finditer(text):
        if named.group(2) != "0" and (
            TEXT_NAME.search(named.group(1)) or re.search(TEXT_TAKERS.format(name=named.group(1)), text)
        ):
            yield f"{name}:{line_of(text, named.start())}: {named.group(1)} is a bare text number; use its key"
    for word in sorted(words):
        for call in re.finditer(CODE_SETS.format(name=re.escape(word)), text):
            yield f"{name}:{line_of(text, call.start())}: {word} is shown as a text; set it from a key"


def find_faults():
    """Every fault of the templates and the code, as "file:line: fault"."""
    keys = {"TextId": read_keys("ex"), "BuiltinId": read_keys("builtin")}
    faults = []
    templates = {path: path.read_text(encoding="utf-8") for path in sorted((ROOT / "ui").rglob("*.qml"))}
    words = set().union(*map(carriers, templates.values())) - {"modelData"}
    for path, text in templates.items():
        faults += template_faults(path, text, keys, words)
    for folder in ("src", "tools"):
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix in (".cpp", ".h"):
                faults += code_faults(path, path.read_text(encoding="utf-8"), words)
    return faults


def main():
    try:
        faults = find_faults()
    except ContentError as error:
        sys.exit(str(error))
    sys.exit(report(faults))


if __name__ == "__main__":
    main()
