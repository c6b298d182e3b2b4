#!/usr/bin/env python3
"""Generates the shop screen's news articles that the project writes.

usage: gen_news_texts.py OUT_HEADER ARTICLES_TXT

ARTICLES_TXT holds "NAME<TAB>text" lines ('#' lines and blank lines are
skipped); OUT_HEADER gets one constant news_texts::kNAME for each, as a u""
literal with every non-ASCII unit escaped. An article must open with the
full-width space; a bad line stops the build with its file and line.
"""
import re
import sys

from gentext import camel, content_lines, u16, write_if_changed


def main():
    out_path, src = sys.argv[1], sys.argv[2]
    rows = []
    for n, line in content_lines(src):
        parts = line.split("\t")
        if len(parts) != 2 or not re.fullmatch(r"[A-Z][A-Z0-9_]*", parts[0]):
            sys.exit("%s:%d: expected NAME<TAB>text" % (src, n))
        if not parts[1].startswith("\u3000"):
            sys.exit("%s:%d: an article opens with the full-width space" % (src, n))
        for para in parts[1].split("<br>"):
            if not para.startswith("\u3000"):
                sys.exit("%s:%d: every paragraph opens with the full-width space" % (src, n))
        rows.append((parts[0], parts[1]))
    text = ["#pragma once", "// Generated from content/news/articles.txt by tools/gen_news_texts.py.",
            "", "namespace game::screen::news_texts {", ""]
    for name, article in rows:
        text.append("inline constexpr char16_t k%s[] = %s;" % (camel(name), u16(article)))
    text += ["", "}  // namespace game::screen::news_texts", ""]
    write_if_changed(out_path, "\n".join(text))


if __name__ == "__main__":
    main()
