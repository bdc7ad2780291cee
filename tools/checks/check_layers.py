"""Checks that each layer includes only those before it, and that third-party headers stay in their own layer."""

import re
import sys
from pathlib import Path

from faults import report

ROOT = Path(__file__).resolve().parents[2]
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)[>"]')

SERVER_LAYERS = ("base", "protocol", "data", "server")

# The start of a third party's header names, and the places that may include them.
THIRD_PARTIES = {
    # The chat's socket, and what the server's chat needs to run it: a thread with an event loop, a listener, and guarded
    # pointers to the sockets that the WebSocket side may delete.
    r"Q(t)?WebSocket|QTcp|QHostAddress|QCoreApplication|QThread|QTimer|QPointer": ("engine", "server"),
    r"Q[A-Zt]|q[a-z]+\.h|private/q": ("engine",),
    r"curl/|SDL": ("engine",),
    r"nlohmann/|openssl/|zip\.h": ("base",),
    r"httplib\.h|sqlite3\.h": ("server",),
    r"CLI/": ("main.cpp",),
    r"gtest/|gmock/": (),
}


def read_layers(root):
    """Returns the folders of src/, lowest first."""
    text = (root / "cmake/Layers.cmake").read_text(encoding="utf-8")
    return re.search(r"set\(VARNOK_LAYERS([^)]*)\)", text).group(1).split()


def visible_layers(layers):
    """Maps each layer, and the server, to those whose headers it may include."""
    visible = {layer: set(layers[: index + 1]) for index, layer in enumerate(layers)}
    visible["app"].add("server")
    visible["server"] = set(SERVER_LAYERS)
    return visible


def third_party_fault(header, places):
    """Says why a file that is in `places` may not include this header, or returns None."""
    for pattern, allowed in THIRD_PARTIES.items():
        if re.match(pattern, header):
            if places.intersection(allowed):
                return None
            return f"<{header}> belongs in {' or '.join(allowed) or 'tests'}"
    return None


def layer_fault(header, layer, visible):
    """Says why `layer` may not include this header of the project, or returns None."""
    parts = header.split("/")
    if parts[0] not in visible or ".." in parts:
        return f'"{header}" must be named from its layer, as in "base/Json.h"'
    if parts[0] not in visible[layer]:
        return f'{layer} may not include "{header}"'
    return None


def file_faults(path, layer, visible):
    """Yields the line number and the fault of each include that breaks a rule."""
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        include = INCLUDE.match(line)
        if not include:
            continue
        bracket, header = include.groups()
        if bracket == '"' or header.split("/")[0] in visible:
            fault = layer_fault(header, layer, visible)
        else:
            fault = third_party_fault(header, {layer, path.name})
        if fault:
            yield number, fault


def find_faults(root):
    """Yields one message for each fault in src/ and server/."""
    visible = visible_layers(read_layers(root))
    for folder in [*sorted(root.glob("src/*/")), root / "server"]:
        if folder.name not in visible:
            yield f"src/{folder.name}: not listed in cmake/Layers.cmake"
            continue
        for path in sorted([*folder.rglob("*.h"), *folder.rglob("*.cpp")]):
            for number, fault in file_faults(path, folder.name, visible):
                yield f"{path.relative_to(root)}:{number}: {fault}"


def main():
    """Prints the faults, and fails when there are any."""
    return report(find_faults(ROOT))


if __name__ == "__main__":
    sys.exit(main())
