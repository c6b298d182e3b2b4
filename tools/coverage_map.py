"""The function list of tools/coverage_map.sh: from gcovr's JSON report, the
functions of game/ that no run entered, file by file. A function marked *
has no caller in the program's own sources: its name is written only where
it is defined (and declared, once in a header), so no path of any script can
reach it.

Usage: coverage_map.py REPORT.json ROOT
"""

import collections
import json
import pathlib
import re
import sys


def main():
    report, root = sys.argv[1], pathlib.Path(sys.argv[2])
    files = json.load(open(report))["files"]
    in_headers, in_sources = collections.Counter(), collections.Counter()
    for folder in ("game", "framework", "host"):
        for path in (root / folder).rglob("*"):
            if path.suffix not in (".cpp", ".h"):
                continue
            names = re.findall(r"[A-Za-z_]\w*", path.read_text(errors="replace"))
            (in_headers if path.suffix == ".h" else in_sources).update(names)

    def uncalled(name, defined_in):
        # Destructors, operators and lambdas are reached without their name.
        if "lambda" in name or "operator" in name or "~" in name:
            return False
        name = name.replace("(anonymous namespace)", "")
        base = re.sub(r"<[^()]*>", "", name.split("(")[0]).split("::")[-1].strip()
        h, c = in_headers[base], in_sources[base]
        # Defined in a header, the name once is the definition; defined in a
        # source, a header may declare it once.
        return h + c <= 1 or (h == 1 and c == 1 and not defined_in.endswith(".h"))

    never = {}
    total = entered = 0
    for f in files:
        seen = set()
        for fn in f.get("functions", []):
            key = (fn["lineno"], fn["name"])
            if key in seen:
                continue
            seen.add(key)
            total += 1
            if fn["execution_count"] > 0:
                entered += 1
            else:
                never.setdefault(f["file"], []).append(key)
    lone = sum(uncalled(n, path) for path, fns in never.items() for _, n in fns)
    print(f"game/ functions: {total}, entered by the runs: {entered}, "
          f"never: {total - entered} (with no caller in the program: {lone}, marked *)")
    for path in sorted(never):
        print(f"\n{path}")
        for line, name in sorted(never[path]):
            print(f" {'*' if uncalled(name, path) else ' '}{line}: {name}")


if __name__ == "__main__":
    main()
