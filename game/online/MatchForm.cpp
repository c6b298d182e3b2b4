/*
 * Shows ten pages of friends' shops, where a friend's recipe can be bought with medals, and
 * fetches ranking rows for its second mode. Init starts a worker thread that talks to the server
 * and leaves its results in members; threadState_ hands them over, stored with release by the
 * worker and read with acquire by the UI thread. _update then applies the rows to the game, builds
 * the table from page to friend slot and from there on handles keys, paging and the purchase
 * dialog. Draw paints the current page and registers touch areas, whose values come back through
 * SetTouchValue as friendSelect_ and scrollPageNow_ for the next _update and Draw.
 */
#include "game/online/MatchForm.h"

#include <algorithm>
#include <cmath>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/JNumber.h"
#include "framework/core/Log.h"
#include "framework/net/Http.h"
#include "framework/net/TovelBase.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/text/TextLayout.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/boot/HttpForm.h"
#include "game/data/SalesDraw.h"
#include "game/making/MakingForm.h"
#include "game/making/ProductionAreas.h"
#include "game/making/RecipeBox.h"
#include "game/online/FriendData.h"
#include "game/online/GameDataFriends.h"
#include "game/online/ShownErrorText.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/save/ShopRecord.h"
#include "game/screen/GameForm.h"
#include "game/state/DrawingSets.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "game/trip/TripState.h"
#include "game/windows/SubForm.h"
#include "game/windows/recipe/SweetPanels.h"

namespace game::online {

using boot::GameView;
using core::String;
using state::AppData;
using state::WorldState;
using tovel::common::cfg::Config;
using tovel::vanta::net::TovelBase;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::TextLayout;
using tovel::vanta::util::Log;
using windows::SubForm;
using Graphics = tovel::vanta::ui::Graphics;

namespace {

constexpr int32_t kInk = int32_t(0xFF1E1E1E);
// Index in the person pool of friend slot 0's customer; slot 3 is person 78.
constexpr int32_t kSlotBase = 75;
// Common sprites: page arrows, the sweet's backdrop, digits (price tag,
// month, plain), labels, grade letters, gauge, request, crown and medal.
constexpr int32_t kSebPageArrow = 16, kSebSweetBack = 72, kSebPriceDigits = 69, kSebPopLabel = 127,
                  kSebGrade = 100, kSebMonthDigits = 40, kSebDigits = 58, kSebGauge = 123,
                  kSebRequest = 181, kSebHallOfFame = 379, kSebMedal = 156;
// The foot of the sweet's box; the friend card stands below it.
constexpr int32_t kDataBottom = 146;

void Sprite(Graphics* g, int32_t seb, int32_t x, int32_t y, int32_t frame) {
    const state::Paint paint(g);
    state::drawing::DrawSet(*paint, state::drawing::Common(), float(x), float(y), seb, frame);
}

void Text(Graphics* g, const String& s, int32_t x, int32_t y, int32_t anchor, int32_t argb) {
    g->SetColor(argb);
    g->DrawString(s, float(x), float(y), anchor);
}

String Num(int64_t v) {
    return String::FromUtf8(std::to_string(v));
}

// The bounds check for friend slots: -1, which stands for "no slot" in the page table, and
// anything past 9 give null, so callers test the pointer before use. The result points into the
// live world state and is not a snapshot.
const state::world::FriendShop* Slot(int32_t slot) {
    if (slot < 0 || slot >= 10)
        return nullptr;
    return &WorldState::Get().friends_[size_t(slot)];
}

}  // namespace

// tSweets_ starts as a blank sweet so that GetFriendSweets has something to return before a slot
// was ever chosen. shown_ is the scratch copy that DrawParamData fills at each draw.
MatchForm::MatchForm(int32_t type)
    : boot::MyFormBase(FORMID_MATCH),
      type_(type),
      tSweets_(core::New<sweets::Sweets>()),
      shown_(core::New<sweets::Sweets>()) {}

MatchForm::~MatchForm() {
    if (th_)
        th_->Join();
}

String MatchForm::ToString() const {
    return String(u"MatchForm:") + Num(type_);
}

// The upper 16 bits of type name the control and the lower 16 are ignored for the four handled
// here; other types go to the base form.
int32_t MatchForm::GetTouchValue(int32_t type, int32_t index) {
    switch (type & 0xFFFF0000) {
        case TOUCH_SELECT:
            return select_;
        case TOUCH_COMMAND:
            return command_;
        case TOUCH_SCROLL:
            return scrollPageNow_;
        case TOUCH_FRIEND_SELECT:
            return friendSelect_;
        default:
            return boot::MyFormBase::GetTouchValue(type, index);
    }
}

void MatchForm::SetTouchValue(int32_t type, int32_t value) {
    switch (type & 0xFFFF0000) {
        case TOUCH_SELECT:
            select_ = value;
            return;
        case TOUCH_COMMAND:
            command_ = value;
            return;
        case TOUCH_SCROLL:
            // There are three data pages, so the scroll value is held to 0..2; DrawParamData would
            // show its last page for anything else.
            scrollPageNow_ = std::clamp(value, 0, 2);
            return;
        case TOUCH_FRIEND_SELECT:
            // Touches can only choose 0 (buy) or 1 (look at the shop). The third state, -1 for no
            // choice, is set by Init and by turning the page.
            friendSelect_ = value & 1;
            return;
        default:
            boot::MyFormBase::SetTouchValue(type, value);
    }
}

bool MatchForm::Init() {
    boot::MyFormBase::Init();
    if (type_ == TYPE_MATCHING) {
        // Set before the thread starts, because the worker reads it to decide whether to send the
        // player's own shop row first.
        uploadFlag_ = true;
        friendSelect_ = -1;
        ThreadStart(THTYPE_MATCHING);
    } else {
        ThreadStart(THTYPE_RANKING);
    }
    SetSoftlabel();
    return true;
}

// Blocks until a running worker has ended, since Run writes members of this form; with a request
// under way this lasts as long as the request does.
bool MatchForm::Finish() {
    if (th_)
        th_->Join();
    return boot::MyFormBase::Finish();
}

// Starts one worker at a time: a previous one is joined first, so two never write the result
// members together. The kind, the cleared error and the RUN state are all set before Start. Were
// RUN stored afterwards, it could overwrite the SUCCESS of a quick worker, and _update would wait
// for ever.
void MatchForm::ThreadStart(int32_t kind) {
    if (th_)
        th_->Join();
    threadType_ = kind;
    error_ = String(u"");
    threadState_.store(THSTATE_RUN, std::memory_order_release);
    th_ = core::New<java::lang::JThread>(core::Ref<MatchForm>(this));
    th_->Start();
}

bool MatchForm::CheckNowExistFriendList(int32_t friendId) {
    return AppData::SeekThisFriendId(friendId) != -1;
}

// Runs on the worker, from Run's catch block. The text is complete before the release store, so a
// UI thread that sees FAILURE can read error_.
void MatchForm::Fail(const std::exception* e) {
    Log::Info(String(u"[MatchForm.Run]"), e);
    const int32_t code = tovel::vanta::net::Http::GetErrorCode();
    error_ = ShownErrorText(code, tovel::vanta::net::Http::PopErrorText());
    threadState_.store(THSTATE_FAILURE, std::memory_order_release);
}

// The worker: only the server's rows. The slots and the friend customers are
// drawn by the shop below, so the update applies the rows on the UI thread.
void MatchForm::Run() {
    // An exception must not leave the thread function, so a std::exception from the login, the
    // requests or the parsing ends in Fail and reaches the player as a dialog.
    try {
        TovelBase* service = TovelBase::GetInstance();
        if (!service)
            throw core::InvalidOperationException(String(u"no service"));
        if (!service->IsLogin())
            service->ConnectLogin(true, false);
        if (uploadFlag_) {
            save::ShopRecord::Send(save::ShopRecord::BuildRow(*AppData::GetInstance()));
            // Cleared after Send has returned: if Send throws, the flag stays set and the row is
            // still due.
            uploadFlag_ = false;
        }
        FriendData* friends = FriendData::GetInstance();
        const FriendList list = friends ? friends->GetFriendList() : FriendList();
        if (threadType_ == THTYPE_MATCHING) {
            std::vector<FriendAsk> asks;
            std::array<int32_t, 10> ids;
            // -1 marks a free place. The first ten friends with a readable id fill the places in
            // list order, and SetTempFriendArray later turns them into pages.
            ids.fill(-1);
            if (list) {
                for (const Friend& f : *list) {
                    FriendAsk ask;
                    try {
                        ask.friendId = java::lang::JInteger::ParseInt(f.friendId_);
                    } catch (const std::exception&) {
                        // A friend id that is not a number drops that one friend and not the whole
                        // fetch.
                        continue;
                    }
                    ask.fields = {String(u"s0"), String(u"d1"), String(u"t_user.name")};
                    // With all ten places taken, find returns end and the id is not noted, yet the
                    // friend's row is still asked for below.
                    if (auto free = std::find(ids.begin(), ids.end(), -1); free != ids.end())
                        *free = ask.friendId;
                    asks.push_back(std::move(ask));
                }
            }
            // Counted before the rows are cut. With twelve readable friends rowsAsked_ is 12,
            // while ids holds ten and rows_ at most ten.
            rowsAsked_ = asks.size();
            // The set-up takes at most ten rows: those of the friends on the pages.
            state::AppData::FriendRecords rows =
                asks.empty() ? state::AppData::FriendRecords() : ConnectFriendRecords(asks);
            if (rows.size() > 10)
                rows.resize(10);
            rows_ = std::move(rows);
            ids_ = ids;
        } else if (threadType_ == THTYPE_RANKING) {
            const int32_t me = java::lang::JInteger::ParseInt(service->GetFriendId());
            const auto got = service->ConnectGameDataRanking(
                me, String(u"friendid,number,v0,t_user.name,s0"),
                String(u"pid=") + Num(Config::PID) + u" and is_alive=1", String(u"v0"),
                Num(TOPRANK_MAX), true, String());
            for (size_t d = 0; d < 2; ++d) {
                // Emptied before filling, so a repeated fetch replaces the old ranking and does
                // not add to it.
                rankList_[d].clear();
                for (const auto& r : got[d]) {
                    UserRecord u;
                    u.friendId_ = r->GetFriendId();
                    u.number_ = r->GetNumber();
                    u.visitor_ = r->GetValue(String(u"v0"));
                    const String name = r->GetString(String(u"t_user.name"));
                    u.name_ = String::IsNullOrEmpty(name) ? String(u"--") : name;
                    u.innName_ = r->GetString(String(u"s0"));
                    u.rank_ = r->GetInteger(String(u"_rank"));
                    rankList_[d].push_back(std::move(u));
                }
            }
        } else if (list) {
            int32_t n = 0;
            for (const Friend& f : *list) {
                // The count is compared before it is raised, so the friends numbered 0 to USER_MAX
                // - 1 are handled and the loop ends at the next one.
                if (n++ >= USER_MAX)
                    break;
                tempInterior_.fill(-1);
                auto r = core::New<tovel::vanta::net::GameDataRecord>(
                    java::lang::JInteger::ParseInt(f.friendId_), dlUser_, true);
                // The service's own counter increment; the server takes it for v1 only.
                r->Add(String(u"v1"), String(u"v1+1"));
                r->Add(String(u"d1"));
                r->Add(String(u"v1"));
                service->ConnectGameData(r);
            }
        }
        // Must stay the last step of a good run: the release store publishes rows_, ids_ and
        // rankList_ to the UI thread, which reads them after it has seen SUCCESS.
        threadState_.store(THSTATE_SUCCESS, std::memory_order_release);
    } catch (const std::exception& e) {
        Fail(&e);
    }
}

// Builds the order of the pages. Listed friends come first, in list order, each at the slot
// SeekThisFriendId finds; pages still at -1 then take the unused slots from the highest down. With
// two friends found in slots 4 and 9, pages 0 to 9 show slots 4, 9, 8, 7, 6, 5, 3, 2, 1, 0. An id
// that is not found keeps its page, which is filled like the rest.
void MatchForm::SetTempFriendArray(const std::array<int32_t, 10>& ids) {
    tempFriendArray_.fill(-1);
    // Holds the slots not yet given to a page: entry k is k while slot k is free and -1 once it is
    // taken.
    for (int32_t k = 0; k < 10; ++k)
        tempRestFriendArray_[size_t(k)] = k;
    size_t next = 0;
    for (int32_t id : ids) {
        if (id != -1 && next < tempFriendArray_.size())
            tempFriendArray_[next++] = AppData::SeekThisFriendId(id);
    }
    for (int32_t slot : tempFriendArray_)
        if (slot >= 0 && slot < 10)
            tempRestFriendArray_[size_t(slot)] = -1;
    for (int32_t& entry : tempFriendArray_) {
        if (entry != -1)
            continue;
        for (int32_t k = 9; k >= 0; --k) {
            if (tempRestFriendArray_[size_t(k)] != -1) {
                entry = k;
                tempRestFriendArray_[size_t(k)] = -1;
                break;
            }
        }
    }
}

int32_t MatchForm::GetDrawFriendArrayId(int32_t page) const {
    return page < 0 || page >= 10 ? -1 : tempFriendArray_[size_t(page)];
}

// Points tSweets_ at the page's sweet and returns it. A page without a valid slot leaves tSweets_
// as it was, so the caller gets the sweet chosen before; GetFriendSweetsPrice therefore looks at
// the slot first.
sweets::Sweets& MatchForm::GetFriendSweets(int32_t page) {
    const int32_t slot = GetDrawFriendArrayId(page);
    if (slot >= 0 && slot < 10)
        tSweets_ = sweets::WorldSweets::Get().friendSweets_[size_t(slot)];
    return *tSweets_;
}

String MatchForm::GetFriendName(int32_t page) const {
    const auto* f = Slot(GetDrawFriendArrayId(page));
    return f ? f->name : String(u"");
}

String MatchForm::GetFriendShopName(int32_t page) const {
    const auto* f = Slot(GetDrawFriendArrayId(page));
    return f ? f->shopName : String(u"");
}

// A head of -2 marks a slot without a friend, and -1 a friend who has no recipe to show yet. Both
// checks answer false for a page that has no slot at all, so a caller that needs a real friend
// tests the slot as well, as _update does.
bool MatchForm::CheckFriendEmpty(int32_t page) const {
    const auto* f = Slot(GetDrawFriendArrayId(page));
    return f && f->head == -2;
}

bool MatchForm::CheckFriendNotRegist(int32_t page) const {
    const auto* f = Slot(GetDrawFriendArrayId(page));
    return f && f->head == -1;
}

int32_t MatchForm::GetFriendSweetsPrice(int32_t page) {
    if (GetDrawFriendArrayId(page) < 0)
        return 0;
    return GetFriendSweets(page).GetCulcFriendSweetsPrice();
}

// The sale day follows from the friend id: 0 is Sunday and 6 Saturday. Id 1234 leaves 2, a
// Tuesday. A negative id leaves a negative remainder in C++, which is turned into 0, as is a
// missing slot.
int32_t MatchForm::GetFriendSaleWeek(int32_t page) const {
    const auto* f = Slot(GetDrawFriendArrayId(page));
    const int32_t w = f ? f->friendId % 7 : 0;
    return w > 0 ? w : 0;
}

String MatchForm::GetSaleWeekString(int32_t week) {
    static constexpr const char16_t* kDays[] = {u"日曜日", u"月曜日", u"火曜日", u"水曜日",
                                                u"木曜日", u"金曜日", u"土曜日"};
    if (week < 0 || week > 6)
        return String(u"");
    return String(std::u16string_view(kDays[week])) + u"セール";
}

// Neither checks for room in the box nor takes medals; Purchase does both before it calls this.
void MatchForm::AddFriendRecipeToHaveRecipe(int32_t page) {
    making::AddNewRecipe(GetFriendSweets(page), true, true, GetFriendName(page),
                         GetFriendShopName(page));
}

// ---- update

void MatchForm::SetSoftlabel() {
    // The label depends on the worker's state, so Update sets it again each time; Init's call
    // covers the time before the first Update.
    const bool idle = threadState_.load(std::memory_order_acquire) == THSTATE_NONE;
    SetSoftLabel(screen::GameForm::SoftLabelText(0), screen::GameForm::SoftLabelText(idle ? 3 : 0),
                 String(), String());
}

bool MatchForm::Update() {
    boot::MyFormBase::Update();
    _update();
    SetSoftlabel();
    return true;
}

void MatchForm::_update() {
    untilActiveHide_ = false;
    // Advances before the early returns, so animation goes on while the worker runs; loopCounter_
    // stands still during that time.
    frame_ = (frame_ + 1) % COUNTER_MOD;
    const int32_t state = threadState_.load(std::memory_order_acquire);
    // While the worker runs, its members are left alone and no input is taken.
    if (state == THSTATE_RUN)
        return;
    if (state == THSTATE_FAILURE) {
        threadState_ = THSTATE_NONE;
        if (Config::PRINT)
            Log::Print(error_);
        formMan_->Push(this, SubForm::MakeDialog(error_), false);
        Pop();
        return;
    }
    if (state == THSTATE_SUCCESS) {
        // Back to NONE first, so the result is applied once. The worker may still be returning
        // from Run after its store; Join waits for that before the thread object is let go.
        threadState_ = THSTATE_NONE;
        if (th_) {
            th_->Join();
            th_ = nullptr;
        }
        if (threadType_ == THTYPE_MATCHING) {
            // The order matters: old friend data is reset, the new rows are set up, and then the
            // ids are looked up to make the pages.
            apdat_->InitFriendData();
            apdat_->SetAllFriendCustomer(rows_);
            rows_.clear();
            SetTempFriendArray(ids_);
        } else if (threadType_ == THTYPE_DOWNLOAD) {
            if (auto* shop = dynamic_cast<screen::GameForm*>(apdat_->frmGame_.get()))
                shop->Init();
            Pop();
            return;
        }
    }
    loopCounter_ = (loopCounter_ + 1) % COUNTER_MOD;
    if (type_ == TYPE_RANKING) {
        if (apdat_->IsPushSoftLabel(3))
            Pop();
        return;
    }
    // -1 means the dialog is still unanswered, and paging and the other keys wait for it. 0 is the
    // first choice, はい; any other answer closes the matter without a purchase.
    if (dialogPending_) {
        const int32_t result = DialogResult();
        if (result == -1)
            return;
        dialogPending_ = false;
        if (result == 0)
            Purchase();
    }
    if (canvas_->CheckKeyRepeat(Canvas::KEY_LEFT)) {
        // Pages run in a ring, 0 to 9 and 9 to 0. The choice is cleared because it belonged to the
        // page just left; at -1 a select press does nothing.
        page_ = page_ == 0 ? 9 : page_ - 1;
        friendSelect_ = -1;
    } else if (canvas_->CheckKeyRepeat(Canvas::KEY_RIGHT)) {
        page_ = page_ == 9 ? 0 : page_ + 1;
        friendSelect_ = -1;
    }
    if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
        if (friendSelect_ == 1) {
            // The same value works both ways: the shop view lays a touch area with value 1 over
            // the whole screen, so the next touch leads back to the recipe page.
            drawOnlyShop_ = !drawOnlyShop_;
        } else if (friendSelect_ == 0 && !CheckFriendEmpty(page_) && !CheckFriendNotRegist(page_) &&
                   GetDrawFriendArrayId(page_) >= 0) {
            // Having exactly the price is enough. This early test spares the player the question;
            // Purchase tests again once it is answered.
            if (apdat_->GetMedal() < GetFriendSweetsPrice(page_)) {
                formMan_->Push(SubForm::MakeTalkForm(LT(String(u"満足ﾒﾀﾞﾙが足りません…"))));
            } else {
                Push(LT(String(u"このﾚｼﾋﾟを購入しますか？")), String(u"はい\tいいえ"));
                dialogPending_ = true;
            }
        }
        return;
    }
    if (apdat_->IsPushSoftLabel(3)) {
        drawOnlyShop_ = false;
        Pop();
    }
}

// Tests the conditions anew, since this runs in a later frame than the question. A full recipe box
// is reported before a lack of medals, and medals are taken only when both tests have passed, so a
// refusal costs nothing.
void MatchForm::Purchase() {
    const int32_t price = GetFriendSweetsPrice(page_);
    if (making::GetHaveRecipeAmount() >= making::GetNowStockRecipeLimit()) {
        formMan_->Push(SubForm::MakeTalkForm(
            LT(String(u"ﾚｼﾋﾟBOXがいっぱいです。<br><co=0000ff>BOXを拡張</co>するか、<co=0000ff>"
                      u"売却</co>して<br>SP(ｼｭｶﾞｰﾎﾟｲﾝﾄ)を手に入れちゃいましょう!!"))));
    } else if (apdat_->GetMedal() < price) {
        formMan_->Push(SubForm::MakeTalkForm(LT(String(u"満足ﾒﾀﾞﾙが足りません…"))));
    } else {
        apdat_->SubMedal(price);
        AddFriendRecipeToHaveRecipe(page_);
        formMan_->Push(SubForm::MakeTalkForm(
            LT(String(u"フレンドのオススメお菓子レシピを購入しました!!店内に並べてみましょう。"))));
    }
}

// ---- drawing

void MatchForm::Draw(Graphics* g) {
    boot::MyFormBase::Draw(g);
    if (!g)
        return;
    // Centres the 240 by 240 layout on a larger view: a width of 320 moves it 40 to the right,
    // while 240 or less moves nothing. Over the game form it also stands 13 lower.
    int32_t x = x_, y = y_;
    if (formMan_ && formMan_->GetFormsNum() > 0 &&
        formMan_->GetForm(0)->GetId() == AppData::FORMID_GAME)
        y += 13;
    const int32_t gw = view_ ? view_->GetGameWidth() : 240;
    const int32_t gh = view_ ? view_->GetGameHeight() : 240;
    if (gw > 240)
        x += (gw - 240) / 2;
    if (gh > 240)
        y += (gh - 240) / 2;
    g->SetOrigin(float(x), float(y));
    // A std::exception from the page is logged and goes no further, so the origin is still put
    // back for whatever is drawn next.
    try {
        _draw(g);
    } catch (const std::exception& e) {
        Log::Info(String(u"[MatchForm.Draw]"), &e);
    }
    g->SetOrigin(0, 0);
}

void MatchForm::_draw(Graphics* g) {
    trip::Trip::DrawMakePoint(g, 4, 3);
    if (untilActiveHide_ || !AppData::IsTopForm(this) || !Active())
        return;
    const bool idle = threadState_.load(std::memory_order_acquire) == THSTATE_NONE;
    // Until the first fetch has been applied there are no pages to show, so the connection display
    // stands alone. draw_ then stays true, and during later work the page remains visible beneath
    // that display.
    if (!idle && !draw_) {
        boot::ConnectForm::DrawConnect(g);
        return;
    }
    draw_ = true;
    if (type_ == TYPE_RANKING)
        return;
    AppData::DrawWindow(g, 234, 250, -10,
                        LT(String(u"ﾌﾚﾝﾄﾞのお店情報")) + u" " + Num(page_ + 1) + u"/10");
    DrawPage(g, GetDrawFriendArrayId(page_));
    // The page arrows sway outward by up to three pixels; the view draws
    // each arrow's sprite in its touch area.
    const int32_t sway = (frame_ % 20) / 5;
    if (auto* arrows = state::drawing::SebOf(state::drawing::Common(), kSebPageArrow)) {
        GameView::AddTouch(g, GameView::ID_ARROWPRESS, 114 - ARROR_WIDTH - sway, -8, arrows, 3,
                           GameView::KEYID_LEFT);
        GameView::AddTouch(g, GameView::ID_ARROWPRESS, 123 + ARROR_WIDTH + sway, -8, arrows, 2,
                           GameView::KEYID_RIGHT);
    }
    if (!idle)
        boot::ConnectForm::DrawConnect(g);
}

// Chooses between four pictures: no friend, a friend without a recipe, the shop view and the
// recipe page. The slot must be the one of page_, because the sweet and the price are fetched
// through page_ and not through slot.
void MatchForm::DrawPage(Graphics* g, int32_t slot) {
    const state::world::FriendShop* f = Slot(slot);
    if (!f || f->head == -2) {
        AppData::DrawBox(g, 16, 20, 224, 230);
        Text(g, LT(String(u"ﾌﾚﾝﾄﾞ募集中")), 120, 60, Graphics::ANCHOR_CENTER, kInk);
        Text(g, LT(String(u"フレンドが増えると")), 120, 120, Graphics::ANCHOR_CENTER, kInk);
        Text(g, LT(String(u"ここに表示されるよ")), 120, 136, Graphics::ANCHOR_CENTER, kInk);
        Text(g, LT(String(u"ﾒﾆｭｰ｢その他｣→｢フレンド｣を開いてね")), 120, 168, Graphics::ANCHOR_CENTER,
             kInk);
        return;
    }
    if (f->head == -1) {
        AppData::DrawBox(g, 16, 20, 224, 230);
        Text(g, LT(String(u"<0>さんのお店"), TextLayout::Literal(f->name)), 120, -28,
             Graphics::ANCHOR_CENTER, kInk);
        Text(g, LT(String(u"フレンドがゲームを進めると")), 120, 120, Graphics::ANCHOR_CENTER, kInk);
        Text(g, LT(String(u"ここにレシピが表示されるよ")), 120, 136, Graphics::ANCHOR_CENTER, kInk);
        Text(g, LT(String(u"鋭意制作中")), 120, 168, Graphics::ANCHOR_CENTER, kInk);
        return;
    }
    sweets::Sweets& sweet = GetFriendSweets(page_);
    Text(g, TextLayout::Literal(f->name), 12, 8, Graphics::ANCHOR_LEFT, kInk);
    Text(g, TextLayout::Literal(f->shopName), 228, 8, Graphics::ANCHOR_RIGHT, kInk);
    if (drawOnlyShop_) {
        screen::GameForm::DrawFriendShopInterior(
            g, sweet, std::span<const int32_t>(f->interior.data(), f->interior.size()),
            view_ ? view_->GetGameHeight() : 300, f->dendouPoint);
        Text(g, LT(String(u"画面タッチで戻る")), 120, 200, Graphics::ANCHOR_CENTER, kInk);
        GameView::AddTouch(g, GameView::ID_DLGSEL, -120, -120, 480, 480,
                           Tv(TOUCH_FRIEND_SELECT, 1));
        auto& world = WorldState::Get();
        if (!world.GetFlag(state::Flag::FLAG_FIRST_FRIEND_SHOP)) {
            // Drawing repeats while the shop view is open, so the flag is set before the talk is
            // pushed; otherwise further draws would push the talk again.
            world.SetFlag(state::Flag::FLAG_FIRST_FRIEND_SHOP);
            formMan_->Push(SubForm::MakeTalkForm(
                LT(String(u"フレンドのお店が見れます。<br>棚とテーブルは、フレンドの殿堂ﾎﾟｲﾝﾄに連動"
                          u"して豪華になりますよ。")) +
                u"\t" +
                LT(String(u"我が店もどんどんｲﾝﾃﾘｱをﾘｯﾁにしたり殿堂ﾎﾟｲﾝﾄを貯めて…お店を自慢しち"
                          u"ゃいましょう!!")) +
                u"\t" +
                LT(String(u"殿堂ﾎﾟｲﾝﾄはｹﾞｰﾑを進めると登場する｢<co=0066cc>殿堂ﾁｬﾚﾝｼﾞ</co>｣という"
                          u"所で獲得できるみたいですよ。"))));
        }
        return;
    }
    AppData::DrawBox(g, 16, 20, 224, kDataBottom);
    Text(g, TextLayout::Literal(sweet.name_), 120, 23, Graphics::ANCHOR_CENTER, kInk);
    DrawParamData(g, sweet);
    // The card starts at 149 and is 62 high, ending at 211, just above the buttons at 213. Moving
    // kDataBottom down would push it into them.
    DrawFriendCharacter(g, slot, 16, kDataBottom + 3);
    DrawFriendDendouPoint(g, f->dendouPoint, 204, kDataBottom + 34);
    DrawButtons(g, GetFriendSweetsPrice(page_));
}

// The data pages are the information window's panels, raised into the page's
// box (their tops stand 50 lower in that window).
void MatchForm::DrawParamData(Graphics* g, sweets::Sweets& s) {
    constexpr int32_t kRaise = 50;
    const state::Paint paint(g);
    const int32_t ox = paint->GetOriginX(), oy = paint->GetOriginY();
    // The panels work on the copy in shown_, so nothing they do to it reaches the friend's sweet
    // in the world state.
    s.CopySweets(*shown_);
    sweets::Sweets& d = *shown_;
    // A friend's sweet is a finished one: the panels show its stored values.
    struct Stored {
        // The flag belongs to the class and so is shared by all sweets. The destructor puts the
        // former value back on every way out, including an exception that Draw catches.
        bool was = sweets::Sweets::infoNow_();
        Stored() { sweets::Sweets::infoNow_() = true; }
        ~Stored() { sweets::Sweets::infoNow_() = was; }
    } stored;
    switch (scrollPageNow_) {
        case 0: {
            paint->PushClip(24, 35, 92, kDataBottom - 38);
            Sprite(g, kSebSweetBack, 24, 35, 1);
            // This call and recipe::DrawParamData get positions with the origin already added;
            // their neighbours here get plain page coordinates. Mixing the two would shift a panel
            // by the origin.
            d.DrawWithoutEffect(g, ox + 9, oy + 6 - kRaise);
            paint->PopClip();
            AppData::DrawNehudaNumImage(paint, kSebPriceDigits, int64_t(d.sellPrice_), 62,
                                        174 - kRaise, Graphics::ANCHOR_CENTER);
            windows::recipe::DrawOrder(paint, d, 26, 87 - kRaise);
            windows::recipe::DrawParamData(paint, d, ox, oy - kRaise, frame_, false);
            Sprite(g, kSebPopLabel, 127, 168 - kRaise, 0);
            Sprite(g, kSebGrade, 198, 171 - kRaise,
                   making::MakingForm::CheckSamplingPopGrade(d.GetPopSum()));
            break;
        }
        case 1:
            // These two panels take no position, so they are raised by moving the origin, which
            // has to be popped again before the scroll bar is added.
            paint->PushOrigin(float(ox), float(oy - kRaise));
            windows::recipe::DrawSucretPop(paint, d, 0);
            windows::recipe::DrawSucretMoreDetail(paint, d);
            paint->PopOrigin();
            break;
        default:
            for (int32_t m = 1; m <= 12; ++m) {
                // Two columns of six months. Month 8 has col 1 and r 1, so it stands in the right
                // column at y 54, with its gauge at 153, 55.
                const int32_t col = (m - 1) / 6, r = (m - 1) % 6;
                const int32_t y = 38 + 16 * r;
                AppData::DrawNumImage(paint, kSebMonthDigits, m, col ? 131 : 45, y,
                                      Graphics::ANCHOR_RIGHT);
                Sprite(g, kSebMonthDigits, col ? 133 : 47, y, 11);
                data::SalesDraw::DrawTrendGauge2(paint, col ? 153 : 67, y + 1,
                                                 d.GetMonthTrendBoost(m));
            }
            break;
    }
    GameView::AddTouch(g, GameView::ID_VSCROLLBAR, 214, 40, 8, 70, Tv(TOUCH_SCROLL, 0));
}

void MatchForm::DrawFriendCharacter(Graphics* g, int32_t slot, int32_t x, int32_t y) {
    persons::Human* h = persons::PoolPerson(kSlotBase + slot);
    if (!h)
        return;
    const state::Paint paint(g);
    AppData::DrawBox(g, x, y, x + 156, y + 62);
    // The customer's picture in its frame.
    SubForm::FillRect(paint, x + 4, y + 4, 46, 54, state::tables::ColorOfRGB(181, 162, 85));
    paint->PushClip(float(x + 5), float(y + 5), 44, 52);
    SubForm::FillRect(paint, x + 5, y + 5, 44, 52, state::tables::ColorOfRGB(255, 248, 225));
    // Standing facing the player, whether or not the friend is in the shop.
    h->DrawMove(paint, x + 27, y + 52, h->bodyLower_, h->bodyUpper_, h->head_,
                persons::Human::DIRECTION_DOWN, 0, 4);
    paint->PopClip();
    // Level 1 adds nothing and each further level adds 200. A boost of 1.5 on 1000 at level 3
    // gives 1500 + 400 = 1900 before rounding. The sum is kept in 64 bits and clamped before it is
    // narrowed to int32_t; the outer min holds the same cap after RoundNum.
    const int64_t raw = int64_t(h->GetLevelMoneyBoost() * float(h->defaultMoney_)) +
                        int64_t(h->money_lv_) * 200 - 200;
    const int64_t money = std::min<int64_t>(
        AppData::RoundNum(int32_t(std::clamp<int64_t>(raw, 0, 9999999))), 9999999);
    Text(g, LT(String(u"所持金")), x + 56, y + 5, Graphics::ANCHOR_LEFT, kInk);
    Text(g, AppData::CommaSeparate(money) + AppData::GetCurrncy(), x + 152, y + 17,
         Graphics::ANCHOR_RIGHT, kInk);
    Text(g, LT(String(u"満足Lv.")), x + 56, y + 31, Graphics::ANCHOR_LEFT, kInk);
    AppData::DrawNumImage(paint, kSebDigits, h->money_lv_, x + 104, y + 33, Graphics::ANCHOR_LEFT);
    // The satisfaction bar: the small gauge's frame and its bar cut to width.
    const int32_t bar = std::clamp(h->satisfaction_ * 26 / 1000, 0, 26);
    Sprite(g, kSebGauge, x + 118, y + 32, 0);
    paint->PushClip(float(x + 119), float(y + 33), float(bar), 8);
    Sprite(g, kSebGauge, x + 119, y + 33, 1);
    paint->PopClip();
    const int32_t lit = h->GetGivePresentAmount();
    for (int32_t i = 0; i < 4; ++i)
        Sprite(g, kSebRequest, x + 56 + i * 15, y + 45, i < lit ? 1 : 0);
}

void MatchForm::DrawFriendDendouPoint(Graphics* g, int32_t points, int32_t x, int32_t y) {
    if (points <= 0)
        return;
    const int32_t digits = int32_t(std::to_string(points).size());
    AppData::DrawNumImage(state::Paint(g), kSebDigits, points, x, y, Graphics::ANCHOR_CENTER);
    // The number is centred on x and grows to both sides, so the sign moves 4 left for each digit
    // after the first: three digits put it at x - 26.
    Sprite(g, kSebHallOfFame, x - 18 - 4 * (digits - 1), y - 2, 0);
}

void MatchForm::DrawButtons(Graphics* g, int32_t price) {
    // A lack of medals only greys the label. The button still takes touches, and _update answers
    // them with the refusal.
    const bool shortOfMedals = apdat_->GetMedal() < price;
    const TouchCommand buy{GameView::ID_DLGSEL, Tv(TOUCH_FRIEND_SELECT, 0), 1};
    const TouchCommand look{GameView::ID_DLGSEL, Tv(TOUCH_FRIEND_SELECT, 1), 1};
    FillCommandArea(g, friendSelect_ == 0, 23, 213, 91, 18, buy);
    FillCommandArea(g, friendSelect_ == 1, 127, 213, 91, 18, look);
    const int32_t ink = shortOfMedals ? int32_t(0xFF9E9E9E) : kInk;
    // The medal and the price stand in the label's blank.
    Sprite(g, kSebMedal, 30, 215, 0);
    AppData::DrawNumImage(state::Paint(g), kSebDigits, price, 62, 219, Graphics::ANCHOR_CENTER);
    Text(g, LT(String(u"　　　　で購入")), 68, 216, Graphics::ANCHOR_CENTER, ink);
    Text(g, LT(String(u"お店を見る")), 172, 216, Graphics::ANCHOR_CENTER, kInk);
}

}  // namespace game::online
