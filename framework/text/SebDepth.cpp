// Depth groups: hide-line and hide-rectangle markers split a frame's layers
// into groups, each drawn at its own depth so that it sorts with the rest of
// a scene.

#include <algorithm>
#include <climits>
#include <cmath>

#include "framework/text/Seb.h"

namespace tovel::vanta::ui {

namespace {

// Layers holding these two ids separate groups and belong to none, so their own records are never
// drawn by the group loops.
bool Marker(int32_t k) {
    return k == Seb::TEXID_HIDELINE || k == Seb::TEXID_HIDERECT;
}

// Tells layers that draw something from empty ones. Only these widen a group's bounding rectangle,
// and a group starts at the first of them.
bool Bounded(int32_t k) {
    return k >= 0 || k == Seb::TEXID_FRECT || k == Seb::TEXID_RECT || k == Seb::TEXID_LINE;
}

}  // namespace

// Builds a frame's groups on the first request and keeps them per frame. Later requests adapt the
// kept list to the scale only; defaultDepth and ignoreDepth take part just in the first build.
const std::vector<DepthInfo>* Seb::GetDepthInfo(int32_t frame, int32_t scale, int32_t defaultDepth,
                                                int32_t ignoreDepth) {
    // INT32_MAX asks for the class-wide default.
    if (defaultDepth == INT32_MAX)
        defaultDepth = defaultDepth_;
    // Mirrored frames share the plain frame's slot: 10003 reads slot 3. A negative frame keeps its
    // sign through the remainder and is refused below.
    const int32_t f = frame % 10000;
    if (f < 0 || f >= maxFrame_)
        return nullptr;
    if (depthInfoList_.size() != size_t(maxFrame_))
        depthInfoList_.resize(size_t(maxFrame_));
    auto& slot = depthInfoList_[size_t(f)];
    if (slot) {
        // All groups of a list carry one scale, so the first speaks for the rest. Depth 30 at
        // scale 3 becomes 30 / 3 * 2 = 20 at scale 2; the zero test avoids a division by zero.
        if (!slot->empty() && slot->front().scale != scale)
            for (DepthInfo& di : *slot) {
                di.depth = di.scale == 0 ? 0 : di.depth / di.scale * scale;
                di.scale = scale;
            }
        return &*slot;
    }

    std::vector<DepthInfo> groups;
    // These records sit in a work buffer, so no other sprite query may run while the loop reads
    // them. An entry is null where the layer has no sprite.
    const auto sprites = GetSprites(f);
    const int32_t layers = int32_t(sprites.size());
    const auto open = [&] {
        DepthInfo di(this);
        di.scale = scale;
        di.depth = defaultDepth * scale;
        di.isDefaultDepth = true;
        return di;
    };
    DepthInfo current = open();
    int32_t start = 0;
    // One step past the last layer lets the same branch close the final group. With image, image,
    // marker, image, the groups are start 0 length 2 and start 3 length 1.
    for (int32_t i = 0; i <= layers; ++i) {
        const int32_t* sp = i < layers ? sprites[size_t(i)] : nullptr;
        const int32_t k = sp ? sp[SP_TEX_ID] : TEXID_NONE;
        // The i > start test keeps a leading marker, or two in a row, from yielding an empty
        // group.
        if ((i == layers || Marker(k)) && i > start) {
            current.start = start;
            current.length = i - start;
            int32_t l = INT32_MAX, t = INT32_MAX, r = INT32_MIN, b = INT32_MIN;
            for (int32_t j = start; j < i; ++j) {
                const int32_t* s = sprites[size_t(j)];
                if (!s || !Bounded(s[SP_TEX_ID]))
                    continue;
                l = std::min(l, s[SP_TRANS_X]);
                t = std::min(t, s[SP_TRANS_Y]);
                r = std::max(r, s[SP_TRANS_X] + s[SP_W]);
                b = std::max(b, s[SP_TRANS_Y] + s[SP_H]);
            }
            // l still at its start value means no layer had bounds, so no rectangle is set.
            if (l != INT32_MAX)
                current.SetBoundingRect(l, t, r - l + 1, b - t + 1);
            groups.push_back(std::move(current));
            current = open();
        }
        if (i == layers)
            break;
        if (k == TEXID_HIDELINE) {
            current = open();
            current.CreateDepthLines(sp, scale);
            // Read as the least end-point x of the lines, unscaled.
            if (!current.depthLines.empty()) {
                int32_t least = INT32_MAX;
                for (const auto& line : current.depthLines)
                    least = std::min({least, line[0], line[2]});
                current.depth = least;
            }
            start = i + 1;
        } else if (k == TEXID_HIDERECT) {
            current = open();
            // A rectangle of height 1 gives its y as depth, a taller one its height: at scale 2, y
            // 40 with height 1 gives 80, height 12 gives 24.
            const int32_t v = sp[SP_H] == 1 ? sp[SP_TRANS_Y] : sp[SP_H];
            current.isDefaultDepth = v == ignoreDepth;
            current.depth = current.isDefaultDepth ? defaultDepth * scale : v * scale;
            // The reference point is the bottom centre: x 10, width 7, y 20, height 5 give (13,
            // 24).
            current.x = sp[SP_TRANS_X] + sp[SP_W] / 2;
            current.y = sp[SP_TRANS_Y] + sp[SP_H] - 1;
            start = i + 1;
        } else if (i == start && !Bounded(k)) {
            // Skips empty layers ahead of a group's first drawable one while current keeps the
            // depth its marker set.
            start = i + 1;
        }
    }
    // An empty list is stored too, so a frame with nothing to draw is not rebuilt; callers get
    // null only for a frame out of range.
    slot = std::move(groups);
    return &*slot;
}

void Seb::RenderGroups(SebCanvas& g, type::PointF pos, float depth, bool given, int32_t frame,
                       bool anchored, int32_t anchor) {
    const std::vector<DepthInfo>* groups = GetDepthInfo(frame, 1);
    if (!groups)
        return;
    // Keeps the caller's distance from the ground depth at pos. If DepthMethod returns y, pos.Y
    // 100 and depth 103 give base 3, and a group with di.y 5 is drawn at 3 + 105 = 108.
    const float base = DepthMethod && given ? depth - DepthMethod(pos.X, pos.Y) : 0;
    // Drawing leaves the depth groups alone, so the list stays valid.
    for (const DepthInfo& di : *groups) {
        const float d = DepthMethod ? base + DepthMethod(pos.X + float(di.x), pos.Y + float(di.y))
                                    : depth + float(di.depth);
        g.SetDepth(d);
        for (int32_t layer = di.start; layer < di.start + di.length; ++layer) {
            // pos.H raises the drawing only; the depth above is worked out from pos.Y without it.
            if (anchored)
                DrawAnchor(g, pos.X, pos.Y - pos.H, frame, layer, anchor);
            else
                Draw(g, pos.X, pos.Y - pos.H, frame, layer);
        }
    }
}

void Seb::RenderLayer(SebCanvas& g, type::PointF pos, float depth, int32_t frame, int32_t layer) {
    if (layer >= 0) {
        g.SetDepth(depth);
        Draw(g, pos.X, pos.Y - pos.H, frame, layer);
        return;
    }
    const bool given = !std::isnan(depth);
    // pos.Y stands in for a missing depth, and matters only when no DepthMethod is set.
    RenderGroups(g, pos, given ? depth : pos.Y, given, frame, false, 0);
}

void Seb::RenderLayer(SebCanvas& g, type::PointF pos, int32_t frame, int32_t layer) {
    RenderLayer(g, pos, NAN, frame, layer);
}

void Seb::Render(SebCanvas& g, type::PointF pos, int32_t frame) {
    RenderLayer(g, pos, NAN, frame, -1);
}

// Draws a single group, whose layer range must come from the same frame. The depth argument counts
// only without a DepthMethod.
void Seb::Render(SebCanvas& g, type::PointF pos, float depth, int32_t frame, const DepthInfo& di) {
    const float d = DepthMethod ? DepthMethod(pos.X + float(di.x), pos.Y + float(di.y))
                                : float(di.depth) + depth;
    g.SetDepth(d);
    for (int32_t layer = di.start; layer < di.start + di.length; ++layer)
        Draw(g, pos.X, pos.Y - pos.H, frame, layer);
}

void Seb::RenderAnchor(SebCanvas& g, type::PointF pos, float depth, int32_t anchor) {
    PushThisFrameRender();
    RenderAnchor(g, pos, depth, currentFrame_, -1, anchor);
}

void Seb::RenderAnchor(SebCanvas& g, type::PointF pos, float depth, int32_t frame, int32_t layer,
                       int32_t anchor) {
    if (layer >= 0) {
        g.SetDepth(depth);
        DrawAnchor(g, pos.X, pos.Y - pos.H, frame, layer, anchor);
        return;
    }
    // The depth counts as given here, so with a DepthMethod its offset from the ground at pos
    // carries over to each group.
    RenderGroups(g, pos, depth, true, frame, true, anchor);
}

}  // namespace tovel::vanta::ui
