#!/usr/bin/env python3
"""The holders' check on scratch copies of game/ and its list: what it must
refuse (a holder planted without a line, a line whose holder is gone, a line
left under "Unsorted"), what it must let pass (constants, functions, moved
lines), and --write's repair of the list."""
import os
import shutil
import subprocess
import sys
import tempfile

CHECK, REPO = sys.argv[1], sys.argv[2]
DOC = os.path.join("docs", "game-state-holders.md")

PLANTED_HOLDERS = {
    "a function-local static": "int Count() {\n    static int seen = 0;\n    return ++seen;\n}\n",
    "an object in an unnamed namespace": "namespace {\nbool armed = false;\n}\n",
    "a static member": "struct Planted {\n    static inline int count_ = 0;\n};\n",
    "a thread_local": "thread_local int depth = 0;\n",
    "a static with a brace initializer": "void F() {\n    static int table[2]{1, 2};\n    (void)table;\n}\n",
    "a static a macro makes": "#define SEAM(T) \\\n    static T made; \\\n    T& Made() { return made; }\nSEAM(int)\n",
}
NOT_HOLDERS = (
    "namespace zz {\n"
    "constexpr int kSize = 3;\n"
    "static const char* const kName = \"static int fake = 0;\";\n"
    "static constexpr int kTable[] = {1, 2};\n"
    "static int Helper(int a, const char* b);\n"
    "static void Run() {\n    int local = 0;\n    static const int once = 1;\n    (void)local;\n}\n"
    "struct S {\n  public:\n    static int Make();\n    static constexpr int kMax = 4;\n    int field_ = 0;\n"
    "    S() : field_{1} {\n        static_cast<void>(field_);\n    }\n};\n"
    "int S::Make() { return 1; }\n"
    "extern int declaredElsewhere;\n"
    "using Alias = int;\n"
    "// static int inComment = 0;\n"
    "}  // namespace zz\n"
)


def scratch():
    root = tempfile.mkdtemp()
    shutil.copytree(os.path.join(REPO, "game"), os.path.join(root, "game"))
    os.makedirs(os.path.join(root, "docs"))
    shutil.copy(os.path.join(REPO, DOC), os.path.join(root, DOC))
    return root


def run(root, *mode):
    r = subprocess.run([sys.executable, CHECK, *mode, root], capture_output=True, text=True)
    return r.returncode, r.stdout + r.stderr


def plant(root, text, name="game/zz/Planted.cpp"):
    os.makedirs(os.path.dirname(os.path.join(root, name)), exist_ok=True)
    with open(os.path.join(root, name), "w") as fh:
        fh.write(text)


def first_listed_static(root):
    """A listed holder that sits on a line of its own in a source file."""
    with open(os.path.join(root, DOC), encoding="utf-8") as fh:
        for line in fh:
            if line.startswith("- game/") and ".cpp `static " in line and line.rstrip().endswith(";`"):
                path, decl = line[2:].split(" `", 1)
                return path, decl.rstrip().rstrip("`")
    raise SystemExit("no listed static to remove")


failed = []


def expect(what, got, code, named=()):
    rc, out = got
    if rc != code or any(n not in out for n in named):
        failed.append(f"FAIL {what}: exit {rc} (wanted {code}), output:\n{out}")


root = scratch()
try:
    expect("the tree as it is", run(root), 0)

    for what, text in PLANTED_HOLDERS.items():
        plant(root, text)
        expect(what, run(root), 1, ["game/zz/Planted.cpp", "does not list"])
    plant(root, NOT_HOLDERS)
    expect("constants, functions, members and declarations", run(root), 0)
    os.remove(os.path.join(root, "game/zz/Planted.cpp"))

    # Lines that move are no change.
    path, decl = first_listed_static(root)
    with open(os.path.join(root, path), encoding="utf-8") as fh:
        src = fh.read()
    with open(os.path.join(root, path), "w", encoding="utf-8") as fh:
        fh.write("\n\n\n" + src)
    expect("a listed file's lines moved down", run(root), 0)

    # A holder that goes is named, and --print and --write say and do what to change.
    kept = [line for line in src.split("\n") if " ".join(line.split()) != decl]
    if len(kept) != len(src.split("\n")) - 1:
        raise SystemExit(f"{path}: `{decl}` is not on a line of its own")
    with open(os.path.join(root, path), "w", encoding="utf-8") as fh:
        fh.write("\n".join(kept))
    plant(root, PLANTED_HOLDERS["a thread_local"])
    expect("a listed holder deleted", run(root), 1, [decl, "no longer in the tree"])
    expect("--print", run(root, "--print"), 0,
           ["Delete", decl, "Add", "- game/zz/Planted.cpp `thread_local int depth = 0;`"])
    expect("--write", run(root, "--write"), 0, ["1 deleted, 1 added"])
    with open(os.path.join(root, DOC), encoding="utf-8") as fh:
        doc = fh.read()
    if decl in doc or "## Unsorted (1)\n\n- game/zz/Planted.cpp `thread_local int depth = 0;`\n" not in doc:
        failed.append(f"FAIL --write left the list as:\n{doc[-600:]}")
    expect("a holder under Unsorted", run(root), 1, ["Unsorted", "game/zz/Planted.cpp"])
    # Moved to a group by hand, with a reason, it passes; counts follow.
    doc = doc.replace("## Unsorted (1)\n\n- game/zz/Planted.cpp `thread_local int depth = 0;`\n", "")
    with open(os.path.join(root, DOC), "w", encoding="utf-8") as fh:
        fh.write(doc.rstrip("\n") + "\n- game/zz/Planted.cpp `thread_local int depth = 0;` - a planted one\n")
    expect("a wrong count", run(root), 1, ["the count says"])
    run(root, "--write")
    expect("after --write and the move", run(root), 0)
finally:
    shutil.rmtree(root)

for f in failed:
    print(f)
sys.exit(1 if failed else 0)
