#pragma once
// Cheapest four-way path on a grid of cell costs, from a start cell to the
// nearest of a set of goal cells: best-first with a Manhattan estimate and a
// penalty for every change of direction.
//
// The finder keeps its node grid and its open list between searches, so a
// search on a grid no larger than the previous one allocates only the result.

#include <cstdint>
#include <span>
#include <vector>

#include "framework/core/JArray.h"
#include "framework/core/Point.h"
#include "framework/core/Rect.h"

namespace tovel::vanta::graph {

// One cell's search record.
class PassNode {
  public:
    static constexpr uint8_t FLAG_FIX = 1;    // taken from the open list at least once
    static constexpr uint8_t FLAG_QUEUE = 2;  // in the open list now
    static constexpr uint8_t FLAG_GOAL = 4;
    static constexpr uint8_t FLAG_GOAL_GROUP = 8;
    static constexpr int32_t kUnvisited = 2147483647;

    PassNode() = default;
    PassNode(int32_t xi, int32_t yi)
        : Cost(kUnvisited), Hcost(kUnvisited), Xi(int16_t(xi)), Yi(int16_t(yi)) {}

    bool IsFix() const { return (Flag & FLAG_FIX) != 0; }
    bool IsQueue() const { return (Flag & FLAG_QUEUE) != 0; }
    bool IsGoal() const { return (Flag & FLAG_GOAL) != 0; }
    bool IsGoalGroup() const { return (Flag & FLAG_GOAL_GROUP) != 0; }

    // A new node with this node's seven fields.
    PassNode Clone() const { return *this; }

    int32_t Cost = 0;
    int32_t Hcost = 0;
    int16_t Xi = 0;
    int16_t Yi = 0;
    int16_t Dist = 0;
    // Points into the finder's node grid; valid until its next search.
    PassNode* From = nullptr;
    uint8_t Flag = 0;
};

class PassFinder {
  public:
    static constexpr int32_t ONE_STEP_COST = 10;

    using Grid = core::JArray<core::JArray<int32_t>>;
    using Path = core::JArray<type::Location>;

    PassFinder();

    // graph[y][x]; below 0 is a wall. Kept by reference: later changes of the
    // rows are seen by later searches.
    void Init(Grid map) { graph_ = map; }

    // The path from start to the reached goal, both included, or null when no
    // goal is reachable. priorityDir is a Dir direction preferred for the first
    // step, or -1. No grid raises InvalidOperationException; a start or goal
    // outside the grid IndexOutOfRangeException.
    Path Search(const type::Location& start, std::span<const type::Location> goals,
                int32_t priorityDir);
    // Every cell of the rectangle is a goal.
    Path Search(const type::Location& start, const type::Rect& goal, int32_t priorityDir);
    Path Search(int32_t xi, int32_t yi, const type::Rect& goal, int32_t priorityDir);
    Path Search(int32_t xi1, int32_t yi1, int32_t xi2, int32_t yi2, int32_t priorityDir);
    Path Search(const type::Location& start, const type::Location& goal, int32_t priorityDir);

    // The last search's record of a cell inside its grid; valid until the next search.
    const PassNode& NodeAt(int32_t x, int32_t y) const {
        return route_[size_t(y) * routeWidth_ + size_t(x)];
    }
    // The most entries the open list held during the last search.
    int32_t OpenListPeak() const { return openPeak_; }

  private:
    PassNode& Node(int32_t x, int32_t y) { return route_[size_t(y) * routeWidth_ + size_t(x)]; }
    PassNode* Take();
    void Enqueue(PassNode* node);
    void MoveForward(PassNode* node);
    PassNode*& Slot(int32_t i) {
        return routeQueue_[size_t(i & (int32_t(routeQueue_.size()) - 1))];
    }

    Grid graph_;
    // The open list: a ring sorted by Hcost from routeQueueIndex_ on. It starts
    // at 256 entries and doubles when an open set outgrows it.
    std::vector<PassNode*> routeQueue_;
    int32_t routeQueueIndex_ = 0;
    int32_t routeQueueSize_ = 0;
    int32_t openPeak_ = 0;
    // One node per cell, row by row with routeWidth_ nodes a row.
    std::vector<PassNode> route_;
    int32_t routeWidth_ = 0;
    int32_t routeHeight_ = 0;
    std::vector<type::Location> rectGoals_;
};

}  // namespace tovel::vanta::graph
