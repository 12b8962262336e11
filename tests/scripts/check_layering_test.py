#!/usr/bin/env python3
"""The layering check on small fixture trees: each planted fault fails it with
the offending include printed; a clean tree and a known violation pass."""

import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "check_layering.py")
TREES = os.path.join(HERE, "..", "data", "layering")

# tree, exceptions file, exit code, lines the output must hold, texts it must not hold
CASES = [
    ("clean", None, 0, ["layering check passed"]),
    ("upward", None, 1, ['platform/files.cpp:2: include "model/plan/plan.h": platform/ may not include model/plan/']),
    ("qt_below", None, 1, ["model/plan/plan.cpp:2: Qt include <QString> outside the Qt folders"]),
    ("cycle", None, 1, ["include cycle between model/plan/plan, model/plan/point:",
                        '  model/plan/plan.h:2: include "model/plan/point.h"',
                        '  model/plan/point.h:2: include "model/plan/plan.h"']),
    ("cycle", None, 1, ["include cycle between display/a, display/b, display/c:",
                        '  display/c.cpp:2: include "display/a.h"']),
    ("upward", "known_upward.txt", 0, ["layering check passed"]),
    ("clean", "known_upward.txt", 0, ["note: known violation no longer present, remove it from the "
                                      "exceptions: platform/files.cpp -> model/plan/plan.h"]),
    ("cycle", "known_cycle.txt", 1, ["include cycle between model/plan/plan, model/plan/point:"],
     ["display/", "note:"]),
    # A folder split into rooms holds no file at its top; its rooms' files
    # stand where they belong.
    ("rooms", None, 1, ["model/stray.cpp: a file at the top of model/, which holds only its rooms",
                        "layering check failed: 1 problem(s)"]),
    # The solvers' numerics: the dense LU under the boundary-element system,
    # the threading under both; the system on both passes.
    ("numerics", None, 1, [
        'solvers/common/numerics/dense_lu/lu.cpp:2: include "solvers/common/numerics/boundary_elements/system.h": '
        'solvers/common/numerics/dense_lu/ may not include solvers/common/numerics/boundary_elements/',
        'solvers/common/numerics/threading/team.cpp:2: include "solvers/common/numerics/dense_lu/lu.h": '
        'solvers/common/numerics/threading/ may not include solvers/common/numerics/dense_lu/',
        'solvers/common/numerics/threading/pool.cpp:1: include "solvers/common/numerics/boundary_elements/system.h": '
        'solvers/common/numerics/threading/ may not include solvers/common/numerics/boundary_elements/',
        "layering check failed: 3 problem(s)"], ["assembly.cpp"]),
]


def run(tree, exceptions):
    command = [sys.executable, SCRIPT, "--root", os.path.join(TREES, tree)]
    if exceptions:
        command += ["--exceptions", os.path.join(TREES, exceptions)]
    return subprocess.run(command, capture_output=True, text=True)


class LayeringCheck(unittest.TestCase):
    def test_fixture_trees(self):
        for tree, exceptions, code, expected, *absent in CASES:
            with self.subTest(tree=tree, exceptions=exceptions):
                result = run(tree, exceptions)
                self.assertEqual(result.returncode, code, result.stdout + result.stderr)
                lines = result.stdout.splitlines()
                for line in expected:
                    self.assertIn(line, lines)
                for text in (absent[0] if absent else []):
                    self.assertNotIn(text, result.stdout)


if __name__ == "__main__":
    unittest.main()
