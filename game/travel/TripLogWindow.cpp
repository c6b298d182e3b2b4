// The trip log window (kind 65): one timeline as 35-pixel rows, newest at
// the top, following the newest row while the player has not scrolled away,
// with the running trip's menu (a ticket heal, the return at once, giving
// up). A past log shows the same rows under its own top bar.

#include <algorithm>
#include <cmath>

#include "framework/input/Touch.h"
#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "framework/text/TextLayout.h"
#include "game/boot/GameView.h"
#include "game/boot/MyFormBase.h"
#include "game/save/SaveParts.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/GameContext.h"
#include "game/state/Painter.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/travel/TripSimulation.h"
#include "game/travel/TripWindows.h"
#include "game/trip/MoveSalesCustomer.h"
#include "game/trip/MoveSellOccurence.h"
#include "game/trip/TripState.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubForm.h"
#include "game/windows/SubFormUpdate.h"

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
using trip::MoveSalesCustomer;
using trip::MoveSellOccurence;
using trip::Timeline;
using trip::Trip;
using windows::SubForm;
using windows::WindowKinds;
using M = MoveSellOccurence;

namespace {

constexpr char16_t kEnded[] = u"現在見ている行商は終了しています";
constexpr char16_t kOnTheWayHome[] = u"帰路に着いていますので待ちましょう。";
constexpr char16_t kNoTicket[] = u"ﾌﾟﾚﾐｱﾁｹｯﾄを持っていません。";
constexpr char16_t kGiveUpTalk[] =
    u"行商を途中であきらめると、今まで手に入れた売上、お宝など持って帰ることはできません…";
constexpr char16_t kGiveUpAsk[] = u"行商を途中であきらめて<br>すぐに帰還させます";
constexpr char16_t kReturnTalk[] =
    u"行商をすぐ終了して今まで獲得している売上、お宝、経験値を持って帰ります。";
// The ticket count stands in the text itself and is shown unchanged in Japanese, so it must match
// the TicketRate(1) that ReturnNow charges.
constexpr char16_t kReturnAsk[] = u"ﾌﾟﾚﾐｱﾁｹｯﾄを 1枚使って<br>すぐに帰還させますか？";
constexpr char16_t kHealAsk[] = u"ﾌﾟﾚﾐｱﾁｹｯﾄを 1枚使って<br>体力を500増やします";
constexpr char16_t kGiveUpDone[] = u"では今回の行商をあきらめてすぐに帰宅させますね。";
constexpr char16_t kReturnDone[] = u"では今すぐ帰還させます。どんなお宝をもらったか楽しみですね。";
// The 500 here and in kHealAsk is plain text, while the real gain is HEAL_TICKET_STAMINA; they
// have to be changed together.
constexpr char16_t kHealDone[] = u"行商中の体力が<br>500アップしました!!";
constexpr char16_t kFirstSee[] =
    u"ここは現在進行している行商の報告です。リアルタイムに情報が更新されますよ!!\t"
    u"体力がなくなると行商に失敗するので、左下の｢<co=0066cc>応援</co>｣ボタンを活用しても良さそうで"
    u"す。";

// Values of select_ while the menu is open, with -1 for no choice. They also travel in the touch
// values of the menu buttons, combined with VALUE_SELECT, so they must not share bits with it.
constexpr int32_t SELECT_GIVE_UP = 0, SELECT_RETURN = 1, SELECT_HEAL = 2, SELECT_CLOSE = 3;

// Sprites.
constexpr int32_t EFF_PLATE = 34, EFF_ICON = 32, EFF_MARKS = 77, EFF_COLON = 78, EFF_TAKINGS = 79,
                  EFF_PARAMS = 80, EFF_REWARD = 52, EFF_TRUCK = 57;
constexpr int32_t COM_INDENT = 235, COM_CUSTOMER = 233, COM_TIME = 234, COM_UP = 237,
                  COM_DOWN = 236, COM_VALUE = 238, COM_ZERO = 211, COM_MONEY = 214,
                  COM_CARRIED = 120, COM_BADGE = 374, COM_DECO = 375, COM_BUTTON = 362,
                  COM_MENU_ICON = 377, COM_TICKET = 215;
constexpr int32_t BOX_MATERIAL = 0;

String Text(const char16_t* s) {
    return String::Static(s, int32_t(std::char_traits<char16_t>::length(s)));
}

// One state shared by all log windows, not one per window: building a new log form replaces the
// log that is being shown.
windows::shared::Travel& T() {
    return SubForm::Shared().travel;
}

Timeline& Running() {
    return save::HeldWorld::Get().allMoveSellOccurenece_;
}

int32_t Released() {
    return Trip::GetNowLogReleasedEvent();
}

// Both ways a trip can close. A log whose last event is one of these accepts no more menu actions.
bool EndKind(int32_t kind) {
    return kind == M::KIND_RETURN || kind == M::KIND_RETURN_FAILED;
}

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
void CmRunning(const Paint& g, int32_t x, int32_t y, int32_t seb) {
    state::drawing::DrawSetRunning(*g, Com(), float(x), float(y), seb);
}
void Digits(const Paint& g, int32_t seb, int64_t v, int32_t x, int32_t y) {
    AppData::DrawNumImage(g, seb, v, x, y, Graphics::ANCHOR_RIGHT);
}

// Per event, its log line: made when first shown, so the rows of a steady
// frame lay out no new text.
struct LineCache {
    // The address alone doesn't identify a line: ReturnNow rewrites the kind and text of an event
    // in place, so both belong to the key.
    const M* event = nullptr;
    int32_t textId = -1, kind = -1;
    String text;
};
std::vector<LineCache>& Lines() {
    static std::vector<LineCache> lines;
    return lines;
}

// at must be inside the shown log. The returned reference points into the cache and may dangle
// once a later call enlarges it, so callers copy the text at once, as DrawRow does.
const String& LineOf(size_t at) {
    const Timeline& log = T().nowLogVector_;
    auto& lines = Lines();
    if (lines.size() < log.size())
        lines.resize(log.size());
    LineCache& c = lines[at];
    const M& e = *log[at];
    if (c.event != &e || c.textId != e.textId_ || c.kind != e.kind_) {
        c.event = &e;
        c.textId = e.textId_;
        c.kind = e.kind_;
        c.text = e.GetTextFromTextId(e.textId_, log.front().get());
    }
    return c.text;
}

// How far the takings mark moves left to clear the right-aligned amount: 6 pixels for each digit
// after the first and 3 for each comma. 4,500 has three more digits and one comma, so 21. The
// steps end at nine digits with 54.
int32_t TakingsMarkShift(int64_t v) {
    if (v < 10)
        return 0;
    if (v < 100)
        return 6;
    if (v < 1000)
        return 12;
    if (v < 10000)
        return 21;
    if (v < 100000)
        return 27;
    if (v < 1000000)
        return 33;
    if (v < 10000000)
        return 42;
    if (v < 100000000)
        return 48;
    return 54;
}

// Selects by sweet number 1 to 3. Anything else, such as the -1 of an event without a sale, gives
// 0.
int32_t ByBuyer(int32_t k, int32_t a, int32_t b, int32_t c) {
    return k == 1 ? a : k == 2 ? b : k == 3 ? c : 0;
}

// The event that closes a customer's visit, with or without a treasure. The treasure kinds are 36,
// 39 and 40 and so are tested one by one, while the kinds without one are tested as a range.
bool Outcome(int32_t kind) {
    return kind == M::KIND_GET_ITEM_NORMAL || kind == M::KIND_GET_ITEM_UNCOMMON ||
           kind == M::KIND_GET_ITEM_RARE ||
           (kind >= M::KIND_GET_NO_ITEM_NORMAL && kind <= M::KIND_GET_NO_ITEM_RARE);
}
bool Sale(int32_t kind) {
    return kind >= M::KIND_ITEM_SELLS_LOW && kind <= M::KIND_ITEM_SELLS_EXLARGE;
}

// Falls back to 240, the width the bars and clips here are laid out for, when there is no view
// yet.
int32_t ScreenWidth() {
    GameView* view = GameView::GetInstance();
    return view ? view->GetGameWidth() : 240;
}

// One row: plate, icons, time, sales, parameters, boost marks, treasure;
// its text into the window's next slot.
void DrawRow(const Paint& g, SubForm& w, const TripLog::Row& row, int32_t& prevDrop,
             int32_t& prevTitle, int32_t slot) {
    auto& t = T();
    const Timeline& log = t.nowLogVector_;
    const M& first = *log.front();
    const M& d = *log[size_t(row.shown)];
    const int32_t b = row.base;
    // Stage levels 1 to 5 map to frames 0 to 4; the clamp keeps a stray level on an existing
    // frame.
    Fx(g, 0, b + 17, EFF_PLATE, std::clamp(d.stageLv_, 1, 5) - 1);
    const bool indented = M::CheckIdTreeWarikomi(d.kind_);
    const int32_t iconX = indented ? 12 : 5;
    if (indented)
        CmRunning(g, 5, b + 29, COM_INDENT);
    Fx(g, iconX, b + 21, EFF_ICON, M::GetLogIconIdFromKind(d.kind_));
    if (d.kind_ == M::KIND_COME_CUSTOMER)
        Cm(g, iconX + 6, b + 24, COM_CUSTOMER,
           std::clamp(d.comeCustomerId_, 0, MoveSalesCustomer::ID_MOVE_CHARACTER_ALL - 1));
    g->SetColor(AppData::COLOR_TEXT_BLACK);
    if (!indented) {
        Digits(g, COM_TIME, d.releaseTimeHour_, 16, b + 19);
        // Numbers are drawn without leading zeros, so for minutes up to 9 the tens digit is drawn
        // separately: 7:05 is 7, 0 and 5.
        if (d.releaseTimeMinute_ <= 9)
            Digits(g, COM_TIME, 0, 27, b + 19);
        Digits(g, COM_TIME, d.releaseTimeMinute_, 33, b + 19);
        Fx(g, 17, b + 20, EFF_COLON, 0);
    }
    int32_t textX = 47;
    if (Sale(d.kind_)) {
        Fx(g, 44, b + 35, EFF_MARKS, 6);
        // Five empty marks first, then the earned ones over them, so a sale with 2 points shows
        // two filled and three empty.
        for (int32_t k = 0; k < 5; ++k)
            Fx(g, 72 + 8 * k, b + 37, EFF_MARKS, 8);
        for (int32_t k = 0; k < std::clamp(d.likeSweetsPoint_, 0, 5); ++k)
            Fx(g, 72 + 8 * k, b + 37, EFF_MARKS, 7);
        const int32_t k = d.buySweetId_;
        const int32_t material = ByBuyer(k, first.sucretMainMaterial_1, first.sucretMainMaterial_2,
                                         first.sucretMainMaterial_3);
        state::drawing::DrawSet(*g, AppData::Context().resBox_.get(), 49, float(b + 22),
                                BOX_MATERIAL, std::max(material, 0));
        // Widened to 64 bits before the multiplication, so a large amount at a high price can't
        // overflow. Three sweets at 1500 give 4500, and the mark lands at 183 - 21 = 162.
        const int64_t takings =
            int64_t(d.buySweetsAmount_) *
            ByBuyer(k, first.sucretSellPrice_1, first.sucretSellPrice_2, first.sucretSellPrice_3);
        AppData::DrawNumMoneyCommaImage(g, Com(), COM_MONEY, AppData::NO_SEB, takings,
                                        AppData::NO_SEB, 218, b + 37, 0, Graphics::ANCHOR_RIGHT);
        Fx(g, 183 - TakingsMarkShift(takings), b + 37, EFF_TAKINGS, 0);
        textX = 61;
    }
    int32_t mark = 0;
    if (!indented) {
        state::drawing::DrawSetRunning(*g, Effect(), 44, float(b + 36), EFF_PARAMS);
        const std::array<int32_t, 3> values{d.nowStamina_, d.nowCharm_, d.nowKutikomi_};
        constexpr std::array<int32_t, 3> changeX{58, 101, 144}, valueX{82, 125, 168};
        // The table is built together with the form, but GiveUp can append a closing event
        // afterwards, so a row may lie past its end and then shows no change.
        const bool inTable = row.at >= 0 && size_t(row.at) < t.allParamChange_.size();
        for (size_t c = 0; c < 3; ++c) {
            const int32_t change = inTable ? t.allParamChange_[size_t(row.at)][c] : 0;
            if (!EndKind(d.kind_) && change != 0) {
                const int32_t mag = std::abs(change);
                // The sign stands left of a right-aligned number, so it moves right when there are
                // fewer digits: 12 pixels for one digit, 6 for two, none for three or more.
                const int32_t off = mag < 10 ? 12 : mag < 100 ? 6 : 0;
                const int32_t y = b + t.zurezureY + 39;
                Cm(g, changeX[c] + off + t.zurezureX, y, change > 0 ? COM_UP : COM_DOWN, 10);
                Digits(g, change > 0 ? COM_UP : COM_DOWN, mag, valueX[c] + t.zurezureX, y);
            }
            // Stamina can drop below zero in the data; the row then shows a plain 0 in the
            // separate digit set.
            if (c == 0 && d.nowStamina_ < 1)
                Digits(g, COM_ZERO, 0, valueX[c], b + 38);
            else
                Digits(g, COM_VALUE, values[c], valueX[c], b + 38);
        }
        // The three parameter columns take the first three mark places, so boost marks on such a
        // row start at 44 + 43 * 3 = 173. On an indented row they start at 44.
        mark = 3;
    }
    auto boost = [&](int32_t frame) { Fx(g, 44 + 43 * mark++, b + 35, EFF_MARKS, frame); };
    // The mark appears only where a boost has risen since the row before, not on every row while
    // it lasts.
    if (d.boostItemDrop_ > prevDrop)
        boost(9);
    if (d.boostTitleCustomer_ > prevTitle)
        boost(9);
    if (M::CheckYobikomiEvent(d.kind_))
        boost(4);
    prevDrop = d.boostItemDrop_;
    prevTitle = d.boostTitleCustomer_;

    auto carried = [&] {
        Fx(g, 44, b + 35, EFF_MARKS, 5);
        Digits(g, COM_CARRIED, d.nowHaveAmount_, 80, b + 37);
        Digits(g, COM_CARRIED, first.haveTresureLimit_, 102, b + 37);
    };
    if (d.kind_ == M::KIND_GET_ITEM_NORMAL || d.kind_ == M::KIND_GET_ITEM_UNCOMMON ||
        d.kind_ == M::KIND_GET_ITEM_RARE) {
        // Medals are tested first, then reward events, then items, so a customer with several of
        // them gets the icon of the first match. With none, the icon is left out but the carried
        // count is still drawn.
        int32_t genre = -1;
        if (M::CheckRewardMedalEvent(d.kind_, d.comeCustomerId_) > 0)
            genre = M::TRESURE_GENRE_MEDAL;
        else if (M::CheckRewardTresureEvent(d.kind_, d.comeCustomerId_) >= 0)
            genre = M::TRESURE_GENRE_EVENT;
        else if (MoveSalesCustomer::GetHaveItem(d.comeCustomerId_)[0] != -1)
            genre = M::TRESURE_GENRE_ITEM;
        if (genre >= 0)
            Fx(g, 45, b + 18, EFF_REWARD, genre);
        carried();
        textX += 16;
    } else if (d.kind_ >= M::KIND_GET_NO_ITEM_NORMAL && d.kind_ <= M::KIND_GET_NO_ITEM_RARE) {
        carried();
    }
    // Texts are only stored here and drawn later by DrawTexts, over all rows. The x depends on
    // what the row holds: 47 normally, 61 after a sale's icon, 16 more after a reward icon.
    if (slot < TripLog::LOG_BUF_SIZE) {
        auto& parts = w.Travel();
        parts.logStrX_[size_t(slot)] = textX;
        parts.logStrY_[size_t(slot)] = b + 20;
        parts.logStrString_[size_t(slot)] = LineOf(size_t(row.shown));
    }
}

}  // namespace

// The y to which the row bases of LogRows are added. With a height of 400, 20 released events and
// the camera at 335, it is 400 + 78 + 335 - 315 - 341 = 157. The newest row then has base -140,
// its plate lies at 157 - 140 + 17 = 34, and the clip starts right there under the top bar.
int32_t TripLog::RowOrigin() {
    const int32_t H = ScreenHeight();
    auto& t = T();
    const int32_t cam = int32_t(t.logCameraY);
    int32_t y0 = H + 78 + cam - TripLog::LOG_STEP * (cam / TripLog::LOG_STEP) - 341;
    const int32_t n = Released();
    // A log too short to fill the screen is moved up by the missing rows, so its newest row still
    // touches the top bar.
    if (n < t.LOG_SHOW_MAX)
        y0 -= (t.LOG_SHOW_MAX - n) * TripLog::LOG_STEP;  // AdjustLogMin
    return y0;
}

void DrawMoveSalesMenu(SubForm& w, const Paint& g) {
    const int32_t a = (TripLog::ScreenHeight() - 156) / 2;
    struct Button {
        int32_t dy, icon, select;
        bool ticket;
        const char16_t* label;
    };
    // Screen order, top to bottom; the select values run the other way. A button's answer is
    // handled in Decide and Answer by its select value, so the table can be reordered freely.
    static constexpr Button kButtons[] = {{18, 0, SELECT_HEAL, true, u"体力を増やす"},
                                          {68, 1, SELECT_RETURN, true, u"途中帰還"},
                                          {118, 2, SELECT_GIVE_UP, false, u"あきらめる"}};
    for (const Button& b : kButtons) {
        const int32_t y = a + b.dy;
        Cm(g, 30, y, COM_BUTTON, w.select_ == b.select ? 3 : 2);
        Cm(g, 183, y - 4, COM_MENU_ICON, b.icon);
        if (b.ticket)
            Cm(g, 42, y + 4, COM_TICKET, 0);
        g->SetColor(AppData::COLOR_TEXT_BLACK);
        g->DrawString(Text(b.label), 120, float(y + 7), Graphics::ANCHOR_CENTER);
        // Without a real graphics object the button is still drawn but gets no touch area.
        if (Graphics* real = g->GetGraphics())
            GameView::AddTouch(real, GameView::ID_LIST, 30, y, 180, 30,
                               SubForm::VALUE_SELECT | b.select);
    }
}

namespace {

// Repeats the clip and origin of the rows in DrawLog, since the stored positions are relative to
// them. If one of the two changes, texts and rows drift apart.
void DrawTexts(const Paint& g, SubForm& w, int32_t H) {
    auto& parts = w.Travel();
    g->PushOrigin(0, 0);
    g->PushClip(0, 34, 240, float(H - 35));
    g->PushOrigin(0, float(TripLog::RowOrigin()));
    g->SetColor(AppData::COLOR_TEXT_BLACK);
    const bool jp = boot::MyFormBase::Jp();
    Graphics* real = g->GetGraphics();
    for (int32_t i = 0; i < TripLog::LOG_BUF_SIZE; ++i) {
        const String& s = parts.logStrString_[size_t(i)];
        if (s.IsNull() || s.Length() == 0)
            continue;
        const int32_t x = parts.logStrX_[size_t(i)], y = parts.logStrY_[size_t(i)];
        // The text goes straight to the real graphics, whose origin can differ from that of the
        // painter, so the difference between the two is added to y.
        if (jp && real)
            real->DrawString2(s, float(x), float(y + g->GetOriginY() - real->GetOriginFY()),
                              Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
        else if (jp)
            g->DrawString(s, float(x), float(y), Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
        else
            g->DrawTextBox(s, float(x), float(y), float(230 - x), 14, AppData::COLOR_TEXT_BLACK, 0,
                           Graphics::ANCHOR_MIDDLE);
    }
    g->PopOrigin();
    g->PopClip();
    g->PopOrigin();
}

void CameraArea(const Paint& g, SubForm& w) {
    Graphics* real = g->GetGraphics();
    if (!real)
        return;
    GameView* view = GameView::GetInstance();
    // While a drag that began here is held, the area grows far beyond the screen and takes
    // priority, so the finger can leave the view without ending the scroll.
    if (view && view->CheckFirstTouch(SubForm::ID_CAMERA))
        GameView::AddTouch(
            real, SubForm::ID_CAMERA, -1000, -1000, 2000, 2000, 0,
            TouchOption::Drag(
                1, 1, TouchOption::FLAG_TOP_PRIORITY | TouchOption::FLAG_CANCEL_SCREEN_LIMIT));
    else
        GameView::AddTouch(real, SubForm::ID_CAMERA, w.VIEW_X, w.VIEW_Y, w.VIEW_W, w.VIEW_H, 0,
                           TouchOption::Drag(1, 1));
}

void DrawMenu(const Paint& g, SubForm& w) {
    SubForm::DrawScreenBlack(g);
    g->PushOrigin(0, 0);
    DrawMoveSalesMenu(w, g);
    g->PopOrigin();
    w.DrawMedalInfo(g, 0, 0);
}

// ---- the update

void SetLabels(SubForm& w) {
    const auto& t = T();
    const WorldState& world = WorldState::Get();
    // The same conditions are tested in UpdateLog before the menu opens. Keep the two in step, or
    // the button shows without working or works without showing.
    const bool cheer = t.thisLogIsNowMove_ && !world.moveSalesFailed_ &&
                       !world.moveSalesSuccessed_ && !TripLog::CheckNowLogEnd(t.nowLogVector_) &&
                       !t.moveMenuNow_ && !SubForm::Shared().core.dontShowSoftCheer_;
    w.SetSoftLabel(windows::update::Label(cheer ? windows::SOFT_CHEER : windows::SOFT_NONE),
                   windows::update::Label(windows::SOFT_MODORU), String(), String());
}

// The dialog is kept in w.dialog_ so that UpdateLog can read its result. It is pushed after the
// talk. select_ has to stay as it is until then, because Answer uses it to know which question was
// asked.
void Ask(SubForm& w, const char16_t* talk, const String& question) {
    if (talk)
        w.Push(SubForm::MakeTalkForm(Text(talk)));
    w.dialog_ = SubForm::MakeDialog(question, String(SubForm::BUTTONSTR_HAI_IIE));
    w.Push(w.dialog_);
}

String TicketText(const char16_t* s) {
    const String t = boot::MyFormBase::LT(Text(s));
    return boot::MyFormBase::Jp() ? t : AppData::ReplaceRate(t, 1);
}

// A failed save is passed over in silence; the change in memory stands.
void Save() {
    try {
        state::AppData::GetInstance()->SaveGame(true);
    } catch (const std::exception&) {
    }
}

bool Homeward() {
    const WorldState& world = WorldState::Get();
    return world.moveSalesFailed_ || world.moveSalesSuccessed_;
}

// Appends the final event with the time of the one before it, so the log doesn't end with an empty
// clock. The pointer to the old last event stays usable after push_back, because the list holds
// references and growing it doesn't move the events themselves.
void Closing(Timeline& into, int32_t text, int32_t kind) {
    const M* last = into.empty() ? nullptr : into.back().get();
    into.push_back(core::New<M>(text, kind, 0, true));
    if (last) {
        M& e = *into.back();
        e.releaseTime_ = last->releaseTime_;
        e.releaseTimeHour_ = last->releaseTimeHour_;
        e.releaseTimeMinute_ = last->releaseTimeMinute_;
    }
}

void GiveUp(SubForm& w) {
    auto& t = T();
    t.moveMenuNow_ = false;
    w.Push(SubForm::MakeTalkForm(Text(kGiveUpDone)));
    // Cut after the last revealed event: what a revealed event did stays.
    Timeline& run = Running();
    // The highest index that has acted, not a count. With events 0 to 4 of 12 acted, five are kept
    // and the closing one makes six. If none has acted, the first event still stays.
    int32_t lastActed = 0;
    for (size_t i = 0; i < run.size(); ++i)
        if (run[i]->acted_)
            lastActed = int32_t(i);
    if (run.size() > size_t(lastActed) + 1)
        run.resize(size_t(lastActed) + 1);
    Closing(run, M::TEXTID_EVENT_AKIRAMERU, M::KIND_RETURN_FAILED);
    // The shown log is a separate list and gets the same cut and ending, but only if it belongs to
    // the running trip; a past log must stay as it is.
    if (t.thisLogIsNowMove_) {
        if (t.nowLogVector_.size() > size_t(lastActed) + 1)
            t.nowLogVector_.resize(size_t(lastActed) + 1);
        Closing(t.nowLogVector_, M::TEXTID_EVENT_AKIRAMERU, M::KIND_RETURN_FAILED);
    }
    // Stored as a past log first, because ClearTimeline empties the list it is taken from. The
    // save comes after the reset, so the stored game no longer contains the trip.
    Trip::SaveLogToPastLog();
    Trip::ClearTimeline();
    Trip::InitTresureEvent();
    screen::GameForm::InitDiscoverTempItem();
    Trip::InitMoveSalesTime();
    w.Pop();
    Save();
    screen::GameForm::SetMoveTrackReturn();
    w.select_ = -1;
}

void ReturnNow(SubForm& w) {
    AppData& app = windows::update::App(w);
    // Checked first so that the player is told when tickets are short. The payment below can still
    // fail, and then the method leaves before anything of the trip has changed.
    if (app.GetPlatinumMedal() < AppData::TicketRate(1)) {
        w.Push(SubForm::MakeTalkForm(Text(kNoTicket)));
        return;
    }
    if (!app.SubPlatinumMedal(AppData::TicketRate(1), 0))
        return;
    T().moveMenuNow_ = false;
    w.Push(SubForm::MakeTalkForm(Text(kReturnDone)));
    Trip::InitMoveSalesTime();
    // Ends the trip as a success: the flag makes UpdateEndMoveSales announce the result later,
    // with the treasures won so far.
    WorldState::Get().moveSalesSuccessed_ = true;
    Trip::EndMoveSales(Trip::GetReleasedEvent());
    for (Timeline* list : {&Running(), &T().nowLogVector_}) {
        if (list->empty() || (list == &T().nowLogVector_ && !T().thisLogIsNowMove_))
            continue;
        // Written after EndMoveSales, so it lands on the event that call leaves last. From then on
        // CheckNowLogEnd sees the log as ended.
        list->back()->kind_ = M::KIND_RETURN;
        list->back()->textId_ = M::TEXTID_RETURN_FORCE;
    }
    w.Pop();
    screen::GameForm::SetMoveTrackReturn();
    w.select_ = -1;
}

void Answer(SubForm& w, int32_t answer) {
    // Answer 0 is yes. Any other answer drops the selection and leaves the menu open.
    if (answer != 0) {
        w.select_ = -1;
        return;
    }
    // Tested again although Decide already did so, because the trip can end while the question is
    // on the screen.
    const bool ended = TripLog::CheckNowLogEnd(T().nowLogVector_);
    switch (w.select_) {
        case SELECT_HEAL:
            if (ended) {
                w.select_ = -1;
                w.Push(SubForm::MakeTalkForm(Text(kEnded)));
                return;
            }
            TripLog::HealMoveSaleUseTicket(w, TripLog::HEAL_TICKET_STAMINA);
            w.select_ = -1;
            return;
        case SELECT_GIVE_UP:
        case SELECT_RETURN:
            if (ended) {
                w.Push(SubForm::MakeTalkForm(Text(kEnded)));
            } else if (Homeward()) {
                w.Push(SubForm::MakeTalkForm(Text(kOnTheWayHome)));
                w.select_ = -1;
            } else if (w.select_ == SELECT_GIVE_UP) {
                GiveUp(w);
            } else {
                ReturnNow(w);
            }
            return;
        default:
            return;
    }
}

// Only asks. Nothing is spent or ended before Answer receives a yes, apart from closing the menu,
// which needs no question.
void Decide(SubForm& w) {
    if (TripLog::CheckNowLogEnd(T().nowLogVector_)) {
        w.Push(SubForm::MakeTalkForm(Text(kEnded)));
        return;
    }
    switch (w.select_) {
        case SELECT_GIVE_UP:
            Ask(w, kGiveUpTalk, Text(kGiveUpAsk));
            return;
        case SELECT_RETURN:
            Ask(w, kReturnTalk, TicketText(kReturnAsk));
            return;
        case SELECT_HEAL:
            Ask(w, nullptr, TicketText(kHealAsk));
            return;
        case SELECT_CLOSE:
            T().moveMenuNow_ = false;
            return;
        default:
            return;
    }
}

}  // namespace

// Keeps the view on the newest row, but only if it was there before new events came out. LogRows
// and RowOrigin then work from the camera set here.
void TripLog::FollowNewest(SubForm& w) {
    auto& t = T();
    const int64_t now = TripClock::Now();
    int32_t released = 0;
    // An event that has acted counts even if its time lies ahead again, so setting the clock back
    // doesn't shrink the log.
    for (const auto& e : t.nowLogVector_)
        released += int32_t(e->releaseTime_ <= now || e->acted_);
    t.allLogCount_ = released;
    t.autoScroll_ = false;
    t.oldAllLogCount_ = t.newAllLogCount_;
    t.newAllLogCount_ = t.allLogCount_;
    // The camera hasn't moved yet, so it is compared with the old count. At height 400 with 20
    // events the newest position is 335, and 335 / 35 + 10 + 1 = 20 matches. Scrolled back to 300
    // it gives 19, and the view stays where the player left it.
    if (t.oldAllLogCount_ != t.newAllLogCount_)
        t.autoScroll_ =
            t.oldAllLogCount_ == int32_t(t.logCameraY) / TripLog::LOG_STEP + t.LOG_SHOW_MAX + 1;
    // As long as the old rows fit on the screen there is nothing to scroll back to, so the view is
    // set to the newest on each call.
    if (t.oldAllLogCount_ <= t.LOG_SHOW_MAX)
        t.autoScroll_ = true;
    if (t.autoScroll_ || w.setLogLatest_) {
        TripLog::SetLogScrollLatest();
        t.autoScroll_ = false;
        w.setLogLatest_ = false;
    }
    TripLog::CulcShowLogMax();
}

namespace {

bool UpdateLog(SubForm& w) {
    auto& t = T();
    boot::SubFormBase::fps30Now = true;
    t.salesLogNow_ = true;
    SetLabels(w);
    w.VIEW_W = ScreenWidth() - w.VIEW_X;
    w.VIEW_H = TripLog::ScreenHeight() - w.VIEW_Y;
    // A dialog still held here is taken as answered, so this relies on the window not being
    // updated while its dialog is open. It is released before Answer runs, so the same answer
    // isn't handled twice.
    if (w.dialog_) {
        const int32_t answer = w.dialog_->result_;
        w.dialog_ = nullptr;
        Answer(w, answer);
        // Answer may have closed the menu, which changes whether the cheer button is offered.
        SetLabels(w);
        return true;
    }
    if (t.moveMenuNow_ && windows::update::Pulse(w, CanvasInput::KEY_SELECT))
        Decide(w);
    w.frame_ = windows::update::Next(w.frame_);
    // The slide moves the camera first. If new events pull the view to the newest row, that
    // position wins over the slide.
    TripLog::SlideLogScroll();
    TripLog::FollowNewest(w);
    // Back closes the menu first and the window only on the next press. Leaving also ends the 30
    // fps mode that this update switches on each frame.
    if (windows::update::Back(w)) {
        if (t.moveMenuNow_) {
            t.moveMenuNow_ = false;
        } else {
            boot::SubFormBase::fps30Now = false;
            w.Pop();
        }
        return true;
    }
    if (!t.moveMenuNow_ && t.thisLogIsNowMove_ &&
        windows::update::Soft(w, windows::SOFT_CHEER, 0) && !Homeward() &&
        !TripLog::CheckNowLogEnd(t.nowLogVector_) && !SubForm::Shared().core.dontShowSoftCheer_) {
        w.select_ = -1;
        t.moveMenuNow_ = true;
    }
    return true;
}

bool SetupLog(SubForm& w) {
    w.menus_ = nullptr;
    w.select_ = 0;
    // Makes the first FollowNewest jump to the newest row, wherever the shared camera was left by
    // an earlier log.
    w.setLogLatest_ = true;
    return true;
}

// The first showing of any log explains it once.
bool FirstShowing(SubForm& w, Graphics* /*g*/) {
    WorldState& world = WorldState::Get();
    if (!world.GetFlag(Flag::FLAG_FIRST_SEE_LOG)) {
        world.SetFlag(Flag::FLAG_FIRST_SEE_LOG);
        w.Push(SubForm::MakeTalkForm(Text(kFirstSee)));
    }
    return true;
}

// A past log gets its own top bar; the running trip shows its live parameters there instead. The
// menu is drawn last, over the log.
void DrawLogWindow(SubForm& w, Graphics* graphics) {
    const Paint g(graphics);
    auto& t = T();
    TripLog::DrawLog(g, w, !t.thisLogIsNowMove_);
    if (t.moveMenuNow_)
        DrawMenu(g, w);
}

}  // namespace

// ---- the operations

int32_t TripLog::ScreenHeight() {
    return GameView::ViewGameHeight();
}

// An empty log counts as ended, which also keeps back() from being read on an empty list.
bool TripLog::CheckNowLogEnd(const Timeline& log) {
    return log.empty() || EndKind(log.back()->kind_);
}

// Whole rows that fit under the top bar, which is as tall as one row: a height of 400 gives 365 /
// 35 = 10.
void TripLog::CulcShowLogMax() {
    T().LOG_SHOW_MAX = (ScreenHeight() - LOG_STEP) / LOG_STEP;
}

// Puts the newest row directly under the top bar. 20 events at height 400 give 700 - 400 + 35 =
// 335. A short log gives a negative camera, 4 events for example -225, and RowOrigin and LogRows
// are made for that. With the menu open the view stays still.
void TripLog::SetLogScrollLatest() {
    auto& t = T();
    if (t.moveMenuNow_)
        return;
    const int32_t n = Released();
    t.logCameraY = double(n * LOG_STEP - ScreenHeight() + LOG_STEP);
    SubForm::Shared().core.scrollLog_ = n >= t.LOG_SHOW_MAX ? n - t.LOG_SHOW_MAX : 0;
}

void TripLog::AdjustLogCameraLimit() {
    auto& t = T();
    if (t.logCameraY < 0)
        t.logCameraY = 0;
    const int32_t n = Released();
    const int32_t H = ScreenHeight();
    // The upper limit comes after the lower one on purpose: for a log shorter than the screen it
    // is negative and has to win, so that the camera ends where SetLogScrollLatest would put it.
    if (t.logCameraY + (H - LOG_STEP) > n * LOG_STEP)
        t.logCameraY = double(n * LOG_STEP - H + LOG_STEP);
}

void TripLog::SlideLogScroll() {
    auto& t = T();
    if (t.logTouchScrollSlide_ == 0 || !t.logSlideOn_)
        return;
    t.logCameraY += t.logTouchScrollSlide_;
    AdjustLogCameraLimit();
    const int32_t f = ++t.logTouchScrollSlideFrame_;
    // The slide fades in steps, slowly at first. A speed of 20 is about 11.4 after 11 frames and
    // about 1.9 after 22, then it dies away quickly.
    t.logTouchScrollSlide_ *= f <= 11   ? 0.95
                              : f <= 22 ? 0.85
                              : f <= 35 ? 0.65
                              : f <= 53 ? 0.3
                                        : 0.1;
}

void TripLog::HealMoveSaleUseTicket(SubForm& w, int32_t healVal) {
    AppData& app = windows::update::App(w);
    // The payment comes first; if it fails, the stamina stays untouched.
    if (!app.SubPlatinumMedal(AppData::TicketRate(1), 0)) {
        w.Push(SubForm::MakeTalkForm(Text(kNoTicket)));
        return;
    }
    Timeline& log = T().nowLogVector_;
    const int32_t c = Released();
    if (!log.empty()) {
        // Each event stores the stamina it ends with, so the gain has to go into the newest
        // revealed one and all that follow. With 5 of 12 revealed these are indexes 4 to 11. The
        // clamp covers a count of 0 or one beyond the list.
        const size_t from = size_t(std::clamp(c - 1, 0, int32_t(log.size()) - 1));
        for (size_t i = from; i < log.size(); ++i)
            log[i]->nowStamina_ += healVal;
        Trip::SetMoveSalesStamina(log[from]->nowStamina_);
    }
    SetLogScrollLatest();
    app.SaveMoveSaleMedal();
    w.Push(SubForm::MakeEventForm(Text(kHealDone)));
    w.select_ = 0;
}

// Differences between neighbouring events; the first has none and keeps zeros. Stamina going from
// 300 to 270 gives -30. DisplayedOf later overwrites some entries, so the table belongs to this
// one log and is rebuilt for each new one.
void TripLog::BuildParamChange() {
    auto& t = T();
    const Timeline& log = t.nowLogVector_;
    t.allParamChange_.assign(log.size(), {0, 0, 0});
    for (size_t i = 1; i < log.size(); ++i) {
        const M& e = *log[i];
        const M& p = *log[i - 1];
        t.allParamChange_[i] = {e.nowStamina_ - p.nowStamina_, e.nowCharm_ - p.nowCharm_,
                                e.nowKutikomi_ - p.nowKutikomi_};
    }
}

// Turns a customer's visit round. Rows run upwards in time, so the visit would read backwards;
// this puts the customer on top, then the sale, then the outcome. For customer 5, sale 6 and
// treasure 7, position 5 shows 7, 6 stays, and 7 shows 5.
int32_t TripLog::DisplayedOf(int32_t at) {
    auto& t = T();
    const Timeline& log = t.nowLogVector_;
    const int32_t n = int32_t(log.size());
    auto& change = t.allParamChange_;
    // DrawRow looks up the changes by position, so the customer's change must also stand at the
    // position where the customer is drawn. The source entry isn't altered, so repeating this
    // every frame does no harm.
    auto copy = [&](int32_t from, int32_t to) {
        if (from >= 0 && to >= 0 && size_t(from) < change.size() && size_t(to) < change.size())
            change[size_t(to)] = change[size_t(from)];
    };
    if (at < 0 || at >= n)
        return at;
    const int32_t kind = log[size_t(at)]->kind_;
    auto kindAt = [&](int32_t i) { return i >= 0 && i < n ? log[size_t(i)]->kind_ : -1; };
    // Takes for granted that the customer stands exactly two events before the outcome, with the
    // sale between them.
    if (Outcome(kind)) {
        if (at - 2 < 0)
            return at;
        copy(at - 2, at);
        return at - 2;
    }
    if (Sale(kind)) {
        // With an outcome after it, the sale is the middle of three and stays. Without one,
        // customer and sale simply change places.
        if (Outcome(kindAt(at + 1)) || at - 1 < 0)
            return at;
        copy(at - 1, at);
        return at - 1;
    }
    if (kind == M::KIND_COME_CUSTOMER && Sale(kindAt(at + 1))) {
        const int32_t shown = Outcome(kindAt(at + 2)) ? at + 2 : at + 1;
        copy(at, shown);
        return shown;
    }
    return at;
}

int32_t TripLog::LogRows(std::array<Row, 25>& rows) {
    auto& t = T();
    const Timeline& log = t.nowLogVector_;
    const int64_t now = TripClock::Now();
    // May be negative for a short log; positions below 0 are skipped in the loop. The range
    // reaches one position past a full screen, so rows cut off at the edges are drawn too.
    const int32_t first = int32_t(t.logCameraY) / LOG_STEP;
    int32_t slot = 6, count = 0;
    for (int32_t at = first; at <= first + t.LOG_SHOW_MAX + 1 && count < LOG_BUF_SIZE; ++at) {
        if (at < 0 || size_t(at) >= log.size())
            continue;
        const int32_t shown = DisplayedOf(at);
        const M& d = *log[size_t(shown)];
        // A revealed event stays shown when the clock has gone back.
        if (d.releaseTime_ > now && !d.acted_ && !EndKind(d.kind_))
            continue;
        // slot goes down only for rows that are kept, so a skipped event leaves no gap. The oldest
        // visible row has base 210 and each newer one lies 35 higher, into negative values.
        rows[size_t(count++)] = Row{at, shown, LOG_STEP * slot--};
    }
    return count;
}

// Rows go first, then their texts, the scroll bar and finally the top bar. The rows fill the text
// slots that DrawTexts reads, so that order can't be changed.
void TripLog::DrawLog(const Paint& g, SubForm& w, bool topBar) {
    auto& t = T();
    auto& parts = w.Travel();
    const int32_t H = ScreenHeight();
    t.zurezureY = -8;
    g->PushOrigin(0, 0);
    g->SetColor(state::tables::ColorOfRGB(255, 255, 255));
    g->FillRect(0, 0, float(ScreenWidth()), float(H));
    // Slots are emptied each frame, since fewer rows than before would otherwise leave old texts
    // standing.
    for (int32_t i = 0; i < LOG_BUF_SIZE; ++i) {
        parts.logStrX_[size_t(i)] = 0;
        parts.logStrY_[size_t(i)] = 0;
        parts.logStrString_[size_t(i)] = String();
    }
    const Timeline& log = t.nowLogVector_;
    if (!log.empty()) {
        g->PushClip(0, 34, 240, float(H - 35));
        g->PushOrigin(0, float(TripLog::RowOrigin()));
        const int32_t scroll = SubForm::Shared().core.scrollLog_;
        int32_t prevDrop = 0, prevTitle = 0;
        // Starts from the boosts of the event before the view, so a boost that began further back
        // doesn't appear as new on the first visible row.
        if (scroll != 0) {
            const size_t base = size_t(std::clamp(scroll - 1, 0, int32_t(log.size()) - 1));
            prevDrop = log[base]->boostItemDrop_;
            prevTitle = log[base]->boostTitleCustomer_;
        }
        std::array<Row, LOG_BUF_SIZE> rows;
        const int32_t count = LogRows(rows);
        for (int32_t i = 0; i < count; ++i)
            DrawRow(g, w, rows[size_t(i)], prevDrop, prevTitle, i);
        g->PopOrigin();
        g->PopClip();
    }
    // No scrolling while the menu is open.
    if (!t.moveMenuNow_)
        CameraArea(g, w);
    DrawTexts(g, w, H);
    const int32_t n = Released();
    // The camera position of the newest row. The bar gets the distance from it, so 0 means the
    // top, where the newest row is.
    const int32_t m = n * LOG_STEP - H + LOG_STEP;
    if (AppData* app = AppData::GetInstance())
        app->DrawVerticalScroll(g, 234, 36, 4, H - 39, m - int32_t(t.logCameraY), m, 1);
    if (!topBar)
        Trip::DrawMoveSalesParam(g, -207);
    else
        DrawMoveSaleTopBar(g, log);
    g->PopOrigin();
}

namespace {

// Hours below 10 are padded with a space and minutes with a zero, so 7:05 keeps the width of
// 17:05. The clamp to 0..99 holds each part to two digits, which the buffer relies on.
String Clock(int64_t hour, int64_t minute) {
    char16_t buf[8];
    int32_t k = 0;
    const int32_t h = int32_t(std::clamp<int64_t>(hour, 0, 99));
    const int32_t mi = int32_t(std::clamp<int64_t>(minute, 0, 99));
    if (h < 10)
        buf[k++] = u' ';
    else
        buf[k++] = char16_t(u'0' + h / 10);
    buf[k++] = char16_t(u'0' + h % 10);
    buf[k++] = u':';
    buf[k++] = char16_t(u'0' + mi / 10);
    buf[k++] = char16_t(u'0' + mi % 10);
    return String(std::u16string_view(buf, size_t(k)));
}

}  // namespace

void TripLog::DrawMoveSaleTopBar(const Paint& g, const Timeline& log) {
    using state::tables::ColorOfRGB;
    SubForm::FillRect(g, 0, 0, 240, 35, ColorOfRGB(27, 91, 154));
    SubForm::FillRect(g, 36, 3, 200, 29, ColorOfRGB(239, 172, 119));
    SubForm::FillRect(g, 37, 4, 198, 27, ColorOfRGB(255, 250, 241));
    // A past log from a damaged save may hold nothing: the frame stays empty.
    if (log.empty())
        return;
    const M& first = *log.front();
    const M& last = *log.back();
    // Kept and put back at the end, because the font size belongs to the painter and would carry
    // over to whatever is drawn next.
    const int32_t kept = g->FontSize();
    g->SetFontSize(10);
    g->SetColor(AppData::COLOR_TEXT_BLACK);
    g->DrawString(Text(u"開始時刻"), 53, 19, Graphics::ANCHOR_LEFT);
    g->DrawString(Text(u"終了時刻"), 149, 19, Graphics::ANCHOR_LEFT);
    g->DrawString(Clock(first.releaseTimeHour_, first.releaseTimeMinute_), 115, 19,
                  Graphics::ANCHOR_CENTER);
    g->DrawString(Clock(last.releaseTimeHour_, last.releaseTimeMinute_), 211, 19,
                  Graphics::ANCHOR_CENTER);
    g->DrawString(boot::MyFormBase::LT(Text(u"<0>での営業記録"), M::GetPlaceName(first.placeID_)),
                  147, 7, Graphics::ANCHOR_CENTER);
    Fx(g, 45, 7, EFF_TRUCK, 0);
    CmRunning(g, 43, 19, COM_DECO);
    CmRunning(g, 139, 19, COM_DECO);
    // Only a regular return gets frame 1; a trip given up or failed gets frame 0.
    Cm(g, 4, 3, COM_BADGE, last.kind_ == M::KIND_RETURN ? 1 : 0);
    g->SetFontSize(kept);
}

// Fills the shared travel state that the handlers below read. src is copied, so the shown list can
// be cut or replaced without touching the list it came from.
core::Ref<SubForm> TripLog::MakeMoveSalesLogForm(const Timeline& src) {
    auto w = core::New<SubForm>(WindowKinds::TYPE_MOVE_SALES_LOG);
    w->Travel();
    w->select_ = 0;
    w->x_ = w->y_ = 0;
    w->textLay_ = SubForm::CreateTextLayout(172, 60, 3000, state::tables::ColorOfRGB(7, 7, 7), 4,
                                            Text(u"ああああ"));
    auto& t = T();
    t.thisLogIsNowMove_ = false;
    Trip::CopyVector(src, t.nowLogVector_);
    // Decided by address: only the running list itself counts as the running trip. A caller
    // passing a copy of it would get a past log without the menu.
    t.thisLogIsNowMove_ = &src == &Running();
    SubForm::Shared().core.scrollLog_ = 0;
    t.allLogCount_ = 0;
    t.nowLogAmount = 0;
    // A new event may sit at the address of a freed one and match its old cache entry, so the
    // lines start empty for each log.
    Lines().clear();
    BuildParamChange();
    return w;
}

core::Ref<SubForm> TripLog::MakeRunningLogForm() {
    return MakeMoveSalesLogForm(Running());
}

// The handlers above are reached only through this table. They expect the shared state that
// MakeMoveSalesLogForm prepares, so a window of this kind should be made there.
void RegisterLogKinds(windows::KindRegistry& r) {
    using W = WindowKinds;
    r.Setup(W::OWNER_TRAVEL, &SetupLog, {W::TYPE_MOVE_SALES_LOG});
    r.Update(6, &UpdateLog, {W::TYPE_MOVE_SALES_LOG});
    r.PreDraw(&FirstShowing, {W::TYPE_MOVE_SALES_LOG});
    r.Draw(5, &DrawLogWindow, {W::TYPE_MOVE_SALES_LOG});
}

}  // namespace game::travel
