// Money, medals and premium tickets, their counter frames and the ticket
// rate of the current language.

#include "framework/core/ClockTime.h"
#include "framework/core/JNumber.h"
#include "framework/lang/Language.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"

namespace game::state {

using core::String;

namespace {
// Keeps the low 32 bits, so a sum past the int32 range wraps instead of being undefined:
// 2147483647 + 1 gives -2147483648.
int32_t Wrap(int64_t v) {
    return int32_t(uint32_t(uint64_t(v)));
}
}  // namespace

// The sum is made in unsigned 64 bits so that it wraps; add is widened as signed first, so a
// negative add lowers the balance. Unlike medals, money has no cap here.
int64_t AppData::AddMoney(int32_t add) {
    const int64_t money = int64_t(uint64_t(secureMoney_.Get()) + uint64_t(int64_t(add)));
    secureMoney_.Set(money);
    // Records of the game before the ending only.
    if (save_ && HasSystemData() && GetSaveInt(SAVEI_ENDING) == 0 &&
        money > GetSysLong(SYSSAVEL_MONEY_HIGHSCORE)) {
        const String name = GetSaveString(SAVES_NAME);
        // Name and amount are written in one call, so the record always pairs a score with the
        // player who made it.
        WithSystemData([&](Property& sys) {
            sys.strs[SYSSAVES_MONEY_HIGHSCORE_NAME] = name;
            sys.lngs[SYSSAVEL_MONEY_HIGHSCORE] = money;
            return 0;
        });
    }
    return money;
}

// No check against the balance and no floor at zero: 100 less 250 stores and returns -150. Callers
// that must refuse a purchase test the balance first.
int64_t AppData::SubMoney(int32_t sub) {
    const int64_t money = int64_t(uint64_t(secureMoney_.Get()) - uint64_t(int64_t(sub)));
    secureMoney_.Set(money);
    return money;
}

void AppData::AddMedal(int32_t add) {
    SetMedalFrame(SHOW_MEDAL_TIME_MAX);
    int32_t medals = Wrap(int64_t(GetMedal()) + add);
    // Only the upper end is held, so a grant above MEDAL_MAX is cut to it.
    if (medals >= MEDAL_MAX + 1)
        medals = MEDAL_MAX;
    secureMedal_.Set(medals);
}

// The counter appears even when the payment is refused. With 5 medals, a price of 6 returns false
// and leaves 5; a price of 5 leaves 0.
bool AppData::SubMedal(int32_t sub) {
    SetMedalFrame(SHOW_MEDAL_TIME_MAX);
    if (GetMedal() < sub)
        return false;
    secureMedal_.Set(Wrap(int64_t(GetMedal()) - sub));
    return true;
}

void AppData::AddPlatinumMedal(int32_t add, int32_t type) {
    SetPlatinumMedalFrame(SHOW_MEDAL_TIME_MAX);
    WorldState::Get().SetAutoSave();
    // The cap is scaled by the language's rate while add is taken as given, so callers pass an
    // amount already in the current language's units.
    const int32_t cap = TicketRate(TICKET_MAX);
    int32_t tickets = Wrap(int64_t(GetPlatinumMedal()) + add);
    if (tickets > cap)
        tickets = cap;
    secureTicket_.Set(tickets);
    // The entry keeps the grant as asked, also when the cap cut it.
    AddCoinHistory(tovel::vanta::util::ClockTime::GetTime(), type, add);
}

// A refusal only shows the counter: the autosave request and the history entry come after the
// balance check.
bool AppData::SubPlatinumMedal(int32_t sub, int32_t type) {
    SetPlatinumMedalFrame(SHOW_MEDAL_TIME_MAX);
    if (GetPlatinumMedal() < sub)
        return false;
    WorldState::Get().SetAutoSave();
    secureTicket_.Set(Wrap(int64_t(GetPlatinumMedal()) - sub));
    // Spending goes into the history as a negative amount, so 3 tickets spent are entered as -3.
    AddCoinHistory(tovel::vanta::util::ClockTime::GetTime(), type, Wrap(-int64_t(sub)));
    return true;
}

int32_t AppData::TicketRate(int32_t val) {
    const int32_t rate =
        tovel::vanta::util::Language::Japanese() ? JAPANESE_TACKET_RATE : ENGLISH_TICKET_RATE;
    return Wrap(int64_t(val) * rate);
}

// Swaps the first occurrence of replaceValue's digits in str for the rated amount; later
// occurrences stay, and a text without the number comes back unchanged.
String AppData::ReplaceRate(const String& str, int32_t replaceValue) {
    const String number = java::lang::JInteger::ToString(replaceValue);
    const int32_t at = str.IndexOf(number);
    if (at < 0)
        return str;
    // The tail resumes after the old number's length, not the new one's: "10" found at 4 continues
    // from 6.
    return str.Substring(0, at) + java::lang::JInteger::ToString(TicketRate(replaceValue)) +
           str.Substring(at + number.Length());
}

// The countdowns live in the game record; without one there is no frame.
void AppData::SetMedalFrame(int32_t time) {
    if (save_)
        SetSaveInt(SAVEI_SHOW_MEDAL_FRAME, time);
}

void AppData::SetPlatinumMedalFrame(int32_t time) {
    if (save_)
        SetSaveInt(SAVEI_SHOW_PLATINUM_MEDAL_FRAME, time);
}

// The 0 for a missing record makes UpdateFrame return before it writes to a slot.
int32_t AppData::FrameCountdown(SaveI slot) const {
    return save_ ? GetSaveInt(slot) : 0;
}

void AppData::UpdateFrame(SaveI slot) {
    int32_t left = FrameCountdown(slot);
    if (left < 1)
        return;
    // The thresholds below judge the lowered value, not the one read.
    SetSaveInt(slot, --left);
    // One offset serves both counters. When both count down in the same frame, the one updated
    // last decides it.
    int32_t& off = Context().medal_frame_off_x;
    if (left <= MEDAL_FRAME_IN_TIME) {
        if (off > 0)
            off = 0;
    } else if (left >= 30) {
        // From 30 up the frame is held at the full offset; a value between the two thresholds
        // leaves the offset as it was.
        off = MEDAL_OFFX_MAX;
    }
}

void AppData::UpdateMedalFrame() {
    UpdateFrame(SAVEI_SHOW_MEDAL_FRAME);
}

void AppData::UpdatePlatinumMedalFrame() {
    UpdateFrame(SAVEI_SHOW_PLATINUM_MEDAL_FRAME);
}

void AppData::DrawMedal(Graphics* g, int32_t x, int32_t y) {
    if (!save_)
        return;
    const bool prepare = GetSaveInt(SAVEI_PREPARE_PHASE_NOW) == 1;
    // The prepare phase shows the counter by itself. Clearing the countdown keeps it from
    // lingering once the phase is over.
    if (prepare)
        SetMedalFrame(0);
    if (!(prepare || FrameCountdown(SAVEI_SHOW_MEDAL_FRAME) >= 1) || WorldState::Get().mainMenuOn_)
        return;
    if (!g)
        return;
    const int32_t off = Context().medal_frame_off_x;
    drawing::DrawCommonSeb(g, float(x + 243 - off), float(y), tables::RESCOM_SEB_MEDAL_FRAME, 0);
    DrawNumImage(g, tables::RESCOM_SEB_NUMBER2, GetMedal(), x + 290 - off, y + 4, 4);
}

void AppData::DrawPlatinumMedal(Graphics* g, int32_t x, int32_t y) {
    if (!save_)
        return;
    const bool prepare = GetSaveInt(SAVEI_PREPARE_PHASE_NOW) == 1;
    if (prepare)
        SetPlatinumMedalFrame(0);
    // Tickets disappear earlier than medals: a countdown of 31 still draws, 30 does not. The main
    // menu does not hide them here.
    if (!(prepare || FrameCountdown(SAVEI_SHOW_PLATINUM_MEDAL_FRAME) >= 31))
        return;
    if (!g)
        return;
    const int32_t off = Context().medal_frame_off_x;
    drawing::DrawCommonSeb(g, float(x + 243 - off), float(y), tables::RESCOM_SEB_MEDAL_FRAME, 1);
    DrawNumImage(g, tables::RESCOM_SEB_NUMBER2, GetPlatinumMedal(), x + 290 - off, y + 4, 4);
}

// Drawn at a fixed place, whatever the countdown or phase; the position passed in is ignored. The
// number keeps DrawMedal's distance from the frame, 47 right and 4 down.
void AppData::DrawMedal2(Graphics* g, int32_t, int32_t) {
    if (!g)
        return;
    drawing::DrawCommonSeb(g, 185, 26, tables::RESCOM_SEB_MEDAL_FRAME, 0);
    DrawNumImage(g, tables::RESCOM_SEB_NUMBER2, GetMedal(), 232, 30, 4);
}

void AppData::DrawPlatinumMedal2(Graphics* g, int32_t, int32_t) {
    if (!g)
        return;
    drawing::DrawCommonSeb(g, 132, 26, tables::RESCOM_SEB_MEDAL_FRAME, 1);
    DrawNumImage(g, tables::RESCOM_SEB_NUMBER2, GetPlatinumMedal(), 179, 30, 4);
}

}  // namespace game::state
