#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "framework/core/BspMap.h"

namespace {

using core::New;
using core::Ref;
using qvr::bsp::BspKey;
using qvr::bsp::BspMap;
using qvr::bsp::BspRange;

class Box final : public core::Object, public qvr::bsp::IBspObject {
  public:
    Box(float x, float y, float w, float h) : rect{x, y, w, h} {}
    bool GetBspRect(std::array<float, 4>& r) override {
        r = rect;
        return hasRect;
    }
    Ref<BspKey> GetBspKey() override { return key; }
    void SetBspKey(Ref<BspKey> k) override { key = std::move(k); }

    std::array<float, 4> rect;
    bool hasRect = true;
    Ref<BspKey> key;
};

std::vector<Box*> Query(BspMap<Box>& map, float x, float y, float w, float h) {
    std::vector<Box*> r;
    for (const auto& b : map.GetRange(x, y, w, h))
        r.push_back(b.get());
    return r;
}

TEST(BspMap, CellsOfARectangle) {
    BspMap<Box> map(10, 10);
    struct Case {
        std::array<float, 4> rect;
        BspRange cells;
    };
    const Case cases[] = {
        {{5, 5, 10, 10}, {0, 0, 1, 1}},
        {{0, 0, 10, 10}, {0, 0, 0, 0}},    // the first and last whole unit
        {{-10, 0, 5, 5}, {-2, 0, -1, 0}},  // an exact negative multiple lands one cell further out
        {{-20, 0, 5, 5}, {-3, 0, -2, 0}},
        {{-1, -9, 1, 1}, {-1, -1, -1, -1}},
        // Less than a unit wide: the cell of its first unit, never no cell at all.
        {{10, 0, 0.5f, 0.5f}, {1, 0, 1, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(map.GetBspPoints(c.rect), c.cells);
}

TEST(BspMap, AddQueryAndGrow) {
    BspMap<Box> map(10, 10);
    auto a = New<Box>(5, 5, 10, 10);
    map.Add(a);
    EXPECT_EQ(map.Count(), 1);
    ASSERT_TRUE(a->key);
    EXPECT_EQ(a->key->contents_->range_, BspRange(0, 0, 1, 1));
    EXPECT_EQ(Query(map, 0, 0, 1, 1), (std::vector<Box*>{a.get()}));
    // Listed in four cells, returned once by a query over all of them.
    EXPECT_EQ(Query(map, 0, 0, 20, 20), (std::vector<Box*>{a.get()}));
    // A shared cell is enough, whether or not the rectangles overlap.
    EXPECT_EQ(Query(map, 19, 19, 1, 1), (std::vector<Box*>{a.get()}));
    EXPECT_TRUE(Query(map, 20, 0, 5, 5).empty());
    EXPECT_TRUE(Query(map, -500, -500, 5, 5).empty());

    auto left = New<Box>(-10, 0, 5, 5);
    map.Add(left);
    EXPECT_EQ(map.OffsetX(), 2);
    auto far = New<Box>(-20, 0, 5, 5);
    map.Add(far);
    EXPECT_EQ(map.OffsetX(), 3);
    EXPECT_EQ(Query(map, -15, 0, 1, 1), (std::vector<Box*>{left.get(), far.get()}));
    // The grown grid kept its cells and their lists.
    EXPECT_EQ(Query(map, 5, 5, 1, 1), (std::vector<Box*>{a.get()}));

    // Order of first sighting: rows top down, cells left to right, then insertion.
    auto b = New<Box>(12, 0, 1, 1);
    auto c = New<Box>(0, 12, 1, 1);
    map.Add(c);
    map.Add(b);
    EXPECT_EQ(Query(map, 0, 0, 20, 20), (std::vector<Box*>{a.get(), b.get(), c.get()}));

    // No rectangle: not added.
    auto hidden = New<Box>(0, 0, 1, 1);
    hidden->hasRect = false;
    map.Add(hidden);
    EXPECT_FALSE(hidden->key);
    EXPECT_EQ(map.Count(), 5);
    EXPECT_TRUE(map[0] == a);
    EXPECT_THROW(map[5], core::ArgumentOutOfRangeException);
}

TEST(BspMap, UpdateAndRemove) {
    BspMap<Box> map(10, 10);
    auto a = New<Box>(0, 0, 5, 5);
    auto other = New<Box>(0, 0, 5, 5);
    map.Update(a);  // no key yet: added
    map.Add(other);
    ASSERT_TRUE(a->key);
    auto* entry = a->key->contents_.get();

    map.Update(a);  // unchanged
    EXPECT_EQ(Query(map, 0, 0, 1, 1), (std::vector<Box*>{a.get(), other.get()}));

    // A move by one cell changes only the leaving and entering cells.
    a->rect = {5, 0, 10, 5};
    map.Update(a);
    EXPECT_EQ(entry->range_, BspRange(0, 0, 1, 0));
    EXPECT_EQ(Query(map, 0, 0, 1, 1), (std::vector<Box*>{a.get(), other.get()}));
    a->rect = {10, 0, 5, 5};
    map.Update(a);
    EXPECT_EQ(Query(map, 0, 0, 1, 1), (std::vector<Box*>{other.get()}));
    EXPECT_EQ(Query(map, 10, 0, 1, 1), (std::vector<Box*>{a.get()}));
    // Without a rectangle it stays where it was.
    a->hasRect = false;
    a->rect = {50, 50, 1, 1};
    map.Update(a);
    EXPECT_EQ(Query(map, 10, 0, 1, 1), (std::vector<Box*>{a.get()}));
    a->hasRect = true;

    map.Remove(a);
    EXPECT_EQ(map.Count(), 1);
    EXPECT_TRUE(Query(map, 10, 0, 1, 1).empty());
    EXPECT_TRUE(a->key);  // it keeps its key
    map.Remove(a);
    EXPECT_EQ(map.Count(), 1);
    map.Remove(New<Box>(0, 0, 1, 1));  // never added
    EXPECT_EQ(map.Count(), 1);
}

TEST(BspMap, ResultBufferIsReused) {
    BspMap<Box> map(10, 10);
    std::vector<Ref<Box>> boxes;
    for (int i = 0; i < 12; ++i) {
        boxes.push_back(New<Box>(float(i), 0, 1, 1));
        map.Add(boxes.back());
    }
    core::JArray<Ref<Box>> buf;
    EXPECT_EQ(map.GetRange(0, 0, 10, 1, buf), 10);
    EXPECT_EQ(buf.Length(), 10);
    ASSERT_EQ(map.GetRange(0, 0, 20, 1, buf), 12);
    EXPECT_EQ(buf.Length(), 12);  // grown past its first 10 entries
    core::JArray<Ref<Box>> again;
    for (int i = 0; i < 3; ++i)
        map.Remove(boxes[size_t(i) + 9]);
    EXPECT_EQ(map.GetRange(0, 0, 20, 1, again), 9);
    EXPECT_TRUE(again == buf);
    EXPECT_TRUE(again[9] == boxes[9]);  // left from the earlier query
    EXPECT_EQ(map.GetRange(0, 0, 20, 1).Length(), 9);
}

TEST(BspMap, ExtremeCoordinatesEndQuickly) {
    BspMap<Box> map(1, 1);
    auto a = New<Box>(0, 0, 1, 1);
    map.Add(a);
    // A query reaching the ends of the int range walks only the grid.
    EXPECT_EQ(Query(map, -3e9f, -3e9f, 6e9f, 6e9f), (std::vector<Box*>{a.get()}));
}

}  // namespace
