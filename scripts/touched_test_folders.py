#!/usr/bin/env python3
"""The test folders a change reaches, for a run of part of the suite.

    touched_test_folders.py [--root DIR] BASE [HEAD]
        the change from the merge base of BASE and HEAD (default HEAD) to HEAD
    touched_test_folders.py [--root DIR] --files PATH...
        a change of these paths (relative to the root; they need not exist)

Prints the test folders below tests/ as scripts/test.sh's TEST_FOLDERS takes
them, apart by spaces (a folder stands for its subfolders too), or "all".

A changed source file reaches the folder of the layering table
(check_layering.py) that holds it and every folder whose code may include
that one, directly or through others. A folder's tests are those of the
same path below tests/ and those that include a file of the folder (in their
files or in the files of other test folders that they include or build) or
name a target of the folder's code in their CMakeLists.txt (to link or run); a folder with
neither has the tests of the nearest folder above it that has tests. A
changed test file reaches its own test folder and every test folder that
includes or builds it.

"all" stands for a change of the build, the scripts, the test data or the
files every test shares (at the top of tests/), for a source folder without
tests, for an empty change and for a base git cannot compare with.
"""

import argparse
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layering  # noqa: E402

ALL = "all"
TESTS = "tests"
# Folders at the top that hold tests of their own but whose change reaches
# further than their tests: the scripts build and run the suite.
REACHES_ALL = {"scripts"}
# Test folders whose change reaches every test.
SHARED_TEST_FOLDERS = {"data"}
SOURCE_SUFFIXES = check_layering.SOURCE_SUFFIXES
CMAKE_TEST_FILE = re.compile(r"\$\{CMAKE_SOURCE_DIR\}/(tests/[^\s\")]+)")


def test_folders(root):
    """Every folder below tests/ with a CMakeLists.txt, as a path below tests/."""
    found = []
    base = os.path.join(root, TESTS)
    for folder, dirs, files in os.walk(base):
        dirs.sort()
        if folder != base and "CMakeLists.txt" in files:
            found.append(os.path.relpath(folder, base).replace(os.sep, "/"))
    return found


def holding_folder(path, folders):
    """The deepest of `folders` that holds `path` (or is it), or None."""
    best = None
    for folder in folders:
        if (path == folder or path.startswith(folder + "/")) and (best is None or len(folder) > len(best)):
            best = folder
    return best


# A target the build defines: its name and, for a library of a subfolder's
# files, that subfolder.
TARGET_DEFINITION = re.compile(
    r"\b(?:add_library|add_executable|add_custom_target|kestrow_glob_library|solver_static_library)"
    r"\(\s*([A-Za-z_][\w-]*)(?:\s+\$\{CMAKE_CURRENT_SOURCE_DIR\}/([\w/]+))?")
WORD = re.compile(r"[A-Za-z_][\w-]*")


def cmake_text(path):
    """A CMakeLists.txt without its comments."""
    with open(path, encoding="utf-8", errors="replace") as f:
        return "\n".join(line.split("#", 1)[0] for line in f)


def source_targets(root):
    """The source folder of the table that each target of the build outside
    tests/ is made of."""
    targets = {}
    for folder, dirs, files in os.walk(root):
        relative = os.path.relpath(folder, root).replace(os.sep, "/")
        if relative == ".":
            dirs[:] = [d for d in dirs if d != TESTS and not d.startswith((".", "build"))]
            continue
        if "CMakeLists.txt" not in files:
            continue
        for name, subfolder in TARGET_DEFINITION.findall(cmake_text(os.path.join(folder, "CMakeLists.txt"))):
            place = relative + ("/" + subfolder if subfolder else "")
            source = check_layering.owner(place + "/CMakeLists.txt", check_layering.ALLOWED)
            if source:
                targets[name] = source
    return targets


class TestTree:
    """The test folders of a tree and what each of them reaches into."""

    def __init__(self, root):
        self.root = root
        self.folders = test_folders(root)
        self.owned = {folder: [] for folder in self.folders}  # files below tests/ of each folder
        for folder, _, files in os.walk(os.path.join(root, TESTS)):
            for name in files:
                path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
                owner = holding_folder(path[len(TESTS) + 1:], self.folders)
                if owner:
                    self.owned[owner].append(path)
        targets = source_targets(root)
        self.uses = {}  # the project files each test folder includes or builds
        self.source_uses = {}  # the source folders each test folder includes, links or runs
        for folder in self.folders:
            cmake = cmake_text(os.path.join(root, TESTS, folder, "CMakeLists.txt"))
            self.uses[folder] = self._reach(folder, CMAKE_TEST_FILE.findall(cmake))
            self.source_uses[folder] = (
                {check_layering.owner(path, check_layering.ALLOWED)
                 for path in self.uses[folder] if not path.startswith(TESTS + "/")}
                | {targets[word] for word in WORD.findall(cmake) if word in targets}) - {None}

    def _reach(self, folder, built):
        """The project files the folder's test files and the test files it
        builds (`built`) include, through the test files of any folder: test
        files and source files alike."""
        reached = set()
        work = [path for path in self.owned[folder] if path.endswith(SOURCE_SUFFIXES)] + built
        while work:
            path = work.pop()
            if path in reached or not os.path.isfile(os.path.join(self.root, path)):
                continue
            reached.add(path)
            if path.startswith(TESTS + "/") and path.endswith(SOURCE_SUFFIXES):
                work += [target for _, target, _ in check_layering.read_includes(self.root, path) if target]
        return reached

    def nearest_tests(self, folder):
        """The test folder of the path, else of the nearest folder above it
        that has tests, or None."""
        while folder:
            if folder in self.owned:
                return folder
            folder = folder.rpartition("/")[0]
        return None

    def reaching_source(self, folders):
        """The test folders that include, link or run code of the source folders."""
        return {test for test, sources in self.source_uses.items() if sources & set(folders)}

    def reaching_test_file(self, path):
        return {test for test, paths in self.uses.items() if path in paths}


def reached_by(tree, path):
    """The test folders a change of `path` reaches, or None for all of them."""
    top, slash, rest = path.partition("/")
    if not slash:
        return None  # the build's and the repository's own files
    if top == TESTS:
        test_path = rest
        owner = holding_folder(test_path, tree.folders)
        if owner is None or test_path.split("/")[0] in SHARED_TEST_FOLDERS:
            return None
        return {owner} | tree.reaching_test_file(path)
    source = check_layering.owner(path, check_layering.ALLOWED)
    if source is None:
        if top in REACHES_ALL or top not in tree.owned:
            return None
        return {top}  # a folder outside the code with tests of its own (the manuals)
    reached = check_layering.dependants({source})
    selected = (set(reached) & set(tree.owned)) | tree.reaching_source(reached)
    if not selected & ({source} | tree.reaching_source({source})):
        # No tests of its own path and none that include it: those of the
        # folder above it (a program's entry), if any.
        nearest = tree.nearest_tests(source)
        if nearest is None:
            return None
        selected.add(nearest)
    return selected


def selection(root, paths):
    """The test folders of the change of `paths`: a sorted list without the
    folders a selected folder above them holds, or [ALL]."""
    if not paths:
        return [ALL]
    tree = TestTree(root)
    selected = set()
    for path in paths:
        reached = reached_by(tree, path)
        if reached is None:
            return [ALL]
        selected |= reached
    return sorted(folder for folder in selected
                  if not any(folder.startswith(other + "/") for other in selected))


def changed_paths(root, base, head):
    """The paths the change from the merge base of `base` and `head` to
    `head` touches (both sides of a move), or None when git cannot tell."""
    def git(*args):
        return subprocess.run(["git", "-C", root, *args], capture_output=True, text=True)
    merge_base = git("merge-base", base, head)
    if merge_base.returncode != 0:
        return None
    diff = git("diff", "--name-only", "--no-renames", merge_base.stdout.strip(), head)
    if diff.returncode != 0:
        return None
    return [line for line in diff.stdout.splitlines() if line]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--files", nargs="+", help="the changed paths, relative to the root")
    parser.add_argument("base", nargs="?", help="the commit whose merge base with HEAD the change starts at")
    parser.add_argument("head", nargs="?", default="HEAD")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    if args.files is not None:
        paths = args.files
    elif args.base:
        paths = changed_paths(root, args.base, args.head)
    else:
        parser.error("give BASE or --files")
    print(" ".join(selection(root, paths) if paths is not None else [ALL]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
