#pragma once
// Following a trip and closing it: the shop screen's trip checks (trouble,
// early end, the result's announcement, interiors by level, place awards),
// the trip log window (kind 65), the result and treasure list windows (71,
// 73) and the past logs window (72).

#include <array>
#include <cstdint>

#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "game/trip/MoveSellOccurence.h"

namespace tovel::vanta::ui {
class Graphics;
}

namespace game::screen {
class GameForm;
}  // namespace game::screen

namespace game::windows {
class KindRegistry;
}  // namespace game::windows

namespace game::state {
class Paint;
}  // namespace game::state

namespace game::windows {
class SubForm;
}  // namespace game::windows

namespace game::travel {

// ---- the checks the shop screen runs (TripChecks.cpp)
class TripChecks {
  public:
    // The end time is plausible from this far behind to this far ahead.
    static constexpr int64_t TROUBLE_BEHIND = -15551999, TROUBLE_AHEAD = 86399;
    static constexpr int32_t SALES_CREW = 126;

    static void CheckMoveSalesTrable(screen::GameForm& form);
    static void CheckMoveSaleEndAdvance();
    static bool UpdateEndMoveSales(screen::GameForm& form);
    static void CheckGyousyouGetEventFirst(screen::GameForm& form);
    static void CheckMoveLvAndGetInterior(screen::GameForm& form);
    static void CheckMoveSaleAchievement(screen::GameForm& form);
    static void DoAchieveEvent(screen::GameForm& form, int32_t lv, int32_t place);
    static bool CheckMailOrderNow();
    // Nothing calls it.
    static void CheckNotReturnTrack();
    // Developer commands.
    static void EndAllMoveSaleLog();
    static void DiscoverAllMoveSellCustomer();
    static void SeeMoveSaleLog() {}
    // The order screen's departure for a scripted run: the first three
    // recipes to a place for the minutes, each minute a second; false when
    // no trip can leave (one is out, or the shop has no recipe).
    static bool DepartForScript(int32_t place, int32_t minutes);

    // The share of a place's customers and their three items discovered, in
    // percent (0 for a place nobody comes to).
    static int32_t PlaceAchievement(int32_t placeId);
};

// ---- the log window (TripLogWindow.cpp)
// The live log's menu: heal (tickets), return early (tickets), give up.
void DrawMoveSalesMenu(windows::SubForm& w, const state::Paint& g);

class TripLog {
  public:
    // One drawn row: the candidate index, the event it shows and its base.
    struct Row {
        int32_t at = 0, shown = 0, base = 0;
    };
    using Graphics = tovel::vanta::ui::Graphics;
    static constexpr int32_t LOG_STEP = 35, LOG_BUF_SIZE = 25;
    static constexpr int32_t LOG_CHANGE_STAMINA = 0, LOG_CHANGE_CHARM = 1, LOG_CHANGE_KUTIKOMI = 2;
    static constexpr int32_t HEAL_TICKET_STAMINA = 500;

    static core::Ref<windows::SubForm> MakeMoveSalesLogForm(const trip::Timeline& src);
    // The running trip's log.
    static core::Ref<windows::SubForm> MakeRunningLogForm();
    static bool CheckNowLogEnd(const trip::Timeline& log);
    // The event candidate `at` shows (a visit reads in time order), with
    // the change table's copy the rule makes; at itself outside the list's
    // reach.
    static int32_t DisplayedOf(int32_t at);
    // The rows drawn this frame, lowest first; their count.
    static int32_t LogRows(std::array<Row, 25>& rows);
    // The change table of the shown log, built on opening.
    static void BuildParamChange();
    // The rows' drawing origin (y), the short log's shift included.
    static int32_t RowOrigin();
    // Each update: the released count, and the jump to the newest row when
    // the view stood there (or the window asks for it).
    static void FollowNewest(windows::SubForm& w);
    static void CulcShowLogMax();
    static void SetLogScrollLatest();
    static void AdjustLogCameraLimit();
    static void SlideLogScroll();
    static void HealMoveSaleUseTicket(windows::SubForm& w, int32_t healVal);
    // The rows, the texts and, for a past log, its top bar: what shows under
    // the talks while the trip menu is open too.
    static void DrawLog(const state::Paint& g, windows::SubForm& w, bool topBar);
    static void DrawMoveSaleTopBar(const state::Paint& g, const trip::Timeline& log);
    // The game screen's height the log lays out on.
    static int32_t ScreenHeight();
};

// ---- the result and treasure list windows (TripResultWindows.cpp)
class TripResult {
  public:
    static constexpr int32_t R_FIRST_WAIT = 30, R_ROLL_URIAGE = 20, R_DRAW_TRESURE_1 = 60,
                             R_DRAW_TRESURE_2 = 75, R_DRAW_TRESURE_3 = 90, R_ROLL_EXP = 60,
                             R_FINISH_FRAME = 130;
    // Thresholds come this much earlier after a failure.
    static constexpr int32_t FAILED_EARLIER = 32;
    static constexpr int32_t DIALOG_COLLECT = 99, DIALOG_GIVE_UP = 100;

    static core::Ref<windows::SubForm> MakeMoveSalesResultForm();
    static core::Ref<windows::SubForm> MakeMoveSalesTresureResultForm();
    // The result window of a trip already paid out (a game saved while its
    // boxes opened), in its collecting phase: the boxes left go on opening.
    static core::Ref<windows::SubForm> MakeResumedResultForm();
    // The running timeline has been paid out: it is the newest past log.
    static bool PaidOut();
    static void DrawMoveSalesResult(const state::Paint& g, windows::SubForm& w);
    static void DrawMoveSalesTresureResult(const state::Paint& g, windows::SubForm& w);
    // The base experience of a place and planned minutes (0 outside the table).
    static int32_t BaseExp(int32_t placeId, int32_t minutes);
    // The trip's completion in percent, 0..100.
    static int32_t Completion(const trip::Timeline& log);
    // The experience a trip brings: the base, the failure factor, completion.
    static int32_t TripExp(const trip::Timeline& log, bool success);
    static bool CheckMakeTresureResultWindow(windows::SubForm& w);
    static void CheckGyousyouGetPointToMedalFirst(windows::SubForm& w);
    static void SetTresureFukidashi(int32_t id, int32_t frame);
};

// ---- the past logs window (TripPastLogs.cpp)
class TripPastLogs {
  public:
    static core::Ref<windows::SubForm> MakeMoveSalesPastLogForm();
    static void DrawMoveSalesPastLog(const state::Paint& g);
    static const trip::Timeline& PastLog(int32_t index);
};

// The four kinds' steps, registered with the travelling-sales windows.
void RegisterLogKinds(windows::KindRegistry& registry);
void RegisterResultKinds(windows::KindRegistry& registry);
void RegisterPastLogKinds(windows::KindRegistry& registry);

}  // namespace game::travel
