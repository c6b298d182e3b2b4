#pragma once
// A spatial index for objects that occupy an axis-aligned rectangle. The plane
// is cut into equal cells; each object is listed in every cell its rectangle
// touches, and a range query collects, without duplicates, every object listed
// in the cells the query touches (whether or not the rectangles overlap). The
// grid grows on demand, negative coordinates included, and never shrinks.
//
// Ownership: the map's list holds each added object, and every cell holds the
// entries listed in it. An object holds its key, the key its entry; the entry
// holds the object back while it is listed (as a collector would keep it
// reachable), and Remove and the map's destructor let go of it, so no cycle
// outlives them.

#include <array>
#include <cstdint>
#include <vector>

#include "framework/core/Exception.h"
#include "framework/core/JArray.h"
#include "framework/core/Object.h"

namespace qvr::bsp {

class BspKey;

// What an object implements to take part. The implementing class must also
// derive from core::Object.
class IBspObject {
  public:
    // The rectangle (x, y, width, height); false when the object has none now.
    virtual bool GetBspRect(std::array<float, 4>& rect) = 0;
    // The key the map gave the object, or null.
    virtual core::Ref<BspKey> GetBspKey() = 0;
    virtual void SetBspKey(core::Ref<BspKey> key) = 0;

  protected:
    ~IBspObject() = default;
};

// An inclusive range of cells: columns X1 .. X2, rows Y1 .. Y2.
struct BspRange {
    int32_t X1 = 0;
    int32_t Y1 = 0;
    int32_t X2 = 0;
    int32_t Y2 = 0;

    constexpr BspRange() = default;
    constexpr BspRange(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
        : X1(x1), Y1(y1), X2(x2), Y2(y2) {}
    constexpr bool Contains(int32_t cx, int32_t cy) const {
        return X1 <= cx && cx <= X2 && Y1 <= cy && cy <= Y2;
    }
    friend constexpr bool operator==(const BspRange&, const BspRange&) = default;
};

// One added object's entry.
class BspContents final : public core::Object {
  public:
    explicit BspContents(IBspObject* contents) : contents_(contents) {}

    IBspObject* contents_;
    // Keeps the object alive while the entry is listed in cells.
    core::Ref<core::Object> owner_;
    BspRange range_;
    // A mark used only during a query.
    bool check_ = false;
};

class BspKey final : public core::Object {
  public:
    explicit BspKey(core::Ref<BspContents> contents) : contents_(std::move(contents)) {}

    core::Ref<BspContents> contents_;
};

// One cell: the entries listed in it, in the order they were added.
struct BspNode {
    std::vector<core::Ref<BspContents>> list_;
};

namespace detail {

// The grid and the query of BspMap, independent of the element type.
class BspGrid {
  public:
    BspGrid(int32_t width, int32_t height);
    ~BspGrid();
    BspGrid(const BspGrid&) = delete;
    BspGrid& operator=(const BspGrid&) = delete;

    // The cells a rectangle touches: those of its first and last whole unit.
    BspRange GetBspPoints(const std::array<float, 4>& rect) const;
    void Expand(const BspRange& range);
    void List(BspContents* entry, const BspRange& range, const BspRange* except);
    void Unlist(BspContents* entry, const BspRange& range, const BspRange* except);
    // The entries met in the cells of range, each once, in order of first
    // sighting; n of them are valid.
    BspContents* const* Query(const BspRange& range, int32_t& n);

    int32_t Cell(float v, int32_t size) const;
    int32_t offsetX_ = 0;
    int32_t offsetY_ = 0;
    int32_t bspWidth_;
    int32_t bspHeight_;
    int32_t rows_ = 1;
    int32_t cols_ = 1;
    // Row-major cells: the cell (cx, cy) is at (cy + offsetY_) * cols_ + cx + offsetX_.
    std::vector<BspNode> nodes_;
    std::vector<BspContents*> bspList_;

  private:
    template <class F>
    void ForCells(const BspRange& range, const BspRange* except, F f);
};

}  // namespace detail

template <class T>
class BspMap {
  public:
    // Cells of width x height; a grid of the one cell (0, 0) to start with.
    BspMap(int32_t width, int32_t height) : grid_(width, height), bspResult_(10) {}

    // Lists the object in the cells its rectangle touches; nothing when it has
    // no rectangle. Adding an object twice makes a second entry.
    void Add(const core::Ref<T>& contents) {
        std::array<float, 4> rect;
        if (!contents->GetBspRect(rect))
            return;
        BspRange range = grid_.GetBspPoints(rect);
        grid_.Expand(range);
        auto entry = core::New<BspContents>(static_cast<IBspObject*>(contents.get()));
        entry->range_ = range;
        entry->owner_ = contents;
        contents->SetBspKey(core::New<BspKey>(entry));
        grid_.List(entry.get(), range, nullptr);
        list_.push_back(contents);
    }

    // Takes the object out of its cells and the list; it keeps its key.
    void Remove(const core::Ref<T>& contents) {
        core::Ref<BspKey> key = contents->GetBspKey();
        if (!key)
            return;
        BspContents* entry = key->contents_.get();
        grid_.Unlist(entry, entry->range_, nullptr);
        entry->owner_ = nullptr;
        for (auto it = list_.begin(); it != list_.end(); ++it) {
            if (it->get() == contents.get()) {
                list_.erase(it);
                break;
            }
        }
    }

    // Moves the object between cells as its rectangle changed; adds it when it
    // has no key.
    void Update(const core::Ref<T>& contents) {
        core::Ref<BspKey> key = contents->GetBspKey();
        if (!key) {
            Add(contents);
            return;
        }
        std::array<float, 4> rect;
        if (!contents->GetBspRect(rect))
            return;
        BspContents* entry = key->contents_.get();
        BspRange range = grid_.GetBspPoints(rect);
        if (range == entry->range_)
            return;
        grid_.Expand(range);
        grid_.Unlist(entry, entry->range_, &range);
        grid_.List(entry, range, &entry->range_);
        entry->range_ = range;
        entry->owner_ = contents;
    }

    // The objects sharing a cell with the rectangle, in order of first sighting
    // (rows top down, cells left to right, then insertion order). list becomes
    // the map's result buffer, whose first n entries are the objects; entries
    // after them are left from earlier queries.
    int32_t GetRange(float x, float y, float width, float height,
                     core::JArray<core::Ref<T>>& list) {
        int32_t n = 0;
        BspContents* const* found = grid_.Query(grid_.GetBspPoints({x, y, width, height}), n);
        if (bspResult_.Length() < n)
            bspResult_ = core::JArray<core::Ref<T>>(n);
        core::Ref<T>* out = bspResult_.data();
        for (int32_t k = 0; k < n; ++k)
            out[k] = core::Ref<T>(static_cast<T*>(found[k]->contents_));
        list = bspResult_;
        return n;
    }
    core::JArray<core::Ref<T>> GetRange(float x, float y, float width, float height) {
        core::JArray<core::Ref<T>> buf;
        int32_t n = GetRange(x, y, width, height, buf);
        return core::JArray<core::Ref<T>>::CopyOf(buf.data(), n);
    }

    BspRange GetBspPoints(const std::array<float, 4>& rect) const {
        return grid_.GetBspPoints(rect);
    }
    void Expand(const BspRange& range) { grid_.Expand(range); }

    int32_t Count() const { return int32_t(list_.size()); }
    const core::Ref<T>& operator[](int32_t index) const {
        if (uint32_t(index) >= uint32_t(list_.size()))
            throw core::ArgumentOutOfRangeException();
        return list_[size_t(index)];
    }

    // For tests: the grid's offsets and size.
    int32_t OffsetX() const { return grid_.offsetX_; }
    int32_t OffsetY() const { return grid_.offsetY_; }
    int32_t Rows() const { return grid_.rows_; }
    int32_t Columns() const { return grid_.cols_; }

  private:
    detail::BspGrid grid_;
    std::vector<core::Ref<T>> list_;
    core::JArray<core::Ref<T>> bspResult_;
};

}  // namespace qvr::bsp
