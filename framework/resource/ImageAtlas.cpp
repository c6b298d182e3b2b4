/*
 * Packs many images into one large picture and tells each image where its pixels are. ImageToAtlas
 * makes a region, and Pack looks for a place in the hint, then in a freed hole, then along the
 * skyline heightMap_, writes the pixels and publishes the placement to the image. The region
 * table, the grid bspMap_, the holes in spaces_ and the skyline describe the same layout and have
 * to change together. RemoveAtlas turns a placement into a hole, and Compaction packs everything
 * afresh once change_ is set. GetHint and SetHint carry a layout as text, which Load combines with
 * a ready-made picture.
 */
#include "framework/resource/ImageAtlas.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <new>
#include <stdexcept>

#include "framework/app/IApplication.h"
#include "framework/core/ArrayUtil.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/core/Log.h"
#include "framework/core/VantaUtil.h"
#include "framework/resource/ImageAtlasManager.h"
#include "host/api/Host.h"
#include "host/api/HostGraphics.h"
#include "host/api/Texture.h"

namespace tovel::vanta::ui {

using core::ByteArray;
using core::JArray;
using core::Ref;
using core::String;
using Config = tovel::common::cfg::Config;
using Region = ImageAtlas::AtlasRegion;
using graphics::Rectangle;
using HeightPoint = ImageAtlas::HeightPoint;

namespace {

// A hint line that is not a number, or a missing line: the whole hint is dropped.
struct HintError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An int64 needs at most 20 characters with its sign, so to_chars cannot run out of room, and its
// ASCII digits widen directly to char16_t.
void AppendInt(std::u16string& out, int64_t v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    for (const char* p = buf; p != r.ptr; ++p)
        out.push_back(char16_t(*p));
}

// "a.png", 16, 32 gives "a.png,16,32". ParseHint builds its keys from the raw text of the fields,
// so a lookup succeeds only where the text has the same plain decimal form.
std::u16string HintKey(std::u16string_view name, int32_t w, int32_t h) {
    std::u16string key(name);
    key.push_back(u',');
    AppendInt(key, w);
    key.push_back(u',');
    AppendInt(key, h);
    return key;
}

bool IsSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f';
}

// Decimal with optional surrounding white space and sign, in the 32-bit range.
int32_t ParseInt(std::u16string_view s) {
    size_t i = 0, n = s.size();
    while (i < n && IsSpace(s[i]))
        ++i;
    while (n > i && IsSpace(s[n - 1]))
        --n;
    bool negative = false;
    if (i < n && (s[i] == u'-' || s[i] == u'+'))
        negative = s[i++] == u'-';
    if (i >= n)
        throw HintError("not a number");
    // The check after each digit stops the value long before 64 bits overflow. It lets 2147483648
    // pass because -2147483648 is valid; the test after the sign is applied refuses the positive
    // one.
    int64_t v = 0;
    for (; i < n; ++i) {
        if (s[i] < u'0' || s[i] > u'9')
            throw HintError("not a number");
        v = v * 10 + (s[i] - u'0');
        if (v > int64_t(std::numeric_limits<int32_t>::max()) + 1)
            throw HintError("number out of range");
    }
    v = negative ? -v : v;
    if (v > std::numeric_limits<int32_t>::max())
        throw HintError("number out of range");
    return int32_t(v);
}

// Splits at ',' into at most `max` views; returns the count found.
size_t SplitFields(std::u16string_view line, std::u16string_view* out, size_t max) {
    // The views point into line and live no longer than its text. Fields beyond max are dropped:
    // "1,2,3" with max 2 gives "1" and "2". An empty line counts as one empty field.
    size_t count = 0, start = 0;
    while (count < max) {
        const size_t comma = line.find(u',', start);
        out[count++] =
            line.substr(start, comma == std::u16string_view::npos ? comma : comma - start);
        if (comma == std::u16string_view::npos)
            return count;
        start = comma + 1;
    }
    return count;
}

// 300 becomes 512 and 512 stays. Values up to 1 are returned as they are, and the result stops at
// 2^30, where another shift would leave the int32 range.
int32_t RoundUpPow2(int32_t v) {
    if (v <= 1)
        return v;
    int32_t p = 1;
    while (p < v && p < (1 << 30))
        p <<= 1;
    return p;
}

std::shared_ptr<host::Texture> NewTexture(int32_t w, int32_t h, Image::Format format,
                                          Image::Filter filter) {
    // The casts go by number, so the Image enums and the host enums must keep matching values.
    auto t = core::HostContext::Require().GetGraphics().CreateTexture(
        w, h, host::TextureFormat(int32_t(format)));
    t->SetWrap(host::WrapMode::Clamp);
    t->SetFilter(host::FilterMode(int32_t(filter)));
    return t;
}

// With no current application the answer is false, so Dispose then still hands the pixels back.
bool Terminating() {
    const auto* app = IApplication::GetCurrentApp();
    return app && app->IsTermination();
}

}  // namespace

// --- Regions ---

void Region::Dispose() {
    if (Image) {
        // Only the image's current placement: a newer one may already be there.
        if (Image->GetAtlasRegion().Region == this)
            Image->SetAtlasRegion(ui::AtlasRegion{});
    }
    // Valid and Hint are cleared so that a grid cell still holding this region no longer blocks a
    // place. Dropping Image last releases the region's hold on it.
    Pixels = nullptr;
    Valid = false;
    Hint = false;
    Atlas = nullptr;
    Image = nullptr;
}

// The view is built from the fields as they are now, so a change to X, Y or Valid reaches the
// image only through another call. A region without a place is published too, with Valid false.
void Region::Publish() {
    if (!Image || !Atlas)
        return;
    ui::AtlasRegion view;
    view.Atlas = Atlas->GetImage();
    view.X = X;
    view.Y = Y;
    view.Valid = Valid;
    view.LoadType = Atlas->Type() == Types::Load;
    view.Region = this;
    Image->SetAtlasRegion(view);
}

// Y counts a hundredfold, so it usually decides, but a wide gap in X can outweigh it: (X 5, Y 1)
// against (X 250, Y 0) gives 100 - 245 = -145, and the point in row 1 comes first.
int64_t ImageAtlas::ComparePacking(const HeightPoint& a, const HeightPoint& b) {
    // 32-bit on purpose: the order the stored layouts were made with.
    return int64_t(int32_t((a.Y - b.Y) * 100 + (a.X - b.X)));
}

int64_t ImageAtlas::CompareRaising(const HeightPoint& a, const HeightPoint& b) {
    return int64_t(int32_t(a.X - b.X));
}

namespace {

// Replays the framework quicksort's exchanges on the packing keys. On a nearly
// sorted skyline that quicksort peels one group of equal keys per step, each
// step scanning the whole rest; a step whose next key is the least of the rest
// exchanges nothing and only pushes an all-equal range, so a run of such steps
// is skipped at once (one pass for the suffix minima). What remains are the
// same partitions with the same exchanges, so the order, ties included, is
// exactly the framework's.
class PackingSorter {
  public:
    // Keys sit in an array of their own and are exchanged in step with the points. Ranges wait on
    // an explicit stack, so a badly split skyline cannot exhaust the call stack; an empty vector
    // gives the range 0 .. -1, which is dropped at once.
    void Sort(std::vector<HeightPoint>& a) {
        const int32_t n = int32_t(a.size());
        key_.resize(size_t(n));
        for (int32_t i = 0; i < n; ++i)
            key_[size_t(i)] = int64_t(a[size_t(i)].Y) * 100 + a[size_t(i)].X;
        stack_.clear();
        stack_.emplace_back(0, n - 1);
        while (!stack_.empty()) {
            auto [i, j] = stack_.back();  // i moves over the skipped steps
            stack_.pop_back();
            if (i >= j)
                continue;
            const int64_t* key = key_.data();
            const int32_t base = i;
            suf_.resize(size_t(j - base + 2));
            // suf_ holds the least key from a position to j. The extra entry past the end lets the
            // test at k = j read suf_[k + 1 - base] without a special case.
            suf_[size_t(j - base + 1)] = std::numeric_limits<int64_t>::max();
            for (int32_t p = j; p >= base; --p)
                suf_[size_t(p - base)] = std::min(key[p], suf_[size_t(p - base + 1)]);
            int32_t k;
            // k is the first position whose key differs from key[i]. For keys 1 1 2 2 3, i moves
            // from 0 to 2 to 4 and then k passes j, so the range is finished without an exchange.
            for (;;) {
                k = i + 1;
                while (k <= j && key[k] == key[i])
                    ++k;
                if (k > j || !(key[k] > key[i] && key[k] <= suf_[size_t(k + 1 - base)]))
                    break;
                i = k;
            }
            if (k > j)
                continue;
            // The pivot is the larger of the first two distinct keys. So at least one key is below
            // it and one is not, both parts are non-empty, and the sorting ends.
            const int64_t x = key[i] < key[k] ? key[k] : key[i];
            int32_t l = i, r = j;
            while (l <= r) {
                while (l <= j && key[l] < x)
                    ++l;
                while (r >= i && key[r] >= x)
                    --r;
                if (l > r)
                    break;
                std::swap(a[size_t(l)], a[size_t(r)]);
                std::swap(key_[size_t(l)], key_[size_t(r)]);
                ++l;
                --r;
            }
            stack_.emplace_back(l, j);
            stack_.emplace_back(i, l - 1);
        }
    }

  private:
    std::vector<int64_t> key_, suf_;
    std::vector<std::pair<int32_t, int32_t>> stack_;
};

// Within these bounds the 32-bit comparison never wraps, so it orders by the key exactly.
bool KeysExact(const std::vector<HeightPoint>& a) {
    // At the bound, Y differs by at most 20,000,000, times 100 is 2,000,000,000, and X adds
    // 20,000,000 at most: 2,020,000,000 is still below 2^31 - 1.
    constexpr int32_t kBound = 10000000;
    return std::all_of(a.begin(), a.end(), [](const HeightPoint& p) {
        return p.X >= -kBound && p.X <= kBound && p.Y >= -kBound && p.Y <= kBound;
    });
}

}  // namespace

void ImageAtlas::SortPacking(std::vector<HeightPoint>& points) {
    if (!KeysExact(points)) {
        // A skyline from an edited hint: the comparison may wrap, only the original order holds.
        util::ArrayUtil::QuickSort(points, &ImageAtlas::ComparePacking);
        return;
    }
    // One sorter per thread keeps its buffers between calls, since Pack sorts after each image
    // placed on the skyline.
    static thread_local PackingSorter sorter;
    sorter.Sort(points);
}

// --- Construction ---

ImageAtlas::ImageAtlas(int32_t id) : id_(id) {}

ImageAtlas::~ImageAtlas() {
    // Regions hold their images: break the links so images outlive us cleanly.
    for (auto& r : regionSlots_)
        if (r)
            r->Dispose();
}

Ref<ImageAtlas> ImageAtlas::CreateImageAtlas(int32_t id, int32_t width, int32_t height,
                                             Image::Format format, Image::Filter filterMode) {
    // Both sides are rounded before anything is sized, so the picture, the skyline and the grid
    // start from the same numbers.
    width = RoundUpPow2(width);
    height = RoundUpPow2(height);
    if (format == Image::Format::Default)
        format = Image::Format::ARGB32;
    if (filterMode == Image::Filter::Default)
        filterMode = Image::DEFAULT_FILTER;
    auto atlas = core::New<ImageAtlas>(id);
    // While the manager is loading atlases no picture is made here; Load supplies one later, and
    // until then the size comes from the skyline and the grid.
    if (!ImageAtlasManager::GetInstance().IsAtlasLoading()) {
        // The lambda refers to locals of this function, so RunOnUiThread has to finish it before
        // it returns.
        core::Hooks::RunOnUiThread([&] {
            auto picture = core::New<Image>(NewTexture(width, height, format, filterMode));
            std::u16string name = u"ImageAtlas";
            AppendInt(name, id);
            picture->SetName(String(name));
            picture->Clear(0);
            atlas->imgAtlas_ = picture;
        });
    }
    // One point per pixel column, all at row 0. The X values are a permutation of the columns
    // until a hint replaces them.
    atlas->heightMap_.reserve(size_t(std::max(width, 0)));
    for (int32_t i = 0; i < width; ++i)
        atlas->heightMap_.emplace_back(i, 0);
    // The grid counts whole cells only, and GetBspRect clamps to the last one, so a rectangle in a
    // remaining strip is not entered beyond the grid.
    atlas->bspRows_ = std::max(height, 0) / BSP_HEIGHT;
    atlas->bspColumns_ = std::max(width, 0) / BSP_WIDTH;
    atlas->bspMap_.assign(size_t(atlas->bspRows_) * size_t(atlas->bspColumns_), {});
    return atlas;
}

// Without a picture the width is the number of skyline points, one per column.
int32_t ImageAtlas::AtlasWidth() const {
    return imgAtlas_ ? imgAtlas_->GetWidth() : int32_t(heightMap_.size());
}
int32_t ImageAtlas::AtlasHeight() const {
    return imgAtlas_ ? imgAtlas_->GetHeight() : bspRows_ * BSP_HEIGHT;
}

// --- The region table ---

void ImageAtlas::AddRegion(const Ref<Region>& region) {
    // Freed slots are used again before the table grows. The slot order is the order in which
    // Regions and GetHint list the images. region->Image must be set already, since its address is
    // the key.
    int32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
        regionSlots_[size_t(slot)] = region;
    } else {
        slot = int32_t(regionSlots_.size());
        regionSlots_.push_back(region);
    }
    regionIndex_[region->Image.get()] = slot;
}

void ImageAtlas::EraseRegion(const Image* image) {
    const auto it = regionIndex_.find(image);
    if (it == regionIndex_.end())
        return;
    // The slot is emptied, not removed, so the indices held by other images stay right. Loops over
    // regionSlots_ therefore test for null.
    regionSlots_[size_t(it->second)] = nullptr;
    freeSlots_.push_back(it->second);
    regionIndex_.erase(it);
}

void ImageAtlas::ClearRegions() {
    regionSlots_.clear();
    freeSlots_.clear();
    regionIndex_.clear();
}

// Returns a list of its own, so a caller such as AtlasToImages may remove regions while it loops
// over it.
std::vector<Ref<Region>> ImageAtlas::Regions() const {
    std::vector<Ref<Region>> out;
    out.reserve(regionIndex_.size());
    for (const auto& r : regionSlots_)
        if (r)
            out.push_back(r);
    return out;
}

Ref<Region> ImageAtlas::GetRegion(const Image* image) const {
    const auto it = regionIndex_.find(image);
    return it == regionIndex_.end() ? Ref<Region>() : regionSlots_[size_t(it->second)];
}

Ref<Region> ImageAtlas::GetHintRegion(const String& key) const {
    const auto it = hintRegions_.find(std::u16string(key.view()));
    return it == hintRegions_.end() ? Ref<Region>() : it->second;
}

// --- Grid ---

const Rectangle& ImageAtlas::GetBspRect(int32_t x, int32_t y, int32_t width, int32_t height) {
    // 64-bit: hinted rectangles come from outside and may be far out.
    int64_t left = (int64_t(x) - 1) / BSP_WIDTH;
    int64_t top = (int64_t(y) - 1) / BSP_HEIGHT;
    // right and bottom are inclusive and reach one cell past the one that holds x + width or y +
    // height. Collides looks one pixel beyond the rectangle, and this extra cell covers that
    // border.
    int64_t right = (int64_t(x) + width + BSP_WIDTH) / BSP_WIDTH;
    int64_t bottom = (int64_t(y) + height + BSP_HEIGHT) / BSP_HEIGHT;
    left = std::max<int64_t>(left, 0);
    top = std::max<int64_t>(top, 0);
    // A rectangle far outside ends with left above right or top above bottom, and the cell loops
    // then do not run.
    right = std::min<int64_t>(right, bspColumns_ - 1);
    bottom = std::min<int64_t>(bottom, bspRows_ - 1);
    GetBspRect_Result.Set(int32_t(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX)),
                          int32_t(std::clamp<int64_t>(top, INT32_MIN, INT32_MAX)),
                          int32_t(std::clamp<int64_t>(right, INT32_MIN, INT32_MAX)),
                          int32_t(std::clamp<int64_t>(bottom, INT32_MIN, INT32_MAX)));
    // This is one member, overwritten by the next call, which is why callers copy the rectangle
    // before they use it.
    return GetBspRect_Result;
}

// Enters the region in each cell it touches. UnregistBSP finds the cells from the same four
// fields, so they must not change while the region is in the grid.
void ImageAtlas::RegistBSP(const Ref<Region>& region) {
    const Rectangle rc = GetBspRect(region->X, region->Y, region->Width, region->Height);
    for (int32_t row = rc.top; row <= rc.bottom; ++row)
        for (int32_t col = rc.left; col <= rc.right; ++col)
            bspMap_[size_t(row) * size_t(bspColumns_) + size_t(col)].push_back(region);
}

void ImageAtlas::UnregistBSP(const Ref<Region>& region) {
    const Rectangle rc = GetBspRect(region->X, region->Y, region->Width, region->Height);
    for (int32_t row = rc.top; row <= rc.bottom; ++row)
        for (int32_t col = rc.left; col <= rc.right; ++col) {
            auto& cell = bspMap_[size_t(row) * size_t(bspColumns_) + size_t(col)];
            const auto it = std::find(cell.begin(), cell.end(), region);
            if (it != cell.end())
                cell.erase(it);
        }
}

// to must have the same rectangle as from, or a later UnregistBSP would look in other cells.
void ImageAtlas::ReplaceInGrid(const Ref<Region>& from, const Ref<Region>& to) {
    const Rectangle rc = GetBspRect(from->X, from->Y, from->Width, from->Height);
    for (int32_t row = rc.top; row <= rc.bottom; ++row)
        for (int32_t col = rc.left; col <= rc.right; ++col)
            for (auto& r : bspMap_[size_t(row) * size_t(bspColumns_) + size_t(col)])
                if (r == from)
                    r = to;
}

void ImageAtlas::ClearGrid() {
    for (auto& cell : bspMap_)
        cell.clear();
}

bool ImageAtlas::CheckHitRect(int32_t x1, int32_t y1, int32_t w1, int32_t h1, int32_t x2,
                              int32_t y2, int32_t w2, int32_t h2) {
    // Edges are inclusive, so neighbours do not hit: x1 = 0 with w1 = 4 ends at 3, and x2 = 4 is
    // free.
    return x2 + w2 - 1 >= x1 && y2 + h2 - 1 >= y1 && x1 + w1 - 1 >= x2 && y1 + h1 - 1 >= y2;
}

bool ImageAtlas::Collides(int32_t x, int32_t y, int32_t w, int32_t h) {
    const Rectangle rc = GetBspRect(x, y, w, h);
    // A new stamp per query marks the regions already collected, so one that spans several cells
    // is tested once. When the counter wraps, 0 is skipped as a stamp.
    if (++bspMark_ == 0)
        ++bspMark_;
    bspList_.clear();
    for (int32_t row = rc.top; row <= rc.bottom; ++row)
        for (int32_t col = rc.left; col <= rc.right; ++col)
            for (const auto& r : bspMap_[size_t(row) * size_t(bspColumns_) + size_t(col)])
                if (r->mark_ != bspMark_) {
                    r->mark_ = bspMark_;
                    bspList_.push_back(r.get());
                }
    for (const Region* r : bspList_) {
        // Holes carry Valid and hinted places carry Hint, so both keep their area reserved
        // although no image may be there yet.
        if (!r->Valid && !r->Hint)
            continue;
        // The tested rectangle is one pixel larger on each side. A region at X 0 with width 10
        // ends at 9: x = 10 still collides since 9 <= 9, while x = 11 does not, which leaves a gap
        // of one pixel.
        if (x - 1 <= r->X + r->Width - 1 && y - 1 <= r->Y + r->Height - 1 && x + w >= r->X &&
            y + h >= r->Y)
            return true;
    }
    return false;
}

// --- Skyline ---

void ImageAtlas::ResetHeightMap() {
    for (size_t i = 0; i < heightMap_.size(); ++i)
        heightMap_[i].Set(int32_t(i), 0);
}

void ImageAtlas::CopyHintHeightMap() {
    // Points beyond the shorter list keep their present value, so a short hint leaves the other
    // columns as the reset made them.
    const size_t n = std::min(heightMap_.size(), hintHeightMap_.size());
    for (size_t i = 0; i < n; ++i)
        heightMap_[i] = hintHeightMap_[i];
}

// Lifts all columns to the highest row in use and sorts them by X again. Compaction uses this for
// a second search that begins on a flat line below the packed images.
void ImageAtlas::RaiseHeightMap() {
    int32_t top = 0;
    for (const auto& p : heightMap_)
        top = std::max(top, p.Y);
    for (auto& p : heightMap_)
        p.Set(top);
    util::ArrayUtil::QuickSort(heightMap_, &ImageAtlas::CompareRaising);
}

// --- Packing ---

bool ImageAtlas::InsideAtlas(int32_t x, int32_t y, int32_t w, int32_t h) const {
    // The sums are 64 bits wide, so a hinted X close to the int32 limit cannot wrap round and
    // appear to be inside.
    return x >= 0 && y >= 0 && w >= 0 && h >= 0 && int64_t(x) + w <= AtlasWidth() &&
           int64_t(y) + h <= AtlasHeight();
}

void ImageAtlas::WritePixels(Region& region, int32_t x, int32_t y) {
    const int32_t W = region.Width, H = region.Height;
    // Saved pixels take precedence, so the direct copy runs only when region.Pixels is null. In
    // Compaction the atlas has been cleared by then, and Pixels is the copy to use.
    if (region.Pixels.IsNull() && region.Image && region.Image->GetImage() &&
        region.Image->GetImage()->Format() == host::TextureFormat::ARGB32 &&
        imgAtlas_->GetImage() && imgAtlas_->GetImage()->Format() == host::TextureFormat::ARGB32 &&
        InsideAtlas(x, y, W, H)) {
        // Texel to texel between two 8-bit textures: the same bytes as the
        // float round trip, without converting every pixel twice.
        bool copied = false;
        core::Hooks::RunOnUiThread([&] {
            host::Texture* src = region.Image->GetTexture2D();
            host::Texture* dst = imgAtlas_->GetTexture2D();
            if (!src || !dst || src->Width() < W || src->Height() < H)
                return;
            static thread_local std::vector<uint32_t> texels;
            texels.resize(size_t(W) * size_t(H));
            // Image rows count from the top and texture rows from the bottom, so both Y values are
            // turned over. In a texture 1024 high, a 32-row image at y = 0 is written from row
            // 992.
            src->GetPixels32(0, src->Height() - H, W, H, texels);
            dst->SetPixels32(x, dst->Height() - y - H, W, H, texels);
            copied = true;
        });
        // If a texture was missing or smaller than the region, the general path below does the
        // work.
        if (copied)
            return;
    }
    JArray<host::Color> px = region.Pixels;
    if (px.IsNull() && region.Image)
        px = region.Image->GetNativePixels(0, 0, region.Width, region.Height);
    // Stops here so that no region is marked valid over an area that was not written.
    if (px.IsNull())
        throw core::InvalidOperationException(u"アトラスに書き込む画素がありません");
    imgAtlas_->SetNativePixels(x, y, region.Width, region.Height, px);
}

void ImageAtlas::GiveOwnTexture(Image& image, int32_t w, int32_t h, const JArray<host::Color>& px) {
    core::Hooks::RunOnUiThread([&] {
        // The new texture has to be attached before the pixels are set, because SetNativePixels
        // writes into the image's current texture, and Apply follows the write. The format is
        // ARGB32 with point filtering, whatever the atlas uses.
        image.SetTexture(NewTexture(w, h, Image::Format::ARGB32, Image::Filter::Point));
        image.SetNativePixels(0, 0, w, h, px);
        image.Apply();
    });
}

// The region holds its pixels in the atlas now: the image gives up its texture.
void ImageAtlas::Place(Region& region) {
    region.Pixels = nullptr;
    region.Valid = true;
    // Publish has to come before the LoadType test, which reads the view just published. An image
    // in a loaded atlas keeps its texture, since LoadImageFromAtlas builds such images on the
    // atlas picture's texture.
    region.Publish();
    if (region.Image && !region.Image->GetAtlasRegion().LoadType)
        region.Image->ReleaseTexture();
}

// Tries the hinted place, then a freed hole that fits closely, then the skyline, and last a looser
// hole. On success the region is valid and published; if nothing fits it is published as invalid
// and its image goes on with its own texture.
void ImageAtlas::Pack(Region& region) {
    const int32_t W = region.Width, H = region.Height;
    // Makes a counted reference from the plain one for the grid, so the region must already be
    // owned by a Ref.
    const Ref<Region> self(&region);
    if (!hintRegions_.empty() && region.Image) {
        const auto it = hintRegions_.find(HintKey(region.Image->GetFullName().view(), W, H));
        // A hint comes from a save the player can edit: a place outside the
        // picture is ignored and the image packed as if it had none.
        if (it != hintRegions_.end() &&
            (it->second->X == -1 || InsideAtlas(it->second->X, it->second->Y, W, H))) {
            region.X = it->second->X;
            region.Y = it->second->Y;
            region.Hint = true;
            // GetHint writes -1 for an image that had no place when the layout was saved; the
            // image is left out again without a search.
            if (region.X == -1) {
                region.Valid = false;
                region.Publish();
                return;
            }
            // The grid and the skyline are not changed on this path: ParseHint and Reset enter the
            // hinted rectangles themselves.
            WritePixels(region, region.X, region.Y);
            Place(region);
            return;
        }
    }

    region.Valid = false;
    int32_t best = -1;
    int64_t bestScore = std::numeric_limits<int64_t>::max();
    for (size_t i = 0; i < spaces_.size(); ++i) {
        const Region& s = *spaces_[i];
        if (s.Width < W || s.Height < H)
            continue;
        // Spare width times spare height, so a hole that fits exactly in one direction scores 0. A
        // 34 x 33 hole for a 32 x 32 image scores 2 * 1 * 1001 = 2002 and is taken directly; a 40
        // x 40 hole scores 64064, so the skyline is tried first.
        const int64_t score = int64_t(s.Width - W) * int64_t(s.Height - H) * 1001;
        // Strictly less, so the oldest of equally good holes is used.
        if (score < bestScore) {
            bestScore = score;
            best = int32_t(i);
        }
    }

    bool placed = false;
    if (best < 0 || bestScore >= 5000) {
        const int32_t AW = AtlasWidth(), AH = AtlasHeight();
        for (const HeightPoint& p : heightMap_) {
            // The points are in packing order, so the first one that fits and does not collide is
            // taken, with no comparison among the later ones.
            if (p.X + W - 1 >= AW || p.Y + H - 1 >= AH)
                continue;
            if (Collides(p.X, p.Y, W, H))
                continue;
            region.X = p.X;
            region.Y = p.Y;
            WritePixels(region, p.X, p.Y);
            // p refers to a point of the list being changed, so its values are taken before the
            // loop sets it too. For p.X = 64 and W = 32 the columns 64 to 95 rise to the row below
            // the image plus MARGIN.
            const int32_t x0 = p.X, x1 = p.X + W - 1, ny = p.Y + H + MARGIN;
            for (auto& q : heightMap_)
                if (q.X >= x0 && q.X <= x1)
                    q.Set(ny);
            SortPacking(heightMap_);
            placed = true;
            // The sort has just rearranged the list this loop runs over, so the loop must end
            // here.
            break;
        }
        // Nothing fits. During Compaction the saved pixels may be the image's only copy, so they
        // become its own texture before they are dropped.
        if (!placed && best < 0) {
            if (!region.Pixels.IsNull() && region.Image && !region.Image->GetImage())
                GiveOwnTexture(*region.Image, W, H, region.Pixels);
            region.Pixels = nullptr;
            change_ = true;
            region.Publish();
            return;
        }
    }
    if (!placed) {
        // A counted copy, because the lines below take the hole out of both the grid and spaces_.
        // The hole is used up whole, and area the image does not cover is not kept as a smaller
        // hole.
        const Ref<Region> hole = spaces_[size_t(best)];
        region.X = hole->X;
        region.Y = hole->Y;
        WritePixels(region, hole->X, hole->Y);
        UnregistBSP(hole);
        spaces_.erase(spaces_.begin() + best);
    }
    Place(region);
    // Entered after X and Y are final, since the cells are worked out from them.
    RegistBSP(self);
    change_ = true;
}

Ref<Region> ImageAtlas::Pack(const Ref<Image>& image, int32_t width, int32_t height) {
    // A width or height of 0 means the image's own size. The region stays in the table even when
    // no place is found, which lets a later Compaction try it again.
    auto region = core::New<Region>(this);
    region->Image = image;
    region->AlphaType = image->GetAlphaType();
    region->Width = width == 0 ? image->GetWidth() : width;
    region->Height = height == 0 ? image->GetHeight() : height;
    AddRegion(region);
    region->Publish();
    Pack(*region);
    return region;
}

Ref<Region> ImageAtlas::ImageToAtlas(const Ref<Image>& image) {
    if (!image)
        return {};
    // An image that already has a region gets that one back, with or without a place, so repeated
    // calls do not pack it twice.
    if (auto r = GetRegion(image.get()))
        return r;
    auto region = Pack(image, 0, 0);
    if (region->Valid) {
        // While the manager holds back uploads the need is only noted in reservedApply_, which
        // Apply clears.
        if (ImageAtlasManager::GetInstance().LockApply())
            reservedApply_ = true;
        else
            Apply();
    }
    return region;
}

void ImageAtlas::RemoveAtlas(const Ref<Image>& imageRef) {
    // A copy: the caller's reference may be the region's own, which Dispose clears.
    const Ref<Image> image = imageRef;
    if (!image)
        return;
    if (const auto region = GetRegion(image.get())) {
        if (region->Valid) {
            // The hole takes over the rectangle and the grid cells of the region. It goes on
            // blocking the skyline there until Pack reuses it or the layout is reset.
            auto hole = core::New<Region>(this);
            hole->X = region->X;
            hole->Y = region->Y;
            hole->Width = region->Width;
            hole->Height = region->Height;
            hole->Valid = true;
            spaces_.push_back(hole);
            ReplaceInGrid(region, hole);
            // Only a picture packed here is wiped; a loaded one keeps its pixels, because its
            // hints can still lead to this place.
            if (imgAtlas_ && type_ == Types::Create &&
                InsideAtlas(hole->X, hole->Y, hole->Width, hole->Height))
                core::Hooks::RunOnUiThread(
                    [&] { imgAtlas_->Clear(hole->X, hole->Y, hole->Width, hole->Height, 0); });
            change_ = true;
        }
        region->Dispose();
    }
    EraseRegion(image.get());
    image->BindAtlasId(-1);
}

void ImageAtlas::AtlasToImage(const Ref<Image>& imageRef) {
    const Ref<Image> image = imageRef;
    if (!image)
        return;
    if (!image->IsDisposed()) {
        const auto region = GetRegion(image.get());
        // The pixels are read back before RemoveAtlas, which clears their area in the picture. An
        // image that still has its own texture needs no copy.
        if (region && region->Valid && !image->GetImage() && imgAtlas_) {
            const auto px =
                imgAtlas_->GetNativePixels(region->X, region->Y, region->Width, region->Height);
            GiveOwnTexture(*image, region->Width, region->Height, px);
        }
    }
    RemoveAtlas(image);
}

void ImageAtlas::AtlasToImages() {
    for (const auto& r : Regions())
        if (const Ref<Image> image = r->Image)
            AtlasToImage(image);
}

void ImageAtlas::Apply() {
    reservedApply_ = false;
    if (imgAtlas_)
        imgAtlas_->Apply();
}

// Drops the regions, holes and grid entries but keeps the picture and the hints. With hints
// present the skyline and the reserved places are set up again from them, so images packed next
// can return to their stored positions.
void ImageAtlas::Reset() {
    // An image without a source would lose its pixels for good with its place.
    for (const auto& r : Regions()) {
        Image* img = r->Image.get();
        if (img && r->Valid && !img->GetImage() && !img->HasSource() && !img->IsDisposed() &&
            imgAtlas_ && type_ == Types::Create)
            GiveOwnTexture(*img, r->Width, r->Height,
                           imgAtlas_->GetNativePixels(r->X, r->Y, r->Width, r->Height));
    }
    // Comes after the loop above, which still needs the positions and images that Dispose clears.
    for (const auto& r : regionSlots_)
        if (r)
            r->Dispose();
    ClearRegions();
    spaces_.clear();
    ClearGrid();
    ResetHeightMap();
    if (!hintRegions_.empty()) {
        // ClearGrid removed the hinted rectangles as well; they are entered again so that the
        // skyline search keeps off them.
        for (const auto& [key, h] : hintRegions_)
            if (h->X != -1 && InsideAtlas(h->X, h->Y, h->Width, h->Height))
                RegistBSP(h);
        CopyHintHeightMap();
    }
    change_ = false;
}

void ImageAtlas::Dispose() {
    // Cleared first, so that the Reset below does not reserve the hinted places again.
    hintRegions_.clear();
    // When the application is ending, only images without a source get their pixels back, through
    // Reset; the rest are not copied.
    if (type_ == Types::Create && !Terminating())
        AtlasToImages();
    Reset();
    if (imgAtlas_) {
        // The member is emptied before the picture is disposed, so code reached from that call
        // finds no atlas picture instead of one half gone.
        const Ref<Image> picture = imgAtlas_;
        imgAtlas_ = nullptr;
        picture->Dispose();
    }
    type_ = Types::Create;
}

// --- Compaction ---

void ImageAtlas::Compaction() {
    // Packs all regions again, tallest first, to win back the area lost in holes. The pixels are
    // saved, the layout is emptied, and Pack is run for each region, with a second pass for those
    // left over.
    if (!ImageAtlasManager::GetInstance().IsEnable())
        return;
    core::Hooks::RunOnUiThread([this] {
        if (!change_ || !imgAtlas_)
            return;
        std::vector<Ref<Region>> order = Regions();
        // Counts the regions Pack has finished with, so after a failure the rescue starts at the
        // first one not yet handled.
        size_t repacked = 0;
        auto finish = [&] {
            for (const auto& r : order)
                r->Pixels = nullptr;
            imgAtlas_->Apply();
        };
        // Images with a source reload from it when next drawn; the others,
        // not yet back in place, get their saved pixels as their own texture.
        auto outOfMemory = [&] {
            if (Config::PRINT)
                util::Log::DebugLog(u"ImageAtlas.Compaction : OutOfMemory");
            for (size_t i = repacked; i < order.size(); ++i) {
                Region& r = *order[i];
                if (r.Valid || !r.Image || r.Image->HasSource() || r.Image->GetImage() ||
                    r.Pixels.IsNull())
                    continue;
                // Caught per image, so one that finds no memory does not keep the following ones
                // from being rescued.
                try {
                    GiveOwnTexture(*r.Image, r.Width, r.Height, r.Pixels);
                } catch (const std::bad_alloc&) {
                } catch (const core::OutOfMemoryException&) {
                }
            }
        };
        try {
            for (const auto& r : order) {
                // Must run before the picture is cleared, since for placed images without a
                // texture these pixels exist nowhere else in memory.
                if (r->Valid)
                    r->Pixels = imgAtlas_->GetNativePixels(r->X, r->Y, r->Width, r->Height);
                else if (r->Image && r->Image->GetImage())
                    r->Pixels = r->Image->GetNativePixels(0, 0, r->Width, r->Height);
            }
            std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
                // Height counts a hundredfold: an image 64 wide and 32 high has the key 3264 and
                // comes after one 8 wide and 33 high with 3308. Equal keys keep their slot order.
                return int64_t(a->Height) * 100 + a->Width > int64_t(b->Height) * 100 + b->Width;
            });
            ResetHeightMap();
            spaces_.clear();
            ClearGrid();
            for (const auto& r : order) {
                // Published as invalid before the picture is cleared, so that no image points at
                // an area that is about to be overwritten.
                r->Valid = false;
                r->Publish();
            }
            imgAtlas_->Clear(0);
            for (const auto& r : order) {
                Pack(*r);
                ++repacked;
            }
            if (std::any_of(order.begin(), order.end(), [](const auto& r) { return !r->Valid; })) {
                // The second pass can read from the image's own texture, because a failed Pack has
                // turned the saved pixels into one where the image had none.
                RaiseHeightMap();
                for (const auto& r : order)
                    if (!r->Valid)
                        Pack(*r);
            }
            // Pack sets change_ itself, so it is cleared after the last Pack. A run that fails
            // earlier leaves it set, and the next call tries again.
            change_ = false;
        } catch (const std::bad_alloc&) {
            outOfMemory();
        } catch (const core::OutOfMemoryException&) {
            outOfMemory();
        } catch (...) {
            // Other errors are passed on, but the saved pixels are released and the picture is
            // applied first, as on the normal path.
            finish();
            throw;
        }
        finish();
    });
}

// --- Information ---

void ImageAtlas::GetAtlasInfo(int32_t& totalPixels, int32_t& usedPixels, int32_t& fragmentPixels,
                              int32_t& totalImages, int32_t& atlasImages) const {
    totalPixels = AtlasWidth() * AtlasHeight();
    usedPixels = fragmentPixels = atlasImages = 0;
    // Counts the images without a place too; atlasImages counts those that have one.
    totalImages = RegionCount();
    for (const auto& r : regionSlots_)
        if (r && r->Valid) {
            usedPixels += r->Width * r->Height;
            ++atlasImages;
        }
    // Fragments are the freed holes, not the area the skyline has yet to reach.
    for (const auto& s : spaces_)
        fragmentPixels += s->Width * s->Height;
}

// --- Hint text ---

String ImageAtlas::GetHint() const {
    // The text is the number of skyline points, a line "x,y" for each, the number of images, and a
    // line "name,x,y,width,height,alpha" for each, such as "icon.png,0,0,32,32,1". ParseHint reads
    // it in exactly this order.
    std::u16string out;
    out.reserve(heightMap_.size() * 9 + regionIndex_.size() * 40 + 16);
    AppendInt(out, int64_t(heightMap_.size()));
    for (const auto& p : heightMap_) {
        out.push_back(u'\n');
        AppendInt(out, p.X);
        out.push_back(u',');
        AppendInt(out, p.Y);
    }
    // Image lines are collected apart, because their number stands in front of them and is known
    // only after the nameless ones are skipped.
    std::u16string lines;
    int32_t m = 0;
    for (const auto& r : regionSlots_) {
        if (!r || !r->Image)
            continue;
        if (String::IsNullOrEmpty(r->Image->GetName())) {
            if (Config::PRINT)
                util::Log::DebugLog(u"GetHint : 名前が設定されてないイメージがあります");
            continue;
        }
        lines.push_back(u'\n');
        lines.append(r->Image->GetFullName().view());
        lines.push_back(u',');
        // -1 marks an image without a place; Pack and LoadImageFromAtlas both test X for it.
        AppendInt(lines, r->Valid ? r->X : -1);
        lines.push_back(u',');
        AppendInt(lines, r->Valid ? r->Y : -1);
        lines.push_back(u',');
        AppendInt(lines, r->Width);
        lines.push_back(u',');
        AppendInt(lines, r->Height);
        lines.push_back(u',');
        AppendInt(lines, r->Image->GetAlphaType());
        ++m;
    }
    out.push_back(u'\n');
    AppendInt(out, m);
    out.append(lines);
    return String(out);
}

void ImageAtlas::SetHint(const String& data) {
    SetHint(data, nullptr);
}

void ImageAtlas::SetHint(const String& data, const JArray<String>& excludeFiles) {
    // Emptied before Reset, which would otherwise enter the old hinted places in the grid again.
    hintRegions_.clear();
    Reset();
    try {
        if (data.IsNull())
            throw HintError("no hint");
        ParseHint(data.view(), excludeFiles);
    } catch (const std::exception& e) {
        util::Log::Info(u"ImageAtlas.SetHint", &e);
        // A hint counts as a whole or not at all: after an error in its last line, the places and
        // points read before it are dropped as well.
        hintRegions_.clear();
        hintHeightMap_.clear();
        // Hint places entered so far must not block the skyline.
        ClearGrid();
        ResetHeightMap();
        return;
    }
    CopyHintHeightMap();
}

void ImageAtlas::ParseHint(std::u16string_view text, const JArray<String>& excludeFiles) {
    std::vector<std::u16string> excluded;
    if (!excludeFiles.IsNull())
        for (int32_t i = 0; i < excludeFiles.Length(); ++i) {
            const String& name = excludeFiles[i];
            if (name.IsNull())
                continue;
            excluded.emplace_back(name.view());
            // A name without a dot also excludes its .png form: "title" covers "title" and
            // "title.png".
            if (name.view().find(u'.') == std::u16string_view::npos)
                excluded.push_back(std::u16string(name.view()) + u".png");
        }

    size_t pos = 0;
    bool done = false;
    auto nextLine = [&]() -> std::u16string_view {
        // Text after the last line break is still a line; asking for one more after it is an
        // error, so a count larger than the text ends the parse.
        if (done)
            throw HintError("missing line");
        const size_t lf = text.find(u'\n', pos);
        std::u16string_view line;
        if (lf == std::u16string_view::npos) {
            line = text.substr(pos);
            done = true;
        } else {
            line = text.substr(pos, lf - pos);
            pos = lf + 1;
        }
        return line;
    };

    const int32_t n = ParseInt(nextLine());
    if (n < 0)
        throw HintError("negative count");
    hintHeightMap_.clear();
    // Never sized from the text: at most one point per column is kept.
    const size_t keep = std::min(size_t(n), heightMap_.size());
    hintHeightMap_.reserve(keep);
    std::u16string_view f[6];
    for (int32_t i = 0; i < n; ++i) {
        // Surplus points are read and checked although they are not kept, because the image count
        // follows behind them.
        const std::u16string_view line = nextLine();
        if (SplitFields(line, f, 2) < 2)
            throw HintError("missing field");
        const int32_t x = ParseInt(f[0]);
        const int32_t y = ParseInt(f[1]);
        if (size_t(i) < keep)
            hintHeightMap_.emplace_back(x, y);
    }
    const int32_t m = ParseInt(nextLine());
    if (m < 0)
        throw HintError("negative count");
    for (int32_t i = 0; i < m; ++i) {
        const std::u16string_view line = nextLine();
        const size_t count = SplitFields(line, f, 6);
        // Tested before the field count, so an excluded line may be short without spoiling the
        // hint.
        if (std::find(excluded.begin(), excluded.end(), f[0]) != excluded.end())
            continue;
        if (count < 5)
            throw HintError("missing field");
        auto hint = core::New<Region>(this);
        hint->X = ParseInt(f[1]);
        hint->Y = ParseInt(f[2]);
        hint->Width = ParseInt(f[3]);
        hint->Height = ParseInt(f[4]);
        if (count >= 6)
            hint->AlphaType = ParseInt(f[5]);
        hint->Hint = true;
        std::u16string key(f[0]);
        key.push_back(u',');
        key.append(f[3]);
        key.push_back(u',');
        key.append(f[4]);
        // Of two lines with the same name and size the later one counts. The earlier one has to
        // leave the grid first, or its rectangle would stay reserved with no key leading to it.
        auto& slot = hintRegions_[key];
        if (slot && slot->X != -1)
            UnregistBSP(slot);
        slot = hint;
        if (hint->X != -1 && InsideAtlas(hint->X, hint->Y, hint->Width, hint->Height))
            RegistBSP(hint);
    }
}

// --- Ready-made atlases ---

void ImageAtlas::Load(const Ref<Image>& image, const String& hint,
                      const JArray<String>& excludeFiles) {
    // Gives unsourced images their pixels back while the old picture still holds them.
    Reset();
    if (imgAtlas_) {
        const Ref<Image> old = imgAtlas_;
        imgAtlas_ = nullptr;
        old->Dispose();
    }
    // Set before SetHint, because the hinted places are checked against the size of this picture.
    imgAtlas_ = image;
    if (image) {
        std::u16string name = u"ImageAtlas";
        AppendInt(name, id_);
        image->SetName(String(name));
    }
    type_ = Types::Load;
    SetHint(hint, excludeFiles);
    change_ = false;
    reservedApply_ = false;
}

Ref<Image> ImageAtlas::LoadImageFromAtlas(const String& file, const ByteArray& data) {
    if (type_ != Types::Load || !imgAtlas_ || file.IsNull() || data.IsNull())
        return {};
    int32_t w = 0, h = 0;
    try {
        // The size comes from the file's own header and is part of the key: "icon.png" at 32 x 32
        // needs the entry "icon.png,32,32". A file whose size has changed finds no entry and is
        // not taken from the atlas.
        const auto& size = Image::GetAreaSize(data);
        if (size.IsNull() || size.Length() < 2)
            return {};
        w = size[0];
        h = size[1];
    } catch (const core::Exception&) {
        return {};  // a damaged picture header: the caller decodes the file as usual
    }
    const auto it = hintRegions_.find(HintKey(file.view(), w, h));
    if (it == hintRegions_.end())
        return {};
    const Region& hint = *it->second;
    // The same bound as packing: a place outside the picture is not a place.
    if (hint.X == -1 || !InsideAtlas(hint.X, hint.Y, hint.Width, hint.Height))
        return {};
    // The image is built on the atlas picture's texture and its region says which part is meant,
    // so the file's pixels are not decoded.
    auto image = core::New<Image>(imgAtlas_->Texture());
    image->SetAlphaType(hint.AlphaType);
    image->SetName(file);
    auto region = core::New<Region>(this);
    region->Image = image;
    region->X = hint.X;
    region->Y = hint.Y;
    region->Width = hint.Width;
    region->Height = hint.Height;
    region->AlphaType = hint.AlphaType;
    region->Valid = true;
    region->Hint = true;
    AddRegion(region);
    region->Publish();
    image->BindAtlasId(id_);
    RegistBSP(region);
    return image;
}

// --- Export ---

ByteArray ImageAtlas::GetPng(bool trim) {
    if (!imgAtlas_)
        return {};
    auto whole = [&] {
        return util::VantaUtil::EncodeToPNG(core::New<TextureObject>(imgAtlas_->Texture()));
    };
    if (!trim)
        return whole();
    try {
        const int32_t AW = imgAtlas_->GetWidth(), AH = imgAtlas_->GetHeight();
        const auto all = imgAtlas_->GetPixels(0, 0, AW, AH, nullptr, 0);
        // The kept area runs from the top left corner to the furthest right and bottom edge of a
        // placed image. It is cut to the picture's size, so the row copies stay inside the pixels
        // read.
        int32_t usedW = 0, usedH = 0;
        for (const auto& r : regionSlots_)
            if (r && r->Valid) {
                usedW = std::max(usedW, r->X + r->Width);
                usedH = std::max(usedH, r->Y + r->Height);
            }
        usedW = std::min(usedW, AW);
        usedH = std::min(usedH, AH);
        if (usedW < 1 || usedH < 1)
            throw core::InvalidOperationException(u"アトラスに画像がありません");
        JArray<host::Color> block(size_t(usedW) * size_t(usedH));
        // The rows have different lengths on the two sides: with AW = 1024 and usedW = 300, row 2
        // is copied from offset 2048 to offset 600.
        for (int32_t y = 0; y < usedH; ++y)
            std::copy_n(all.data() + size_t(y) * size_t(AW), size_t(usedW),
                        block.data() + size_t(y) * size_t(usedW));
        auto out = Image::CreateImage(usedW, usedH, Image::Format::ARGB32, Image::Filter::Default);
        out->SetPixels(0, 0, usedW, usedH, block, 0);
        const ByteArray png =
            util::VantaUtil::EncodeToPNG(core::New<TextureObject>(out->Texture()));
        out->Dispose();
        return png;
    } catch (const std::exception& e) {
        util::Log::Info(u"ImageAtlas.GetPng", &e);
        return whole();
    }
}

JArray<Ref<Image>> ImageAtlas::SortForAtlas(const JArray<Ref<Image>>& images) {
    if (images.IsNull())
        return images;
    std::vector<std::pair<int64_t, Ref<Image>>> keyed;
    keyed.reserve(size_t(images.Length()));
    for (int32_t i = 0; i < images.Length(); ++i) {
        const Ref<Image>& img = images[i];
        // An image 64 wide and 32 high gets 3264. Null entries and images whose atlas id is -1 get
        // 0 and so move to the end.
        const int64_t key = img && img->ImageAtlasId() != -1
                                ? int64_t(img->GetWidth()) + int64_t(img->GetHeight()) * 100
                                : 0;
        keyed.emplace_back(key, img);
    }
    // Stable: equal keys keep their order, as the exchange passes leave them.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // Written back into the caller's own array, which is also the one returned. keyed holds a
    // reference to each image, so overwriting an entry loses none.
    for (int32_t i = 0; i < images.Length(); ++i)
        images[i] = keyed[size_t(i)].second;
    return images;
}

}  // namespace tovel::vanta::ui
