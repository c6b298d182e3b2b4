/*
 * Turns UTF-8 text into widths, glyph callbacks and RGBA pictures with FreeType. A font is
 * registered under a resource path as a file or as bytes, and opened into a Face when it is first
 * loaded. Measuring and drawing find the Face through FaceOf, walk the text with NextCodePoint and
 * take advances and bitmaps from GlyphOf, so they add up the same widths. The calls that touch
 * this state lock mu_, while LoadFontLocked, FaceOf, MetricsOf, GlyphOf and Coverage expect it to
 * be held already. Cached metrics, glyphs and widths are keyed by face id, so a font registered
 * again under its old path gets fresh entries.
 */
#include "host/soft/FreeTypeText.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <numbers>
#include <stdexcept>

namespace host::soft {

namespace {

// Sizes beyond this are drawn at this size: a hostile size must not allocate without bound.
constexpr int kMaxPixelSize = 512;
// Longest text rasterised into one picture, in code points.
constexpr size_t kMaxCodePoints = 4096;

// Zero and negative sizes become 1, and 1000 becomes 512. The cache keys rely on this range:
// GlyphOf leaves 12 bits for the size.
int ClampSize(int s) {
    return std::clamp(s, 1, kMaxPixelSize);
}

// A line or a glyph more than this many ems across comes from a damaged or hostile font
// file: it is held to that, so the pictures stay in proportion to the text.
constexpr int kMaxEms = 4;

// A font's bytes, read in place by FreeType: a file mapped (a face touches
// only the tables and glyphs it uses; the file is not read whole at start),
// or bytes given.
struct FontBytes {
    // Filled only for bytes given; it stays empty for a mapped file.
    std::vector<uint8_t> owned;
    const uint8_t* data = nullptr;
    size_t size = 0;
    // Null unless a file is mapped. The destructor tests for null alone, so MAP_FAILED must not be
    // stored here.
    void* map = nullptr;
    FontBytes() = default;
    explicit FontBytes(std::vector<uint8_t> b) : owned(std::move(b)) {
        // Taken from the member after the move, because the parameter's storage now belongs to it.
        data = owned.data();
        size = owned.size();
    }
    // A copy would unmap the same range twice, or keep data pointing into the other object's
    // vector.
    FontBytes(const FontBytes&) = delete;
    FontBytes& operator=(const FontBytes&) = delete;
    ~FontBytes() {
        if (map) {
            ::munmap(map, size);
        }
    }
};

// Every host of a test run loads the same font files: each is mapped once per
// process and shared.
std::shared_ptr<const FontBytes> FontFileBytes(const std::string& file) {
    static std::mutex mu;
    // Weak, so the cache keeps no file mapped: the mapping goes with the last face that uses it,
    // and a later load maps the file again.
    static std::map<std::string, std::weak_ptr<const FontBytes>> cache;
    // Held across the open and the map as well, so two threads asking for one file end up with one
    // mapping.
    std::lock_guard lock(mu);
    if (auto hit = cache[file].lock()) {
        return hit;
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    struct stat st {};
    void* map = MAP_FAILED;
    // An empty file cannot be mapped, and one above 256 MiB is refused. Either way map stays
    // MAP_FAILED and the caller gets null; the next call tries again.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
        st.st_size <= (off_t(1) << 28)) {
        map = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    }
    ::close(fd);
    if (map == MAP_FAILED) {
        return nullptr;
    }
    // The mapping outlives the descriptor closed above; munmap in ~FontBytes is what ends it.
    auto bytes = std::make_shared<FontBytes>();
    bytes->map = map;
    bytes->data = static_cast<const uint8_t*>(map);
    bytes->size = size_t(st.st_size);
    cache[file] = bytes;
    return bytes;
}

// The widths this thread measured last, by face, size, style and text. A
// face's advances never change and face ids are never reused, so an answer
// stays true for its key. One entry a slot, overwritten on a miss; an entry
// keeps its text's storage, so texts measured every frame allocate nothing.
struct WidthMemo {
    static constexpr size_t kSlots = 256;    // a power of two
    static constexpr size_t kLongest = 256;  // longer texts are measured each time
    struct Entry {
        uint64_t hash = 0;
        int face = 0, size = 0;
        FontStyle style = FontStyle::Normal;
        // Tells an empty slot from a stored answer.
        bool used = false;
        float width = 0;
        std::string text;
    };
    std::array<Entry, kSlots> slots;

    // Mixes the text byte by byte, then folds in face, size and style. The last multiplication
    // carries low bits up into the top byte, which is the part SlotOf reads.
    static uint64_t Hash(int face, int size, FontStyle style, std::string_view text) {
        uint64_t h = 14695981039346656037ull;
        for (const char c : text)
            h = (h ^ uint8_t(c)) * 1099511628211ull;
        h ^= uint64_t(uint32_t(face)) << 32 ^ uint64_t(uint32_t(size)) << 8 ^ uint64_t(style);
        return h * 0x9E3779B97F4A7C15ull;
    }
    // The top 8 bits give 0 to 255, one value for each of the 256 slots. A larger kSlots would
    // need more bits here, or the added slots would stay unused.
    Entry& SlotOf(uint64_t hash) { return slots[size_t(hash >> 56) & (kSlots - 1)]; }
};

// One memo per thread, so entries need no lock of their own. Engines used on the same thread share
// it, which works because face ids are unique across engines.
WidthMemo& Widths() {
    thread_local WidthMemo memo;
    return memo;
}

}  // namespace

// Decodes one code point at i and moves i past it; i must be below s.size(). Malformed input gives
// U+FFFD and moves on by a single byte, so a loop over the text always ends and picks up again at
// the next valid character. For example, E3 81 82 starts with cp 3, becomes 0xC1, then 0x3042, and
// i grows by 3.
char32_t NextCodePoint(std::string_view s, size_t& i) {
    const auto b0 = uint8_t(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len = 0;
    char32_t cp = 0, min = 0;
    // The lead byte sets the length, its own payload bits and the smallest value that needs this
    // length; min serves to reject overlong forms below.
    if ((b0 & 0xe0) == 0xc0) {
        len = 2;
        cp = b0 & 0x1f;
        min = 0x80;
    } else if ((b0 & 0xf0) == 0xe0) {
        len = 3;
        cp = b0 & 0x0f;
        min = 0x800;
    } else if ((b0 & 0xf8) == 0xf0) {
        len = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        // A stray continuation byte (80 to BF) or a lead byte from F8 up.
        ++i;
        return 0xfffd;
    }
    // The text ends inside the sequence. This has to be checked before the loop reads the
    // following bytes.
    if (i + size_t(len) > s.size()) {
        ++i;
        return 0xfffd;
    }
    for (int k = 1; k < len; ++k) {
        const auto b = uint8_t(s[i + size_t(k)]);
        if ((b & 0xc0) != 0x80) {
            ++i;
            return 0xfffd;
        }
        cp = (cp << 6) | (b & 0x3f);
    }
    // Rejects overlong forms, values past U+10FFFF and surrogates. C0 80 decodes to 0, below its
    // min of 0x80, so it yields U+FFFD, and the 80 left over yields another.
    if (cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) {
        ++i;
        return 0xfffd;
    }
    i += size_t(len);
    return cp;
}

struct FreeTypeText::Face final : Font {
    std::string name;
    FT_Face face = nullptr;
    // FreeType reads from these bytes for as long as the face is open, so they are held beside it.
    std::shared_ptr<const FontBytes> bytes;
    // A face handed out may be released after the text engine is gone (a
    // framework static at exit): it keeps the library alive until then.
    std::shared_ptr<void> library;
    int id = 0;
    const std::string& Name() const override { return name; }
    ~Face() override {
        // Runs before the members are released, so the font's bytes and the library are still
        // there when the face closes.
        if (face) {
            FT_Done_Face(face);
        }
    }
};

FreeTypeText::FreeTypeText() {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        throw std::runtime_error("FreeType could not start");
    }
    // Each Face holds a copy of this pointer, so FreeType shuts down when the engine and its last
    // face have both let go.
    library_ =
        std::shared_ptr<void>(lib, [](void* l) { FT_Done_FreeType(static_cast<FT_Library>(l)); });
}

FreeTypeText::~FreeTypeText() = default;

// Returns the first candidate that is a regular file, in the order listed, or an empty path if
// there is none. The error_code overload turns a failed lookup into "not there" instead of an
// exception.
std::string FreeTypeText::SystemJapaneseFontPath() {
    static const char* const candidates[] = {
        "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
        "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
        "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
    };
    std::error_code ec;
    for (const char* c : candidates) {
        if (std::filesystem::is_regular_file(c, ec)) {
            return c;
        }
    }
    return {};
}

void FreeTypeText::RegisterFontFile(const std::string& resourcePath, const std::string& file) {
    std::lock_guard lock(mu_);
    sources_[resourcePath] = Source{file, {}};
    // Drops the opened face so that the next load reads the new source. Fonts already handed out
    // keep their old face and its id.
    loaded_.erase(resourcePath);
}

void FreeTypeText::RegisterFontData(const std::string& resourcePath, std::vector<uint8_t> bytes) {
    std::lock_guard lock(mu_);
    sources_[resourcePath] = Source{{}, std::move(bytes)};
    loaded_.erase(resourcePath);
}

void FreeTypeText::SetDefaultFont(const std::string& resourcePath) {
    std::lock_guard lock(mu_);
    default_ = resourcePath;
}

std::shared_ptr<Font> FreeTypeText::LoadFont(std::string_view path) {
    std::lock_guard lock(mu_);
    return LoadFontLocked(path);
}

// Expects mu_ to be held. Returns the face already open for this path, or opens one from its
// registered source. An unknown path or a font FreeType rejects gives null, and a failure is not
// remembered, so a later call tries again.
std::shared_ptr<Font> FreeTypeText::LoadFontLocked(std::string_view path) {
    if (auto it = loaded_.find(path); it != loaded_.end()) {
        return it->second;
    }
    auto src = sources_.find(path);
    if (src == sources_.end()) {
        return nullptr;
    }
    auto face = std::make_shared<Face>();
    face->name = std::string(path);
    face->library = library_;
    if (!src->second.bytes.empty()) {
        // The bytes are copied, so the face does not depend on the source entry, which a new
        // registration replaces.
        face->bytes = std::make_shared<const FontBytes>(src->second.bytes);
    } else {
        face->bytes = FontFileBytes(src->second.file);
    }
    if (!face->bytes || face->bytes->size == 0 ||
        FT_New_Memory_Face(static_cast<FT_Library>(library_.get()), face->bytes->data,
                           FT_Long(face->bytes->size), 0, &face->face) != 0) {
        // Keeps ~Face from closing a face that was not opened.
        face->face = nullptr;
        return nullptr;
    }
    // Makes FT_Get_Char_Index in GlyphOf take Unicode code points.
    FT_Select_Charmap(face->face, FT_ENCODING_UNICODE);
    // Shared by all engines in the process: the per-thread width memo knows a face by its id
    // alone, so two engines must not give out the same one.
    static std::atomic<int> nextId{1};
    face->id = nextId++;
    loaded_.emplace(std::string(path), face);
    return face;
}

// A font set here wins over the default path; setting null brings the path back into use.
void FreeTypeText::SetDefaultFont(std::shared_ptr<Font> font) {
    std::lock_guard lock(mu_);
    defaultOverride_ = std::move(font);
}

std::shared_ptr<Font> FreeTypeText::DefaultFont() {
    std::string path;
    {
        std::lock_guard lock(mu_);
        if (defaultOverride_) {
            return defaultOverride_;
        }
        // Copied so that the lock can be released first: LoadFont takes mu_ itself.
        path = default_;
    }
    return path.empty() ? nullptr : LoadFont(path);
}

// Expects mu_ to be held, and so loads through LoadFontLocked. Returns null when there is no
// usable face, which callers answer with zero or an empty picture.
FreeTypeText::Face* FreeTypeText::FaceOf(const Font* font) {
    // No font is the default one, as a label draws it: a width measured in
    // anything else would place the text away from where it is drawn.
    std::shared_ptr<Font> fallback;
    if (!font) {
        fallback = defaultOverride_   ? defaultOverride_
                   : default_.empty() ? nullptr
                                      : LoadFontLocked(default_);
        font = fallback.get();
    }
    // Only this engine's fonts can be measured by it (the loaded ones stay in loaded_).
    auto* f = dynamic_cast<Face*>(const_cast<Font*>(font));
    // The fallback reference ends here, but the pointer stays good while the caller holds mu_,
    // because defaultOverride_ or loaded_ still owns the font.
    return f && f->face ? f : nullptr;
}

// Ascent and line height in whole pixels, cached per face and size. FreeType gives 1/64 pixel
// units, so adding 32 before the shift rounds to nearest: an ascender of 900 becomes 932 >> 6 =
// 14. The size must already be clamped.
FreeTypeText::Metrics FreeTypeText::MetricsOf(Face& f, int size) {
    const uint64_t key = (uint64_t(f.id) << 32) | uint64_t(size);
    if (auto it = metrics_.find(key); it != metrics_.end()) {
        return it->second;
    }
    FT_Set_Pixel_Sizes(f.face, 0, FT_UInt(size));
    Metrics m;
    const int64_t limit = int64_t(kMaxEms) * size;
    m.ascent = int(
        std::clamp<int64_t>((int64_t(f.face->size->metrics.ascender) + 32) >> 6, -limit, limit));
    // The descender is negative below the baseline, so subtracting it adds the depth. The height
    // is at least 1, which keeps pictures from having no rows.
    m.height = int(std::clamp<int64_t>(
        (int64_t(f.face->size->metrics.ascender) - int64_t(f.face->size->metrics.descender) + 32) >>
            6,
        1, limit));
    metrics_.emplace(key, m);
    return m;
}

// Returns the rasterised glyph, looking first in the small direct-mapped recent_, then in glyphs_,
// and only then asking FreeType. Both caches keep references to the stored entry, so entries of
// glyphs_ must stay in place while recent_ points at them.
const FreeTypeText::Glyph& FreeTypeText::GlyphOf(Face& f, int size, FontStyle style, char32_t cp) {
    // The fields do not run into each other: a code point needs 21 of the low 24 bits, style has
    // the next 8, and a clamped size fits the 12 bits below the face id.
    const uint64_t key =
        (uint64_t(f.id) << 44) | (uint64_t(size) << 32) | (uint64_t(style) << 24) | uint64_t(cp);
    // The upper half of the key is folded in so that face and size also affect the slot. The mask
    // works only for a power-of-two table size.
    Recent& r = recent_[(key ^ (key >> 32)) & (recent_.size() - 1)];
    if (r.glyph && r.key == key) {
        return *r.glyph;
    }
    if (auto it = glyphs_.find(key); it != glyphs_.end()) {
        r = {key, &it->second};
        return it->second;
    }
    Glyph g;
    // The pixel size is state of the shared face, and a call for another size may have changed it
    // since.
    FT_Set_Pixel_Sizes(f.face, 0, FT_UInt(size));
    // A character the font lacks gives index 0, so the font's own missing-glyph shape is drawn and
    // cached under this code point.
    const FT_UInt index = FT_Get_Char_Index(f.face, FT_ULong(cp));
    if (FT_Load_Glyph(f.face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) == 0 &&
        f.face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_GlyphSlot slot = f.face->glyph;
        const bool bold = style == FontStyle::Bold || style == FontStyle::BoldItalic;
        const bool italic = style == FontStyle::Italic || style == FontStyle::BoldItalic;
        FT_Pos extra = 0;
        if (bold) {
            // The extra width is size/24 pixels, but at least one pixel (64 units): size 12 gets
            // 64, size 48 gets 128. The strokes grow only sideways, so line metrics stay valid for
            // bold text.
            extra = std::max<FT_Pos>(64, FT_Pos(size) * 64 / 24);
            FT_Outline_EmboldenXY(&slot->outline, extra, 0);
        }
        if (italic) {
            FT_Matrix shear{0x10000, 0x3333, 0, 0x10000};  // x += 0.2 y
            FT_Outline_Transform(&slot->outline, &shear);
        }
        const int64_t limit = int64_t(kMaxEms) * size;
        // Bold text advances by the added stroke width too, so thickened letters do not close up;
        // the slant of italics leaves the advance alone.
        g.advance = int(
            std::clamp<int64_t>((int64_t(slot->advance.x) + int64_t(extra) + 32) >> 6, 0, limit));
        FT_BBox box{};
        FT_Outline_Get_CBox(&slot->outline, &box);
        // Measured before rendering, since the bitmap's size follows from this box. At size 20 a
        // glyph over 80 pixels across or tall is not drawn, but it keeps its advance, so the text
        // after it stays in place.
        const bool sane = (int64_t(box.xMax) - box.xMin) >> 6 <= limit &&
                          (int64_t(box.yMax) - box.yMin) >> 6 <= limit;
        if (sane && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0) {
            const FT_Bitmap& bm = slot->bitmap;
            g.left = slot->bitmap_left;
            g.top = slot->bitmap_top;
            g.width = int(bm.width);
            g.rows = int(bm.rows);
            const size_t bytes = size_t(g.width) * size_t(g.rows);
            auto* bitmap = bytes ? static_cast<uint8_t*>(glyphPool_.allocate(bytes, 1)) : nullptr;
            for (int y = 0; y < g.rows; ++y) {
                // FreeType's rows may be padded, so pitch can differ from the width. The copy is
                // packed, and readers step through it by g.width.
                const uint8_t* src = bm.buffer + ptrdiff_t(y) * bm.pitch;
                std::copy(src, src + g.width, bitmap + ptrdiff_t(y) * g.width);
            }
            g.bitmap = bitmap;
        }
    }
    // Stored even when loading or rendering failed, so a bad glyph is not tried again for every
    // use.
    const Glyph& added = glyphs_.emplace(key, g).first->second;
    r = {key, &added};
    return added;
}

// Width of the text as one line: code points below 0x20, line breaks included, add nothing. The
// font is resolved before the memo is consulted, so a null font shares entries with the default
// face it stands for.
float FreeTypeText::MeasureWidth(const Font* font, int pixelSize, FontStyle style,
                                 std::string_view utf8) {
    std::lock_guard lock(mu_);
    Face* f = FaceOf(font);
    if (!f) {
        return 0;
    }
    const int size = ClampSize(pixelSize);
    // Counted in bytes, not characters.
    const bool memo = utf8.size() <= WidthMemo::kLongest;
    const uint64_t hash = memo ? WidthMemo::Hash(f->id, size, style, utf8) : 0;
    WidthMemo::Entry* e = memo ? &Widths().SlotOf(hash) : nullptr;
    // The hash only finds the slot and rules out most mismatches quickly; every field and the text
    // itself must match before the stored width is used.
    if (e && e->used && e->hash == hash && e->face == f->id && e->size == size &&
        e->style == style && e->text == utf8) {
        return e->width;
    }
    int w = 0;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, i);
        if (cp >= 0x20) {
            w += GlyphOf(*f, size, style, cp).advance;
        }
    }
    if (e) {
        e->hash = hash;
        e->face = f->id;
        e->size = size;
        e->style = style;
        e->used = true;
        e->width = float(w);
        e->text.assign(utf8);
    }
    return float(w);
}

int FreeTypeText::LineHeight(const Font* font, int pixelSize) {
    std::lock_guard lock(mu_);
    Face* f = FaceOf(font);
    return f ? MetricsOf(*f, ClampSize(pixelSize)).height : 0;
}

int FreeTypeText::Ascent(const Font* font, int pixelSize) {
    std::lock_guard lock(mu_);
    Face* f = FaceOf(font);
    return f ? MetricsOf(*f, ClampSize(pixelSize)).ascent : 0;
}

// Hands each visible glyph to the sink with its place relative to the line's top left corner, y
// growing downwards, and returns the full advance. The sink runs while mu_ is held.
float FreeTypeText::VisitGlyphs(const Font* font, int pixelSize, FontStyle style,
                                std::string_view utf8, GlyphSink sink, void* ctx) {
    std::lock_guard lock(mu_);
    Face* f = FaceOf(font);
    if (!f) {
        return 0;
    }
    const int size = ClampSize(pixelSize);
    const int ascent = MetricsOf(*f, size).ascent;
    int pen = 0;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, i);
        if (cp < 0x20) {
            continue;
        }
        const Glyph& g = GlyphOf(*f, size, style, cp);
        // A blank such as a space has no bitmap and is not passed on, but still moves the pen.
        if (g.width > 0 && g.rows > 0) {
            // FreeType's top is the distance from the baseline up to the bitmap's first row: with
            // ascent 14 and top 11 the glyph starts at y = 3. The last argument is the row stride.
            sink(ctx, pen + g.left, ascent - g.top, g.width, g.rows, g.bitmap, g.width);
        }
        pen += g.advance;
    }
    return float(pen);
}

// Fills cov with one byte per pixel, top row first, and returns the advance without padding.
// Expects mu_ to be held. An advance of 30 and a line height of 20 with pad 2 give a picture of 34
// by 24.
float FreeTypeText::Coverage(const Font* font, int pixelSize, FontStyle style,
                             std::string_view utf8, std::vector<uint8_t>& cov, int& w, int& h,
                             int pad) {
    Face* f = FaceOf(font);
    // Set before the font is checked, so a missing font still yields a valid picture of one empty
    // pixel.
    w = h = 1;
    cov.assign(1, 0);
    if (!f) {
        return 0;
    }
    const int size = ClampSize(pixelSize);
    const Metrics m = MetricsOf(*f, size);
    // First pass: the advance, which sizes the picture.
    int advance = 0;
    // Control characters count towards the limit too, in both passes, so the second pass draws
    // exactly the text that the first one measured.
    size_t count = 0;
    for (size_t i = 0; i < utf8.size() && count < kMaxCodePoints; ++count) {
        const char32_t cp = NextCodePoint(utf8, i);
        if (cp >= 0x20) {
            advance += GlyphOf(*f, size, style, cp).advance;
        }
    }
    w = std::max(1, advance) + 2 * pad;
    h = m.height + 2 * pad;
    cov.assign(size_t(w) * size_t(h), 0);
    int pen = pad;
    count = 0;
    for (size_t i = 0; i < utf8.size() && count < kMaxCodePoints; ++count) {
        const char32_t cp = NextCodePoint(utf8, i);
        if (cp < 0x20) {
            continue;
        }
        const Glyph& g = GlyphOf(*f, size, style, cp);
        const int gx = pen + g.left, gy = pad + m.ascent - g.top;
        // Glyphs may reach past their advance or the line height, as a slanted last letter does,
        // so pixels outside the picture are skipped.
        for (int y = 0; y < g.rows; ++y) {
            const int ty = gy + y;
            if (ty < 0 || ty >= h) {
                continue;
            }
            for (int x = 0; x < g.width; ++x) {
                const int tx = gx + x;
                if (tx < 0 || tx >= w) {
                    continue;
                }
                uint8_t& c = cov[size_t(ty) * size_t(w) + size_t(tx)];
                // Taking the larger value lets neighbouring glyphs overlap without one erasing the
                // other's edge.
                c = std::max(c, g.bitmap[size_t(y) * size_t(g.width) + size_t(x)]);
            }
        }
        pen += g.advance;
    }
    return float(advance);
}

namespace {

// An ARGB colour (a in the high byte) with its alpha scaled by coverage, as RGBA8.
uint32_t Tinted(uint32_t argb, uint32_t coverage) {
    // The 127 rounds the division to nearest: alpha 128 with full coverage stays 128. The colour
    // channels are left unscaled, so 0x80FF0000 at coverage 255 becomes 0x800000FF.
    const uint32_t a = ((argb >> 24) * coverage + 127) / 255;
    const uint32_t r = (argb >> 16) & 0xff, g = (argb >> 8) & 0xff, b = argb & 0xff;
    return r | (g << 8) | (b << 16) | (a << 24);
}

// Straight-alpha "over" of two RGBA8 colours.
uint32_t OverStraight(uint32_t s, uint32_t d) {
    const float sa = float(s >> 24) / 255.0f, da = float(d >> 24) / 255.0f;
    const float oa = sa + da * (1 - sa);
    // Two fully transparent colours have no colour to mix, and the division below would be by
    // zero.
    if (oa <= 0) {
        return 0;
    }
    uint32_t out = uint32_t(std::lround(oa * 255.0f)) << 24;
    for (int sh = 0; sh < 24; sh += 8) {
        const float sc = float((s >> sh) & 0xff), dc = float((d >> sh) & 0xff);
        // Dividing by the resulting alpha takes the weighting back out, so the result is straight
        // alpha again. Half-covering white over opaque black gives about 128 per channel with
        // alpha 255.
        const float oc = (sc * sa + dc * da * (1 - sa)) / oa;
        out |= uint32_t(std::clamp(std::lround(oc), 0L, 255L)) << sh;
    }
    return out;
}

}  // namespace

Image FreeTypeText::RenderText(const Font* font, int pixelSize, FontStyle style,
                               std::string_view utf8, uint32_t argb) {
    std::lock_guard lock(mu_);
    std::vector<uint8_t> cov;
    int w = 0, h = 0;
    Coverage(font, pixelSize, style, utf8, cov, w, h, 0);
    Image img;
    img.width = w;
    img.height = h;
    img.pixels.assign(size_t(w) * size_t(h), 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (uint8_t c = cov[size_t(y) * size_t(w) + size_t(x)]) {
                // Coverage runs from the top row down and the image from the bottom row up, so row
                // 0 of the image holds the lowest line of the text.
                img.at(x, h - 1 - y) = Tinted(argb, c);
            }
        }
    }
    return img;
}

// Draws the text over an outline of the same glyphs. The outline width is also the padding, so the
// picture grows by that much on each side and the shifted copies have room.
Image FreeTypeText::RenderOutlinedText(const Font* font, int pixelSize, FontStyle style,
                                       std::string_view utf8, uint32_t argb, int outlineWidth,
                                       uint32_t outlineArgb, int quality) {
    std::lock_guard lock(mu_);
    const int ow = std::clamp(outlineWidth, 0, 64);
    const int rings = std::clamp(quality, 4, 64);
    std::vector<uint8_t> cov;
    int w = 0, h = 0;
    Coverage(font, pixelSize, style, utf8, cov, w, h, ow);
    // The outline is the glyph coverage stamped at `rings` points of a circle.
    std::vector<uint8_t> ring(cov.size(), 0);
    for (int q = 0; q < rings; ++q) {
        const double ang = 2.0 * std::numbers::pi * q / rings;
        // With quality 4 and width 2 the shifts are (2,0), (0,2), (-2,0) and (0,-2). More points
        // make a rounder outline at the cost of one more pass over the picture each.
        const int dx = int(std::lround(std::cos(ang) * ow)),
                  dy = int(std::lround(std::sin(ang) * ow));
        for (int y = 0; y < h; ++y) {
            const int sy = y - dy;
            if (sy < 0 || sy >= h) {
                continue;
            }
            for (int x = 0; x < w; ++x) {
                const int sx = x - dx;
                if (sx < 0 || sx >= w) {
                    continue;
                }
                uint8_t& r = ring[size_t(y) * size_t(w) + size_t(x)];
                // The strongest copy wins, so overlapping stamps do not add up and soft edges stay
                // soft.
                r = std::max(r, cov[size_t(sy) * size_t(w) + size_t(sx)]);
            }
        }
    }
    Image img;
    img.width = w;
    img.height = h;
    img.pixels.assign(size_t(w) * size_t(h), 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            uint32_t p = ring[i] ? Tinted(outlineArgb, ring[i]) : 0;
            if (cov[i]) {
                // The fill goes over the outline, so its soft edge blends into the outline colour
                // instead of into transparency.
                p = OverStraight(Tinted(argb, cov[i]), p);
            }
            img.at(x, h - 1 - y) = p;
        }
    }
    return img;
}

}  // namespace host::soft
