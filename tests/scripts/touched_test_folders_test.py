#!/usr/bin/env python3
"""The test folders a change reaches: on a small tree with a layering table
of rooms of its own, on the source tree with the real table, and counted
from the merge base in a git repository."""

import os
import subprocess
import sys
import tempfile
import unittest
from unittest import mock

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.abspath(os.path.join(HERE, "..", ".."))
SCRIPTS = os.path.join(TOP, "scripts")
sys.path.insert(0, SCRIPTS)
import check_layering  # noqa: E402
import touched_test_folders  # noqa: E402

# Rooms as model/ and the editing tools' tests will have them.
TABLE = {
    "platform": [],
    "model/plan": ["platform"],
    "model/change": ["model/plan", "platform"],
    "editing/machine": ["model/change", "model/plan", "platform"],
    "editing/tools": ["editing/machine", "model/change", "model/plan", "platform"],
    "app/core": ["editing/tools", "editing/machine", "model/change", "model/plan", "platform"],
    "solvers/regular": ["platform"],
    "depthcalc": ["platform"],
    "depthcalc/program": ["depthcalc", "platform"],
    "siblings": [],
}

TESTED = "kestrow_add_test(t SOURCES t.cpp)\n"
TREE = {
    "CMakeLists.txt": "",
    "platform/files.h": "",
    "model/plan/plan.h": '#include "platform/files.h"\n',
    "model/change/commit.h": '#include "model/plan/plan.h"\n',
    "editing/machine/machine.h": '#include "model/change/commit.h"\n',
    "editing/tools/point_tool.h": '#include "editing/machine/machine.h"\n',
    "app/core/view.h": '#include "editing/tools/point_tool.h"\n',
    "solvers/regular/CMakeLists.txt": "add_library(pellorn SHARED entry.cpp)  # the regular-wave library\n",
    "solvers/regular/entry.cpp": "",
    "depthcalc/depth.h": "",
    "depthcalc/program/main.cpp": '#include "depthcalc/depth.h"\n',
    "siblings/stand_in.cpp": "",
    "docs/manual.md": "",
    "tests/CMakeLists.txt": "",
    "tests/shared.h": "",
    "tests/data/plan.kvx": "",
    "tests/platform/CMakeLists.txt": TESTED,
    "tests/platform/files_test.cpp": '#include "platform/files.h"\n',
    "tests/model/CMakeLists.txt": "",
    "tests/model/plan_builder.h": '#include "model/plan/plan.h"\n',
    "tests/model/plan/CMakeLists.txt": TESTED,
    "tests/model/plan/plan_test.cpp": '#include "tests/model/plan_builder.h"\n',
    "tests/model/change/CMakeLists.txt": TESTED,
    "tests/model/change/commit_test.cpp": '#include "model/change/commit.h"\n',
    "tests/editing/CMakeLists.txt": "",
    "tests/editing/machine/CMakeLists.txt": TESTED,
    "tests/editing/machine/machine_test.cpp": '#include "editing/machine/machine.h"\n#include "../../model/plan_builder.h"\n',
    "tests/editing/tools/CMakeLists.txt": TESTED,
    "tests/editing/tools/point_tool_test.cpp": '#include "editing/tools/point_tool.h"\n',
    "tests/editing/tools/tool_steps.cpp": "",
    "tests/app/CMakeLists.txt": "",
    "tests/app/core/CMakeLists.txt":
        "kestrow_add_test(view_test SOURCES view_test.cpp ${CMAKE_SOURCE_DIR}/tests/editing/tools/tool_steps.cpp)\n",
    "tests/app/core/view_test.cpp": '#include "app/core/view.h"\n',
    "tests/integration/CMakeLists.txt": TESTED + "add_dependencies(t pellorn)\n",
    "tests/integration/run_test.cpp": "",
    "tests/depthcalc/CMakeLists.txt": TESTED,
    "tests/depthcalc/depth_test.cpp": '#include "depthcalc/depth.h"\n',
    "tests/docs/CMakeLists.txt": TESTED,
    "tests/scripts/CMakeLists.txt": "",
}

EVERY_TEST_FOLDER = ["app/core", "depthcalc", "docs", "editing/machine", "editing/tools", "integration",
                     "model/change", "model/plan", "platform", "scripts"]

# changed paths, the selection
CASES = [
    # A tool's change runs its own tests and those of what stands over it.
    (["editing/tools/point_tool.cpp"], ["app/core", "editing/tools"]),
    (["app/core/view.cpp"], ["app/core"]),
    # A room of model/: itself and every room that depends on it, not the
    # room below it.
    (["model/change/commit.cpp"], ["app/core", "editing/machine", "editing/tools", "model/change"]),
    (["model/plan/plan.h"], ["app/core", "editing/machine", "editing/tools", "model"]),
    (["platform/files.cpp"], ["app/core", "depthcalc", "editing/machine", "editing/tools", "integration",
                              "model", "platform"]),
    # A library the tests run rather than include.
    (["solvers/regular/entry.cpp"], ["integration"]),
    # A program's entry without tests of its own: those of the folder above.
    (["depthcalc/program/main.cpp"], ["depthcalc"]),
    # A test file reaches the test folders that include or build it.
    (["tests/model/plan_builder.h"], ["editing/machine", "model"]),
    (["tests/editing/tools/tool_steps.cpp"], ["app/core", "editing/tools"]),
    (["tests/model/plan/plan_test.cpp", "tests/model/change/commit_test.cpp"], ["model/change", "model/plan"]),
    (["docs/manual.md"], ["docs"]),
    (["tests/scripts/touched_test.py"], ["scripts"]),
    # What reaches every test.
    ([], ["all"]),
    (["CMakeLists.txt"], ["all"]),
    (["scripts/test.sh"], ["all"]),
    (["model/change/commit.cpp", "scripts/test.sh"], ["all"]),
    (["bench/commit_bench.cpp"], ["all"]),
    (["siblings/stand_in.cpp"], ["all"]),
    (["tests/shared.h"], ["all"]),
    (["tests/CMakeLists.txt"], ["all"]),
    (["tests/data/plan.kvx"], ["all"]),
]


def write_tree(root, tree):
    for path, text in tree.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)


def labels_run(root, selection):
    """The test folders of the tree that TEST_FOLDERS=selection runs (the
    labels scripts/test.sh matches with ^(folder)(/|$))."""
    folders = touched_test_folders.test_folders(root)
    if selection == ["all"]:
        return set(folders)
    return {f for f in folders if any(f == s or f.startswith(s + "/") for s in selection)}


class FixtureTree(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = self.folder.name
        write_tree(self.root, TREE)

    def tearDown(self):
        self.folder.cleanup()

    def test_cases(self):
        with mock.patch.object(check_layering, "ALLOWED", TABLE):
            self.assertEqual(sorted(touched_test_folders.test_folders(self.root)),
                             sorted(EVERY_TEST_FOLDER + ["app", "editing", "model"]))
            for paths, expected in CASES:
                with self.subTest(paths=paths):
                    self.assertEqual(touched_test_folders.selection(self.root, paths), expected)

    def test_counted_from_the_merge_base(self):
        def git(*args):
            subprocess.run(["git", "-C", self.root, "-c", "user.name=t", "-c", "user.email=t@t", *args],
                           check=True, capture_output=True)

        def change(path, message):
            with open(os.path.join(self.root, path), "a", encoding="utf-8") as f:
                f.write("// changed\n")
            git("commit", "-qam", message)

        git("init", "-q", "-b", "main")
        git("add", ".")
        git("commit", "-qm", "tree")
        git("checkout", "-qb", "work")
        change("tests/model/plan/plan_test.cpp", "first")
        change("tests/depthcalc/depth_test.cpp", "second")
        git("checkout", "-q", "main")
        change("tests/platform/files_test.cpp", "main moves on")
        git("checkout", "-q", "work")

        def run(*args):
            result = subprocess.run(["bash", os.path.join(SCRIPTS, "touched_test_folders.sh"), "--root", self.root,
                                     *args], capture_output=True, text=True)
            self.assertEqual(result.returncode, 0, result.stderr)
            return result.stdout.strip()

        self.assertEqual(run("main"), "depthcalc model/plan")  # both commits, not main's own
        self.assertEqual(run("main", "work~1"), "model/plan")
        self.assertEqual(run("no-such-branch"), "all")


class SourceTree(unittest.TestCase):
    """The real layering table over the real tests."""

    def select(self, path):
        return touched_test_folders.selection(TOP, [path])

    def source_file(self, folder, name=None):
        """A file of the source folder (`name` wherever it lies below it)."""
        for place, _, files in sorted(os.walk(os.path.join(TOP, folder))):
            for file in sorted(files):
                if file.endswith(".cpp") and (name is None or file == name):
                    return os.path.relpath(os.path.join(place, file), TOP)
        self.fail(f"no {name or 'source file'} below {folder}/")

    def folders_including(self, prefix):
        """The test folders whose own files include a header of `prefix`."""
        def includes(path):
            with open(os.path.join(TOP, path), encoding="utf-8", errors="replace") as f:
                return f'#include "{prefix}' in f.read()
        tree = touched_test_folders.TestTree(TOP)
        return {folder for folder, paths in tree.owned.items()
                if any(path.endswith((".cpp", ".h")) and includes(path) for path in paths)}

    def test_a_tool_runs_the_tool_tests(self):
        selection = self.select(self.source_file("editing/tools"))
        run = labels_run(TOP, selection)
        self.assertTrue(self.folders_including("editing/tools/") <= run, selection)
        # The tests of the tools and of the machine and digitiser driven
        # through a view, not those of the rooms below the tools.
        for over in ("editing/tools", "editing/machine", "editing/digitiser", "app/core"):
            self.assertIn(over, run, selection)
        for below in ("model", "model/change", "editing/edits", "editing/imports", "platform", "solvers/regular",
                      "batch", "depthcalc"):
            self.assertNotIn(below, run, selection)

    def test_the_model_runs_every_folder_over_it(self):
        selection = self.select(self.source_file("model", "document_commit.cpp"))
        run = labels_run(TOP, selection)
        for over in ("computation", "computation/results", "editing/edits", "editing/machine", "editing/tools",
                     "editing/digitiser", "app/core", "app/qt", "integration", "fuzz", "model/change"):
            self.assertIn(over, run, selection)
        # The rooms of model/ below the change channel keep their tests out.
        for below in ("model/numbers", "model/geometry", "platform", "platform/headless", "solvers/regular", "batch",
                      "depthcalc"):
            self.assertNotIn(below, run, selection)

    def test_the_platform_runs_nearly_everything(self):
        selection = self.select("platform/files.cpp")
        self.assertNotEqual(selection, ["all"])
        missed = labels_run(TOP, ["all"]) - labels_run(TOP, selection)
        self.assertTrue(missed <= {"smoke", "scripts"}, missed)


if __name__ == "__main__":
    unittest.main()
