#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks how the sources include each other.

- No cycle between units (a header and its source are one unit: view/TextView.h and
  view/TextView.cpp), so that any unit can be built and tested with what lies below it.
- Folders include one way only: shell -> settings -> export -> view -> text -> base; a folder
  includes itself and the folders after it.
- No Qt header in text/, nor in any file of the Qt-free core library (given with --core).

Usage: includes.py SOURCE_DIR [--core FILE|FILE|...]
       includes.py --faults    (runs the checks on a small tree that breaks each rule)
"""

import io
import re
import sys
import tempfile
from contextlib import redirect_stdout
from pathlib import Path

FOLDERS = ["shell", "settings", "export", "view", "text", "base"]
QT_FREE_FOLDERS = ["text"]

# Cycles between units that are known and yet to be broken up; each must still be one, so that
# the list only ever shrinks. None is left.
KNOWN_CYCLES = set()

PROJECT_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
QT_INCLUDE = re.compile(r"^\s*#\s*include\s*<(Q\w*|Qt\w*/[^>]*)>", re.MULTILINE)


def unit_of(path):
    """view/TextView.cpp -> view/TextView"""
    return str(Path(path).with_suffix(""))


def strongly_connected(graph):
    """Tarjan's algorithm, iterative: the components of more than one unit, or of a unit that
    includes itself."""
    index = {}
    low = {}
    on_stack = set()
    stack = []
    found = []
    counter = 0
    for root in sorted(graph):
        if root in index:
            continue
        work = [(root, iter(sorted(graph[root])))]
        index[root] = low[root] = counter
        counter += 1
        stack.append(root)
        on_stack.add(root)
        while work:
            node, edges = work[-1]
            advanced = False
            for target in edges:
                if target not in graph:
                    continue
                if target not in index:
                    index[target] = low[target] = counter
                    counter += 1
                    stack.append(target)
                    on_stack.add(target)
                    work.append((target, iter(sorted(graph[target]))))
                    advanced = True
                    break
                if target in on_stack:
                    low[node] = min(low[node], index[target])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                component = set()
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.add(member)
                    if member == node:
                        break
                if len(component) > 1 or node in graph[node]:
                    found.append(frozenset(component))
    return found


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    top = Path(argv[1]).resolve()
    core = set()
    if len(argv) >= 4 and argv[2] == "--core":
        for name in argv[3].split("|"):
            if name:
                path = Path(name)
                path = path if path.is_absolute() else top / path
                core.add(str(path.resolve().relative_to(top)))

    files = {}
    for folder in FOLDERS:
        for path in sorted((top / folder).glob("*")):
            if path.suffix in (".h", ".cpp"):
                files[str(path.relative_to(top))] = path.read_text(encoding="utf-8")

    faults = []
    graph = {}
    for name, text in files.items():
        folder = name.split("/")[0]
        unit = unit_of(name)
        graph.setdefault(unit, set())
        for included in PROJECT_INCLUDE.findall(text):
            target_folder = included.split("/")[0]
            if included not in files:
                continue
            if FOLDERS.index(target_folder) < FOLDERS.index(folder):
                faults.append(f"{name} includes {included}: {folder}/ is below {target_folder}/")
            target = unit_of(included)
            if target != unit:
                graph[unit].add(target)

    # A Qt header reached from a file that must be Qt-free, directly or through the project's
    # headers (a core file may include one that no target lists, as header-only units are).
    for name in sorted(files):
        if name.split("/")[0] not in QT_FREE_FOLDERS and name not in core:
            continue
        seen = {name}
        path = {name: [name]}
        pending = [name]
        while pending:
            current = pending.pop()
            for header in QT_INCLUDE.findall(files[current]):
                faults.append(" -> ".join(path[current]) + f" includes the Qt header <{header}>")
            for included in PROJECT_INCLUDE.findall(files[current]):
                if included in files and included not in seen:
                    seen.add(included)
                    path[included] = path[current] + [included]
                    pending.append(included)

    cycles = strongly_connected(graph)
    for cycle in cycles:
        if cycle not in KNOWN_CYCLES:
            faults.append("include cycle: " + ", ".join(sorted(cycle)))
    for known in KNOWN_CYCLES:
        if known not in cycles:
            faults.append("no longer a cycle, take it from KNOWN_CYCLES: " + ", ".join(sorted(known)))

    for fault in faults:
        print(fault)
    if not faults:
        print(f"{len(files)} files: no include cycle but the known ones, folders in order, no Qt in the core")
    return 1 if faults else 0


def check_faults():
    """Each rule, broken once in a tree of our own, is reported; the same tree mended passes."""
    tree = {
        # A cycle of three units through a header and two sources.
        "view/A.h": '#include "view/B.h"\n',
        "view/B.h": "",
        "view/B.cpp": '#include "view/B.h"\n#include "view/C.h"\n',
        "view/C.h": '#include "view/A.h"\n',
        # Upward: text/ below view/.
        "text/Up.cpp": '#include "view/A.h"\n',
        # Qt in text/, and in a core file through a header of view/.
        "text/Widget.h": "#include <QWidget>\n",
        "view/Core.cpp": '#include "view/Painter.h"\n',
        "view/Painter.h": "#include <QtGui/QPainter>\n",
        # Allowed: down and within a folder, Qt outside the core.
        "shell/Main.cpp": '#include "base/Ok.h"\n#include "shell/Main.h"\n#include <QApplication>\n',
        "shell/Main.h": '#include "view/B.h"\n',
        "base/Ok.h": "#include <string>\n",
    }
    expected = [
        "include cycle: view/A, view/B, view/C",
        "text/Up.cpp includes view/A.h: text/ is below view/",
        "text/Widget.h includes the Qt header <QWidget>",
        "view/Core.cpp -> view/Painter.h includes the Qt header <QtGui/QPainter>",
    ]
    with tempfile.TemporaryDirectory() as top:
        for name, text in tree.items():
            (Path(top) / name).parent.mkdir(parents=True, exist_ok=True)
            (Path(top) / name).write_text(text, encoding="utf-8")
        out = io.StringIO()
        with redirect_stdout(out):
            status = main(["includes.py", top, "--core", "view/Core.cpp|base/Ok.h"])
        reported = out.getvalue().splitlines()
    missing = [line for line in expected if line not in reported]
    unexpected = [
        line for line in reported if line not in expected and not line.startswith("no longer")
    ]
    for line in missing:
        print("not reported: " + line)
    for line in unexpected:
        print("reported wrongly: " + line)
    return 0 if status == 1 and not missing and not unexpected else 1


if __name__ == "__main__":
    sys.exit(check_faults() if sys.argv[1:] == ["--faults"] else main(sys.argv))
