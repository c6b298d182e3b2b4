/*
 * Drives a four-state score screen on the UI thread and hands each HTTP request to a worker
 * thread. Update turns keys into state changes or calls to Connect, which blanks the soft labels
 * and starts Run; Run leaves the reply and error in fields and raises a flag. A later Update joins
 * the worker and lets Connected parse the reply for the state that asked, store the result and
 * pick the next state. The worker uses url_, recv_, errorCode_ and errorText_ while running_ is
 * set, so UI code may change them only once Connecting() is false.
 */
#include "game/online/RankForm.h"

#include "framework/core/Config.h"
#include "framework/core/Log.h"
#include "framework/net/Http.h"
#include "framework/net/TovelBase.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/text/TextLayout.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/online/ShownErrorText.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/windows/SubForm.h"

namespace game::online {

using boot::GameView;
using core::String;
using state::AppData;
using tovel::common::cfg::Config;
using tovel::vanta::net::Http;
using tovel::vanta::net::TovelBase;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::TextLayout;
using tovel::vanta::util::Log;
using Graphics = tovel::vanta::ui::Graphics;

namespace {

// Left and right label ids indexed by state_, so the rows must follow the order of the STATE_
// constants. Id 3 is the way back in each state. ResetLabels replaces the 9 in STATE_RANK's row
// according to the focus.
constexpr std::array<std::array<int32_t, 2>, 4> kSoftLabels{{{0, 3}, {0, 3}, {9, 3}, {0, 3}}};
constexpr int32_t kInk = int32_t(0xFF1E1E1E);

// The span borrows the array's storage, so the array must outlive it unchanged. Connected
// therefore parses recv_ before Update clears it. A null array gives an empty span.
std::span<const uint8_t> Bytes(const core::ByteArray& b) {
    if (b.IsNull())
        return {};
    return {b.data(), size_t(b.Length())};
}

String Num(int64_t v) {
    return String::FromUtf8(std::to_string(v));
}

void Text(Graphics* g, const String& s, int32_t x, int32_t y, int32_t anchor, int32_t argb) {
    g->SetColor(argb);
    g->DrawString(s, float(x), float(y), anchor);
}

}  // namespace

RankForm::RankForm() : boot::MyFormBase(AppData::FORMID_RANK) {}

// The worker runs Run on this object, so it must have ended before the fields are destroyed.
RankForm::~RankForm() {
    if (th_)
        th_->Join();
}

String RankForm::ToString() const {
    return String(u"RankForm:") + Num(state_);
}

int32_t RankForm::GetTouchValue(int32_t type, int32_t index) {
    // Only the high half of type is compared: 0x20000 and 0x20001 both match. Which menu is meant
    // depends on state_.
    if ((type & 0xFFFF0000) == TOUCH_SELECT)
        return state_ == STATE_TOP ? topMenuSelect_ : rankMenuSelect_;
    return boot::MyFormBase::GetTouchValue(type, index);
}

void RankForm::SetTouchValue(int32_t type, int32_t value) {
    if ((type & 0xFFFF0000) == TOUCH_SELECT) {
        // Keeps the row at 0 or 1, since it later indexes RANK_MENU: 2 becomes 0 and 3 becomes 1.
        const int32_t v = value & 1;
        if (state_ == STATE_TOP)
            topMenuSelect_ = v;
        else
            rankMenuSelect_ = v;
        return;
    }
    boot::MyFormBase::SetTouchValue(type, value);
}

bool RankForm::Init() {
    boot::MyFormBase::Init();
    canvas_->DecideKeyState();
    topMenuSelect_ = rankMenuSelect_ = 0;
    // Drops a finished but unhandled reply, so it cannot move the fresh top menu to another state.
    // page_ is not reset here.
    connected_ = false;
    ChangeState(STATE_TOP);
    return true;
}

// Blocks until a request in flight returns, so Run cannot write into a form that has already
// finished.
bool RankForm::Finish() {
    if (th_)
        th_->Join();
    return boot::MyFormBase::Finish();
}

// A negative id gives an empty label. The ids are kept as passed, so SoftLabels() reports -1 for a
// blank one.
void RankForm::SetLabels(int32_t left, int32_t right) {
    labels_ = {left, right};
    SetSoftLabel(left < 0 ? String(u"") : screen::GameForm::SoftLabelText(left),
                 right < 0 ? String(u"") : screen::GameForm::SoftLabelText(right), String(),
                 String());
}

void RankForm::ResetLabels() {
    auto l = kSoftLabels[size_t(state_)];
    // The left label offers the other view: 9 asks for the player's own page while the top of the
    // list is focused, 10 goes back to the top.
    if (state_ == STATE_RANK)
        l[0] = rankFocus_ == RANKFOCUS_HIGH ? 9 : 10;
    SetLabels(l[0], l[1]);
}

// The labels depend on state_, so it is stored first. For STATE_RANK they also depend on
// rankFocus_, which must be set before this call.
void RankForm::ChangeState(int32_t state) {
    state_ = state;
    ResetLabels();
}

void RankForm::Connect(const String& url) {
    // One request at a time: a call during a running request is dropped, not queued.
    if (Connecting())
        return;
    // An earlier worker may have cleared running_ and still be returning from Run, so it is joined
    // before its handle is replaced.
    if (th_)
        th_->Join();
    url_ = url;
    connected_ = false;
    SetLabels(-1, -1);
    // Must come before Start. Set afterwards, it could overwrite the false stored by a quick
    // worker and leave Connecting() true for good.
    running_.store(true, std::memory_order_release);
    th_ = core::New<java::lang::JThread>(core::Ref<RankForm>(this));
    th_->Start();
}

void RankForm::Run() {
    // Stays null when the request throws. Connected then goes by the error code, or by the failed
    // parse if the code is 0.
    core::ByteArray got;
    try {
        got = TovelBase::Connect(url_);
    } catch (const std::exception& e) {
        if (Config::PRINT)
            Log::Info(String(u"[RankForm.Run]"), &e);
    }
    recv_ = got;
    errorCode_ = Http::PopErrorCode();
    errorText_ = Http::PopErrorText();
    // The reply fields are written before these release stores, and connected_ rises before
    // running_ falls. In the reverse order Update could see neither a request nor a reply and let
    // a key start another request.
    connected_.store(true, std::memory_order_release);
    running_.store(false, std::memory_order_release);
}

int64_t RankForm::LocalBest() const {
    return page_ == 0 ? apdat_->GetHighScore() : apdat_->GetMoneyHighScore();
}

int64_t RankForm::HeldScore() const {
    return page_ == 0 ? apdat_->GetNetHighScore() : apdat_->GettMoneyNetHighScore();
}

String RankForm::ScoreText(int64_t score) const {
    if (page_ == 0)
        return LT(String(u"<0>P"), Comma(score));
    return AppData::CommaSeparate(score) + AppData::GetCurrncy();
}

String RankForm::Caption() const {
    if (page_ == 0)
        return LT(String(u"最高ｸﾘｱﾎﾟｲﾝﾄ"));
    return LT(String(u"<0>年までの最高資金"), int64_t(15));
}

void RankForm::RequestPage(const String& page, int32_t focus) {
    // Held apart from rankFocus_ until the reply parses, so a failed request leaves the label
    // matching the list still shown.
    nextRankFocus_ = focus;
    // The menu row is not the period code: row 0 sends 1 and row 1 sends 3.
    const int32_t period = rankMenuSelect_ == 0 ? MYRANK_WEEK : MYRANK_ALL;
    Connect(AppData::CgiRankingURL(Num(page_), Num(period), page));
}

bool RankForm::Update() {
    boot::MyFormBase::Update();
    frame_ = (frame_ + 1) % COUNTER_MOD;
    // Keys are ignored during a request, so none can change state_ or page_ before the reply that
    // depends on them is handled.
    if (Connecting())
        return true;
    if (connected_.load(std::memory_order_acquire)) {
        if (th_) {
            th_->Join();
            th_ = nullptr;
        }
        // Connected reads recv_, so the buffer is cleared only afterwards. The early return keeps
        // this frame's keys from acting on the state just entered.
        Connected();
        recv_ = core::ByteArray();
        connected_ = false;
        return true;
    }
    switch (state_) {
        case STATE_TOP: {
            if (canvas_->CheckKeyRepeat(Canvas::KEY_UP) ||
                canvas_->CheckKeyRepeat(Canvas::KEY_DOWN))
                topMenuSelect_ = 1 - topMenuSelect_;
            // Both keys do the same, as 1 - page_ swaps the two categories.
            if (canvas_->CheckKeyRepeat(Canvas::KEY_LEFT) ||
                canvas_->CheckKeyRepeat(Canvas::KEY_RIGHT))
                page_ = 1 - page_;
            if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
                if (topMenuSelect_ == TOPMENU_RANK) {
                    rankMenuSelect_ = 0;
                    ChangeState(STATE_RANK_MENU);
                } else if (LocalBest() == 0) {
                    // A best of zero is refused here with a dialog, and no request is sent.
                    Push(page_ == 0 ? LT(String(u"0Pは登録できません。"))
                                    : LT(String(u"<0>は登録できません。"),
                                         AppData::CommaSeparate(0) + AppData::GetCurrncy()));
                } else {
                    Connect(AppData::CgiRegistScoreURL(Num(page_), Num(LocalBest()), String(u"0")));
                }
            } else if (apdat_->IsPushSoftLabel(3)) {
                return Pop();
            }
            break;
        }
        case STATE_RANK_MENU:
            if (canvas_->CheckKeyRepeat(Canvas::KEY_UP) ||
                canvas_->CheckKeyRepeat(Canvas::KEY_DOWN))
                rankMenuSelect_ = 1 - rankMenuSelect_;
            // The state stays STATE_RANK_MENU until a list page parses, so a failed request leaves
            // the player in this menu.
            if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT))
                RequestPage(String(u"0"), RANKFOCUS_HIGH);
            else if (apdat_->IsPushSoftLabel(3))
                ChangeState(STATE_TOP);
            break;
        case STATE_RANK:
            if (canvas_->CheckKeyPulse(Canvas::KEY_UP)) {
                if (rankPage_ > 0)
                    RequestPage(Num(rankPage_ - 1), rankFocus_);
            } else if (canvas_->CheckKeyPulse(Canvas::KEY_DOWN)) {
                // -1 means that no page follows.
                if (rankPageNext_ != -1)
                    RequestPage(Num(rankPageNext_), rankFocus_);
            } else if (apdat_->IsPushSoftLabel(9)) {
                // The page number is not known yet, so -1 is sent and rankPage_ is taken from the
                // reply.
                RequestPage(String(u"-1"), RANKFOCUS_MY);
            } else if (apdat_->IsPushSoftLabel(10)) {
                RequestPage(String(u"0"), RANKFOCUS_HIGH);
            } else if (apdat_->IsPushSoftLabel(3)) {
                if (formMan_)
                    formMan_->DrawAllForms();
                ChangeState(STATE_RANK_MENU);
            }
            break;
        case STATE_MY_RANK:
            if (apdat_->IsPushSoftLabel(3))
                ChangeState(STATE_TOP);
            break;
        default:
            break;
    }
    return true;
}

// Runs after the join, with state_ still that of the request: STATE_TOP means a registration, any
// other state a list page. The labels come back first, so they return on failure as well.
void RankForm::Connected() {
    ResetLabels();
    if (errorCode_ != 0) {
        Push(ShownErrorText(errorCode_, errorText_));
        return;
    }
    bool ok = false;
    if (state_ == STATE_TOP) {
        if (auto r = ParseRegistReply(Bytes(recv_))) {
            // Ranks of an earlier registration are dropped first. The tab separates the values
            // meant for <0> and <1>.
            myRank_.clear();
            for (const auto& [rank, total] : r->ranks)
                myRank_.push_back(Replace(LT(String(u"<0>位/<1>位")), rank + u"\t" + total));
            if (page_ == 0) {
                apdat_->SetNetHighScore(r->held);
                // The held score can exceed the local one. With 500 held and 300 local, the local
                // best rises to 500 and its stored name is replaced by a marker. With 300 held and
                // 500 local, only the net score is set, and DrawTop adds its unregistered mark.
                if (apdat_->GetHighScore() < r->held) {
                    apdat_->SetHighScore(r->held);
                    apdat_->SetSysString(state::SYSSAVES_HIGHSCORE_NAME, String(u"[以前のスコア]"));
                }
            } else {
                apdat_->SettMoneyNetHighScore(r->held);
                if (apdat_->GetMoneyHighScore() < r->held) {
                    apdat_->SetMoneyHighScore(r->held);
                    apdat_->SetSysString(state::SYSSAVES_MONEY_HIGHSCORE_NAME,
                                         String(u"[以前のスコア]"));
                }
            }
            apdat_->SaveSystem();
            ChangeState(STATE_MY_RANK);
            ok = true;
        }
    } else if (auto p = ParseRankingReply(Bytes(recv_))) {
        rankPage_ = p->page;
        rankPageNext_ = p->next;
        rankData_ = std::move(p->rows);
        // Adopted before ChangeState, which picks the left label from it.
        rankFocus_ = nextRankFocus_;
        ChangeState(STATE_RANK);
        ok = true;
    }
    // A reply without an error code can still fail to parse. The state and the earlier data then
    // stay as they were.
    if (!ok) {
        Log::Print(String(u"[RankForm.Connected] reply does not parse"));
        if (formMan_)
            formMan_->Push(windows::SubForm::MakeDialog(LT(String(u"エラーが発生しました"))));
    }
}

// ---- drawing

void RankForm::Draw(Graphics* g) {
    boot::MyFormBase::Draw(g);
    if (!g)
        return;
    // The screens are laid out on 240 by 240 and centred: a game width of 320 puts the x origin at
    // 40. Without a view the origin is 0.
    const int32_t gw = view_ ? view_->GetGameWidth() : 240;
    const int32_t gh = view_ ? view_->GetGameHeight() : 240;
    g->SetOrigin(float((gw - 240) / 2), float((gh - 240) / 2));
    try {
        switch (state_) {
            case STATE_TOP:
                DrawTop(g);
                break;
            case STATE_RANK_MENU:
                DrawRankMenu(g);
                break;
            case STATE_RANK:
                DrawRank(g);
                break;
            default:
                DrawMyRank(g);
                break;
        }
    } catch (...) {
        // The origin is restored before the exception goes on, so later drawing on the same
        // Graphics is not shifted.
        g->SetOrigin(0, 0);
        throw;
    }
    g->SetOrigin(0, 0);
}

void RankForm::DrawCategoryWindow(Graphics* g, int32_t height) {
    DrawWindow(g, 180, height, LT(String(u"Netランキング")), 8, 8, 8, -1,
               WNDFLAG_LEFT_ARW | WNDFLAG_RIGHT_ARW, page_, 2);
    Text(g, Caption(), 120, 48, Graphics::ANCHOR_CENTER, kInk);
}

void RankForm::DrawChoices(Graphics* g, int32_t y, const std::array<const char16_t*, 2>& items,
                           int32_t select, int32_t touchId) {
    // Returning here also leaves out the rows' command areas, so there is nothing to tap during a
    // request.
    if (Connecting()) {
        Text(g, LT(String(u"通信中")), 120, y + 12, Graphics::ANCHOR_CENTER, kInk);
        return;
    }
    // The backing covers both rows: for y 120 it spans 116 to 172, and the rows span 120 to 142
    // and 144 to 166.
    g->SetColor(int32_t(0xFFFFF3E0));
    g->FillRect(44, float(y - 4), 152, 56);
    for (int32_t i = 0; i < 2; ++i) {
        const TouchCommand cmd{touchId, Tv(TOUCH_SELECT, i), 1};
        FillCommandArea(g, select == i, 48, y + i * 24, 144, 22, cmd);
        Text(g, LT(String(std::u16string_view(items[size_t(i)]))), 120, y + i * 24 + 4,
             Graphics::ANCHOR_CENTER, kInk);
    }
}

void RankForm::DrawTop(Graphics* g) {
    DrawCategoryWindow(g, 180);
    String shop = apdat_->GetSysString(page_ == 0 ? state::SYSSAVES_HIGHSCORE_NAME
                                                  : state::SYSSAVES_MONEY_HIGHSCORE_NAME);
    if (shop.IsNull())
        shop = String(u"");
    // The mark shows only when the local best is strictly higher, for example 500 against 300
    // held; equal scores count as registered.
    if (HeldScore() < LocalBest())
        shop = shop + (Jp() ? String(u"") : String(u" ")) + LT(String(u"(未登録)"));
    Text(g, TextLayout::Literal(shop), 120, 66, Graphics::ANCHOR_CENTER, kInk);
    Text(g, LT(String(u"ﾊｲｽｺｱ")), 50, 86, Graphics::ANCHOR_LEFT, kInk);
    Text(g, ScoreText(LocalBest()), 190, 86, Graphics::ANCHOR_RIGHT, kInk);
    DrawChoices(g, 120, TOP_MENU, topMenuSelect_, GameView::ID_DLGSEL);
}

void RankForm::DrawRankMenu(Graphics* g) {
    DrawCategoryWindow(g, 180);
    Text(g, LT(String(u"いつのﾗﾝｷﾝｸﾞ")), 120, 72, Graphics::ANCHOR_CENTER, kInk);
    Text(g, LT(String(u"を見ますか？")), 120, 88, Graphics::ANCHOR_CENTER, kInk);
    DrawChoices(g, 120, RANK_MENU, rankMenuSelect_, GameView::ID_LIST);
}

void RankForm::DrawRank(Graphics* g) {
    DrawWindow(g, 180, 220,
               LT(String(u"<0>のﾗﾝｷﾝｸﾞ"),
                  LT(String(std::u16string_view(RANK_MENU[size_t(rankMenuSelect_)])))),
               8, 8, 8, -1, 0, 0, -1);
    if (Connecting()) {
        Text(g, LT(String(u"通信中")), 120, 112, Graphics::ANCHOR_CENTER, kInk);
        return;
    }
    // The touch areas send the same keys that Update handles, and each exists only if there is a
    // page in that direction.
    if (rankPage_ > 0) {
        Text(g, String(u"▲"), 120, 22, Graphics::ANCHOR_CENTER, kInk);
        GameView::AddTouch(g, GameView::ID_KEYPRESS, 0, 0, 240, 66, GameView::KEYID_UP);
    }
    if (rankPageNext_ != -1) {
        Text(g, String(u"▼"), 120, 214, Graphics::ANCHOR_CENTER, kInk);
        GameView::AddTouch(g, GameView::ID_KEYPRESS, 0, 213, 240, 27, GameView::KEYID_DOWN);
    }
    const int64_t mine = LocalBest();
    int32_t y = 36;
    for (const RankRow& r : rankData_) {
        // Rows are matched by score alone, so another player's row with an equal score is
        // highlighted too.
        if (r.value == mine) {
            g->SetColor(int32_t(0xFFFFB74D));
            g->FillRect(36, float(y - 1), 168, 13);
        }
        const String rank = LT(String(u"<0>位"), r.rank);
        Text(g, rank, 38, y, Graphics::ANCHOR_LEFT, int32_t(0xFFD32F2F));
        // The name starts 4 past the end of the rank: a rank 20 wide, drawn from 38, puts it at
        // 62.
        Text(g, TextLayout::Literal(r.name), 42 + g->StringWidth(rank), y, Graphics::ANCHOR_LEFT,
             int32_t(0xFF1565C0));
        Text(g, page_ == 0 ? LT(String(u"<0>P"), r.score) : r.score + AppData::GetCurrncy(), 202, y,
             Graphics::ANCHOR_RIGHT, kInk);
        y += 13;
    }
}

void RankForm::DrawMyRank(Graphics* g) {
    DrawCategoryWindow(g, 180);
    Text(g, LT(String(u"順位")), 120, 70, Graphics::ANCHOR_CENTER, kInk);
    for (int32_t i = 0; i < 2; ++i) {
        const int32_t y = 96 + i * 24;
        Text(g, LT(String(std::u16string_view(RANK_MENU[size_t(i)]))), 50, y, Graphics::ANCHOR_LEFT,
             kInk);
        // Entry 0 of myRank_ is not shown: the week row takes entry 1 and the all-time row entry
        // 2. With a shorter reply the rank is left blank.
        const size_t at = size_t(i) + 1;
        if (at < myRank_.size())
            Text(g, myRank_[at], 190, y, Graphics::ANCHOR_RIGHT, kInk);
    }
    // The whole area acts as the second soft key, the slot where this state has its back label.
    GameView::AddTouch(g, GameView::ID_KEYCLICK, 0, 0, 240, 240, GameView::KEYID_SOFT2);
}

}  // namespace game::online
