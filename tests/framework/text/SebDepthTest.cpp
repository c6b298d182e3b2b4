// Depth groups split by the marker sprites, their rescaling, and the
// depth-sorted drawing with and without a depth hook.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/framework/text/SebFixture.h"

namespace sebtest {
namespace {

using Strings = std::vector<std::string>;

class SebDepth : public SebTest {};

// Builds a two-frame animation with one layer per string. An empty string gives a layer without a
// key that still takes an index, so later groups count it in their start.
core::Ref<Seb> Layers(std::initializer_list<const char*> keys) {
    std::string text = "frames 2\n";
    for (const char* k : keys)
        text += std::string("layer\n") + (*k ? std::string("key 0 ") + k + "\n" : "");
    return Load(text);
}

// "start+length@depth(x,y)" of each group; "*" marks the default depth.
std::string Groups(const std::vector<tovel::vanta::ui::DepthInfo>* groups) {
    // A null result reads "none", which keeps it apart from an empty list of groups.
    if (!groups)
        return "none";
    std::string s;
    for (const auto& g : *groups)
        s += (s.empty() ? "" : " ") + std::to_string(g.start) + "+" + std::to_string(g.length) +
             "@" + std::to_string(g.depth) + (g.isDefaultDepth ? "*" : "") + "(" +
             std::to_string(g.x) + "," + std::to_string(g.y) + ")";
    return s;
}

// A default depth is multiplied by the scale: 7 at scale 2 gives 14. A -9 marker of height 1 takes
// its depth from y, so y = 40 at scale 2 gives 80; a taller one uses its height, so h = 5 at scale
// 3 gives 15. Its anchor is the middle of its bottom row: x 10 + 6 / 2 = 13, y 20 + 5 - 1 = 24.
// When y equals the ignore value the group falls back to the default depth but keeps the anchor.
TEST_F(SebDepth, MarkersSplitTheLayersIntoGroups) {
    struct Case {
        std::initializer_list<const char*> layers;
        int scale, defaultDepth, ignore;
        const char* groups;
    } cases[] = {
        {{"tex=0 w=4 h=4", "tex=-8", "tex=0 w=4 h=4", "tex=-2 w=4 h=4"},
         2,
         7,
         INT32_MAX,
         "0+1@14*(0,0) 2+2@14*(0,0)"},
        {{"tex=-1", "tex=0 w=4 h=4", "tex=-9 x=10 y=20 w=6 h=5", "tex=0 w=4 h=4"},
         3,
         0,
         INT32_MAX,
         "1+1@0*(0,0) 3+1@15(13,24)"},
        {{"tex=0 w=1 h=1", "tex=-9 y=40 h=1", "tex=0 w=1 h=1"},
         2,
         0,
         INT32_MAX,
         "0+1@0*(0,0) 2+1@80(0,40)"},
        {{"tex=0 w=1 h=1", "tex=-9 y=40 h=1", "tex=0 w=1 h=1"},
         2,
         3,
         40,
         "0+1@6*(0,0) 2+1@6*(0,40)"},
        // Two markers in a row leave no empty group; a leading empty layer is dropped.
        {{"tex=0 w=1 h=1", "tex=-9 h=5", "tex=-9 h=6", "", "tex=0 w=1 h=1"},
         1,
         0,
         INT32_MAX,
         "0+1@0*(0,0) 4+1@6(0,5)"},
        // A hide line's depth is the least end-point x of its lines.
        {{"tex=0 w=1 h=1", "tex=-8 x=7 y=3 u=5 w=-9 h=2", "tex=0 w=1 h=1"},
         4,
         1,
         INT32_MAX,
         "0+1@4*(0,0) 2+1@-2*(0,0)"},
        {{"tex=0 w=1 h=1", "tex=-8 x=7"}, 4, 1, INT32_MAX, "0+1@4*(0,0)"},
    };
    for (const Case& c : cases) {
        auto seb = Layers(c.layers);
        EXPECT_EQ(Groups(seb->GetDepthInfo(0, c.scale, c.defaultDepth, c.ignore)), c.groups);
    }
    // Frames 2 and -1 both lie outside the animation's two frames.
    EXPECT_EQ(Groups(Layers({"tex=0"})->GetDepthInfo(2, 1)), "none");
    EXPECT_EQ(Groups(Layers({"tex=0"})->GetDepthInfo(-1, 1)), "none");
}

TEST_F(SebDepth, GroupsAreKeptAndRescaled) {
    auto seb =
        Layers({"tex=0 x=-2 y=1 w=4 h=3", "tex=-2 x=3 w=2 h=8", "tex=-9 y=7 h=1", "tex=0 w=1 h=1"});
    const auto* groups = seb->GetDepthInfo(0, 3, 5);
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(Groups(groups), "0+2@15*(0,0) 3+1@21(0,7)");
    const auto& first = groups->front();
    // The two sprites span x -2 to 5 and y 0 to 8; the expected width and height are one more than
    // those spans, 8 and 9.
    EXPECT_EQ(
        std::vector<int>({first.BoundX(), first.BoundY(), first.BoundWidth(), first.BoundHeight()}),
        std::vector<int>({-2, 0, 8, 9}));
    EXPECT_EQ(seb->GetDepthInfo(0, 3, 99), groups);  // kept whatever the default depth
    // Asking for another scale converts the kept depths: 15 and 21 at scale 3 become 5 and 7 at 1,
    // then 10 and 14 at 2.
    EXPECT_EQ(Groups(seb->GetDepthInfo(0, 1)), "0+2@5*(0,0) 3+1@7(0,7)");
    EXPECT_EQ(Groups(seb->GetDepthInfo(0, 2)), "0+2@10*(0,0) 3+1@14(0,7)");
    auto thirds = Layers({"tex=0 w=1 h=1", "tex=-9 y=7 h=1", "tex=0 w=1 h=1"});
    thirds->GetDepthInfo(0, 3);
    EXPECT_EQ(Groups(thirds->GetDepthInfo(0, 1)), "0+1@0*(0,0) 2+1@7(0,7)");
    Seb shared(*thirds);  // a sharing animation starts without groups
    EXPECT_EQ(Groups(shared.GetDepthInfo(0, 2)), "0+1@0*(0,0) 2+1@14(0,7)");
}

TEST_F(SebDepth, RenderSetsEachGroupsDepthBeforeItsLayers) {
    auto seb = Layers({"tex=-2 w=1 h=1", "tex=-9 x=4 y=10 w=2 h=1", "tex=-3 w=1 h=1"});
    const auto setDepthsAndDraws = [](const RecordingCanvas& g) {
        Strings out;
        for (const auto& c : g.calls)
            if (c.rfind("SetDepth", 0) == 0 || c.rfind("FillRect", 0) == 0 ||
                c.rfind("DrawRect", 0) == 0)
                out.push_back(c);
        return out;
    };
    RecordingCanvas noDepth;
    // The point's third value lifts the drawing, 60 - 5 = 55, but not the depth, which starts from
    // y = 60; the marker at y = 10 then gives 70.
    seb->Render(noDepth, tovel::vanta::type::PointF(50, 60, 5), 0);
    EXPECT_EQ(setDepthsAndDraws(noDepth),
              (Strings{"SetDepth 60", "FillRect 50 55 1 1", "SetDepth 70", "DrawRect 50 55 1 1"}));

    RecordingCanvas given;
    seb->Render(given, 50.0f, 60.0f, 100.0f, 0);
    EXPECT_EQ(setDepthsAndDraws(given).front(), "SetDepth 100");

    // With this hook the base is 100 - 60050 = -59950. The marker's anchor is (5, 10), so the
    // second group gets -59950 + hook(55, 70) = -59950 + 70055 = 10105.
    Seb::DepthMethod = [](float x, float y) { return x + 1000 * y; };
    RecordingCanvas hooked;
    seb->Render(hooked, 50.0f, 60.0f, 100.0f, 0);
    // base = 100 - hook(50, 60); each group at base + hook(pos + anchor).
    EXPECT_EQ(setDepthsAndDraws(hooked), (Strings{"SetDepth 100", "FillRect 50 60 1 1",
                                                  "SetDepth 10105", "DrawRect 50 60 1 1"}));

    RecordingCanvas anchored;
    // The hook is static, so it is cleared before drawing again; depths return to plain sums, 1
    // and 1 + 10.
    Seb::DepthMethod = nullptr;
    seb->RenderAnchor(anchored, 50.0f, 60.0f, 1.0f, 0,
                      SebCanvas::ANCHOR_LEFT | SebCanvas::ANCHOR_TOP);
    EXPECT_EQ(setDepthsAndDraws(anchored),
              (Strings{"SetDepth 1", "FillRect 50 60 1 1", "SetDepth 11", "DrawRect 50 60 1 1"}));

    RecordingCanvas one;
    seb->RenderLayer(one, 50.0f, 60.0f, 0, 2);
    // A single layer drawn without a depth passes NaN to SetDepth. The substr skips the nine
    // characters of "SetDepth " to reach the number.
    EXPECT_TRUE(std::isnan(std::stof(one.calls.front().substr(9))));

    RecordingCanvas outside;
    // A frame past the end must make no canvas call at all, not even SetDepth.
    seb->Render(outside, 0.0f, 0.0f, 5);
    EXPECT_TRUE(outside.calls.empty());
}

}  // namespace
}  // namespace sebtest
