"""Checks that the rules read the player's state from their callers, and fetch it only at their named entry points."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
RULES = ROOT / "src/rules"
FETCH = re.compile(r"\bCDataManager::userData\(\)")

# The managers, and the game's utilities, whose functions keep the signatures that callers all over the game know.
# They fetch the state and hand it to a rule that takes it.
ENTRY_POINTS = {
    "CGameUtils.cpp",
    "guide/CGuideMissionManager.cpp",
    "missions/CMissionManager.cpp",
    "preferences/GameCache.cpp",
    "products/CPIDManager.cpp",
    "ranking/CRankManager.cpp",
    "ranking/TestAccounts.cpp",
    "time/CPeriodManager.cpp",
    "titles/CVarnokTitleManager.cpp",
}



def find_faults(rules):
    """Yields one message for each line that fetches the state outside the files allowed to."""
    allowed = ENTRY_POINTS
    for path in sorted([*rules.rglob("*.h"), *rules.rglob("*.cpp")]):
        name = path.relative_to(rules).as_posix()
        if name in allowed:
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
            if FETCH.search(line):
                yield f"src/rules/{name}:{number}: takes the player's state instead of being given it"
    for name in sorted(allowed):
        if not (rules / name).exists():
            yield f"src/rules/{name}: allowed to fetch the state, but missing"


def main():
    """Prints the faults, and fails when there are any."""
    faults = list(find_faults(RULES))
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
