/*
 * Serialises resource lists, crop tables and text tables into strings or byte vectors in memory.
 * Input is checked while the output is being built, and a violation throws std::invalid_argument,
 * so a caller never receives a partial result. Multi-byte numbers in the binary forms are written
 * high byte first. The writers share only small helpers and no state, so they can be called in any
 * order.
 */
#include "tools/content/Lists.h"

#include <cctype>
#include <stdexcept>
#include <string_view>

namespace sweetshop::tools {

namespace {

std::string_view Trim(std::string_view s) {
    // The cast matters for UTF-8: std::isspace is undefined for a negative char. The result is a
    // view into the caller's text and lives no longer than that.
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// An empty string is refused, which is what makes a bare prefix such as "c" or "e", or a size like
// "16x", fail in the callers.
bool Digits(std::string_view s) {
    if (s.empty())
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Splits at the first x, so "16x16" passes while "16x16x2" fails on the x left in the second half.
bool Size(std::string_view s) {
    const size_t x = s.find('x');
    return x != std::string_view::npos && Digits(s.substr(0, x)) && Digits(s.substr(x + 1));
}

// Accepts a fixed word, a nonempty name ending in ".pal", or a patterned form such as "q+80",
// "@3", "e16x16" or "16x16". Matching is case-sensitive.
bool ImageOption(std::string_view o) {
    static constexpr std::string_view kWords[] = {"bin", "res", "pt", "bi",   "tri",
                                                  "24",  "565", "32", "4444", "@"};
    for (std::string_view w : kWords)
        if (o == w)
            return true;
    if (o.size() > 4 && o.substr(o.size() - 4) == ".pal")
        return true;
    if (o.size() > 2 && o[0] == 'q' && (o[1] == '+' || o[1] == '-') && Digits(o.substr(2)))
        return true;
    if (o.size() > 1 && o[0] == '@' && Digits(o.substr(1)))
        return true;
    if (o.size() > 1 && o[0] == 'e' && Size(o.substr(1)))
        return true;
    return Size(o);
}

bool SebOption(std::string_view o) {
    if (o.size() > 1 && o[0] == 'c')
        return Digits(o.substr(1));
    return o.size() > 1 && (o[0] == 'u' || o[0] == 'v');
}

// The general checks apply to every kind of list; a Whole entry stops after them, so its commas
// are part of the name. For the others the first comma-separated part is the name and the rest
// must be known options.
void CheckEntry(int32_t slot, std::string_view entry, ListKind kind) {
    auto fail = [&](const std::string& why) {
        throw std::invalid_argument("list slot " + std::to_string(slot) + " \"" +
                                    std::string(entry) + "\": " + why);
    };
    if (slot < 0 || slot > 65535)
        fail("slot outside 0..65535");
    if (entry.find_first_of("\r\n\t") != std::string_view::npos)
        fail("line break or tab in an entry");
    if (Trim(entry) != entry)
        fail("blank at either end");
    if (kind == ListKind::Whole) {
        if (entry.empty())
            fail("empty entry");
        return;
    }
    size_t start = 0;
    bool first = true;
    // The <= lets a trailing comma produce one last empty part: "a," is refused for its empty
    // option. It also makes an empty entry run once and fail as an empty name.
    while (start <= entry.size()) {
        size_t end = entry.find(',', start);
        if (end == std::string_view::npos)
            end = entry.size();
        // Blanks around an inner comma are tolerated in the check, but the entry is written out
        // unchanged.
        const std::string_view part = Trim(entry.substr(start, end - start));
        if (first) {
            if (part.empty())
                fail("empty name");
        } else if (kind == ListKind::Image ? !ImageOption(part) : !SebOption(part)) {
            fail("option \"" + std::string(part) + "\" is not one the reader takes");
        }
        first = false;
        start = end + 1;
    }
}

void Put32(std::vector<uint8_t>& out, int32_t v) {
    // Shifting the unsigned value gives the two's complement bytes: 258 becomes 00 00 01 02 and -1
    // becomes FF FF FF FF.
    for (int s = 24; s >= 0; s -= 8)
        out.push_back(uint8_t(uint32_t(v) >> s));
}

// An absent string (-1) stays distinct from an empty one (length 0). The length counts bytes, not
// characters.
void PutString(std::vector<uint8_t>& out, const std::optional<std::string>& s) {
    if (!s) {
        Put32(out, -1);
        return;
    }
    Put32(out, int32_t(s->size()));
    out.insert(out.end(), s->begin(), s->end());
}

}  // namespace

std::string WriteInfList(const std::map<int32_t, std::string>& slots, ListKind kind) {
    std::string out;
    int32_t next = 0;
    bool indexed = false;
    for (const auto& [slot, entry] : slots) {
        CheckEntry(slot, entry, kind);
        // Once set, this stays set, since a plain line after a gap would no longer say its slot.
        // Slots 0, 1 and 3 holding a, b and c give "a", "b", "3<TAB>c"; a list starting at 1 is
        // indexed from its first line.
        indexed = indexed || slot != next;
        if (indexed)
            out += std::to_string(slot) + '\t';
        out += entry;
        out += '\n';
        next = slot + 1;
    }
    // The reader splits at every LF: a final one would add an empty slot.
    if (!out.empty())
        out.pop_back();
    return out;
}

std::vector<uint8_t> WriteCropTable(const CropTable& t) {
    // Counts occupy one byte and are limited to 127, the largest value that reads the same signed
    // or unsigned.
    auto count = [](size_t n, const char* what) {
        if (n > 127)
            throw std::invalid_argument(std::string("crop table: more than 127 ") + what);
        return uint8_t(n);
    };
    std::vector<uint8_t> out;
    // Writes the pieces alone, so the count has to be pushed before each call.
    auto pieces = [&](const std::vector<CropPiece>& list) {
        for (const CropPiece& p : list)
            for (int16_t v : p) {
                out.push_back(uint8_t(uint16_t(v) >> 8));
                out.push_back(uint8_t(v));
            }
    };
    if (t.spriteLayout) {
        // This first byte marks the sprite layout. Block tables begin with their block width
        // instead, which is why that width stops at 254.
        out.push_back(0xFF);
        out.push_back(count(t.sprites.size(), "sprites"));
        for (const auto& s : t.sprites) {
            out.push_back(count(s.pieces.size(), "pieces in a sprite"));
            out.insert(out.end(), s.rect.begin(), s.rect.end());
            pieces(s.pieces);
        }
        return out;
    }
    if (t.blockWidth < 1 || t.blockWidth > 254 || t.blockHeight < 1 || t.blockHeight > 255)
        throw std::invalid_argument("crop table: block size outside 1..254 x 1..255");
    // Negative dimensions are refused before the conversion to size_t, where they would turn into
    // huge values.
    if (t.widthNum < 0 || t.heightNum < 0 ||
        t.blocks.size() != size_t(t.widthNum) * size_t(t.heightNum))
        throw std::invalid_argument("crop table: block count differs from columns x rows");
    out.push_back(uint8_t(t.blockWidth));
    out.push_back(uint8_t(t.blockHeight));
    out.push_back(count(size_t(t.widthNum), "block columns"));
    out.push_back(count(size_t(t.heightNum), "block rows"));
    for (const auto& b : t.blocks) {
        out.push_back(count(b.size(), "pieces in a block"));
        pieces(b);
    }
    return out;
}

std::string WriteStringTable(const std::vector<TextRecord>& records) {
    auto escape = [](const TextRecord& r, const std::string& s, bool tag) {
        if (s.find('\r') != std::string::npos)
            throw std::invalid_argument("text " + std::to_string(r.id) + ": carriage return");
        if (tag && s.find('\t') != std::string::npos)
            throw std::invalid_argument("text " + std::to_string(r.id) + ": tab in the tag");
        // Line feeds are escaped as backslash-n with no escape for the backslash itself, so a
        // literal backslash-n in the source could not be told apart and is refused.
        if (s.find("\\n") != std::string::npos)
            throw std::invalid_argument("text " + std::to_string(r.id) +
                                        ": a backslash-n would read as a line break");
        std::string out;
        for (char c : s)
            out += c == '\n' ? std::string("\\n") : std::string(1, c);
        return out;
    };
    std::string out;
    for (const TextRecord& r : records) {
        if (r.id < 0)
            throw std::invalid_argument("text id below 0: " + std::to_string(r.id));
        // A tab is allowed in the text because it is the last field. Every record ends in LF, the
        // last one too, unlike the lines of WriteInfList.
        out += std::to_string(r.id) + '\t' + escape(r, r.tag, true) + '\t' +
               escape(r, r.text, false) + '\n';
    }
    return out;
}

std::vector<uint8_t> WriteUserTable(const std::vector<UserText>& records) {
    std::vector<uint8_t> out;
    Put32(out, int32_t(records.size()));
    // Starting at -1 makes one comparison refuse negative, repeated and descending ids alike.
    int32_t last = -1;
    for (const UserText& r : records) {
        if (r.id <= last)
            throw std::invalid_argument("user texts must be in ascending id order");
        last = r.id;
        Put32(out, r.id);
        PutString(out, r.tag);
        PutString(out, r.text);
    }
    return out;
}

}  // namespace sweetshop::tools
