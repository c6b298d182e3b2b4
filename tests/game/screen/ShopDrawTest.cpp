// The shop screen's frame: the layers of each page and mode in their order,
// the letterbox bands, the floor flash, the shop effect queue, the pop-up
// line, and the automatic save of a suspend that fails.

#include <stdexcept>

#include "game/screen/ShopDrawCalls.h"
#include "game/state/StateLinks.h"
#include "tests/game/screen/SceneFixture.h"
#include "tests/game/state/DrawingFixture.h"

namespace sweetshop::test {
namespace {

using game::screen::ShopDrawCalls;
using Lines = std::vector<std::string>;

// Every layer of a frame as a line; draws nothing.
class LayerLog final : public ShopDrawCalls {
  public:
    using G = Graphics*;
    using F = game::screen::GameForm&;
    void AddCameraTouch(F, G, bool follow) override { L(follow ? "camera follow" : "camera"); }
    void AddTopBarKeyTouch(F, G) override { L("top key"); }
    void AddTripLineTouch(F, G, int32_t y) override { L("trip key " + std::to_string(y)); }
    void DrawCustomerAll(F, G) override { L("customers"); }
    void DrawTopBar(F, G) override { L("top bar"); }
    void DrawSceneCopy(F, G) override { L("scene"); }
    void DrawMedal(F, G, int32_t, int32_t) override { L("medal"); }
    void DrawPlatinumMedal(F, G, int32_t, int32_t) override { L("tickets"); }
    void DrawMedal2(F, G, int32_t, int32_t) override { L("medal2"); }
    void DrawPlatinumMedal2(F, G, int32_t, int32_t) override { L("tickets2"); }
    void DrawMakePoint(F, G, int32_t, int32_t) override { L("make point"); }
    void DrawHealMakePointEffect(F, G) override { L("heal"); }
    void SetShowMakePointTime(int32_t) override { L("show make point"); }
    void SetTouchHealMakePoint(F, G) override { L("heal key"); }
    void DrawYohaku(F, G, int32_t h) override { L("bands " + std::to_string(h)); }
    void DrawReformBack(F, G) override { L("reform back"); }
    void DrawReformInner(F, G) override { L("reform inner"); }
    void DrawReformFront(F, G) override { L("reform front"); }
    void DrawReformButtons(F, G) override { L("reform buttons"); }
    void DrawReformMedal(F, G) override { L("reform medal"); }
    void DrawReformStrip(F, G) override { L("reform strip"); }
    void DrawReformHint(F, G) override { L("reform hint"); }
    void DrawMonthlyNewsOnlyString(F, G, bool dark) override { L(dark ? "news dark" : "news"); }
    void DrawBurstMedal(F, G, int32_t) override { L("bursts"); }
    void DrawCommandWindowOnlyString(F, G) override { L("command texts"); }
    void DrawBottomInfo(F, G, int32_t y) override { L("bottom " + std::to_string(y)); }
    void DrawPopup(F, G) override { L("popup"); }
    void DrawTresureEventBottom(F, G) override { L("treasure"); }
    void DrawSalesInfo(F, G) override { L("sales"); }
    void DrawCustomerFriendId(F, G) override { L("friend ids"); }
    void DrawMainMenu(F, G) override { L("menu"); }
    bool CheckMoveFirstActDone() override { return true; }
    void L(const std::string& s) { lines.push_back(s); }
    Lines lines;
};

class ShopDrawTest : public ScreenTest {
  protected:
    ShopDrawTest() {
        ShopDrawCalls::Install(&log);
        manager->Push(screen);
    }
    ~ShopDrawTest() override { ShopDrawCalls::Install(nullptr); }
    Lines Frame() {
        log.lines.clear();
        screen->_draw(nullptr);
        return log.lines;
    }
    LayerLog log;
};

TEST_F(ShopDrawTest, ShopPageLayersInOrder) {
    ASSERT_TRUE(screen->IsTopForm());
    EXPECT_EQ(Frame(), (Lines{"camera", "top key", "top bar", "scene", "medal", "tickets",
                              "make point", "heal", "news", "bursts", "command texts", "popup",
                              "treasure", "sales", "menu"}));
}

TEST_F(ShopDrawTest, PagesAndModesDropTheirLayers) {
    screen->mainPage_ = GameForm::MAINPAGE_CUSTOMER;
    EXPECT_EQ(Frame(), (Lines{"customers", "menu"}));
    screen->mainPage_ = GameForm::MAINPAGE_SUCRET;
    EXPECT_EQ(Frame(), (Lines{"top bar", "menu"}));  // and no touch area

    screen->mainPage_ = GameForm::MAINPAGE_SHOP;
    World().nowReformMode_ = true;
    World().showMakePoint_ = 5;
    EXPECT_EQ(Frame(), (Lines{"top bar", "medal", "tickets", "make point", "heal", "bands 300",
                              "reform back", "reform inner", "reform front", "reform buttons",
                              "reform medal", "reform strip", "reform hint", "command texts",
                              "popup", "treasure", "sales", "menu"}));
    World().nowReformMode_ = false;
    const Lines shop = Frame();
    EXPECT_EQ(shop.back(), "heal key");
}

TEST_F(ShopDrawTest, SelectedShelfShowsTheBottomInformationHigherWhileTheTruckRuns) {
    World().selectChelfFlag_ = true;
    auto bottom = [&] {
        Lines out;
        for (const auto& l : Frame())
            if (l.rfind("bottom", 0) == 0 || l == "top key")
                out.push_back(l);
        return out;
    };
    EXPECT_EQ(bottom(), (Lines{"bottom 0"}));  // no top-bar key while a shelf is selected
    World().now_mail_order = 3;  // a mail order under way lifts the bottom information
    EXPECT_EQ(bottom(), (Lines{"bottom -17"}));
    SetInt(AppData::SAVEI_PREPARE_PHASE_NOW, 1);
    EXPECT_TRUE(bottom().empty());
}

TEST_F(ShopDrawTest, TripLineKeyFollowsThePopupOffsetAndTheBoardGame) {
    World().showMoveSellInfo_ = true;
    World().popY = 4;
    World().command_off_y = 20;
    auto key = [&] {
        for (const auto& l : Frame())
            if (l.rfind("trip key", 0) == 0)
                return l;
        return std::string();
    };
    EXPECT_EQ(key(), "trip key 215");  // 4 + 300 - 20 - 69
    World().sugorokuNow_ = true;
    EXPECT_EQ(key(), "trip key 185");
    World().nowReformMode_ = true;
    EXPECT_EQ(key(), "");
}

TEST_F(ShopDrawTest, OpenMenuTabRedrawsTheCountersAboveTheMenu) {
    World().nowAndroidMenuSelect_ = 2;
    const Lines f = Frame();
    const Lines tail(f.end() - 7, f.end());
    EXPECT_EQ(tail, (Lines{"treasure", "show make point", "make point", "medal2", "tickets2",
                           "sales", "menu"}));
}

TEST(ShopDrawPieces, LetterboxBandsByGameHeight) {
    struct Row {
        int32_t h;
        Calls fills;
    };
    const Row rows[] = {
        {329, {}},
        {330, {"fill 0 0 240 0 #161616", "fill 0 277 240 0 #7d7774"}},
        {350, {"fill 0 0 240 10 #161616", "fill 0 287 240 10 #7d7774"}},
    };
    for (const Row& r : rows) {
        RecordingPainter p;
        GameForm::DrawYohaku(p, r.h);
        EXPECT_EQ(p.Only("fill"), r.fills) << r.h;
    }
}

class ShopFlashTest : public ScreenTest {};

TEST_F(ShopFlashTest, FlashStartsThinAndStrongAndEndsWideAndFaint) {
    World().flashShopArea_ = 0;
    SetInt(AppData::SAVEI_DRAW_SHUTTER_FRAME, 0);
    GameForm::SetFlashShopArea();
    ASSERT_EQ(World().flashShopArea_, 5);
    RecordingPainter p;
    GameForm::DrawFlashShopArea(p);
    EXPECT_EQ(p.Take(),
              (Calls{"mode 1 135 120", "fill 14 42 4 127 #ffffd2", "fill 221 42 4 127 #ffffd2",
                     "fill 18 42 203 4 #ffffd2", "fill 18 165 203 4 #ffffd2", "/mode"}));
    for (int i = 0; i < 4; ++i)
        GameForm::UpdateFlashShopArea();
    GameForm::DrawFlashShopArea(p);
    EXPECT_EQ(p.Take(),
              (Calls{"mode 1 20 235", "fill 6 34 12 143 #ffc858", "fill 221 34 12 143 #ffc858",
                     "fill 18 34 203 12 #ffc858", "fill 18 165 203 12 #ffc858", "/mode"}));
    GameForm::UpdateFlashShopArea();
    GameForm::DrawFlashShopArea(p);
    EXPECT_TRUE(p.Take().empty());
}

TEST_F(ShopFlashTest, NoFlashWhileTheShutterIsDown) {
    World().flashShopArea_ = 0;
    SetInt(AppData::SAVEI_DRAW_SHUTTER_FRAME, 1);
    GameForm::SetFlashShopArea();
    EXPECT_EQ(World().flashShopArea_, 0);
}

class ShopEffectTest : public ScreenTest {
  protected:
    ShopEffectTest() { GameForm::ClearEffect(); }
};

TEST_F(ShopEffectTest, ThirtyThreeEffectsKeepTheFirstThirtyTwo) {
    for (int32_t i = 0; i < 33; ++i)
        GameForm::SetEffect(0, 100 + i, 30);
    EXPECT_EQ(World().effectValue_[0], 100);
    EXPECT_EQ(World().effectValue_[31], 131);
    GameForm::UpdateEffect(false);
    EXPECT_EQ(World().effectFrame_[31], 29);
}

TEST_F(ShopEffectTest, EqualEntriesLeaveInTheOrderTheyCame) {
    std::vector<int32_t> gone;
    for (int32_t tick = 0; tick < 40; ++tick) {
        if (tick < 3)
            GameForm::SetEffect(0, tick, 30);
        const int32_t first = World().effectValue_[0];
        GameForm::UpdateEffect(true);
        if (World().effectValue_[0] != first)
            gone.push_back(first);
    }
    EXPECT_EQ(gone, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(World().effect_[0], WorldState::EFFECT_EMPTY);
}

TEST_F(ShopEffectTest, OneSlotRunningOutDropsSlotZeroInTheMainLoop) {
    GameForm::SetEffect(0, 1, 30);
    GameForm::SetEffect(0, 2, 0);  // runs out first
    GameForm::UpdateEffect(true);
    EXPECT_EQ(World().effectValue_[0], 2);  // the longer entry in slot 0 went
    GameForm::ClearEffect();
    GameForm::SetEffect(0, 1, 30);
    GameForm::SetEffect(0, 2, 0);
    GameForm::UpdateEffect(false);
    EXPECT_EQ(World().effectValue_[0], 1);
    EXPECT_EQ(World().effect_[1], WorldState::EFFECT_EMPTY);
}

TEST_F(ShopDrawTest, PopupLineRisesWithTheTreasureBarAndFollowsTheCommandWindow) {
    RecordingPainter p;
    World().VIEW_W = 240;
    screen->DrawPopup(p);
    EXPECT_EQ(p.Take(), (Calls{"clip 0 225 240 22", "/clip"}));
    EXPECT_EQ(GameForm::PopupLineY(), 188);
    World().showTresureEventNow_ = true;
    World().command_off_y = 20;
    screen->DrawPopup(p);
    EXPECT_EQ(p.Take(), (Calls{"clip 0 207 240 22", "/clip"}));
    EXPECT_EQ(GameForm::PopupLineY(), 150);
    World().selectChelfFlag_ = true;
    World().selectChelfRealTime_ = false;
    screen->DrawPopup(p);
    EXPECT_TRUE(p.Take().empty());
}

TEST_F(ShopDrawTest, AFailedAutosaveOnSuspendIsToldAtTheNextResume) {
    StateLinks::Get().saveGame = [](bool) { throw std::runtime_error("disk full"); };
    screen->Suspend();  // completes
    EXPECT_TRUE(screen->lastSaveFailed_);
    Take();
    screen->Resume();
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"window 0 " + GameForm::SaveFailedNotice().ToUtf8()}));
    screen->Resume();
    EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace sweetshop::test
