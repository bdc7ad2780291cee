"""The check of switches on a kind of stage, run on small trees of one source file."""

import shutil
import tempfile
import unittest
from pathlib import Path

import check_kind_switches

# A file's text, and whether the check lets it through.
CASES = [
    ("switch (type) { case eStageBattleType::RiftStage: return 1; default: return 0; }", False),
    ("switch (type) { case eStageBattleType::RiftStage: return 1; case eStageBattleType::RaidStage: return 0; }", True),
    ("using enum eStageBattleType;\nswitch (type) { case RiftStage: return 1; default: return 0; }", False),
    # Without its enumeration brought in, a bare name belongs to another one, such as a lobby screen.
    ("switch (screen) { case RiftStage: return 1; default: return 0; }", True),
    ("switch (retry) { case StageKind::Retry::Free: return 1; default: return 0; }", False),
    ("using Retry = StageKind::Retry;\nswitch (retry) { case Retry::Free: return 1;\n  default: return 0; }", False),
    ("switch (coin) { case eCoinType::Gold: return 1; default: return 0; }", True),
    # The default of a switch inside one on a kind is that switch's own.
    ("switch (type) { case eStageBattleType::RiftStage: switch (coin) { case eCoinType::Gold: break; default: break; }"
     " case eStageBattleType::RaidStage: break; }", True),
    ("switch (coin) { case eCoinType::Gold: switch (type) { case eStageBattleType::RiftStage: break;"
     " default: break; } }", False),
    ("// switch (type) { case eStageBattleType::RiftStage: default: }", True),
]


class KindSwitchCheckTest(unittest.TestCase):
    def test_only_a_switch_on_a_kind_with_a_default_is_a_fault(self):
        for text, allowed in CASES:
            with self.subTest(text=text), tempfile.TemporaryDirectory() as folder:
                root = Path(folder)
                for header in (check_kind_switches.KIND_HEADER, check_kind_switches.ROW_HEADER):
                    (root / header).parent.mkdir(parents=True, exist_ok=True)
                    shutil.copy(check_kind_switches.ROOT / header, root / header)
                (root / "src/A.cpp").write_text(f"int F() {{\n{text}\n}}\n", encoding="utf-8")
                self.assertEqual(len(list(check_kind_switches.find_faults(root))), 0 if allowed else 1)


if __name__ == "__main__":
    unittest.main()
