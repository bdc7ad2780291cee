"""Checks that the rules read the player's state from their callers, and fetch it only at their named entry points.

An entry point is a function whose name the whole game calls without a player: a manager's, a badge's, or one of the
game's utilities. It may fetch the player, and only to hand him straight on, as an argument to a rule that takes him
(or, for a property, to hand out one of his records). Anything else that fetches him is a fault.
"""

import re
import sys
from pathlib import Path

from faults import report

ROOT = Path(__file__).resolve().parents[2]
RULES = ROOT / "src/rules"
FETCH = re.compile(r"\bCDataManager::userData\(\)")
# Handed on as an argument, or a record of his handed out: `Rule(CDataManager::userData(), ...)`,
# `return CDataManager::userData().guideMissionData;`.
HANDED_ON = re.compile(r"\bCDataManager::userData\(\)\s*(?:[,)]|\.\w+;)")
# A function's first line, at the left margin: the name is the word before its first parenthesis.
DEFINITION = re.compile(r"^(?!namespace\b|using\b|struct\b|class\b|enum\b|template\b|#|//|constexpr\b)[^\s(][^(]*?(\w+)\(")

ENTRY_POINTS = {
    "CGameUtils.cpp": {"IsPossibleUnlockContents", "IsEnoughBagSpace"},
    "badges/Badges.cpp": {"IsPossibleRewardMission", "IsFirstGainVarnokTitle"},
    "guide/CGuideMissionManager.cpp": {
        "guideMissionData",
        "CheckGuideMission",
        "CheckGuideMissionUpThanId",
        "IsCompleteGuideMission",
        "GetCurrentGuideMissionTable",
    },
    "missions/CMissionManager.cpp": {"CheckMission"},
    "preferences/GameCache.cpp": {"InitGameCacheData"},
    "products/CPIDManager.cpp": {
        "IsHaveKeyOneTimeProduct",
        "IsHaveKeyPurchaseLimitProduct",
        "GetPurchaseLimitProduct",
        "GetEndTimePurchaseLimitProduct",
        "SetEndTimePurchaseLimitProduct",
        "IsDailyReceivePurchaseLimitProduct",
        "GetFirstPurchaseReward",
        "IsGetFirstPurchaseReward",
        "SetFirstPurchaseReward",
        "GetValueCoinPackUnLimit",
    },
    # The replies fetch the player when they arrive.
    "ranking/CRankManager.cpp": {"GetMyRealTimeRank"},
    "ranking/TestAccounts.cpp": {"IsCheckTestDevice"},
    # The clock's listeners.
    "time/CPeriodManager.cpp": {"AddGameConnectTime", "CheckPeriodResets"},
    "titles/CVarnokTitleManager.cpp": {"CheckVarnokTitleOpen", "CheckFirstData", "CheckEntryLobby"},
}


def find_faults_in(name, text, allowed):
    """Yields one message for each fetch in one file that is not an entry point handing the player on."""
    function = None
    for number, line in enumerate(text.splitlines(), start=1):
        if line.startswith("}"):
            function = None
        elif match := DEFINITION.match(line):
            function = match.group(1)
        if not FETCH.search(line):
            continue
        where = f"src/rules/{name}:{number}"
        if function not in allowed:
            yield f"{where}: {function or 'outside a function'} takes the player's state instead of being given it"
        elif len(FETCH.findall(line)) != len(HANDED_ON.findall(line)):
            yield f"{where}: {function} fetches the player's state, but does not hand it straight on to a rule"


def find_faults(rules):
    """Yields the faults of every file of the rules, and the entry points that have gone."""
    for path in sorted([*rules.rglob("*.h"), *rules.rglob("*.cpp")]):
        name = path.relative_to(rules).as_posix()
        yield from find_faults_in(name, path.read_text(encoding="utf-8"), ENTRY_POINTS.get(name, set()))
    for name, functions in sorted(ENTRY_POINTS.items()):
        path = rules / name
        if not path.exists():
            yield f"src/rules/{name}: allowed to fetch the state, but missing"
            continue
        defined = {m.group(1) for m in map(DEFINITION.match, path.read_text(encoding="utf-8").splitlines()) if m}
        for function in sorted(functions - defined):
            yield f"src/rules/{name}: {function} is allowed to fetch the state, but is not defined there"


def main():
    """Prints the faults, and fails when there are any."""
    return report(find_faults(RULES))


if __name__ == "__main__":
    sys.exit(main())
