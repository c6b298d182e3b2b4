// The remodel screen's drawers, the automatic door and the shutter, and a
// friend's shop, on a recording painter over small synthetic sprite sets:
// every furniture picture draws from its own image ("f12" is the inner
// shop's), its frame k cut at u = 10 k.

#include <climits>

#include "game/boot/GameView.h"
#include "game/sweets/Sweets.h"
#include "tests/game/screen/SceneFixture.h"
#include "tests/game/state/DrawingFixture.h"

namespace sweetshop::test {
namespace {

// Common-set pictures by image: 0 door, 1 panel, 2 badge, 3 digits, 4
// medal, 5 strip, 6 pop.
constexpr int32_t kDoorTex = 0, kPanelTex = 1, kBadgeTex = 2, kDigitTex = 3, kStripTex = 5,
                  kPopTex = 6;

// Tables 0 .. n - 1 bought, the others not.
void HaveTables(int32_t n) {
    auto& tables = game::state::WorldState::Get().eatTableAvailable;
    for (size_t i = 0; i < tables.size(); ++i)
        tables[i] = int32_t(i) < n ? 0 : game::state::WorldState::DONT_HAVE_TABLE;
}

// Nothing chosen in the remodel windows.
auto& NothingChosen() {
    auto& m = game::windows::SubForm::Shared().manage;
    m.tempReserveSelectYane_ = m.tempReserveSelectHisashi_ = m.tempReserveSelectHashira_ =
        m.tempReserveSelectGenkan_ = m.tempReserveSelectInnerShop_ = m.tempReserveSelectKadan_ =
            m.tempReserveSelectTable_ = m.tempReserveSelectShutter_ = -1;
    return m;
}

class RemodelDraw : public SceneTestBase {
  protected:
    RemodelDraw() {
        HaveTables(2);
        auto& c = GameContext::Current();
        c.resFurniture_ = SpriteSets::Make(13, 13);
        for (int32_t anim : {1, 5, 6, 7, 8, 9, 10, 11})
            SpriteSets::Put(*c.resFurniture_, anim, SpriteSets::Cells(8, 4, 4, anim));
        SpriteSets::Put(*c.resFurniture_, 12, SpriteSets::Cells(9, 4, 4, 12));
        for (int32_t i = 0; i < 13; ++i)
            c.resFurniture_->img[i]->SetName(core::String::FromUtf8("f" + std::to_string(i)));
        c.resCom_ = SpriteSets::Make(400, 7);
        SpriteSets::Put(*c.resCom_, 242, SpriteSets::Cells(1, 27, 40, kDoorTex));
        SpriteSets::Put(*c.resCom_, 259, SpriteSets::Cells(9, 240, 77, kPanelTex));
        SpriteSets::Put(*c.resCom_, 148, SpriteSets::Cells(3, 16, 8, kBadgeTex));
        SpriteSets::Put(*c.resCom_, 93, SpriteSets::Cells(11, 6, 8, kDigitTex));
        SpriteSets::Put(*c.resCom_, 156, SpriteSets::Cells(4, 12, 12, 4));
        SpriteSets::Put(*c.resCom_, 261, "frames 1\nlayer\nkey 0 tex=5 u=3 v=4 w=120 h=16\n");
        SpriteSets::Put(*c.resCom_, 370, SpriteSets::Cells(1, 240, 22, kPopTex));
        c.resEffect_ = SpriteSets::Make(6, 6);
        SpriteSets::Put(*c.resEffect_, 5, SpriteSets::Cells(6, 12, 12, 5));
        c.resBack_ = SpriteSets::Make(11, 9);
        for (int32_t anim : {5, 10})
            SpriteSets::Put(*c.resBack_, anim, SpriteSets::Cells(2, 240, 24, 0));

        game::boot::GameView::GetInstance()->SetHeight(300);
        World().ANDROID_Y_ADJUST = -10;
        World().frameDrawNew_ = 0;
        // Current styles 1 .. 8; nothing chosen, nothing reserved.
        A().SetInteriorYane(1);
        A().SetInteriorHisashi(2);
        A().SetInteriorHashira(3);
        A().SetInteriorGenkan(4);
        A().SetInteriorInnerShop(5);
        A().SetInteriorKadan(6);
        A().SetInteriorTable(7);
        A().SetInteriorShutter(0);
        GameForm::InitReserveReform();
        A().SetReserveNow(0);
        NothingChosen();
    }
    ~RemodelDraw() override { NothingChosen(); }
    static auto& Manage() { return game::windows::SubForm::Shared().manage; }
    // The images of one picture ("3" the image "#3", "f3" the furniture's),
    // as "x y u".
    Calls Of(const std::string& tex) {
        const std::string name = tex[0] == 'f' ? tex : "#" + tex;
        Calls out;
        for (const auto& c : p.Only("image " + name + " ")) {
            float x, y, u;
            std::sscanf(c.c_str() + 6 + name.size(), "%f %f %f", &x, &y, &u);
            out.push_back(sebtest::Num(x) + " " + sebtest::Num(y) + " " + sebtest::Num(u));
        }
        return out;
    }

    // The first n furniture pictures drawn, "name u" each.
    std::string Shown(size_t n) {
        std::string out;
        for (const auto& c : p.Only("image f")) {
            if (n-- == 0)
                break;
            char name[8];
            float x, y, u;
            std::sscanf(c.c_str(), "image %7s %f %f %f", name, &x, &y, &u);
            out += std::string(name) + " " + sebtest::Num(u) + " ";
        }
        return out;
    }

    RecordingPainter p;
};

TEST_F(RemodelDraw, PlacementAtHeight300WithTheTallScreenAdjustment) {
    EXPECT_EQ(GameForm::ReformBackY(300), 20);
    EXPECT_EQ(GameForm::ReformShopY(300), -29);
    GameForm::DrawReformBack(p);
    EXPECT_EQ(Of("0"), (Calls{"0 -12 0"}));  // backdrop 5 at b - 32
    EXPECT_EQ(Of("1"), (Calls{"18 34 0"}));  // the floor image at b + 14
    p.Take();
    GameForm::DrawShopInnerBack(p, true);
    EXPECT_EQ(p.Take(), (Calls{"origin 0 -29", "image f12 0 0 50 0 4 4", "/origin"}));
    // A style being chosen replaces the current one.
    Manage().tempReserveSelectInnerShop_ = 8;
    GameForm::DrawShopInnerBack(p, false);
    EXPECT_EQ(Of("f12"), (Calls{"0 0 80"}));
}

TEST_F(RemodelDraw, TablesByCountDrawnAndMarkedWithThePulsingFill) {
    struct Case {
        int32_t tables;
        Calls chairs, boards;
    };
    const Case cases[] = {
        {2, {"77 182 70", "151 182 70"}, {"60 191 70", "156 191 70"}},
        {3, {"35 182 70", "77 182 70", "151 182 70"}, {"16 191 70", "60 191 70", "156 191 70"}},
        {4,
         {"35 182 70", "77 182 70", "151 182 70", "193 182 70"},
         {"16 191 70", "60 191 70", "156 191 70", "200 191 70"}},
    };
    World().reformSelect_ = 6;
    for (const Case& c : cases) {
        HaveTables(c.tables);
        GameForm::DrawShopBack(p, true);
        EXPECT_EQ(Of("f1"), c.chairs) << c.tables;
        EXPECT_EQ(Of("f11"), c.boards) << c.tables;
        const Calls outlines = p.Only("rect");
        const Calls fills = p.Only("fill");
        ASSERT_EQ(outlines.size(), size_t(c.tables)) << c.tables;
        ASSERT_EQ(fills.size(), size_t(c.tables)) << c.tables;
        EXPECT_EQ(outlines[0],
                  c.tables > 2 ? "rect 16 191 26 20 #a8fb94" : "rect 60 191 26 20 #a8fb94");
        p.Take();
    }
    // The mirrored right half, then the parts in their order.
    GameForm::DrawShopBack(p, false);
    EXPECT_EQ(p.Only("flip"), (Calls{"flip 1", "flip 0", "flip 1", "flip 0"}));
    // Entrance floor, roof, pillars, eaves and beds at their styles.
    EXPECT_EQ(Shown(5), "f5 40 f6 10 f7 30 f8 20 f9 60 ");
    EXPECT_TRUE(p.Only("rect").empty());
    p.Take();

    // The fill pulses every three frames in an additive blend.
    World().reformSelect_ = 0;
    std::string colours;
    for (int32_t f : {0, 3, 6, 9, 12}) {
        World().frameDrawNew_ = f;
        GameForm::DrawShopBack(p, true);
        EXPECT_EQ(p.Only("mode"), (Calls{"mode 1 80 175"}));
        const std::string fill = p.Only("fill").at(0);
        colours += fill.substr(fill.rfind('#')) + " ";
        p.Take();
    }
    EXPECT_EQ(colours, "#6fe575 #8cf080 #a8ff9c #8cf080 #6fe575 ");
}

TEST_F(RemodelDraw, ARoofBeingChosenBlinksBetweenItsLabelAndItsCost) {
    Manage().tempReserveSelectYane_ = 3;  // current is 1
    auto labelShown = [&](int32_t frame) {
        World().frameDrawNew_ = frame;
        p.Take();
        GameForm::DrawSelectInteriorInfo(p);
        return !p.Only("text 屋根 31 239").empty();
    };
    std::string seen;
    for (int32_t f : {0, 19, 20, 39, 40, 60})
        seen += labelShown(f) ? 'L' : 'C';
    EXPECT_EQ(seen, "LLCCLC");
    // In its place the medal mark and the roof's cost of 20, centred.
    labelShown(20);
    EXPECT_EQ(p.Only("image #5 9 238").size(), 1u);
    EXPECT_EQ(Of("3").size(), 2u);
    // No other part blinks, and the label's neighbours keep theirs.
    EXPECT_EQ(p.Only("text ひさし 90 239").size(), 1u);

    Manage().tempReserveSelectYane_ = 1;  // the current style again
    EXPECT_TRUE(labelShown(20));
    // A reserved style that differs blinks even while a remodel is pending.
    A().SetReserveInteriorYane(5);
    A().SetReserveNow(1);
    Manage().tempReserveSelectYane_ = 4;
    EXPECT_FALSE(labelShown(20));
    Manage().tempReserveSelectYane_ = 5;
    EXPECT_TRUE(labelShown(20));
}

TEST_F(RemodelDraw, ButtonsPanelLabelsAndBadges) {
    World().reformSelect_ = 2;
    World().newFlagInteriorHashira_[0] = true;  // a new pillar style
    GameForm::DrawSelectInteriorInfo(p);
    EXPECT_EQ(Of("1"), (Calls{"0 223 30"}));  // frame = selected part + 1
    const Calls texts = p.Only("text");
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[0], "text 屋根 31 239 2 #effaff");
    EXPECT_EQ(texts[2], "text 柱 149 239 2 #26262b");
    EXPECT_EQ(texts[7], "text ｼｬｯﾀｰ 208 272 2 #effaff");
    EXPECT_EQ(Of("2"), (Calls{"123 233 0"}));
}

TEST_F(RemodelDraw, ShutterPreviewClosesOverAHundredFramesAndHoldsTwenty) {
    auto previewAt = [&](int32_t frame) {
        World().frameDrawNew_ = frame;
        p.Take();
        GameForm::DrawShutterInteriorCheck(p);
        EXPECT_EQ(p.calls.front(), "clip 18 64 204 118");
        return Of("f10").at(0);
    };
    // Style 0 slides in from the left, u = 0.
    EXPECT_EQ(previewAt(0), "-187 64 0");
    EXPECT_EQ(previewAt(50), "-85 64 0");
    EXPECT_EQ(previewAt(99), "15 64 0");
    EXPECT_EQ(previewAt(100), "18 64 0");
    EXPECT_EQ(previewAt(119), "18 64 0");
    EXPECT_EQ(previewAt(120), "-187 64 0");
    // A vertical style being chosen comes down from above, in its own frame.
    Manage().tempReserveSelectShutter_ = 2;
    EXPECT_EQ(previewAt(0), "18 -58 20");
    EXPECT_EQ(previewAt(100), "18 63 20");
}

TEST_F(RemodelDraw, TheRunningShutterLeavesWhereItWasDrawn) {
    struct Case {
        int32_t style, closed, x, y;
    };
    for (const Case& c :
         {Case{2, 50, 18, -15}, Case{0, 50, -85, 47}, Case{0, 0, -187, 47}, Case{5, 100, 18, 46}}) {
        A().SetInteriorShutter(c.style);
        SetInt(AppData::SAVEI_DRAW_SHUTTER_FRAME, c.closed);
        p.Take();
        GameForm::DrawShutter(p);
        EXPECT_EQ(World().shutter_x, c.x) << c.style << " " << c.closed;
        EXPECT_EQ(World().shutter_y, c.y) << c.style << " " << c.closed;
        EXPECT_EQ(p.calls.front(), "clip 18 47 204 118");
        EXPECT_EQ(Of("f10"), (Calls{std::to_string(c.x) + " " + std::to_string(c.y) + " " +
                                    std::to_string(10 * c.style)}));
    }
}

TEST_F(RemodelDraw, TheDoorHoldsTenTicksAndReopensFromWhereItStands) {
    std::vector<int32_t> frames;
    World().doorOpenFlag_ = true;
    for (int32_t tick = 0; tick < 45; ++tick) {
        screen->UpdateAutoDoor();
        frames.push_back(World().autoDoorOpenFrame_);
        if (tick == 33)
            World().doorOpenFlag_ = true;  // a second person, at the closing's fifth tick
    }
    // Open at tick 19, fully open for ticks 19 to 28, closing from 29.
    EXPECT_EQ(frames[0], 1);
    EXPECT_EQ(frames[19], 20);
    EXPECT_EQ(std::count(frames.begin(), frames.begin() + 34, 20), 10);
    EXPECT_EQ(frames[28], 20);
    EXPECT_EQ(frames[29], 19);
    EXPECT_EQ(frames[33], 15);
    EXPECT_EQ(frames[34], 16);  // opening again from 15
    EXPECT_EQ(frames[38], 20);
    EXPECT_EQ(std::count(frames.begin() + 34, frames.end(), 20), 7);

    World().autoDoorOpenFrame_ = 12;
    p.Take();
    GameForm::DrawAutoDoor(p);
    EXPECT_EQ(Of("0"), (Calls{"81 129 0", "132 129 0"}));
}

TEST_F(RemodelDraw, MedalStripAndHintPop) {
    screen->kumaPopMove_ = 0;
    screen->DrawUrsinTalkPop(p);
    EXPECT_EQ(p.Take(), (Calls{"clip 0 201 240 22", "image #6 0 223 0 0 240 22",
                               "text 左ｿﾌﾄｷｰの「改装」で決定します 10 228 17 #f5fff1", "/clip"}));
    screen->kumaPopMove_ = 22;
    screen->DrawUrsinTalkPop(p);
    EXPECT_EQ(Of("6"), (Calls{"0 201 0"}));
    p.Take();

    // One pixel every three frames, repeating every 120.
    World().frameDrawNew_ = 30;
    GameForm::DrawReformTopInfoLoop(p);
    EXPECT_EQ(Of("5"), (Calls{"-10 0 3", "230 0 3", "110 0 3", "350 0 3"}));
    p.Take();
    World().frameDrawNew_ = 360;
    GameForm::DrawReformTopInfoLoop(p);
    EXPECT_EQ(Of("5").at(0), "0 0 3");
    p.Take();

    manager->Push(screen);
    ASSERT_TRUE(screen->IsTopForm());
    screen->DrawMedalReform(p);
    EXPECT_EQ(Of("4"), (Calls{"186 13 0"}));
    EXPECT_FALSE(Of("3").empty());
}

TEST_F(RemodelDraw, AFriendsLevelByHallOfFamePoints) {
    struct Case {
        int32_t points, tables, shelves, kind;
    };
    const Case cases[] = {
        {INT_MIN, 2, 3, 1}, {-1, 2, 3, 1},    {499, 2, 3, 1},   {500, 2, 4, 1},
        {999, 2, 4, 1},     {1000, 3, 4, 5},  {2999, 3, 4, 5},  {3000, 3, 5, 5},
        {9999, 3, 5, 5},    {10000, 4, 6, 3}, {99999, 4, 6, 3}, {100000, 4, 7, 9},
        {INT_MAX, 4, 7, 9},
    };
    for (const Case& c : cases) {
        const auto level = GameForm::GetFriendShopLevel(c.points);
        EXPECT_EQ(level.tables, c.tables) << c.points;
        EXPECT_EQ(level.shelves, c.shelves) << c.points;
        EXPECT_EQ(level.kind, c.kind) << c.points;
    }
    // Shelves fill the back row from the right; the front row's fourth from 4.
    std::array<GameForm::ShelfSpot, 7> spots{};
    std::string shown;
    for (int32_t n : {3, 4, 5, 6, 7}) {
        const int32_t k = GameForm::FriendShelfSpots(n, spots);
        ASSERT_EQ(k, n);
        shown += std::to_string(n) + ":";
        for (int32_t i = 0; i < k; ++i)
            shown +=
                " " + std::to_string(spots[size_t(i)].x) + "," + std::to_string(spots[size_t(i)].y);
        shown += "\n";
    }
    EXPECT_EQ(shown,
              "3: 20,178 60,178 140,178\n"
              "4: 20,178 60,178 140,178 180,178\n"
              "5: 100,142 20,178 60,178 140,178 180,178\n"
              "6: 60,142 100,142 20,178 60,178 140,178 180,178\n"
              "7: 20,142 60,142 100,142 20,178 60,178 140,178 180,178\n");
}

TEST_F(RemodelDraw, AFriendsShopDrawsOnlyTheStylesItsPicturesHave) {
    game::sweets::Sweets sweet;
    // Entrance, pillars, eaves, inner shop, beds, shutter, tables, roof.
    const int32_t good[8] = {1, 2, 3, 8, 4, 5, 6, 7};
    GameForm::DrawFriendShopInterior(p, sweet, good, 300, 100000);
    EXPECT_EQ(p.calls.front(), "origin 0 -13");
    EXPECT_EQ(p.calls[1], "clip 7 39 225 184");
    // Inner shop, entrance floor, roof, pillars, eaves, beds, then the tables.
    EXPECT_EQ(Shown(6), "f12 80 f5 10 f6 70 f7 20 f8 30 f9 40 ");
    EXPECT_EQ(Of("f1").size(), 4u);  // four tables at the top level
    EXPECT_EQ(p.Only("rect"), (Calls{"rect 7 39 224 183 #ad0c08"}));
    EXPECT_EQ(p.calls.back(), "/origin");
    EXPECT_TRUE(Of("f10").empty());  // never the shutter
    p.Take();

    // Styles past the pictures' frames, negative ones and missing entries
    // are left out; the level table still picks a row for any points.
    const int32_t bad[7] = {8, -1, INT_MAX, 9, INT_MIN, 0, 1000};
    GameForm::DrawFriendShopInterior(p, sweet, bad, 300, -5);
    for (const char* tex : {"f1", "f5", "f6", "f7", "f8", "f9", "f11", "f12"})
        EXPECT_TRUE(Of(tex).empty()) << tex;
    EXPECT_EQ(p.Only("rect").size(), 1u);
    p.Take();
    GameForm::DrawFriendShopInterior(p, sweet, std::span<const int32_t>(), 300, 0);
    EXPECT_EQ(p.Only("rect").size(), 1u);
}

}  // namespace
}  // namespace sweetshop::test
