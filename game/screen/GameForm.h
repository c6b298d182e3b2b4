#pragma once
// The shop screen (form id 2): the form that shows the shop, runs the
// simulation and opens every management window above itself. The world it
// runs is WorldState (game/state); this object keeps only its own
// presentation state. Its frame holds the game state's save lock throughout.
//
// The frame update and the simulation tick are FrameUpdate and Tick
// (FrameUpdate.cpp, ShopTick.cpp), the answers to its questions
// ShopDialog.cpp and its sub-menu actions SubMenuActions.cpp. The clock step
// and the hourly schedule are GameClock.cpp and GameSchedule.cpp, the
// remodel Remodel.cpp. The floor's walks and the year's progression they
// call are game/floor's (FloorLists.h, Customers.h, Progress.h).

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "framework/core/JRandom.h"
#include "framework/core/String.h"
#include "framework/render/Image.h"
#include "game/boot/MyFormBase.h"
#include "game/state/AppData.h"
#include "game/state/Painter.h"
#include "game/state/WorldState.h"

namespace tovel::vanta::ui {
class Offscreen;
class TouchEvent;
}  // namespace tovel::vanta::ui

namespace game::sweets {
class Sweets;
}  // namespace game::sweets

namespace game::data {
class ChipModel;
}  // namespace game::data

namespace game::windows {

class SubForm;

}  // namespace game::windows

namespace game::screen {
class GameForm : public boot::MyFormBase {
  public:
    const ::core::String& TypeName() const override {
        static const ::core::String name(u"GameForm");
        return name;
    }

  public:
    static constexpr int32_t STATE_MAIN = state::WorldState::STATE_MAIN;
    static constexpr int32_t STATE_SET_SWEETS = state::WorldState::STATE_SET_SWEETS;
    static constexpr int32_t STATE_INFO_VIEW = state::WorldState::STATE_INFO_VIEW;
    static constexpr int32_t STATE_SELECT_SHELF = state::WorldState::STATE_SELECT_SHELF;
    static constexpr int32_t STATE_PREPARE = state::WorldState::STATE_PREPARE;
    static constexpr int32_t CURSOR_HIDE_WAIT = 30;

    // The clock's frame times and passer counts.
    static constexpr int32_t EARLY_MORNING_FRAME_TIME = 350;
    static constexpr int32_t MORNING_FRAME_TIME = 100;
    static constexpr int32_t AFTERNOON_FRAME_TIME = 95;
    static constexpr int32_t SUCRET_FRAME_TIME = 85;
    static constexpr int32_t EVENING_FRAME_TIME = 95;
    static constexpr int32_t NIGHT_FRAME_TIME = 100;
    static constexpr int32_t CLOSE_FRAME_TIME = 400;
    static constexpr int32_t DEEP_NIGHT_FRAME_TIME = 300;  // 01:00 to 04:59
    static constexpr int32_t PREPARE_FRAME_TIME = 70;
    static constexpr int32_t PASSER_RATIO = 3;
    static constexpr int32_t EARLY_MORNING_PASSER_COUNT = 0, MORNING_PASSER_COUNT = 0,
                             AFTERNOON_PASSER_COUNT = 1, EVENING_PASSER_COUNT = 0,
                             NIGHT_PASSER_COUNT = 0, CLOSE_PASSER_COUNT = 0;
    // The board game's month: four weeks of clock units.
    static constexpr int64_t SUGOROKU_MONTH_UNITS = 345600;
    // Below this the money rescues step in.
    static constexpr int64_t RESCUE_MONEY_LIMIT = 10000;
    static constexpr int32_t RESCUE_MONEY = 50000;
    static constexpr int32_t REFORM_FLASH_FRAMES = 20;

    GameForm();
    ~GameForm() override;

    // A fresh shop screen (AppData::frmGame_).
    static core::Ref<tovel::vanta::form::FormBase> Create();

    core::String ToString() const override;
    bool Init() override;
    void Draw(Graphics* g) override;
    bool Update() override;

    void ChangeState(int32_t state) { ChangeState(state, true); }
    void ChangeState(int32_t state, bool changeSoftKey);
    // The soft keys of a state: its three labels of softLabels_.
    void SetStateSoftLabel(int32_t state);
    int32_t GetState() const { return state_; }

    // The frame update (FrameUpdate.cpp) and one simulation tick
    // (ShopTick.cpp).
    bool FrameUpdate();
    bool Tick(int32_t frameCount);

    // The frame update's payouts and daily checks.
    void AddSlotEstimateMedal();
    void AddSlotEstimateSousakuPointUp();
    void ShowWeeklyBonus();
    void CheckSpecialDayEvent();
    void CheckLoginAmount();
    // The login path of a new real day with `total` login days.
    void LoginPath(int32_t total);

    // The tick's own checks.
    void UpdateNotifyValue();
    void UpdateSales();
    void CheckSuddenEvent();
    bool CheckEntryAward();
    bool CheckAutoDoorOpen();
    // One step of the automatic door: opens over 20 ticks, stays open 10,
    // closes over 20, and opens again from where it stands when asked.
    void UpdateAutoDoor();
    // The door's two wings and the shutter, for the scene's door entry
    // (AutoDoor.cpp). DrawShutter leaves where it drew in shutter_x/_y.
    static void DrawAutoDoor(const state::Paint& g);
    static void DrawShutter(const state::Paint& g);

    // ---- the remodel screen (RemodelDraw.cpp), drawn in this order while
    // remodel mode is on. h is the game height.
    static int32_t ReformBackY(int32_t h);  // the backdrop's b
    static int32_t ReformShopY(int32_t h);  // the shop front's origin o
    static void DrawReformBack(const state::Paint& g);
    static void DrawShopInnerBack(const state::Paint& g, bool marker);
    static void DrawShopBack(const state::Paint& g, bool marker);
    static void DrawShutterInteriorCheck(const state::Paint& g);
    static void DrawSelectInteriorInfo(const state::Paint& g);
    void DrawMedalReform(const state::Paint& g);
    static void DrawReformTopInfoLoop(const state::Paint& g);
    void DrawUrsinTalkPop(const state::Paint& g);
    // Nothing calls it.
    static void DrawReformCost(const state::Paint& g, int32_t x, int32_t y);
    // A part's label is showing its cost instead: a pending change, odd
    // twenty-frame span.
    static bool ReformPartPending(int32_t part);

    // ---- a friend's shop on the friends screen (FriendShop.cpp), from
    // what the online service sends: any points pick a level, styles
    // outside their pictures are left out.
    struct FriendShopLevel {
        int32_t tables, shelves, kind;
    };
    static FriendShopLevel GetFriendShopLevel(int32_t dendouPoint);
    struct ShelfSpot {
        int32_t x, y;
    };
    // Where a friend's shop with that many shelves shows them; the count.
    static int32_t FriendShelfSpots(int32_t shelves, std::array<ShelfSpot, 7>& out);
    static void DrawFriendShopInterior(const state::Paint& g, const sweets::Sweets& friendSweets,
                                       std::span<const int32_t> interiorData, int32_t gameHeight,
                                       int32_t dendouPoint);

    // The dialog step (ShopDialog.cpp).
    bool UpdateDialog();
    // Removing shelf id from sale, as the dialog step and the shelf windows
    // do it; false (and nothing changed) with fewer than two shelves in use.
    static bool RemoveShelf(int32_t id);
    // Every recipe's on-sale mark from the shelves in use.
    static void RecomputeSellingMarks();
    // True when no other shelf in use sells sweet kind `kind`: none for a
    // shelf already taken away (checkId 1, 2), at most the shelf itself
    // while its goods are replaced (3).
    static bool LastKindStock(int32_t kind, int32_t checkId);
    // Friends' sweets on the shelves in use, and whether one more may go on
    // display (one permit each; game/windows/recipe/RecipeLists.cpp).
    static int32_t GetAllShelfFriendAmount();
    static bool CheckSetFriendSetable();

    // Sub-menu actions and small operations (SubMenuActions.cpp).
    void UpdateSubMenuTouch();
    static void CloseMainAndSubMenu();
    static void UpdateTouchHumanCount();
    static void UpdateFlashShopArea();
    void CheckAndChangeSoftShelf(int32_t id);
    static void SwapAllTempNewFlag();
    static void SetSelectChelfFlag(bool set);
    static void CheckInvesst8();
    void CheckCharaMake();
    static void CulcAndSetAndroidYAdjust();
    static int32_t AndroidYAdjust(int32_t height);
    static void InitDiscoverTempItem();
    static void SwapDiscoverTempItemToDiscoverItem();
    static void SetMoveTrackReturn();
    // Label index of the game state's soft-label table as a text ("" outside).
    static core::String SoftLabelText(int32_t index);
    void SetSoftLabels(int32_t left, int32_t right, int32_t third = -1);
    // A talk pushed above the screen (character -1: the assistant).
    void Talk(const core::String& text, int32_t character = -1);

    // One clock step (both arguments are ignored) and the hour's schedule.
    void ProgressTime(int32_t add, int32_t frameCount);
    // The steps every clock step starts with; true when the board game's
    // continue question was asked, which ends the step.
    bool ClockPreSteps();
    void HourlySchedule(int32_t year, int32_t month, int32_t hour);
    // The group customers of the month for popularity sum p and n shelves
    // with new sweets (05:00).
    static int32_t DrawBandAmount(int32_t p, int32_t n);
    // The production contract's monthly fee for save int 38; 0 outside 0..10.
    static int32_t ProductionContractCost(int32_t production);

    // Remodel.
    static int32_t CulcReformCost();
    static void DecideAllReserveInterior();
    static void ExeReform();
    static void InitReserveReform();

    // ---- the shelf places: cursor, attraction, books, interest, the
    // merchant's offers (ShelfBooks.cpp)
    // The keypad cursor over the places while one is chosen or filled.
    void KeyShelfSelect();
    // The same with the preparation phase's vertical moves.
    // Nothing calls it.
    void KeyShelfSelectPrepare();
    static void UpdateLikeScope();
    static bool CheckHaveSetAvailRecipe();
    // The goods of shelf id renamed by the player (the text panel).
    // Nothing calls it: only the information view renames, and nothing shows that view.
    static void RenameShelfSweet(int32_t id);
    static void SetSucretToShelf() {}
    static void AddAvailShelfKind(int32_t kind);
    // The shelf kinds that can be bought.
    static int32_t GetAvailableShelfAmount();
    static void SetMyShopOsusumeSweets(const sweets::Sweets& setSweets);
    // Not the most attractive place: the last one whose attraction rises
    // over its left neighbour's (0 when none does). The customers' shelf
    // choice is built on exactly this, so it stays.
    static int32_t Get1stAtractSheldId();
    // The same scan skipping the first one's place.
    static int32_t Get2ndAtractSheldId();
    // A sale into the books of the shelf's sweet and of its recipe (none
    // for recipe id 100), each capped.
    static void ShelfAddTotalSumMoney(int32_t shelf_id, int32_t addMoney);
    static void ShelfAddTotalSumAmount(int32_t shelf_id, int32_t addAmount);
    // The place ids by this month's sales, ascending, equal sales in place
    // order; the array is reused between calls.
    // Nothing calls it.
    static const std::array<int32_t, 7>& ArrangeShelfSales();
    // The sales campaigns running now, 0..2.
    static int32_t GetNowSales();
    static int32_t CulcAllShelfUpkeepCost();
    static void ResetInterstAll();
    static void UpdateMaterialInterest();
    static void OpenAndSubInterst();
    // Nothing calls these three.
    static void AddInterstAll(int32_t add);
    static void AddInterst(int32_t id, int32_t add);
    static int32_t CheckShelfInterest(int32_t select);
    static int32_t CountShelfNewSweetsAmount();
    // Nothing calls it.
    static int32_t CountNewSweetsAmount();
    // Nothing calls it.
    static int32_t GetDiscoverComboNum();
    // The merchant's offer of more shelf places (20:00) and the rare-dough
    // hint (11:00); their talks open on the game state's shop screen.
    static void CheckShopAddShelfExtend();
    static void CheckHaveMochiMaker();

    // The screen's own random source: the passers-by draw from it. Tests
    // script it (draws come from the function while it is set).
    int32_t NextScreenRandom() { return randomScript_ ? randomScript_() : random_.NextInt(); }
    // The bounded draw (0..n - 1); a script's value is taken as it is.
    int32_t NextScreenRandom(int32_t n) {
        return randomScript_ ? randomScript_() : random_.NextInt(n);
    }
    void SeedRandom(int64_t seed) { random_.SetSeed(seed); }
    std::function<int32_t()> randomScript_;

    // A window the screen opens, pushed directly above it; the window keeps
    // the kind and the text it was opened with.
    void OpenWindow(const core::Ref<windows::SubForm>& window, int32_t kind,
                    const core::String& text);

    // ---- the shop scene (ShopScene.cpp, BottomBars.cpp, StreetAmbience.cpp)
    static constexpr int32_t VIEW_X = 0, VIEW_Y = 24;
    static constexpr int32_t BOTTOM_DATA_HEIGHT = 53;
    static constexpr int32_t TEST_money_frame = 30;
    static constexpr int32_t EFFECT_USE_MONEY = 0, EFFECT_SATISFACTION = 1;
    static constexpr int32_t EFFECT_USE_MONEY_FRAME = 30, EFFECT_SATISFACTION_FRAME = 50;
    static constexpr int32_t COMMAND_RARE_MOCHI = 0, COMMAND_YOBIKOMI = 1, COMMAND_CHARGE = 2,
                             COMMAND_COFFEE = 3;
    // ---- the business commands (BusinessCommands.cpp). The medal price of
    // a command, the restock's by the shelves in use: the command, the touch
    // handler, the texts and the panel all read this one.
    static int32_t CommandMedalPrice(int32_t command);
    void ActMedalActAllShelf(int32_t command, bool noMedal = false);
    static bool CantUseCommandYobikomi();
    static void DoCommandAddRareMochi();
    static void DoCommandYobikomi(bool noMedal = false);
    static void DoCommandCharge();
    static void DoCommandCoffee();
    static void UpdateCommandCharge();
    static void UpdateCommandTime();
    // ---- the keypad on the shop floor (ShopKeypad.cpp): the shutter is
    // still; one tick's keys (frameCount: the tick within the update).
    static bool ModeChangeEnable();
    void MoveCursor2(int32_t frameCount);
    static constexpr int32_t MAINPAGE_SHOP = 0, MAINPAGE_CUSTOMER = 1, MAINPAGE_SUCRET = 2;
    int32_t mainPage_ = MAINPAGE_SHOP;
    // ---- the command window (CommandWindow.cpp): its slide once per tick;
    // a window that is not a menu on top greys the bottom strip; the weekday
    // banner's text 0..6 (empty otherwise).
    void UpdateCommandWindow();
    static bool HideBottomInfo();
    // The board game runs, its month's goal is met, it is in jackpot mode.
    static bool CheckNowSugorokuIs() { return state::WorldState::Get().sugorokuNow_; }
    static bool CheckSugorokuClear() { return state::WorldState::Get().sugorokuNormaClear_; }
    static bool CheckJpModeNowIs() { return state::WorldState::Get().sugorokuJpPoint_ == 5; }
    // The game surface's size, as the view the host gives reports it
    // (GetGameHeight is the part below the top bar).
    static int32_t SurfaceW();
    static int32_t SurfaceH();
    static core::String GetYoubiInfo(int32_t youbi);
    // ---- the top bar and the command window's drawing (TopBar.cpp): the
    // bar, the window's texts over the scene each frame, the whole window
    // (nothing calls it), the weekday banner, the uncalled cost summary and
    // the finger over a shelf (draws nothing).
    void DrawTopBar(const state::Paint& g);
    void DrawCommandWindowOnlyString(const state::Paint& g);
    // Nothing calls it.
    void DrawCommandWindow(const state::Paint& g);
    static void DrawYoubiInfo2(const state::Paint& g, int32_t x, int32_t y, int32_t youbi);
    // Nothing calls it.
    static void DrawPrepareBottomInfo2(const state::Paint& g);
    // Nothing calls it.
    static void DrawFingerShelf(const state::Paint& g);
    static constexpr int32_t TYOUTYO_DIR_LEFT = 0, TYOUTYO_DIR_RIGHT = 1,
                             TYOUTYO_DIR_LEFT_CHANGED = 2, TYOUTYO_DIR_RIGHT_CHANGED = 3;
    static constexpr int32_t TYOUTYO_DEF_F = 192;
    static constexpr int32_t TYOUTYO_COLOR_YELLOW = 0, TYOUTYO_COLOR_WHITE = 1;
    static constexpr int32_t SUZUME_ACT_FLY = 0, SUZUME_ACT_TUIBAMU = 4, SUZUME_ACT_MOVE = 8,
                             SUZUME_ACT_FLYAWAY = 12;
    static constexpr int32_t SUZUME_DIR_RIGHT = 0, SUZUME_DIR_LEFT = 2;

    static void GameScreenLayout(int32_t& width, int32_t& height,
                                 tovel::vanta::ui::Image::Format& format,
                                 tovel::vanta::ui::Image::Filter& filter);
    static bool StaticRender(Graphics* g, tovel::vanta::ui::Offscreen* offscreen);
    // The screen whose scene the off-screen target draws: the last one
    // initialised, while it lives (the target outlives a screen).
    static inline GameForm* sceneOwner_ = nullptr;
    bool RenderGameScreen(Graphics* g, tovel::vanta::ui::Offscreen* offscreen);
    static int32_t GetGameWidth();
    // Nothing calls it.
    static int32_t GetGameHeight();
    static void DrawEffect(const state::Paint& g);

    void DrawBottomInfo(const state::Paint& g, int32_t drawZureY);
    void DrawBottomData(const state::Paint& g);
    // The selected shelf's sweet in detail, in place of the bottom bar while
    // the information view is on (ResultPanel.cpp); temp_loop counts its calls.
    // Nothing calls it: nothing turns the information view on.
    void DrawResultGameForm(const state::Paint& g);
    int32_t temp_loop = 0;
    static void DrawCommandWindowWithoutString(const state::Paint& g);
    static void DrawMonthlyNews(Graphics* g, bool black);
    // Nothing calls it.
    static void DrawFillBlackAlpha(Graphics* g);
    // Nothing calls it.
    void ResetTopBar();

    static void InitBlossom(int32_t i);
    static void InitTyoutyo(int32_t i);
    static void InitVarPass(int32_t i);
    static void InitSuzume(int32_t i);
    static void InitBlossomAll();
    static void InitTyoutyoAll();
    static void InitVarPassAll();
    static void InitSuzumeAll();
    static void SetBlossom(int32_t x, int32_t y);
    static void SetTyoutyo(int32_t x, int32_t y);
    static void SetVarPass(int32_t x, int32_t y, int32_t kind, double speed);
    static void SetSuzume(int32_t x, int32_t y, int32_t endX, int32_t endY);
    static void UpdateBlossom();
    static void UpdateTyoutyo();
    static void UpdateVarPass();
    static void UpdateSuzume();
    static void DrawBlossom(Graphics* g);
    // The street's butterflies, one passer-by and the sparrows, from their
    // scene entries.
    static void DrawTyoutyo(Graphics* g);
    static void DrawVarPass(Graphics* g, int32_t x, int32_t y, int32_t frame, int32_t kind);
    static void DrawSuzume(Graphics* g);
    // The shop is the top form; the top form is a window of this kind.
    bool IsTopForm() const;
    bool TopWindowIs(int32_t kind) const;

    // ---- the frame's drawing and the form slots (ShopDraw.cpp).
    void _draw(Graphics* g);
    void _drawGame(Graphics* g);
    static void DrawYohaku(const state::Paint& g, int32_t game_h);
    void DrawPopup(const state::Paint& g);
    // Where the pop-up line draws its pop-ups.
    static int32_t PopupLineY();
    static void DrawBurstMedal(Graphics* g, int32_t y);
    static void DrawScreenBlack(const state::Paint& g);
    static bool NotDraw();
    static void SetFlashShopArea();
    static void DrawFlashShopArea(const state::Paint& g);
    static void DrawShopInfoFrame(const state::Paint& g);
    static void SetEffect(int32_t effect, int32_t value, int32_t frame);
    static void UpdateEffect(bool main_loop);
    // Nothing calls it.
    static void ClearEffect();
    static void CheckMoveSalesBackBlack();
    static void SetDrawSleepTime(int64_t offlineTime);
    static void DrawSleepTime(const state::Paint& g);
    // Debug builds' overlays and test state (game/debug/DebugOverlays.cpp).
    static void DrawInnerRealTime(Graphics* g);
    static void SetCheckTime();
    static void DrawCheckTime(Graphics* g);
    // Nothing calls it: no developer row turns its switch on.
    static void DebugDrawRival(Graphics* g);
    static void SetFinal();
    // Map-chip hooks: the cursor kept in the game record, the chip's
    // animation number (-1 above 99), and no drawing.
    // Nothing calls it.
    static void SetCursor(int32_t x, int32_t y);
    // Nothing calls it.
    static int32_t GetChipSeb(const data::ChipModel& model);
    static void DrawMapChip(Graphics*, int32_t, int32_t, int32_t, int32_t) {}
    bool Resume() override;
    void Suspend() override;
    bool Finish() override;
    // Nothing calls it.
    int32_t GetHashCode() const override;
    // The top form is a window (form id 4).
    bool TopFormIsWindow() const;
    // The project's notice after a failed automatic save.
    static core::String SaveFailedNotice();
    // The automatic save of the last Suspend failed; told at the next Resume.
    bool lastSaveFailed_ = false;

    // ---- touch on the shop view (ShopTouch.cpp). A pick is what
    // ShopTouchFloor names one: a humans_ entry or kClerkPick + a clerk_ entry.
    bool OnTouchEvent(tovel::vanta::ui::TouchEvent& e) override;
    void OnTouchCamera(int32_t type, int32_t v, tovel::vanta::ui::TouchEvent& e);
    void CheckTouchShelf(int32_t touch_abs_x, int32_t touch_abs_y, int32_t touchType,
                         int32_t touch_screen_x, int32_t touch_screen_y);
    // The nearest person whose rectangle holds the point strictly, the pool
    // before the clerks; -1 none.
    int32_t GetHuman(int32_t x, int32_t y);
    int32_t GetHuman(int32_t x, int32_t y, int32_t px, int32_t py);
    // Debug builds: the last tested point and person rectangle outlined.
    // Nothing calls it.
    void DrawGetHumanTouch(Graphics* g) const;
    int32_t GetTouchValue(int32_t type, int32_t index) override;
    void SetTouchValue(int32_t type, int32_t value) override;
    int32_t testTouchX = 0, testTouchY = 0, testHumanX = 0, testHumanY = 0, testHumanW = 0,
            testHumanH = 0;

    // ---- the main menu (MainMenu.cpp). Pages are 0..4 (the bar's tabs);
    // an entry is its label.
    void DrawMainMenu(const state::Paint& g);
    void DrawMainMenuPage(const state::Paint& g, int32_t page);
    void DrawMainMenu_1(const state::Paint& g) { DrawMainMenuPage(g, 0); }
    void DrawMainMenu_2(const state::Paint& g) { DrawMainMenuPage(g, 1); }
    void DrawMainMenu_3(const state::Paint& g) { DrawMainMenuPage(g, 2); }
    void DrawMainMenu_4(const state::Paint& g) { DrawMainMenuPage(g, 3); }
    void DrawMainMenu_5(const state::Paint& g) { DrawMainMenuPage(g, 4); }
    // The page's shown entries, refilled from the game's progress.
    std::span<const bool> GetNowMenuList(int32_t page);
    std::span<const bool> GetNowMenuList_1() { return GetNowMenuList(0); }
    std::span<const bool> GetNowMenuList_2() { return GetNowMenuList(1); }
    std::span<const bool> GetNowMenuList_3() { return GetNowMenuList(2); }
    std::span<const bool> GetNowMenuList_4() { return GetNowMenuList(3); }
    std::span<const bool> GetNowMenuList_5() { return GetNowMenuList(4); }
    // The label of entry id of a page; "" outside the page.
    static core::String GetMenuText(int32_t page, int32_t id);
    static core::String GetMenuText_1(int32_t id) { return GetMenuText(0, id); }
    static core::String GetMenuText_2(int32_t id) { return GetMenuText(1, id); }
    static core::String GetMenuText_3(int32_t id) { return GetMenuText(2, id); }
    static core::String GetMenuText_4(int32_t id) { return GetMenuText(3, id); }
    static core::String GetMenuText_5(int32_t id) { return GetMenuText(4, id); }
    static bool CheckDrawNewIcon(const core::String& checkStr);
    static void InitAndroidMenuSelect();
    static void SetNotTouchShowMainMenu(bool set);

    // ---- instance fields
    int32_t state_ = STATE_MAIN;
    core::Ref<windows::SubForm> dialog_;
    core::Ref<windows::SubForm> menu_;
    bool updateTopBar_ = false;
    int32_t offYear_ = 0, offMonth_ = 0, offHour_ = 0, offMinute_ = 0, offSeason_ = 0;
    int64_t offMoney_ = 0;
    // DrawBottomInfo's two figures as texts, made again only when a figure
    // changes: the bar is drawn every frame.
    struct FigureText {
        int64_t value = INT64_MIN;
        core::String text;
    };
    FigureText bottomProfit_, bottomSold_;
    int32_t cursorPressCnt_ = 0, cursorHideWait_ = 0;
    int32_t pushCommand_Mochi = 0, pushCommand_Customer = 0, pushCommand_Coffee = 0,
            pushCommand_Charge = 0;
    int32_t drawMonthlySalesFrame_ = 0;
    int32_t reformFlash_ = 0;
    int32_t reformNotTouchFrame_ = 0;
    bool kumaPopShow_ = false;
    int32_t kumaPopMove_ = 0;
    int32_t beforeReformSelect_ = 0;
    int32_t shelfMax_ = 7;
    bool shelfOverWrite_ = false;
    int32_t debugCursorNow_ = 0;
    std::array<bool, 100> comeShopCustomer{};
    core::Ref<core::Object> come_h;  // the last character chosen to arrive (floor rules)
    std::array<int32_t, 64> tempList_avail{}, tempList_tikaku{};
    std::array<int32_t, 84> tempList{};
    std::array<int32_t, 95> checkTempSet{};
    core::Ref<core::Object> rewSweets;  // the sweet of a reward being shown
    int32_t nowBandNumber = 0;
    int32_t mailDrawFrame = 120;
    int32_t SHUTTER_TOUCH_EXPAND_W = 205, SHUTTER_TOUCH_EXPAND_H = 160;
    int32_t menu_x_1 = 0, menu_x_2 = 36, menu_x_3 = 84, menu_x_4 = 132, menu_x_5 = 167;
    int32_t menu_y = 0, menu_step = 26, menu_w = 73, menu_h = 26;
    std::array<bool, 5> nowMenu1_List{}, nowMenu2_List{};
    std::array<bool, 3> nowMenu3_List{};
    std::array<bool, 4> nowMenu4_List{}, nowMenu5_List{};
    std::array<int32_t, 160> kuma_move{};
    // The opening question of a stored preparation phase, asked from the
    // tick and answered by the dialog step.
    bool openQuestion_ = false;
    int32_t slowCount_ = 0;
    // Tickets granted by notifications on real day notifyDay_.
    int32_t notifyDay_ = -1, notifyGranted_ = 0;
    int64_t todaySecond_ = -2;    // the device second of the last SetTodayWeek
    bool doorCloseFlag_ = false;  // the door is closing

  private:
    // The command window's texts, with its sprites for the whole window.
    void DrawCommandTexts(const state::Paint& g, bool sprites);
    void FireCountdowns();
    // The handler's three kinds of event.
    void TouchDown(tovel::vanta::ui::TouchEvent& e);
    void TouchUp(tovel::vanta::ui::TouchEvent& e);
    void TouchDrag(tovel::vanta::ui::TouchEvent& e);
    java::util::JRandom random_;
};

}  // namespace game::screen
