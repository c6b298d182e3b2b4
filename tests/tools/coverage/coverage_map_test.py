#!/usr/bin/env python3
"""The coverage map's sorts on a scratch tree: names the compiler spells with
casts, ABI tags or function types, and members a macro defines, are found
where they are called; marks count the declarations they cover; a function
listed once per object counts as entered when any copy was."""
import json
import os
import subprocess
import sys
import tempfile

TOOL = sys.argv[1]

FILES = {
    "game/a/News.cpp": """
template <int F>
void SetFlag() {}
void (*const kRows[])() = {&SetFlag<1>};
""",
    "game/a/Script.h": """
struct Script {
    const std::string& Error() const { return error_; }
};
""",
    "game/a/Entry.cpp": """
void Run(Script& s) { Say(s.Error()); Use(m.DeleteNewClerk(3)); }
""",
    "game/a/Marks.h": """
struct Marks {
    void DeleteNewClerk(int id);
    // Nothing calls these two.
    void SetNewClerk(int id);
    void SetNewShop(int id);
    void Lonely(int id);
    // Nothing calls these: no number word.
    void Unsure(int id);
};
""",
    "game/a/Marks.cpp": """
#define KIND(Kind) void Marks::DeleteNew##Kind(int id) {} void Marks::SetNew##Kind(int id) {}
KIND(Clerk)
void Marks::SetNewShop(int) {}
void Marks::Lonely(int) {}
void Marks::Unsure(int) {}
""",
    "game/a/Stream.cpp": """
template <class T, class Parse>
JArray<T> Numbers(Parse parse) { return {}; }
""",
}

# (gcov's name, defining file, the sort the map must give)
CASES = [
    ("void game::a::(anonymous namespace)::SetFlag<(game::Flag)1>()", "game/a/News.cpp", " "),
    ("game::a::Script::Error[abi:cxx11]() const", "game/a/Script.h", " "),
    ("game::a::Marks::DeleteNewClerk(int)", "game/a/Marks.cpp", " "),
    ("game::a::Marks::SetNewClerk(int)", "game/a/Marks.cpp", "a"),
    ("game::a::Marks::SetNewShop(int)", "game/a/Marks.cpp", "a"),
    ("game::a::Marks::Lonely(int)", "game/a/Marks.cpp", "*"),
    ("game::a::Marks::Unsure(int)", "game/a/Marks.cpp", "*"),
    ("core::JArray<int> game::a::Numbers<int, int (*)(core::String const&)>(int (*)(core::String const&))",
     "game/a/Stream.cpp", "*"),
]

with tempfile.TemporaryDirectory() as root:
    for path, text in FILES.items():
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), "w") as f:
            f.write(text)
    files = {}
    for line, (name, path, _) in enumerate(CASES, 1):
        files.setdefault(path, []).append({"lineno": line, "name": name, "execution_count": 0})
    # A header's function once per object that compiled it: entered in one.
    twice = "game::a::Script::Twice() const"
    files["game/a/Script.h"] += [{"lineno": 90, "name": twice, "execution_count": 0},
                                 {"lineno": 90, "name": twice, "execution_count": 3}]
    report = os.path.join(root, "report.json")
    with open(report, "w") as f:
        json.dump({"files": [{"file": p, "functions": fns} for p, fns in files.items()]}, f)
    out = subprocess.run([sys.executable, TOOL, report, root], capture_output=True, text=True,
                         check=True).stdout

failed = 0
if "Twice" in out:
    print(f"FAIL a function entered in one of its copies is listed\n{out}")
    failed += 1
for line, (name, _, want) in enumerate(CASES, 1):
    if f" {want}{line}: {name}\n" not in out:
        print(f"FAIL {name}: wanted sort {want!r}\n{out}")
        failed += 1
sys.exit(1 if failed else 0)
