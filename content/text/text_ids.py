"""Writes TextIds.h: a name for every keyed text, for C++ and for the templates, from the numbered folders."""

import argparse
import sys
from pathlib import Path

from texts import ContentError, read_keys

# The folder, and the name under which C++ and the templates know its keys.
NAMESPACES = (("ex", "TextId"), ("builtin", "BuiltinId"))


def header():
    """Returns the header's text."""
    lines = [
        "// Made at each build from the key column of content/text/ex and content/text/builtin.",
        "#pragma once",
        "",
        "#include <string_view>",
        "",
        "namespace varnok {",
    ]
    for folder, namespace in NAMESPACES:
        keys = read_keys(folder)
        lines += ["", f"namespace {namespace} {{"]
        lines += [f"inline constexpr int {key} = {number};" for key, number in sorted(keys.items(), key=lambda k: k[1])]
        lines += [
            "",
            "struct Key {",
            "    std::string_view name;",
            "    int number;",
            "};",
            "",
            "/// Every key, for the templates.",
            "inline constexpr Key kKeys[] = {",
            *(f'    {{"{key}", {number}}},' for key, number in sorted(keys.items())),
            "};",
            f"}} // namespace {namespace}",
        ]
    lines += ["", "} // namespace varnok", ""]
    return "\n".join(lines)


def main():
    """Writes the header, and leaves it alone if it would not change, so that nothing rebuilds for nothing."""
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path)
    output = parser.parse_args().output
    try:
        text = header()
    except ContentError as error:
        sys.exit(str(error))
    if not output.exists() or output.read_text(encoding="utf-8") != text:
        output.parent.mkdir(parents=True, exist_ok=True)
        output.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
