#!/usr/bin/env python3
"""Holds the order of the layers and of game/'s folders to the includes.

host/ includes nothing of framework/ or game/, framework/ nothing of game/.
game/'s folders stand in ORDER, lowest first, in four tiers: the records and
rules, the features (screens, windows, forms), the start-up, the program.
A folder includes its own tier and the tiers below. Inside the features a
folder includes the folders before it, and a later one only where the pair is
one of TWO_WAY (docs/architecture.md gives each pair's reason).

Usage: check_layers.py [ROOT]   (exit 1 naming each file and include against the
                                 order, and each exception no longer needed)
"""
import os
import re
import sys

# Lowest first; a folder not here is refused until it is given its place.
TIERS = [
    ("records and rules", ["util", "state", "data/effect", "sweets", "data", "persons", "trip", "save"]),
    ("features", ["boot", "screen", "windows", "windows/manage", "promotion", "making", "travel",
                  "contest", "floor", "debug", "halloffame", "windows/recipe", "windows/travel",
                  "online"]),
    ("start-up", ["main"]),
    ("program", ["program"]),
]
ORDER = [f for _, folders in TIERS for f in folders]
TIER_OF = {f: i for i, (_, folders) in enumerate(TIERS) for f in folders}
RANK = {f: i for i, f in enumerate(ORDER)}

# Feature folders that include each other both ways: (lower, higher), the lower
# one's includes of the higher allowed. The list only shrinks.
TWO_WAY = {
    ("boot", "making"), ("boot", "online"), ("boot", "promotion"),
    ("boot", "windows"), ("contest", "windows/recipe"), ("making", "contest"), ("making", "halloffame"),
    ("making", "windows/recipe"), ("promotion", "online"), ("screen", "debug"),
    ("screen", "floor"), ("screen", "halloffame"), ("screen", "making"),
    ("screen", "promotion"), ("screen", "travel"), ("screen", "windows"),
    ("screen", "windows/manage"), ("screen", "windows/recipe"),
    ("windows", "contest"), ("windows", "floor"), ("windows", "making"),
    ("windows", "online"), ("windows", "promotion"), ("windows", "travel"),
    ("windows", "windows/recipe"), ("windows", "windows/travel"),
    ("windows/manage", "floor"), ("windows/manage", "making"),
    ("windows/manage", "windows/recipe"),
    ("windows/recipe", "online"),
}

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]((?:host|framework|game)/[^">]+)[">]')
SOURCE_EXTENSIONS = (".cpp", ".h")


def folder(path):
    """game/windows/manage/X.h is in windows/manage, game/save/X.h in save."""
    parts = path.split("/")[1:-1]
    for n in range(len(parts), 0, -1):
        if "/".join(parts[:n]) in RANK:
            return "/".join(parts[:n])
    return "/".join(parts[:1]) or "."


def includes(root, top):
    for d, dirs, files in os.walk(os.path.join(root, top)):
        dirs.sort()
        for f in sorted(files):
            if f.endswith(SOURCE_EXTENSIONS):
                path = os.path.relpath(os.path.join(d, f), root).replace(os.sep, "/")
                with open(os.path.join(d, f), encoding="utf-8", errors="replace") as fh:
                    for n, line in enumerate(fh, 1):
                        m = INCLUDE.match(line)
                        if m:
                            yield path, n, m.group(1)


def problems(root):
    out, used_pairs = [], set()
    for top, refused in (("host", ("framework", "game")), ("framework", ("game",))):
        for path, n, inc in includes(root, top):
            if inc.split("/")[0] in refused:
                out.append(f"{path}:{n}: includes {inc}: {top}/ sits below {inc.split('/')[0]}/")
    unplaced = set()
    for path, n, inc in includes(root, "game"):
        if not inc.startswith("game/"):
            continue
        src, dst = folder(path), folder(inc)
        for f, p in ((src, path), (dst, inc)):
            if f not in RANK and f not in unplaced:
                unplaced.add(f)
                out.append(f"{p}: game/{f} has no place in the folder order of tools/check_layers.py")
        if src == dst or src not in RANK or dst not in RANK:
            continue
        if TIER_OF[dst] > TIER_OF[src]:
            out.append(f"{path}:{n}: includes {inc}: game/{src} ({TIERS[TIER_OF[src]][0]}) "
                       f"sits below game/{dst} ({TIERS[TIER_OF[dst]][0]})")
        elif TIER_OF[dst] == TIER_OF[src] and TIER_OF[src] > 0 and RANK[dst] > RANK[src]:
            if (src, dst) in TWO_WAY:
                used_pairs.add((src, dst))
            else:
                out.append(f"{path}:{n}: includes {inc}: game/{src} comes before game/{dst} "
                           "in the folder order")
    for a, b in sorted(TWO_WAY - used_pairs):
        out.append(f"game/{a} no longer includes game/{b}: take the pair out of TWO_WAY "
                   "(and docs/architecture.md)")
    return out


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    found = problems(root)
    for p in found:
        print(p, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
