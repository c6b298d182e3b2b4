// Person drawing through a recording painter: which layers a figure draws,
// with which animation and picture, and where.
#include <cstdio>

#include "game/data/Character.h"
#include "tests/game/data/MasterFixture.h"
#include "tests/game/state/DrawingFixture.h"

namespace sweetshop::test {
namespace {

using game::data::Character;

// A recorded sprite: its layer (0 lower, 1 upper, 2 head, 3 common), its
// animation number, its picture (the sprite id) and its place.
struct Drawn {
    int layer, anim, image, x, y;
    bool operator==(const Drawn&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Drawn& d) {
    return os << "{" << d.layer << "," << d.anim << ",#" << d.image << "," << d.x << "," << d.y
              << "}";
}

class PersonDrawingTest : public MasterTest {
  protected:
    PersonDrawingTest() {
        // Each animation's one sprite is cut at u = 1000 * layer + number, so
        // the record tells layer and animation apart.
        auto& c = GameContext::Current();
        c.resBodyLower_ = Set(0, 77, {0, 1, 2, 3});
        c.resBodyUpper_ = Set(1, 136, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 28, 29, 30, 31});
        c.resHead_ = Set(2, 106, {0, 1, 2, 3, 4, 5, 6, 7, 29, 31});
        c.resCom_ = Set(3, 1, {131});
    }
    static core::Ref<tovel::vanta::ui::ResourceManager> Set(int layer, int images,
                                                            std::initializer_list<int> anims) {
        auto set = SpriteSets::Make(132, images);
        for (int a : anims)
            SpriteSets::Put(
                *set, a,
                "frames 3\nlayer\nkey 0 tex=0 w=4 h=4 u=" + std::to_string(1000 * layer + a) +
                    "\nkey 1 tex=0 w=4 h=4 u=" + std::to_string(1000 * layer + a) +
                    " v=1\nkey 2 tex=0 w=4 h=4 u=" + std::to_string(1000 * layer + a) + " v=2\n");
        return set;
    }
    std::vector<Drawn> Record(const std::function<void(const game::state::Paint&)>& draw) {
        RecordingPainter g;
        draw(g);
        std::vector<Drawn> out;
        for (const auto& c : g.Only("image")) {
            int image = 0;
            float x, y, u, v, w, h;
            std::sscanf(c.c_str(), "image #%d %f %f %f %f %f %f", &image, &x, &y, &u, &v, &w, &h);
            out.push_back({int(u) / 1000, int(u) % 1000, image, int(x), int(y)});
            frames_.push_back(int(v));
        }
        return out;
    }
    static Character Look(int head, int upper, int lower) {
        Character c(0);
        c.head_ = head;
        c.bodyUpper_ = upper;
        c.bodyLower_ = lower;
        return c;
    }
    std::vector<int> frames_;
};

TEST_F(PersonDrawingTest, FullFigureDrawsLowerUpperAndHeadByDirection) {
    const Character c = Look(21, 34, 5);
    EXPECT_EQ(Record([&](auto& g) { c.Draw(g, 50, 80, 1, false); }),
              (std::vector<Drawn>{{0, 1, 5, 50, 80}, {1, 2, 34, 50, 80}, {2, 1, 21, 50, 80}}));
    EXPECT_EQ(Record([&](auto& g) { c.Draw(g, 50, 80); }),
              (std::vector<Drawn>{{0, 2, 5, 50, 80}, {1, 4, 34, 50, 80}, {2, 2, 21, 50, 80}}));
    // The initial look is drawn when asked for.
    const Character c72(72);
    EXPECT_EQ(Record([&](auto& g) { c72.Draw(g, 0, 0, 2, true); }).back().image, 72);
}

TEST_F(PersonDrawingTest, JudgeFacesAreOneSprite) {
    EXPECT_EQ(Record([&](auto& g) { Look(104, 20, 3).Draw(g, 50, 80); }),
              (std::vector<Drawn>{{2, 31, 104, 48, 29}}));
    EXPECT_EQ(Record([&](auto& g) { Look(104, 111, 3).Draw(g, 50, 80); }),
              (std::vector<Drawn>{{3, 131, 0, 37, 62}, {2, 31, 104, 48, 29}}));
    EXPECT_EQ(Record([&](auto& g) { Look(90, 20, 3).Draw(g, 50, 80); }),
              (std::vector<Drawn>{{2, 29, 90, 48, 29}}));
    EXPECT_EQ(Record([&](auto& g) { Look(105, 20, 3).Draw(g, 50, 80); }).size(), 1u);
    // Wings in place of legs, then the body and head on top.
    EXPECT_EQ(Record([&](auto& g) { Look(30, 111, 3).Draw(g, 50, 80); }),
              (std::vector<Drawn>{{3, 131, 0, 37, 62}, {1, 4, 111, 50, 80}, {2, 2, 30, 50, 80}}));
}

TEST_F(PersonDrawingTest, EmptyLayersAreSkippedOnlyByTheFullFigure) {
    EXPECT_EQ(Record([&](auto& g) { Look(0, -1, -1).Draw(g, 10, 20); }), std::vector<Drawn>{});
    EXPECT_EQ(Record([&](auto& g) { Look(-1, 0, 0).Draw(g, 10, 20); }),
              (std::vector<Drawn>{{0, 2, 0, 10, 20}}));
    // The standing figure draws all three whatever the ids (a missing
    // picture, id -1, leaves its layer out), the upper half bobbing.
    EXPECT_EQ(Record([&](auto& g) { Look(0, 0, 0).DrawWaitMove(g, 10, 20, 3, false, 2); }),
              (std::vector<Drawn>{{0, 3, 0, 10, 20}, {1, 6, 0, 10, 22}, {2, 3, 0, 10, 22}}));
    EXPECT_EQ(Record([&](auto& g) { Look(90, 111, 4).DrawJudgeWaitMove(g, 10, 20, 1, 0); }),
              (std::vector<Drawn>{{0, 0, 4, 10, 20}, {1, 0, 111, 10, 21}, {2, 0, 90, 10, 21}}));
}

TEST_F(PersonDrawingTest, SingleLayers) {
    const Character c = Look(21, 34, 5);
    EXPECT_EQ(Record([&](auto& g) {
                  c.DrawHead(g, 1, 2);
                  c.DrawBodyUpper(g, 1, 2);
                  c.DrawBodyLower(g, 1, 2);
                  c.DrawHead(g, 1, 2, 3, false, 5);
              }),
              (std::vector<Drawn>{
                  {2, 2, 21, 1, 2}, {1, 4, 34, 1, 2}, {0, 2, 5, 1, 2}, {2, 3, 21, 1, 7}}));
    frames_.clear();
    EXPECT_EQ(Record([&](auto& g) { c.DrawClerkHead(g, 1, 2, 1, false); }),
              (std::vector<Drawn>{{2, 1, 21, 1, 2}}));
    EXPECT_EQ(frames_, std::vector<int>{2});
}

}  // namespace
}  // namespace sweetshop::test
