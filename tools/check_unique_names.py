#!/usr/bin/env python3
"""Refuses two source files of one base name anywhere in the tree: a search for
a file name must land on the one file it means.

Usage: check_unique_names.py [ROOT]   (exit 1 and the paths of each shared name)
"""
import os
import sys

SOURCE_EXTENSIONS = (".cpp", ".h", ".cc", ".hpp", ".c")


def shared_names(root):
    by_name = {}
    for folder, dirs, files in os.walk(root):
        # Build trees, version control and scratch folders are not the project's sources.
        dirs[:] = sorted(d for d in dirs if not d.startswith((".", "build")))
        for f in files:
            if f.endswith(SOURCE_EXTENSIONS):
                rel = os.path.relpath(os.path.join(folder, f), root)
                by_name.setdefault(f, []).append(rel)
    return {n: sorted(p) for n, p in sorted(by_name.items()) if len(p) > 1}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    shared = shared_names(root)
    for name, paths in shared.items():
        print(f"{name} is the name of {len(paths)} files: {' '.join(paths)}", file=sys.stderr)
    return 1 if shared else 0


if __name__ == "__main__":
    sys.exit(main())
