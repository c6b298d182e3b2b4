// The shop's wall layers, balloons, the mini icon, the badge, the size word
// and the sprite-frame routines, on a recording painter.

#include "game/boot/GameView.h"
#include "tests/game/state/DrawingFixture.h"
#include "tests/game/state/StateFixture.h"

namespace sweetshop::test {
namespace {

using game::state::WorldState;

// Sheets whose cells can be told apart in the record: frame n starts at u = 10 * n, and the
// texture number shows up as the image number. A recorded "image #1 0 0 30 0 4 4" is thus frame 3
// of a sheet on texture 1.
class SceneryTest : public StateTest {
  protected:
    SceneryTest() {
        WorldState::Rebuild();
        auto& c = GameContext::Current();
        c.resFurniture_ = SpriteSets::Make(13);
        // Odd sets take texture 1 and even ones texture 0, so style 3 in set 7 is image #1 at u
        // 30, and style 4 in set 8 is image #0 at u 40.
        for (int32_t set : {5, 6, 7, 8, 9, 12})
            SpriteSets::Put(*c.resFurniture_, set, SpriteSets::Cells(9, 4, 4, set % 2));
        c.resBack_ = SpriteSets::Make(11);
        // Both u values, 700 and 710, start with 7, which lets a test look for the snow without
        // knowing which of the two frames is up.
        SpriteSets::Put(*c.resBack_, AppData::RESBACK_SEB_YANE_SNOW,
                        "frames 2\nlayer\nkey 0 tex=1 u=700 w=3 h=3\nkey 1 tex=1 u=710 w=3 h=3\n");
        SpriteSets::Put(*c.resBack_, AppData::RESBACK_SEB_STOCK_TABLE,
                        "frames 1\nlayer\nkey 0 tex=1 u=800 w=3 h=3\n");
        c.resBox_ = SpriteSets::Make(4);
        SpriteSets::Put(*c.resBox_, AppData::RESBOX_SEB_MINI_ICON_MAIN,
                        SpriteSets::Cells(26, 9, 9));
        SpriteSets::Put(*c.resBox_, AppData::RESBOX_SEB_MINI_ICON_DISH,
                        SpriteSets::Cells(10, 9, 9, 1));
        c.resCom_ = SpriteSets::Make(101);
        SpriteSets::Put(*c.resCom_, AppData::RESCOM_SEB_GRADE, SpriteSets::Cells(11, 9, 9));
    }
    // Tests change the world's flags and its y adjustment; the rebuild keeps those changes from
    // reaching the next test.
    ~SceneryTest() override { WorldState::Rebuild(); }
    RecordingPainter g;
};

TEST_F(SceneryTest, WallLayersInTheChosenStyles) {
    auto& app = Game();
    app.SetInteriorGenkan(1);
    app.SetInteriorYane(2);
    app.SetInteriorHashira(3);
    app.SetInteriorHisashi(4);
    app.SetInteriorKadan(5);
    app.SetInteriorInnerShop(8);
    app.SetSaveInt(game::state::SAVEI_MONTH, 3);
    // (300 - 216) / 2 - 10 - 61: the shop scene's top.
    app.DrawShopBackGenkan(g);
    EXPECT_EQ(g.Take(), (Calls{"origin 0 -29", "image #1 0 0 10 0 4 4", "/origin"}));
    app.DrawShopBack(g);
    EXPECT_EQ(g.Take(), (Calls{"origin 0 -29", "image #0 0 0 20 0 4 4", "image #1 0 0 30 0 4 4",
                               "image #0 0 0 40 0 4 4", "image #1 0 0 50 0 4 4", "/origin"}));
    // The stock table comes after the origin is put back, so its y of 109 counts from the top of
    // the screen and not from the shop's.
    app.DrawShopInnerBack(g);
    EXPECT_EQ(g.Take(), (Calls{"origin 0 -29", "image #0 0 0 80 0 4 4", "/origin",
                               "image #1 0 109 800 0 3 3"}));

    // With the adjustment at 0 and a height of 400, the top becomes (400 - 216) / 2 - 61 = 31; the
    // 10 in the sum above is this adjustment.
    WorldState::Get().ANDROID_Y_ADJUST = 0;
    game::boot::GameView::GetInstance()->SetHeight(400);
    std::string snow;
    for (int32_t month = 0; month < 12; ++month) {
        app.SetSaveInt(game::state::SAVEI_MONTH, month);
        app.DrawShopBack(g);
        EXPECT_EQ(g.calls.front(), "origin 0 31");
        snow += g.Only("image #1 0 22 7").empty() ? '.' : '*';
        // Looking with Only leaves the record as it is, so it is emptied here. Otherwise front()
        // would stay on the first month's origin line, and the snow of month 0 would mark the
        // later months too.
        g.Take();
    }
    EXPECT_EQ(snow, "*..........*");
}

TEST_F(SceneryTest, BalloonsShowTheirTextUnlessTheShopIsChoosing) {
    auto& app = Game();
    app.DrawFukidashi(g, 50, 60, 17);
    app.DrawFukidashi(g, 50, 60, 67);
    app.DrawFukidashi(g, 50, 60, 5, 99);  // the timed form draws nothing
    app.DrawFukidashi(g, 50, 60, 71);     // past the table
    EXPECT_EQ(g.Take(),
              (Calls{"balloon ドキドキ 50 60 #0c45fb", "balloon ドキドキ 50 60 #0c45fb"}));
    WorldState::Get().selectChelfFlag_ = true;
    app.DrawFukidashi(g, 50, 60, 0);
    // Cleared before the other flag is set, so the two are tried one at a time. The empty record
    // at the end covers both draws.
    WorldState::Get().selectChelfFlag_ = false;
    WorldState::Get().setSweetsNow_ = true;
    app.DrawFukidashi(g, 50, 60, 0);
    EXPECT_TRUE(g.calls.empty());
}

TEST_F(SceneryTest, MiniIconBadgeAndSize) {
    AppData::DrawSucretMiniIcon(g, 10, 20, 0, 15);  // dish frame 2 lifts the main piece
    AppData::DrawSucretMiniIcon(g, 10, 20, 60, 12);
    AppData::DrawSucretMiniIcon(g, 10, 20, 0, 15, true);
    // The dish (#1) is drawn first and the main piece (#0) over it; the last call's true leaves
    // just the dish.
    EXPECT_EQ(g.Take(), (Calls{"image #1 10 20 20 0 9 9", "image #0 10 19 250 0 9 9",
                               "image #1 10 20 10 0 9 9", "image #0 10 20 0 0 9 9",
                               "image #1 10 20 20 0 9 9"}));
    EXPECT_EQ(AppData::MiniIconMainFrame(54), 24);
    EXPECT_EQ(AppData::MiniIconMainFrame(-1), 0);
    EXPECT_EQ(AppData::MiniIconDishFrame(91), 9);

    // Pairs on both sides of a step, 499/500 and 2599/2600, fix where the frame changes. Frame 10,
    // for 4000, is the last of the grade sheet's 11.
    const std::pair<int32_t, int32_t> badges[] = {{499, 0},  {500, 1},  {2599, 4},
                                                  {2600, 5}, {3000, 8}, {4000, 10}};
    for (auto [sum, frame] : badges)
        EXPECT_EQ(AppData::PopSumRankFrame(sum), frame) << sum;
    AppData::DrawPopSumRank(g, 3, 4, 2600);
    EXPECT_EQ(g.Take(), (Calls{"image #0 3 4 50 0 9 9"}));

    auto& app = Game();
    app.DrawSize(g, 2, 7, 8);
    app.DrawSize(g, 4, 7, 8);
    app.DrawSize(g, -1, 7, 8);
    EXPECT_EQ(g.Take(), (Calls{"text 中 7 8 17 #000000"}));
}

TEST_F(SceneryTest, SpriteFrameRoutines) {
    sebtest::FakeOwner owner(3);
    auto seb = sebtest::Load(
        "frames 1\nlayer\nkey 0 tex=2 x=5 y=-3 u=10 v=20 w=60 h=40 ru=1\n"
        "layer\nkey 0 tex=1 x=-2 u=1 v=2 w=8 h=6 rv=1\n"
        "layer\nkey 0 tex=-2 w=4 h=4 color=ffff0000\n");
    seb->Resource = &owner;
    auto* image = owner.GetImages()[0].get();

    // One image for every sprite, each with its flips.
    AppData::DrawSeb(g, 100, 50, *seb, image, 0);
    // The flip is set before a mirrored sprite (1 for ru, 2 for rv) and put back to 0 after it, so
    // the plain third sprite needs no flip call.
    EXPECT_EQ(g.Take(), (Calls{"flip 1", "image #0 105 47 10 20 60 40", "flip 0", "flip 2",
                               "image #0 98 50 1 2 8 6", "flip 0", "image #0 100 50 0 0 4 4"}));

    // Cropped to a fraction of each sprite: the left 30 of 60 pixels.
    const auto& imgs = owner.GetImages();
    // The numbers after the frame are thousandths of the width and the height, and the result is
    // the right edge reached: 105 + 60 * 500 / 1000 = 135. The layer with texture -2 and the flips
    // are left out here.
    EXPECT_EQ(AppData::DrawSeb(g, 100, 50, *seb, imgs, 0, 500, 1000), 135);
    EXPECT_EQ(g.Take(), (Calls{"image #2 105 47 10 20 30 40", "image #1 98 50 1 2 4 6"}));
    // A zero width or a negative height draws nothing, and the x passed in comes back as the edge.
    EXPECT_EQ(AppData::DrawSeb(g, 100, 50, *seb, imgs, 0, 0, 1000), 100);
    EXPECT_EQ(AppData::DrawSeb(g, 100, 50, *seb, imgs, 0, 1000, -5), 100);
    EXPECT_TRUE(g.Take().empty());
    EXPECT_EQ(AppData::DrawSeb(g, 100, 50, *seb, imgs, 0, 1500, 1000), 165);  // as 1000
    // The last two arguments replace the sprite's own size before the cut: 20 by 10 at 500
    // thousandths gives 10 by 5, with the edge at 5 + 10 = 15.
    EXPECT_EQ(AppData::DrawSeb(g, 0, 0, *seb, imgs, 0, 500, 500, 20, 10), 15);
    EXPECT_EQ(g.Only("image #2"),
              (Calls{"image #2 105 47 10 20 60 40", "image #2 5 -3 10 20 10 5"}));
    g.Take();

    // Textured sprites stretched to the size asked (-1: their own).
    AppData::DrawSebScale(g, 10, 10, *seb, 0, 30, -1);
    // The offsets are not stretched: 5 and -3 are added as they are, while the whole 60 by 40
    // source goes into 30 by 40.
    EXPECT_EQ(g.Take(), (Calls{"scaled #2 15 7 30 40 10 20 60 40", "scaled #1 8 10 30 6 1 2 8 6"}));

    // A layer with no key at the frame asked draws nothing in any of them.
    auto late = sebtest::Load(
        "frames 2\nlayer\nkey 1 tex=1 u=1 w=8 h=6\nlayer\nkey 0 tex=1 x=3 u=2 w=5 h=5\n");
    late->Resource = &owner;
    AppData::DrawSeb(g, 0, 0, *late, image, 0);
    EXPECT_EQ(g.Take(), (Calls{"image #0 3 0 2 0 5 5"}));
    EXPECT_EQ(AppData::DrawSeb(g, 0, 0, *late, imgs, 0, 1000, 1000), 8);
    AppData::DrawSebScale(g, 0, 0, *late, 0, -1, -1);
    // One call from the crop and one from the stretch; had the first layer been drawn too, there
    // would be four.
    EXPECT_EQ(g.Take().size(), 2u);

    // Read from the animation's table or looked up (a mirrored frame, a
    // reversed or cached animation), a frame draws what GetSprites gives.
    using tovel::vanta::ui::Seb;
    // Builds the expected calls straight from GetSprites, at the same 7, 9 as the draw it is
    // compared with.
    auto lookedUp = [&](tovel::vanta::ui::Seb& s, int32_t frame) {
        for (const int32_t* sp : s.GetSprites(frame)) {
            if (!sp)
                continue;
            const int32_t flip = sp[Seb::SP_REVERS_U] + 2 * sp[Seb::SP_REVERS_V];
            if (flip != 0)
                g.SetFlipMode(flip);
            g.DrawImage(image, float(7 + sp[Seb::SP_TRANS_X]), float(9 + sp[Seb::SP_TRANS_Y]),
                        sp[Seb::SP_U], sp[Seb::SP_V], sp[Seb::SP_W], sp[Seb::SP_H]);
            if (flip != 0)
                g.SetFlipMode(0);
        }
        return g.Take();
    };
    for (const char* form : {"plain", "reversed", "cached"})
        for (const int32_t frame : {0, 1, 10000, 10001, 20001, -1, 2}) {
            // Loaded anew in each round, as Reverse and SetCacheSize change the animation itself.
            auto s = sebtest::Load(
                "frames 2\nlayer\nkey 1 tex=1 u=1 w=8 h=6 ru=1\nlayer\nkey 0 tex=1 x=3 u=2 w=5 "
                "h=5\nkey 1 tex=1 x=-4 y=2 u=3 w=5 h=5 rv=1\n");
            s->Resource = &owner;
            if (form[0] == 'r')
                s->Reverse(true, false);
            if (form[0] == 'c')
                s->SetCacheSize(2);
            AppData::DrawSeb(g, 7, 9, *s, image, frame);
            // Taken before lookedUp runs, since that draws on the same painter and would mix its
            // calls with these.
            const Calls drawn = g.Take();
            EXPECT_EQ(drawn, lookedUp(*s, frame)) << form << " frame " << frame;
        }

    const auto box = seb->GetBoundingRect();
    EXPECT_EQ(AppData::GetBRectSeb(*seb, 10, 20, 99),
              (AppData::Rect4{10 + box[0], 20 + box[1], box[2], box[3]}));

    g.color = int32_t(0xFF010203);
    AppData::DrawHuman(g, 1, 2, 3, 4, nullptr);
    EXPECT_EQ(g.Take(), (Calls{"fill 1 2 3 4 #010203"}));

    AppData::AddLifeImage(*GameContext::Current().resBox_);
    // Stops the test on an empty list, because the check below reads element 0.
    ASSERT_EQ(GameContext::Current().lifeImg_.size(), 1u);
    AppData::LifeImgSubLife();
    EXPECT_EQ(GameContext::Current().lifeImg_[0].size(), 2);
}

}  // namespace
}  // namespace sweetshop::test
