#!/usr/bin/env python3
"""Fails when an include in engine/ or game/ runs against the folder order in ARCHITECTURE.md."""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"(engine|game)/([^/"]+)/')
ROW = re.compile(r"^\|\s*([^|]+?)\s*\|\s*([^|]+?)\s*\|\s*$")


def read_tables(text):
    """Ranks per tree and the allowed crossings, from the document's sections."""
    ranks, crossings, section = {}, set(), None
    for line in text.splitlines():
        if line.startswith("## "):
            section = line[3:].strip()
            continue
        row = ROW.match(line)
        if not row or set(row.group(1)) <= set("-: ") or row.group(1) in ("rank", "file"):
            continue
        if section in ("engine/", "game/"):
            tree = ranks.setdefault(section.rstrip("/"), {})
            for folder in row.group(2).split(","):
                tree[folder.strip()] = int(row.group(1))
        elif section and section.startswith("Crossings"):
            crossings.add((row.group(1), row.group(2)))
    return ranks, crossings


def offence(path, tree, folder, target_tree, target, ranks):
    if tree == "engine" and target_tree == "game":
        return "engine/ never includes game/"
    if target_tree != tree or target == folder:
        return None
    order = ranks[tree]
    if folder not in order:
        return f"folder {tree}/{folder} has no rank"
    if target not in order:
        return f"folder {tree}/{target} has no rank"
    if order[target] >= order[folder]:
        return f"{tree}/{folder} (rank {order[folder]}) may not include {tree}/{target} (rank {order[target]})"
    return None


def check(root):
    ranks, crossings = read_tables((root / "ARCHITECTURE.md").read_text())
    failures = []
    for tree in ("engine", "game"):
        for path in sorted((root / tree).rglob("*")):
            if path.suffix not in (".h", ".cpp") or len(path.relative_to(root).parts) < 3:
                continue
            rel = path.relative_to(root).as_posix()
            folder = path.relative_to(root).parts[1]
            for number, line in enumerate(path.read_text().splitlines(), 1):
                match = INCLUDE.match(line)
                if not match or (rel, match.group(2)) in crossings:
                    continue
                why = offence(rel, tree, folder, match.group(1), match.group(2), ranks)
                if why:
                    failures.append(f"{rel}:{number}: {line.strip()}: {why}")
    return failures


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    failures = check(root)
    for failure in failures:
        print(failure, file=sys.stderr)
    if failures:
        print(f"{len(failures)} include(s) against ARCHITECTURE.md", file=sys.stderr)
        return 1
    print("includes follow ARCHITECTURE.md")
    return 0


if __name__ == "__main__":
    sys.exit(main())
