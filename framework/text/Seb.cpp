/*
 * Parses a big-endian sprite animation into keyframe records per layer, works out what a layer
 * shows at a given frame, and draws it. Load fills a Data that copies of a Seb share; Lookup then
 * answers from a table of ready records or through Search, which interpolates between keyframes.
 * Frame numbers above 9999 mean the number modulo 10000, mirrored horizontally. Records are handed
 * out in reused buffers, so returned pointers and references last only until the next call that
 * fills the same buffer. Loading clears the record cache, so SetCacheSize has to follow it.
 */
#include "framework/text/Seb.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "framework/core/EOFException.h"
#include "framework/core/Exception.h"
#include "framework/core/TovelException.h"

namespace tovel::vanta::ui {

using core::String;
using type::Rect;

// The parsed animation. spriteFrames and entries run in parallel, one element per keyframe, with
// the layers stored one after another. layerHeads gives each layer's first index, so layers with 3
// and 2 records have heads 0 and 3.
struct Seb::Data : Seb::Table {
    std::vector<int16_t> spriteFrames;
    std::vector<Entry> entries;
    std::vector<std::array<int16_t, 4>> frameRects;
    // Four 16-bit values in one word, from the top: x, y, width, height. GetBRect() takes them
    // apart again.
    int64_t boundingRect = 0;
    bool hasPixelRects = false;
    std::vector<Rect> pixelRects;
    // Animations with more records than this leave the table empty.
    static constexpr int64_t kMaxResolved = 2048;

    // One past the layer's last record: the next layer's head, or the number of records for the
    // last layer. A layer without records has its end equal to its head.
    int32_t LayerEnd(size_t layer) const {
        return layer + 1 < layerHeads.size() ? layerHeads[layer + 1] : int32_t(entries.size());
    }
};

namespace {

// One shared empty Data stands in wherever nothing is loaded, so data_ is not null and the methods
// can read through it without a check.
const std::shared_ptr<const Seb::Data>& EmptyData() {
    static const auto empty = std::make_shared<const Seb::Data>();
    return empty;
}

// Big-endian values over the whole file, which is in memory.
class Reader {
  public:
    Reader(const uint8_t* p, size_t n) : p_(p), n_(n) {}
    size_t Left() const { return n_ - pos_; }
    void Need(size_t k) const {
        // Compares against what is left instead of adding k to the position, so a huge k cannot
        // wrap around. pos_ never passes n_, which keeps Left() from underflowing.
        if (Left() < k)
            throw java::io::EOFException(
                u"スプライトアニメーションのデータが途中で終わっています。");
    }
    uint8_t U8() {
        Need(1);
        return p_[pos_++];
    }
    int8_t S8() { return int8_t(U8()); }
    int16_t S16() {
        Need(2);
        // The bytes are joined unsigned and only then turned into a signed value: FF FE gives
        // 0xFFFE, which is -2.
        int16_t v = int16_t(uint16_t(p_[pos_] << 8 | p_[pos_ + 1]));
        pos_ += 2;
        return v;
    }
    int32_t S32() {
        Need(4);
        uint32_t v = uint32_t(p_[pos_]) << 24 | uint32_t(p_[pos_ + 1]) << 16 |
                     uint32_t(p_[pos_ + 2]) << 8 | p_[pos_ + 3];
        pos_ += 4;
        return int32_t(v);
    }
    // Hands out a pointer into the input without copying, so it is good only as long as the bytes
    // given to the constructor.
    const uint8_t* Take(size_t k) {
        Need(k);
        const uint8_t* at = p_ + pos_;
        pos_ += k;
        return at;
    }

  private:
    const uint8_t* p_;
    size_t n_;
    size_t pos_ = 0;
};

[[noreturn]] void Refuse(const char16_t* what) {
    throw tovel::vanta::util::IllegalFileException(String(std::u16string_view(what)));
}

// The value t frames into a span of the given length, going from p to q. From 0 to 10 over 4
// frames at t = 1: 40960 / 4 = 10240, and 10240 / 4096 = 2, the half being cut off. Towards -10
// the result is -2, as truncation goes towards zero. span must not be 0.
int32_t Interpolate(int32_t p, int32_t q, int32_t span, int32_t t) {
    // 12-bit fixed point, both divisions truncating; the file's 16-bit values
    // keep every product inside 32 bits.
    return p + (((q - p) * 4096) / span * t) / 4096;
}

// Mirrors about the origin with the size rounded down to even. X = 3 with width 4 or 5 gives -3 -
// 4 = -7 in both cases. Mirroring -7 again gives 3, so doing it twice restores the rectangle.
// MirrorAxis uses the same formula, which keeps sprites and their rectangles together.
Rect MirrorRect(Rect r, bool horizontal, bool vertical) {
    if (horizontal)
        r.X = int16_t(-r.X - 2 * (r.Width / 2));
    if (vertical)
        r.Y = int16_t(-r.Y - 2 * (r.Height / 2));
    return r;
}

Rect EmptyRect() {
    return Rect(0, 0, 0, 0, true);
}

// Pictures have ids from 0 up; of the negative ids only the three shapes that DrawRecord paints
// count as visible.
bool Visible(const int32_t* sp) {
    int32_t k = sp[Seb::SP_TEX_ID];
    return k >= 0 || k == Seb::TEXID_FRECT || k == Seb::TEXID_RECT || k == Seb::TEXID_LINE;
}

}  // namespace

namespace {

void UnpackEntry(const Seb::Entry& e, int32_t frame, int32_t* sp) {
    sp[Seb::SP_FRAME_NO] = frame;
    sp[Seb::SP_TEX_ID] = e.tex;
    sp[Seb::SP_U] = e.u;
    sp[Seb::SP_V] = e.v;
    sp[Seb::SP_W] = e.w;
    sp[Seb::SP_H] = e.h;
    sp[Seb::SP_TRANS_X] = e.x;
    sp[Seb::SP_TRANS_Y] = e.y;
    // In the entry, bit 0 reverses U and bit 1 reverses V. The animation's own mirroring uses the
    // opposite order, bit 1 for horizontal, so the two values cannot be exchanged.
    sp[Seb::SP_REVERS_U] = e.reverse & 1;
    sp[Seb::SP_REVERS_V] = (e.reverse >> 1) & 1;
    sp[Seb::SP_BLEND] = e.blend;
    sp[Seb::SP_COLOR] = int32_t(e.color);
}

// One axis of a record mirrored: its reverse bit, and its offset about the axis.
void MirrorAxis(int32_t* sp, int32_t revers, int32_t trans, int32_t texel, int32_t size) {
    sp[revers] = sp[revers] == 0 ? 1 : 0;
    // This id carries signed values in its texel and size fields, so all three are negated about
    // the axis. Other records keep their size and have their corner moved by the same rule as
    // MirrorRect.
    if (sp[Seb::SP_TEX_ID] == Seb::TEXID_HIDELINE) {
        sp[trans] = -sp[trans];
        sp[texel] = -sp[texel];
        sp[size] = -sp[size];
    } else {
        sp[trans] = -sp[trans] - 2 * (sp[size] / 2);
    }
}

// own is the animation's mirroring (bit 1 horizontal, bit 0 vertical).
void MirrorRecord(int32_t* sp, int8_t own, bool flip) {
    // The animation's horizontal mirroring and the frame number's cancel each other: with own = 2,
    // frame 10005 comes out unmirrored and frame 5 mirrored. Vertical mirroring comes from own
    // alone.
    if (((own & 2) != 0) != flip)
        MirrorAxis(sp, Seb::SP_REVERS_U, Seb::SP_TRANS_X, Seb::SP_U, Seb::SP_W);
    if (own & 1)
        MirrorAxis(sp, Seb::SP_REVERS_V, Seb::SP_TRANS_Y, Seb::SP_V, Seb::SP_H);
}

// Writes record index, mirrored as asked, into sprite and returns that same pointer. The shared
// Data is only read, so callers may change the result.
int32_t* Convert(const Seb::Data& d, int32_t index, int32_t* sprite, int8_t own, bool flip) {
    if (index < 0 || size_t(index) >= d.entries.size())
        throw core::IndexOutOfRangeException();
    UnpackEntry(d.entries[size_t(index)], d.spriteFrames[size_t(index)], sprite);
    MirrorRecord(sprite, own, flip);
    return sprite;
}

// The keyframe search: the layer's record at the frame into work, or null.
int32_t* Search(const Seb::Data& d, int8_t own, int32_t frameNo, int32_t lineNo, int32_t* work,
                Seb::Record& sp1, Seb::Record& sp2) {
    constexpr int32_t SP_FRAME_NO = Seb::SP_FRAME_NO, SP_TRANS_X = Seb::SP_TRANS_X,
                      SP_TRANS_Y = Seb::SP_TRANS_Y, SP_TEX_ID = Seb::SP_TEX_ID, SP_U = Seb::SP_U,
                      SP_H = Seb::SP_H, SP_END = Seb::SP_END;
    if (lineNo < 0 || size_t(lineNo) >= d.layerHeads.size())
        return nullptr;
    // 10005 becomes frame 5 with the mirrored flag set. A negative number keeps a negative
    // remainder.
    const int32_t c = frameNo % 10000;
    const bool mirrored = frameNo > 9999;
    const int32_t head = d.layerHeads[size_t(lineNo)];
    const int32_t end = d.LayerEnd(size_t(lineNo));
    const int16_t* frames = d.spriteFrames.data();
    // A layer shows nothing before its first keyframe or after its last; there is no
    // extrapolation. The empty-layer test comes first because the other two read the layer's first
    // and last record.
    if (head == end || c < frames[head] || c > frames[end - 1])
        return nullptr;
    int32_t lo = head, hi = end - 1;
    if (c >= 2 && end - head > 2) {
        // Narrows the range to two records, or stops early on a hit. lo moves only to records
        // before c, and a hit leaves lo where it is, so the scan below starts ahead of the match
        // and finds the first of several records with the same frame.
        while (hi - lo + 1 > 2) {
            int32_t mid = lo + (hi - lo) / 2;
            if (frames[mid] == c)
                break;
            if (frames[mid] < c)
                lo = mid;
            else
                hi = mid;
        }
    }
    for (int32_t k = lo; k < end; ++k) {
        if (frames[k] == c)
            return Convert(d, k, work, own, mirrored);
        // The first later keyframe closes the gap, so c lies between records k - 1 and k. With
        // keyframes at 0 and 10 and c = 5, span is 10 and t is 5; an offset going from 0 to 20
        // gives 10.
        if (frames[k] > c) {
            if (k == head)
                return nullptr;  // keyframes out of order
            // Both ends are mirrored before interpolating, so the blend runs between mirrored
            // positions. sp1 and sp2 have to be separate buffers, as both records are needed at
            // once.
            int32_t* p = Convert(d, k - 1, sp1.data(), own, mirrored);
            int32_t* q = Convert(d, k, sp2.data(), own, mirrored);
            const int32_t span = q[SP_FRAME_NO] - p[SP_FRAME_NO];
            const int32_t t = c - p[SP_FRAME_NO];
            // Interpolate divides by the span, so only a positive one may go on.
            if (span <= 0)
                return nullptr;
            // Everything not interpolated below, such as the texture, blend, colour and reverse
            // bits, holds the earlier keyframe's value until the next keyframe.
            std::copy(p, p + SP_END, work);
            work[SP_FRAME_NO] = c;
            work[SP_TRANS_X] = Interpolate(p[SP_TRANS_X], q[SP_TRANS_X], span, t);
            work[SP_TRANS_Y] = Interpolate(p[SP_TRANS_Y], q[SP_TRANS_Y], span, t);
            // Only records without a picture change their texel and size fields gradually. A
            // picture keeps its source rectangle, since in-between texels would cut into
            // neighbouring images.
            if (p[SP_TEX_ID] < 0)
                for (int32_t i = SP_U; i <= SP_H; ++i)
                    work[i] = Interpolate(p[i], q[i], span, t);
            return work;
        }
    }
    return nullptr;
}

}  // namespace

Seb::Seb() : data_(EmptyData()), table_(data_.get()), pixelBoundingRect_(EmptyRect()) {}

// The only place that replaces data_ after construction. table_ is a raw pointer into the object
// data_ owns, so both must change together or table_ would dangle.
void Seb::SetData(std::shared_ptr<const Data> d) {
    data_ = std::move(d);
    table_ = data_.get();
}

Seb::Seb(const core::ByteArray& data) : Seb() {
    _load(data);
}

Seb::Seb(const core::Ref<java::io::InputStream>& stream) : Seb() {
    _load(stream);
}

// The copy shares the parsed Data instead of copying it, which works because data_ is held as
// const. The record cache is not carried over, and Prepare gives the copy its own work buffers.
Seb::Seb(const Seb& seb)
    : core::Object(),
      name_(seb.name_),
      maxFrame_(seb.maxFrame_),
      data_(seb.data_),
      table_(data_.get()),
      pixelBoundingRect_(seb.pixelBoundingRect_) {
    Resource = seb.Resource;
    Prepare();
}

int32_t Seb::GetHashCode() const {
    return core::Object::GetHashCode();
}

String Seb::ToString() const {
    return u"[" + name_ + u"] " + core::Object::ToString();
}

// Returns to the empty animation while leaving the name and Resource alone. The cache goes with
// the data because its layers are counted from the old data, and LookupCached indexes it by layer.
void Seb::Dispose() {
    currentFrame_ = 0;
    maxFrame_ = 0;
    cache_.clear();
    SetData(EmptyData());
    depthInfoList_.clear();
    pixelBoundingRect_ = EmptyRect();
}

void Seb::_load(const core::ByteArray& data) {
    // The old animation is dropped before the argument is checked, so even a null argument leaves
    // an empty animation behind.
    Dispose();
    if (data.IsNull())
        throw core::ArgumentNullException(u"data");
    try {
        Load(reinterpret_cast<const uint8_t*>(data.data()), size_t(data.size()));
        Prepare();
    } catch (...) {
        // Load installs the new data before it has read the trailing chunks, so a failure there
        // would otherwise leave a half-loaded animation. The exception still reaches the caller.
        Dispose();
        throw;
    }
}

void Seb::_load(const core::Ref<java::io::InputStream>& stream) {
    Dispose();
    if (!stream)
        throw core::ArgumentNullException(u"stream");
    // The chunks run to the end of the stream, so the whole stream is read.
    std::vector<uint8_t> bytes;
    // Only a hint for the first allocation, capped at 64 MiB so that a wrong figure does not
    // reserve too much. The loop below decides the real size.
    int64_t known = stream->Remaining();
    if (known > 0)
        bytes.reserve(size_t(std::min<int64_t>(known, int64_t(1) << 26)));
    uint8_t buf[8192];
    for (;;) {
        int32_t n = stream->ReadRaw(buf, int32_t(sizeof buf));
        if (n <= 0)
            break;
        bytes.insert(bytes.end(), buf, buf + n);
    }
    try {
        Load(bytes.data(), bytes.size());
        Prepare();
    } catch (...) {
        Dispose();
        throw;
    }
}

// Parses header, layers and records, then derives the frame rectangles and the table of ready
// records, then reads the chunks. It throws on damaged input and relies on _load to clean up.
void Seb::Load(const uint8_t* bytes, size_t size) {
    Reader r(bytes, size);
    int8_t lead = r.S8();
    int32_t version = 0;
    int32_t layers;
    // A negative first byte carries the version: FF is -1, so version 1, and the layer count
    // follows as its own 16 bits. Otherwise the byte is already the high half of version 0's
    // count: 00 03 means 3 layers.
    if (lead < 0) {
        version = -lead;
        if (version > 1)
            Refuse(u"スプライトアニメーションの形式が新しすぎます。");
        layers = r.S16();
    } else {
        layers = lead << 8 | r.U8();
    }
    int32_t frames = r.S16();
    if (layers < 0 || frames < 0)
        Refuse(u"スプライトアニメーションの数が負です。");
    // Multiplied in 64 bits, as two 16-bit counts from the file are not yet known to be small. The
    // limit also bounds the work of the loops below.
    if (int64_t(layers) * frames > MAX_FRAME_LAYERS)
        Refuse(u"スプライトアニメーションが大きすぎます。");
    // Every layer and record takes bytes of the file: a count the rest of the
    // file cannot hold ends the data before anything is made for it.
    const size_t layerBytes = version == 0 ? 4 : 2;
    const size_t recordBytes = version == 0 ? 20 : 13;
    r.Need(size_t(layers) * layerBytes);

    auto d = std::make_shared<Data>();
    d->layerHeads.resize(size_t(layers));
    for (int32_t layer = 0; layer < layers; ++layer) {
        // The head is taken before the layer's records are added, so an empty layer gets the same
        // head as the layer after it.
        d->layerHeads[size_t(layer)] = int32_t(d->entries.size());
        int32_t count = r.S16();
        if (version == 0)
            r.S16();
        if (count < 0)
            Refuse(u"スプライトアニメーションの数が負です。");
        r.Need(size_t(count) * recordBytes);
        d->entries.reserve(d->entries.size() + size_t(count));
        d->spriteFrames.reserve(d->entries.size() + size_t(count));
        for (int32_t i = 0; i < count; ++i) {
            Entry e{};
            int16_t frame = r.S16();
            e.tex = r.S16();
            int32_t blend = 0;
            uint32_t color = 0xFFFFFFFFu;
            if (version == 0) {
                e.u = r.S16();
                e.v = r.S16();
                e.w = r.S16();
                e.h = r.S16();
                e.x = r.S16();
                e.y = r.S16();
                int32_t ru = r.S16();
                int32_t rv = r.S16();
                if (e.tex >= 0) {
                    e.reverse = uint8_t((ru != 0 ? 1 : 0) | (rv != 0 ? 2 : 0));
                } else {
                    // Without a picture, version 0 reuses the two reverse fields for blend and
                    // colour. ru = 0x20FF with rv = 0x8000 gives blend 1, red FF from ru, green 80
                    // and blue 00 from rv, and alpha 80: colour 0x80FF8000.
                    int32_t high = ru & 0xFF00;
                    blend = high == 0x8000 ? 3 : high == 0x4000 ? 2 : high == 0x2000 ? 1 : 0;
                    color = uint32_t(blend == 0 ? 0xFF : 0x80) << 24 | uint32_t(ru & 0xFF) << 16 |
                            uint32_t(rv & 0xFFFF);
                }
            } else {
                e.x = r.S16();
                e.y = r.S16();
                blend = r.U8();
                // The colour is stored only for a blended picture or for ids -2 to -6; other
                // records keep opaque white. These conditions define the file layout, so changing
                // one shifts every read after it.
                if ((e.tex >= 0 && blend != 0) || (e.tex <= -2 && e.tex >= -6)) {
                    const uint8_t* c = r.Take(4);
                    color =
                        uint32_t(c[0]) << 24 | uint32_t(c[1]) << 16 | uint32_t(c[2]) << 8 | c[3];
                }
                if (e.tex >= 0 || e.tex == TEXID_HIDELINE) {
                    e.u = r.S16();
                    e.v = r.S16();
                }
                e.w = r.S16();
                e.h = r.S16();
                if (e.tex >= 0)
                    e.reverse = uint8_t(r.U8() & 3);
            }
            // At alpha 255, mode 1 would weigh the source by 255 and the target by 0, which is
            // plain drawing. Storing 0 instead lets such sprites take the short drawing path.
            if (blend == 1 && (color >> 24) == 0xFF)
                blend = 0;
            e.blend = uint8_t(blend & 0x0F);
            e.color = color;
            d->spriteFrames.push_back(frame);
            d->entries.push_back(e);
        }
    }

    // Frame rectangles: every layer's sprite as the loader's own thread sees
    // it, unmirrored; a layer is only asked about the frames its keyframes span.
    SetData(d);
    maxFrame_ = frames;
    // The extreme start values mark a frame that no sprite has touched; left is tested for this
    // further down.
    std::vector<int32_t> left(size_t(frames), INT32_MAX), top(size_t(frames), INT32_MAX);
    std::vector<int32_t> right(size_t(frames), INT32_MIN), bottom(size_t(frames), INT32_MIN);
    WorkStaticValue& ws = GetWorkStaticValue();
    Record work{};
    for (int32_t layer = 0; layer < layers; ++layer) {
        int32_t head = d->layerHeads[size_t(layer)];
        int32_t end = d->LayerEnd(size_t(layer));
        if (head == end)
            continue;
        // The layer's keyframe span is cut to the declared frames, since keyframes may lie outside
        // them and the arrays have one element per frame.
        const int32_t lo = std::max<int32_t>(0, d->spriteFrames[size_t(head)]);
        const int32_t hi = std::min<int32_t>(frames - 1, d->spriteFrames[size_t(end - 1)]);
        for (int32_t f = lo; f <= hi; ++f) {
            const int32_t* sp = Lookup(f, layer, work.data(), ws.getSprite_sp1, ws.getSprite_sp2);
            if (!sp)
                continue;
            int32_t k = sp[SP_TEX_ID];
            if (k == TEXID_NONE || k == TEXID_HIDELINE || k == TEXID_HIDERECT)
                continue;
            size_t i = size_t(f);
            // Grows the frame's edges around the sprite. Sprites at x = -5 with width 10 and x = 3
            // with width 8 give left -5 and right 11, so a width of 16.
            left[i] = std::min(left[i], sp[SP_TRANS_X]);
            top[i] = std::min(top[i], sp[SP_TRANS_Y]);
            right[i] = std::max(right[i], sp[SP_TRANS_X] + sp[SP_W]);
            bottom[i] = std::max(bottom[i], sp[SP_TRANS_Y] + sp[SP_H]);
        }
    }
    d->frameRects.resize(size_t(frames));
    int32_t wl = 0, wt = 0, wr = 0, wb = 0;
    for (int32_t f = 0; f < frames; ++f) {
        size_t i = size_t(f);
        int32_t l = 0, t = 0, rr = 0, b = 0;
        // A frame without visible sprites becomes 0, 0, 0, 0. It still takes part in the overall
        // rectangle below, which then includes the origin.
        if (left[i] != INT32_MAX) {
            l = left[i];
            t = top[i];
            rr = right[i];
            b = bottom[i];
        }
        d->frameRects[i] = {int16_t(l), int16_t(t), int16_t(rr - l), int16_t(b - t)};
        if (f == 0) {
            wl = l, wt = t, wr = rr, wb = b;
        } else {
            wl = std::min(wl, l), wt = std::min(wt, t), wr = std::max(wr, rr), wb = std::max(wb, b);
        }
    }
    // Each value goes through uint16_t first; a negative x or y would otherwise spread its sign
    // bits over the fields above it.
    d->boundingRect = int64_t(uint64_t(uint16_t(wl)) << 48 | uint64_t(uint16_t(wt)) << 32 |
                              uint64_t(uint16_t(wr - wl)) << 16 | uint64_t(uint16_t(wb - wt)));

    // Rows hold one record per layer, unmirrored frames first and mirrored ones after. With 10
    // frames and 3 layers, mirrored frame 4 in layer 2 is at (10 + 4) * 3 + 2 = 44. With at least
    // one layer, the limit keeps frames at 1024 or fewer, well below the 10000 that marks
    // mirroring.
    if (int64_t(frames) * 2 * layers <= Data::kMaxResolved) {
        d->resolved.resize(size_t(frames) * 2 * size_t(layers));
        for (int32_t m = 0; m < 2; ++m)
            for (int32_t f = 0; f < frames; ++f)
                for (int32_t layer = 0; layer < layers; ++layer) {
                    Record& e =
                        d->resolved[size_t(m * frames + f) * size_t(layers) + size_t(layer)];
                    // Resolved with no mirroring of the animation itself, which is why the table's
                    // readers first check that flip_ is 0. A frame number of -1 marks a layer that
                    // shows nothing.
                    if (!Search(*d, 0, f + m * 10000, layer, e.data(), ws.getSprite_sp1,
                                ws.getSprite_sp2))
                        e[SP_FRAME_NO] = -1;
                }
        d->resolvedFrames = frames;
    }

    // Trailing chunks; only "RECT" is known.
    while (r.Left() > 0) {
        int32_t length = r.S32();
        // The length counts the four-byte tag but not itself, so 4 is the smallest valid value.
        // The sign is checked before the conversion to size_t.
        if (length < 4 || size_t(length) > r.Left())
            throw java::io::EOFException(u"スプライトアニメーションのチャンクが壊れています。");
        const uint8_t* chunk = r.Take(size_t(length));
        // Take has already moved past the whole chunk, so unknown ones are skipped simply by going
        // on.
        if (std::memcmp(chunk, "RECT", 4) != 0)
            continue;
        // A reader of its own confines the reads to this chunk, and surplus rectangles in it are
        // ignored without disturbing the next chunk.
        Reader c(chunk + 4, size_t(length) - 4);
        int32_t n = c.S16();
        // A chunk may cover fewer or more frames than the animation has. With 10 frames and 6
        // rectangles, frames 6 to 9 fall back to the rectangles computed from their sprites.
        int32_t given = std::clamp(n, 0, frames);
        c.Need(size_t(given) * 8);
        std::vector<Rect> rects;
        rects.resize(size_t(frames));
        for (int32_t f = 0; f < frames; ++f) {
            if (f < given) {
                // Separate declarators are evaluated from left to right. As arguments of one
                // constructor call in parentheses, the four reads would have no fixed order.
                int16_t x = c.S16(), y = c.S16(), w = c.S16(), h = c.S16();
                rects[size_t(f)] = Rect(x, y, w, h);
            } else {
                const auto& fr = d->frameRects[size_t(f)];
                rects[size_t(f)] = Rect(fr[0], fr[1], fr[2], fr[3]);
            }
        }
        d->pixelRects = std::move(rects);
        d->hasPixelRects = true;
    }
}

int32_t Seb::GetLayersNum() const {
    return int32_t(data_->layerHeads.size());
}

SebImages Seb::img() const {
    return Resource ? Resource->GetImages() : SebImages();
}

SebImage* Seb::GetImage(int32_t texId) const {
    return Resource ? Resource->GetImage(texId) : nullptr;
}

// Cached records hold the old mirroring already applied, so every slot is marked unused. The table
// needs no change, as it is bypassed while flip_ is not 0.
void Seb::Reverse(bool u, bool v) {
    flip_ = int8_t((u ? 2 : 0) + (v ? 1 : 0));
    for (CacheLayer& layer : cache_)
        for (CacheLayer::Slot& s : layer.slots)
            s.key = -1;
}

// Sets the number of remembered records per layer; zero or less turns the cache off. The layer
// count comes from the data loaded at this moment.
void Seb::SetCacheSize(int32_t size) {
    cache_.clear();
    if (size <= 0)
        return;
    cache_.resize(data_->layerHeads.size());
    for (CacheLayer& layer : cache_) {
        layer.slots.resize(size_t(size));
        layer.order.resize(size_t(size));
        for (int32_t i = 0; i < size; ++i)
            layer.order[size_t(i)] = i;
    }
}

void Seb::Unpack(const Entry& e, int32_t frame, int32_t* sp) {
    UnpackEntry(e, frame, sp);
}

void Seb::Mirror(int32_t* sp, bool flip) const {
    MirrorRecord(sp, flip_, flip);
}

int32_t* Seb::ConvBufferToSprite(int32_t index, int32_t* sprite, bool flip) const {
    return Convert(*data_, index, sprite, flip_, flip);
}

// The single entry to a layer's record: copied from the table where possible, searched otherwise.
// It returns work, or null when the layer shows nothing. The copy matters because the table is
// shared between Seb copies and callers get a writable pointer.
int32_t* Seb::Lookup(int32_t frameNo, int32_t lineNo, int32_t* work, Record& sp1, Record& sp2) {
    const Data& d = *data_;
    const size_t layers = d.layerHeads.size();
    if (lineNo < 0 || size_t(lineNo) >= layers)
        return nullptr;
    const int32_t c = frameNo % 10000;
    // The table holds only results without the animation's own mirroring, for frames from 0 to
    // resolvedFrames - 1. Anything else, including a negative frame, goes to the search.
    if (flip_ != 0 || c < 0 || c >= d.resolvedFrames)
        return Search(d, flip_, frameNo, lineNo, work, sp1, sp2);
    const Record& r =
        d.resolved[(size_t(frameNo > 9999) * size_t(d.resolvedFrames) + size_t(c)) * layers +
                   size_t(lineNo)];
    if (r[SP_FRAME_NO] < 0)
        return nullptr;
    std::copy(r.begin(), r.end(), work);
    return work;
}

// Beside the table it reads: a whole frame is drawn from its row, which the
// sprites only read, in one walk with each sprite's drawing inline.
namespace {
// A sprite run over a frame's layers, when it has more than one.
struct RunOf {
    RunOf(SebCanvas& g, bool open) : canvas(open ? &g : nullptr) {
        if (canvas)
            canvas->BeginSpriteRun();
    }
    ~RunOf() {
        if (canvas)
            canvas->EndSpriteRun();
    }
    RunOf(const RunOf&) = delete;
    RunOf& operator=(const RunOf&) = delete;
    SebCanvas* canvas;
};

// Undoes what one sprite pushed, also when drawing fails.
struct SpriteState {
    SebCanvas& g;
    bool matrix = false;
    bool renderMode = false;
    bool flip = false;
    // Undoes in the reverse order of the pushes in DrawRecord. Each flag is set only after its
    // push has returned, so nothing is popped that was not pushed.
    ~SpriteState() {
        if (flip)
            g.SetFlipMode(SebCanvas::FLIP_NONE);
        if (renderMode)
            g.PopRenderMode();
        if (matrix)
            g.PopMatrix();
    }
};

// One sprite record at (x, y) and the animation's offset. local is the
// canvas's CheckLocalMatrix: a sprite leaves the canvas's matrices as it
// found them, so a walk over a frame's layers asks once.
[[gnu::always_inline]] inline void DrawRecord(const Seb& seb, SebCanvas& g, float x, float y,
                                              const float* offset, const SebImages& img,
                                              const SebCustomImages* customImages,
                                              const int32_t* sp, bool local) {
    // Most sprites are a picture of the set, unblended and unmirrored, with no
    // matrix to push: drawn at once, with nothing to undo.
    const int32_t tex0 = sp[Seb::SP_TEX_ID];
    if (!local && tex0 >= 0 &&
        (sp[Seb::SP_BLEND] | sp[Seb::SP_REVERS_U] | sp[Seb::SP_REVERS_V]) == 0 &&
        (!customImages || customImages->empty())) {
        // Adds the same offsets as the long path below, so a sprite does not move when it changes
        // from one path to the other.
        x += offset[0] + float(sp[Seb::SP_TRANS_X]);
        y += offset[1] + float(sp[Seb::SP_TRANS_Y]);
        SebImage* image = tex0 < img.size() ? img[tex0].get() : seb.GetImage(img, tex0);
        g.DrawImage(image, x, y, sp[Seb::SP_U], sp[Seb::SP_V], sp[Seb::SP_W], sp[Seb::SP_H]);
        return;
    }
    SpriteState state{g};
    const float ox = offset[0] + float(sp[Seb::SP_TRANS_X]);
    const float oy = offset[1] + float(sp[Seb::SP_TRANS_Y]);
    // With a local matrix the offsets go into a pushed translation and x and y reach the drawing
    // call unchanged; without one they are added to x and y. Doing both would shift the sprite
    // twice.
    if (local) {
        g.PushTranslation(ox, oy);
        state.matrix = true;
    } else {
        x += ox;
        y += oy;
    }
    if (sp[Seb::SP_BLEND] != 0) {
        int32_t a = int32_t(uint32_t(sp[Seb::SP_COLOR]) >> 24);
        // If the canvas is already drawing with a reduced source ratio, the sprite's alpha is
        // scaled by it: ratio 128 and alpha 128 give 16384 / 255 = 64. The result is held at 255
        // or less.
        if (g.GetRenderModeOperator() == SebCanvas::OP_REPL) {
            const int32_t ratio = g.GetRenderModeSrcRatio();
            if (ratio != 255)
                a = ratio * a < 65280 ? ratio * a / 255 : 255;
        }
        // Mode 1 mixes, so alpha 64 gives weights 64 and 191; mode 2 adds onto the full target,
        // and mode 3 subtracts from it. Other values draw unblended.
        switch (sp[Seb::SP_BLEND]) {
            case 1:
                g.PushRenderMode(SebCanvas::OP_ADD, a, 255 - a);
                state.renderMode = true;
                break;
            case 2:
                g.PushRenderMode(SebCanvas::OP_ADD, a, 255);
                state.renderMode = true;
                break;
            case 3:
                g.PushRenderMode(SebCanvas::OP_SUB, a, 255);
                state.renderMode = true;
                break;
            default:
                break;
        }
    }
    const int32_t tex = sp[Seb::SP_TEX_ID];
    const float w = float(sp[Seb::SP_W]), h = float(sp[Seb::SP_H]);
    if (tex == Seb::TEXID_FRECT || tex == Seb::TEXID_RECT || tex == Seb::TEXID_LINE) {
        const uint32_t c = uint32_t(sp[Seb::SP_COLOR]);
        g.SetColor(SebCanvas::GetColorOfRGB(int32_t(c >> 16 & 0xFF), int32_t(c >> 8 & 0xFF),
                                            int32_t(c & 0xFF)));
        if (tex == Seb::TEXID_FRECT)
            g.FillRect(x, y, w, h);
        else if (tex == Seb::TEXID_RECT)
            g.DrawRect(x, y, w, h);
        else
            g.DrawLine(x, y, x + w, y + h, 1);
    } else if (tex >= 0) {
        const int32_t flip = sp[Seb::SP_REVERS_U] + 2 * sp[Seb::SP_REVERS_V];
        if (flip != 0) {
            g.SetFlipMode(flip);
            state.flip = true;
        }
        SebImage* image = nullptr;
        bool custom = false;
        if (customImages && !customImages->empty()) {
            auto it = customImages->find(tex);
            // An entry in the map wins even if its image is null; the set's own image is used only
            // for ids the map does not hold.
            if (it != customImages->end()) {
                image = it->second.get();
                custom = true;
            }
        }
        if (!custom)
            image = tex < img.size() ? img[tex].get() : seb.GetImage(img, tex);
        g.DrawImage(image, x, y, sp[Seb::SP_U], sp[Seb::SP_V], sp[Seb::SP_W], sp[Seb::SP_H]);
    }
}
}  // namespace

void Seb::Draw(SebCanvas& g, float x, float y, const SebImages& img,
               const SebCustomImages* customImages, const int32_t* sp) {
    // A null record, which the sprite getters return for a layer that shows nothing, draws
    // nothing.
    if (sp)
        DrawRecord(*this, g, x, y, offset_, img, customImages, sp, g.CheckLocalMatrix());
}

void Seb::DrawSprites(SebCanvas& g, float x, float y, const SebImages& img,
                      const SebCustomImages* customImages, int32_t frame, int32_t lineNo) {
    // The unsigned comparison saves the division for ordinary frames and sends negative ones to
    // the remainder, whose negative result is refused on the next line.
    const int32_t f = uint32_t(frame) < 10000 ? frame : frame % 10000;
    if (f < 0 || f >= maxFrame_)
        return;
    // Most animations drawn are one plain sprite read from the table: drawn
    // here, holding nothing that a walk over layers keeps.
    const Data& d = *data_;
    if (lineNo == -1 && flip_ == 0 && f < d.resolvedFrames && d.layerHeads.size() == 1) {
        const int32_t* sp =
            d.resolved[size_t(frame > 9999) * size_t(d.resolvedFrames) + size_t(f)].data();
        if (sp[SP_FRAME_NO] < 0)
            return;
        const int32_t tex = sp[SP_TEX_ID];
        // These conditions mirror the short path of DrawRecord, with the index check added because
        // the image is read straight from the set. The two have to be changed together.
        if (tex >= 0 && (sp[SP_BLEND] | sp[SP_REVERS_U] | sp[SP_REVERS_V]) == 0 &&
            (!customImages || customImages->empty()) && tex < img.size() && !g.CheckLocalMatrix()) {
            g.DrawImage(img.data()[tex].get(), x + (offset_[0] + float(sp[SP_TRANS_X])),
                        y + (offset_[1] + float(sp[SP_TRANS_Y])), sp[SP_U], sp[SP_V], sp[SP_W],
                        sp[SP_H]);
            return;
        }
        DrawLayers(g, x, y, img, customImages, frame, -1);
        return;
    }
    DrawLayers(g, x, y, img, customImages, frame, lineNo);
}

void Seb::DrawLayers(SebCanvas& g, float x, float y, const SebImages& img,
                     const SebCustomImages* customImages, int32_t frame, int32_t lineNo) {
    const int32_t f = frame % 10000;
    if (lineNo != -1) {
        // A layer number out of range yields null here, and Draw ignores it.
        Draw(g, x, y, img, customImages, GetSpriteLocal(frame, lineNo));
        return;
    }
    const Data& d = *data_;
    // One layer gains nothing from a run: its opening costs what it saves.
    const RunOf run(g, d.layerHeads.size() > 1);
    // DrawSprites has already turned away a negative f, so the row index is valid. Layers are
    // drawn in stored order, later ones over earlier ones.
    if (flip_ == 0 && f < d.resolvedFrames) {
        const size_t layers = d.layerHeads.size();
        const Record* row = d.resolved.data() +
                            (size_t(frame > 9999) * size_t(d.resolvedFrames) + size_t(f)) * layers;
        const bool local = g.CheckLocalMatrix();
        for (size_t i = 0; i < layers; ++i)
            if (row[i][SP_FRAME_NO] >= 0)
                DrawRecord(*this, g, x, y, offset_, img, customImages, row[i].data(), local);
        return;
    }
    // Reached when the animation is mirrored or the frame is not in the table; each record is then
    // looked up into the thread's buffers.
    for (const int32_t* sp : GetSpritesLocal(frame))
        Draw(g, x, y, img, customImages, sp);
}

// The work buffers, and the thread's block for a layer drawn on its own, are
// made with the data, when the set is loaded, so that an animation's first
// draw, in whatever frame it falls, allocates nothing.
void Seb::Prepare() {
    WorkValue& w = GetWorkValue();
    size_t layers = data_->layerHeads.size();
    // Buffers are rebuilt only when the layer count changes. Rebuilding invalidates pointers
    // handed out earlier by GetSprite and GetSprites.
    if (w.works_.size() != layers) {
        w.works_.assign(layers, Record{});
        w.result_.assign(layers, nullptr);
        w.result2_.assign(layers, Sprite());
        (void)GetWorkStaticValue().BlockFor(int32_t(layers));
    }
}

// A least-recently-used cache per layer. order lists slot numbers with the latest first, while the
// slots themselves stay in place. The caller has to check lineNo and make sure the cache is on.
int32_t* Seb::LookupCached(int32_t frameNo, int32_t lineNo) {
    CacheLayer& layer = cache_[size_t(lineNo)];
    const int32_t c = frameNo % 10000;
    const bool mirrored = frameNo > 9999;
    auto& order = layer.order;
    for (size_t i = 0; i < order.size(); ++i) {
        CacheLayer::Slot& s = layer.slots[size_t(order[i])];
        // Slots in use are always ahead of unused ones in order, so the first unused one ends the
        // search.
        if (s.key == -1)
            break;
        if (s.key == c && s.mirrored == mirrored) {
            // Moves the slot that was hit to the front and keeps the others in sequence: with
            // order 2, 0, 1 and a hit at position 1, the result is 0, 2, 1.
            std::rotate(order.begin(), order.begin() + ptrdiff_t(i),
                        order.begin() + ptrdiff_t(i) + 1);
            return s.present ? s.record.data() : nullptr;
        }
    }
    // On a miss the last slot, the one unused for longest, comes to the front and is overwritten:
    // 2, 0, 1 becomes 1, 2, 0.
    std::rotate(order.begin(), order.end() - 1, order.end());
    CacheLayer::Slot& s = layer.slots[size_t(order.front())];
    WorkStaticValue& ws = GetWorkStaticValue();
    int32_t* found = Lookup(frameNo, lineNo, s.record.data(), ws.getSprite_sp1, ws.getSprite_sp2);
    s.key = c;
    s.mirrored = mirrored;
    // Absence is remembered too, so asking again for a frame where the layer shows nothing costs
    // no second search.
    s.present = found != nullptr;
    return found;
}

// The result lives in a cache slot or in the layer's single work record. Without a cache, the next
// call for the same layer overwrites it, so copy it to compare two frames.
int32_t* Seb::GetSprite(int32_t frameNo, int32_t lineNo) {
    if (lineNo < 0 || size_t(lineNo) >= data_->layerHeads.size())
        return nullptr;
    if (!cache_.empty())
        return LookupCached(frameNo, lineNo);
    Prepare();
    WorkStaticValue& ws = GetWorkStaticValue();
    return Lookup(frameNo, lineNo, threadLocal_->works_[size_t(lineNo)].data(), ws.getSprite_sp1,
                  ws.getSprite_sp2);
}

// Like GetSprite, but it skips the cache and writes to the calling thread's block. Animations with
// the same layer count share that block, so the result lasts only until the next such call on this
// thread.
int32_t* Seb::GetSpriteLocal(int32_t frameNo, int32_t lineNo) {
    int32_t layers = GetLayersNum();
    if (lineNo < 0 || lineNo >= layers)
        return nullptr;
    WorkStaticValue& ws = GetWorkStaticValue();
    WorkStaticValue::Block& block = ws.BlockFor(layers);
    return Lookup(frameNo, lineNo, block.records[size_t(lineNo)].data(), ws.getSprite_sp1,
                  ws.getSprite_sp2);
}

// One pointer per layer, null where the layer shows nothing. The span and its records are reused
// by the next call on this object.
std::span<int32_t* const> Seb::GetSprites(int32_t frameNo) {
    const Data& d = *data_;
    const size_t layers = d.layerHeads.size();
    if (!threadLocal_ || threadLocal_->works_.size() != layers)
        Prepare();
    WorkValue& w = *threadLocal_;
    const int32_t c = frameNo % 10000;
    if (cache_.empty() && flip_ == 0 && c >= 0 && c < d.resolvedFrames) {
        // Lookup's table branch for each layer, the row found once.
        const Record* row =
            d.resolved.data() +
            (size_t(frameNo > 9999) * size_t(d.resolvedFrames) + size_t(c)) * layers;
        for (size_t i = 0; i < layers; ++i) {
            if (row[i][SP_FRAME_NO] < 0) {
                w.result_[i] = nullptr;
                continue;
            }
            // Copied so that a caller who changes the record does not change the shared table.
            w.works_[i] = row[i];
            w.result_[i] = w.works_[i].data();
        }
        return w.result_;
    }
    if (cache_.empty()) {
        // GetSprite's own path for each layer, prepared once.
        WorkStaticValue& ws = GetWorkStaticValue();
        for (size_t i = 0; i < w.result_.size(); ++i)
            w.result_[i] =
                Lookup(frameNo, int32_t(i), w.works_[i].data(), ws.getSprite_sp1, ws.getSprite_sp2);
        return w.result_;
    }
    for (size_t i = 0; i < w.result_.size(); ++i)
        w.result_[i] = GetSprite(frameNo, int32_t(i));
    return w.result_;
}

// Fills the same per-thread block as GetSpriteLocal, so it leaves the results of GetSprites
// untouched.
std::span<int32_t* const> Seb::GetSpritesLocal(int32_t frameNo) {
    int32_t layers = GetLayersNum();
    WorkStaticValue& ws = GetWorkStaticValue();
    WorkStaticValue::Block& block = ws.BlockFor(layers);
    for (int32_t i = 0; i < layers; ++i)
        block.refs[size_t(i)] =
            Lookup(frameNo, i, block.records[size_t(i)].data(), ws.getSprite_sp1, ws.getSprite_sp2);
    return block.refs;
}

std::span<const Sprite> Seb::Get(int32_t frameNo) {
    Prepare();
    WorkValue& w = *threadLocal_;
    for (size_t i = 0; i < w.result2_.size(); ++i)
        w.result2_[i] = Sprite(GetSprite(frameNo, int32_t(i)));
    return w.result2_;
}

Seb::WorkValue& Seb::GetWorkValue() {
    if (!threadLocal_)
        threadLocal_ = std::make_unique<WorkValue>();
    return *threadLocal_;
}

Seb::WorkStaticValue& Seb::GetWorkStaticValue() {
    // One value per thread, shared by all animations used on it. References into it are
    // overwritten by later calls, even calls on another Seb.
    thread_local WorkStaticValue value;
    return value;
}

// Finds or makes the block for a layer count, with the count itself as the index. Growing works_
// moves only the pointers, so blocks already handed out stay where they are.
Seb::WorkStaticValue::Block& Seb::WorkStaticValue::BlockFor(int32_t layers) {
    // Blocks are made for the layer counts a thread meets and kept when a
    // larger count is met, so a shop's figures drawn in turn make theirs
    // once; a thread that has met too many drops them all, so memory follows
    // the largest animation.
    constexpr int64_t kMaxCells = int64_t(1) << 17;
    if (works_.size() <= size_t(layers))
        works_.resize(size_t(layers) + 5);
    std::unique_ptr<Block>& slot = works_[size_t(layers)];
    if (!slot) {
        // cells_ is the sum of the layer counts of the live blocks. Dropping them ends every
        // reference from earlier calls; a single block above the limit is still made.
        if (cells_ + layers > kMaxCells) {
            for (auto& b : works_)
                b.reset();
            cells_ = 0;
        }
        slot = std::make_unique<Block>();
        slot->records.assign(size_t(layers), Record{});
        slot->refs.assign(size_t(layers), nullptr);
        cells_ += layers;
    }
    return *slot;
}

Rect Seb::GetBRect(int32_t frame) const {
    const int32_t f = frame % 10000;
    if (f < 0 || f >= maxFrame_ || size_t(f) >= data_->frameRects.size())
        return EmptyRect();
    const auto& r = data_->frameRects[size_t(f)];
    // Combines the two horizontal mirrorings just as MirrorRecord does, so the rectangle follows
    // the sprites.
    return MirrorRect(Rect(r[0], r[1], r[2], r[3]), ((flip_ & 2) != 0) != (frame > 9999),
                      (flip_ & 1) != 0);
}

// Returned by reference to a buffer of the thread: the next call for any frame, on any Seb,
// overwrites it. The whole-animation variant has a buffer of its own.
const std::array<int16_t, 4>& Seb::GetBoundingRect(int32_t frame) const {
    Rect r = GetBRect(frame);
    auto& out = GetWorkStaticValue().getBoundingRect_result;
    out = {int16_t(r.X), int16_t(r.Y), int16_t(r.Width), int16_t(r.Height)};
    return out;
}

Rect Seb::GetBRect() const {
    const uint64_t b = uint64_t(data_->boundingRect);
    // The narrowing casts bring the signs back: a top field of 0xFFFF becomes x = -1.
    Rect r(int16_t(b >> 48), int16_t(b >> 32), int16_t(b >> 16), int16_t(b));
    return MirrorRect(r, (flip_ & 2) != 0, (flip_ & 1) != 0);
}

const std::array<int32_t, 4>& Seb::GetBoundingRect() const {
    Rect r = GetBRect();
    auto& out = GetWorkStaticValue().getBoundingRectI_result;
    out = {r.X, r.Y, r.Width, r.Height};
    return out;
}

// Built from the record itself, so interpolation and mirroring are already in it. It goes through
// GetSprite and therefore overwrites that layer's work record or touches the cache.
Rect Seb::GetBRect(int32_t frame, int32_t layer) {
    const int32_t* sp = GetSprite(frame, layer);
    if (!sp)
        return EmptyRect();
    return Rect(sp[SP_TRANS_X], sp[SP_TRANS_Y], sp[SP_W], sp[SP_H]);
}

// Uses the rectangle from the file's RECT chunk if there was one, otherwise the one computed from
// the sprites.
Rect Seb::GetPixelRect(int32_t frame) const {
    const Data& d = *data_;
    const int32_t f = frame % 10000;
    if (d.hasPixelRects && f >= 0 && size_t(f) < d.pixelRects.size())
        return MirrorRect(d.pixelRects[size_t(f)], ((flip_ & 2) != 0) != (frame > 9999),
                          (flip_ & 1) != 0);
    return GetBRect(frame);
}

Rect Seb::GetPixelRect() {
    // Computed on first use and then kept; an empty result is worked out again on each call.
    if (!pixelBoundingRect_.IsEmpty())
        return pixelBoundingRect_;
    const Data& d = *data_;
    if (!d.hasPixelRects) {
        pixelBoundingRect_ = GetBRect();
        return pixelBoundingRect_;
    }
    int32_t l = 0, t = 0, r = 0, b = 0;
    // The first rectangle sets the edges instead of widening zeros, which would pull the origin
    // into the result.
    for (size_t i = 0; i < d.pixelRects.size(); ++i) {
        const Rect& p = d.pixelRects[i];
        if (i == 0) {
            l = p.X, t = p.Y, r = p.Right(), b = p.Bottom();
        } else {
            l = std::min(l, p.X), t = std::min(t, p.Y);
            r = std::max(r, p.Right()), b = std::max(b, p.Bottom());
        }
    }
    pixelBoundingRect_ = MirrorRect(Rect(l, t, r - l, b - t), (flip_ & 2) != 0, (flip_ & 1) != 0);
    return pixelBoundingRect_;
}

// x and y count from the corner of the sprite's source rectangle, not from the animation's origin.
// The result is 0 for an absent layer, a shape or a missing image.
int32_t Seb::GetPixel(int32_t frame, int32_t layer, int32_t x, int32_t y) {
    const int32_t* sp = GetSprite(frame, layer);
    if (!sp || sp[SP_TEX_ID] < 0)
        return 0;
    SebImage* image = GetImage(sp[SP_TEX_ID]);
    return image ? image->GetARGBPixel(x + sp[SP_U], y + sp[SP_V]) : 0;
}

bool Seb::CheckEmpty(int32_t frame) {
    // Removing the mirroring changes nothing here, as it does not make a size zero. Only a sprite
    // with both sizes 0 counts as empty, so a line of height 0 is still content.
    for (const int32_t* sp : GetSpritesLocal(frame % 10000))
        if (sp && Visible(sp) && (sp[SP_W] != 0 || sp[SP_H] != 0))
            return false;
    return true;
}

// Gives the position to draw at so that the chosen point of the frame's rectangle lands on (x, y).
// An axis with no anchor flag is left alone.
std::array<float, 2> Seb::GetAnchorPosition(float x, float y, int32_t frame, int32_t anchor) const {
    const auto& r = GetBoundingRect(frame);
    if (anchor & (SebCanvas::ANCHOR_LEFT | SebCanvas::ANCHOR_CENTER | SebCanvas::ANCHOR_RIGHT))
        x -= r[0];
    if (anchor & (SebCanvas::ANCHOR_TOP | SebCanvas::ANCHOR_MIDDLE | SebCanvas::ANCHOR_BOTTOM))
        y -= r[1];
    // Half the size is cut to a whole number to keep whole positions whole: x = 100 with left edge
    // -8 and width 17 gives 108 - 8 = 100. Centre wins if right is set as well.
    if (anchor & SebCanvas::ANCHOR_CENTER)
        x -= float(int32_t(float(r[2]) / 2));
    else if (anchor & SebCanvas::ANCHOR_RIGHT)
        x -= r[2];
    if (anchor & SebCanvas::ANCHOR_MIDDLE)
        y -= float(int32_t(float(r[3]) / 2));
    else if (anchor & SebCanvas::ANCHOR_BOTTOM)
        y -= r[3];
    return {x, y};
}

}  // namespace tovel::vanta::ui
