#!/usr/bin/env python3
"""Generates the story passages that the project writes.

usage: gen_story_texts.py OUT_HEADER PASSAGES_TXT

PASSAGES_TXT holds "NAME<TAB>text" lines ('#' lines and blank lines are
skipped); OUT_HEADER gets one constant story_texts::kNAME for each, as a u""
literal with every non-ASCII unit escaped. A bad line stops the build with
its file and line.
"""
import re
import sys

from gentext import camel, content_lines, u16, write_if_changed


def main():
    out_path, src = sys.argv[1], sys.argv[2]
    rows = []
    for n, line in content_lines(src):
        parts = line.split("\t")
        if len(parts) != 2 or not re.fullmatch(r"[A-Z][A-Z0-9_]*", parts[0]) or not parts[1]:
            sys.exit("%s:%d: expected NAME<TAB>text" % (src, n))
        rows.append((parts[0], parts[1]))
    text = ["#pragma once", "// Generated from content/story/passages.txt by tools/gen_story_texts.py.",
            "", "namespace game::floor::story_texts {", ""]
    for name, passage in rows:
        text.append("inline constexpr char16_t k%s[] = %s;" % (camel(name), u16(passage)))
    text += ["", "}  // namespace game::floor::story_texts", ""]
    write_if_changed(out_path, "\n".join(text))


if __name__ == "__main__":
    main()
