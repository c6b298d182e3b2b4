/*
 * Converts sprite animations between text, a SebFile in memory and bytes. ParseSeb and WriteSeb
 * lead from text to bytes, ReadSeb and DumpSeb lead back, and SebFile is the one form they share.
 * Which fields a version 1 key stores depends on its tex and blend; writer and reader both ask
 * CarriesColor and CarriesUV, so the two stay in step only while they use the same tests and the
 * same field order. Unusable text or values throw std::invalid_argument, damaged bytes
 * std::runtime_error.
 */
#pragma once
// The sprite-animation file as the project writes it, and a small text
// description of it, for the art generators, the content build and tests.
//
//   version 1              # 0 or 1
//   frames 10
//   layer                  # a new layer; its keys follow, frames ascending
//   key 0 tex=3 x=-8 y=-8 u=0 v=0 w=16 h=16 blend=1 color=80ff0000 ru=1 rv=0
//   rects 2                # a "RECT" chunk declaring 2 frames ...
//   rect 0 0 16 16         # ... and the rectangles it holds
//   chunk NOTE 01020304    # any other chunk: a 4-character tag, hex bytes
//
// Omitted key fields are 0, colour ffffffff. Version 0 keeps no blend or
// colour for textured sprites (refused when set) and only R, G, B and the
// blend of the others (alpha comes back ff without blend, 80 with);
// version 1 writes colour, u, v and flags only for the kinds that carry them.
// Dump reads any file (also one the project did not write) back to this text.

#include <array>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sweetshop::tools {

// The sign and value of tex choose the kind of key: 0 and up is textured, and some negative values
// carry colour or u and v. A key that omits tex gets -1, which carries neither. Fields are wider
// than the file's 16 bits; the range is checked on writing, not here.
struct SebKey {
    int32_t frame = 0, tex = -1, x = 0, y = 0, u = 0, v = 0, w = 0, h = 0;
    // Version 0 accepts 0 to 3 on untextured keys and only 0 on textured ones; version 1 stores
    // one byte, 0 to 255.
    int32_t blend = 0;
    // Alpha is the top byte, then red, green and blue: 80ff0000 is red with alpha 80.
    uint32_t color = 0xFFFFFFFFu;
    // Version 0 keeps the full 16-bit values for textured keys. Version 1 keeps one bit each, so
    // any non-zero value reads back as 1.
    int32_t ru = 0, rv = 0;
};

// Either payload or count and rects is in use, depending on the tag. The exception is a RECT body
// under 2 bytes, too short for a count, which ReadSeb leaves in payload.
struct SebChunk {
    std::string tag;                            // 4 characters
    std::vector<uint8_t> payload;               // for tags other than RECT
    // Independent of rects.size(): it is written and read as given, so a file may declare more or
    // fewer frames than it has rectangles.
    int32_t count = 0;                          // RECT: declared frame count
    std::vector<std::array<int16_t, 4>> rects;  // RECT: x, y, width, height
};

// Layers and chunks keep their file order. Nothing here compares a key's frame with frames or
// checks that keys ascend.
struct SebFile {
    int32_t version = 1;
    int32_t frames = 0;
    std::vector<std::vector<SebKey>> layers;
    std::vector<SebChunk> chunks;
};

namespace sebfile_detail {

// Big-endian. Throws instead of cutting off high bits, which also limits the layer and key counts
// written through it to 32767.
inline void Put16(std::vector<uint8_t>& out, int32_t v) {
    if (v < -32768 || v > 32767)
        throw std::invalid_argument("value out of 16-bit range: " + std::to_string(v));
    out.push_back(uint8_t(uint16_t(v) >> 8));
    out.push_back(uint8_t(v));
}
inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8)
        out.push_back(uint8_t(v >> s));
}

// A big-endian read position over bytes it does not own: the vector must outlive it. U8 holds the
// only bounds check, and S16 and U32 read through it, so a read past the end throws.
class In {
  public:
    explicit In(const std::vector<uint8_t>& b) : b_(b) {}
    size_t Left() const { return b_.size() - pos_; }
    uint8_t U8() {
        if (!Left())
            throw std::runtime_error("file ends early");
        return b_[pos_++];
    }
    int16_t S16() {
        // The high byte needs its own statement, since C++ does not fix which operand of | is
        // evaluated first. Bytes ff f8 give -8.
        int32_t hi = U8();
        return int16_t(uint16_t(hi << 8 | U8()));
    }
    uint32_t U32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = v << 8 | U8();
        return v;
    }

  private:
    const std::vector<uint8_t>& b_;
    size_t pos_ = 0;
};

// Textured keys carry colour only with a blend, so blend must be stored and read before this is
// asked. For tex -2 to -6 the blend does not matter.
inline bool CarriesColor(const SebKey& k) {
    return (k.tex >= 0 && k.blend != 0) || (k.tex <= -2 && k.tex >= -6);
}
inline bool CarriesUV(const SebKey& k) {
    return k.tex >= 0 || k.tex == -8;
}

}  // namespace sebfile_detail

inline std::vector<uint8_t> WriteSeb(const SebFile& f) {
    using namespace sebfile_detail;
    if (f.version != 0 && f.version != 1)
        throw std::invalid_argument("version must be 0 or 1");
    std::vector<uint8_t> out;
    // Read as a signed byte this is -1, the negated version. Version 0 has no marker and starts
    // with its layer count, whose high byte cannot be negative because Put16 stops at 32767.
    if (f.version == 1)
        out.push_back(0xFF);
    Put16(out, int32_t(f.layers.size()));
    Put16(out, f.frames);
    for (const auto& layer : f.layers) {
        Put16(out, int32_t(layer.size()));
        // Version 0 has one more 16-bit value after the key count; ReadSeb skips it, and both must
        // do so or every later field shifts by two bytes.
        if (f.version == 0)
            Put16(out, 0);
        for (const SebKey& k : layer) {
            Put16(out, k.frame);
            Put16(out, k.tex);
            // Version 0 keys have a fixed size of ten 16-bit values, 20 bytes. Version 1 keys
            // vary: 13 bytes with tex -1, 18 for a textured key without blend, 22 with one.
            if (f.version == 0) {
                int32_t ru = k.ru, rv = k.rv;
                if (k.tex >= 0) {
                    if (k.blend != 0)
                        throw std::invalid_argument("version 0 has no blend for textured sprites");
                } else {
                    static constexpr int32_t kBlendBits[] = {0, 0x2000, 0x4000, 0x8000};
                    if (k.blend < 0 || k.blend > 3)
                        throw std::invalid_argument("version 0 blends are 0 to 3");
                    // Untextured keys reuse the ru and rv slots: blend bit and red in the first,
                    // green and blue in the second. Blend 1 with ff0000 gives 20ff and 0000. Blend
                    // 3 gives 80ff, or 33023, which Put16 would refuse; the int16_t cast turns it
                    // into -32513 with the same bits.
                    ru = int32_t(int16_t(uint16_t(kBlendBits[k.blend] | (k.color >> 16 & 0xFF))));
                    rv = int32_t(int16_t(uint16_t(k.color & 0xFFFF)));
                }
                for (int32_t v : {k.u, k.v, k.w, k.h, k.x, k.y, ru, rv})
                    Put16(out, v);
            } else {
                Put16(out, k.x);
                Put16(out, k.y);
                if (k.blend < 0 || k.blend > 255)
                    throw std::invalid_argument("blend is one byte");
                out.push_back(uint8_t(k.blend));
                if (CarriesColor(k))
                    Put32(out, k.color);
                if (CarriesUV(k)) {
                    Put16(out, k.u);
                    Put16(out, k.v);
                }
                Put16(out, k.w);
                Put16(out, k.h);
                // Bit 0 is ru and bit 1 is rv; untextured keys have no such byte.
                if (k.tex >= 0)
                    out.push_back(uint8_t((k.ru ? 1 : 0) | (k.rv ? 2 : 0)));
            }
        }
    }
    for (const SebChunk& c : f.chunks) {
        if (c.tag.size() != 4)
            throw std::invalid_argument("chunk tags have 4 characters");
        // The body is built first because the length ahead of it counts the tag too. A RECT chunk
        // with one rectangle has length 4 + 2 + 8 = 14.
        std::vector<uint8_t> body(c.tag.begin(), c.tag.end());
        if (c.tag == "RECT") {
            Put16(body, c.count);
            for (const auto& r : c.rects)
                for (int16_t v : r)
                    Put16(body, v);
        } else {
            body.insert(body.end(), c.payload.begin(), c.payload.end());
        }
        Put32(out, uint32_t(body.size()));
        out.insert(out.end(), body.begin(), body.end());
    }
    return out;
}

// Reads a file back as it stands: no rule of the loader is applied, except
// that a RECT chunk's rectangles are those its length holds.
inline SebFile ReadSeb(const std::vector<uint8_t>& bytes) {
    using namespace sebfile_detail;
    In in(bytes);
    SebFile f;
    // The sign tells the versions apart: ff is -1, so version 1, and fe would be version 2, which
    // is refused. A byte of 0 or more is already the high byte of version 0's layer count, so it
    // is kept and joined with the next one.
    int8_t lead = int8_t(in.U8());
    int32_t layers;
    if (lead < 0) {
        f.version = -lead;
        if (f.version > 1)
            throw std::runtime_error("version " + std::to_string(f.version) + " is not known");
        layers = in.S16();
    } else {
        f.version = 0;
        layers = lead << 8 | in.U8();
    }
    f.frames = in.S16();
    if (layers < 0)
        throw std::runtime_error("negative layer count");
    for (int32_t l = 0; l < layers; ++l) {
        int32_t n = in.S16();
        if (f.version == 0)
            in.S16();
        if (n < 0)
            throw std::runtime_error("negative key count");
        auto& layer = f.layers.emplace_back();
        for (int32_t i = 0; i < n; ++i) {
            SebKey k;
            k.frame = in.S16();
            k.tex = in.S16();
            if (f.version == 0) {
                // The comma operator runs these reads from left to right, which is the order of
                // the fields in the file.
                k.u = in.S16(), k.v = in.S16(), k.w = in.S16(), k.h = in.S16();
                k.x = in.S16(), k.y = in.S16();
                int32_t ru = in.S16(), rv = in.S16();
                if (k.tex >= 0) {
                    k.ru = ru, k.rv = rv;
                } else {
                    // The mask drops the sign bits that widening added. Only an exact high byte
                    // counts: 20ff is blend 1 with red ff, while 60ff matches none and becomes
                    // blend 0.
                    int32_t high = ru & 0xFF00;
                    k.blend = high == 0x8000 ? 3 : high == 0x4000 ? 2 : high == 0x2000 ? 1 : 0;
                    k.color = uint32_t(k.blend == 0 ? 0xFF : 0x80) << 24 |
                              uint32_t(ru & 0xFF) << 16 | uint32_t(rv & 0xFFFF);
                }
            } else {
                k.x = in.S16(), k.y = in.S16();
                k.blend = in.U8();
                if (CarriesColor(k))
                    k.color = in.U32();
                if (CarriesUV(k))
                    k.u = in.S16(), k.v = in.S16();
                k.w = in.S16(), k.h = in.S16();
                if (k.tex >= 0) {
                    uint8_t flags = in.U8();
                    k.ru = flags & 1, k.rv = flags >> 1 & 1;
                }
            }
            layer.push_back(k);
        }
    }
    // No chunk count is stored; chunks simply run to the end of the file, so one to three stray
    // bytes there fail as a cut-off length.
    while (in.Left() > 0) {
        uint32_t length = in.U32();
        // The length includes the 4-byte tag, hence the minimum. Checking it against what is left
        // comes before any of the body is collected.
        if (length < 4 || length > in.Left())
            throw std::runtime_error("bad chunk length");
        SebChunk c;
        for (int i = 0; i < 4; ++i)
            c.tag.push_back(char(in.U8()));
        std::vector<uint8_t> body;
        for (uint32_t i = 4; i < length; ++i)
            body.push_back(in.U8());
        if (c.tag == "RECT" && body.size() >= 2) {
            In r(body);
            c.count = r.S16();
            // Takes whole rectangles only: a body of 2 + 8 + 5 bytes gives one, and the last 5
            // bytes are dropped. A braced list is evaluated in order, so the values arrive as x,
            // y, width, height.
            while (r.Left() >= 8)
                c.rects.push_back({r.S16(), r.S16(), r.S16(), r.S16()});
        } else {
            c.payload = std::move(body);
        }
        f.chunks.push_back(std::move(c));
    }
    return f;
}

// Works line by line, and order matters: a key joins the latest layer and a rect the latest chunk,
// which must be a RECT. Everything from '#' on is cut first, and blank lines are skipped but still
// counted for error messages.
inline SebFile ParseSeb(std::string_view text) {
    SebFile f;
    std::istringstream lines{std::string(text)};
    std::string line;
    int lineNo = 0;
    const auto fail = [&](const std::string& why) {
        throw std::invalid_argument("line " + std::to_string(lineNo) + ": " + why);
    };
    // The whole word must be a number, so 12px is refused. std::stoll's errors and the one fail
    // throws are all std::logic_error, so each ends in the same message with its line number.
    const auto number = [&](const std::string& s, int base = 10) -> int64_t {
        try {
            size_t used = 0;
            int64_t v = std::stoll(s, &used, base);
            if (used != s.size())
                fail("not a number: " + s);
            return v;
        } catch (const std::logic_error&) {
            fail("not a number: " + s);
        }
        // Not reached, since fail throws; it only gives the lambda a value on this path.
        return 0;
    };
    while (std::getline(lines, line)) {
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::string word;
        if (!(words >> word))
            continue;
        if (word == "version" || word == "frames") {
            std::string v;
            if (!(words >> v))
                fail(word + " needs a value");
            (word == "version" ? f.version : f.frames) = int32_t(number(v));
        } else if (word == "layer") {
            f.layers.emplace_back();
        } else if (word == "key") {
            if (f.layers.empty())
                fail("key before any layer");
            SebKey k;
            std::string v;
            if (!(words >> v))
                fail("key needs a frame");
            k.frame = int32_t(number(v));
            while (words >> v) {
                auto eq = v.find('=');
                if (eq == std::string::npos)
                    fail("expected name=value: " + v);
                std::string name = v.substr(0, eq), value = v.substr(eq + 1);
                // Handled ahead of the decimal conversion below, which would refuse a value such
                // as 80ff0000.
                if (name == "color") {
                    k.color = uint32_t(number(value, 16));
                    continue;
                }
                int32_t n = int32_t(number(value));
                if (name == "tex")
                    k.tex = n;
                else if (name == "x")
                    k.x = n;
                else if (name == "y")
                    k.y = n;
                else if (name == "u")
                    k.u = n;
                else if (name == "v")
                    k.v = n;
                else if (name == "w")
                    k.w = n;
                else if (name == "h")
                    k.h = n;
                else if (name == "blend")
                    k.blend = n;
                else if (name == "ru")
                    k.ru = n;
                else if (name == "rv")
                    k.rv = n;
                else
                    fail("unknown field " + name);
            }
            f.layers.back().push_back(k);
        } else if (word == "rects") {
            SebChunk c;
            c.tag = "RECT";
            std::string v;
            if (!(words >> v))
                fail("rects needs a count");
            c.count = int32_t(number(v));
            f.chunks.push_back(std::move(c));
        } else if (word == "rect") {
            if (f.chunks.empty() || f.chunks.back().tag != "RECT")
                fail("rect outside a rects chunk");
            std::array<int16_t, 4> r{};
            for (auto& e : r) {
                std::string v;
                if (!(words >> v))
                    fail("rect needs x y width height");
                e = int16_t(number(v));
            }
            f.chunks.back().rects.push_back(r);
        } else if (word == "chunk") {
            SebChunk c;
            std::string hex;
            if (!(words >> c.tag) || c.tag.size() != 4)
                fail("chunk needs a 4-character tag");
            // The payload may be missing; hex then stays empty and the chunk holds only its tag.
            words >> hex;
            if (hex.size() % 2)
                fail("odd hex payload");
            for (size_t i = 0; i < hex.size(); i += 2)
                c.payload.push_back(uint8_t(number(hex.substr(i, 2), 16)));
            f.chunks.push_back(std::move(c));
        } else {
            fail("unknown line: " + word);
        }
    }
    return f;
}

// Prints every field of a key, including those its kind does not store, in the words ParseSeb
// accepts.
inline std::string DumpSeb(const SebFile& f) {
    std::ostringstream out;
    out << "version " << f.version << "\nframes " << f.frames << "\n";
    for (const auto& layer : f.layers) {
        out << "layer\n";
        for (const SebKey& k : layer) {
            char color[16];
            std::snprintf(color, sizeof color, "%08x", unsigned(k.color));
            out << "key " << k.frame << " tex=" << k.tex << " x=" << k.x << " y=" << k.y
                << " u=" << k.u << " v=" << k.v << " w=" << k.w << " h=" << k.h
                << " blend=" << k.blend << " color=" << color << " ru=" << k.ru << " rv=" << k.rv
                << "\n";
        }
    }
    for (const SebChunk& c : f.chunks) {
        // A RECT chunk that still has a payload was too short to hold a count, so it is printed as
        // plain hex to keep its bytes.
        if (c.tag == "RECT" && c.payload.empty()) {
            out << "rects " << c.count << "\n";
            for (const auto& r : c.rects)
                out << "rect " << r[0] << " " << r[1] << " " << r[2] << " " << r[3] << "\n";
        } else {
            out << "chunk " << c.tag << " ";
            char hex[3];
            for (uint8_t b : c.payload) {
                std::snprintf(hex, sizeof hex, "%02x", b);
                out << hex;
            }
            out << "\n";
        }
    }
    return out.str();
}

}  // namespace sweetshop::tools
