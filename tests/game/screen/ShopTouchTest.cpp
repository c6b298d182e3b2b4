// Touch on the shop view as scripts of host touches: each frame the host's
// input goes through the touch conversion into the game view, which offers
// it to the screen through the areas the screen's draw pass registered
// (game height 300). The floor is a few persons the case puts on the
// game record's lists.

#include <string>
#include <vector>

#include "framework/input/InputHooks.h"
#include "framework/input/SurfaceManager.h"
#include "framework/input/TouchInput.h"
#include "framework/render/Canvas.h"
#include "game/data/ShopObjects.h"
#include "game/persons/Human.h"
#include "game/save/SaveParts.h"
#include "game/screen/ShopTouchFloor.h"
#include "game/windows/manage/StaffWindows.h"
#include "host/headless/ScriptedInput.h"
#include "tests/game/screen/ScreenFixture.h"

namespace sweetshop::test {
namespace {

using game::screen::ShopTouchFloor;
using game::windows::WindowKinds;
using tovel::vanta::ui::Canvas;

constexpr int32_t kH = 300;

// The view alone on the screen; every key Canvas sends is kept.
class TouchSurfaces final : public tovel::vanta::ui::SurfaceManagerBase {
  public:
    explicit TouchSurfaces(GameView& view) { surfaceList_.push_back(&view); }
    void AdjustSurfaceLayout() override {
        surfaceList_[0]->SetLocation(0, 0);
        surfaceList_[0]->SetSize(240, kH);
        surfaceList_[0]->SetScaleRatio(100);
    }
    void OnKeyDown(int32_t bits) override {
        keys.push_back(bits);
        SurfaceManagerBase::OnKeyDown(bits);
    }
    std::vector<int32_t> keys;
};

// One scripted touch: a press, a move of the pressed finger, a release.
struct Act {
    enum Kind { Down, Move, Up } kind;
    int32_t x = 0, y = 0;  // view pixels (the release stays where the finger is)
};

class ShopTouch : public ScreenTest {
  protected:
    ShopTouch() {
        GameView::SetInstance(&touchView);
        GameView::ForgetProcess();
        tovel::vanta::ui::SetSurfaceManager(&surfaces);
        surfaces.AdjustSurfaceLayout();
        tovel::vanta::ui::TouchInput::Get().totalFrames = [this] { return frame_ + 100; };
        input = static_cast<host::headless::ScriptedInput*>(&headless.host.GetInput());
        manager->Push(screen);
        At(3, 10);
        Frames(2);
    }
    ~ShopTouch() override {
        Held().humans_.clear();
        Held().clerk_.clear();
        tovel::vanta::ui::SetSurfaceManager(nullptr);
        tovel::vanta::ui::TouchInput::Get().totalFrames = nullptr;
        GameView::ForgetProcess();
    }

    // The view y of a floor y at this game height.
    static int32_t ViewY(int32_t floorY) {
        return floorY + (kH - 354) / 2 + 6 + World().ANDROID_Y_ADJUST;
    }
    // A host frame: the script's touches converted and offered to the
    // areas of the last pass, then the screen's pass registers again.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock_ += 1.0 / 30;
            input->BeginFrame(headless.host.Script(), frame_, clock_);
            surfaces.DoEvents();
            tovel::vanta::ui::TouchInput::Get().OnInputUpdate();
            surfaces.ClearTouchComponent();
            surfaces.BeginTouchRegist(nullptr);
            // As GameForm::Draw sizes the view before its layers.
            World().VIEW_W = 240;
            World().VIEW_H = kH - 24;
            screen->_draw(Canvas::GetInstance()->BeginPaint());
            Canvas::GetInstance()->EndPaint();
            surfaces.EndTouchRegist(nullptr);
            ++frame_;
        }
    }
    void Play(std::initializer_list<Act> acts) {
        auto& script = headless.host.Script();
        for (const Act& a : acts) {
            const float hy = float(kH - a.y);
            switch (a.kind) {
                case Act::Down:
                    script.TouchDown(frame_, 0, float(a.x), hy);
                    break;
                case Act::Move:
                    script.TouchMove(frame_, 0, float(a.x), hy);
                    break;
                case Act::Up:
                    script.TouchUp(frame_, 0);
                    break;
            }
            Frames(3);
        }
    }
    void Tap(int32_t x, int32_t y) { Play({{Act::Down, x, y}, {Act::Up, x, y}}); }
    static game::save::HeldWorld& Held() { return game::save::HeldWorld::Get(); }
    static core::Ref<game::persons::Human> OnFloor(float x, float y, int32_t id, bool clerk) {
        auto h = core::New<game::persons::Human>();
        h->x_ = x;
        h->y_ = y;
        h->id_ = id;
        h->flagClerk_ = clerk;
        h->exist_ = true;
        return h;
    }
    // A customer of the pool (entry i; the entries before it hold nobody)
    // and a clerk, feet at floor (x, y).
    void Customer(size_t i, float x, float y, int32_t id = 30) {
        if (Held().humans_.size() <= i)
            Held().humans_.resize(i + 1);
        Held().humans_[i] = OnFloor(x, y, id, false);
    }
    void Clerk(float x, float y, int32_t id = 2) {
        Held().clerk_.push_back(OnFloor(x, y, id, true));
    }
    // The windows opened since the last look, closed again.
    std::vector<std::string> Windows() {
        std::vector<std::string> out;
        for (const auto& l : Take())
            if (l.rfind("window", 0) == 0)
                out.push_back(l);
        CloseOpened();
        return out;
    }
    int32_t SelectKeys() {
        int32_t n = 0;
        for (int32_t k : std::exchange(surfaces.keys, {}))
            n += k == Canvas::KEY_SELECT;
        return n;
    }
    void ShelfSelected(int32_t shelf) {
        World().selectChelfFlag_ = World().beforeSelectChelfFlag_ = true;
        World().selectShelf_ = World().nowSelectShelf = shelf;
        World().nowTouchSelectIn_ = -1;
    }

    GameView touchView;
    TouchSurfaces surfaces{touchView};
    host::headless::ScriptedInput* input = nullptr;
    int frame_ = 0;
    double clock_ = 0;
};

TEST_F(ShopTouch, APressInTheSmallHoursBringsTheClockToElevenPastFour) {
    struct Case {
        int32_t hh, mm;
        bool boardGame;
        int32_t raw;  // the raw clock after the press
    };
    for (const Case& c :
         {Case{3, 0, false, 60290}, Case{4, 30, false, 64800}, Case{3, 0, true, 43200}}) {
        At(3, c.hh, c.mm);
        World().sugorokuNow_ = c.boardGame;
        Tap(120, 100);
        EXPECT_EQ(Int(AppData::SAVEI_TIME), c.raw) << c.hh << ":" << c.mm;
    }
    World().sugorokuNow_ = false;
    At(3, 3);
    Tap(120, 100);
    EXPECT_EQ(A().GetTime(), 4 * 3600 + 11 * 60 + 12);
}

TEST_F(ShopTouch, APersonIsPickedStrictlyInsideTheRectangleAboveItsFeet) {
    World().selectChelfRealTime_ = true;
    Customer(30, 120, 170);
    // 28 x 40 with its top 34 above the feet, borders excluded.
    struct Case {
        int32_t x, y;
        int32_t pick;
    };
    for (const Case& c :
         {Case{104, 150, -1}, Case{105, 150, 30}, Case{131, 150, 30}, Case{132, 150, -1},
          Case{120, 136, -1}, Case{120, 137, 30}, Case{120, 175, 30}, Case{120, 176, -1}}) {
        EXPECT_EQ(screen->GetHuman(c.x, c.y), c.pick) << c.x << "," << c.y;
        EXPECT_EQ(screen->testHumanX, 104);
        EXPECT_EQ(screen->testHumanY, 136);
    }
    // The same through a press on the view.
    Play({{Act::Down, 104, ViewY(150)}});
    EXPECT_EQ(World().touchHuman_, -1);
    Play({{Act::Up, 104, ViewY(150)}});
    World().selectChelfFlag_ = false;
    Play({{Act::Down, 105, ViewY(150)}});
    EXPECT_EQ(World().touchHuman_, 30);
    EXPECT_EQ(World().touchHumanTime, 12);
}

TEST_F(ShopTouch, TheNearerFeetWinAndOnATieThePoolsEarlierPerson) {
    Customer(40, 118, 160, 40);
    Customer(41, 124, 158, 41);
    EXPECT_EQ(screen->GetHuman(123, 150), 41);
    EXPECT_EQ(screen->GetHuman(117, 152), 40);
    // Equal distances: the earlier pool entry, then any clerk.
    Held().humans_.clear();
    Clerk(120, 160);
    Customer(50, 120, 160, 50);
    Customer(51, 120, 160, 51);
    EXPECT_EQ(screen->GetHuman(120, 150), 50);
    Held().humans_.clear();
    EXPECT_EQ(screen->GetHuman(120, 150), ShopTouchFloor::kClerkPick);
}

TEST_F(ShopTouch, WithAShelfSelectedTheShelfZoneWinsOverAPersonInIt) {
    ShelfSelected(0);
    Customer(30, 80, 150);
    Customer(31, 80, 210);
    Play({{Act::Down, 80, ViewY(130)}});
    EXPECT_EQ(World().touchHuman_, -1);
    EXPECT_EQ(World().selectShelf_, 5);
    Play({{Act::Up, 80, ViewY(130)}});
    Play({{Act::Down, 80, ViewY(190)}});
    EXPECT_EQ(World().touchHuman_, 31);
    EXPECT_EQ(World().selectShelf_, 5);
}

TEST_F(ShopTouch, ShelfTapsSelectAndASecondTapOnTheSelectedOneActs) {
    game::data::ShopObjects::Get().shelf_[2].available_ = true;
    ShelfSelected(2);
    const int32_t front = ViewY(170);
    // Pressed and released on the selected shelf: its action.
    Tap(160, front);
    EXPECT_EQ(SelectKeys(), 1);
    EXPECT_EQ(World().selectShelf_, 2);
    // Pressed on 2 and released on 3 (the zones meet between x 180 and 181).
    Play({{Act::Down, 180, front}, {Act::Move, 181, front}, {Act::Up, 181, front}});
    EXPECT_EQ(World().selectShelf_, 3);
    EXPECT_EQ(SelectKeys(), 0);
    // A tap on another shelf only selects it; on the selected one it acts.
    Tap(160, front);
    EXPECT_EQ(World().selectShelf_, 2);
    EXPECT_EQ(SelectKeys(), 0);
    Tap(160, front);
    EXPECT_EQ(SelectKeys(), 1);
    // Dragged over shelf 6 and back: the press no longer acts.
    Play({{Act::Down, 160, front},
          {Act::Move, 120, ViewY(130)},
          {Act::Move, 160, front},
          {Act::Up, 160, front}});
    EXPECT_EQ(World().selectShelf_, 2);
    EXPECT_EQ(SelectKeys(), 0);
}

TEST_F(ShopTouch, APressOffEveryShelfStartsSelectionAndTheNextOneEndsIt) {
    World().selectChelfRealTime_ = false;
    const int32_t gap = ViewY(170);  // x 120: between the front row's shelves
    Tap(120, gap);
    EXPECT_TRUE(World().selectChelfFlag_);
    EXPECT_EQ(screen->GetState(), GameForm::STATE_SELECT_SHELF);
    EXPECT_EQ(World().flashShopArea_, 5);
    EXPECT_EQ(SelectKeys(), 0);
    Tap(120, gap);
    EXPECT_FALSE(World().selectChelfFlag_);
    EXPECT_EQ(screen->GetState(), GameForm::STATE_MAIN);
    // A shutter on its way keeps selection off.
    SetInt(AppData::SAVEI_DRAW_SHUTTER_FRAME, 1);
    Tap(120, gap);
    EXPECT_FALSE(World().selectChelfFlag_);
}

TEST_F(ShopTouch, MenuBarTabsOpenOnThePressAndCloseOnTheSecondTap) {
    const int32_t bar = kH - 20;
    struct Case {
        bool item;
        int32_t x;
        int32_t tab;  // -1: nothing opens
    };
    for (const Case& c : {Case{false, 100, -1}, Case{false, 150, 3}, Case{false, 20, 0},
                          Case{false, 239, 4}, Case{true, 100, 2}, Case{true, 150, 3}}) {
        c.item ? Own(67) : Disown(67);
        GameForm::CloseMainAndSubMenu();
        Play({{Act::Down, c.x, bar}});
        EXPECT_EQ(World().nowAndroidMenuSelect_, c.tab) << c.x << (c.item ? " item" : "");
        EXPECT_EQ(World().mainMenuOn_, c.tab >= 0);
        Play({{Act::Up, c.x, bar}});
        EXPECT_EQ(World().nowAndroidMenuSelect_, c.tab) << "the first release keeps it open";
    }
    // Open on tab 3: a second tap closes it, a tap on another tab moves there.
    Disown(67);
    Tap(150, bar);
    EXPECT_EQ(World().nowAndroidMenuSelect_, -1);
    EXPECT_FALSE(World().mainMenuOn_);
    Tap(150, bar);
    EXPECT_EQ(World().nowAndroidMenuSelect_, 3)
        << "the finger's leaving forgets the open tab's press";
    World().subMenuSelect_ = 2;
    Tap(20, bar);
    EXPECT_EQ(World().nowAndroidMenuSelect_, 0);
    EXPECT_EQ(World().subMenuSelect_, -1);
    // A drag over the bar moves the open tab by the release columns.
    Play({{Act::Down, 20, bar}, {Act::Move, 130, bar}});
    EXPECT_EQ(World().nowAndroidMenuSelect_, 3);
    EXPECT_EQ(World().nowMainMenuTouchIn_, -1);
    Play({{Act::Up, 130, bar}});
    EXPECT_EQ(World().nowAndroidMenuSelect_, 3) << "the drag cancelled the closing tap";
}

class ShopCommands : public ShopTouch {
  protected:
    ShopCommands() {
        World().nowBottomInfoMode = WorldState::BOTTOM_DATA_MODE_EIGYOU;
        World().command_select = 0;
        // Ten customers who may come: the call brings one in at once.
        for (int32_t id = 21; id <= 30; ++id)
            Person(id).comeAmountLimit_ = 1;
        AppData::Context().nowWeek_ = AppData::WEEK_SUNDAY;
    }
    static constexpr int32_t kY = kH - 20;
    void Medals(int32_t n) {
        A().SubMedal(A().GetMedal());
        A().AddMedal(n);
    }
    // The customers the calls brought in since the last look; they leave.
    int32_t ComeShops() {
        int32_t n = 0;
        for (int32_t id = 21; id <= 30; ++id) {
            n += Person(id).exist_;
            Person(id).exist_ = false;
        }
        return n;
    }
};

TEST_F(ShopCommands, TheFirstTapSelectsACommandAndATapOnTheSelectedOneRunsIt) {
    Medals(5);
    Tap(90, kY);
    EXPECT_EQ(World().command_select, 1);
    EXPECT_EQ(ComeShops(), 0);
    EXPECT_EQ(A().GetMedal(), 5);
    Tap(90, kY);
    EXPECT_EQ(ComeShops(), 1);
    EXPECT_EQ(A().GetMedal(), 4);
    EXPECT_EQ(World().beforeSelectCommand_, -1);
    // Pressed on the selected one and dragged onto another: nothing runs.
    Play({{Act::Down, 90, kY}, {Act::Move, 150, kY}, {Act::Up, 150, kY}});
    EXPECT_EQ(World().command_select, 2);
    EXPECT_EQ(ComeShops(), 0);
    EXPECT_EQ(A().GetMedal(), 4);
}

TEST_F(ShopCommands, OnTheSecondRunWeekdayTheCallRunsTwiceAndTheRestockOnce) {
    AppData::Context().nowWeek_ = AppData::WEEK_THURSDAY;
    ASSERT_TRUE(AppData::WeeklyBonusNow(3));
    Medals(1);
    Tap(90, kY);
    Tap(90, kY);
    // Two customers at the door, the second by the free run (a lane lower).
    ASSERT_TRUE(Person(21).exist_ && Person(22).exist_);
    EXPECT_EQ(Person(22).y_ - Person(21).y_, 3);
    EXPECT_EQ(ComeShops(), 2);
    EXPECT_EQ(A().GetMedal(), 0);
    Take();
    // The restock of two shelves short of goods costs one medal, once.
    auto& shelves = game::data::ShopObjects::Get().shelf_;
    for (size_t i : {0, 1}) {
        shelves[i].available_ = true;
        shelves[i].amountsOfGoods_ = 7;
        shelves[i].maxAmountsOfGoods_ = 10;
    }
    Medals(3);
    Tap(150, kY);
    Tap(150, kY);
    EXPECT_EQ(A().GetMedal(), 2);
    EXPECT_GT(shelves[0].jumpTime_, 0);
    // Too few medals: nothing, and the command is no longer armed.
    Medals(0);
    Tap(90, kY);
    Tap(90, kY);
    EXPECT_EQ(ComeShops(), 0);
    EXPECT_EQ(World().beforeSelectCommand_, -1);
}

TEST_F(ShopCommands, TheCommandWindowTakesTouchesFromEightUntilTen) {
    struct Case {
        int32_t hh, mm;
        int32_t selected;
    };
    for (const Case& c : {Case{7, 59, 0}, Case{8, 0, 2}, Case{21, 59, 2}, Case{22, 0, 0}}) {
        World().command_select = 0;
        At(3, c.hh, c.mm);
        Play({{Act::Down, 150, kY}});
        EXPECT_EQ(World().command_select, c.selected) << c.hh << ":" << c.mm;
        Play({{Act::Up, 150, kY}});
    }
}

TEST_F(ShopTouch, PersonsOpenTheirWindowsOnReleaseUnlessBehindTheShutter) {
    World().selectChelfRealTime_ = true;
    Customer(30, 60, 170, 33);
    Clerk(160, 150, 9);
    World().clerkManage_[0] = 1;
    World().clerkManage_[1] = 9;
    Take();
    Play({{Act::Down, 60, ViewY(160)}});
    EXPECT_TRUE(Windows().empty()) << "the press only picks";
    Play({{Act::Up, 60, ViewY(160)}});
    EXPECT_EQ(Windows(), std::vector<std::string>{"window 32 "});
    EXPECT_EQ(SubForm::Shared().core.humanId_, 33);
    EXPECT_EQ(World().touchHuman_, 30) << "a customer's pick runs out with its ticks";
    for (int i = 0; i < 12; ++i)
        GameForm::UpdateTouchHumanCount();
    EXPECT_EQ(World().touchHuman_, -1);

    Tap(160, ViewY(140));
    EXPECT_EQ(Windows(), std::vector<std::string>{"window 14 "});
    EXPECT_EQ(SubForm::Shared().core.humanId_, 9);
    EXPECT_EQ(SubForm::Shared().manage.clerkSelectNow_, 1);
    EXPECT_EQ(World().touchHuman_, -1);

    // A closed shutter (vertical, all the way down) hides both.
    SetInt(AppData::SAVEI_DRAW_SHUTTER_FRAME, 100);
    World().shutter_x = 18;
    World().shutter_y = 46;
    Tap(60, ViewY(160));
    Tap(160, ViewY(140));
    EXPECT_TRUE(Windows().empty());
}

TEST_F(ShopTouch, AnOpenHorizontalShutterHidesNobodyAtTheLeftEdge) {
    World().selectChelfRealTime_ = true;
    Customer(30, 10, 185, 33);
    Customer(31, 150, 150, 34);
    // Half open: its rectangle reaches x 120 from the left.
    struct Case {
        int32_t frame, shutterX;
        int32_t left, right;  // picks of the two
    };
    for (const Case& c : {Case{0, -187, 30, 31}, Case{50, -85, 30, 31}, Case{100, 18, 30, -1}}) {
        SetInt(AppData::SAVEI_DRAW_SHUTTER_FRAME, c.frame);
        World().shutter_x = c.shutterX;
        World().shutter_y = 47;
        Play({{Act::Down, 10, ViewY(175)}});
        EXPECT_EQ(World().touchHuman_, c.left) << c.frame;
        Play({{Act::Up, 10, ViewY(175)}});
        World().touchHuman_ = -1;
        Windows();
        Play({{Act::Down, 150, ViewY(140)}});
        EXPECT_EQ(World().touchHuman_, c.right) << c.frame;
        Play({{Act::Up, 150, ViewY(140)}});
        World().touchHuman_ = -1;
        Windows();
    }
    // Half open it covers its part of the front.
    SetInt(AppData::SAVEI_DRAW_SHUTTER_FRAME, 50);
    World().shutter_x = -85;
    Customer(32, 60, 150, 35);
    Play({{Act::Down, 60, ViewY(140)}});
    EXPECT_EQ(World().touchHuman_, -1);
}

TEST_F(ShopTouch, ADragCancelsThePickAndTheTouchValuesReachTheScreensFields) {
    World().selectChelfRealTime_ = true;
    Customer(30, 120, 170);
    Play({{Act::Down, 120, ViewY(160)}, {Act::Move, 130, ViewY(160)}, {Act::Up, 130, ViewY(160)}});
    EXPECT_EQ(World().touchHuman_, -1);
    EXPECT_TRUE(Windows().empty());

    struct Case {
        int32_t kind;
        int32_t* field;
    };
    for (const Case& c : {Case{GameView::VALUE_SELECT_INTERIOR, &World().reformSelect_},
                          Case{GameView::VALUE_GAME_MAIN_MENU_SELECT, &World().mainMenuSelect_},
                          Case{GameView::VALUE_GAME_SUB_MENU_SELECT, &World().subMenuSelect_}}) {
        screen->SetTouchValue(c.kind | 3, 4);
        EXPECT_EQ(*c.field, 4) << std::hex << c.kind;
        *c.field = 6;
        EXPECT_EQ(screen->GetTouchValue(c.kind | 9, 0), 6);
    }
}

}  // namespace
}  // namespace sweetshop::test
