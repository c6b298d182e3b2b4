// The shop screen's frame update: what happens once per engine frame
// whatever the game speed. The server time, the payouts other screens left
// pending, the daily login with its gifts and unlocks, the one-time hints,
// then one, two or fifty ticks, and the pending save.

#include <cstdint>
#include <exception>

#include "framework/app/MyConfig.h"
#include "framework/core/Config.h"
#include "framework/core/JSystem.h"
#include "framework/core/Log.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/floor/Customers.h"
#include "game/floor/FloorDraw.h"
#include "game/floor/FloorLists.h"
#include "game/halloffame/ChallengeList.h"
#include "game/making/OwnedItems.h"
#include "game/making/ProductionAreas.h"
#include "game/persons/Roster.h"
#include "game/screen/FrameTexts.h"
#include "game/screen/GameForm.h"
#include "game/trip/TripState.h"
#include "game/windows/SubForm.h"

namespace game::screen {

namespace {

using core::String;
using tovel::common::cfg::Config;
using namespace frame_texts;

// Runs an ordered list of steps in which some steps open a window and return, so the ticks further
// down do not run in that frame. GameForm::Update calls FrameUpdate with the save lock held, and
// the small methods above it are its steps. They share the AppData behind apdat_ for saved values
// and the WorldState singleton for flags that carry requests from one frame to a later one.
// One-time events test a flag, act, then set it, so moving a step past an early return changes the
// frames in which it runs.
constexpr int32_t kUnlockPopupFrames = 70;
constexpr int32_t kLaboCharacter = 130;
constexpr int32_t kStaminaCharacter = 126;
constexpr int32_t kFastForwardTicks = 50;
constexpr int32_t kTableClosed = 100;  // DONT_HAVE_TABLE

String Text(const char16_t* text) {
    return String(std::u16string_view(text));
}

}  // namespace

// A negative character picks the talk form without a speaker. The text is also handed to
// OpenWindow, which keeps it on the window as openedText_.
void GameForm::Talk(const String& text, int32_t character) {
    OpenWindow(character < 0 ? windows::SubForm::MakeTalkForm(text)
                             : windows::SubForm::MakeTalkForm(character, text),
               windows::WindowKinds::TYPE_TALK, text);
}

// Runs on each frame that gets as far as the payouts, so the saved estimate is zeroed right after
// it is paid. Without that the next frame would pay the same medals again. Zero or a negative
// amount pays nothing.
void GameForm::AddSlotEstimateMedal() {
    const int32_t owed = apdat_->GetGetMedalEstimate();
    if (owed <= 0)
        return;
    apdat_->AddMedal(owed);
    apdat_->SetSaveInt(state::AppData::SAVEI_SLOT_GET_MEDAL_ESTIMATE, 0);
}

// The flag is worth one extension of 1 and is cleared in the same call, so later frames do not
// extend the limit again.
void GameForm::AddSlotEstimateSousakuPointUp() {
    if (!apdat_->GetFlagGatyaGetSousakuPointUp())
        return;
    trip::Trip::ExtendMakePointLimit(1);
    apdat_->SetFlagGatyaGetSousakuPointUp(false);
}

void GameForm::ShowWeeklyBonus() {
    // The order must match the rows of kWeekly, because index d picks both the test and the texts:
    // Sunday is 0, Saturday is 6. If no test holds, the window still opens, with an empty header
    // and text.
    static constexpr bool (*kDays[7])() = {
        &state::AppData::TodayIsSunday,   &state::AppData::TodayIsMonday,
        &state::AppData::TodayIsTuesday,  &state::AppData::TodayIsWednesday,
        &state::AppData::TodayIsThursday, &state::AppData::TodayIsFriday,
        &state::AppData::TodayIsSaturday};
    String header, text;
    for (int32_t d = 0; d < 7; ++d) {
        if (kDays[d]()) {
            header = Text(frame_texts::kWeekly[d][0]);
            text = Text(frame_texts::kWeekly[d][1]);
            break;
        }
    }
    OpenWindow(windows::SubForm::MakeSpecialMiniWeeklyBonusForm(header, text),
               windows::WindowKinds::TYPE_SPECIAL_WEEKLY_BONUS, text);
}

// Keeps no record of its own that the gift was given. It relies on LoginPath, which runs when a
// login bonus is due and calls this for totals of 2 and up.
void GameForm::CheckSpecialDayEvent() {
    if (apdat_->GetSaveInt(state::AppData::SAVEI_NOW_LOGIN_DAY) != 22)
        return;
    String text = LT(Text(frame_texts::kShortcakeDay));
    // The 3 given to ReplaceRate is the same 3 that TicketRate turns into the gift below, so the
    // two must change together.
    if (!Jp())
        text = state::AppData::ReplaceRate(text, 3);
    Talk(text);
    apdat_->AddPlatinumMedal(state::AppData::TicketRate(3), 3);
}

// Each unlock tests its flag and a minimum day count, so a player already past the day still gets
// it. With 20 days and no flags set, all three open in one call, in the order written here. The
// flags are what stop a repeat at the next login.
void GameForm::CheckLoginAmount() {
    state::WorldState& w = state::WorldState::Get();
    const int32_t days = apdat_->GetTotalLoginAmount();
    if (!w.GetFlag(state::Flag::FLAG_DENDOU_APPEAR) && days >= 10) {
        Talk(Text(frame_texts::kDendouUnlock));
        apdat_->AddPopup(Text(frame_texts::kDendouPopup), kUnlockPopupFrames);
        w.SetFlag(state::Flag::FLAG_DENDOU_APPEAR);
    }
    if (!w.GetFlag(state::Flag::FLAG_LABO_AVAILABLE) && days >= 20) {
        Talk(Text(frame_texts::kLaboUnlock), kLaboCharacter);
        apdat_->AddPopup(Text(frame_texts::kLaboPopup), kUnlockPopupFrames);
        w.SetFlag(state::Flag::FLAG_LABO_AVAILABLE);
    }
    if (!w.GetFlag(state::Flag::FLAG_ITEM_COMPOSITION_AVAILABLE) && days >= 5) {
        Talk(Text(frame_texts::kCompositionUnlock));
        apdat_->AddPopup(Text(frame_texts::kCompositionPopup), kUnlockPopupFrames);
        w.SetFlag(state::Flag::FLAG_ITEM_COMPOSITION_AVAILABLE);
    }
}

// Handles one daily login. A total of 1 brings no thanks or tickets, but the unlock check and the
// save still run.
void GameForm::LoginPath(int32_t total) {
    if (total >= 2) {
        // Tens are tested before fives because each multiple of ten is also a multiple of five. A
        // total of 20 gives TicketRate(3), 15 gives TicketRate(2) and 17 gives TicketRate(1).
        const int32_t tickets = state::AppData::TicketRate(total % 10 == 0  ? 3
                                                           : total % 5 == 0 ? 2
                                                                            : 1);
        Talk(LT(Text(frame_texts::kLoginThanks), int64_t(total)));
        Talk(LT(Text(frame_texts::kLoginGift), int64_t(tickets)));
        apdat_->AddPlatinumMedal(tickets, 3);
        // The hints run in the days just before the unlocks at 10 and 20 in CheckLoginAmount, so
        // moving those thresholds means moving these ranges too.
        if (total >= 6 && total <= 9)
            Talk(Text(frame_texts::kLoginHint10));
        if (total >= 15 && total <= 19)
            Talk(Text(frame_texts::kLoginHint20));
        CheckSpecialDayEvent();
    }
    CheckLoginAmount();
    // Saved at once, after the gifts and the unlock flags, so that one save holds them together.
    state::AppData::GetInstance()->SaveGame(true);
}

// Returns the last tick's result when ticks ran. The early exits return true, except the forced
// end, which passes on what RemoveAllForms returns.
bool GameForm::FrameUpdate() {
    state::AppData& app = *apdat_;
    state::WorldState& w = state::WorldState::Get();

    // 1, 2. The forced end and the server time.
    if (w.forceEnd)
        return formMan_ ? formMan_->RemoveAllForms() : true;
    if (!app.CheckGetServerTimeIs()) {
        if (Jp()) {
            Talk(Text(frame_texts::kNoServerTime));
            // The forms are not removed here: the next FrameUpdate sees forceEnd and does it at
            // the top, before any other step.
            w.forceEnd = true;
            return true;
        }
        // Outside Japanese the device clock stands in for the server's.
        try {
            const int64_t now = state::AppData::GetNowTime();
            // A value of -1 is not stored, so serverUnixTime_ keeps what it had.
            if (now != -1) {
                app.serverUnixTime_ = now;
                app.SetTodayWeek();
            }
        } catch (const std::exception& e) {
            if (Config::DEBUG)
                tovel::vanta::util::Log::Println(String::FromUtf8(e.what()));
            // The frame goes on after a failure. The weekly bonus and the hall-of-fame steps ask
            // CheckGetServerTimeIs again before they run.
            app.serverUnixTime_ = state::AppData::TIME_GET_FAILED;
        }
    }

    // 3, 4. Payouts, then the daily login, which takes the frame.
    AddSlotEstimateMedal();
    // The payout and limit steps stand above the login check because its return would skip them on
    // a login frame.
    AddSlotEstimateSousakuPointUp();
    making::CheckMakingSuspend();
    halloffame::CheckDendouSuspend(*this);
    trip::Trip::CheckMakePointLimit();
    // The weekday and date follow the device clock's second: within one
    // second they cannot change, and reading the calendar allocates.
    const int64_t second = state::AppData::GetNowTime();
    if (second != todaySecond_) {
        todaySecond_ = second;
        app.SetTodayWeek();
    }
    // A result of -1 means there is no login to handle. Otherwise LoginPath opens its windows and
    // the frame ends without a tick.
    if (app.CheckLoginBonus() != -1) {
        LoginPath(app.GetTotalLoginAmount());
        return true;
    }

    // 5 - 8.
    boot::MyFormBase::Update();
    CulcAndSetAndroidYAdjust();
    if (app.GetSaveInt(state::AppData::SAVEI_FLAG_FIRST_CONV) == 1 && !w.showWeeklyBonus_ &&
        app.CheckGetServerTimeIs()) {
        ShowWeeklyBonus();
        // Set as soon as the window is opened, or the next frame would open it again.
        w.showWeeklyBonus_ = true;
        return true;
    }
    if (w.moveSalesFailedBefore_ == 1) {
        Talk(Text(frame_texts::kStaminaOut), kStaminaCharacter);
        return true;
    }
    // Cleared before the message so it shows once. Unlike the weekly bonus this does not end the
    // frame, and the ticks still run.
    if (w.dendouFailed_) {
        w.dendouFailed_ = false;
        Talk(Text(frame_texts::kDendouFailed));
    }

    // 9. The remodel happens on the flash's first frame.
    if (reformFlash_ > 0) {
        // The counter equals the full length just once per countdown, before the first decrement,
        // so ExeReform runs a single time. The countdown goes by frames, not ticks, so game speed
        // does not shorten it.
        if (reformFlash_ == REFORM_FLASH_FRAMES)
            ExeReform();
        --reformFlash_;
    }

    // 10 - 13.
    floor::AppearBandCustomer();
    w.frameSkipEnable_ = false;
    making::CheckNewProductionMakePoint();
    making::CheckNewProduction();
    if (app.CheckGetServerTimeIs()) {
        halloffame::CheckAndAddNewDendou();
        halloffame::CheckAllDendouTerm();
    }
    if (making::GetAvailProductAmount() == 11 &&
        app.GetSaveInt(state::AppData::SAVEI_FLAG_DISH_EXPAND) == 0)
        app.SetSaveInt(state::AppData::SAVEI_FLAG_DISH_EXPAND, 1);
    trip::Trip::DoTresureMedal();
    halloffame::DoDendouMedal();
    trip::Trip::AutoHealMakePoint(*this);

    // 14. Eat-in tables bought: one item opens table 0, two tables 0 and 3.
    const int32_t tables = making::GetKindItem(6);
    // Changes a table only while it still holds the closed value. This runs each frame, and a
    // table that already has another value must keep it.
    auto openTable = [&w](size_t i) {
        if (w.eatTableAvailable[i] == kTableClosed)
            w.eatTableAvailable[i] = -1;
    };
    if (tables >= 1)
        openTable(0);
    if (tables >= 2)
        openTable(3);

    // 15 - 17. One-time hints.
    const int32_t year = app.GetSaveInt(state::AppData::SAVEI_YEAR);
    // Months count from 0, so year 0 passes from its fifth month on. Year 1, month 0 passes
    // through the first half of the test, which is why the year is checked separately.
    if (!w.GetFlag(state::Flag::FLAG_EMPLOYEE_TUT) &&
        (year > 0 || (year == 0 && app.GetSaveInt(state::AppData::SAVEI_MONTH) >= 4)) &&
        persons::CheckAddClerkOK() && floor::GetCustomerRegiAmount() >= 1) {
        const int32_t clerk = floor::RegisterClerkId();
        // With no clerk at the register the first line is left out, but the hiring hint still
        // opens and the flag is set.
        if (clerk >= 0)
            OpenWindow(
                windows::SubForm::MakeTalkForm(clerk, true, Text(frame_texts::kRegisterBusy)),
                windows::WindowKinds::TYPE_TALK, Text(frame_texts::kRegisterBusy));
        OpenWindow(windows::SubForm::MakeTalkForm(-1, true, Text(frame_texts::kHireHint)),
                   windows::WindowKinds::TYPE_TALK, Text(frame_texts::kHireHint));
        w.SetFlag(state::Flag::FLAG_EMPLOYEE_TUT);
    }
    if (!w.GetFlag(state::Flag::FLAG_FIRST_HAVE_MANUAL) && making::CheckHaveItem(38)) {
        Talk(Text(frame_texts::kManualHint));
        w.SetFlag(state::Flag::FLAG_FIRST_HAVE_MANUAL);
    }
    if (!w.GetFlag(state::Flag::FLAG_FIRST_HAVE_MOVE_TRACK) && making::CheckHaveItem(67))
        w.SetFlag(state::Flag::FLAG_FIRST_HAVE_MOVE_TRACK);
    // Must come before the tick branch below, so that a preparation phase cancels a requested
    // fast-forward.
    if (app.GetSaveInt(state::AppData::SAVEI_PREPARE_PHASE_NOW) == 1)
        w.frameSkipNow_ = false;
    // The measured span starts before the customer window is drawn and ends after the normal
    // ticks. Frames that return earlier, fast-forward included, leave updateTime_ as it was.
    const bool timing = Config::DEBUG && Config::COUNT_ENABLE;
    const int64_t started = timing ? java::lang::JSystem::CurrentTimeMillis() : 0;
    floor::DrawNewCustomerWindow();

    // 21. The bottom-menu entry handed to the game view.
    boot::GameView::beforeAndroidMenu = boot::GameView::nowAndroidMenu;
    boot::GameView::nowAndroidMenu = w.nowAndroidMenuSelect_;
    // A value of -1 on either side does not count as a change: going from 0 to 2 raises the flag,
    // going from -1 to 2 does not.
    if (boot::GameView::beforeAndroidMenu != boot::GameView::nowAndroidMenu &&
        boot::GameView::beforeAndroidMenu != -1 && boot::GameView::nowAndroidMenu != -1)
        boot::GameView::changeAndroidMenu = true;

    // 22. The offer wall.
    if (app.IsPushSoftLabel(47) && cfg::MyConfig::TAPJOY_ENABLE) {
        OpenWindow(windows::SubForm::MakeOwnedWindow(windows::WindowKinds::TYPE_TAP_JOY, String()),
                   windows::WindowKinds::TYPE_TAP_JOY, String());
        return true;
    }

    // 23. The ticks.
    bool result = true;
    // Runs the whole batch within one frame. The loop does not stop on a tick's result, and the
    // last one is returned.
    if (w.frameSkipNow_) {
        for (int32_t i = 0; i < kFastForwardTicks; ++i)
            result = Tick(i);
        // A save requested during the batch is written once, after the last tick, rather than
        // inside the loop.
        if (w.autoSave_) {
            state::AppData::GetInstance()->SaveGame(true);
            w.autoSave_ = false;
        }
        // Cleared so that one request gives one batch. The return then skips the speed check and
        // the ticket check below.
        w.frameSkipNow_ = false;
        return result;
    }
    // Only save int 57 at 1 is double speed; any other value runs one tick.
    const bool twice = (state_ == STATE_MAIN || state_ == STATE_PREPARE) &&
                       app.GetSaveInt(state::AppData::SAVEI_GAME_SPEED) == 1;
    // The speed was decided before this tick, so a state change inside it does not cancel the
    // second one, whose result replaces the first.
    result = Tick(0);
    if (twice)
        result = Tick(1);
    if (timing)
        cfg::MyConfig::updateTime_ = java::lang::JSystem::CurrentTimeMillis() - started;

    // 24. Offer-wall tickets waiting.
    if (cfg::MyConfig::TAPJOY_ENABLE) {
        const int32_t waiting = app.GetSysInt(state::AppData::SYSSAVEI_TAPJOY_GET_TICKET);
        if (waiting >= 1) {
            OpenWindow(
                windows::SubForm::MakeOwnedWindow(windows::WindowKinds::TYPE_TAP_JOY, String()),
                windows::WindowKinds::TYPE_TAP_JOY, String());
            // Zeroed and saved together, so that neither the next frame nor a restart opens the
            // window again for the same tickets.
            app.SetSysInt(state::AppData::SYSSAVEI_TAPJOY_GET_TICKET, 0);
            state::AppData::GetInstance()->SaveGame(true);
            return true;
        }
    }

    // 25. The pending save.
    if (w.autoSave_) {
        state::AppData::GetInstance()->SaveGame(true);
        w.autoSave_ = false;
    }
    return result;
}

}  // namespace game::screen
