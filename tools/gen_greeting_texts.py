#!/usr/bin/env python3
"""Generates the first-visit greetings of the shop's customers.

usage: gen_greeting_texts.py OUT_HEADER GREETINGS_TXT

GREETINGS_TXT holds "ID<TAB>text" lines for ids 21 to 74, each once and in
order ('#' lines and blank lines are skipped); "\\t" in a text is a page
break. OUT_HEADER gets game::floor::kFirstComeGreetings, one u"" literal per
id with every non-ASCII unit escaped. A bad line stops the build with its
file and line.
"""
import sys

from gentext import content_lines, u16, write_if_changed

FIRST, LAST = 21, 74


def main():
    out_path, src = sys.argv[1], sys.argv[2]
    rows = []
    for n, line in content_lines(src):
        parts = line.split("\t")
        if len(parts) != 2 or not parts[0].isdigit():
            sys.exit("%s:%d: expected ID<TAB>text" % (src, n))
        want = FIRST + len(rows)
        if int(parts[0]) != want:
            sys.exit("%s:%d: expected id %d" % (src, n, want))
        if not parts[1]:
            sys.exit("%s:%d: empty greeting" % (src, n))
        rows.append(parts[1].replace("\\t", "\t"))
    if len(rows) != LAST - FIRST + 1:
        sys.exit("%s: expected ids %d to %d" % (src, FIRST, LAST))
    text = ["#pragma once",
            "// Generated from content/persons/greetings.txt by tools/gen_greeting_texts.py.",
            "", "#include <array>", "", "namespace game::floor {", "",
            "inline constexpr std::array<const char16_t*, %d> kFirstComeGreetings{" % len(rows)]
    for row in rows:
        text.append("    %s," % u16(row))
    text += ["};", "", "}  // namespace game::floor", ""]
    write_if_changed(out_path, "\n".join(text))


if __name__ == "__main__":
    main()
