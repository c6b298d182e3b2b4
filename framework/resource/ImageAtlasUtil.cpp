/*
 * Saves the layout of the atlases as bytes and turns such bytes back into hints for a later start.
 * Load comes first and fills the static lists that the other calls read. Check then tells whether
 * given images still fit a stored layout, and SetHint hands the stored texts to ImageAtlasManager
 * before packing. Save takes its hints from the manager's current atlases, not from the loaded
 * ones, and adds the rows that the last Load was given.
 */
#include "framework/resource/ImageAtlasUtil.h"

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/JNumber.h"
#include "framework/core/JString.h"
#include "framework/core/Log.h"
#include "framework/core/StringUtil.h"
#include "framework/resource/ImageAtlasManager.h"

namespace tovel::vanta::util {

using core::ByteArray;
using core::String;
using tovel::vanta::ui::Image;
using tovel::vanta::ui::ImageAtlasManager;

namespace {

// Big-endian reads that fail past the end.
struct Reader {
    const uint8_t* p;
    // The position never passes n, so n - at cannot wrap around and can be compared directly with
    // the bytes wanted.
    size_t n, at = 0;
    int32_t Int() {
        if (n - at < 4)
            throw core::EndOfStreamException();
        // Each byte is widened to unsigned before the shift, as shifting a high byte by 24 in a
        // signed int could overflow. FF FF FF FF comes out as -1.
        const uint32_t v = uint32_t(p[at]) << 24 | uint32_t(p[at + 1]) << 16 |
                           uint32_t(p[at + 2]) << 8 | uint32_t(p[at + 3]);
        at += 4;
        return int32_t(v);
    }
    String Str() {
        const int32_t len = Int();
        // A length of -1 stands for a null string, while 0 gives an empty one. Other negative
        // lengths are rejected.
        if (len == -1)
            return String();
        if (len < 0 || size_t(len) > n - at)
            throw core::EndOfStreamException();
        const String s =
            String::FromUtf8(std::string_view(reinterpret_cast<const char*>(p + at), size_t(len)));
        at += size_t(len);
        return s;
    }
};

// Writes the byte order that Reader::Int reads, so the two must change together.
void PutInt(std::vector<uint8_t>& out, int32_t v) {
    const uint32_t u = uint32_t(v);
    out.push_back(uint8_t(u >> 24));
    out.push_back(uint8_t(u >> 16));
    out.push_back(uint8_t(u >> 8));
    out.push_back(uint8_t(u));
}

// Trimming accepts a number with blanks or a carriage return around it. Text that is no number
// throws, which Load catches.
int32_t Num(const String& s) {
    return java::lang::JInteger::ParseInt(s.Trim());
}

String Dec(int32_t v) {
    return java::lang::JString::ValueOf(v);
}

}  // namespace

// "btn,10,20,64,32" gives name btn at 10,20 with size 64 x 32, and further fields are ignored. The
// name is not trimmed, unlike the numbers, and is later compared exactly.
ImageAtlasUtil::Hint::ImageInfo::ImageInfo(const String& text) {
    const core::JArray<String> f = StringUtil::Split(text, String(u","), false, false, false);
    if (f.size() < 5)
        throw core::FormatException(String(u"image line of an atlas hint"));
    name_ = f[0];
    x_ = Num(f[1]);
    y_ = Num(f[2]);
    w_ = Num(f[3]);
    h_ = Num(f[4]);
}

bool ImageAtlasUtil::Hint::ImageInfo::Check(const Image* img, std::vector<String>& names) const {
    if (!img)
        return false;
    const String& name = img->GetName();
    if (String::IsNullOrEmpty(name)) {
        Log::Println(String(u"画像読込時に画像名を消さないでください"));
        return false;
    }
    if (!(name == name_))
        return false;
    // Added before the size test, so names also receives an image that has the right name but the
    // wrong size.
    names.push_back(name);
    if (img->GetWidth() == w_ && img->GetHeight() == h_)
        return true;
    Log::Println(String::Concat({u"org ", name.view(), u" : ", Dec(img->GetWidth()).view(), u",",
                                 Dec(img->GetHeight()).view()}));
    Log::Println(
        String::Concat({u"atl ", name_.view(), u" : ", Dec(w_).view(), u",", Dec(h_).view()}));
    return false;
}

// The text holds a point count, that many "x,y" lines, an image count and that many image lines.
// "2", "0,0", "1,0", "1", "btn,0,0,2,2" gives an edge length of 2 and one image. The raw text is
// kept as well, because SetHint passes it on unparsed.
ImageAtlasUtil::Hint::Hint(int32_t index, const String& text) : text_(text), atlasIndex_(index) {
    const core::JArray<String> lines = StringUtil::Split(text, String(u"\n"), false, false, false);
    int32_t at = 0;
    auto line = [&]() -> const String& {
        if (at >= lines.size())
            throw core::FormatException(String(u"atlas hint ends early"));
        return lines[at++];
    };
    const int32_t points = Num(line());
    // Every count is bounded by the lines present, so no size comes from the data alone.
    if (points < 0 || points > lines.size())
        throw core::FormatException(String(u"height point count of an atlas hint"));
    heightPointList_.reserve(size_t(points));
    for (int32_t i = 0; i < points; ++i) {
        const core::JArray<String> xy =
            StringUtil::Split(line(), String(u","), false, false, false);
        if (xy.size() < 2)
            throw core::FormatException(String(u"height point of an atlas hint"));
        heightPointList_.push_back({Num(xy[0]), Num(xy[1])});
    }
    const int32_t count = Num(line());
    if (count < 0 || count > lines.size())
        throw core::FormatException(String(u"image count of an atlas hint"));
    imgInfoList_.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i)
        imgInfoList_.emplace_back(line());
}

// True needs a complete read and equal rows in equal order, so empty data gives false even for an
// empty list. When only the rows differ, the hints stay loaded and the result alone tells the
// caller. The argument must not be LoadList() itself, which is cleared before the comparison.
bool ImageAtlasUtil::Load(const ByteArray& dat, const std::vector<Row>& list) {
    hints_.clear();
    loadList_.clear();
    bool read = false;
    if (!dat.IsNull() && dat.Length() > 0) {
        try {
            Reader r{reinterpret_cast<const uint8_t*>(dat.data()), size_t(dat.Length())};
            const int32_t atlases = r.Int();
            // An atlas entry takes at least 8 bytes, an id and a length, so 20 bytes left allow a
            // count of 2 at most. Rows take exactly 8 and are bounded in the same way.
            if (atlases < 0 || size_t(atlases) > (r.n - r.at) / 8)
                throw core::EndOfStreamException();
            for (int32_t i = 0; i < atlases; ++i) {
                // Read in a statement of its own, because the order in which function arguments
                // are evaluated is not fixed and the id comes first in the data.
                const int32_t id = r.Int();
                hints_.emplace_back(id, r.Str());
            }
            const int32_t rows = r.Int();
            if (rows < 0 || size_t(rows) > (r.n - r.at) / 8)
                throw core::EndOfStreamException();
            for (int32_t i = 0; i < rows; ++i) {
                const int32_t rsId = r.Int();
                loadList_.push_back({rsId, r.Int()});
            }
            read = true;
        } catch (const std::exception& e) {
            if (tovel::common::cfg::Config::DEBUG) {
                core::Hooks::DebugLog(Log::GetThrowableLog(String(u""), &e));
                Log::Println(String(u"ImageAtlasのヒントの読込に失敗しました"));
            }
            // Drops entries read before the error, so a damaged record never leaves half a layout
            // behind.
            hints_.clear();
            loadList_.clear();
        }
    }
    // Compared before the next line overwrites the stored rows.
    const bool same = read && loadList_ == list;
    loadList_ = list;
    return same;
}

ByteArray ImageAtlasUtil::Save() {
    auto& atlas = ImageAtlasManager::GetInstance();
    // Collected first because the count precedes the entries and empty slots are left out. With
    // atlases in slots 0 and 2 only, the count is 2 and the ids keep the gap.
    std::vector<std::pair<int32_t, String>> held;
    const int32_t count = atlas.GetAtlasCount();
    for (int32_t id = 0; id < count; ++id)
        if (const auto a = atlas.GetAtlas(id))
            held.emplace_back(id, a->GetHint());
    std::vector<uint8_t> out;
    PutInt(out, int32_t(held.size()));
    for (const auto& [id, hint] : held) {
        PutInt(out, id);
        const std::string utf8 = hint.ToUtf8();
        PutInt(out, int32_t(utf8.size()));
        out.insert(out.end(), utf8.begin(), utf8.end());
    }
    PutInt(out, int32_t(loadList_.size()));
    for (const Row& row : loadList_) {
        PutInt(out, row[0]);
        PutInt(out, row[1]);
    }
    return ByteArray::CopyOf(out.data(), int32_t(out.size()));
}

bool ImageAtlasUtil::Check(int32_t size, const Images& imgs) {
    for (const Hint& hint : hints_)
        if (hint.imgSize() == size && Check(hint, imgs))
            return true;
    return false;
}

// Every image of the hint needs a partner in imgs with the same name and size. Extra images in
// imgs do not matter, and a hint without images passes.
bool ImageAtlasUtil::Check(const Hint& hint, const Images& imgs) {
    std::vector<String> names;
    for (const Hint::ImageInfo& info : hint.imgInfoList_) {
        bool matched = false;
        // A candidate with the right name but another size does not end the search, so a later one
        // can still match.
        for (const auto& img : imgs)
            if ((matched = info.Check(img.get(), names)))
                break;
        if (!matched)
            return false;
    }
    return true;
}

bool ImageAtlasUtil::SetHint() {
    auto& atlas = ImageAtlasManager::GetInstance();
    for (const Hint& hint : hints_) {
        // Empties or replaces an atlas already at this index, so this has to run before images are
        // packed.
        atlas.CreateImageAtlas(hint.atlasIndex_, hint.imgSize(), hint.imgSize(),
                               Image::Format::ARGB32, Image::Filter::Default);
        atlas.GetAtlas(hint.atlasIndex_)->SetHint(hint.text_);
    }
    return !hints_.empty();
}

std::vector<std::pair<core::Ref<Image>, int32_t>> ImageAtlasUtil::GetImgList(const Images& imgs) {
    std::vector<std::pair<core::Ref<Image>, int32_t>> out;
    // Null entries are left out, so positions in the result may differ from those in imgs. An
    // image named in no hint is kept with index -1.
    for (const auto& img : imgs)
        if (img)
            out.emplace_back(img, GetAtlasIndex(img->GetName()));
    return out;
}

int32_t ImageAtlasUtil::GetAtlasIndex(const String& name) {
    // When a name occurs in several hints, the first one loaded decides.
    for (const Hint& hint : hints_)
        for (const Hint::ImageInfo& info : hint.imgInfoList_)
            if (info.name_ == name)
                return hint.atlasIndex_;
    return -1;
}

}  // namespace tovel::vanta::util
