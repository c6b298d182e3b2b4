#pragma once
// The pop-up window: every dialog, talk, menu, notice and management screen
// of the game is one SubForm, told apart by its kind (type_). The kind's
// set-up, update, drawing and closing steps come from the kind registry;
// this class holds the per-window frame fields, the life cycle around those
// steps, the factories, the touch answers and the shared state every window
// reaches (SubFormShared).

#include <array>
#include <cstdint>
#include <memory>

#include "framework/core/JArray.h"
#include "framework/core/JThread.h"
#include "framework/core/String.h"
#include "game/boot/GameView.h"
#include "game/boot/SubFormBase.h"
#include "game/windows/SubFormShared.h"
#include "game/windows/WindowKinds.h"
#include "game/windows/WindowTables.h"

namespace tovel::vanta::ui {
class TextLayout;
class TouchEvent;
}  // namespace tovel::vanta::ui

namespace game::data {
class Character;
class Shelf;
}  // namespace game::data

namespace game::sweets {
class Sweets;
}  // namespace game::sweets

namespace game::windows {

class SubForm;

namespace subform {

using core::JArray;
using core::Ref;
using core::String;
using Person = shared::Person;

// Per-window state of the management kinds; made by the factories and
// set-up of those kinds, so other windows carry none of it.
struct ManageParts {
    ManageParts();
    ~ManageParts();
    // Frames left of training, of the rising numbers and of the balloon.
    int32_t educateNow_ = 0, educateDrawUpStatus_ = 0, educateDrawFukidashi_ = 0;
    Person educateHuman_;
    int32_t educateUp_make_ = 0, educateUp_speed_ = 0, educateUp_charge_ = 0;
    int32_t educateBefore_make_ = 0, educateBefore_speed_ = 0, educateBefore_charge_ = 0;
    std::array<int32_t, 3> param_ret{};
    int32_t nowRank = 0, award_point = 0;
    std::array<int32_t, 10> nowItemEff{};
    int32_t nowItemExp = 0;
    std::array<int32_t, 5> nowMaterialEffected{};
    std::array<int32_t, 10> nowItemEffClerk{};
    std::array<int32_t, 3> nowClerkEffected{};
    int32_t nowItemMake = 0, nowItemSpeed = 0, nowItemCharge = 0;
    int32_t nowItemMake_Limit = 0, nowItemSpeed_Limit = 0, nowItemCharge_Limit = 0;
    Person tempItemClerk;
    int32_t proSelect_ = 0, materialLvUpTimer_ = 0;
    bool showRankUpTutMessage_ = false;
    int32_t availableClerkSelect_ = 0, availableClerkSelectNow_ = 0;
    bool selectClerkFlag_ = false, charaStatusDrawFlag_ = false, charaLevelFlag_ = false,
         charaLevelResultFlag_ = false;
    int32_t clerkDetailNow_ = 0, infoSelectNow_ = 0, levelSelectNow_ = 0;
    std::unique_ptr<data::Shelf> tempChangePrepareShelf_;
    JArray<String> edItems_;
    JArray<int64_t> edPoints_, edEffectPoints_;
    int32_t slotUseCost_ = 0;
    std::array<bool, 5> slotRankUp_{};
    std::array<int32_t, 5> slotEffectFrame_{};
    int32_t slotScroll_ = 0;
    double slotSpeed_ = 0;
    int32_t REEL_LENGTH = 600;
    double slotStopTimeSpeed_ = 0;
    bool slotPrepare_ = false, slotResultNow_ = false;
    int32_t slotStep = 30;
    std::array<int32_t, 4> tempSlotItem{};
    int32_t recipePage_ = 0;
};

struct RecipeParts {
    RecipeParts();
    ~RecipeParts();
    Ref<sweets::Sweets> sucretListSweet, tempDetSweets;
    bool gotoshopFlag_ = false;
    int32_t LABO_CHALLENGE_END_FRAME = 120, LABO_NG_END_FRAME = 120, LABO_OK_END_FRAME = 120;
};

struct ContestParts {
    ContestParts();
    ~ContestParts();
    Ref<sweets::Sweets> contestSweets_, winSweets, winSweets2, tempSweets2;
    Person commentHuman;
    int32_t sortSelectNow_ = 0, contestSucretSelectNow_ = 0;
    // The tasting party's grade effects applied, and its end step run.
    bool samplingGraded_ = false, samplingEnded_ = false;
    const std::array<int32_t, 134>& spotLight1_x = windows::spotLight1_x;
};

struct TravelParts {
    int32_t result_before_lv = 0, result_new_lv = 0;
    std::array<String, 2> skillNameRet;
    int32_t flashFrame_ = 0;
    int32_t screenAllOffSet = 78;
    std::array<int32_t, 25> logStrX_{}, logStrY_{};
    std::array<String, 25> logStrString_;
    int32_t moveMedalSelectIn = 0;
    int32_t tresureFukidashiX_ = 108, tresureFukidashiY_ = 185;
    // The yes/no question the result window waits for (99, 100), -1 none.
    int32_t dialogId_ = -1;
};

// The stateless callbacks handed to outside services, made once for all
// windows: the share completion does nothing, the name entry keeps a name
// that is not null as the shop name.
struct Callbacks {
    static void ShareCompleted();
    // Nothing calls it; the tests do.
    static void NameEntered(const String& name);
};

}  // namespace subform

class SubForm : public boot::SubFormBase, public java::lang::JRunnable, public WindowKinds {
  public:
    const ::core::String& TypeName() const override {
        static const ::core::String name(u"SubForm");
        return name;
    }

  public:
    using String = core::String;
    template <class T>
    using JArray = core::JArray<T>;
    // Both bases name these kinds.
    using WindowKinds::TYPE_DIALOG;
    using WindowKinds::TYPE_GET_SERVER_TIME;
    using WindowKinds::TYPE_TALK;
    using WindowKinds::TYPE_TALK_AND_CLERK;
    using WindowKinds::TYPE_TALK_AND_GO_SHOP;
    using WindowKinds::TYPE_TALK_AND_SAMPLING;
    using WindowKinds::TYPE_TALK_INSTALL_BONUS;

    static constexpr int32_t THSTATE_NONE = 0, THSTATE_RUN = 1, THSTATE_SUCCEED = 2,
                             THSTATE_FAILED = 3;
    static constexpr int32_t MENUHEIGHT_L = 26, MENUHEIGHT_M = 24;
    static constexpr int32_t NEWS_LINES = 6;
    static constexpr char16_t BUTTONSTR_HAI_IIE[] = u"はい\tいいえ";
    static constexpr int32_t tapjoySelectKey_ = 5555;

    // Touch-value kinds the window answers itself (upper 16 bits).
    static constexpr int32_t VALUE_SELECT = boot::GameView::VALUE_SELECT,
                             VALUE_SCROLL = boot::GameView::VALUE_SCROLL,
                             VALUE_SELECT_EQUIP = boot::GameView::VALUE_SELECT_EQUIP,
                             VALUE_SELECT_MOVESWEETS = boot::GameView::VALUE_SELECT_MOVESWEETS,
                             VALUE_SELECT_CLERK = boot::GameView::VALUE_SELECT_CLERK,
                             VALUE_SELECT_EQUIP_ITEM = boot::GameView::VALUE_SELECT_EQUIP_ITEM,
                             VALUE_MAIN_MENU_SELECT = boot::GameView::VALUE_MAIN_MENU_SELECT,
                             VALUE_INFO_SELECT_NOW = boot::GameView::VALUE_INFO_SELECT_NOW,
                             VALUE_SELECT_ROLE = boot::GameView::VALUE_SELECT_ROLE,
                             VALUE_SELECT_PLAN = boot::GameView::VALUE_SELECT_PLAN,
                             VALUE_SELECT_TIME = boot::GameView::VALUE_SELECT_TIME;
    // Touch ids the window takes before the game view dispatches.
    static constexpr int32_t ID_CAMERA = boot::GameView::ID_CAMERA,
                             ID_SCREEN_SHOT = boot::GameView::ID_SCREEN_SHOT;

    SubForm();
    explicit SubForm(int32_t type);
    SubForm(int32_t type, int32_t x, int32_t y);
    ~SubForm() override;

    // The shared state of all windows.
    static SubFormShared& Shared() { return SubFormShared::Get(); }
    // The manual's pages, read by the boot; none before it has run.
    static core::JArray<core::String> ManualPages();
    // SubForm::Initialize of a new game: every shared default again.
    static void Initialize() { SubFormShared::ResetToDefaults(); }

    int32_t GetHashCode() const override;
    core::String ToString() const override;
    bool IsMenu() override { return WindowKinds::IsMenu(type_); }

    bool Init() override;
    void Draw(Graphics* g) override;
    bool Update() override;
    bool Resume() override;
    void Suspend() override;
    bool Finish() override;
    bool CheckMainWindow() override { return false; }
    // The screen and the windows below stay drawn; which of them show is the
    // draw chain's rule.
    bool IsShowLowerForm() override { return true; }
    int32_t GetTouchValue(int32_t type, int32_t index) override;
    void SetTouchValue(int32_t type, int32_t value) override;
    bool OnTouchEvent(tovel::vanta::ui::TouchEvent& e) override;
    void OnTouchCamera(int32_t type, int32_t v, tovel::vanta::ui::TouchEvent& e);
    // The worker-thread body of the server windows.
    void Run() override;

    // One pass of the update chain: the common steps, then the kind's case.
    bool _update();

    static int32_t GetBoxHeaderY(int32_t boxTop) { return boxTop - TITLE_HEIGHT; }

    // ---- factories (SubFormFactories.cpp)
    static core::Ref<SubForm> MakeDialog(const String& text, const String& buttons);
    static core::Ref<SubForm> MakeDialog(const String& text) { return MakeDialog(text, String()); }
    static core::Ref<SubForm> MakeDialog(const String& text, const String& buttons,
                                         int32_t defaultSelect);
    static core::Ref<SubForm> MakeTicketDialog(const String& text);
    static core::Ref<SubForm> MakeTicketDialog(const String& text, const String& buttons);
    // Nothing calls it.
    static core::Ref<SubForm> MakeWait(int32_t wait);
    static core::Ref<SubForm> MakeTalkForm(int32_t characterIndex, const String& text,
                                           const String& arg);
    static core::Ref<SubForm> MakeTalkForm(int32_t characterIndex, const String& text,
                                           const String& arg, const String& name);
    static core::Ref<SubForm> MakeTalkForm(const String& text);
    static core::Ref<SubForm> MakeTalkForm(int32_t humanCharaIndex, const String& text);
    static core::Ref<SubForm> MakeTalkForm(int32_t humanCharaIndex, bool humanIsClerk,
                                           const String& text);
    static core::Ref<SubForm> MakeTalkForm(int32_t humanCharaIndex, const String& text,
                                           bool dummy_1, bool dummy2, bool flagClerk);
    static core::Ref<SubForm> MakeTalkAndGoShopForm(const String& text);
    // Nothing calls it.
    static core::Ref<SubForm> MaketalkInstallBonusform(const String& text);
    static core::Ref<SubForm> MakeSystemMenuWindowForm();
    // Nothing calls it.
    static core::Ref<SubForm> MakeSpecialMiniMakeLimitUpForm(const String& header,
                                                             const String& str);
    static core::Ref<SubForm> MakeSpecialMiniMakeHealForm(const String& header, const String& str);
    static core::Ref<SubForm> MakeSpecialMiniUseItemBonusForm(const String& header,
                                                              const String& str);
    static core::Ref<SubForm> MakeSpecialMiniWindowForm(const String& header, const String& str);
    static core::Ref<SubForm> MakeSpecialMiniWeeklyBonusForm(const String& header,
                                                             const String& str);
    // Nothing calls it.
    static core::Ref<SubForm> MakeSpecialMiniWindowGetTicketForm(const String& header,
                                                                 const String& str, int32_t amount);
    static core::Ref<SubForm> MakeNewsForm(const String& arg, const String& topic);
    static core::Ref<SubForm> MakeEventForm(const String& text);
    static core::Ref<SubForm> MakeEventForm(const String& text, int32_t addMoney);
    static core::Ref<SubForm> MakeEventForm(const String& text, bool dammy, int32_t addTicket);
    static core::Ref<SubForm> MakeKanasiiEventForm(const String& text);
    // Nothing calls it: no screen shows the making screen's sort key.
    static core::Ref<SubForm> MakeSortForm();
    // A window of a kind made from the number alone: by the kind's factory
    // where it has one, else bare, and the kind's set-up step fills it.
    static core::Ref<SubForm> MakeOwnedWindow(int32_t type);
    // The same, made from a text where the kind takes one: its pages split on
    // TAB, the first one shown.
    static core::Ref<SubForm> MakeOwnedWindow(int32_t type, const String& text);

    void InitDialog(const String& text, const String& buttons);
    static std::unique_ptr<tovel::vanta::ui::TextLayout> CreateTextLayout(
        int32_t width, int32_t height, int32_t speed, int32_t color, int32_t lineSpace,
        const String& text);
    static void ReadyToBlackBack() { Shared().core.back_black = 1; }
    // News pages of a laid-out text height: its lines in whole pages of
    // NEWS_LINES, at least one.
    static int32_t NewsPages(int32_t height);
    // The pages a dialog's text needs in its box, measured on the first draw.
    int32_t DialogPages(Graphics* g);

    // ---- update chain and menus (SubFormUpdate.cpp, SubFormMenu.cpp)
    // One frame of a menu: the decided row ({menu id, state}), or null.
    JArray<int32_t> FrameMenu();
    // AppData::SaveGame (true), waited for; when the write fails the
    // player is told with a dialog above this window, and false returned.
    bool SaveOrTell();

    // ---- worker windows (WorkerWindows.cpp)
    bool ProGetServerTime();
    bool ProCheckVersion();
    void InitGetServerTime();
    void InitCheckVersion() {}
    void DrawCheckVersion(Graphics* /*g*/) {}
    void DoSasiireEffect() {}
    // Nothing calls it: the server-time window draws nothing.
    void DrawGetServerTime(Graphics* g);
    static core::Ref<SubForm> CreateCheckVersion(
        const core::Ref<tovel::vanta::form::FormBase>& form);
    static core::Ref<SubForm> CreateTapjoy();
    static core::Ref<SubForm> CreateGetTapJoyBonus(int32_t ticketNum);
    static core::Ref<SubForm> CreateGetInstallBonus(int32_t ticketNum);
    void OnTouchScreenShot(int32_t eventType);
    // The worker body behind Run.
    void RunWorker();
    // Nothing calls it.
    static int32_t GetNowBonus(int32_t amount);
    // Starts Run on a worker; workerRunning_ stays set until its last step.
    void StartWorker();
    bool WorkerRunning() const { return workerRunning_.load(std::memory_order_acquire); }

    // ---- new badges (NewBadges.cpp): marked while a list shows an entry,
    // cleared when the list closes.
    static void SetDeleteNewBufInvest(int32_t id);
    static void SetDeleteNewBufShop(int32_t id);
    static void SetDeleteNewBufConcour(int32_t id);
    static void SetDeleteNewBufMaterial(int32_t id);
    static void SetDeleteNewBufProduction(int32_t id);
    static void SetDeleteNewBufKyaku(int32_t id);
    static void SetDeleteNewBufClerk(int32_t id);
    static void SetDeleteNewBufInteriorGenkan(int32_t id);
    static void SetDeleteNewBufInteriorHashira(int32_t id);
    static void SetDeleteNewBufInteriorHisashi(int32_t id);
    static void SetDeleteNewBufInteriorInnerShop(int32_t id);
    static void SetDeleteNewBufInteriorKadan(int32_t id);
    static void SetDeleteNewBufInteriorShutter(int32_t id);
    static void SetDeleteNewBufInteriorTable(int32_t id);
    static void SetDeleteNewBufInteriorYane(int32_t id);
    static void DoDelNewIconInvest();
    static void DoDelNewIconShop();
    static void DoDelNewIconConcour();
    static void DoDelNewIconMaterial();
    static void DoDelNewIconProduction();
    static void DoDelNewIconKyaku();
    static void DoDelNewIconClerk();
    static void DoDelNewIconInteriorGenkan();
    static void DoDelNewIconInteriorHashira();
    static void DoDelNewIconInteriorHisashi();
    static void DoDelNewIconInteriorInnerShop();
    static void DoDelNewIconInteriorKadan();
    static void DoDelNewIconInteriorShutter();
    static void DoDelNewIconInteriorTable();
    static void DoDelNewIconInteriorYane();
    // The badge step a closing window of this kind owes.
    static void ClearNewBadgesOf(int32_t kind);
    static void CheckGetAutoItem();

    // ---- contests (game/contest/ContestList.cpp, ContestBattle.cpp, ContestStage.cpp,
    // ContestPrizeWindow.cpp)
    static core::Ref<SubForm> MakeContestForm();
    static core::Ref<SubForm> MakeSelectConcoursSucretForm();
    // The battle ends only through a touch (fast forward at its last frame);
    // on the desktop the left mouse button is that touch.
    static core::Ref<SubForm> MakeConcourSamplingForm(const String& text);
    static core::Ref<SubForm> MakeGetConcourTresureResultForm(const std::array<int32_t, 63>& items);
    static String GetConcourInfo(int32_t id);
    static void InitConcourSweets();
    // The lab slot emptied (recipe id -1); its pieces stay for the lab's
    // event window.
    static void InitKyoukaSweets();
    static bool LastWin();
    static void ChangeJudgeGraphic(data::Character& chara, int32_t id, int32_t slot, int32_t lv);
    static String GetConcourRivalName(int32_t id, int32_t rival);
    static int32_t CulcPointRole(int32_t now, int32_t end, int32_t step = 10);
    static void InitSmokeConc(int32_t slot);
    static void InitSmokeConcAll();
    static void SetSmokeConc(int32_t x, int32_t y);
    static void UpdateSmokeConc();

    // ---- set-up (SubFormInit.cpp)
    void AddMenu(int32_t menuId, int32_t state);

    // The kind groups' per-window state, made on first use.
    subform::ManageParts& Manage();
    subform::RecipeParts& Recipe();
    subform::ContestParts& Contest();
    subform::TravelParts& Travel();
    bool HasKindParts() const { return manage_ || recipe_ || contest_ || travel_; }
    bool HasManageParts() const { return manage_ != nullptr; }

    // ---- drawing (SubFormDraw*.cpp)
    // The window's own frame layout: the body, then its box; the layout is
    // kept in drawWindow_tmp and returned in the first eight entries.
    static constexpr int32_t WNDRET_TOP = 0, WNDRET_RIGHT = 1, WNDRET_BOTTOM = 2, WNDRET_LEFT = 3,
                             WNDRET_BOX_TOP = 4, WNDRET_BOX_RIGHT = 5, WNDRET_BOX_BOTTOM = 6,
                             WNDRET_BOX_LEFT = 7, WNDRET_BOX_END = 8;
    static constexpr int32_t ARROR_WIDTH = 84;
    using boot::MyFormBase::DrawWindow;
    WindowRect DrawWindow(const state::Paint& g, int32_t width, int32_t height, const String& title,
                          int32_t sideSpace, int32_t topSpace, int32_t bottomSpace,
                          int32_t barArwSpace, int32_t flag) override;
    // The paged form draws nothing: it only hands back the kept layout.
    WindowRect DrawWindow(const state::Paint& g, int32_t width, int32_t height, const String& title,
                          int32_t sideSpace, int32_t topSpace, int32_t bottomSpace, int32_t flag,
                          int32_t page, int32_t pageMax) override;
    static int32_t GetBoxFooterY(int32_t boxBottom) { return boxBottom + 4; }
    void DrawMiniWindow(Graphics* g);
    void DrawSystemWindow(Graphics* g);
    void UpdateMenuLayout();
    void DrawMenu(const state::Paint& g, int32_t type);
    // The chain's first link: visibility, pre-steps, the kind's case and the
    // common part.
    void _draw(Graphics* g);

    static void FillRect(const state::Paint& g, int32_t x, int32_t y, int32_t w, int32_t h,
                         int32_t c);
    static void DrawRect(const state::Paint& g, int32_t x, int32_t y, int32_t w, int32_t h,
                         int32_t c);
    static void FillRect2(const state::Paint& g, int32_t x, int32_t y, int32_t w, int32_t h,
                          int32_t c1, int32_t c2);
    static void FillRect3(const state::Paint& g, int32_t x, int32_t y, int32_t w, int32_t h,
                          int32_t c1, int32_t c2, int32_t c3);
    // Nothing calls these seven: the windows frame and rule their boxes with
    // the game state's routines.
    static void FillRect4(const state::Paint& g, int32_t x, int32_t y, int32_t w, int32_t h,
                          int32_t c1, int32_t c2, int32_t c3, int32_t c4);
    static void FillRectShadow(const state::Paint& g, int32_t x, int32_t y, int32_t w, int32_t h,
                               int32_t c1, int32_t c2, int32_t c3);
    static void DrawRect2(const state::Paint& g, int32_t x, int32_t y, int32_t w, int32_t h,
                          int32_t c1, int32_t c2);
    static void DrawRect3(const state::Paint& g, int32_t x, int32_t y, int32_t w, int32_t h,
                          int32_t c1, int32_t c2, int32_t c3);
    static void DrawLine(const state::Paint& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                         int32_t c);
    static void DrawDotLine(const state::Paint& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                            int32_t c);
    static void DrawObi(const state::Paint& g, int32_t x, int32_t y, int32_t w, int32_t h,
                        int32_t c1, int32_t c2);
    static void DrawBonusObi(const state::Paint& g, int32_t x, int32_t y, int32_t w, int32_t h,
                             int32_t c1, int32_t c2, int32_t c3);
    static void DrawGradation(const state::Paint& g, int32_t dx, int32_t dy, int32_t sx, int32_t sy,
                              int32_t w, int32_t h, int32_t sr, int32_t sg, int32_t sb, int32_t dr,
                              int32_t dg, int32_t db);
    using Rect4 = std::array<int32_t, 4>;
    // Nothing calls these four: the windows draw their buttons with the game
    // state's routine.
    Rect4 DrawCommand(const state::Paint& g, const String& str, int32_t x, int32_t y, bool active,
                      bool cursor);
    Rect4 DrawCommand(const state::Paint& g, const String& str, int32_t x, int32_t y,
                      int32_t anchor, bool active, bool cursor);
    Rect4 DrawCommand(const state::Paint& g, const String& str, int32_t x, int32_t y,
                      int32_t anchor, bool active, int32_t margin, bool cursor);
    Rect4 DrawCommand(const state::Paint& g, const String& str, int32_t x, int32_t y, int32_t w,
                      int32_t anchor, bool active, bool cursor);

    void DrawMedalInfo(const state::Paint& g, int32_t x, int32_t y) {
        DrawMedalInfo(g, x, y, false, false);
    }
    void DrawMedalInfo(const state::Paint& g, int32_t x, int32_t y, bool flashMedal,
                       bool flashPlatinum);
    static void DrawRareGauge(const state::Paint& g, int32_t val, int32_t x, int32_t y);
    static void DrawScreenBlack(const state::Paint& g);
    // Nothing calls it.
    static void DrawTopInfo(const state::Paint& g);

    // ---- frame fields
    int32_t x_ = 0, y_ = 0;
    int32_t select_ = 0;
    bool untilActiveHide_ = true;
    int32_t frame_ = 0, frame2_ = 0, loopCounter_ = 0;
    std::unique_ptr<tovel::vanta::ui::TextLayout> textLay_;
    JArray<String> textAry_;
    int32_t textIdx_ = 0;
    String text_, header_;
    // A dialog text longer than its box: laid out once at its own size and
    // shown a box at a time (0 pages: not measured yet).
    std::unique_ptr<tovel::vanta::ui::TextLayout> dialogText_;
    int32_t dialogPage_ = 0, dialogPages_ = 0;
    JArray<String> selectButtons_;
    String insteadName_;
    JArray<JArray<int32_t>> menus_;
    int32_t page_ = 0, pagesNum_ = 0;
    int32_t scrollValue_ = 0;
    core::Ref<SubForm> dialog_;
    int32_t saveState_ = 0;
    std::atomic<int32_t> threadState_{THSTATE_NONE};
    // Set while a worker runs; its last write, with release order.
    std::atomic<bool> workerRunning_{false};
    core::Ref<java::lang::JThread> th_;
    core::Ref<core::Object> send_, friendData_;
    bool networkInfo_ = false;
    core::Ref<tovel::vanta::form::FormBase> nextForm_;
    int32_t processStep_ = 0;
    bool tapjoyDaialog_ = false;
    core::Ref<core::Object> newsBanner_;
    SubForm* submenuParent_ = nullptr;  // not owned: the parent menu stays under it
    int32_t submenuIndex_ = 0;
    int32_t menuHeight_ = MENUHEIGHT_L;
    int32_t VIEW_X = 0, VIEW_Y = 0, VIEW_W = 240, VIEW_H = 320;
    int32_t loop_ = 0;
    JArray<int32_t> drawWindow_tmp;
    JArray<int32_t> eventAnim_;
    bool drawRankNewRecord_ = false, setLogLatest_ = false;
    // A paged title built once per page (manual, news), so a steady frame
    // builds no text.
    String drawTitle_;
    int32_t drawTitlePage_ = -1;
    // What the shop screen opened the window as, and the text it was made
    // from (-1 and empty for a window opened elsewhere).
    int32_t openedKind_ = -1;
    String openedText_;

  private:
    std::unique_ptr<subform::ManageParts> manage_;
    std::unique_ptr<subform::RecipeParts> recipe_;
    std::unique_ptr<subform::ContestParts> contest_;
    std::unique_ptr<subform::TravelParts> travel_;
};

}  // namespace game::windows
