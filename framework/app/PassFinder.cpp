/*
 * Finds a route over a grid of cell costs from a start to one of several goals, in the manner of
 * A*, with extra cost for turns. The overloads taking a rectangle or single points reduce to a
 * list of goal cells and end in the first Search. That one resets the node buffer, then takes
 * nodes from a ring sorted by Hcost and queues their neighbours until the ring is empty. Nodes,
 * ring and goal list are members reused between calls, so one object cannot run two searches at
 * once.
 */
#include "framework/app/PassFinder.h"

#include <algorithm>
#include <cstdlib>

#include "framework/core/Dir.h"
#include "framework/core/Exception.h"

namespace tovel::vanta::graph {

using type::Dir;
using type::Location;

namespace {
// Must be a power of two: Take wraps the index with size - 1 as a mask, and Enqueue only ever
// doubles the size.
constexpr int32_t kInitialRing = 256;
// Node coordinates are 16-bit.
constexpr int32_t kMaxSide = 32767;
}  // namespace

PassFinder::PassFinder() : routeQueue_(kInitialRing, nullptr) {}

// The ring must not be empty; Search checks the count before each call.
PassNode* PassFinder::Take() {
    PassNode* node = Slot(routeQueueIndex_);
    routeQueueIndex_ = (routeQueueIndex_ + 1) & (int32_t(routeQueue_.size()) - 1);
    --routeQueueSize_;
    node->Flag = uint8_t((node->Flag & ~PassNode::FLAG_QUEUE) | PassNode::FLAG_FIX);
    return node;
}

void PassFinder::Enqueue(PassNode* node) {
    if (routeQueueSize_ == int32_t(routeQueue_.size())) {
        // Unroll the full ring into one twice as large, first entry at 0.
        std::vector<PassNode*> grown(routeQueue_.size() * 2, nullptr);
        for (int32_t i = 0; i < routeQueueSize_; ++i)
            grown[size_t(i)] = Slot(routeQueueIndex_ + i);
        routeQueue_.swap(grown);
        routeQueueIndex_ = 0;
    }
    // Insertion from the back keeps the ring ascending by Hcost, and equal costs stay in arrival
    // order: adding 5 to 3, 5, 9 puts it between the old 5 and the 9.
    int32_t pos = routeQueueSize_;
    while (pos > 0 && Slot(routeQueueIndex_ + pos - 1)->Hcost > node->Hcost) {
        Slot(routeQueueIndex_ + pos) = Slot(routeQueueIndex_ + pos - 1);
        --pos;
    }
    Slot(routeQueueIndex_ + pos) = node;
    ++routeQueueSize_;
    openPeak_ = std::max(openPeak_, routeQueueSize_);
    node->Flag |= PassNode::FLAG_QUEUE;
}

// Restores the order after Search has lowered the Hcost of a node already queued. The node goes
// ahead of entries with an equal cost: if the 9 in 3, 5, 7, 9 drops to 5, it moves to index 1 and
// the old 5 and 7 shift back by one.
void PassFinder::MoveForward(PassNode* node) {
    int32_t l = 0;
    while (l < routeQueueSize_ && Slot(routeQueueIndex_ + l)->Hcost < node->Hcost)
        ++l;
    int32_t m = l;
    while (m < routeQueueSize_ && Slot(routeQueueIndex_ + m) != node)
        ++m;
    if (m == routeQueueSize_)
        return;  // cannot happen: a queued node is in the ring
    for (int32_t i = m; i > l; --i)
        Slot(routeQueueIndex_ + i) = Slot(routeQueueIndex_ + i - 1);
    Slot(routeQueueIndex_ + l) = node;
}

PassFinder::Path PassFinder::Search(const Location& start, std::span<const Location> goals,
                                    int32_t priorityDir) {
    if (graph_.IsNull())
        throw core::InvalidOperationException(core::String(u"グラフが設定されていません"));
    const Grid graph = graph_;
    // Row 0 sets the width, so the other rows must be at least as long.
    const int32_t w = graph[0].Length();
    const int32_t h = graph.Length();
    if (w > kMaxSide || h > kMaxSide)
        throw core::ArgumentException();
    // The unsigned casts turn a negative coordinate into a huge value, so one comparison per axis
    // rejects both ends.
    auto inside = [w, h](int32_t x, int32_t y) {
        return uint32_t(x) < uint32_t(w) && uint32_t(y) < uint32_t(h);
    };
    if (!inside(start.Xi, start.Yi))
        core::ThrowIndexOutOfRange();
    for (const Location& g : goals) {
        if (!inside(g.Xi, g.Yi))
            core::ThrowIndexOutOfRange();
    }

    // The buffer only grows, each side on its own: a 40 by 10 grid followed by a 10 by 40 one
    // leaves 40 by 40. Growth rebuilds every node, because each one stores its own coordinates.
    if (route_.empty() || routeHeight_ < h || routeWidth_ < w) {
        routeWidth_ = std::max(routeWidth_, w);
        routeHeight_ = std::max(routeHeight_, h);
        route_.assign(size_t(routeWidth_) * size_t(routeHeight_), PassNode());
        for (int32_t y = 0; y < routeHeight_; ++y)
            for (int32_t x = 0; x < routeWidth_; ++x)
                Node(x, y) = PassNode(x, y);
    }
    // Only the part covered by this grid is reset; marks left by an earlier search would otherwise
    // block cells or act as goals.
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            PassNode& n = Node(x, y);
            n.From = nullptr;
            n.Cost = n.Hcost = PassNode::kUnvisited;
            n.Flag = 0;
            n.Dist = 0;
        }
    }
    for (const Location& g : goals)
        Node(g.Xi, g.Yi).Flag |= PassNode::FLAG_GOAL;

    PassNode* startNode = &Node(start.Xi, start.Yi);
    startNode->Cost = 0;
    startNode->Hcost = 0;
    routeQueueIndex_ = 0;
    Slot(0) = startNode;
    routeQueueSize_ = 1;
    openPeak_ = 1;
    PassNode* best = nullptr;

    while (routeQueueSize_ > 0) {
        for (int32_t pass = routeQueueSize_; pass > 0 && routeQueueSize_ > 0; --pass) {
            PassNode* node = Take();
            if (node->Cost == PassNode::kUnvisited)
                break;
            // A goal is not expanded, so no route continues through one. The search goes on after
            // the first goal, since another may turn out to have a lower Cost.
            if (node->IsGoal()) {
                if (best == nullptr || node->Cost < best->Cost)
                    best = node;
                continue;
            }
            // Nodes that rank no better than the best goal are dropped, which lets the ring drain
            // early.
            if (best != nullptr && node->Hcost >= best->Hcost)
                continue;
            for (int32_t j = 0; j < Dir::END; ++j) {
                const int32_t nx = node->Xi + Dir::CELL_OFFSET[j][0];
                const int32_t ny = node->Yi + Dir::CELL_OFFSET[j][1];
                if (!inside(nx, ny))
                    continue;
                const int64_t v = graph[ny][nx];
                if (v < 0)
                    continue;
                int32_t p;
                if (node->From != nullptr) {
                    // Going straight on is free and a turn costs 1: having come from (3,4) to
                    // (4,4), stepping to (5,4) gives 0 and to (4,5) gives 1.
                    const bool same = nx - node->Xi == node->Xi - node->From->Xi &&
                                      ny - node->Yi == node->Yi - node->From->Yi;
                    p = same ? 0 : 1;
                } else if (priorityDir == -1 || j == priorityDir) {
                    p = 0;
                } else {
                    // The first step has no previous direction, so priorityDir stands in for it:
                    // with 0, direction 0 gives 0, direction 1 gives 1 and direction 2 gives 2.
                    p = (j & 1) != (priorityDir & 1) ? 1 : 2;
                }
                // A unit of cell value weighs ONE_STEP_COST times as much as a unit of p. The sum
                // is 64-bit so that the range check below sees the true value.
                const int64_t g = node->Cost + int64_t(ONE_STEP_COST) * (ONE_STEP_COST * v + p);
                int64_t e = goals.empty() ? 0 : INT64_MAX;
                // The estimate uses the nearest goal: from (2,1), goals (5,5) and (2,3) are 7 and
                // 2 steps away, so e is 2.
                for (const Location& goal : goals)
                    e = std::min<int64_t>(e, std::abs(nx - goal.Xi) + std::abs(ny - goal.Yi));
                const int64_t f = g + ONE_STEP_COST * e;
                // A cost beyond the int range would wrap; such a cell is out of reach.
                if (f >= PassNode::kUnvisited)
                    continue;
                PassNode& next = Node(nx, ny);
                // An equal f passes, so the later route replaces the earlier one. A node already
                // taken can also enter the ring again this way.
                if (f > next.Hcost)
                    continue;
                next.From = node;
                next.Cost = int32_t(g);
                next.Hcost = int32_t(f);
                next.Dist = int16_t(node->Dist + 1);
                if (next.IsQueue())
                    MoveForward(&next);
                else
                    Enqueue(&next);
            }
        }
    }

    if (best == nullptr)
        return Path();
    // The From links run from goal to start, so the nodes are counted first and the path is filled
    // from its end. Both ends are included; a start that is itself a goal gives a path of length
    // 1.
    int32_t count = 0;
    for (PassNode* n = best; n != nullptr; n = n->From)
        ++count;
    Path path(count);
    int32_t i = count;
    for (PassNode* n = best; n != nullptr; n = n->From)
        path[--i] = Location(n->Xi, n->Yi, 0);
    return path;
}

PassFinder::Path PassFinder::Search(const Location& start, const type::Rect& goal,
                                    int32_t priorityDir) {
    if (graph_.IsNull())
        throw core::InvalidOperationException(core::String(u"グラフが設定されていません"));
    rectGoals_.clear();
    // A rectangle without area leaves the goal list empty, and the search then returns a default
    // Path.
    if (goal.Width > 0 && goal.Height > 0) {
        // Checked before listing, so a huge rectangle cannot make a huge list.
        const int64_t right = int64_t(goal.X) + goal.Width;
        const int64_t bottom = int64_t(goal.Y) + goal.Height;
        if (goal.X < 0 || goal.Y < 0 || bottom > graph_.Length() || right > graph_[0].Length())
            core::ThrowIndexOutOfRange();
        for (int32_t y = goal.Y; y < int32_t(bottom); ++y)
            for (int32_t x = goal.X; x < int32_t(right); ++x)
                rectGoals_.emplace_back(x, y, 0);
    }
    return Search(start, std::span<const Location>(rectGoals_), priorityDir);
}

PassFinder::Path PassFinder::Search(int32_t xi, int32_t yi, const type::Rect& goal,
                                    int32_t priorityDir) {
    return Search(Location(xi, yi, 0), goal, priorityDir);
}

PassFinder::Path PassFinder::Search(int32_t xi1, int32_t yi1, int32_t xi2, int32_t yi2,
                                    int32_t priorityDir) {
    return Search(Location(xi1, yi1, 0), type::Rect(xi2, yi2, 1, 1), priorityDir);
}

PassFinder::Path PassFinder::Search(const Location& start, const Location& goal,
                                    int32_t priorityDir) {
    return Search(start, type::Rect(goal.Xi, goal.Yi, 1, 1), priorityDir);
}

}  // namespace tovel::vanta::graph
