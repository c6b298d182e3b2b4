// Crop tables (".opt"): a picture stored as pieces of reference images,
// held in bytes wherever the values allow.

#include <algorithm>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/DataInputStream.h"
#include "framework/core/Exception.h"
#include "framework/render/Image.h"

namespace tovel::vanta::ui {

using core::JArray;
using core::Ref;

namespace {

// One table of OPT_END values shared by the calls that return it. GetOptimize(type, index)
// overwrites it each time, so a caller that needs two pieces at once must copy the first before
// asking for the second.
JArray<int32_t>& OptimizeResult() {
    static JArray<int32_t> r(Image::OPT_END);
    return r;
}
// Shared in the same way: a sprite rectangle stays readable only until the next GetOptimizeSeb.
JArray<int32_t>& SebResult() {
    static JArray<int32_t> r(Image::OPTSEB_END);
    return r;
}

// The byte is signed, so a count runs from 0 to 127 and a byte of 0x80 or more is refused before
// it can size a table.
int32_t Count(java::io::DataInputStream& in) {
    const int32_t c = in.ReadByte();
    if (c < 0)
        throw core::FormatException(u"最適化テーブルの個数が負です");
    return c;
}

struct Piece {
    int16_t v[Image::OPT_END];
    // True when the piece survives a round trip through bytes as GetOptimize reads them back: the
    // first value signed, the others unsigned. A later value of 200 is stored as -56 and returns
    // as 200, but a first value of 200 would return as -56 and so needs the wide table.
    bool Compact() const {
        if (v[0] < -128 || v[0] > 127)
            return false;
        for (int i = 1; i < Image::OPT_END; ++i)
            if (v[i] < 0 || v[i] > 255)
                return false;
        return true;
    }
};

}  // namespace

void Image::LoadOptimize(const Ref<java::io::InputStream>& stream,
                         const JArray<Ref<Image>>& images) {
    ReadOptimize(*stream, images);
}

// Null data leaves the present tables as they are. The stream is closed both on success and when
// the parse throws.
void Image::LoadOptimize(const core::ByteArray& data, const JArray<Ref<Image>>& images) {
    if (data.IsNull())
        return;
    auto in = core::New<java::io::ByteArrayInputStream>(data);
    try {
        ReadOptimize(*in, images);
    } catch (...) {
        in->Close();
        throw;
    }
    in->Close();
}

void Image::ReadOptimize(java::io::InputStream& stream, const JArray<Ref<Image>>& images) {
    // Takes a reference on the caller's stream, so the stream must be an object already held by a
    // Ref, as it is in both LoadOptimize overloads.
    java::io::DataInputStream in{Ref<java::io::InputStream>(&stream)};
    images_ = images;
    optimizeSeb_ = nullptr;
    // Pieces per block or sprite, in file order; the tables are laid out once
    // the largest count is known.
    std::vector<std::vector<Piece>> entries;
    // An entry with no pieces is still added, since an entry's position in the list is the number
    // it is looked up by.
    auto readPieces = [&](int32_t c) {
        auto& e = entries.emplace_back();
        e.resize(size_t(c));
        for (auto& p : e)
            for (auto& v : p.v)
                v = in.ReadShort();
        optimizePass_ = std::max(optimizePass_, c);
    };
    const int32_t first = in.ReadUnsignedByte();
    // Starts at 1 so that each entry owns at least one slot even if the whole table is empty.
    optimizePass_ = 1;
    std::vector<int16_t> sebEx;
    // The first byte picks the layout: 0xFF opens a list of sprites with rectangles, and other
    // values are themselves the block width of a grid.
    if (first != 0xFF) {
        optimizeBlockWidth_ = int16_t(first);
        optimizeBlockHeight_ = int16_t(in.ReadUnsignedByte());
        const int32_t wn = Count(in), hn = Count(in);
        optimizeWidthNum_ = wn;
        optimizeHeightNum_ = hn;
        entries.reserve(size_t(wn) * size_t(hn));
        // Blocks come row by row, so block (bx, by) is entry bx + by * wn, the order GetOptimize
        // counts in.
        for (int32_t i = 0; i < wn * hn; ++i)
            readPieces(Count(in));
    } else {
        optimizeBlockWidth_ = optimizeBlockHeight_ = -1;
        const int32_t n = Count(in);
        auto seb = JArray<int8_t>(n * 4);
        for (int32_t s = 0; s < n; ++s) {
            const int32_t c = Count(in);
            int32_t r[4];
            for (auto& v : r)
                v = in.ReadUnsignedByte();
            if (r[0] == 255) {
                // U = 255 would read as the marker: the rectangle moves out.
                seb[s * 4] = int8_t(-1);
                // There are at most 127 sprites, so the index is at most 126 and fits the signed
                // byte.
                seb[s * 4 + 1] = int8_t(sebEx.size() / 4);
                sebEx.insert(sebEx.end(),
                             {int16_t(r[0]), int16_t(r[1]), int16_t(r[2]), int16_t(r[3])});
            } else {
                // Values above 127 turn negative here and are widened back by GetOptimizeSeb. A
                // first value of 254 becomes -2, so it can't be taken for the -1 marker.
                for (int k = 0; k < 4; ++k)
                    seb[s * 4 + k] = int8_t(r[k]);
            }
            readPieces(c);
        }
        optimizeSeb_ = seb;
        if (!sebEx.empty())
            optimizeSebEx_ = JArray<int16_t>::CopyOf(sebEx.data(), int32_t(sebEx.size()));
    }
    const int32_t pass = optimizePass_;
    // Fixed stride: with 3 passes, piece 1 of entry 2 sits in slot 7.
    auto access = JArray<int16_t>(int32_t(entries.size()) * pass);
    std::vector<int8_t> compact;
    std::vector<int16_t> extended;
    int32_t largest = 0;
    for (size_t e = 0; e < entries.size(); ++e) {
        int16_t* slot = access.data() + e * size_t(pass);
        std::fill(slot, slot + pass, int16_t(-1));
        for (size_t p = 0; p < entries[e].size(); ++p) {
            const Piece& piece = entries[e][p];
            int32_t number;
            if (piece.Compact()) {
                number = int32_t(compact.size() / OPT_END);
                for (int16_t v : piece.v)
                    compact.push_back(int8_t(v));
                slot[p] = int16_t(number);
            } else {
                number = int32_t(extended.size() / OPT_END);
                extended.insert(extended.end(), piece.v, piece.v + OPT_END);
                // The top bit sends the lookup to the wide table: piece 5 there is stored as
                // 0x8005.
                slot[p] = int16_t(number | 0x8000);
            }
            largest = std::max(largest, number);
        }
    }
    if (largest <= 126) {
        // 127 with bit 7 set would read as 0xFF, the value for "none".
        auto bytes = JArray<int8_t>(access.Length());
        for (int32_t i = 0; i < access.Length(); ++i) {
            const int16_t a = access.data()[i];
            // Moves the table flag from bit 15 to bit 7: 0x8005 becomes 0x85, while -1 stays -1.
            bytes.data()[i] = a < 0 && a != -1 ? int8_t(0x80 | (a & 0x7F))
                              : a == -1        ? int8_t(-1)
                                               : int8_t(a);
        }
        optimizeAccess_ = bytes;
        optimizeAccessL_ = nullptr;
    } else {
        optimizeAccess_ = nullptr;
        optimizeAccessL_ = access;
    }
    if (!compact.empty())
        optimize_ = JArray<int8_t>::CopyOf(compact.data(), int32_t(compact.size()));
    if (!extended.empty())
        optimizeEx_ = JArray<int16_t>::CopyOf(extended.data(), int32_t(extended.size()));
}

// Returns null for an index off the table, for a slot without a piece and while no table is
// loaded. The sum is made in 64 bits so that large arguments can't wrap into range. With by = 0
// the grid width drops out, which leaves the plain entry number in bx.
const JArray<int32_t>* Image::GetOptimize(int32_t bx, int32_t by, int32_t passIndex) const {
    const int64_t i = passIndex + int64_t(optimizePass_) * (bx + int64_t(by) * optimizeWidthNum_);
    if (optimizeAccess_) {
        if (i < 0 || i >= optimizeAccess_.size())
            return nullptr;
        const int8_t a = optimizeAccess_.data()[i];
        return a == -1 ? nullptr : &GetOptimize(a);
    }
    if (optimizeAccessL_) {
        if (i < 0 || i >= optimizeAccessL_.size())
            return nullptr;
        const int16_t a = optimizeAccessL_.data()[i];
        return a == -1 ? nullptr : &GetOptimize(a);
    }
    return nullptr;
}

// Type 0 reads the byte table and other types the wide one. The index counts pieces, not values,
// and is not checked against the table.
const JArray<int32_t>& Image::GetOptimize(int32_t type, int32_t index) const {
    auto& r = OptimizeResult();
    if (type == 0) {
        r[0] = optimize_[index * OPT_END];
        for (int k = 1; k < OPT_END; ++k)
            r[k] = uint8_t(optimize_[index * OPT_END + k]);
    } else {
        for (int k = 0; k < OPT_END; ++k)
            r[k] = optimizeEx_[index * OPT_END + k];
    }
    return r;
}

const JArray<int32_t>& Image::GetOptimizeSeb(int32_t index) const {
    auto& r = SebResult();
    if (optimizeSeb_[index * 4] == -1) {
        const int32_t k = optimizeSeb_[index * 4 + 1];
        for (int j = 0; j < 4; ++j)
            r[j] = optimizeSebEx_[k * 4 + j];
    } else {
        for (int j = 0; j < 4; ++j)
            r[j] = uint8_t(optimizeSeb_[index * 4 + j]);
    }
    return r;
}

}  // namespace tovel::vanta::ui
