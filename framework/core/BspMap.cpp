#include "framework/core/BspMap.h"

#include <algorithm>
#include <cstdint>

#include "framework/core/IntMath.h"

namespace qvr::bsp::detail {

BspGrid::BspGrid(int32_t width, int32_t height)
    : bspWidth_(width), bspHeight_(height), nodes_(1), bspList_(10) {}

BspGrid::~BspGrid() {
    // Entries still listed hold their objects, which hold the entries through
    // their keys: let go of the objects while the cells keep the entries alive.
    for (BspNode& node : nodes_) {
        for (auto& entry : node.list_)
            entry->owner_ = nullptr;
    }
}

int32_t BspGrid::Cell(float v, int32_t size) const {
    // Truncation toward zero, then one cell further out for negatives, so an
    // exact negative multiple lands one cell beyond flooring (-10 -> -2 with
    // size 10). Objects and queries share the mapping, so it stays consistent.
    // Counted in 64 bits, so that the most negative int stays in range.
    int64_t i = core::FloatToInt(v);
    int64_t c = i >= 0 ? core::Div<int64_t>(i, size) : -core::Div<int64_t>(-i, size) - 1;
    return c < INT32_MIN ? INT32_MIN : int32_t(c);
}

BspRange BspGrid::GetBspPoints(const std::array<float, 4>& rect) const {
    BspRange r(Cell(rect[0], bspWidth_), Cell(rect[1], bspHeight_),
               Cell(rect[0] + rect[2] - 1.0f, bspWidth_),
               Cell(rect[1] + rect[3] - 1.0f, bspHeight_));
    // A rectangle less than one unit wide or high gave a last cell before its
    // first and was listed in no cell, so no query could find it; it now
    // occupies the cell of its first unit.
    if (r.X2 < r.X1)
        r.X2 = r.X1;
    if (r.Y2 < r.Y1)
        r.Y2 = r.Y1;
    return r;
}

void BspGrid::Expand(const BspRange& range) {
    int32_t newOffsetX = std::max(offsetX_, -range.X1);
    int32_t newOffsetY = std::max(offsetY_, -range.Y1);
    int32_t newCols = std::max(cols_ + newOffsetX - offsetX_, range.X2 + newOffsetX + 1);
    int32_t newRows = std::max(rows_ + newOffsetY - offsetY_, range.Y2 + newOffsetY + 1);
    if (newRows <= rows_ && newCols <= cols_ && newOffsetX == offsetX_ && newOffsetY == offsetY_)
        return;
    std::vector<BspNode> grown(size_t(newRows) * size_t(newCols));
    for (int32_t r = 0; r < rows_; ++r) {
        for (int32_t c = 0; c < cols_; ++c) {
            int32_t nr = r + newOffsetY - offsetY_, nc = c + newOffsetX - offsetX_;
            grown[size_t(nr) * size_t(newCols) + size_t(nc)] =
                std::move(nodes_[size_t(r) * size_t(cols_) + size_t(c)]);
        }
    }
    nodes_ = std::move(grown);
    rows_ = newRows;
    cols_ = newCols;
    offsetX_ = newOffsetX;
    offsetY_ = newOffsetY;
}

template <class F>
void BspGrid::ForCells(const BspRange& range, const BspRange* except, F f) {
    // Only the cells inside the grid, counted in 64 bits, so that a range at
    // the ends of the int range can neither wrap nor run long.
    int64_t y1 = std::max<int64_t>(range.Y1, -int64_t(offsetY_));
    int64_t y2 = std::min<int64_t>(range.Y2, int64_t(rows_) - 1 - offsetY_);
    int64_t x1 = std::max<int64_t>(range.X1, -int64_t(offsetX_));
    int64_t x2 = std::min<int64_t>(range.X2, int64_t(cols_) - 1 - offsetX_);
    for (int64_t cy = y1; cy <= y2; ++cy) {
        for (int64_t cx = x1; cx <= x2; ++cx) {
            if (except && except->Contains(int32_t(cx), int32_t(cy)))
                continue;
            f(nodes_[size_t(cy + offsetY_) * size_t(cols_) + size_t(cx + offsetX_)]);
        }
    }
}

void BspGrid::List(BspContents* entry, const BspRange& range, const BspRange* except) {
    ForCells(range, except, [&](BspNode& node) { node.list_.emplace_back(entry); });
}

void BspGrid::Unlist(BspContents* entry, const BspRange& range, const BspRange* except) {
    ForCells(range, except, [&](BspNode& node) {
        auto& list = node.list_;
        auto it =
            std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.get() == entry; });
        if (it != list.end())
            list.erase(it);
    });
}

BspContents* const* BspGrid::Query(const BspRange& range, int32_t& n) {
    n = 0;
    ForCells(range, nullptr, [&](BspNode& node) {
        for (auto& entry : node.list_) {
            if (entry->check_)
                continue;
            entry->check_ = true;
            if (size_t(n) == bspList_.size())
                bspList_.resize(bspList_.size() * 2);
            bspList_[size_t(n++)] = entry.get();
        }
    });
    for (int32_t k = 0; k < n; ++k)
        bspList_[size_t(k)]->check_ = false;
    return bspList_.data();
}

}  // namespace qvr::bsp::detail
