#!/usr/bin/env python3
"""Checks that the includes of the sources follow the layering.

The layers, lowest first, are engine, ioc, framework, app, game and main: a file may include only
from its own layer and the layers before it. Inside engine/, framework/ and game/ the folders
(engine's sub-folders, framework's packages, game's folders) must form an order too: no two of
them may include each other, neither directly nor round a longer loop.

    tools/check_layering.py              checks the tree this script belongs to
    tools/check_layering.py --root DIR   checks the tree at DIR

Prints every offending include as "file:line: include" under the rule it breaks, and exits 1
when there is any. Only the standard library is used.
"""

import argparse
import os
import re
import sys

LAYERS = ["engine", "ioc", "framework", "app", "game", "main"]
# The layers whose folders are packages of their own, ordered among themselves.
FOLDER_LAYERS = ["engine", "framework", "game"]
SOURCE_EXTENSIONS = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def source_files(root):
    for layer in LAYERS:
        for folder, _, names in os.walk(os.path.join(root, layer)):
            for name in sorted(names):
                if name.endswith(SOURCE_EXTENSIONS):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def includes(root, path):
    """The (line number, included path relative to the root) of each quoted include."""
    with open(os.path.join(root, path), encoding="utf-8") as source:
        for number, line in enumerate(source, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            included = match.group(1)
            beside = os.path.normpath(os.path.join(os.path.dirname(path), included))
            if not included.split("/")[0] in LAYERS and os.path.exists(os.path.join(root, beside)):
                included = beside.replace(os.sep, "/")
            yield number, included


def folder_of(path):
    """The ordered folder a path belongs to ("game/depot"), or None outside FOLDER_LAYERS."""
    parts = path.split("/")
    if parts[0] not in FOLDER_LAYERS or len(parts) < 3:
        return None
    return parts[0] + "/" + parts[1]


def loops(edges):
    """The groups of folders that reach each other (Tarjan's strongly connected components)."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for target in sorted(edges.get(node, {})):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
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

    for node in sorted(edges):
        if node not in index:
            visit(node)
    return groups


def check(root):
    """The report lines of every broken rule; empty when the tree is layered."""
    upward = []
    edges = {}  # folder -> included folder -> ["file:line: include", ...]
    for path in source_files(root):
        layer = path.split("/")[0]
        for number, included in includes(root, path):
            where = f"{path}:{number}: {included}"
            target_layer = included.split("/")[0]
            if target_layer not in LAYERS:
                continue
            if LAYERS.index(target_layer) > LAYERS.index(layer):
                upward.append(f"  {where}  ({layer} may not include {target_layer})")
                continue
            source, target = folder_of(path), folder_of(included)
            if source and target and source != target:
                edges.setdefault(source, {}).setdefault(target, []).append(where)

    report = []
    if upward:
        report.append("Includes from a lower layer to a higher one:")
        report += upward
    for group in loops(edges):
        report.append("Folders that include each other: " + " <-> ".join(group))
        for source in group:
            for target in group:
                for where in edges.get(source, {}).get(target, []):
                    report.append(f"  {where}  ({source} -> {target})")
    return report


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                        help="the source tree to check (default: this script's tree)")
    args = parser.parse_args()
    if not os.path.isdir(args.root):
        print(f"check_layering: no such folder: {args.root}", file=sys.stderr)
        return 2
    report = check(args.root)
    for line in report:
        print(line)
    return 1 if report else 0


if __name__ == "__main__":
    sys.exit(main())
