#!/usr/bin/env python3
"""The layer check on a scratch copy of host/, framework/ and game/: the tree
passes, each include planted against the order is refused with its file and
header named, includes along the order pass, and an allowance the tree no
longer needs (a two-way pair, an exception of the records and rules) is
refused."""
import os
import shutil
import subprocess
import sys
import tempfile

CHECK, REPO = sys.argv[1], sys.argv[2]
sys.dont_write_bytecode = True  # nothing written beside the tools
sys.path.insert(0, os.path.dirname(os.path.abspath(CHECK)))
import check_layers as layers  # noqa: E402  (found through the path above)

PLANTED = "Planted.cpp"
CASES = [
    # (what, folder of the planted file, header it includes, refused?, words the message must hold)
    ("a screen header from the game state", "game/state", "game/screen/GameForm.h", True,
     ["game/state/Planted.cpp", "game/screen/GameForm.h", "records and rules"]),
    ("a window header from a sweet's rules", "game/sweets", "game/windows/SubForm.h", True,
     ["game/sweets/Planted.cpp", "game/windows/SubForm.h"]),
    ("the start-up from a feature", "game/floor", "game/main/StartUp.h", True,
     ["game/floor/Planted.cpp", "game/main/StartUp.h", "start-up"]),
    ("a later feature folder outside the two-way pairs", "game/boot", "game/contest/Concours.h", True,
     ["game/boot/Planted.cpp", "game/contest/Concours.h", "comes before"]),
    ("the game from the framework", "framework/core", "game/state/AppData.h", True,
     ["framework/core/Planted.cpp", "game/state/AppData.h"]),
    ("the framework from the host", "host/api", "framework/core/Links.h", True,
     ["host/api/Planted.cpp", "framework/core/Links.h"]),
    ("a folder with no place in the order", "game/zz", "game/state/AppData.h", True,
     ["game/zz", "no place"]),
    ("the records from a screen", "game/screen", "game/state/AppData.h", False, []),
    ("an earlier feature folder", "game/online", "game/boot/Main.h", False, []),
    ("the features from the start-up", "game/main", "game/screen/GameForm.h", False, []),
    ("the framework from the game", "game/save", "framework/core/Links.h", False, []),
]


def scratch():
    root = tempfile.mkdtemp()
    for top in ("host", "framework", "game"):
        shutil.copytree(os.path.join(REPO, top), os.path.join(root, top),
                        ignore=shutil.ignore_patterns("*.png", "*.txt", "*.json", "*.bin"))
    return root


def run(root):
    r = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
    return r.returncode, r.stdout + r.stderr


failed = []


def expect(what, got, refused, words):
    rc, out = got
    if rc != (1 if refused else 0) or any(w not in out for w in words):
        failed.append(f"FAIL {what}: exit {rc} (wanted {1 if refused else 0}), output:\n{out}")


root = scratch()
try:
    expect("the tree as it is", run(root), False, [])
    for what, where, header, refused, words in CASES:
        planted = os.path.join(root, where, PLANTED)
        os.makedirs(os.path.dirname(planted), exist_ok=True)
        with open(planted, "w") as fh:
            fh.write(f'#include "{header}"\n')
        expect(what, run(root), refused, words)
        os.remove(planted)

    # A two-way pair whose upward includes are gone is refused until struck off.
    low, high = sorted(layers.TWO_WAY)[0]
    lines = {}
    for path, n, inc in layers.includes(root, "game"):
        if layers.folder(path) == low and layers.folder(inc) == high:
            lines.setdefault(path, set()).add(n)
    for path, numbers in lines.items():
        with open(os.path.join(root, path), encoding="utf-8") as fh:
            kept = [l for i, l in enumerate(fh, 1) if i not in numbers]
        with open(os.path.join(root, path), "w", encoding="utf-8") as fh:
            fh.writelines(kept)
    expect("a two-way pair no longer used", run(root), True, [f"game/{low} no longer includes game/{high}"])
finally:
    shutil.rmtree(root)

for f in failed:
    print(f)
sys.exit(1 if failed else 0)
