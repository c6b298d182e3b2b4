// Drawing a sweet, recorded at the sprite calls and clips, with the real
// Graphics' origin at each sprite.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/render/Graphics.h"
#include "game/state/MakingState.h"
#include "game/state/WorldState.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/sweets/SweetStack.h"

namespace sweetshop::test {
namespace {

using core::String;
using game::data::effect::SpriteSet;

using Drawn = std::vector<std::pair<int32_t, int32_t>>;  // material id, frame

class SweetsDrawTest : public SweetStackTest {
  protected:
    Material& P(Sweets& s, int32_t id, int32_t depth, int32_t genre = Material::GENRE_DECO) {
        return Put(s, {.genre = genre, .depth = depth, .id = id});
    }
    Drawn Pieces() {
        Drawn d;
        for (const DrawCall& c : ctx.Take())
            if (c.set == SpriteSet::Material)
                d.emplace_back(c.seb, c.frame);
        return d;
    }
    std::vector<std::string> Log() { return std::exchange(ctx.log, {}); }
    core::Ref<Sweets> s = core::New<Sweets>();
};

constexpr int32_t BACK = Material::DEPTH_BACK, CENTRE = Material::DEPTH_CENTER,
                  FRONT = Material::DEPTH_FRONT, FIRST = Material::DEPTH_1ST_FRONT;

TEST_F(SweetsDrawTest, PlainStackInLayers) {
    P(*s, 3, BACK, Material::GENRE_DISH);
    P(*s, 96, FIRST);
    P(*s, 0, CENTRE, Material::GENRE_MAIN);
    P(*s, 81, BACK);  // a ring
    P(*s, 10, FRONT);
    P(*s, 9, CENTRE);
    P(*s, 11, CENTRE).exist_ = false;  // consumed
    const Drawn expected{{3, 0}, {81, 0}, {0, 0}, {9, 0}, {10, 0}, {81, 10}, {96, 0}};
    s->Draw(nullptr, ctx);
    EXPECT_EQ(Pieces(), expected);
    s->DrawWithoutEffect(nullptr, 5, 6, ctx);
    EXPECT_EQ(Pieces(), expected);
}

TEST_F(SweetsDrawTest, LayeredTarteWithARing) {
    P(*s, 3, BACK, Material::GENRE_DISH);
    P(*s, 49, CENTRE, Material::GENRE_MAIN);
    P(*s, 9, CENTRE);
    P(*s, 81, BACK);
    s->Draw(nullptr, ctx);
    EXPECT_EQ(Pieces(), (Drawn{{3, 0}, {81, 0}, {3, 0}, {49, 0}, {81, 0}, {9, 0}, {81, 10}}));
    s->DrawWithoutEffect(nullptr, 0, 0, ctx);
    EXPECT_EQ(Pieces(), (Drawn{{3, 0}, {81, 0}, {49, 0}, {81, 0}, {9, 0}, {81, 10}}));
}

TEST_F(SweetsDrawTest, SaucesClippedAboveTheTopPiece) {
    struct Case {
        const char* name;
        int32_t sauce;
        bool layered;
        float top;
        const char* clip;
    };
    const Case cases[] = {
        {"water sauce", 31, false, 100, "clip 0,0,240,94 @1"},
        {"water sauce, top high", 76, false, 30, "clip 0,0,240,46 @1"},
        {"another sauce", 4, false, 100, "clip 0,50,240,44 @1"},
        {"another sauce, top above row 56", 4, false, 50, "clip 0,50,240,0 @1"},
        {"goya, plain stack", 106, false, 100, "clip 0,50,240,44 @1"},
        {"goya, layered stack", 106, true, 100, "clip 0,0,240,94 @3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto sweet = core::New<Sweets>();
        P(*sweet, 3, BACK, Material::GENRE_DISH);
        if (c.layered)
            P(*sweet, 49, CENTRE, Material::GENRE_MAIN);
        P(*sweet, c.sauce, CENTRE, Material::GENRE_SAUCE);
        P(*sweet, 9, FRONT).groundNow_ = c.top;
        Log();
        sweet->Draw(nullptr, ctx);
        const std::vector<std::string> log = Log();
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0], c.clip);
        EXPECT_EQ(log[1].substr(0, 7), "clear @");
        // The plate (and the tarte) before, the sauce inside the clip.
        const size_t before = c.layered ? 3 : 1;
        EXPECT_EQ(log[1], "clear @" + std::to_string(before + 1));
        ctx.Take();
    }
}

TEST_F(SweetsDrawTest, PouredSaucesLeftToTheScreen) {
    P(*s, 3, BACK, Material::GENRE_DISH);
    P(*s, 31, CENTRE, Material::GENRE_SAUCE);
    P(*s, 4, CENTRE, Material::GENRE_SAUCE);
    Making().sause_water_visible = 1;
    s->Draw(nullptr, ctx);
    EXPECT_EQ(Pieces(), (Drawn{{3, 0}}));
    EXPECT_EQ(ctx.clips, 2) << "still clipped";
    s->DrawWithoutEffect(nullptr, 0, 0, ctx);
    EXPECT_EQ(Pieces(), (Drawn{{3, 0}, {31, 0}, {4, 0}}));
}

TEST_F(SweetsDrawTest, OriginsOfTheDrawsAndFrames) {
    P(*s, 3, BACK, Material::GENRE_DISH);
    rendertest::Rig rig;
    const auto graphics = core::New<tovel::vanta::ui::Graphics>();
    tovel::vanta::ui::Graphics* g = graphics.get();
    using At = std::pair<int32_t, int32_t>;
    struct Case {
        const char* name;
        std::function<void()> draw;
        At at;  // the origin every sprite of the sweet is drawn at
        std::vector<std::string> log;
        size_t sprites = 1;
    };
    const Case cases[] = {
        {"draw at", [&] { s->Draw(g, 30, 40, ctx); }, {30, 40}, {}},
        {"plain at", [&] { s->DrawWithoutEffect(g, 7, 8, ctx); }, {7, 8}, {}},
        {"contest",
         [&] { s->DrawSucretConcour(g, 99, 99, 10, 100, ctx); },
         {69, 45},
         {"clip 14,40,94,137 @0", "clear @1"}},
        {"detail strip",
         [&] { s->DrawSucretDetailInfo(g, 200, ctx); },
         {-10, 64},
         {"clear @0", "clear @1"}},
        {"strengthening",
         [&] { s->DrawSucretKyoukaPoint(g, 5, 150, ctx); },
         {8, 14},
         {"clip 7,100,108,71 @0", "clear @1"}},
        {"customer like",
         [&] { s->DrawSucretDetailCustomerLike(g, 20, 30, ctx); },
         {20, 30},
         {"clip 11,103,101,60 @0", "clear @3"},
         3},
        {"shelf info",
         [&] { s->DrawSucretShelfInfo(g, 60, ctx); },
         {9, 82},
         {"clip 15,109,92,62 @0", "clear @1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g->SetOrigin(1, 2);
        c.draw();
        EXPECT_EQ(Log(), c.log);
        EXPECT_EQ(std::exchange(ctx.origins, {}), std::vector<At>(c.sprites, c.at));
        EXPECT_EQ(At(g->GetOriginX(), g->GetOriginY()), At(1, 2)) << "origin not put back";
        ctx.Take();
    }
    s->DrawSucretDetailCustomerLike(g, 20, 30, ctx);
    const auto calls = ctx.Take();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], (DrawCall{SpriteSet::Com, 20, 103, 72, 0, false, false}));
    EXPECT_EQ(calls[1], (DrawCall{SpriteSet::Com, 12, 103, 72, 0, false, false}));
}

TEST_F(SweetsDrawTest, InformationLayout) {
    P(*s, 3, BACK, Material::GENRE_DISH);
    s->haveCombo_[0] = 1;
    ctx.World().infoViewNow_ = true;
    rendertest::Rig rig;
    const auto graphics = core::New<tovel::vanta::ui::Graphics>();
    tovel::vanta::ui::Graphics* g = graphics.get();
    g->SetOrigin(50, 0);
    s->Draw(g, ctx);
    EXPECT_EQ(ctx.origins, (std::vector<std::pair<int32_t, int32_t>>{{0, 0}}));
    EXPECT_EQ(g->GetOriginX(), 50) << "origin not put back";
    ctx.Take();
    s->DrawComboEffectAll(g, ctx);
    EXPECT_TRUE(ctx.Take().empty());
    EXPECT_EQ(s->haveCombo_[0], 1) << "the icon did not start";
    EXPECT_TRUE(s->effectCombo_.empty());
}

TEST_F(SweetsDrawTest, ComboIconsStartOncePerFrame) {
    Put(Shared(), Plate()).x_ = 12.7f;
    Shared().haveMaterial_.LastElement().y_ = 100.2f;
    s->haveCombo_[3] = 1;
    s->haveCombo_[4] = 30;
    s->haveCombo_[5] = 29;
    s->AddComboPopup(String(u"a"), 0, 3);
    s->AddComboPopup(String(u"b"), 1, 4);
    s->beforeChanceMode_ = true;
    Making().chanceMode_ = false;
    s->DrawComboIcon(nullptr, ctx);
    ASSERT_EQ(s->effectCombo_.size(), 1u);
    EXPECT_EQ(Making().medalAmount_, 1);
    EXPECT_EQ(s->haveCombo_[3], 2);
    EXPECT_EQ(s->haveCombo_[4], 30);
    EXPECT_EQ(s->haveCombo_[5], 30);
    EXPECT_EQ(s->effectCombo_[0].x_, 62);
    EXPECT_EQ(s->effectCombo_[0].y_, 68);
    EXPECT_EQ(s->effectCombo_[0].size_, 2) << "the chance mode of the frame before";
    EXPECT_FALSE(s->beforeChanceMode_);
    EXPECT_EQ(s->comboPop_[0].maxDrawFrame_, 50);
    for (int i = 0; i < 28; i++)
        s->DrawComboIcon(nullptr, ctx);
    EXPECT_EQ(s->haveCombo_[3], 30);
    EXPECT_EQ(s->effectCombo_.size(), 1u);
    EXPECT_EQ(Making().medalAmount_, 1);
}

TEST_F(SweetsDrawTest, EffectsEndAndIcons) {
    EXPECT_TRUE(s->CheckAllEffectEnd());
    for (auto [v, seb] : {std::pair{-1, 2}, {2, 2}, {3, 1}, {5, 1}, {6, 0}}) {
        EXPECT_EQ(Sweets::GetSweetSeb(v), seb) << v;
        EXPECT_EQ(Sweets::GetTexSeb(v), seb) << v;
    }
    const std::pair<int32_t, int32_t> kinds[] = {{1, 0}, {2, 2}, {3, 1}, {4, 4},
                                                 {5, 3}, {0, 5}, {6, 0}, {-1, 0}};
    for (auto [v, seb] : kinds)
        EXPECT_EQ(Sweets::GetKindSeb(v), seb) << v;

    Sweets::DrawTexIcon(nullptr, 6, 10, 20, ctx);
    Sweets::DrawSweetIcon(nullptr, 1, 0, 0, ctx);
    s->imageColor_ = 4;
    s->DrawImageColorSample(nullptr, 3, 4, ctx);
    EXPECT_EQ(ctx.Take(), (std::vector<DrawCall>{
                              {SpriteSet::Com, 6, 18, 114, 0, false, false},
                              {SpriteSet::Com, 6, 18, 114, 3, false, false},
                              {SpriteSet::Com, -4, -2, 113, 0, false, false},
                              {SpriteSet::Com, -4, -2, 113, 1, false, false},
                              {SpriteSet::Com, 3, 4, 133, 3, false, false},
                          }));
}

TEST_F(SweetsDrawTest, ColourSquareTakesTheSelectedShelf) {
    ctx.World().selectShelf_ = 3;
    s->DrawImageColorSquare(nullptr, 10, 20, 30, 40, ctx);
    EXPECT_EQ(s->imageColor_, 3);
    EXPECT_EQ(Log(), (std::vector<std::string>{"fill 9,19,32,42 0/0/0 @0",
                                               "fill 10,20,30,40 0/0/255 @0"}));
    ctx.World().selectShelf_ = 0;
    s->DrawImageColorSquare(nullptr, 10, 20, 30, 40, ctx);
    EXPECT_EQ(Log().size(), 1u) << "the black frame alone";
}

}  // namespace
}  // namespace sweetshop::test
