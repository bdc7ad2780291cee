"""The rule-state check, run on small files of the rules."""

import unittest

import check_rule_state

ENTRY = {"CheckMission"}

CASES = [
    # An entry point hands the player on.
    ("void CMissionManager::CheckMission(std::string_view key) {\n"
     "    AdvanceMission(CDataManager::userData(), CDataManager::dicMissionTable, key, 1);\n}\n", 0),
    # ... or one of his records, for a property.
    ("GuideMissionData& CheckMission() {\n    return CDataManager::userData().guideMissionData;\n}\n", 0),
    # It reads him itself.
    ("bool CheckMission() {\n    return CDataManager::userData().level > 3;\n}\n", 1),
    # Another function of the same file fetches him.
    ("void CMissionManager::CheckMission() {\n    Advance(CDataManager::userData());\n}\n\n"
     "void CMissionManager::OnCreated() {\n    Advance(CDataManager::userData());\n}\n", 1),
    # A lambda inside an entry point is part of it; a helper above it is not.
    ("namespace {\n\nvoid Report() {\n    Advance(CDataManager::userData());\n}\n\n}\n\n"
     "void CheckMission(Reply reply) {\n    Send([](const Reply&) { Keep(CDataManager::userData(), 1); });\n}\n", 1),
    # He is held for longer than the call.
    ("void CheckMission() {\n    UserData& user = CDataManager::userData();\n    Advance(user);\n}\n", 1),
]


class RuleStateCheckTest(unittest.TestCase):
    """Each case is a file of the rules whose one entry point is CheckMission, and how many faults it holds."""

    def test_only_an_entry_point_handing_the_player_on_may_fetch_him(self):
        for text, faults in CASES:
            with self.subTest(text=text):
                found = list(check_rule_state.find_faults_in("missions/A.cpp", text, ENTRY))
                self.assertEqual(len(found), faults, found)


if __name__ == "__main__":
    unittest.main()
