// The schedule: the checks every clock step starts with, and the thirty
// steps that run, in this order, whenever the shown hour changes. One shown
// day is one month, so an hour's step happens once a month.

#include <cstdint>

#include "framework/core/Config.h"
#include "game/data/ShopObjects.h"
#include "game/debug/DebugForm.h"
#include "game/floor/Customers.h"
#include "game/floor/MerchantOffers.h"
#include "game/floor/Progress.h"
#include "game/making/OwnedItems.h"
#include "game/making/ProductionAreas.h"
#include "game/making/RecipeBox.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/screen/GameForm.h"
#include "game/screen/ScheduleTexts.h"
#include "game/sweets/WorldSweets.h"
#include "game/travel/TripWindows.h"
#include "game/trip/TripState.h"
#include "game/windows/SubForm.h"
#include "game/windows/manage/Awards.h"

namespace game::screen {

namespace {

using core::String;
using namespace schedule_texts;

constexpr int32_t kRemodelCharacter = 67;
constexpr int32_t kTraderCharacter = 71;
// Passed to SetFukidashi with the chosen line for each greeting, both at 09:00 and at 22:00.
constexpr int32_t kGreetingFrames = 50;
constexpr int32_t kBillsPopupFrames = 70;

constexpr int32_t kProductionContract[] = {100,    500,    2000,   13000,  26000,  50000,
                                           100000, 200000, 300000, 500000, 1000000};

// A sweet ages by one month, held at 100.
void Age(sweets::Sweets& s) {
    // The cap is tested before adding, so 99 becomes 100 and 100 stays. A value already above 100
    // is pulled back to 100 too.
    s.month_ela = s.month_ela >= 100 ? 100 : s.month_ela + 1;
}

}  // namespace

int32_t GameForm::ProductionContractCost(int32_t production) {
    // The range test comes before the lookup, so a value outside the table costs nothing instead
    // of reading past its end. A production of 3 costs 13000.
    return production >= 0 && production <= 10 ? kProductionContract[production] : 0;
}

int32_t GameForm::DrawBandAmount(int32_t p, int32_t n) {
    auto R = [](int32_t k) { return state::AppData::Random(k); };
    // With n held to 0..3 each pair of row and n has its own case number; an n of 4 would
    // otherwise land on the next row's first case.
    if (n < 0 || n > 3)
        return 0;
    // Rows are a thousand points wide, and from 3000 up everything is row 3. Negative sums must be
    // caught here: -1500 / 1000 is -1, which with n = 0 gives case -4 and would fall into the
    // default, the top row's last entry.
    const int32_t row = p >= 4000 ? 3 : p < 0 ? 0 : p / 1000;
    // Four popularity rows by four counts of new sweets. For p = 2500 and n = 1 the row is 2 and
    // the case 2 * 4 + 1 = 9, so the result is R(3) + 1.
    switch (row * 4 + n) {
        case 0:
            return R(1);
        case 1:
            return R(2);
        case 2:
            return R(3);
        case 3:
            return R(4);
        case 4:
            return R(2);
        case 5:
            return R(3);
        case 6:
            return R(4) + 1;
        case 7:
            return R(5) + 2;
        case 8:
            // The one fixed entry of the table: it makes no draw, so it does not advance the
            // random source.
            return 1;
        case 9:
            return R(3) + 1;
        case 10:
            return R(4) + 2;
        case 11:
            return R(5) + 3;
        case 12:
            return R(2) + 2;
        case 13:
            return R(3) + 3;
        case 14:
            return R(5) + 3;
        // After the guards above this stands for case 15 alone: row 3 with three new sweets.
        default:
            return R(5) + 5;
    }
}

bool GameForm::ClockPreSteps() {
    state::WorldState& w = state::WorldState::Get();
    // The developer menu's contest-talk test asks for one look.
    if (debug::DebugForm::contestConvCheckFlag_) {
        // The request flag is cleared right after the look, so one request gives one check and not
        // one per clock step.
        floor::CheckAddNewConcour();
        debug::DebugForm::contestConvCheckFlag_ = false;
    }
    // These three checks come before the board game question, so they run even on a step that the
    // question ends early.
    floor::CheckEvolveGetTicket_2();
    floor::CheckGatyaAvailable();
    floor::CheckUseItemAvail();
    // sugorokuDialog keeps the question from being opened again on the following clock steps while
    // continueMakePoint is still 1 or more. It is set below, together with the opening of the
    // dialog.
    if (w.continueMakePoint >= 1 && !w.sugorokuDialog) {
        auto dialog = windows::SubForm::MakeDialog(
            LT(String(schedule_texts::kContinueQuestion), int64_t(w.continueMakePoint)),
            String(schedule_texts::kYesNo));
        dialog_ = dialog;
        // The dialog shows the question with the points filled in, but the text handed to
        // OpenWindow is the unfilled template. The window therefore keeps the same text whatever
        // the number of points.
        OpenWindow(dialog, windows::WindowKinds::TYPE_DIALOG,
                   String(schedule_texts::kContinueQuestion));
        w.sugorokuDialog = true;
        return true;
    }
    return false;
}

// y and m count from zero: y >= 4 is the fifth year, m == 11 December, and m % 2 == 0 means
// January, March and so on. Several steps share an hour, so their order here decides what a later
// one sees.
void GameForm::HourlySchedule(int32_t y, int32_t m, int32_t H) {
    state::AppData& app = *apdat_;
    state::WorldState& w = state::WorldState::Get();
    // OpenWindow pushes directly above the shop screen, so a window opened later lies under the
    // earlier ones. Consecutive talks are thus read in the order they are written here, and a form
    // opened after a talk appears once that talk is gone.
    auto talk = [this](const String& text) {
        OpenWindow(windows::SubForm::MakeTalkForm(text), windows::WindowKinds::TYPE_TALK, text);
    };
    auto characterTalk = [this](int32_t character, const String& text) {
        OpenWindow(windows::SubForm::MakeTalkForm(character, text), windows::WindowKinds::TYPE_TALK,
                   text);
    };
    // The amount shown by the event form and the amount booked as customer reward are the same
    // constant; change them together.
    auto rescueEvent = [this, &app] {
        OpenWindow(
            windows::SubForm::MakeEventForm(String(schedule_texts::kRescueEvent), RESCUE_MONEY),
            windows::WindowKinds::TYPE_EVENT, String(schedule_texts::kRescueEvent));
        app.AddThisMonthCustomerReward(RESCUE_MONEY);
    };
    // One clerk, from a random one of the six on, says one of three lines.
    auto greet = [&](int32_t b2, int32_t b1, int32_t b0) {
        const int32_t start = state::AppData::Random(6);
        for (int32_t k = 0; k < 6; ++k) {
            // Wraps round the six places: a start of 4 tries 4, 5, 0, 1, 2, 3. Empty places and
            // clerks who do not exist are passed over, and with no clerk at all nobody speaks.
            const int32_t i = (start + k) % 6;
            persons::Human* c = persons::ClerkAt(i);
            if (!c || !c->exist_)
                continue;
            const int32_t r = state::AppData::Random(3);
            c->SetFukidashi(r == 2 ? b2 : r == 1 ? b1 : b0, kGreetingFrames, 0);
            return;
        }
    };

    // 1, 2, 3, 4
    travel::TripChecks::CheckMoveLvAndGetInterior(*this);
    floor::InvestConditionCheck();
    floor::CheckNewInvest();
    if (H >= 8 && H <= 22)
        travel::TripChecks::CheckMoveSaleAchievement(*this);
    if (H == 18 && m == 11)
        CheckEntryAward();
    floor::AddShopHighEducate();
    floor::AddShopSuperBoostSkill();
    // 5, 6: the opening, then its jingle and a save at 08:00.
    if (H == 7)
        floor::OpenInit(*this);
    if (H == 8) {
        app.PlayJingle(25);
        w.SetAutoSave();
    }
    // 7, 8: greetings.
    if (H == 9)
        greet(app.GetThisMonthWeather() != 0 ? 57 : 18, 57, 8);
    if (H == 22) {
        greet(59, 58, 28);
        app.PlayJingle(24);
        floor::ReduceAllShelfBonusPoint();
    }
    // 9, 10
    floor::CulcPopFromAllShelf();
    floor::CheckAllShelfAppearance();
    if (H >= 10 && H <= 21)
        floor::DoInvestDevelop();
    // 11, 12: the money rescues, the second only from the fifth year on.
    const bool firstDone = w.GetFlag(state::Flag::FLAG_FIRST_MONEY_MINUS);
    // firstDone was read before either rescue, so one call never runs both. After the first
    // rescue, this one can come at the next hour at the earliest, and only if the money is at or
    // below the limit then.
    if (y >= 4 && firstDone && !w.GetFlag(state::Flag::FLAG_FIRST_MONEY_MINUS_2) &&
        app.GetNowMoney() <= RESCUE_MONEY_LIMIT) {
        talk(schedule_texts::kSecondRescueTalk);
        rescueEvent();
        w.SetFlag(state::Flag::FLAG_FIRST_MONEY_MINUS_2);
    }
    if (!w.GetFlag(state::Flag::FLAG_FIRST_MONEY_MINUS) &&
        app.GetNowMoney() <= RESCUE_MONEY_LIMIT) {
        talk(schedule_texts::kFirstRescueTalk1);
        talk(schedule_texts::kFirstRescueTalk2);
        talk(schedule_texts::kFirstRescueTalk3);
        rescueEvent();
        w.SetFlag(state::Flag::FLAG_FIRST_MONEY_MINUS);
    }
    // 13: an entered contest starts at 14:00.
    if (H == 14 && w.GetFlag(state::Flag::CONCOUR_REGIST)) {
        talk(schedule_texts::kContestStartTalk);
        OpenWindow(windows::SubForm::MakeConcourSamplingForm(String(u"")),
                   windows::WindowKinds::TYPE_CONCOUR_SAMPLING, String(u""));
        // Clearing the entry here makes one registration start one contest; left set, the contest
        // would start again at 14:00 the next month.
        w.SetFlag(state::Flag::CONCOUR_REGIST, false);
        const int32_t entered = app.GetSaveInt(state::AppData::SAVEI_CHALLENGE_CONTEST_AMOUNT) + 1;
        app.SetSaveInt(state::AppData::SAVEI_CHALLENGE_CONTEST_AMOUNT, entered);
        // Tested for equality, so the call is made when the stored count goes from 2 to 3 and not
        // for later contests.
        if (entered == 3)
            floor::OnNewInvestFlag(7);
    }
    // 14
    if (H >= 10 && H <= 20) {
        if (!w.GetFlag(state::Flag::FLAG_SET_ALL_SHELF)) {
            // Starts true and falls to false at the first shelf place not in use, so the article
            // needs all places filled at the same hour. The flag then keeps it from being printed
            // again.
            bool all = true;
            for (const data::Shelf& s : data::ShopObjects::Get().shelf_)
                all = all && s.available_;
            if (all) {
                const String article =
                    LT(String(schedule_texts::kFullShelvesArticle), app.GetShopName());
                OpenWindow(windows::SubForm::MakeNewsForm(
                               article, String(schedule_texts::kFullShelvesTitle)),
                           windows::WindowKinds::TYPE_NEWS,
                           String(schedule_texts::kFullShelvesArticle));
                w.SetFlag(state::Flag::FLAG_SET_ALL_SHELF);
            }
        }
        // Checked hourly from 10:00 to 20:00, so the talks come at the first such hour with 20
        // medals or more. Spending medals later does not bring them back, as the flag stays set.
        if (!w.GetFlag(state::Flag::FLAG_MEDAL_HAVE_MANY) && app.GetMedal() >= 20) {
            talk(schedule_texts::kMedalTalk1);
            talk(schedule_texts::kMedalTalk2);
            talk(schedule_texts::kMedalTalk3);
            w.SetFlag(state::Flag::FLAG_MEDAL_HAVE_MANY);
            w.SetDelay(state::Delay::DELAY_MEDAL_INFO, 100);
        }
    }
    // 15
    if (H == 15 && m % 2 == 0)
        making::ArriveShopNewSet();
    // 16: the morning's counters and a reserved remodel.
    if (H == 6) {
        app.SetSaveInt(state::AppData::SAVEI_THIS_MONTH_COOK_AMOUNT, 0);
        if (app.GetReserveNow() == 1) {
            characterTalk(kRemodelCharacter, schedule_texts::kRemodelTalk);
            reformFlash_ = REFORM_FLASH_FRAMES;
            // Resetting the reservation keeps the talk and the flash from repeating at 06:00 next
            // month.
            app.SetReserveNow(0);
        }
    }
    // 17
    if (H == 20)
        CheckShopAddShelfExtend();
    // 18: every contest conquered.
    if (H == 15 && !w.GetFlag(state::Flag::FLAG_LAST_CONCOUR_FLAG)) {
        bool all = true;
        // All 23 entries, 0 to 22, must be above 3; a single one at 3 holds the final contest back
        // until a later month's check at 15:00.
        for (int32_t i = 0; i <= 22; ++i)
            all = all && w.availConcours_[size_t(i)] > 3;
        if (all) {
            talk(schedule_texts::kAllContestsTalk1);
            talk(schedule_texts::kAllContestsTalk2);
            w.SetDelay(state::Delay::DELAY_ADD_FINAL_CONCOUR, 1000);
            w.SetFlag(state::Flag::FLAG_LAST_CONCOUR_FLAG);
        }
    }
    // 19
    if (H == 17)
        floor::CheckEnableReform();
    // 20: the shop-award invitation.
    if (H == 12 && m == 9) {
        if (!w.GetFlag(state::Flag::FLAG_AWARD_FIRST)) {
            talk(schedule_texts::kAwardFirstTalk);
            w.SetFlag(state::Flag::FLAG_AWARD_FIRST);
        } else {
            talk(schedule_texts::kAwardTalk);
        }
        // Opened after the talk in either case, so the player reads the talk first and finds the
        // invitation beneath it.
        OpenWindow(windows::manage::MakeShopRankingInvitationForm(),
                   windows::WindowKinds::TYPE_SHOP_RANKING_INVITATION, String(u""));
    }
    // 21: the morning preparation; the tick then starts the month.
    if (H == 6) {
        floor::InitPreparePhase();
        ChangeState(STATE_PREPARE, false);
        making::ChangeProduction();
    }
    // 22
    floor::CheckPublishNews(y + 1, m + 1, H);
    floor::CheckActEvent(y + 1, m + 1, H);
    UpdateMaterialInterest();
    // 23
    if (H == 10 && !w.GetFlag(state::Flag::FLAG_ADD_KOKOROE) && trip::Trip::GetMoveSaleLv() >= 19) {
        characterTalk(kTraderCharacter, schedule_texts::kKokoroeTalk);
        making::AddItemStock(39, 1);
        w.SetFlag(state::Flag::FLAG_ADD_KOKOROE);
    }
    // 24: the month's group customers.
    if (H == 5) {
        app.InitThisMonthComeAmount();
        // The month's number of group customers is drawn once and stored. The count it belongs
        // with, SAVEI_NOW_BAND_AMOUNT, is zeroed at 00:00, five hours earlier.
        app.SetSaveInt(state::AppData::SAVEI_NOW_BAND_AMOUNT_SUM,
                       DrawBandAmount(floor::GetShopPopSum(), CountShelfNewSweetsAmount()));
    }
    // 25
    if (H == 11)
        CheckHaveMochiMaker();
    // 26: the first hour of the month.
    if (H == 0) {
        data::ShopObjects& objects = data::ShopObjects::Get();
        // The month's sales are cleared on every shelf, in use or not, whereas the ageing below
        // touches only the goods of shelves in use.
        for (data::Shelf& s : objects.shelf_) {
            s.salesMonth_ = 0;
            s.salesMonthAmount_ = 0;
        }
        w.chargeAvailableShelf_.fill(true);
        // Recipe slots can be empty, hence the null test. The goods on the shelves carry their own
        // month count and are aged separately below.
        for (auto& recipe : sweets::WorldSweets::Get().allRecipe_)
            if (recipe)
                Age(*recipe);
        for (data::Shelf& s : objects.shelf_)
            if (s.available_)
                Age(s.goods_);
        app.SetSaveInt(state::AppData::SAVEI_NOW_BAND_AMOUNT, 0);
    }
    // 27, 28
    floor::CheckEvolveGetTicket_1();
    if (H == 6)
        app.ResetAllMonthSale();
    // 29: recipe discovery.
    if (H == 13) {
        // Cleared first so that marks left from the last discovery cannot hand out the same recipe
        // items again. The index is the recipe id, and only a mark of exactly 1 gives an item.
        w.disc_ret.fill(0);
        making::UpdateDiscoverNewRecipe(w.disc_ret);
        for (int32_t id = 0; id < int32_t(w.disc_ret.size()); ++id)
            if (w.disc_ret[size_t(id)] == 1)
                making::AddNewRecipeItem(id);
    }
    // 30: the monthly bills, taken even below zero.
    if (H == 8) {
        const int32_t contract =
            ProductionContractCost(app.GetSaveInt(state::AppData::SAVEI_PRODUCTION));
        // Each bill is subtracted and booked under its own heading with the same amount, so money
        // and accounts agree. The rescue checks ran earlier in this call, so money that falls to
        // the limit through these bills is noticed at the next hour.
        app.SubMoney(contract);
        app.AddThisMonthProductionContract(contract);
        const int32_t shelves = CulcAllShelfUpkeepCost();
        app.SubMoney(shelves);
        app.AddThisMonthShelfCost(shelves);
        const int32_t salaries = int32_t(app.GetRunningCostHuman());
        app.SubMoney(salaries);
        app.AddThisMonthRunningCost(salaries);
        // Widening the first operand makes both additions 64-bit, so the total cannot overflow
        // even where the three int32_t bills together would.
        const int64_t sum = int64_t(contract) + shelves + salaries;
        app.AddPopup(LT(String(schedule_texts::kBillsPopup), state::AppData::CommaSeparate(sum)),
                     kBillsPopupFrames);
    }
}

}  // namespace game::screen
