"""What the text and table generators share: reading a content file's
lines, C++ literals and names, and writing a generated file only when its
contents change (so nothing rebuilds for nothing)."""
import os


def content_lines(path):
    """(line number, line) of each line of a content file, without its line
    end; blank lines and '#' comment lines are skipped."""
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            yield n, line


def camel(name):
    """SOME_NAME -> SomeName, for the generated constants."""
    return "".join(part.capitalize() for part in name.split("_"))


def u16(text):
    """A C++ u"" literal; every non-ASCII unit escaped so the file is plain."""
    out = []
    for ch in text:
        o = ord(ch)
        if ch == '"' or ch == "\\":
            out.append("\\" + ch)
        elif ch == "\t":
            out.append("\\t")
        elif 0x20 <= o < 0x7F:
            out.append(ch)
        elif o <= 0xFFFF:
            out.append("\\u%04x" % o)
        else:
            out.append("\\U%08x" % o)
    return 'u"' + "".join(out) + '"'


def write_if_changed(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
