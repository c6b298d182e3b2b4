#!/usr/bin/env python3
"""Builds a language pack and the templates it is read against from a table
of translations.

The table holds one row a line: the Japanese text the game shows, then the
pack's text for it, each in double quotes, separated by a TAB; inside quotes
\\\\ is a backslash and \\" a double quote. Lines starting with # and empty
lines are skipped. Every row becomes one record of the built-in texts
("lib.language"), numbered from 1 in table order; its English source is the
English the game ships for the text (the built-in tables translate.txt and
softlabel.txt beside the table), or the pack's text where the game ships none.

Written into OUTDIR:
  language_pack_template_ja.txt  the records' Japanese sources
  language_pack_template_en.txt  the records' English sources
  language_pack_format.txt       the resource text files a pack converts
  PACK                           the pack: its header, then "#N" and the text

With no arguments it builds the project's English pack,
content/lang/english_pack.txt into content/language (english.csv); --check
compares what it would write with what is there and writes nothing.

usage: mklangpack.py [--check] [TABLE OUTDIR] [--pack NAME --title TITLE
                     --language CODE --author NAME]
"""

import argparse
import os
import sys

# The archive's tables a pack may convert: line feed and TAB separated.
FORMATS = ["softkey.txt,10,9", "text.txt,10,9"]


class TableError(Exception):
    pass


def parse_cell(line, pos, where):
    if pos >= len(line) or line[pos] != '"':
        raise TableError(f"{where}: a cell must start with a double quote")
    out = []
    pos += 1
    while True:
        if pos >= len(line):
            raise TableError(f"{where}: unclosed quote")
        c = line[pos]
        if c == '"':
            return "".join(out), pos + 1
        if c == "\\":
            nxt = line[pos + 1] if pos + 1 < len(line) else ""
            if nxt not in ('\\', '"', "n"):
                raise TableError(f"{where}: unknown escape \\{nxt}")
            out.append("\n" if nxt == "n" else nxt)
            pos += 2
            continue
        if c == "\t":
            raise TableError(f"{where}: raw TAB inside a cell")
        out.append(c)
        pos += 1


def read_table(path):
    rows = []
    seen = set()
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            where = f"{path}:{number}"
            if not line or line.startswith("#"):
                continue
            source, pos = parse_cell(line, 0, where)
            if pos >= len(line) or line[pos] != "\t":
                raise TableError(f"{where}: two cells separated by one TAB")
            text, pos = parse_cell(line, pos + 1, where)
            if pos != len(line):
                raise TableError(f"{where}: more than two cells")
            if not source or not text:
                raise TableError(f"{where}: an empty cell")
            if "\n" in source or "\n" in text:
                raise TableError(f"{where}: a pack's text is one line")
            if source in seen:
                raise TableError(f"{where}: {source} given twice")
            seen.add(source)
            rows.append((source, text))
    if not rows:
        raise TableError(f"{path}: no rows")
    return rows


def shipped_english(paths):
    """The first English of each Japanese text in the built-in tables."""
    english = {}
    for path in paths:
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.rstrip("\n")
                if not line or line.startswith("#"):
                    continue
                where = f"{path}:{number}"
                ja, pos = parse_cell(line, 0, where)
                if pos < len(line) and line[pos] == "\t":
                    en, _ = parse_cell(line, pos + 1, where)
                    english.setdefault(ja, en)
    return english


def header_value(text):
    if any(c in text for c in '\r\n"'):
        raise TableError(f"header value {text!r}: no quotes or line breaks")
    return f'"{text}"'


def text_of(lines):
    return "".join(line + "\n" for line in lines)


def write(path, text):
    # Written beside and renamed: a build never reads half a file.
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    os.replace(tmp, path)


def build(table, pack_name, title, language, author):
    """The files of OUTDIR by name."""
    rows = read_table(table)
    folder = os.path.dirname(table)
    english = shipped_english([os.path.join(folder, "translate.txt"),
                               os.path.join(folder, "softlabel.txt")])
    for ja, _ in rows:
        if "\n" in english.get(ja, ""):
            raise TableError(f"{ja}: its shipped English spans lines")
    # Template lines: number, file, position (line-segment), source text.
    files = {
        "language_pack_template_ja.txt":
            [f"{n},lib.language,0-0,{ja}" for n, (ja, _) in enumerate(rows, 1)],
        "language_pack_template_en.txt":
            [f"{n},lib.language,0-0,{english.get(ja, text)}"
             for n, (ja, text) in enumerate(rows, 1)],
        "language_pack_format.txt": FORMATS,
    }
    pack = [f"@title,{header_value(title)}", f"@language,{header_value(language)}",
            f"@author,{header_value(author)}"]
    # Quoted, so a text that itself begins and ends with a quote keeps them.
    pack += [f'#{n},"{text}"' for n, (_, text) in enumerate(rows, 1)]
    files[pack_name] = pack
    return {name: text_of(lines) for name, lines in files.items()}


def main(argv):
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    p = argparse.ArgumentParser(description="Builds a language pack and its templates.")
    p.add_argument("--check", action="store_true")
    p.add_argument("table", nargs="?",
                   default=os.path.join(root, "content", "lang", "english_pack.txt"))
    p.add_argument("outdir", nargs="?", default=os.path.join(root, "content", "language"))
    p.add_argument("--pack", default="english.csv")
    p.add_argument("--title", default="English (Sweetshop)")
    p.add_argument("--language", default="en-US")
    p.add_argument("--author", default="Sweetshop")
    a = p.parse_args(argv)
    if "/" in a.pack or not a.pack.endswith(".csv"):
        raise TableError("the pack is a plain file name ending in .csv")
    files = build(a.table, a.pack, a.title, a.language, a.author)
    if a.check:
        for name, text in files.items():
            path = os.path.join(a.outdir, name)
            try:
                with open(path, encoding="utf-8", newline="") as f:
                    same = f.read() == text
            except OSError:
                same = False
            if not same:
                print(f"mklangpack: {path} is not what {a.table} builds; "
                      "tools/mklangpack.py writes it anew", file=sys.stderr)
                return 1
        return 0
    os.makedirs(a.outdir, exist_ok=True)
    for name, text in files.items():
        write(os.path.join(a.outdir, name), text)
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1:]))
    except (TableError, OSError) as e:
        print(f"mklangpack: {e}", file=sys.stderr)
        sys.exit(1)
