// The lottery slot's reel, payment, stop prediction, prize grant, rank-up
// dealing, result sequence and campaign bookkeeping.

#include <algorithm>
#include <cmath>

#include "game/boot/MyFormBase.h"
#include "game/data/GatyaItem.h"
#include "game/state/AppData.h"
#include "game/state/CampaignEnd.h"
#include "game/state/WorldState.h"
#include "game/trip/TripState.h"
#include "game/windows/OwnedWindows.h"
#include "game/windows/SubForm.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/manage/Lottery.h"

namespace game::windows::manage {

using core::String;
using data::GatyaItem;
using state::AppData;
using state::Flag;
using state::WorldState;

namespace {

// The reel is 20 cells of 30 pixels. The five squares repeat every 150 pixels, four times round,
// so wrapping at 600 leaves no seam.
constexpr int32_t kReelLength = 600;
constexpr int32_t kStep = 30;
// 111 % 30 is 21, so the reel begins at a resting offset, with square 2 under the marker.
constexpr int32_t kStartScroll = 111;
constexpr int32_t kSeStop = 14, kSeKiran = 21, kSeStart = 27;
constexpr int32_t kSparkleEnd = 15;
constexpr int32_t kRankUpTalkDelay = 20;

constexpr char16_t kRankUpTalk[] =
    u"みごと｢<co=0066cc>ランクUP</co>｣のマス目に止まりました!!景品ランクが上がり豪華賞品が出現"
    u"しやすくなりました。\tくじを終了するとランクは元に戻りますので、今のうちに連続で回せると"
    u"いいですね。";
constexpr char16_t kInteriorGot[] = u"インテリア\n<0>を獲得";
constexpr char16_t kLimitUp[] = u"創作ﾎﾟｲﾝﾄの限界が<br>１増えました";

// State kept outside both the window and the shared manage block. InitGatyaSlot clears the talk
// countdown but leaves lastGranted as it was.
struct Statics {
    int32_t rankUpTalkWait = 0;
    int32_t lastGranted = -1;
};
Statics& S() {
    static Statics s;
    return s;
}

// The shared half of the slot's state (mode, rank, squares, result frame). The reel position,
// speeds and rank-up marks belong to the window and come from w.Manage().
shared::Manage& M() {
    return SubForm::Shared().manage;
}

AppData& App() {
    return *AppData::GetInstance();
}

// Remainder that stays in 0..m-1 for negative v too, where plain % keeps the sign: Mod(-1, 5) is
// 4.
int32_t Mod(int32_t v, int32_t m) {
    const int32_t r = v % m;
    return r < 0 ? r + m : r;
}

// A type outside the table falls back to the first entry. Every entry is above 0, which is what
// lets the loop in PredictSlotRest end.
double Deceleration(int32_t type) {
    return type >= 0 && type < int32_t(SLOT_DECELERATION.size()) ? SLOT_DECELERATION[size_t(type)]
                                                                 : SLOT_DECELERATION[0];
}

// One frame of slowing down: the speed falls, never below 0, and the reel
// moves by its whole pixels. The reel and the prediction both use this.
void SlowDown(double& speed, int32_t& scroll, int32_t type) {
    // The clamp gives exactly 0, which UpdateGatya tests for with ==. Below speed 1 the reel no
    // longer moves, but the stop is not over until the speed has run down to 0.
    speed = std::max(0.0, speed - Deceleration(type));
    scroll += int32_t(speed);
}

int32_t SquareIndex(int32_t square) {
    return std::clamp(square, 0, SLOT_SQUARES - 1);
}

// The first square without a mark among s, s + 1 ... (mod 5); -1 if none.
int32_t FirstFree(const subform::ManageParts& parts, int32_t s) {
    for (int32_t i = 0; i < SLOT_SQUARES; ++i) {
        const int32_t k = Mod(s + i, SLOT_SQUARES);
        if (!parts.slotRankUp_[size_t(k)])
            return k;
    }
    return -1;
}

// Puts a rank-up mark on s or, if s is taken, on the next free square going round, and starts its
// sparkle at frame 1. Returns false when all five are already marked.
bool Mark(subform::ManageParts& parts, int32_t s) {
    const int32_t k = FirstFree(parts, s);
    if (k < 0)
        return false;
    parts.slotRankUp_[size_t(k)] = true;
    parts.slotEffectFrame_[size_t(k)] = 1;
    return true;
}

void Event(SubForm& w, const String& text) {
    w.Push(SubForm::MakeEventForm(text));
}

// The result steps on their frames, for the won square k.
void ResultStep(SubForm& w, int32_t frame) {
    auto& m = M();
    auto& parts = w.Manage();
    const int32_t k = GetGatyaSlotFocusId(w);
    AppData& app = App();
    switch (frame) {
        case 1:
            app.PlaySe(kSeStop);
            if (parts.slotRankUp_[size_t(k)]) {
                // The rank rises here, well before frame 85 deals a new prize, so the replacement
                // square is already drawn at the higher rank.
                m.slotRank_ = std::min(m.slotRank_ + 1, SLOT_RANK_MAX);
                parts.slotRankUp_[size_t(k)] = false;
                WorldState& world = WorldState::Get();
                if (!world.GetFlag(Flag::FLAG_FIRST_GATYA_RANKUP)) {
                    world.SetFlag(Flag::FLAG_FIRST_GATYA_RANKUP);
                    S().rankUpTalkWait = kRankUpTalkDelay;
                }
            }
            break;
        case 44:
            app.PlaySe(kSeKiran);
            break;
        case 74: {
            GatyaItem prize(SlotItemOf(k)[3]);
            if (prize.CheckGetMedalItem()) {
                app.AddMedal(app.GetGetMedalEstimate());
                // The estimate is emptied once paid, so the same medals cannot be added again by a
                // later result.
                app.SetGetMedalEstimate(0);
            } else if (prize.CheckGetInteriorItem()) {
                Event(w, boot::MyFormBase::LT(String(kInteriorGot), m.thisSlotGetInteriorName_));
            } else if (prize.CheckGetSousakuPointUp() && app.GetFlagGatyaGetSousakuPointUp()) {
                game::trip::Trip::ExtendMakePointLimit(1);
                Event(w, boot::MyFormBase::LT(String(kLimitUp)));
                app.SetFlagGatyaGetSousakuPointUp(false);
            }
            break;
        }
        case 85:
            // Only the won square is dealt again. The other four keep their prizes and marks for
            // the next play.
            parts.slotRankUp_[size_t(k)] = false;
            SetSlotItem(k);
            break;
        case SLOT_RESULT_END:
            parts.slotPrepare_ = true;
            m.slotStartAvailbale_ = true;
            break;
        default:
            break;
    }
}

}  // namespace

SlotItem& SlotItemOf(int32_t square) {
    return M().slotSquares_.items[size_t(SquareIndex(square))];
}

core::Ref<SubForm> MakeGatyaMenuForm() {
    auto w = owned::MakeManageWindow(SubForm::TYPE_GATYA_MENU);
    w->eventAnim_ = core::JArray<int32_t>(4);
    return w;
}

core::Ref<SubForm> MakeGatyaForm(int32_t mode) {
    auto w = owned::MakeManageWindow(SubForm::TYPE_GATYA);
    w->eventAnim_ = core::JArray<int32_t>(4);
    // Any mode other than rare is taken as SP. The mode is shared state that GetNewSlotItem reads,
    // so it has to be set before the squares are dealt.
    M().gatyaMode_ = mode == GATYA_MODE_RARE ? GATYA_MODE_RARE : GATYA_MODE_SP;
    return w;
}

// Blanks the first three entries of each square and leaves the fourth, the prize id, until
// SetSlotItem replaces the whole item.
void InitSlotItem() {
    for (SlotItem& item : M().slotSquares_.items)
        for (size_t i = 0; i < 3; ++i)
            item[i] = -1;
}

void InitSlotEffect(SubForm& w) {
    w.Manage().slotEffectFrame_.fill(0);
}

void InitGatyaSlot(SubForm& w) {
    auto& m = M();
    auto& parts = w.Manage();
    m.slotStop_ = true;
    m.slotStartFrame_ = 0;
    m.slotStopFrame_ = 0;
    parts.slotStopTimeSpeed_ = 0;
    parts.slotScroll_ = kStartScroll;
    parts.slotPrepare_ = true;
    parts.slotResultNow_ = false;
    parts.slotRankUp_.fill(false);
    InitSlotEffect(w);
    m.slotStopAvailbale_ = false;
    m.slotStartAvailbale_ = true;
    m.slotStopType_ = 0;
    m.slotRank_ = 0;
    m.dontRankUpCount = 0;
    InitSlotItem();
    // Dealing reads slotRank_, so it must follow the reset to 0. The rare draw is also handed the
    // whole square table, in which squares not yet dealt still hold -1.
    SetAllSlotItem();
    // -1 keeps the result steps from running. The reel starts at rest, so the first update sets
    // slotResultNow_ at once, and only a paid start moves this frame to 0.
    m.slotResultFrame_ = -1;
    parts.slotSpeed_ = 0;
    m.adjustEstimateScroll_ = true;
    m.thisSlotGetInteriorName_ = String(u"");
    S().rankUpTalkWait = 0;
}

void SetSlotItem(int32_t slotId) {
    if (slotId < 0 || slotId >= SLOT_SQUARES)
        return;
    SlotItemOf(slotId) = GetNewSlotItem(slotId);
}

void SetAllSlotItem() {
    for (int32_t i = 0; i < SLOT_SQUARES; ++i)
        SetSlotItem(i);
}

SlotItem GetNewSlotItem(int32_t masuID) {
    auto& m = M();
    const int32_t box = AppData::Random(3);
    const int32_t id =
        m.gatyaMode_ == GATYA_MODE_RARE
            ? GatyaItem::GetNowAppearItemRare(m.slotRank_, box, masuID, m.slotSquares_)
            : GatyaItem::GetNowAppearItemNormal(m.slotRank_, box);
    GatyaItem prize(id);
    // The id goes last, at index 3, where the stop and the result steps read it back to rebuild
    // the prize.
    return {prize.type_, prize.kind_, box, id};
}

bool CheckAddSlotInterior() {
    return M().slotSquares_.CheckAddSlotInterior();
}

bool CheckAddSlotSousakuMaxUp() {
    return M().slotSquares_.CheckAddSlotSousakuMaxUp();
}

int32_t SquareAt(int32_t scroll) {
    // Squares run backwards as the scroll grows. At scroll 111, c is 119, cell 3, so square 5 - 3
    // = 2; at 112, c is 120, cell 4, so square 1. The outer Mod turns the 5 of cells 0, 5, 10 and
    // 15 into 0.
    const int32_t c = Mod(scroll, kReelLength) + SLOT_MARKER_OFFSET;
    return Mod(5 - (c / kStep) % 5, 5);
}

int32_t GetGatyaSlotFocusId(const SubForm& w) {
    const auto* parts = w.HasManageParts() ? &const_cast<SubForm&>(w).Manage() : nullptr;
    return parts ? SquareAt(parts->slotScroll_) : 0;
}

int32_t GetEstimateGatyaSlotFocusId() {
    return SquareAt(M().tempScroll_);
}

int32_t LastGrantedSquare() {
    return S().lastGranted;
}

int32_t& RankUpTalkWait() {
    return S().rankUpTalkWait;
}

void UpdateGatya(SubForm& w) {
    auto& m = M();
    auto& parts = w.Manage();
    // Counted down before the result steps below, so a wait of 20 set in one update opens the talk
    // window 20 updates later.
    if (S().rankUpTalkWait > 0 && --S().rankUpTalkWait == 0)
        w.Push(SubForm::MakeTalkForm(String(kRankUpTalk)));
    const bool quiet =
        !parts.slotPrepare_ || (m.slotResultFrame_ >= 1 && m.slotResultFrame_ <= 110);
    const bool sp = m.gatyaMode_ == GATYA_MODE_SP;
    w.SetSoftLabel(update::Label(quiet || !sp ? 0 : 16), update::Label(quiet ? 0 : 2),
                   core::String(), core::String());
    // Tests the speed left by the previous update, so a stop is allowed from the update after the
    // reel reaches full speed. That speed is 10, reached when slotStartFrame_ is 60.
    if (parts.slotSpeed_ >= 10 && !m.slotStop_)
        m.slotStopAvailbale_ = true;
    if (!m.slotStop_) {
        parts.slotSpeed_ = std::min(m.slotStartFrame_ / 6.0, 10.0);
        parts.slotScroll_ += int32_t(parts.slotSpeed_);
        m.slotStartFrame_ = update::Next(m.slotStartFrame_);
    } else {
        SlowDown(parts.slotStopTimeSpeed_, parts.slotScroll_, m.slotStopType_);
        m.slotStopFrame_ = update::Next(m.slotStopFrame_);
    }
    for (int32_t& f : parts.slotEffectFrame_)
        if (f > 0 && ++f > kSparkleEnd)
            f = 0;
    parts.slotScroll_ = Mod(parts.slotScroll_, kReelLength);
    // The reel has run out of speed. It is first set to the predicted halt, then creeps one pixel
    // per update to offset 21 of a cell. The creep never changes the square: from 112 it goes to
    // 141, and both read square 1.
    if (m.slotStop_ && parts.slotStopTimeSpeed_ == 0 && !parts.slotResultNow_) {
        if (!m.adjustEstimateScroll_) {
            parts.slotScroll_ = Mod(m.estimateSlotStopScroll_, kReelLength);
            m.adjustEstimateScroll_ = true;
        }
        if (parts.slotScroll_ % kStep != SLOT_REST_MOD)
            parts.slotScroll_ = Mod(parts.slotScroll_ + 1, kReelLength);
        else
            parts.slotResultNow_ = true;
    }
    // Frames 1 to 111 each run once. The step to 111 allows a new start, and the frame then stays
    // there until StartGatyaSlot sets it back to 0.
    if (parts.slotResultNow_ && m.slotResultFrame_ >= 0 && m.slotResultFrame_ <= 110) {
        m.slotResultFrame_ += 1;
        ResultStep(w, m.slotResultFrame_);
    }
}

bool StartGatyaSlot(SubForm& w) {
    auto& m = M();
    auto& parts = w.Manage();
    // Refused before anything is paid: a start while the reel or its result
    // is still running must cost nothing.
    if (!m.slotStop_ || !m.slotStartAvailbale_)
        return false;
    AppData& app = App();
    WorldState& world = WorldState::Get();
    if (m.gatyaMode_ == GATYA_MODE_RARE) {
        if (world.GetFlag(Flag::FLAG_FIRST_RARE_GATYA_FREE)) {
            const int32_t need = AppData::TicketRate(RARE_PLAY_TICKETS);
            if (app.GetPlatinumMedal() < need)
                return false;
            app.SubPlatinumMedal(need, 0);
        } else {
            // The first rare play takes no tickets and only sets the flag; later ones pay.
            world.SetFlag(Flag::FLAG_FIRST_RARE_GATYA_FREE);
        }
    } else {
        if (app.GetRecyclePoint() < SP_PLAY_COST)
            return false;
        app.SubRecyclePoint(SP_PLAY_COST);
    }
    parts.slotUseCost_ = 1;
    m.slotStop_ = false;
    m.slotStartFrame_ = 0;
    parts.slotPrepare_ = false;
    parts.slotResultNow_ = false;
    // Must come before SlotInitRankUp, whose new marks set their own sparkle frames; clearing
    // afterwards would wipe them.
    InitSlotEffect(w);
    SlotInitRankUp(w);
    m.slotStopAvailbale_ = false;
    m.slotStartAvailbale_ = false;
    // Drawn at the start and left alone until the next one, so the prediction and the moving reel
    // slow down by the same amount.
    m.slotStopType_ = AppData::Random(20);
    m.slotResultFrame_ = 0;
    app.PlaySe(kSeStart);
    m.thisSlotGetInteriorName_ = String(u"");
    m.adjustEstimateScroll_ = false;
    return true;
}

void StopGatyaSlot(SubForm& w) {
    auto& m = M();
    auto& parts = w.Manage();
    if (m.slotStop_ || !m.slotStopAvailbale_)
        return;
    // The prediction works on these copies, so they are taken before the live speed is cleared
    // below.
    m.tempStopSpeed_ = parts.slotSpeed_;
    m.tempScroll_ = parts.slotScroll_;
    DecideSlotAndAddHaveList(w);
    m.slotStop_ = true;
    m.slotStopFrame_ = 0;
    parts.slotStopTimeSpeed_ = parts.slotSpeed_;
    m.slotStopAvailbale_ = false;
    // UpdateGatya tests this speed before recomputing it. A leftover 10 would make the next play
    // stoppable on its first update.
    parts.slotSpeed_ = 0;
    // Saved after the prize has been decided, so the grant is part of what is written.
    w.SaveOrTell();
}

// Runs the whole slow-down at once with the step UpdateGatya takes per frame. From speed 10 at
// scroll 100 with type 6 (0.5), the reel moves 90 pixels to an estimate of 190, then rests at 201,
// on square 4.
SlotRest PredictSlotRest(double speed, int32_t scroll, int32_t type) {
    while (speed > 0)
        SlowDown(speed, scroll, type);
    SlotRest rest;
    rest.estimate = Mod(scroll, kReelLength);
    rest.rest = rest.estimate;
    while (rest.rest % kStep != SLOT_REST_MOD)
        rest.rest = Mod(rest.rest + 1, kReelLength);
    return rest;
}

void DecideSlotAndAddHaveList(SubForm& /*w*/) {
    auto& m = M();
    const SlotRest rest = PredictSlotRest(m.tempStopSpeed_, m.tempScroll_, m.slotStopType_);
    m.tempStopSpeed_ = 0;
    m.estimateSlotStopScroll_ = rest.estimate;
    // GetEstimateGatyaSlotFocusId reads tempScroll_, so the resting place has to be stored before
    // it is called.
    m.tempScroll_ = rest.rest;
    const int32_t k = GetEstimateGatyaSlotFocusId();
    S().lastGranted = k;
    GatyaItem prize(SlotItemOf(k)[3]);
    const auto interior = prize.GetAction(k);
    // A first value of -1 means there is no interior to name. The name is kept for the message on
    // result frame 74.
    if (interior[0] != -1)
        m.thisSlotGetInteriorName_ = DecideGetInteriorName(interior[0], interior[1]);
}

// Deals new rank-up marks for a play. Marks from earlier plays stay until the reel lands on them,
// so n counts those left over. Besides the rare draw that fills all five squares, one play can add
// up to three marks.
void SlotInitRankUp(SubForm& w) {
    auto& m = M();
    auto& parts = w.Manage();
    if (m.slotRank_ > 8)
        return;
    const int32_t a = AppData::Random(5);
    const int32_t b = AppData::Random(5);
    if (AppData::Random(4000) == 1) {
        for (int32_t i = 0; i < SLOT_SQUARES; ++i)
            Mark(parts, i);
        return;
    }
    const int32_t n = GetRankUpAmount(w);
    int32_t t = 0;
    if (n > 0) {
        // The more marks are left and the higher the rank, the higher t, and the harder the test
        // below is to pass. Rank 2 with one mark gives 9; with three marks, 12 is cut to 10. With
        // no marks t is 0.
        const int32_t bonus = n == 1 ? 7 : n == 2 ? 8 : n <= 4 ? 10 : 0;
        t = std::min(m.slotRank_ + bonus, 10);
    }
    bool added = false;
    const int32_t h = AppData::Random(2);
    // dontRankUpCount counts plays in a row that added no mark. Once it reaches h + 3, a mark is
    // dealt without a chance test.
    if (m.dontRankUpCount >= h + 3) {
        Mark(parts, a);
        m.dontRankUpCount = 0;
        added = true;
    }
    if (AppData::Random(10) + 1 >= t)
        added = Mark(parts, a) || added;
    if (AppData::Random(8) == 1 && FirstFree(parts, b) >= 0) {
        Mark(parts, b);
        m.dontRankUpCount = 0;
        return;
    }
    m.dontRankUpCount = added ? 0 : m.dontRankUpCount + 1;
}

int32_t GetRankUpAmount(const SubForm& w) {
    if (!w.HasManageParts())
        return 0;
    const auto& marks = const_cast<SubForm&>(w).Manage().slotRankUp_;
    return int32_t(std::count(marks.begin(), marks.end(), true));
}

String DecideGetInteriorName(int32_t kind, int32_t id) {
    return AppData::GetInteriorName(kind, id);
}

int32_t GetCampEndMonth() {
    return state::CampaignEnd::Get().month;
}
int32_t GetCampEndDay() {
    return state::CampaignEnd::Get().day;
}

String CampaignText() {
    // The text goes through LT with its placeholders still in place, and the month and day are
    // filled in afterwards.
    return boot::MyFormBase::LT(String(u"<0>/<1>まで 激ﾚｱｾｯﾄ確率UPｷｬﾝﾍﾟｰﾝ中"))
        .Replace(String(u"<0>"), String::FromLatin1(std::to_string(GetCampEndMonth())))
        .Replace(String(u"<1>"), String::FromLatin1(std::to_string(GetCampEndDay())));
}

}  // namespace game::windows::manage
