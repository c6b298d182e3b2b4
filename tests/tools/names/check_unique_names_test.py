#!/usr/bin/env python3
"""The name check on throw-away trees: the project's own file list passes, and
a duplicate planted in it is refused with both paths named."""
import os
import subprocess
import sys
import tempfile

CHECK, REPO = sys.argv[1], sys.argv[2]
SOURCE_EXTENSIONS = (".cpp", ".h", ".cc", ".hpp", ".c")


def project_sources():
    out = []
    for folder, dirs, files in os.walk(REPO):
        dirs[:] = [d for d in dirs if not d.startswith((".", "build"))]
        out += [os.path.relpath(os.path.join(folder, f), REPO) for f in files if f.endswith(SOURCE_EXTENSIONS)]
    return out


def run(paths):
    with tempfile.TemporaryDirectory() as root:
        for p in paths:
            os.makedirs(os.path.join(root, os.path.dirname(p)), exist_ok=True)
            open(os.path.join(root, p), "w").close()
        r = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return r.returncode, r.stderr


sources = project_sources()
cases = [
    # (what, planted files, expected exit code, paths the message must name)
    ("the project's files", [], 0, []),
    ("a header copied to another folder", ["game/zz/" + os.path.basename(sources[0])], 1,
     ["game/zz/" + os.path.basename(sources[0]), sources[0]]),
    ("a test of a name in two test folders", ["t/a/SameTest.cpp", "t/b/SameTest.cpp"], 1,
     ["t/a/SameTest.cpp", "t/b/SameTest.cpp"]),
    ("one stem as header and source", ["x/Pair.h", "y/Pair.cpp"], 0, []),
    ("a build tree's copies", ["build/" + sources[0], "build-asan/" + sources[0]], 0, []),
]
failed = 0
for what, planted, code, named in cases:
    got, message = run(sources + planted)
    if got != code or any(p not in message for p in named):
        print(f"FAIL {what}: exit {got} (wanted {code}), message: {message!r}")
        failed += 1
sys.exit(1 if failed else 0)
