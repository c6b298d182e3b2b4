#!/usr/bin/env python3
"""Holds docs/game-state-holders.md to the tree: every class-wide mutable holder
of game/ (statics in sources, function-local ones among them, static members in
headers, mutable objects at namespace scope, thread_local ones; constants and
constexpr tables left out) is listed once under a group, and nothing listed is
gone. A holder is keyed by its file and its declaration's first line, so lines
that move do not matter.

Usage: check_state_holders.py [--print | --write] [ROOT]
  (no option)  exit 1 naming each holder missing from the list or gone from the tree
  --print      what to change in the list: lines to delete, lines to add
  --write      applies that to the list: deletes what is gone, adds the new
               holders under "Unsorted" (which the check refuses until they
               are moved to a group), and sets the counts
"""
import os
import re
import sys
from collections import Counter

DOC = os.path.join("docs", "game-state-holders.md")
SCANNED = "game"
SOURCE_EXTENSIONS = (".cpp", ".h")
UNSORTED = "Unsorted"

ENTRY = re.compile(r"^- (\S+) `(.*?)`(?: - (.*))?$")
HEADING = re.compile(r"^## (.*?)(?: \((\d+)\))?$")
TOTAL = re.compile(r"\b(\d+) in all\b")


# --- reading C++ closely enough to tell a holder -----------------------------


def blank_literals(src):
    """Two copies of the source, the same length: `code` with comments and
    the insides of literals blanked (braces and keywords in them must not
    count), `text` with only the comments blanked (what a declaration shows)."""
    code, text = list(src), list(src)
    i, n = 0, len(src)

    def blank(a, b, both):
        for k in range(a, b):
            if src[k] != "\n":
                code[k] = " "
                if both:
                    text[k] = " "

    special = re.compile(r"//|/\*|\"|'")
    while i < n:
        found = special.search(src, i)
        if not found:
            break
        i = found.start()
        c = src[i]
        if c == "/" and src.startswith("//", i):
            j = src.find("\n", i)
            j = n if j < 0 else j
            # A comment ending in a backslash runs on; no source here does that.
            blank(i, j, True)
            i = j
        elif c == "/" and src.startswith("/*", i):
            j = src.find("*/", i + 2)
            j = n if j < 0 else j + 2
            blank(i, j, True)
            i = j
        elif c == '"' or (c == "'" and not in_number(src, i)):
            j = i + 1
            while j < n and src[j] != c:
                j += 2 if src[j] == "\\" else 1
            blank(i + 1, j, False)
            i = j + 1
        else:
            i += 1  # a digit separator
    return "".join(code), "".join(text)


def in_number(src, i):
    """A quote inside a number is a digit separator (1'000)."""
    j = i
    while j > 0 and (src[j - 1].isalnum() or src[j - 1] == "_"):
        j -= 1
    return j < i and src[j].isdigit()


def without_preprocessor(code):
    """Directive lines (with their continuations) blanked for the scan; the
    #define bodies come back separately, since a macro can define a holder
    wherever it is used."""
    lines = code.split("\n")
    out, macros = [], []
    k = 0
    while k < len(lines):
        if lines[k].lstrip().startswith("#"):
            start = k
            while lines[k].rstrip().endswith("\\") and k + 1 < len(lines):
                k += 1
            if re.match(r"\s*#\s*define\b", lines[start]):
                macros.extend(range(start + 1, k + 1))
            out.extend(" " * len(lines[j]) for j in range(start, k + 1))
        else:
            out.append(lines[k])
        k += 1
    return "\n".join(out), macros


def top_level(s, opens="([{<", closes=")]}>"):
    """s with everything inside brackets replaced by spaces (outermost kept)."""
    depth, out = 0, []
    for ch in s:
        if ch in closes and depth:
            depth -= 1
            out.append(ch if depth == 0 else " ")
        elif ch in opens:
            out.append(ch if depth == 0 else " ")
            depth += 1
        else:
            out.append(ch if depth == 0 else " ")
    return "".join(out)


def angles_out(s):
    """Template arguments blanked: `const` in std::vector<const T*> is not the
    variable's. Only used on the part before an initializer, where < and >
    are brackets, not comparisons."""
    s = re.sub(r"\boperator\s*[^\s(]+", "operator_", s)
    return top_level(s, "<", ">")


KEYWORDS_NOT_OBJECTS = re.compile(
    r"^(using|typedef|friend|extern|static_assert|namespace|return|template|"
    r"class|struct|union|enum|concept|requires|goto|break|continue|case|default|delete)\b"
)
PARAM_WORDS = re.compile(
    r"\b(const|volatile|void|bool|char|char8_t|char16_t|char32_t|wchar_t|short|int|long|"
    r"float|double|signed|unsigned|auto|u?int(8|16|32|64)_t|size_t)\b"
)


def looks_like_parameters(args):
    """The contents of `name(...)` read as a function's parameters, not as the
    arguments of an object's constructor."""
    args = args.strip()
    if args in ("", "void"):
        return True
    for a in (x.strip() for x in top_level(args, "(<[{", ")>]}").split(",")):
        if not a:
            continue
        if re.match(r"^[\d\"'.+\-!~]|^(true|false|nullptr|this|new|sizeof)\b", a):
            return False
        if PARAM_WORDS.search(a) or re.search(r"[\w>]\s*[&*]+\s*\w*$", a) or re.search(r"[\w>]\s+\w+(\s*=.*)?$", a):
            continue
        return False
    return True


def is_object(stmt, need_static):
    """Whether a statement (up to its ';') defines a mutable object."""
    if need_static and "static" not in stmt and "thread_local" not in stmt:
        return False
    s = re.sub(r"\[\[.*?\]\]", " ", stmt).strip()
    # A variable template is a holder per type it is used with.
    while s.startswith("template"):
        t = top_level(s[len("template") :], "<", ">")
        close = t.find(">")
        if close < 0:
            return False
        s = s[len("template") + close + 1 :].strip()
    s = re.sub(r"^(alignas\s*\(.*?\)\s*)", "", s)
    words = s.split()
    if not words or KEYWORDS_NOT_OBJECTS.match(s):
        return False
    if need_static and not re.search(r"\b(static|thread_local)\b", s):
        return False
    # The part before an initializer: its own words say const or not.
    flat = angles_out(s)
    eq = flat.find("=")
    head = flat if eq < 0 else flat[:eq]
    brace = head.find("{")
    head = head if brace < 0 else head[:brace]
    if re.search(r"\b(const|constexpr|consteval|extern|typedef|using)\b", head):
        return False
    paren = top_level(head, "(", ")")
    p = paren.find("(")
    if p >= 0:
        before = head[:p].rstrip()
        inner = head[p + 1 : head.rfind(")")] if ")" in head[p:] else head[p + 1 :]
        if re.match(r"^\s*[*&]", inner):
            return True  # a pointer (or reference) to a function
        if not re.search(r"[\w>\]]$", before):
            return False
        if looks_like_parameters(inner):
            return False
        name = before.split()[-1] if before.split() else ""
    else:
        name = head.split()[-1] if head.split() else ""
        name = re.sub(r"\[.*$", "", name)
    name = name.lstrip("*&")
    # X::y defines a member the class's header declares (and the list holds there).
    if "::" in name or not re.match(r"^[A-Za-z_]\w*$", name):
        return False
    return len(head.split()) >= 2 or p >= 0


class Scope:
    NAMESPACE, CLASS, CODE = "namespace", "class", "code"

    def __init__(self, kind, body):
        # body: a function's, class's or namespace's; else an initializer's,
        # which hands the statement it interrupted back when it closes.
        self.kind, self.body, self.resume = kind, body, None


def classify_brace(head, inside):
    """What a `{` opens, from the statement text before it."""
    h = " ".join(head.split())
    # `class` in a template's parameters says nothing of what follows.
    if re.match(r"template\s*<", h):
        t = top_level(h[h.find("<") :], "<", ">")
        h = h[h.find("<") + t.find(">") + 1 :].strip()
    flat = top_level(re.sub(r"\boperator\s*[^\s(]+", "operator_", h), "(", ")")
    if inside == Scope.CODE:
        if re.search(r"\b(class|struct|union|enum)\b[^=()]*$", flat) and not re.search(r"[=(,]", flat):
            return Scope.CLASS, True
        # Only a static's braces matter here: they hold its initializer.
        if re.match(r"^(static|thread_local)\b", h):
            return Scope.CODE, False
        return Scope.CODE, True
    if re.match(r"^(inline )?namespace\b", h) or re.match(r'^extern "\s*"', h):
        return Scope.NAMESPACE, True
    if re.search(r"\b(class|struct|union|enum)\b", flat) and "(" not in flat and "=" not in flat:
        return Scope.CLASS, True
    if h == "" or "=" in flat.split("(")[0] or re.search(r"[=,(\[{]$", h):
        return Scope.CODE, False
    close = flat.rfind(")")
    if close >= 0:
        after = flat[close + 1 :]
        # A constructor's member set with braces: `X() : a(1), b{2}`.
        if re.search(r"(^|[^:]):([^:]|$)", after) and re.search(r"\w$", h):
            return Scope.CODE, False
        return Scope.CODE, True
    return Scope.CODE, False  # `T name{...}`


def first_line(text, start):
    end = text.find("\n", start)
    line = text[start : len(text) if end < 0 else end]
    line = line.rstrip()
    if line.endswith("\\"):
        line = line[:-1]
    return " ".join(line.split())


def holders_of(src):
    """The declarations of holders in one file, by their first line."""
    code, text = blank_literals(src)
    scan, macro_lines = without_preprocessor(code)
    found = []
    stack = [Scope(Scope.NAMESPACE, True)]
    stmt_start, head = None, []

    def record(start):
        # A template's own line says nothing: the declaration follows it.
        m = re.match(r"template\s*<", scan[start:])
        if m:
            t = top_level(scan[start + m.end() - 1 :], "<", ">")
            start += m.end() - 1 + t.find(">") + 1
            while scan[start].isspace():
                start += 1
        found.append(first_line(text, start))

    last = 0
    for m in re.finditer(r"[{};:]", scan):
        i, ch = m.start(), m.group()
        chunk = scan[last:i]
        last = i + 1
        if stmt_start is None and chunk.strip():
            stmt_start = last - 1 - len(chunk) + (len(chunk) - len(chunk.lstrip()))
        head.append(chunk)
        if ch == ":":
            if stack[-1].kind == Scope.CLASS and re.fullmatch(r"\s*(public|private|protected)\s*", "".join(head)):
                head, stmt_start = [], None
            else:
                head.append(ch)
            continue
        statement = "".join(head)
        scope = stack[-1]
        if ch == "{":
            kind, body = classify_brace(statement, scope.kind)
            if kind == Scope.CLASS and stmt_start is not None and scope.kind != Scope.CLASS:
                # `static struct { ... } name;` is an object of its own type.
                flat = top_level(statement, "<", ">")
                if re.search(r"\b(static|thread_local)\b", flat) and not re.search(r"\b(const|constexpr)\b", flat):
                    record(stmt_start)
            stack.append(Scope(kind, body))
            if not body:
                # An initializer's braces belong to the statement around them.
                head.append("{")
                stack[-1].resume = (head, stmt_start)
            head, stmt_start = [], None
        elif ch == "}":
            closed = stack.pop() if len(stack) > 1 else stack[0]
            if closed.resume is not None:
                head, stmt_start = closed.resume
                head.append("}")
            else:
                head, stmt_start = [], None
        else:
            if stmt_start is not None and is_object(statement, scope.kind != Scope.NAMESPACE):
                record(stmt_start)
            head, stmt_start = [], None

    # Holders a macro makes, one per declaration line of its body.
    text_lines = text.split("\n")
    for k in macro_lines:
        body = " ".join(text_lines[k].rstrip().rstrip("\\").split())
        for part in body.split(";")[:-1]:
            part = part.strip().lstrip("{}").strip()
            if re.match(r"^(static|thread_local)\b", part) and is_object(part, True):
                found.append(part + ";")
    return found


def tree_holders(root):
    holders = Counter()
    base = os.path.join(root, SCANNED)
    for folder, dirs, files in os.walk(base):
        dirs.sort()
        for f in sorted(files):
            if f.endswith(SOURCE_EXTENSIONS):
                path = os.path.join(folder, f)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                with open(path, encoding="utf-8") as fh:
                    for decl in holders_of(fh.read()):
                        holders[(rel, decl)] += 1
    return holders


# --- the list ------------------------------------------------------------------


def entries_of(lines):
    """Entries as (line index, group, file, declaration)."""
    entries, group = [], None
    for k, line in enumerate(lines):
        h = HEADING.match(line)
        if h:
            group = h.group(1)
            continue
        e = ENTRY.match(line)
        if e and group is not None:
            entries.append((k, group, e.group(1), e.group(2)))
    return entries


def read_doc(path):
    with open(path, encoding="utf-8") as fh:
        lines = fh.read().rstrip("\n").split("\n")
    return lines, entries_of(lines)


def compare(tree, entries):
    """(gone, missing): entries no holder answers, holders no entry lists."""
    left = Counter(tree)
    gone = []
    for k, group, f, decl in entries:
        if left[(f, decl)] > 0:
            left[(f, decl)] -= 1
        else:
            gone.append((k, group, f, decl))
    missing = sorted(key for key, count in left.items() for _ in range(count))
    return gone, missing


def wrong_counts(lines, entries):
    """(line index, said, counted, fixed line) for each heading or total
    whose count is not the number of entries it covers."""
    per = Counter(g for _, g, _, _ in entries)
    wrong = []
    for k, line in enumerate(lines):
        h = HEADING.match(line)
        if h and h.group(2) is not None and int(h.group(2)) != per[h.group(1)]:
            wrong.append((k, int(h.group(2)), per[h.group(1)], f"## {h.group(1)} ({per[h.group(1)]})"))
    for k, line in enumerate(lines):
        if line.startswith("## "):
            break
        t = TOTAL.search(line)
        if t:
            if int(t.group(1)) != len(entries):
                wrong.append((k, int(t.group(1)), len(entries), TOTAL.sub(f"{len(entries)} in all", line, count=1)))
            break
    return wrong


def entry_line(f, decl):
    return f"- {f} `{decl}`"


def rewritten(lines, entries, gone, missing):
    drop = {k for k, _, _, _ in gone}
    out = [line for k, line in enumerate(lines) if k not in drop]
    if missing:
        if not any(HEADING.match(line) and HEADING.match(line).group(1) == UNSORTED for line in out):
            while out and out[-1] == "":
                out.pop()
            out += ["", f"## {UNSORTED} (0)", ""]
        at = max(k for k, line in enumerate(out) if HEADING.match(line) and HEADING.match(line).group(1) == UNSORTED)
        k = at + 1
        while k < len(out) and not out[k].startswith("## "):
            k += 1
        while k > at + 1 and out[k - 1] == "":
            k -= 1
        if k == at + 1:
            out.insert(k, "")
            k += 1
        out[k:k] = [entry_line(f, d) for f, d in missing]
    # Counts follow the entries.
    for k, _, _, fixed in wrong_counts(out, entries_of(out)):
        out[k] = fixed
    return out


def main(argv):
    mode = None
    args = [a for a in argv if not a.startswith("--")]
    for a in argv:
        if a in ("--print", "--write"):
            mode = a
        elif a.startswith("--"):
            print(__doc__, file=sys.stderr)
            return 2
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    doc = os.path.join(root, DOC)
    tree = tree_holders(root)
    lines, entries = read_doc(doc)
    gone, missing = compare(tree, entries)

    if mode == "--write":
        with open(doc, "w", encoding="utf-8") as fh:
            fh.write("\n".join(rewritten(lines, entries, gone, missing)) + "\n")
        print(f"{DOC}: {len(gone)} deleted, {len(missing)} added under \"{UNSORTED}\"")
        return 0
    if mode == "--print":
        if gone:
            print(f"Delete from {DOC} (gone from the tree):")
            for k, group, f, decl in gone:
                print(f"  line {k + 1} ({group}): {lines[k]}")
        if missing:
            print(f'Add to {DOC}, under the group that lets each go (else "## {UNSORTED}"):')
            for f, decl in missing:
                print(f"  {entry_line(f, decl)}")
        if not gone and not missing:
            print(f"{DOC} lists every holder of the tree.")
        else:
            print("Then set the counts in the headings and the total (--write does all of it).")
        for k, said, counted, fixed in wrong_counts(lines, entries):
            print(f"Count on line {k + 1}: {said} -> {counted}: {fixed}")
        return 0

    problems = []
    for f, decl in missing:
        problems.append(f"{f}: `{decl}` is a class-wide holder that {DOC} does not list")
    for k, group, f, decl in gone:
        problems.append(f"{DOC}:{k + 1}: {f}: `{decl}` is listed but no longer in the tree")
    for k, group, f, decl in entries:
        if group == UNSORTED:
            problems.append(f"{DOC}:{k + 1}: {f}: `{decl}` is under \"{UNSORTED}\": give it a group and a reason")
    for k, said, counted, _ in wrong_counts(lines, entries):
        problems.append(f"{DOC}:{k + 1}: the count says {said} and the list holds {counted}")
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print("(tools/check_state_holders.py --print says what to change)", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
