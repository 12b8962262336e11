#!/usr/bin/env python3
"""Checks the include graph of the sources against the layering of the design notes.

Reads every `#include "..."` and `#include <Q...>` line of the source folders and
fails when
  - a file stands at the top of a folder split into rooms (beside its rooms),
  - a folder includes a folder it may not include (one above it, or a sibling
    program's code),
  - code outside the Qt folders includes a Qt header,
  - files include each other, directly or through a longer cycle; a header
    and its source file count as one unit (x.h and x.cpp), so a.cpp including
    b.h while b.cpp includes a.h is a cycle too.
Each offending include is printed as path:line. Includes listed in the
exceptions file are known and allowed until they are mended.

    check_layering.py [--root DIR] [--exceptions FILE]
"""

import argparse
import os
import re
import sys

# What each folder may include besides itself: the links its code needs, no
# more (a new link is a decision, written here). A file belongs to the
# longest folder of this table that its path starts with; tests/ and bench/
# are not checked (they pick the backends). Folders below app/ are ordered:
# the main program's subsystems over the model, the model over the
# platform; the solver libraries and the two small programs stand on the
# platform only.
# The solvers' numerics by concern: the threading at the bottom, the dense
# LU over it, the boundary-element system over both; the options, progress
# sink and vector forms of the folder itself under the last two.
NUMERICS = "solvers/common/numerics"
NUMERICS_THREADING = NUMERICS + "/threading"
NUMERICS_LU = NUMERICS + "/dense_lu"
NUMERICS_BEM = NUMERICS + "/boundary_elements"
ALLOWED = {
    "platform": [],
    "platform/qt": ["platform"],
    "platform/headless": ["platform"],
    NUMERICS: [],
    NUMERICS_THREADING: [],
    NUMERICS_LU: [NUMERICS_THREADING, NUMERICS],
    NUMERICS_BEM: [NUMERICS_LU, NUMERICS_THREADING, NUMERICS],
    "solvers/common": [NUMERICS, NUMERICS_BEM, "platform"],
    "solvers/client": ["solvers/common", "platform"],
    "solvers/irregular": ["solvers/common", NUMERICS, NUMERICS_BEM],
    "solvers/regular": ["solvers/common", NUMERICS, NUMERICS_BEM],
    # model/ in rooms: the plan's records and tables over the plane
    # geometry and the numbers, the result parts beside them, the file
    # formats over both, the change channel (the document, its door and
    # commits) over all. Nothing lives at the top of model/ but the rooms.
    "model": [],
    "model/numbers": [],
    "model/geometry": ["platform"],
    "model/plan": ["model/geometry", "model/numbers", "platform"],
    "model/results": ["model/geometry", "model/numbers", "platform"],
    "model/files": ["model/results", "model/plan", "platform"],
    "model/change": ["model/files", "model/results", "model/plan", "model/geometry", "platform"],
    "computation/contours": ["model/change", "model/results", "model/plan", "model/geometry"],
    "computation": ["editing/modes", "model/change", "model/files", "model/results", "model/plan", "model/geometry",
                    "model/numbers", "solvers/client", "solvers/common", "platform"],
    "computation/results": ["computation", "computation/contours", "model/change", "model/results", "model/geometry",
                            "model/numbers", "platform"],
    "display": ["editing/modes", "model/change", "model/results", "model/plan", "model/geometry", "model/numbers",
                "platform"],
    # editing/ in rooms: the tools and the digitiser over the tool machine,
    # the machine over the plan edits and the mode table; the imports reach
    # the plan through their own commit. The machine holds the view's tool
    # state and answers the result commands' requests (computation/) on it;
    # the result commands and the result layers name the modes of the mode
    # table. Nothing lives at the top of editing/ but the rooms.
    "editing": [],
    "editing/modes": [],
    "editing/edits": ["display", "model/change", "model/plan", "model/geometry", "model/numbers", "platform"],
    "editing/imports": ["editing/modes", "model/change", "model/plan", "model/geometry", "model/numbers", "platform"],
    "editing/machine": ["editing/edits", "editing/modes", "display", "computation", "model/change", "model/results",
                        "model/plan", "model/geometry", "platform"],
    "editing/tools": ["editing/machine", "editing/edits", "editing/modes", "display", "computation/results",
                      "computation", "model/change", "model/results", "model/plan", "model/geometry", "model/numbers",
                      "platform"],
    "editing/digitiser": ["editing/machine", "editing/edits", "editing/modes", "model/change", "model/plan",
                          "model/geometry", "model/numbers", "platform"],
    "app/core": ["editing/tools", "editing/digitiser", "editing/imports", "editing/machine", "editing/edits",
                 "editing/modes", "display", "computation/results", "computation", "computation/contours",
                 "model/change", "model/files", "model/plan", "model/geometry", "model/numbers", "platform"],
    "app/qt": ["app/core", "computation/results", "computation", "editing/modes", "model/plan", "platform",
               "solvers/client", "platform/qt"],
    "app": ["app/core", "app/qt", "display", "platform", "platform/qt"],
    "batch": ["solvers/client", "solvers/common", "platform"],
    "batch/qt": ["batch", "solvers/client", "platform", "platform/qt"],
    "batch/app": ["batch", "batch/qt"],
    "depthcalc": ["platform"],
    "depthcalc/qt": ["depthcalc", "platform", "platform/qt"],
    "depthcalc/program": ["depthcalc/qt", "platform/qt"],
    "siblings": [],
}

# Folders split into rooms: once a room of theirs stands in the tree, every
# file of theirs is in a room, none at their top.
IN_ROOMS = ["editing", "model"]

# Folders whose code may include Qt: the Qt folders and the programs' entry
# points above them.
QT_FOLDERS = ["app", "batch/qt", "batch/app", "depthcalc/qt", "depthcalc/program", "platform/qt"]

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
PROJECT_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
QT_INCLUDE = re.compile(r'^\s*#\s*include\s*<(Q[A-Za-z]\w*(?:/[^>]*)?)>')


def owner(path, table):
    """The longest folder of the table that holds the path, or None."""
    best = None
    for folder in table:
        if path.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return best


def dependants(folders, table=None):
    """The folders of the table whose code may reach one of `folders`, directly
    or through others, the folders themselves included."""
    table = ALLOWED if table is None else table
    reached = set(folders)
    grown = True
    while grown:
        grown = False
        for folder, links in table.items():
            if folder not in reached and reached.intersection(links):
                reached.add(folder)
                grown = True
    return reached


def unit(path):
    """A header and its source file form one unit: the path without its suffix."""
    return os.path.splitext(path)[0]


def source_files(root):
    for top in sorted({folder.split("/")[0] for folder in ALLOWED}):
        base = os.path.join(root, top)
        for folder, dirs, files in os.walk(base):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def resolve(root, including, name):
    """The project file an include names: from the top folder, else beside the including file."""
    for candidate in (name, os.path.join(os.path.dirname(including), name)):
        candidate = os.path.normpath(candidate).replace(os.sep, "/")
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def read_includes(root, path):
    """(line number, project file or None, Qt header or None) for each include of the file."""
    found = []
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            project = PROJECT_INCLUDE.match(line)
            if project:
                target = resolve(root, path, project.group(1))
                if target:
                    found.append((number, target, None))
                continue
            qt = QT_INCLUDE.match(line)
            if qt:
                found.append((number, None, qt.group(1)))
    return found


def read_exceptions(path):
    """Known violations, one "from -> to" a line; '#' starts a comment."""
    known = set()
    if not path:
        return known
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            source, arrow, target = line.partition("->")
            if not arrow:
                raise SystemExit(f"{path}: not a 'from -> to' line: {line}")
            known.add((source.strip(), target.strip()))
    return known


def beside_rooms(root, path):
    """The problem of a file at the top of a folder split into rooms, or None."""
    folder = os.path.dirname(path)
    if folder not in IN_ROOMS:
        return None
    rooms = [room for room in ALLOWED if room.startswith(folder + "/")]
    if not any(os.path.isdir(os.path.join(root, room)) for room in rooms):
        return None
    return f"{path}: a file at the top of {folder}/, which holds only its rooms"


def layer_problems(path, number, target, qt_header):
    source_folder = owner(path, ALLOWED)
    if qt_header:
        if owner(path, QT_FOLDERS) is None:
            return f"{path}:{number}: Qt include <{qt_header}> outside the Qt folders"
        return None
    target_folder = owner(target, ALLOWED)
    if target_folder is None or target_folder == source_folder:
        return None
    if target_folder not in ALLOWED[source_folder]:
        return (f'{path}:{number}: include "{target}": {source_folder}/ may not include '
                f"{target_folder}/")
    return None


def cycles(graph):
    """The strongly connected groups of more than one file (Tarjan, iterative)."""
    index, low, on_stack, stack, groups = {}, {}, set(), [], []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in graph:
                    continue
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph[child]))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                if len(group) > 1:
                    groups.append(sorted(group))
    return groups


def check(root, known):
    problems = []
    graph = {}
    whole_graph = {}
    lines = {}
    used = set()
    excused_units = []
    for path in source_files(root):
        stray = beside_rooms(root, path)
        if stray:
            problems.append(stray)
        graph.setdefault(unit(path), set())
        whole_graph.setdefault(unit(path), set())
        for number, target, qt_header in read_includes(root, path):
            edge = (path, target if target else f"<{qt_header}>")
            problem = layer_problems(path, number, target, qt_header)
            if target and unit(target) != unit(path):
                whole_graph.setdefault(unit(path), set()).add(unit(target))
            if edge in known:
                if problem:
                    used.add(edge)
                elif target:
                    excused_units.append((edge, unit(path), unit(target)))
                continue
            if problem:
                problems.append(problem)
            if target and unit(target) != unit(path):
                graph.setdefault(unit(path), set()).add(unit(target))
                lines.setdefault((unit(path), unit(target)), []).append(f'{path}:{number}: include "{target}"')
    for group in cycles(graph):
        members = set(group)
        problems.append("include cycle between " + ", ".join(group) + ":")
        for source in group:
            for target in sorted(graph[source] & members):
                problems.extend("  " + line for line in lines[(source, target)])
    for group in cycles(whole_graph):
        members = set(group)
        used.update(edge for edge, source, target in excused_units
                    if source in members and target in members)
    stale = sorted(known - used)
    return problems, stale


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    parser.add_argument("--exceptions", help="file of known violations, one 'from -> to' a line")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    problems, stale = check(root, read_exceptions(args.exceptions))
    for edge in stale:
        print(f"note: known violation no longer present, remove it from the exceptions: "
              f"{edge[0]} -> {edge[1]}")
    for problem in problems:
        print(problem)
    if problems:
        print(f"layering check failed: {sum(1 for p in problems if not p.startswith('  '))} problem(s)")
        return 1
    print("layering check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
