// Drawing a sweet, seen in the screen's pixels over the loaded sheets: which
// frame of which piece lands where, in which order, in which clip and at which
// origin, and the drawing state each form leaves.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "framework/render/Graphics.h"
#include "game/state/MakingState.h"
#include "game/state/WorldState.h"
#include "tests/game/sweets/SweetPixels.h"

namespace sweetshop::test {
namespace {

using core::String;

constexpr int32_t BACK = Material::DEPTH_BACK, CENTRE = Material::DEPTH_CENTER,
                  FRONT = Material::DEPTH_FRONT, FIRST = Material::DEPTH_1ST_FRONT;

class SweetsDrawTest : public SweetPixelTest {
  protected:
    // The k-th piece is drawn at (70 + k, 40 + 4k): every two pieces overlap,
    // so that the order of any two shows where no later piece covers them.
    Material& P(Sweets& sweet, int32_t id, int32_t depth, int32_t genre = Material::GENRE_DECO) {
        const auto k = float(sweet.haveMaterial_.Size());
        Material& m = Put(sweet, {.genre = genre, .depth = depth, .id = id});
        return Place(m, 70 + k, 40 + 4 * k);
    }
    // A piece without a picture of its own is drawn at x + 61, y.
    static Material& Place(Material& m, float x, float y) {
        m.x_ = x - 61, m.y_ = y;
        return m;
    }
    Pic Piece(int32_t k, int32_t frame = 0) const {
        const Material& m = s->haveMaterial_[k];
        return Seb(SpriteSet::Material, m.id_, frame, m.x_ + 61, m.y_);
    }
    static Pics At(Pics pics, float x, float y) {
        for (Pic& p : pics)
            p = p.At(x, y);
        return pics;
    }
    core::Ref<Sweets> s = core::New<Sweets>();
};

TEST_F(SweetsDrawTest, PlainStackInLayers) {
    P(*s, 3, BACK, Material::GENRE_DISH);
    P(*s, 96, FIRST);
    P(*s, 0, CENTRE, Material::GENRE_MAIN);
    P(*s, 81, BACK);  // a ring
    P(*s, 10, FRONT);
    P(*s, 9, CENTRE);
    P(*s, 11, CENTRE).exist_ = false;  // consumed
    const Pics layers = {Piece(0), Piece(3), Piece(2), Piece(5), Piece(4), Piece(3, 10), Piece(1)};
    EXPECT_TRUE(Shows(Painted([&](Graphics* g) { s->Draw(g, ctx); }), layers));
    EXPECT_TRUE(
        Shows(Painted([&](Graphics* g) { s->DrawWithoutEffect(g, 5, 6, ctx); }), At(layers, 5, 6)));
}

// A layered stack draws its plate a second time, behind the base: over the
// back pieces, under the ring drawn again around the base.
TEST_F(SweetsDrawTest, LayeredTarteWithARing) {
    Place(P(*s, 3, BACK, Material::GENRE_DISH), 40, 40);
    Place(P(*s, 49, CENTRE, Material::GENRE_MAIN), 50, 100);
    Place(P(*s, 9, CENTRE), 52, 112);
    Place(P(*s, 81, BACK), 45, 60);  // over the plate and the tarte, under the 9
    Place(P(*s, 10, BACK), 35, 80);  // a back piece under the plate's second pass
    EXPECT_TRUE(Shows(
        Painted([&](Graphics* g) { s->Draw(g, ctx); }),
        {Piece(0), Piece(3), Piece(4), Piece(0), Piece(1), Piece(3), Piece(2), Piece(3, 10)}));
    EXPECT_TRUE(Shows(Painted([&](Graphics* g) { s->DrawWithoutEffect(g, 0, 0, ctx); }),
                      {Piece(0), Piece(3), Piece(4), Piece(1), Piece(3), Piece(2), Piece(3, 10)}));
}

// Side by side, every piece across rows 40 .. 99: the sauce alone is cut, so
// a clip set before the plate or left over the top piece shows.
TEST_F(SweetsDrawTest, SaucesClippedAboveTheTopPiece) {
    struct Case {
        const char* name;
        int32_t sauce;
        bool layered;
        float top;
        std::array<float, 4> clip;
    };
    const Case cases[] = {
        {"water sauce", 31, false, 100, {0, 0, 240, 94}},
        {"water sauce, top high", 76, false, 30, {0, 0, 240, 46}},
        {"another sauce", 4, false, 100, {0, 50, 240, 44}},
        {"another sauce, top above row 56", 4, false, 50, {0, 50, 240, 0}},
        {"goya, plain stack", 106, false, 100, {0, 50, 240, 44}},
        {"goya, layered stack", 106, true, 100, {0, 0, 240, 94}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto sweet = core::New<Sweets>();
        Pics want;
        auto side = [&](int32_t id, int32_t depth, int32_t genre) -> Material& {
            const auto k = float(sweet->haveMaterial_.Size());
            Material& m = Put(*sweet, {.genre = genre, .depth = depth, .id = id});
            m.x_ = -41 + 14 * k, m.y_ = 40;
            want.push_back(Seb(SpriteSet::Material, id, 0, 20 + 14 * k, 40));
            return m;
        };
        side(3, BACK, Material::GENRE_DISH);
        if (c.layered)
            side(49, CENTRE, Material::GENRE_MAIN);
        side(c.sauce, CENTRE, Material::GENRE_SAUCE);
        want.back() = want.back().Clip(c.clip[0], c.clip[1], c.clip[2], c.clip[3]);
        side(9, FRONT, Material::GENRE_DECO).groundNow_ = c.top;
        bool unclipped = false;
        const Screen drawn = Painted([&](Graphics* g) {
            sweet->Draw(g, ctx);
            unclipped = Unclipped(g);
        });
        EXPECT_TRUE(Shows(drawn, want));
        EXPECT_TRUE(unclipped);
    }
}

TEST_F(SweetsDrawTest, PouredSaucesLeftToTheScreen) {
    P(*s, 3, BACK, Material::GENRE_DISH);
    P(*s, 31, CENTRE, Material::GENRE_SAUCE);
    P(*s, 4, CENTRE, Material::GENRE_SAUCE);
    Making().sause_water_visible = 1;
    bool unclipped = false;
    const Screen drawn = Painted([&](Graphics* g) {
        s->Draw(g, ctx);
        unclipped = Unclipped(g);
    });
    EXPECT_TRUE(Shows(drawn, {Piece(0)}));
    EXPECT_TRUE(unclipped);
    EXPECT_TRUE(Shows(Painted([&](Graphics* g) { s->DrawWithoutEffect(g, 0, 0, ctx); }),
                      {Piece(0), Piece(1), Piece(2)}));
}

// Each form at its origin and in its clip, the plate placed across the
// clip's edges; the origin before it put back and the clip cleared.
TEST_F(SweetsDrawTest, OriginsAndClipsOfTheForms) {
    Material& plate = Put(*s, {.genre = Material::GENRE_DISH, .depth = BACK, .id = 3});
    struct Case {
        const char* name;
        std::function<void(Graphics*)> draw;
        std::array<float, 2> origin;
        std::array<float, 4> clip;  // none while w is negative
        std::array<float, 2> at;    // where the plate is drawn from the origin
        Pics before = {};
        bool clears = false;  // drawn whole in a clip left by the screen before
    };
    const Pic back = Seb(SpriteSet::Com, Sweets::RESCOM_SEB_SUCRET_INFO_BACK, 0, 0, 103);
    auto backAt = [&](float x) {
        Pic p = back;
        p.x = x;
        return p.At(20, 30).Clip(11, 103, 101, 60);
    };
    const Case cases[] = {
        {"draw at",
         [&](Graphics* g) { s->Draw(g, 30, 40, ctx); },
         {30, 40},
         {0, 0, -1, 0},
         {100, 100}},
        {"plain at",
         [&](Graphics* g) { s->DrawWithoutEffect(g, 7, 8, ctx); },
         {7, 8},
         {0, 0, -1, 0},
         {100, 100}},
        {"contest",
         [&](Graphics* g) { s->DrawSucretConcour(g, 99, 99, 10, 100, ctx); },
         {69, 45},
         {14, 40, 94, 137},
         {103, 147}},
        {"detail strip",
         [&](Graphics* g) { s->DrawSucretDetailInfo(g, 200, ctx); },
         {-10, 64},
         {0, 0, -1, 0},
         {100, 100},
         {},
         true},
        {"strengthening",
         [&](Graphics* g) { s->DrawSucretKyoukaPoint(g, 5, 150, ctx); },
         {8, 14},
         {7, 100, 108, 71},
         {110, 141}},
        // Over the second back, across the clip's top left corner.
        {"customer like",
         [&](Graphics* g) { s->DrawSucretDetailCustomerLike(g, 20, 30, ctx); },
         {20, 30},
         {11, 103, 101, 60},
         {8, 100},
         {backAt(20), backAt(12)}},
        {"shelf info",
         [&](Graphics* g) { s->DrawSucretShelfInfo(g, 60, ctx); },
         {9, 82},
         {15, 109, 92, 62},
         {102, 141}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plate.x_ = c.at[0] - 61, plate.y_ = c.at[1];
        std::pair<int32_t, int32_t> origin;
        bool unclipped = false;
        const Screen drawn = Painted([&](Graphics* g) {
            g->SetOrigin(1, 2);
            if (c.clears)
                g->SetClip(0, 0, 4, 4);
            c.draw(g);
            origin = {g->GetOriginX(), g->GetOriginY()};
            unclipped = Unclipped(g);
            g->SetOrigin(0, 0);
        });
        Pics want = c.before;
        want.push_back(Seb(SpriteSet::Material, 3, 0, c.at[0], c.at[1])
                           .At(c.origin[0], c.origin[1])
                           .Clip(c.clip[0], c.clip[1], c.clip[2], c.clip[3]));
        EXPECT_TRUE(Shows(drawn, want));
        EXPECT_EQ(origin, std::make_pair(1, 2)) << "origin not put back";
        EXPECT_TRUE(unclipped);
    }
}

TEST_F(SweetsDrawTest, InformationLayout) {
    Put(*s, {.genre = Material::GENRE_DISH, .depth = BACK, .id = 3});
    s->haveCombo_[0] = 1;
    ctx.World().infoViewNow_ = true;
    int32_t originX = 0;
    const Screen drawn = Painted([&](Graphics* g) {
        g->SetOrigin(50, 0);
        s->Draw(g, ctx);
        originX = g->GetOriginX();
        s->DrawComboEffectAll(g, ctx);
        g->SetOrigin(0, 0);
    });
    // The sweet at the screen's corner, and no combo effect over it.
    EXPECT_TRUE(Shows(drawn, {Seb(SpriteSet::Material, 3, 0, 61, 174)}));
    EXPECT_EQ(originX, 50) << "origin not put back";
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

    // A level frame is shorter than its base: the base's last rows show.
    s->imageColor_ = 4;
    const Screen drawn = Painted([&](Graphics* g) {
        Sweets::DrawTexIcon(g, 6, 10, 20, ctx);
        Sweets::DrawSweetIcon(g, 1, 30, 40, ctx);
        s->DrawImageColorSample(g, 60, 4, ctx);
    });
    EXPECT_TRUE(Shows(drawn, {
                                 Seb(SpriteSet::Com, Sweets::RESCOM_SEB_ICON_TEX, 0, 6, 18),
                                 Seb(SpriteSet::Com, Sweets::RESCOM_SEB_ICON_TEX, 3, 6, 18),
                                 Seb(SpriteSet::Com, Sweets::RESCOM_SEB_ICON_SWEET, 0, 26, 38),
                                 Seb(SpriteSet::Com, Sweets::RESCOM_SEB_ICON_SWEET, 1, 26, 38),
                                 Seb(SpriteSet::Com, Sweets::RESCOM_SEB_COLOR_SAMPLE, 3, 60, 4),
                             }));
}

TEST_F(SweetsDrawTest, ColourSquareTakesTheSelectedShelf) {
    const Pic ground = Fill(0, 0, 240, 300, 0x808080);
    auto square = [&] {
        return Painted([&](Graphics* g) {
            ground.Draw(g);
            s->DrawImageColorSquare(g, 10, 20, 30, 40, ctx);
        });
    };
    ctx.World().selectShelf_ = 3;
    EXPECT_TRUE(Shows(square(), {ground, Fill(9, 19, 32, 42, 0), Fill(10, 20, 30, 40, 0x0000FF)}));
    EXPECT_EQ(s->imageColor_, 3);
    ctx.World().selectShelf_ = 0;
    EXPECT_TRUE(Shows(square(), {ground, Fill(9, 19, 32, 42, 0)})) << "the black frame alone";
}

}  // namespace
}  // namespace sweetshop::test
