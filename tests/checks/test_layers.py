"""The layer check, run on small trees of one source file."""

import shutil
import tempfile
import unittest
from pathlib import Path

import check_layers

CASES = [
    ("src/core/A.cpp", '"base/Json.h"', True),
    ("src/base/A.h", '"core/Popup.h"', False),
    ("src/base/A.h", '"base/../core/Popup.h"', False),
    ("src/app/A.cpp", '"server/Store.h"', True),
    ("src/net/A.cpp", '"server/Store.h"', False),
    ("server/A.cpp", '"engine/Object.h"', False),
    ("src/engine/view/A.cpp", "<QImage>", True),
    ("src/core/A.cpp", "<QImage>", False),
    ("src/core/A.cpp", "<queue>", True),
    ("src/data/A.cpp", "<nlohmann/json.hpp>", False),
    ("server/main.cpp", "<CLI/CLI.hpp>", True),
    ("src/unlisted/A.cpp", "<vector>", False),
]


class LayerCheckTest(unittest.TestCase):
    """Each case is a file, what it includes, and whether that is allowed."""

    def test_only_forbidden_includes_are_faults(self):
        for name, header, allowed in CASES:
            with self.subTest(name=name, header=header), tempfile.TemporaryDirectory() as folder:
                root = Path(folder)
                shutil.copytree(check_layers.ROOT / "cmake", root / "cmake")
                (root / name).parent.mkdir(parents=True)
                (root / name).write_text(f"#include {header}\n", encoding="utf-8")
                self.assertEqual(len(list(check_layers.find_faults(root))), 0 if allowed else 1)


if __name__ == "__main__":
    unittest.main()
