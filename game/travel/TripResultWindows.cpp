// The trip result window (kind 71) and the treasure list (kind 73): the
// count of what the trip sold and earned, the payout or, after a failure,
// the ticket that buys the goods back; then the boxes opened one by one and
// the list of what they held.

#include <algorithm>

#include "framework/app/Graph.h"
#include "framework/input/Touch.h"
#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "framework/text/TextLayout.h"
#include "game/boot/GameView.h"
#include "game/boot/MyFormBase.h"
#include "game/save/SaveParts.h"
#include "game/screen/GameForm.h"
#include "game/screen/MedalRoutines.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/GameContext.h"
#include "game/state/Painter.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "game/travel/TripWindows.h"
#include "game/trip/MoveItem.h"
#include "game/trip/MoveSellOccurence.h"
#include "game/trip/TripState.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubForm.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/manage/ItemWindowsShared.h"

namespace game::travel {

using boot::GameView;
using core::String;
using state::AppData;
using state::Flag;
using state::Paint;
using state::WorldState;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::TouchOption;
using trip::MoveItem;
using trip::MoveSellOccurence;
using trip::Timeline;
using trip::TimelineEntry;
using trip::Trip;
using windows::SubForm;
using windows::WindowKinds;
using M = MoveSellOccurence;
namespace parts = windows::manage::parts;

namespace {

constexpr char16_t kCollectAsk[] = u"ﾌﾟﾚﾐｱﾁｹｯﾄを１枚消費して<br>お宝と売上金を回収しますか？";
constexpr char16_t kGiveUpAsk[] = u"獲得したお宝と売上金を<br>諦めて帰宅します";
constexpr char16_t kNoTicket[] = u"ﾌﾟﾚﾐｱﾁｹｯﾄを持っていません。";
constexpr char16_t kGoingHome[] = u"ではこれから帰還させます。";
constexpr char16_t kListTalk[] = u"今回の移動販売で獲得したｱｲﾃﾑは次の通りです。";
constexpr char16_t kPointToMedal[] =
    u"創作P回復を獲得した際に、現在の創作Pが限界だった場合には満足ﾒﾀﾞﾙが替わりにもらえます。嬉しい"
    u"事ですね、はい。";
constexpr char16_t kFirstFailed[] =
    u"惜しくも体力が無くなり行商に失敗してしまいましたね…。\t販売ﾛｸﾞを眺めてみて、気になるお宝があ"
    u"ったら<co=0066cc>ﾌﾟﾚﾐｱﾑﾁｹｯﾄ</co>で回収してみるのもいいかもしれませんね。";
constexpr char16_t kFirstSuccess[] =
    u"ぶじに行商を成功させることができ、ステキなアイテムも手に入れましたね!!\t"
    u"アイテムは次に行商へ出かける時に装備できますし、店員やお菓子に使うこともできますよ。";

// Serves both as the id of the soft key's label and as the id UpdateResult tests for a press, so
// the two must stay the same.
constexpr int32_t SOFT_LOG = 34;
// Ten entries fill the treasure list as two columns of five rows; the page count and the drawing
// loop both use this number.
constexpr int32_t kPerPage = 10;

// {place} x {30, 60, 120, 240, 480 minutes}.
constexpr int32_t kBaseExp[11][5] = {
    {10, 22, 50, 110, 250},
    {30, 66, 150, 330, 750},
    {80, 176, 400, 880, 2000},
    {120, 264, 600, 1320, 3000},
    {200, 440, 1000, 2200, 5000},
    {300, 660, 1500, 3300, 7500},
    {450, 990, 2250, 4950, 11250},
    {650, 1430, 3250, 7150, 16250},
    {900, 1980, 4500, 9900, 22500},
    {1300, 2860, 6500, 14300, 32500},
    {2000, 4400, 10000, 22000, 50000},
};

String Text(const char16_t* s) {
    return String::Static(s, int32_t(std::char_traits<char16_t>::length(s)));
}

// State shared between windows, unlike w.Travel(), which belongs to one window. The payout, the
// counting and the treasure list pass their progress through it.
windows::shared::Travel& T() {
    return SubForm::Shared().travel;
}

Timeline& Running() {
    return save::HeldWorld::Get().allMoveSellOccurenece_;
}

bool Failed() {
    return !T().successMoveSale;
}
// The picture of a failed trip runs on a shifted clock. Each step that depends on it subtracts
// this amount, so the drawing, the counting and the moment of confirming stay in line.
int32_t Earlier() {
    return Failed() ? TripResult::FAILED_EARLIER : 0;
}
// The first frame at which the result can be confirmed. It grows with the length of the experience
// count, and both UpdateResult and the drawn button test it, so the button shows exactly when
// input is taken.
int32_t ConfirmFrame() {
    return T().countRollFrame_ + TripResult::R_FINISH_FRAME - Earlier();
}

void Save(SubForm& w) {
    w.SaveOrTell();
}

// The Japanese text is used as it stands; for other languages ReplaceRate works the ticket rate
// into the text.
String TicketText(const char16_t* s) {
    const String t = boot::MyFormBase::LT(Text(s));
    return boot::MyFormBase::Jp() ? t : AppData::ReplaceRate(t, 1);
}

// Opens a yes or no dialog and returns at once. The id is kept beside it, because UpdateResult
// picks up the answer in a later update and must know which question it belongs to.
void Ask(SubForm& w, int32_t id, const String& text) {
    w.Travel().dialogId_ = id;
    w.dialog_ = SubForm::MakeDialog(text, String(SubForm::BUTTONSTR_HAI_IIE));
    w.Push(w.dialog_);
}

// The trip's goods left behind: the log kept, nothing paid.
void GoHome(SubForm& w) {
    // The log has to be copied before ClearTimeline, since the copy is taken from the running
    // timeline.
    Trip::SaveLogToPastLog();
    Trip::ClearTimeline();
    Trip::InitTresureEvent();
    screen::GameForm::InitDiscoverTempItem();
    // Without this the trouble check finds the old end time months later.
    Trip::InitMoveSalesTime();
    w.Push(SubForm::MakeTalkForm(Text(kGoingHome)));
    Save(w);
    w.Pop();
}

// The takings, the treasures and the log; counted as a trip only when it
// succeeded.
void PayOut(SubForm& w, bool count) {
    WorldState& world = WorldState::Get();
    // GetMoveSalesMoney pays half when successMoveSale is false, so goods collected with a ticket
    // bring half the takings. It also sets the sum to zero, so the sum cannot be read from the
    // record after this step.
    Trip::SwapStockItemToEventItem();
    Trip::GetMoveSalesMoney();
    world.showMoveSellInfo_ = false;
    Trip::InitMoveSalesTime();
    Trip::SaveLogToPastLog();
    // Passed as true for a successful trip and false when a ticket brought the goods back.
    if (count)
        windows::update::App(w).AddGyousyouAmount();
    // The first box tells whether there is treasure at all: a rarity outside 1 to 3 means none, so
    // the trip is cleared, saved and closed here.
    const int32_t first = world.tresureEventRare_[0];
    if (first < 1 || first > 3) {
        Trip::ClearTimeline();
        Save(w);
        w.Pop();
        return;
    }
    // The timeline is left in place on this path, because the result window still counts the sold
    // goods from it while the boxes open. UpdateTreasures clears it when the list is closed.
    T().resultOpenTresure_ = true;
}

int32_t Sold() {
    return Trip::GetMoveSellSucret1Amount() + Trip::GetMoveSellSucret2Amount() +
           Trip::GetMoveSellSucret3Amount();
}

// Answer 0 is yes. A no to the collect question leads to the give up question; a no there does
// nothing, so the result stays open and Select asks again from the start.
void AnswerDialog(SubForm& w, int32_t id, int32_t answer) {
    AppData& app = windows::update::App(w);
    if (id == TripResult::DIALOG_COLLECT) {
        if (answer != 0) {
            Ask(w, TripResult::DIALOG_GIVE_UP, boot::MyFormBase::LT(Text(kGiveUpAsk)));
            return;
        }
        const int32_t rate = AppData::TicketRate(1);
        // Both the balance test and the deduction must succeed before anything is paid out; if
        // either fails, the talk window says so and the trip stays as it is.
        if (app.GetPlatinumMedal() < rate || !app.SubPlatinumMedal(rate, 0)) {
            w.Push(SubForm::MakeTalkForm(Text(kNoTicket)));
            return;
        }
        PayOut(w, false);
    } else if (id == TripResult::DIALOG_GIVE_UP && answer == 0) {
        GoHome(w);
    }
}

// Moves the experience into the record over several frames while nowGetExp_, the number on screen,
// runs down. With 1000 to give, the step is 17 over 58 frames, which makes 986, and the frame
// after the roll adds the remaining 14.
void CountExp(SubForm& w) {
    auto& t = T();
    auto& parts = w.Travel();
    const int32_t f = w.frame_;
    const int32_t s = 124 - Earlier();
    // The level of the previous tick is kept so that a change made in this one can be seen below.
    parts.result_before_lv = parts.result_new_lv;
    if (f >= s && f < s + t.countRollFrame_) {
        const int32_t add = std::min(t.addExpPerTime_, t.nowGetExp_);
        // No experience is added by the roll at level 98, the highest, but the number on screen
        // still counts down.
        if (Trip::GetMoveSaleLv() != 98)
            Trip::AddMoveSaleExp(add);
        t.nowGetExp_ -= add;
    }
    if (f == s + t.countRollFrame_) {
        if (t.nowGetExp_ > 0)
            Trip::AddMoveSaleExp(t.nowGetExp_);
        t.nowGetExp_ = 0;
    }
    parts.result_new_lv = Trip::GetMoveSaleLv();
    // The counter drops by one in the same tick, so the level up picture starts from 39, not 40.
    if (parts.result_new_lv != parts.result_before_lv)
        t.resultDrawLevelUp = 40;
    if (t.resultDrawLevelUp > 0)
        --t.resultDrawLevelUp;
}

bool UpdateResult(SubForm& w) {
    auto& t = T();
    // Read once at the top: a payout made further down changes the flag, but the collecting branch
    // takes over from the next update.
    const bool collecting = t.resultOpenTresure_;
    if (collecting)
        w.SetSoftLabel(windows::update::Label(windows::SOFT_NONE),
                       windows::update::Label(windows::SOFT_NONE), String(), String());
    else if (w.frame_ >= ConfirmFrame())
        w.SetSoftLabel(windows::update::Label(SOFT_LOG), windows::update::Label(windows::SOFT_NONE),
                       String(), String());
    if (w.dialog_) {
        const int32_t answer = w.dialog_->result_;
        // The id is taken and reset in one step, and dialog_ is emptied before the answer is
        // handled. AnswerDialog may open a second question through Ask, which fills both again;
        // clearing them afterwards would lose that question.
        const int32_t id = std::exchange(w.Travel().dialogId_, -1);
        w.dialog_ = nullptr;
        AnswerDialog(w, id, answer);
        return true;
    }
    w.frame_ = windows::update::Next(w.frame_);
    Trip::DoTresureMedal();
    screen::UpdateBurstMedalSubform();
    // While boxes are opening, this branch reads no keys and returns before CountExp, so a resumed
    // payout cannot give experience again. It ends when CheckMakeTresureResultWindow replaces this
    // window with the list.
    if (collecting) {
        if (t.tresureFukidashiFrame_ > 0)
            --t.tresureFukidashiFrame_;
        ++t.resultOpenTresureFrame_;
        Trip::UpdateEventItem();
        TripResult::CheckMakeTresureResultWindow(w);
        return true;
    }
    // Counting comes before the frame test, since it has to go on while confirming is still
    // blocked.
    CountExp(w);
    if (w.frame_ < ConfirmFrame())
        return true;
    if (windows::update::Soft(w, SOFT_LOG, 0)) {
        w.Push(TripLog::MakeRunningLogForm());
        return true;
    }
    if (!windows::update::Pulse(w, CanvasInput::KEY_SELECT))
        return true;
    // Confirming has three outcomes: a success is paid and counted, a failure with goods sold
    // offers the ticket, and a failure with nothing sold goes straight home.
    if (!Failed())
        PayOut(w, true);
    else if (Sold() > 0)
        Ask(w, TripResult::DIALOG_COLLECT, TicketText(kCollectAsk));
    else
        GoHome(w);
    return true;
}

bool SetupResult(SubForm& w) {
    // A resumed payout shows the whole count at once.
    if (T().resultOpenTresure_)
        w.frame_ = ConfirmFrame();
    w.select_ = 1;
    SubForm::Shared().core.dontShowSoftCheer_ = true;
    return true;
}

// ---- the result's picture

auto* Effect() {
    return AppData::Context().resEffect_.get();
}
auto* Com() {
    return AppData::Context().resCom_.get();
}
void Fx(const Paint& g, int32_t x, int32_t y, int32_t seb, int32_t frame) {
    state::drawing::DrawSet(*g, Effect(), float(x), float(y), seb, frame);
}
void Cm(const Paint& g, int32_t x, int32_t y, int32_t seb, int32_t frame) {
    state::drawing::DrawSet(*g, Com(), float(x), float(y), seb, frame);
}

void CameraArea(const Paint& g, SubForm& w) {
    Graphics* real = g->GetGraphics();
    if (!real)
        return;
    GameView* view = GameView::GetInstance();
    // While the first touch is on the camera area, the area reaches 1000 pixels out from the
    // origin on each side, so a drag can go on beyond the window. Otherwise it covers just the
    // view.
    if (view && view->CheckFirstTouch(SubForm::ID_CAMERA))
        GameView::AddTouch(
            real, SubForm::ID_CAMERA, -1000, -1000, 2000, 2000, 0,
            TouchOption::Drag(
                1, 1, TouchOption::FLAG_TOP_PRIORITY | TouchOption::FLAG_CANCEL_SCREEN_LIMIT));
    else
        GameView::AddTouch(real, SubForm::ID_CAMERA, w.VIEW_X, w.VIEW_Y, w.VIEW_W, w.VIEW_H, 0,
                           TouchOption::Drag(1, 1));
}

void DrawFailed(SubForm& w, const Paint& g) {
    WorldState& world = WorldState::Get();
    // The first failure opens an explanation from within the drawing. The flag is set before the
    // push so that the next frame does not open it again; the failure banner is left out for this
    // one frame.
    if (!world.GetFlag(Flag::FLAG_FIRST_MOVESELL_FAILED)) {
        world.SetFlag(Flag::FLAG_FIRST_MOVESELL_FAILED);
        w.Push(SubForm::MakeTalkForm(Text(kFirstFailed)));
        return;
    }
    const bool collecting = T().resultOpenTresure_;
    Cm(g, 0, 69, 371, collecting ? 1 : 0);
    parts::Text(g, Text(collecting ? u"さっそく回収しています…!!" : u"ごめんなさい…"), 109, 113,
                Graphics::ANCHOR_CENTER, AppData::COLOR_TEXT_BLACK);
    // The larger font is set for the title alone, and the old size is put back at the end so that
    // later drawing is not affected.
    const int32_t kept = g->FontSize();
    g->SetFontSize(16);  // the title's larger font
    const int32_t outline = state::tables::ColorOfRGB(110, 185, 243);
    // The outline comes from drawing the word four times, one pixel to each side of (120, 84); the
    // lighter fill then goes on top, so it has to be drawn last.
    for (const auto& [x, y] : {std::pair{119, 84}, {121, 84}, {120, 85}, {120, 83}})
        parts::Text(g, Text(u"失敗"), x, y, Graphics::ANCHOR_CENTER, outline);
    parts::Text(g, Text(u"失敗"), 120, 84, Graphics::ANCHOR_CENTER,
                state::tables::ColorOfRGB(185, 247, 255));
    g->SetFontSize(kept);
}

}  // namespace

// Draws the whole result from the frame counter and the shared state: rows, total, boxes and level
// bar appear as their frame is reached. The amounts come from the running timeline, so that must
// still be there.
void TripResult::DrawMoveSalesResult(const Paint& g, SubForm& w) {
    auto& t = T();
    const int32_t f = w.frame_;
    const bool collecting = t.resultOpenTresure_;
    const bool failed = Failed();
    const int32_t early = Earlier();
    CameraArea(g, w);
    AppData::DrawWindow(g, 220, 180, 10, Text(u"営業結果"));
    AppData::DrawBox(g, 18, 78, 220, collecting ? 215 : 199);
    const auto& sweets = sweets::WorldSweets::Get().moveSaleSweets_;
    const std::array<int32_t, 3> sold{Trip::GetMoveSellSucret1Amount(),
                                      Trip::GetMoveSellSucret2Amount(),
                                      Trip::GetMoveSellSucret3Amount()};
    int64_t total = 0;
    std::array<int32_t, 3> shown{};
    for (size_t k = 0; k < 3; ++k) {
        // Each amount rolls up from 0 to the number sold. The total below is built from the
        // rolling amounts, so it climbs along with them.
        shown[k] = tovel::vanta::graph::Graph::Easing(0, sold[k], TripResult::R_ROLL_URIAGE,
                                                      f - TripResult::R_FIRST_WAIT, 10);
        total += int64_t(shown[k]) * (sweets[k] ? sweets[k]->sellPrice_ : 0);
    }
    // Uses the same half and rounding as Trip::GetMoveSalesMoney; the two have to change together,
    // or the sum shown would differ from the one paid. The cap keeps the half within 32 bits.
    if (failed) {
        const int32_t half = int32_t(std::min<int64_t>(total / 2, INT32_MAX));
        total = int64_t(half) + AppData::RoundNum(half);
    }
    const int32_t kept = g->FontSize();
    if (!boot::MyFormBase::Jp())
        g->SetFontSize(10);
    std::array<char16_t, 32> buf{};
    for (size_t k = 0; k < 3; ++k) {
        const int32_t y = 82 + 17 * int32_t(k);
        Fx(g, 22, y, 59, 0);
        // The clip's height is the frame number, so the row is uncovered from the top by one pixel
        // a frame. Its width of 125 keeps a long name out of the price column.
        g->PushClip(0, float(y + 1), 125, float(f));
        if (sweets[k])
            parts::Text(g, sweets[k]->name_, 41, y + 2, Graphics::ANCHOR_LEFT,
                        AppData::COLOR_TEXT_BLACK);
        g->PopClip();
        // A second, full width clip, since the price and the count lie to the right of the narrow
        // one.
        g->PushClip(0, float(y + 1), 240, float(f));
        if (sweets[k] && g->GetGraphics())
            sweets[k]->DrawMiniIcon(g->GetGraphics(), 22, y - 3);
        if (sweets[k])
            parts::Text(g, parts::CommaMoney(sweets[k]->sellPrice_, buf, u'Ｇ'), 175, y + 2,
                        Graphics::ANCHOR_RIGHT, AppData::COLOR_TEXT_BLACK);
        parts::Text(g, Text(u"×"), 176, y + 2, Graphics::ANCHOR_LEFT, AppData::COLOR_TEXT_BLACK);
        parts::Text(g, boot::MyFormBase::LT(Text(u"<0>個"), shown[k]), 215, y + 2,
                    Graphics::ANCHOR_RIGHT, AppData::COLOR_TEXT_BLACK);
        g->PopClip();
    }
    // The total line opens faster than the rows: at frame 10 the clip is 13 pixels high.
    g->PushClip(0, 131, 240, float(int32_t(f * 1.3)));
    Fx(g, 21, 132, 50, 0);
    if (failed)
        parts::Text(g, boot::MyFormBase::LT(Text(u"売上合計")) + Text(u"(50%)"), 31, 135,
                    Graphics::ANCHOR_LEFT, AppData::COLOR_TEXT_BLACK);
    else
        parts::Text(g, Text(u"売上合計"), 41, 135, Graphics::ANCHOR_LEFT,
                    AppData::COLOR_TEXT_BLACK);
    parts::Text(g, parts::CommaMoney(total, buf, u'Ｇ'), 215, 135, Graphics::ANCHOR_RIGHT,
                AppData::COLOR_TEXT_BLACK);
    g->PopClip();
    const std::array<int32_t, 3> boxes{Trip::GetRare1Amount(), Trip::GetRare2Amount(),
                                       Trip::GetRare3Amount()};
    constexpr std::array<int32_t, 3> boxFrame{8, 10, 11};
    const std::array<int32_t, 3> at{TripResult::R_DRAW_TRESURE_1 - early,
                                    TripResult::R_DRAW_TRESURE_2 - early,
                                    TripResult::R_DRAW_TRESURE_3 - early};
    // Each rarity has a start frame of its own, and its box and count are skipped until then. The
    // three stand 64 pixels apart, at 25, 89 and 153.
    for (size_t k = 0; k < 3; ++k) {
        if (f < at[k])
            continue;
        const int32_t x = 25 + 64 * int32_t(k);
        Fx(g, x, 150, 58, 0);
        Fx(g, x + 2, 151, 32, boxFrame[k]);
        AppData::DrawNumImage(g, 93, boxes[k], x + 50, 160, Graphics::ANCHOR_CENTER);
    }
    // The level bar appears 20 frames before CountExp begins at 124, with the same shift after a
    // failure. It is hidden while the boxes open, as the lower part then belongs to them.
    if (f >= 104 - early && !collecting) {
        Fx(g, 22, 180, 60, 0);
        AppData::DrawNumImage(g, 58, t.nowGetExp_, 123, 183, Graphics::ANCHOR_RIGHT);
        Cm(g, 70, 183, 58, 11);
        const int32_t lv = Trip::GetMoveSaleLv();
        // Scales the percentage to the bar's 40 pixels: 75 percent gives 30. At level 98 the bar
        // is drawn full whatever the percentage is.
        int32_t width = Trip::GetNextSaleLevelPercent(Trip::GetMoveSaleExp()) * 40 / 100;
        if (lv >= 98)
            width = 40;
        if (width >= 1) {
            g->PushClip(172, 186, float(width), 6);
            Fx(g, 171, 184, 61, 0);
            g->PopClip();
        }
        if (lv >= 98)
            state::drawing::DrawSetRunning(*g, Com(), 178, 182, 368);
        // Levels are stored from 0 and shown from 1, so the highest, 98, reads 99.
        AppData::DrawNumImage(g, 93, lv + 1, 159, 182, Graphics::ANCHOR_CENTER);
        const int32_t r = t.resultDrawLevelUp;
        // The sign changes its picture as the counter falls: 1 at 39 and 38, 2 from 37 to 35, 1
        // again from 34 to 32, then 0 until it runs out.
        if (r > 0)
            Cm(g, 126, 173, 59, r >= 38 ? 1 : r >= 35 ? 2 : r >= 32 ? 1 : 0);
    }
    parts::Text(g, M::GetPlaceName(save::HeldWorld::Get().thisPlaceId_), 120, 63,
                Graphics::ANCHOR_CENTER, AppData::COLOR_TEXT_BLACK);
    if (collecting) {
        state::drawing::DrawSetRunning(*g, Com(), 21, 181, 298);
        Trip::DrawTresureEventBottom(g);
        // The bubble needs both an id other than -1 and frames left; UpdateResult counts those
        // frames down during collecting.
        if (t.tresureFukidashi_ != -1 && t.tresureFukidashiFrame_ > 0)
            if (AppData* app = AppData::GetInstance())
                app->DrawFukidashi(g, w.Travel().tresureFukidashiX_, w.Travel().tresureFukidashiY_,
                                   t.tresureFukidashi_);
    } else if (f >= ConfirmFrame()) {
        SubForm::FillRect(g, 91, 202, 59, 15, state::tables::COLOR_SELECT_FILL);
        state::drawing::DrawSetRunning(*g, Com(), 160, 210, 6);
        parts::Text(g, Text(u"了解"), 120, 204, Graphics::ANCHOR_CENTER, AppData::COLOR_TEXT_BLACK);
        if (Graphics* real = g->GetGraphics())
            GameView::AddTouch(real, GameView::ID_DLGCMD, 103, 194, 25, 30, SubForm::VALUE_SELECT,
                               TouchOption::Create(TouchOption::FLAG_MAX_PRIORITY));
    }
    // Put back before DrawFailed, which saves the current size and sets a larger one of its own.
    g->SetFontSize(kept);
    if (failed)
        DrawFailed(w, g);
    screen::GameForm::DrawBurstMedal(g->GetGraphics(), (TripLog::ScreenHeight() - 407) / 2 + 41);
    w.DrawMedalInfo(g, 0, 0);
}

namespace {

void DrawResult(SubForm& w, Graphics* graphics) {
    TripResult::DrawMoveSalesResult(Paint(graphics), w);
}

// ---- the treasure list

bool UpdateTreasures(SubForm& w) {
    w.frame_ = windows::update::Next(w.frame_);
    const int32_t pageMax = T().pageMaxNow_;
    // Select and Back close the list in the same way, so the clean-up below runs whichever is
    // used.
    if (windows::update::Pulse(w, CanvasInput::KEY_SELECT) || windows::update::Back(w)) {
        Trip::ClearTimeline();
        screen::GameForm::SwapDiscoverTempItemToDiscoverItem();
        WorldState& world = WorldState::Get();
        if (!world.GetFlag(Flag::FLAG_MOVE_SELL_FIRST_SUCCESS)) {
            world.SetFlag(Flag::FLAG_MOVE_SELL_FIRST_SUCCESS);
            w.Push(SubForm::MakeTalkForm(Text(kFirstSuccess)));
        }
        Trip::InitTresureGetBuf();
        // Saved after the timeline, the found items and the treasure buffer have been dealt with,
        // so the save holds the finished trip and not one half paid out.
        Save(w);
        w.Pop();
        return true;
    }
    // Pages wrap round: with pageMax 2, left from page 0 goes to 2 and right from 2 goes to 0.
    // With a single page, both leave it at 0.
    if (windows::update::Repeat(w, CanvasInput::KEY_LEFT))
        w.page_ = w.page_ <= 0 ? pageMax : w.page_ - 1;
    else if (windows::update::Repeat(w, CanvasInput::KEY_RIGHT))
        w.page_ = w.page_ >= pageMax ? 0 : w.page_ + 1;
    return true;
}

}  // namespace

void TripResult::DrawMoveSalesTresureResult(const Paint& g, SubForm& w) {
    const int32_t pageMax = T().pageMaxNow_;
    std::array<char16_t, 32> a{}, b{};
    // Page numbers are stored from 0 and shown from 1; with a single page the title carries none.
    const String title = pageMax > 0 ? boot::MyFormBase::LT(Text(u"獲得宝箱詳細")) + Text(u" ") +
                                           parts::NumText(w.page_ + 1, a) + Text(u"/") +
                                           parts::NumText(pageMax + 1, b)
                                     : boot::MyFormBase::LT(Text(u"獲得宝箱詳細"));
    w.header_ = title;
    AppData::DrawWindow(g, 232, 220, 10, title);
    AppData::DrawBox(g, 8, 59, 230, 217);
    const int32_t kept = g->FontSize();
    const bool jp = boot::MyFormBase::Jp();
    g->SetFontSize(jp ? 10 : 8);
    Fx(g, 49, 41, 53, 0);
    Fx(g, 49, 41, 52, 0);
    Fx(g, 98, 41, 52, 1);
    Fx(g, 148, 41, 52, 2);
    auto& manage = SubForm::Shared().manage;
    int32_t cell = 0;
    // Rewards are looked up by a position that starts at 1, so page 0 covers 1 to 10 and page 1
    // covers 11 to 20.
    for (int32_t at = w.page_ * kPerPage + 1; at <= w.page_ * kPerPage + kPerPage; ++at) {
        const TimelineEntry e = Trip::SeekRewardAt(at);
        // A position without a reward is skipped before cell advances, so the grid closes up
        // instead of showing a hole.
        if (e.kind == -1)
            continue;
        // Cells fill from left to right, then down: cell 3 lands at x 109, y 30.
        const int32_t x0 = (cell % 2) * 109, y0 = (cell / 2) * 30;
        ++cell;
        Cm(g, x0 + 39, y0 + 65, 299, 0);
        Fx(g, x0 + 12, y0 + 65, 32, M::GetLogIconIdFromKind(e.kind));
        String name;
        int32_t rare = 0, nameY = y0 + 75;
        // An entry is shown as one kind of reward: an event reward comes before medals, and medals
        // before an item. An entry with none of them keeps an empty name and rarity 0.
        if (e.rewardEvent != -1) {
            Fx(g, x0 + 41, y0 + 71, 52, 1);
            name = M::GetEventName(e.rewardEvent);
            rare = MoveItem::GetEventRewardRare(e.rewardEvent);
            manage.gyousyouGetEvent_ = true;
        } else if (e.rewardMedal >= 1) {
            Fx(g, x0 + 41, y0 + 71, 52, 2);
            name = boot::MyFormBase::LT(Text(u"満足ﾒﾀﾞﾙ<0>枚"), e.rewardMedal);
            rare = MoveItem::GetMedalRewardRare(e.rewardMedal + 2);
            nameY = y0 + 73;
        } else if (e.rewardItem != -1) {
            Fx(g, x0 + 41, y0 + 71, 52, 0);
            name = MoveItem::GetName(e.rewardItem);
            rare = MoveItem::GetRare(e.rewardItem);
        }
        SubForm::DrawRareGauge(g, rare, x0 + 57, y0 + 67);
        // Japanese names go on one line; other languages use a box 60 wide and 25 high.
        if (jp)
            parts::Text(g, name, x0 + 58, nameY, Graphics::ANCHOR_LEFT, AppData::COLOR_TEXT_BLACK);
        else
            g->DrawTextBox(name, float(x0 + 58), float(y0 + 73), 60, 25, AppData::COLOR_TEXT_BLACK,
                           0, Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
    }
    g->SetFontSize(kept);
    SubForm::FillRect(g, 100, 221, 40, 15, state::tables::COLOR_SELECT_FILL);
    state::drawing::DrawSetRunning(*g, Com(), 146, 229, 6);
    parts::Text(g, boot::MyFormBase::LT(Text(u"了解")), 120, 223, Graphics::ANCHOR_CENTER,
                AppData::COLOR_TEXT_BLACK);
    parts::CommandArea(g, 90, 216, 60, 25);
    if (pageMax > 0)
        parts::PageArrows(g, w.frame_, 28);
}

namespace {

void DrawTreasures(SubForm& w, Graphics* graphics) {
    TripResult::DrawMoveSalesTresureResult(Paint(graphics), w);
}

}  // namespace

// The minutes must match one of the five lengths exactly; other lengths and places outside 0 to 10
// give 0. Place 2 with 120 minutes gives 400.
int32_t TripResult::BaseExp(int32_t placeId, int32_t minutes) {
    if (placeId < 0 || placeId >= 11)
        return 0;
    constexpr int32_t kMinutes[] = {30, 60, 120, 240, 480};
    for (size_t i = 0; i < 5; ++i)
        if (kMinutes[i] == minutes)
            return kBaseExp[placeId][i];
    return 0;
}

// Measures how far the trip got, from the first event to the last, as a percentage of its planned
// length. For a 60 minute trip whose last event comes 2700 after the first, 270000 / 3600 gives
// 75. With event_minute_to_second set, one planned minute counts as 1 instead of 60.
int32_t TripResult::Completion(const Timeline& log) {
    if (log.empty())
        return 0;
    const M& first = *log.front();
    const int64_t length =
        int64_t(first.sellTime_) * (WorldState::Get().event_minute_to_second ? 1 : 60);
    if (length <= 0)
        return 0;
    const int64_t c = (log.back()->releaseTime_ - first.releaseTime_) * 100 / length;
    return int32_t(std::clamp<int64_t>(c, 0, 100));
}

// Scales the base experience by completion, after a failure has first cut it to between 2 and 10
// percent. For place 2 and 120 minutes, a full success gives 400; a failure at 75 percent takes 8
// percent, 32, and then 75 percent of that, 24.
int32_t TripResult::TripExp(const Timeline& log, bool success) {
    if (log.empty())
        return 0;
    const M& first = *log.front();
    int32_t exp = BaseExp(first.placeID_, first.sellTime_);
    const int32_t c = Completion(log);
    if (!success) {
        const double f = c < 20 ? 0.02 : c < 40 ? 0.04 : c < 60 ? 0.06 : c < 80 ? 0.08 : 0.1;
        exp = int32_t(f * exp);
    }
    return exp * c / 100;
}

core::Ref<SubForm> TripResult::MakeMoveSalesResultForm() {
    auto w = core::New<SubForm>(WindowKinds::TYPE_MOVE_SALES_RESULT);
    w->Travel();
    w->x_ = w->y_ = 0;
    w->select_ = 0;
    w->textLay_ = SubForm::CreateTextLayout(172, 60, 3000, state::tables::ColorOfRGB(7, 7, 7), 4,
                                            Text(u"ああああ"));
    auto& t = T();
    const Timeline& run = Running();
    // The kind of the last entry decides the outcome, so the form has to be made while the closed
    // timeline is still held. The payout, the wording and the timing later follow this flag.
    t.successMoveSale = !run.empty() && run.back()->kind_ == M::KIND_RETURN;
    t.nowGetExp_ = TripExp(run, t.successMoveSale);
    int32_t j = 0;
    // Finds the smallest step whose 60 fold exceeds the experience, so the roll takes about a
    // second's worth of 60 frames or fewer. For 250 the step is 5 and the roll 50 frames; for 0
    // the step is 1 and the roll 0.
    while (j < 999 && t.nowGetExp_ >= 60 * j)
        ++j;
    t.addExpPerTime_ = j;
    t.countRollFrame_ = j > 0 ? t.nowGetExp_ / j : 0;
    t.tresureFukidashi_ = -1;
    t.tresureFukidashiFrame_ = 0;
    t.resultDrawLevelUp = 0;
    t.resultOpenTresureFrame_ = 0;
    t.resultOpenTresure_ = false;
    SubForm::Shared().core.frameSkipSubForm_ = 1;
    // Both levels start equal, so the first tick does not take the current level for a level up.
    w->Travel().result_new_lv = w->Travel().result_before_lv = Trip::GetMoveSaleLv();
    return w;
}

core::Ref<SubForm> TripResult::MakeMoveSalesTresureResultForm() {
    auto w = core::New<SubForm>(WindowKinds::TYPE_MOVE_SALES_TRESURE_RESULT);
    w->Travel();
    w->x_ = w->y_ = 0;
    w->select_ = 0;
    w->page_ = 0;
    w->textLay_ = SubForm::CreateTextLayout(172, 60, 3000, state::tables::ColorOfRGB(7, 7, 7), 4,
                                            Text(u"ああああ"));
    const int32_t held = Trip::GetRare1Amount() + Trip::GetRare2Amount() + Trip::GetRare3Amount();
    // Holds the last page's index, not the number of pages: 10 boxes give 0, 11 give 1. With no
    // boxes, -1 / 10 is 0 in integer division.
    T().pageMaxNow_ = std::max((held - 1) / kPerPage, 0);
    return w;
}

// Rebuilds the result of a trip that is already paid and goes on with its boxes. The two fields
// are set after the form is made, because making it works out the experience anew and turns
// collecting off.
core::Ref<SubForm> TripResult::MakeResumedResultForm() {
    auto w = MakeMoveSalesResultForm();
    auto& t = T();
    t.nowGetExp_ = 0;
    t.resultOpenTresure_ = true;
    // Every box opened already: the list comes next.
    if (!Trip::CheckDrawTresureEvent())
        WorldState::Get().prepareMakeTresureResult_ = 1;
    return w;
}

// Tells whether the running trip has been copied to the newest past log but not yet cleared, the
// state PayOut leaves while boxes remain to be opened. Lengths are compared first, so the loop can
// index both lists; an empty run counts as not paid out.
bool TripResult::PaidOut() {
    const Timeline& run = Running();
    const Timeline& last = save::HeldWorld::Get().movePastLog1_;
    if (run.empty() || run.size() != last.size())
        return false;
    for (size_t i = 0; i < run.size(); ++i) {
        const M& a = *run[i];
        const M& b = *last[i];
        if (a.releaseTime_ != b.releaseTime_ || a.kind_ != b.kind_ ||
            a.comeCustomerId_ != b.comeCustomerId_ || a.nowMoney_ != b.nowMoney_ ||
            a.nowStamina_ != b.nowStamina_)
            return false;
    }
    return true;
}

bool TripResult::CheckMakeTresureResultWindow(SubForm& w) {
    WorldState& world = WorldState::Get();
    // Zero means nothing is due. A value of 1, as set for a resumed payout with every box opened,
    // drops to 0 in this tick and brings up the list at once.
    if (world.prepareMakeTresureResult_ <= 0)
        return true;
    if (--world.prepareMakeTresureResult_ > 0)
        return true;
    world.showTresureEventNow_ = false;
    CheckGyousyouGetPointToMedalFirst(w);
    // The talk and the list are pushed before w itself is popped, with the medal note ahead of
    // them when it is due.
    w.Push(SubForm::MakeTalkForm(Text(kListTalk)));
    w.Push(MakeMoveSalesTresureResultForm());
    w.Pop();
    return true;
}

void TripResult::CheckGyousyouGetPointToMedalFirst(SubForm& w) {
    WorldState& world = WorldState::Get();
    // Needs a conversion to have happened and the note not to have been shown. The flag is set
    // before the push, so the note comes once.
    if (world.GetFlag(Flag::FLAG_GYOUSYOU_GET_POINT_TO_MEDAL) || !T().gyousyouGetPointToMedal_)
        return;
    world.SetFlag(Flag::FLAG_GYOUSYOU_GET_POINT_TO_MEDAL);
    w.Push(SubForm::MakeTalkForm(Text(kPointToMedal)));
}

void RegisterResultKinds(windows::KindRegistry& r) {
    using W = WindowKinds;
    r.Setup(W::OWNER_TRAVEL, &SetupResult, {W::TYPE_MOVE_SALES_RESULT});
    r.Update(3, &UpdateResult, {W::TYPE_MOVE_SALES_RESULT});
    r.Draw(2, &DrawResult, {W::TYPE_MOVE_SALES_RESULT});
    // The treasure list has no setup handler here; MakeMoveSalesTresureResultForm sets its page,
    // selection and page limit.
    r.Update(3, &UpdateTreasures, {W::TYPE_MOVE_SALES_TRESURE_RESULT});
    r.Draw(2, &DrawTreasures, {W::TYPE_MOVE_SALES_TRESURE_RESULT});
}

}  // namespace game::travel
