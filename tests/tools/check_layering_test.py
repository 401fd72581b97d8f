#!/usr/bin/env python3
"""Runs tools/check_layering.py over small trees written to a temporary folder of their own."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import check_layering  # noqa: E402


def write_tree(root, files):
    for path, includes in files.items():
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), "w", encoding="utf-8") as source:
            source.write("#pragma once\n\n#include <vector>\n")
            source.writelines(f'#include "{include}"\n' for include in includes)


class CheckLayeringTest(unittest.TestCase):
    def report(self, files):
        with tempfile.TemporaryDirectory(prefix="depot-layering-") as root:
            write_tree(root, files)
            return check_layering.check(root)

    def test_a_tree_in_order_passes(self):
        self.assertEqual(self.report({
            "engine/math/Math.h": [],
            "engine/core/Transform.h": ["engine/math/Math.h"],
            "framework/windows/Window.h": ["engine/core/Transform.h", "Helper.h"],
            "framework/windows/Helper.h": [],
            "game/windows/Popup.h": ["game/facilities/Model.h", "framework/windows/Window.h"],
            "game/facilities/Model.h": [],
            "main/Player.cpp": ["game/windows/Popup.h", "main/demo/Demo.h"],
            "main/demo/Demo.h": ["main/Player.h"],
            "main/Player.h": [],
        }), [])

    def test_each_broken_rule_names_its_includes(self):
        cases = [
            ("a layer includes a higher one",
             {"engine/core/Object.h": ["framework/api/Model.h"], "framework/api/Model.h": []},
             ["Includes from a lower layer to a higher one:",
              "  engine/core/Object.h:4: framework/api/Model.h  (engine may not include framework)"]),
            ("two folders include each other",
             {"game/facilities/Mediator.cpp": ["game/windows/Popup.h"],
              "game/windows/Popup.h": ["game/facilities/Model.h"],
              "game/facilities/Model.h": []},
             ["Folders that include each other: game/facilities <-> game/windows",
              "  game/facilities/Mediator.cpp:4: game/windows/Popup.h  (game/facilities -> game/windows)",
              "  game/windows/Popup.h:4: game/facilities/Model.h  (game/windows -> game/facilities)"]),
            ("three folders include each other round a loop",
             {"engine/a/A.h": ["engine/b/B.h"], "engine/b/B.h": ["engine/c/C.h"],
              "engine/c/C.h": ["engine/a/A.h"]},
             ["Folders that include each other: engine/a <-> engine/b <-> engine/c",
              "  engine/a/A.h:4: engine/b/B.h  (engine/a -> engine/b)",
              "  engine/b/B.h:4: engine/c/C.h  (engine/b -> engine/c)",
              "  engine/c/C.h:4: engine/a/A.h  (engine/c -> engine/a)"]),
        ]
        for name, files, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.report(files), expected)


if __name__ == "__main__":
    unittest.main()
