#include "framework/app/PassFinder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "framework/core/Dir.h"
#include "framework/core/Exception.h"

using tovel::vanta::graph::PassFinder;
using tovel::vanta::type::Dir;
using tovel::vanta::type::Location;
using tovel::vanta::type::Rect;

namespace {

// Rows of text: '#' a wall, a digit the cell cost.
PassFinder::Grid MakeGrid(const std::vector<std::string>& rows) {
    PassFinder::Grid grid(int32_t(rows.size()));
    for (size_t y = 0; y < rows.size(); ++y) {
        core::JArray<int32_t> row(int32_t(rows[y].size()));
        for (size_t x = 0; x < rows[y].size(); ++x)
            row[int32_t(x)] = rows[y][x] == '#' ? -1 : rows[y][x] - '0';
        grid[int32_t(y)] = row;
    }
    return grid;
}

PassFinder::Grid Filled(int32_t w, int32_t h, int32_t value) {
    PassFinder::Grid grid(h);
    for (int32_t y = 0; y < h; ++y) {
        grid[y] = core::JArray<int32_t>(w);
        for (int32_t x = 0; x < w; ++x)
            grid[y][x] = value;
    }
    return grid;
}

std::vector<std::pair<int, int>> Cells(const PassFinder::Path& path) {
    std::vector<std::pair<int, int>> out;
    for (const Location& l : path)
        out.emplace_back(l.Xi, l.Yi);
    return out;
}

// Consecutive cells are neighbours and no cell is a wall.
void ExpectWalkable(const PassFinder::Grid& grid, const PassFinder::Path& path) {
    ASSERT_FALSE(path.IsNull());
    for (int32_t i = 0; i < path.Length(); ++i) {
        EXPECT_GE(grid[path[i].Yi][path[i].Xi], 0) << i;
        if (i > 0) {
            EXPECT_EQ(std::abs(path[i].Xi - path[i - 1].Xi) + std::abs(path[i].Yi - path[i - 1].Yi),
                      1)
                << i;
        }
    }
}

using Cell = std::pair<int, int>;

TEST(PassFinder, StartGoalAndUnreachable) {
    PassFinder finder;
    // The start is a goal and is never expanded; its own cell may be a wall.
    finder.Init(MakeGrid({"#1"}));
    EXPECT_EQ(Cells(finder.Search(0, 0, 0, 0, -1)), (std::vector<Cell>{{0, 0}}));
    EXPECT_EQ(Cells(finder.Search(0, 0, 1, 0, -1)), (std::vector<Cell>{{0, 0}, {1, 0}}));
    // A goal that is a wall, and a goal walled off.
    EXPECT_TRUE(finder.Search(1, 0, 0, 0, -1).IsNull());
    finder.Init(MakeGrid({"11#1", "11#1"}));
    EXPECT_TRUE(finder.Search(0, 0, 3, 1, -1).IsNull());
    finder.Init(MakeGrid({"#11", "1#1", "111"}));
    // Around the middle wall.
    EXPECT_EQ(Cells(finder.Search(Location(2, 0, 0), Location(0, 2, 0), -1)),
              (std::vector<Cell>{{2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}}));
}

TEST(PassFinder, FewestTurnsAmongEqualSteps) {
    PassFinder finder;
    PassFinder::Grid grid = Filled(4, 3, 1);
    finder.Init(grid);
    // Three steps and one turn; a later equal-cost route replaces an earlier
    // one, so the path goes down first.
    EXPECT_EQ(Cells(finder.Search(0, 0, 2, 1, -1)),
              (std::vector<Cell>{{0, 0}, {0, 1}, {1, 1}, {2, 1}}));
    // Costlier cells are avoided when the detour is cheaper.
    PassFinder::Grid costly = MakeGrid({"191", "111"});
    finder.Init(costly);
    EXPECT_EQ(Cells(finder.Search(0, 0, 2, 0, -1)),
              (std::vector<Cell>{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}}));
}

TEST(PassFinder, FirstStepPreference) {
    // On free cells only the turn penalties count: a perpendicular first step
    // costs 1, the opposite direction 2.
    struct Case {
        int32_t dir;
        Cell second;
    };
    const Case cases[] = {
        {-1, {0, 1}},        {Dir::UP, {1, 0}},   {Dir::RIGHT, {1, 0}},
        {Dir::DOWN, {0, 1}}, {Dir::LEFT, {0, 1}},
    };
    PassFinder finder;
    finder.Init(Filled(3, 3, 0));
    for (const Case& c : cases) {
        std::vector<Cell> path = Cells(finder.Search(0, 0, 1, 1, c.dir));
        ASSERT_EQ(path.size(), 3u) << c.dir;
        EXPECT_EQ(path[1], c.second) << c.dir;
    }
}

TEST(PassFinder, GoalSetsAndTies) {
    PassFinder finder;
    finder.Init(Filled(3, 1, 1));
    // Both goals cost the same: the one taken out first (found first) wins.
    const Location goals[] = {{0, 0, 0}, {2, 0, 0}};
    EXPECT_EQ(Cells(finder.Search(Location(1, 0, 0), goals, -1)),
              (std::vector<Cell>{{1, 0}, {2, 0}}));
    // The nearest cell of a rectangle.
    finder.Init(Filled(6, 6, 1));
    PassFinder::Path path = finder.Search(0, 0, Rect(3, 2, 2, 3), -1);
    ASSERT_FALSE(path.IsNull());
    EXPECT_EQ(path.Length(), 6);
    EXPECT_EQ(Cells(path).back(), Cell(3, 2));
    EXPECT_TRUE(finder.Search(0, 0, Rect(3, 2, 0, 3), -1).IsNull());
}

TEST(PassFinder, GridIsKeptByReferenceAndReused) {
    PassFinder finder;
    PassFinder::Grid grid = Filled(3, 1, 1);
    finder.Init(grid);
    EXPECT_EQ(finder.Search(0, 0, 2, 0, -1).Length(), 3);
    grid[0][1] = -1;
    EXPECT_TRUE(finder.Search(0, 0, 2, 0, -1).IsNull());
    // Smaller, then larger grids on the same finder.
    finder.Init(Filled(2, 2, 1));
    EXPECT_EQ(finder.Search(0, 0, 1, 1, -1).Length(), 3);
    finder.Init(Filled(5, 7, 1));
    EXPECT_EQ(finder.Search(0, 0, 4, 6, -1).Length(), 11);
}

TEST(PassFinder, OpenSetBeyondTheInitialRing) {
    // The estimate counts a tenth of a step, so the search floods a diamond
    // around the start, its rim holding far more than 256 open nodes.
    const int32_t n = 201;
    PassFinder::Grid grid = Filled(n, n, 1);
    PassFinder finder;
    finder.Init(grid);
    PassFinder::Path path = finder.Search(100, 100, 0, 0, -1);
    ExpectWalkable(grid, path);
    EXPECT_EQ(path.Length(), 201);
    EXPECT_EQ(Cells(path).back(), Cell(0, 0));
    // The grown list serves the next search as well.
    EXPECT_EQ(finder.Search(0, 0, 200, 200, -1).Length(), 401);
}

TEST(PassFinder, StepAndTurnCosts) {
    PassFinder finder;
    finder.Init(Filled(4, 4, 1));
    // Three steps of 100 and one turn of 10.
    EXPECT_EQ(finder.Search(0, 0, 2, 1, -1).Length(), 4);
    EXPECT_EQ(finder.NodeAt(2, 1).Cost, 310);
    EXPECT_EQ(finder.NodeAt(2, 1).Dist, 3);
    // Straight down: the first step against the preferred direction costs 20 more.
    EXPECT_EQ(finder.Search(0, 0, 0, 2, -1).Length(), 3);
    EXPECT_EQ(finder.NodeAt(0, 2).Cost, 200);
    EXPECT_EQ(finder.Search(0, 0, 0, 2, Dir::UP).Length(), 3);
    EXPECT_EQ(finder.NodeAt(0, 2).Cost, 220);
}

// Cells reachable from the start through passable neighbours.
bool Reachable(const PassFinder::Grid& grid, Cell from, Cell to) {
    const int w = grid[0].Length(), h = grid.Length();
    std::vector<char> seen(size_t(w * h), 0);
    std::deque<Cell> open{from};
    seen[size_t(from.second * w + from.first)] = 1;
    while (!open.empty()) {
        const Cell c = open.front();
        open.pop_front();
        if (c == to)
            return true;
        for (int j = 0; j < Dir::END; ++j) {
            const int x = c.first + Dir::CELL_OFFSET[j][0], y = c.second + Dir::CELL_OFFSET[j][1];
            if (x < 0 || y < 0 || x >= w || y >= h || grid[y][x] < 0 || seen[size_t(y * w + x)])
                continue;
            seen[size_t(y * w + x)] = 1;
            open.emplace_back(x, y);
        }
    }
    return false;
}

TEST(PassFinder, RandomGridsGiveWalkablePaths) {
    std::mt19937 rng(12345);
    PassFinder finder;
    int found = 0;
    for (int round = 0; round < 300; ++round) {
        const int32_t w = 2 + int32_t(rng() % 14), h = 2 + int32_t(rng() % 14);
        PassFinder::Grid grid = Filled(w, h, 0);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x)
                grid[y][x] = rng() % 4 == 0 ? -1 : int32_t(rng() % 5);
        const Cell start(int(rng() % uint32_t(w)), int(rng() % uint32_t(h)));
        const Cell goal(int(rng() % uint32_t(w)), int(rng() % uint32_t(h)));
        grid[start.second][start.first] = 1;
        grid[goal.second][goal.first] = 1;
        finder.Init(grid);
        PassFinder::Path path = finder.Search(start.first, start.second, goal.first, goal.second,
                                              int32_t(rng() % 5) - 1);
        SCOPED_TRACE(round);
        ASSERT_EQ(!path.IsNull(), Reachable(grid, start, goal));
        if (path.IsNull())
            continue;
        ++found;
        ExpectWalkable(grid, path);
        EXPECT_EQ(Cells(path).front(), start);
        EXPECT_EQ(Cells(path).back(), goal);
        EXPECT_EQ(path.Length() - 1, finder.NodeAt(goal.first, goal.second).Dist);
    }
    EXPECT_GT(found, 150);
}

TEST(PassFinder, OpenListGrowsPastItsFirstRing) {
    // No walls, but cells of cost 0 or 9: cheaper routes keep reopening
    // cells, and the open list holds far more than its first 256 entries.
    std::mt19937 rng(7);
    PassFinder::Grid grid = Filled(64, 64, 0);
    for (int32_t y = 0; y < 64; ++y)
        for (int32_t x = 0; x < 64; ++x)
            grid[y][x] = int32_t(rng() % 2) * 9;
    PassFinder finder;
    finder.Init(grid);
    for (const Cell& goal : {Cell(63, 63), Cell(0, 63)}) {
        PassFinder::Path path = finder.Search(32, 0, goal.first, goal.second, -1);
        EXPECT_GT(finder.OpenListPeak(), 256);
        ExpectWalkable(grid, path);
        EXPECT_EQ(Cells(path).back(), goal);
        EXPECT_EQ(path.Length() - 1, finder.NodeAt(goal.first, goal.second).Dist);
    }
}

TEST(PassFinder, Errors) {
    PassFinder finder;
    try {
        finder.Search(0, 0, 1, 1, -1);
        FAIL();
    } catch (const core::InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), core::String(u"グラフが設定されていません"));
    }
    finder.Init(Filled(3, 3, 1));
    EXPECT_THROW(finder.Search(3, 0, 1, 1, -1), core::IndexOutOfRangeException);
    EXPECT_THROW(finder.Search(0, 0, -1, 1, -1), core::IndexOutOfRangeException);
    EXPECT_THROW(finder.Search(0, 0, Rect(1, 1, 2000000000, 2000000000), -1),
                 core::IndexOutOfRangeException);
    // A ragged grid gives an index error, not a stray read.
    PassFinder::Grid ragged = Filled(3, 2, 1);
    ragged[1] = core::JArray<int32_t>(1);
    finder.Init(ragged);
    EXPECT_THROW(finder.Search(0, 0, 2, 1, -1), core::IndexOutOfRangeException);
}

}  // namespace
