"""The function list of tools/coverage_map.sh: from gcovr's JSON report, the
functions of game/ that no run entered, file by file, in three sorts:
  a  its declaration says nothing calls it ("// Nothing calls it." or
     "// Nothing calls these N." over N declarations), matched by name;
  *  no caller in the program's own sources: its name is written only where
     it is defined (and declared, once in a header), so no path of any script
     can reach it, and nothing says why;
     the rest have callers on paths no script plays yet.

Usage: coverage_map.py REPORT.json ROOT
"""

import collections
import functools
import json
import pathlib
import re
import sys

NUMBERS = {"two": 2, "three": 3, "four": 4, "five": 5, "six": 6, "seven": 7, "eight": 8,
           "nine": 9, "ten": 10, "eleven": 11, "twelve": 12}
MARK = re.compile(r"//.*\bNothing calls (it|these (\w+))\b")
DECLARED = re.compile(r"(~?[A-Za-z_]\w*)\s*\(")


def marked_names(root):
    """The names of the declarations under a nothing-calls mark."""
    names = set()
    for path in (root / "game").rglob("*"):
        if path.suffix not in (".cpp", ".h"):
            continue
        lines = path.read_text(errors="replace").splitlines()
        for i, line in enumerate(lines):
            m = MARK.search(line)
            if not m:
                continue
            left = NUMBERS.get(m.group(2), 0) if m.group(2) else 1
            depth, open_call = 0, False
            for code in lines[i + 1:]:
                text = code.split("//")[0].strip()
                if left == 0 or depth < 0:
                    break
                if not text:
                    continue
                # A new declaration starts at the mark's depth, not inside a
                # body or on a wrapped parameter line.
                if depth == 0 and not open_call:
                    d = DECLARED.search(text)
                    if d:
                        names.add(d.group(1))
                        left -= 1
                depth += text.count("{") - text.count("}")
                open_call = text.count("(") > text.count(")") or text.endswith(",")
    return names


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

    marks = marked_names(root)

    @functools.cache
    def written_in(path):
        return set(re.findall(r"[A-Za-z_]\w*", (root / path).read_text(errors="replace")))

    def base_name(name):
        name = re.sub(r"\[abi:\w+\]", "", name.replace("(anonymous namespace)", ""))
        # Template arguments may hold parentheses (casts, function types):
        # drop them innermost first, before the parameter list is cut off.
        while True:
            shorter = re.sub(r"<[^<>]*>", "", name)
            if shorter == name:
                break
            name = shorter
        return name.split("(")[0].split("::")[-1].strip()

    def uncalled(name, defined_in):
        # Destructors, operators and lambdas are reached without their name.
        if "lambda" in name or "operator" in name or "~" in name:
            return False
        base = base_name(name)
        h, c = in_headers[base], in_sources[base]
        in_header = defined_in.endswith(".h")
        if base not in written_in(defined_in):
            # A macro made the definition, so every mention but a header's
            # declaration of a source's definition is a call.
            return h + c == 0 if in_header else c == 0 and h <= 1
        # Defined in a header, the name once is the definition; defined in a
        # source, a header may declare it once.
        return h + c <= 1 or (h == 1 and c == 1 and not in_header)

    never = {}
    total = entered = 0
    for f in files:
        # A header's function may come once per object that compiled it, and
        # the linker keeps only one copy: entered when any copy was.
        counts = {}
        for fn in f.get("functions", []):
            key = (fn["lineno"], fn["name"])
            counts[key] = max(counts.get(key, 0), fn["execution_count"])
        for key, count in counts.items():
            total += 1
            if count > 0:
                entered += 1
            else:
                never.setdefault(f["file"], []).append(key)
    def sort(name, path):
        if base_name(name) in marks:
            return "a"
        return "*" if uncalled(name, path) else " "

    counts = collections.Counter(sort(n, path) for path, fns in never.items() for _, n in fns)
    print(f"game/ functions: {total}, entered by the runs: {entered}, "
          f"never: {total - entered} (marked as called by nothing: {counts['a']}, a; "
          f"no caller in the program: {counts['*']}, *; on paths no script plays: {counts[' ']})")
    for path in sorted(never):
        print(f"\n{path}")
        for line, name in sorted(never[path]):
            print(f" {sort(name, path)}{line}: {name}")


if __name__ == "__main__":
    main()
