// One step of the shop simulation: the dialog step, the remodel branch or
// the main branch with the clock, the people, the shop objects and the
// countdowns. Whatever draws or reads input runs only in a frame's first
// tick; everything else runs on every tick, so double speed doubles the
// shop's pace. A tick that opens a window ends there.

#include <algorithm>
#include <cstdint>
#include <string>

#include "framework/app/MyConfig.h"
#include "framework/core/Config.h"
#include "framework/core/Log.h"
#include "framework/render/Canvas.h"
#include "game/boot/GameView.h"
#include "game/data/ShopObjects.h"
#include "game/debug/DebugForm.h"
#include "game/floor/Customers.h"
#include "game/floor/FloorLists.h"
#include "game/floor/MerchantOffers.h"
#include "game/floor/Progress.h"
#include "game/making/KitchenLine.h"
#include "game/making/MakingForm.h"
#include "game/making/OwnedItems.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/promotion/Notify.h"
#include "game/save/SaveParts.h"
#include "game/screen/GameForm.h"
#include "game/screen/LabBoard.h"
#include "game/screen/MedalRoutines.h"
#include "game/screen/NewsTexts.h"
#include "game/screen/TickTexts.h"
#include "game/screen/TicketValue.h"
#include "game/travel/TripWindows.h"
#include "game/trip/TripState.h"
#include "game/windows/SubForm.h"

namespace game::screen {

namespace {

using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::ui::Canvas;
using namespace tick_texts;

// One below the largest int32_t, so Wrap can add 1 to whatever lies under it without overflow.
constexpr int32_t kFrameWrap = 2147483646;
constexpr int32_t kDoorWaitState = 2;  // STATE_WAIT_AUTO_DOOR

// Counts up and starts again at 0: 2147483645 becomes 2147483646, and the call after that gives 0.
int32_t Wrap(int32_t v) {
    return v >= kFrameWrap ? 0 : v + 1;
}

void Log(const std::string& line) {
    tovel::vanta::util::Log::Println(String::FromUtf8(line));
}

// The grant letters of DELAY_MAKE_C .. DELAY_MAKE_SSS.
struct Letter {
    int32_t grant;
    const char16_t* talk;
};
// FireCountdowns picks a row by its distance from DELAY_MAKE_C, so the rows must keep the order of
// those countdowns.
constexpr Letter kLetters[] = {{10000, tick_texts::kLetterC},
                               {30000, tick_texts::kLetterA},
                               {50000, tick_texts::kLetterAAA},
                               {100000, tick_texts::kLetterS},
                               {250000, tick_texts::kLetterSSS}};

}  // namespace

// Runs in numbered stages, and a return in one stage skips all later ones. Anything placed after
// the countdowns therefore misses the ticks that ended in a dialog, a menu or a new window.
bool GameForm::Tick(int32_t frameCount) {
    state::AppData& app = *apdat_;
    state::WorldState& w = state::WorldState::Get();
    auto& shared = windows::SubForm::Shared();
    auto& shelves = data::ShopObjects::Get().shelf_;
    auto talk = [this](const char16_t* text) { Talk(String(std::u16string_view(text))); };
    auto open = [this](const core::Ref<windows::SubForm>& window, int32_t kind,
                       const String& text) {
        // The true that follows lets a caller write return open(...) and end the tick in one
        // statement. A call whose result is dropped opens the window and lets the tick go on.
        OpenWindow(window, kind, text);
        return true;
    };
    auto other = [&open](int32_t kind, const String& text = String()) {
        return open(windows::SubForm::MakeOwnedWindow(kind, text), kind, text);
    };

    // A stored game may carry a state or a shelf outside their tables.
    if (state_ < STATE_MAIN || state_ > STATE_PREPARE) {
        // Later stages branch on state_, so a value outside the range is set to the main state
        // before they run.
        Log("tick: state " + std::to_string(state_) + " out of range, now main");
        state_ = STATE_MAIN;
    }
    // Moves a stray selection to the nearest end: -3 becomes 0, and 9 with seven shelves becomes
    // 6. It is left alone while sweets are being set, because that mode wraps from one end to the
    // other further down.
    if (w.selectShelf_ < 0 || w.selectShelf_ >= shelfMax_) {
        if (!w.setSweetsNow_)
            w.selectShelf_ = w.selectShelf_ < 0 ? 0 : shelfMax_ - 1;
    }

    // 1. The dialog step.
    if (frameCount == 0 && !w.nowReformMode_) {
        // Remodel mode is left out of this step because its own branch below reads and clears
        // dialog_.
        UpdateDialog();
        if (w.dialogNow_)
            return true;
    }
    // 2, 3, 4.
    if (w.frame_ % 18000 == 0)
        trip::Trip::CheckEquipAmountLimit();
    // True at frame_ 40, 140, 240 and so on. Ticks that return early leave frame_ where it is, so
    // the call can repeat on one value; UpdateNotifyValue removes what it reads, so a repeat does
    // not grant the same value twice.
    if (w.frame_ % 100 == 40)
        UpdateNotifyValue();
    trip::Trip::UpdateShowMakePointTime();
    // Lowered before the making screen opens, so one request opens it once.
    if (w.beforeMakeSantiInfo_) {
        w.beforeMakeSantiInfo_ = false;
        making::OpenMakingScreen();
        w.notCountRealTime_ = true;
    }

    // 5. The remodel branch.
    if (w.nowReformMode_) {
        // Handles the answer to a question that this branch asked on an earlier tick; dialogId_
        // tells leaving (100) from ordering (99).
        if (dialog_) {
            const core::Ref<windows::SubForm> d = dialog_;
            // Result 0 is the answer that is acted on. With another result the dialog is just
            // dropped and the remodel goes on.
            if (d->result_ == 0) {
                auto& m = shared.manage;
                if (d->dialogId_ == 100) {
                    w.nowReformMode_ = false;
                    // Leaving without an order takes back all eight choices; -1 stands for nothing
                    // chosen.
                    m.tempReserveSelectGenkan_ = m.tempReserveSelectYane_ =
                        m.tempReserveSelectInnerShop_ = m.tempReserveSelectHashira_ =
                            m.tempReserveSelectHisashi_ = m.tempReserveSelectTable_ =
                                m.tempReserveSelectKadan_ = m.tempReserveSelectShutter_ = -1;
                } else if (d->dialogId_ == 99) {
                    // The cost is worked out again from the present choices and not carried over
                    // from the question, so the check and the payment use the same number.
                    const int32_t cost = CulcReformCost();
                    if (app.GetMedal() < cost) {
                        // With too few medals the mode stays on and the choices are kept, so the
                        // player can change them.
                        Talk(String(tick_texts::kReformShort), tick_texts::kReformCharacter);
                    } else {
                        // Reached with the full cost at hand, so the medals do not go below zero
                        // here. The reserve mark, the chosen interior and the autosave request
                        // follow in the same tick.
                        app.SubMedal(cost);
                        Talk(String(tick_texts::kReformPaid), tick_texts::kReformCharacter);
                        app.AddPopup(String(tick_texts::kReformOrdered), 40);
                        w.nowReformMode_ = false;
                        app.SetReserveNow(1);
                        DecideAllReserveInterior();
                        w.autoSave_ = true;
                    }
                }
            }
            // Cleared for every result, or the same answer would be handled again on the next
            // tick.
            dialog_ = nullptr;
        }
        if (!w.nowReformMode_)
            return true;
        SetSoftLabels(41, 3);
        // Drops the selection and restarts the idle count, which also hides the pop-up.
        if (canvas_->CheckKeyState(Canvas::KEY_POUND)) {
            w.reformSelect_ = -1;
            kumaPopShow_ = false;
            reformNotTouchFrame_ = 0;
        }
        // Compared with the selection of the tick before: choosing another part hides the pop-up
        // until the player has been idle again.
        if (w.reformSelect_ != beforeReformSelect_)
            kumaPopShow_ = false;
        beforeReformSelect_ = w.reformSelect_;
        if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
            // Indexed by reformSelect_, so the order of the kinds is the order of the parts on the
            // screen. The bound of 8 below must follow the table's length.
            static constexpr int32_t kParts[] = {
                windows::WindowKinds::TYPE_INTERIOR_SELECT_YANE,
                windows::WindowKinds::TYPE_INTERIOR_SELECT_HISASHI,
                windows::WindowKinds::TYPE_INTERIOR_SELECT_HASHIRA,
                windows::WindowKinds::TYPE_INTERIOR_SELECT_GENKAN,
                windows::WindowKinds::TYPE_INTERIOR_SELECT_INNER_SHOP,
                windows::WindowKinds::TYPE_INTERIOR_SELECT_KADAN,
                windows::WindowKinds::TYPE_INTERIOR_SELECT_TABLE,
                windows::WindowKinds::TYPE_INTERIOR_SELECT_SHUTTER};
            if (w.reformSelect_ >= 0 && w.reformSelect_ < 8)
                other(kParts[w.reformSelect_]);
        }
        if (app.IsPushSoftLabel(41)) {
            // A reserve of 1 means an order is already placed; the player is told so and no second
            // question is asked.
            if (app.GetReserveNow() != 1) {
                const int32_t cost = CulcReformCost();
                if (cost > 0) {
                    auto d = windows::SubForm::MakeDialog(
                        LT(String(tick_texts::kReformAsk), int64_t(cost)),
                        String(tick_texts::kYesNo));
                    // The id and dialog_ are both needed: the top of this branch finds the answer
                    // through them on a later tick.
                    d->dialogId_ = 99;
                    dialog_ = d;
                    return open(d, windows::WindowKinds::TYPE_DIALOG,
                                String(tick_texts::kReformAsk));
                }
                Talk(String(tick_texts::kReformNothing), tick_texts::kReformCharacter);
                return true;
            }
            Talk(String(tick_texts::kReformPreparing), tick_texts::kReformCharacter);
        }
        if (app.IsPushSoftLabel(3)) {
            auto d = windows::SubForm::MakeDialog(String(tick_texts::kReformLeave),
                                                  String(tick_texts::kYesNo));
            d->dialogId_ = 100;
            dialog_ = d;
            return open(d, windows::WindowKinds::TYPE_DIALOG, String(tick_texts::kReformLeave));
        }
        // Idle time and the pop-up's movement count frames and not ticks, so double speed does not
        // hurry them.
        if (frameCount == 0) {
            w.frameDrawNew_ = Wrap(w.frameDrawNew_);
            reformNotTouchFrame_ = Wrap(reformNotTouchFrame_);
            int32_t step;
            // After 40 frames without a touch the pop-up comes in. It moves by 2 a frame.
            if (reformNotTouchFrame_ > 39) {
                kumaPopShow_ = true;
                step = 2;
            } else {
                step = kumaPopShow_ ? 2 : -2;
            }
            // Stays between 0 and 22, so sliding fully in or out takes 11 frames.
            kumaPopMove_ = std::clamp(kumaPopMove_ + step, 0, 22);
        }
        // The shop stands still during a remodel: neither the clock nor the people nor the
        // countdowns below are reached.
        return true;
    }

    // 6.1 - 6.5.
    CheckCharaMake();
    // Both trip checks wait until the server's time is known.
    if (app.CheckGetServerTimeIs()) {
        travel::TripChecks::CheckMoveSalesTrable(*this);
        travel::TripChecks::CheckMoveSaleEndAdvance();
    }
    if (shared.core.showEquipAmountLimit_) {
        Talk(LT(String(tick_texts::kEquipLimit), LT(shared.core.showEquipAmountLimitName_)));
        // Lowered together with the name, so the notice appears once for each time it was raised.
        shared.core.showEquipAmountLimit_ = false;
        shared.core.showEquipAmountLimitName_ = String();
    }
    if (frameCount == 0) {
        UpdateTouchHumanCount();
        UpdateFlashShopArea();
        w.frameDrawNew_ = Wrap(w.frameDrawNew_);
    }
    if (canvas_->CheckKeyPulse(Canvas::KEY_POUND)) {
        CloseMainAndSubMenu();
        // At the limit there is nothing to heal, so no ticket is offered.
        if (trip::Trip::GetMakePointNow() == trip::Trip::GetMakePointLimit()) {
            talk(tick_texts::kMakePointFull);
            return true;
        }
        // Raised before the question opens and tells what the open question is about.
        w.useTicketToHealMakePoint_ = true;
        String text = LT(String(tick_texts::kHealQuestion));
        if (!Jp())
            text = state::AppData::ReplaceRate(text, 1);
        auto d = windows::SubForm::MakeDialog(text, String(tick_texts::kYesNo));
        dialog_ = d;
        return open(d, windows::WindowKinds::TYPE_DIALOG, String(tick_texts::kHealQuestion));
    }
    // An open menu takes the whole tick, so the shop is paused behind it.
    if (w.mainMenuOn_) {
        SetSoftLabels(7, 3);
        if (app.IsPushSoftLabel(3)) {
            CloseMainAndSubMenu();
            UpdateSubMenuTouch();
            return true;
        }
        if (app.IsPushSoftLabel(7)) {
            CloseMainAndSubMenu();
            return other(windows::WindowKinds::TYPE_SAVE);
        }
        UpdateSubMenuTouch();
        return true;
    }

    // The main branch.
    const int32_t prepare = app.GetSaveInt(state::AppData::SAVEI_PREPARE_PHASE_NOW);
    w.nowAndroidMenuSelect_ = -1;
    // The labels depend on whether a shelf is being chosen; without that, label 35 appears once
    // item 38 is owned. Phase 1 replaces them a little further down, so that call has to stay
    // after this one.
    if (w.selectChelfFlag_)
        CheckAndChangeSoftShelf(w.selectShelf_);
    else
        SetSoftLabels(making::CheckHaveItem(38) ? 35 : 0, 36, 47);
    shared.travel.salesLogNow_ = false;
    SwapAllTempNewFlag();
    // Without a view the last sizes stay in force.
    if (boot::GameView* view = boot::GameView::GetInstance()) {
        w.VIEW_W = view->GetWidth();
        w.VIEW_H = view->GetHeight() - 24;
    }
    w.titleNow_ = false;
    w.showLikeIcon_ = true;
    const int32_t now = app.GetTime();
    // Ends shelf selection when it no longer fits: the shutter has moved more than 50 frames, a
    // prepare phase is on, it is before 32400, or it is past 79199 with no customer left inside.
    if (w.selectChelfFlag_ &&
        (app.GetSaveInt(state::AppData::SAVEI_DRAW_SHUTTER_FRAME) > 50 || prepare != 0 ||
         (now > 79199 && floor::GetCustomerAmount() == 0) || now < 32400))
        SetSelectChelfFlag(false);
    if (prepare == 1)
        SetSoftLabels(0, 36, 47);
    if (frameCount == 0)
        w.regularCount_ = Wrap(w.regularCount_);
    state::AppData::Context().culcRealTime_ = true;
    shared.travel.thisLogIsNowMove_ = false;
    w.drawRealTimeData_ = true;
    // When enableAllUpdate_ is set the tick ends here, before the people, the clock and the
    // countdowns.
    if (w.enableAllUpdate_)
        return true;

    persons::CheckDoubleClerk();
    CheckInvesst8();
    if (w.frame_ % 5 == 0)
        persons::Human::CheckRegiWait0();
    floor::ShopAddFriendUse();
    const int64_t end = trip::Trip::GetMoveSalesEndTime();
    const int64_t device = app.GetAppliTime();
    // Needs some stamina left and an end later than the device time: an end of 1000 shows at 999
    // and not at 1000. The last clause rules out an end of 0 paired with a device time of -1,
    // which would otherwise pass.
    w.showMoveSellInfo_ =
        trip::Trip::GetMoveSalesStamina() >= 1 && end >= device + 1 && (end != 0 || device != -1);
    if (w.availConcours_[0] < 100)
        w.availConcours_[0] = 100;

    w.errCode_ = 1000;
    if (!w.GetFlag(state::Flag::FLAG_FIRST_MAKE) &&
        app.GetSaveInt(state::AppData::SAVEI_THIS_MONTH_COOK_AMOUNT) != 0) {
        talk(tick_texts::kFirstMake1);
        talk(tick_texts::kFirstMake2);
        // Raised with the talks, so they are shown for the first cooking and not again in later
        // months.
        w.SetFlag(state::Flag::FLAG_FIRST_MAKE);
    }
    travel::TripChecks::CheckGyousyouGetEventFirst(*this);
    w.errCode_ = 1001;
    UpdateCommandTime();
    if (Config::DEBUG && canvas_->CheckKeyState(Canvas::KEY_7)) {
        // With the key held in a debug build, one tick in slowStep_ goes through: a step of 4 lets
        // the counts 4, 8 and 12 pass. slowStep_ is a divisor and must not be 0.
        slowCount_ = Wrap(slowCount_);
        if (slowCount_ % w.slowStep_ != 0)
            return true;
    }
    w.errCode_ = 1002;
    if (w.selectChelfFlag_)
        cursorHideWait_ = 30;
    app.UpdatePopupBuffer();
    if (w.now_mail_order > 99 && trip::Trip::CheckMoveFirstActDone()) {
        // Set to -1 first, which makes the condition false from now on, so the result window opens
        // once for each order.
        w.now_mail_order = -1;
        talk(tick_texts::kMailOrderDone);
        other(windows::WindowKinds::TYPE_MAILORDER_RESULT);
        w.showMailOrderResult_ = 1;
    }

    w.errCode_ = 1003;
    if (app.GetSaveInt(state::AppData::SAVEI_FLAG_FIRST_CONV) == 0) {
        // Marked before the talks are queued, so the opening is told once per saved game.
        app.SetSaveInt(state::AppData::SAVEI_FLAG_FIRST_CONV, 1);
        for (const char16_t* line : tick_texts::kOpeningTalks)
            talk(line);
    }
    UpdateSales();
    if (w.contestNow_) {
        shared.contest.contestTalkFlag_ = true;
        return other(windows::WindowKinds::TYPE_CONCOURS);
    }
    if (w.ExamNow_)
        return other(windows::WindowKinds::TYPE_EXAM);
    floor::CheckHumanRequest();
    w.errCode_ = 1004;
    w.errCode_ = 10;
    // Track 0 plays from 28800 to 79199, both included, and track 4 at other times. now was read
    // before the clock moves below, so the change of music comes one tick after the change of
    // time.
    if (!w.debugSoundTestMode_)
        app.PlayBgm(now >= 28800 && now <= 79199 ? 0 : 4);
    // frame_ stands still in the info view, and with it whatever is derived from it, such as the
    // snow and rain frames in the scene.
    if (!w.infoViewNow_)
        w.frame_ = Wrap(w.frame_);

    w.errCode_ = 20;
    w.errCode_ = 201;
    // Time passes in the main and prepare states, but not while sweets are being set or the info
    // view is open.
    if (!w.setSweetsNow_ && !w.infoViewNow_ && (state_ == STATE_MAIN || state_ == STATE_PREPARE))
        ProgressTime(0, frameCount);
    w.errCode_ = 202;

    // Read again and not taken from prepare, because ProgressTime has run since then.
    if (app.GetSaveInt(state::AppData::SAVEI_PREPARE_PHASE_NOW) == 1) {
        if (app.IsPushSoftLabel(8) && menu_) {
            w.openMenuNow_ = true;
            return open(menu_, windows::WindowKinds::TYPE_MAIN_MENU, String());
        }
        if (app.IsPushSoftLabel(7))
            return other(windows::WindowKinds::TYPE_SAVE);
        if (app.IsPushSoftLabel(22)) {
            auto d = windows::SubForm::MakeDialog(String(tick_texts::kOpenQuestion),
                                                  String(tick_texts::kYesNo));
            dialog_ = d;
            // Marks the dialog as the question about opening the shop, which its other yes/no
            // questions leave unset.
            openQuestion_ = true;
            return open(d, windows::WindowKinds::TYPE_DIALOG, String(tick_texts::kOpenQuestion));
        }
    }

    // Lasts a single tick: it sets up shelves, register and people, then ChangeState leads back to
    // the main state, and its work is not repeated until the state is entered again.
    if (state_ == STATE_PREPARE) {
        for (auto& shelf : shelves)
            shelf.CulcTrendBoost();
        if (!w.GetFlag(state::Flag::FLAG_FIRST_HAVE_RECIPE)) {
            talk(tick_texts::kFirstMonthEnd1);
            talk(tick_texts::kFirstMonthEnd2);
            w.SetFlag(state::Flag::FLAG_FIRST_HAVE_RECIPE);
        }
        persons::CulcAndSetExistRegiClerk();
        // The count is taken before the loop, so people added while it runs are not visited.
        for (int32_t i = 0, n = int32_t(save::HeldWorld::Get().humans_.size()); i < n; ++i)
            floor::UpdatePersonAndReset(i);
        ChangeState(STATE_MAIN, false);
    } else if (state_ == STATE_MAIN) {
        CheckSuddenEvent();
        w.errCode_ = 21;
        // Keys and soft labels are read in the first tick alone; otherwise one press would act
        // twice at double speed.
        if (frameCount == 0) {
            if (Config::DEBUG) {
                if (canvas_->CheckKeyPulse(Canvas::KEY_1)) {
                    Talk(String(tick_texts::kAwardSoon));
                    other(windows::WindowKinds::TYPE_SHOP_RANKING_INVITATION);
                }
                if (canvas_->CheckKeyPulse(Canvas::KEY_2)) {
                    Talk(String(tick_texts::kAwardResult));
                    return other(windows::WindowKinds::TYPE_SHOP_RANKING);
                }
                w.frameSkipNow_ = canvas_->CheckKeyState(Canvas::KEY_4);
                if (canvas_->CheckKeyRepeat(Canvas::KEY_3))
                    CheckEntryAward();
                // Both tests must hold in the same tick before the debug form opens.
                if (canvas_->CheckKeyRepeat(Canvas::KEY_0) &&
                    canvas_->CheckKeyPulse(Canvas::KEY_0)) {
                    Push(core::New<debug::DebugForm>());
                    return true;
                }
            } else if (canvas_->CheckKeyRepeat(Canvas::KEY_ASTERISK)) {
                if (w.prepareMakeTresureResult_ < 1) {
                    // The trip log needs the server's time; without it the player gets a talk
                    // instead.
                    if (app.CheckGetServerTimeIs())
                        other(windows::WindowKinds::TYPE_MOVE_SALES_LOG);
                    else
                        talk(tick_texts::kNoServerTimeTrip);
                }
            }
            if (app.IsPushSoftLabel(8) && menu_)
                return open(menu_, windows::WindowKinds::TYPE_MAIN_MENU, String());
            if (app.IsPushSoftLabel(7))
                return other(windows::WindowKinds::TYPE_SAVE);
            if (app.IsPushSoftLabel(36))
                return open(windows::SubForm::MakeSystemMenuWindowForm(),
                            windows::WindowKinds::TYPE_SYSTEM_MENU_WINDOW, String());
            if (app.IsPushSoftLabel(35)) {
                // Leaving mode 1 puts the medal frame back to 0. The next line turns 1 into 0 and
                // 0 into 1, so the label switches between the two.
                if (w.nowBottomInfoMode == 1)
                    app.SetMedalFrame(0);
                w.nowBottomInfoMode = w.nowBottomInfoMode == 1 ? 0 : w.nowBottomInfoMode + 1;
                w.showEigyouInfo = 40;
            }
        }
        w.errCode_ = 22;
        // People and clerks stop in phase 1, while sweets are set and in the info view. The ovens,
        // the conveyor and the street below stand outside this test and go on.
        if (!w.setSweetsNow_ && !w.infoViewNow_ &&
            app.GetSaveInt(state::AppData::SAVEI_PREPARE_PHASE_NOW) != 1) {
            w.errCode_ = 23;
            w.errCode_ = 25;
            // Settles whether there is a clerk at the register before the people move.
            persons::CulcAndSetExistRegiClerk();
            floor::UpdatePersons();
            floor::UpdateClerks();
            w.errCode_ = 26;
        }
        if (!w.setSweetsNow_)
            CheckAutoDoorOpen();
        for (auto& oven : data::ShopObjects::Get().oven_)
            oven.Update();
        making::UpdateSucretConveyor();
        making::UpdateSucretStock();
        UpdateBlossom();
        UpdateTyoutyo();
        UpdateVarPass();
        UpdateSuzume();
        screen::UpdateJpEffect();
        // Set again on every tick, so the medal frame does not run out while mode 1 is on.
        if (w.nowBottomInfoMode == 1)
            app.SetMedalFrame(45);
        app.UpdateFrameCount();
    }

    // 28. In every state.
    w.errCode_ = 30;
    // Raised when selection ends in this tick, so the remove question cannot open for a shelf that
    // was just let go.
    bool shelfUpdate = false;
    if (w.setSweetsNow_) {
        if (frameCount == 0) {
            // Nothing in this screen makes the set-sweets question; push one
            // only when the placing window left it.
            if (app.IsPushSoftLabel(3)) {
                if (dialog_)
                    return open(dialog_, windows::WindowKinds::TYPE_DIALOG, String());
                return true;
            }
            if (app.IsPushSoftLabel(7))
                return other(windows::WindowKinds::TYPE_SAVE);
        }
        // Here the selection wraps round: with seven shelves 7 becomes 0 and -1 becomes 6.
        if (w.selectShelf_ >= shelfMax_)
            w.selectShelf_ = 0;
        else if (w.selectShelf_ < 0)
            w.selectShelf_ = shelfMax_ - 1;
        if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT) &&
            !shelves[size_t(std::clamp(w.selectShelf_, 0, 6))].goods_.haveMaterial_.Empty()) {
            // Choosing a shelf that already holds something asks before replacing it. The flag
            // records that the question is about overwriting.
            shelfOverWrite_ = true;
            if (dialog_)
                return open(dialog_, windows::WindowKinds::TYPE_DIALOG, String());
            return true;
        }
    } else if (w.infoViewNow_) {
        if (app.IsPushSoftLabel(3)) {
            // Leads back to shelf selection and not to the main view; the cursor is shown again at
            // once.
            w.infoViewNow_ = false;
            SetStateSoftLabel(STATE_SELECT_SHELF);
            cursorHideWait_ = 0;
        }
        if (app.IsPushSoftLabel(17))
            RenameShelfSweet(w.selectShelf_);
    } else if (w.selectChelfFlag_) {
        if (app.IsPushSoftLabel(3)) {
            SetSelectChelfFlag(false);
            state_ = STATE_MAIN;
            cursorHideWait_ = 0;
            shelfUpdate = true;
        }
        if (!shelfUpdate && app.IsPushSoftLabel(26)) {
            auto d = windows::SubForm::MakeDialog(String(tick_texts::kRemoveShelfQuestion),
                                                  String(tick_texts::kYesNo));
            dialog_ = d;
            return open(d, windows::WindowKinds::TYPE_DIALOG,
                        String(tick_texts::kRemoveShelfQuestion));
        }
    }

    // 29 - 35.
    if (state_ == STATE_MAIN && !(Config::DEBUG && w.enableShelfUpdate_))
        for (auto& shelf : shelves)
            shelf.Update();
    // Runs in every state and after the shelves' own update, so the prices follow this tick's
    // contents.
    for (auto& shelf : shelves)
        shelf.UpdateSucretPrice();
    w.errCode_ = 60;
    MoveCursor2(frameCount);
    if (!w.debugDraw_ && (w.debugCustomerLv_ || w.debugSeeCustomer_)) {
        // The selection runs in a ring from 21 to 70: up from 70 gives 21, and down from 21 gives
        // 70.
        if (canvas_->CheckKeyRepeat(Canvas::KEY_UP))
            w.debugCustomerSelect_ =
                w.debugCustomerSelect_ >= 70 ? 21 : std::max(21, w.debugCustomerSelect_ + 1);
        if (canvas_->CheckKeyRepeat(Canvas::KEY_DOWN))
            w.debugCustomerSelect_ =
                w.debugCustomerSelect_ <= 21 ? 70 : std::min(70, w.debugCustomerSelect_ - 1);
        if (w.debugCustomerLv_ && canvas_->CheckKeyRepeat(Canvas::KEY_SELECT)) {
            if (persons::Human* h = persons::PoolPerson(w.debugCustomerSelect_))
                h->money_lv_ = 10;
            // Called at once, so the raised money level is looked at in this same tick.
            floor::CheckHumanRequest();
        }
    }
    if (!(!w.debugDraw_ && w.debugRegiConfig_)) {
        if (canvas_->CheckKeyRepeat(Canvas::KEY_UP))
            --debugCursorNow_;
        if (canvas_->CheckKeyRepeat(Canvas::KEY_DOWN))
            ++debugCursorNow_;
        const int32_t step = canvas_->CheckKeyRepeat(Canvas::KEY_RIGHT)  ? 1
                             : canvas_->CheckKeyRepeat(Canvas::KEY_LEFT) ? -1
                                                                         : 0;
        int32_t* timing[] = {&w.TEST_money_apper_frame, &w.TEST_money_frame, &w.TEST_ozigi_frame,
                             &w.TEST_regi_time, &w.TEST_ozigi_end_frame};
        if (step != 0 && debugCursorNow_ >= 0 && debugCursorNow_ < 5)
            *timing[debugCursorNow_] += step;
    } else if (!w.setSweetsNow_) {
        MoveCursor2(frameCount);
    }
    GameForm::UpdateEffect(true);
    screen::UpdateTrendPointEffect();
    floor::UpdatePopular();
    screen::UpdateBurstMedal();
    making::CheckAndResetChargeTime();
    floor::CustomerTrendMonth();
    app.UpdateMedalFrame();
    app.UpdatePlatinumMedalFrame();
    // 0 means off. Once started it counts up to 500 and switches itself off on the next tick.
    if (drawMonthlySalesFrame_ > 0)
        drawMonthlySalesFrame_ = drawMonthlySalesFrame_ >= 500 ? 0 : drawMonthlySalesFrame_ + 1;
    UpdateCommandWindow();
    UpdateCommandCharge();
    // Four independent countdowns that stop at 0.
    for (int32_t* c :
         {&pushCommand_Mochi, &pushCommand_Charge, &pushCommand_Coffee, &pushCommand_Customer})
        if (*c > 0)
            --*c;
    if (w.makeCoffeeEffect > 0)
        --w.makeCoffeeEffect;
    // Held as a flag: one step down from "on" is "off".
    w.makeHealMakePointEffect = false;

    // 36. Countdowns: lowered, then fired at 1.
    for (auto& d : w.delay_time_list) {
        // Lowered before FireCountdowns looks, so a countdown set to 2 fires on the next tick that
        // gets here, while one set to 1 drops to 0 without firing.
        if (d > 0)
            --d;
        else if (d < 0)
            d = 0;  // a stored game's negative countdown is taken as none
    }
    // A countdown at 1 is 0 after the next lowering, so each one fires in a single tick.
    FireCountdowns();

    travel::TripChecks::UpdateEndMoveSales(*this);
    screen::UpdateSugoroku();
    return true;
}

// Turns each countdown that stands at 1 into its news, talk or event window. Call it once after
// each lowering: several entries have no flag of their own, and a second call in the same tick
// would show them again.
void GameForm::FireCountdowns() {
    state::AppData& app = *apdat_;
    state::WorldState& w = state::WorldState::Get();
    auto at1 = [&w](state::Delay d) { return w.GetDelay(d) == 1; };
    auto news = [this, &app](const char16_t* title, const char16_t* text, bool plain = false) {
        String article = String(std::u16string_view(text));
        // Normally the article goes through LT and its <0> becomes the shop's name; plain leaves
        // the text as written.
        if (!plain)
            article = LT(article).Replace(String(u"<0>"), app.GetShopName());
        OpenWindow(windows::SubForm::MakeNewsForm(article, String(std::u16string_view(title))),
                   windows::WindowKinds::TYPE_NEWS, String(std::u16string_view(title)));
    };
    auto talk = [this](const char16_t* text, int32_t character = -1) {
        Talk(String(std::u16string_view(text)), character);
    };

    // Winning raises both flags and so does losing, so whichever news comes first also cancels the
    // other. If both countdowns reach 1 together, the win is shown.
    if (at1(state::Delay::DELAY_CONCOUR_WIN) && !w.GetFlag(state::Flag::FLAG_FIRST_CONCOUR_WIN)) {
        news(tick_texts::kContestWinTitle, news_texts::kContestWin);
        w.SetFlag(state::Flag::FLAG_FIRST_CONCOUR_WIN);
        w.SetFlag(state::Flag::FLAG_FIRST_CONCOUR_LOSE);
    }
    if (at1(state::Delay::DELAY_CONCOUR_LOSE) && !w.GetFlag(state::Flag::FLAG_FIRST_CONCOUR_LOSE)) {
        news(tick_texts::kContestLoseTitle, tick_texts::kContestLoseArticle);
        w.SetFlag(state::Flag::FLAG_FIRST_CONCOUR_WIN);
        w.SetFlag(state::Flag::FLAG_FIRST_CONCOUR_LOSE);
    }
    if (at1(state::Delay::DELAY_CONCOUR_WIN_3) && !w.flag_list[59]) {
        news(tick_texts::kSeventhWinTitle, news_texts::kSeventhWin);
        // Marks this news as shown for good; the entries below with a flag_list index work the
        // same way.
        w.flag_list[59] = true;
    }
    if (at1(state::Delay::DELAY_CONCOUR_WIN_51) && !w.flag_list[60]) {
        news(tick_texts::kAllWinTitle, tick_texts::kAllWinArticle);
        w.flag_list[60] = true;
    }
    if (at1(state::Delay::DELAY_MAKE_TOVEL) && !w.flag_list[61]) {
        news(tick_texts::kTovelTitle, tick_texts::kTovelArticle);
        w.flag_list[61] = true;
    }
    if (at1(state::Delay::DELAY_MAKE_RUVEL) && !w.flag_list[62]) {
        news(tick_texts::kRuvelTitle, tick_texts::kRuvelArticle);
        w.flag_list[62] = true;
    }
    if (at1(state::Delay::DELAY_TREND_BIMYOU) && !w.flag_list[46]) {
        talk(tick_texts::kTrendBimyou);
        w.flag_list[46] = true;
    }
    if (at1(state::Delay::DELAY_MEDAL_INFO) && !w.flag_list[49]) {
        news(tick_texts::kMedalInfoTitle, tick_texts::kMedalInfoArticle, true);
        w.flag_list[49] = true;
    }
    // No flag guards this one or the next two, so they appear each time their countdown is started
    // again.
    if (at1(state::Delay::DELAY_JELLY))
        news(tick_texts::kJellyTitle, tick_texts::kJellyArticle);
    if (at1(state::Delay::DELAY_AURA))
        talk(tick_texts::kAura);
    if (at1(state::Delay::DELAY_ADD_INVEST))
        talk(tick_texts::kAddInvest);
    // The order of the two tests matters: SetRivalEmployable changes state and must not be called
    // before the countdown is due. The talk and event follow if it returns true.
    if (at1(state::Delay::DELAY_EMPLOY_RIVAL) && app.SetRivalEmployable()) {
        talk(tick_texts::kRivalTalk, 124);
        OpenWindow(windows::SubForm::MakeEventForm(String(tick_texts::kRivalEvent)),
                   windows::WindowKinds::TYPE_EVENT, String(tick_texts::kRivalEvent));
    }
    if (at1(state::Delay::DELAY_ADD_FINAL_CONCOUR)) {
        for (const char16_t* line : tick_texts::kFinalContestTalks)
            talk(line, 125);
        talk(tick_texts::kFinalContestAfter);
        Talk(LT(String(tick_texts::kFinalContestFate)).Replace(String(u"<0>"), app.GetShopName()));
        // Contest 23 becomes available in the same tick as the talks that announce it.
        w.AddAvailConcour(23);
    }
    for (int32_t k = 0; k < 5; ++k) {
        // Relies on five countdowns in a row starting at DELAY_MAKE_C. With k = 1 the second one
        // is read and the second row is paid, 30000 with its own talk.
        if (w.delay_time_list[size_t(state::Delay::DELAY_MAKE_C) + size_t(k)] != 1)
            continue;
        const Letter& letter = kLetters[k];
        talk(letter.talk);
        // Builds the sum with separators and currency inside a colour tag, to be put into the
        // event text.
        const String amount = String(u"<co=0000FF>") + state::AppData::CommaSeparate(letter.grant) +
                              state::AppData::GetCurrncy() + String(u"</co>");
        const String text = LT(String(tick_texts::kGrantEvent), amount);
        OpenWindow(windows::SubForm::MakeEventForm(text, letter.grant),
                   windows::WindowKinds::TYPE_EVENT, text);
        // The grant is booked as this month's customer reward, apart from the window that shows
        // it.
        app.AddThisMonthCustomerReward(letter.grant);
    }
}

void GameForm::UpdateSales() {
    const int32_t month = apdat_->GetSaveInt(state::AppData::SAVEI_MONTH);
    // A month outside 0 to 11 leaves salesNow_ as it was. Inside the range the flag is set afresh
    // on each call, so it falls by itself when month 3 or 9 is over.
    if (month < 0 || month > 11)
        return;
    state::WorldState::Get().salesNow_ = month == 3 || month == 9;
}

void GameForm::CheckSuddenEvent() {
    state::AppData& app = *apdat_;
    const int32_t t = app.GetTime();
    // Works from 32400 to 64799, both included; outside those hours neither the sales figure nor
    // the event charge is touched.
    if (t < 32400 || t > 64799)
        return;
    app.SubThisMonthSellAmount(state::AppData::Random(5));
    // The charge is set up again once it has dropped below 1.
    if (app.GetSaveInt(state::AppData::SAVEI_SUDDEN_EVENT_CHARGE) < 1)
        app.InitNowEventCharge();
}

bool GameForm::CheckEntryAward() {
    // Returns true with or without an entry, so the result does not tell whether the window was
    // opened.
    if (apdat_->GetSaveInt(state::AppData::SAVEI_ENTRY_AWARD) == 0)
        return true;
    Talk(String(tick_texts::kAwardResult));
    OpenWindow(windows::SubForm::MakeOwnedWindow(windows::WindowKinds::TYPE_SHOP_RANKING, String()),
               windows::WindowKinds::TYPE_SHOP_RANKING, String());
    return true;
}

bool GameForm::CheckAutoDoorOpen() {
    // Up to and including 32800 the door is left as it is, in the middle of a movement too. Both
    // ways out return false.
    if (apdat_->GetTime() <= 32800)
        return false;
    state::WorldState& w = state::WorldState::Get();
    // A door already opening needs no one waiting: the pool walk is skipped.
    if (!w.doorOpenFlag_ && floor::AnyPersonInState(kDoorWaitState))
        w.doorOpenFlag_ = true;
    // Must follow the test above, so that a person found waiting moves the door in this same tick.
    UpdateAutoDoor();
    return false;
}

// Opens in 20 steps, stays open, then closes in 20 steps. The hold counter reaches 1 in the tick
// that completes the opening and 10 nine ticks later; that turns the open flag into the close
// flag, and the next tick starts closing.
void GameForm::UpdateAutoDoor() {
    state::WorldState& w = state::WorldState::Get();
    if (w.doorOpenFlag_ && w.autoDoorOpenFrame_ <= 19) {
        ++w.autoDoorOpenFrame_;
        // Someone who comes while the door is closing turns it round from the frame it has
        // reached.
        doorCloseFlag_ = false;
    } else if (doorCloseFlag_) {
        w.autoDoorOpenFullFrame_ = 0;
        // The close flag falls at frame 0, so the door frame does not go below it.
        if (--w.autoDoorOpenFrame_ < 1)
            doorCloseFlag_ = false;
    }
    if (w.autoDoorOpenFrame_ == 20 && w.autoDoorOpenFullFrame_ < 10)
        ++w.autoDoorOpenFullFrame_;
    if (w.autoDoorOpenFullFrame_ == 10) {
        w.doorOpenFlag_ = false;
        doorCloseFlag_ = true;
    }
}

// Empties the list of received values, adds up the tickets that pass two limits, then grants,
// saves and announces them in one go.
void GameForm::UpdateNotifyValue() {
    tovel::vanta::notification::NotifyManager& notify = *promotion::MyNotify::GetInstance();
    state::AppData& app = *apdat_;
    const int32_t n = notify.GetValuesNum();
    if (n <= 0)
        return;
    if (Config::PRINT)
        Log("★mn.GetValuesNum() = " + std::to_string(n));
    const cfg::MyConfigSettings& settings = cfg::GameSettings();
    int32_t total = 0;
    // Goes from the last value to the first because each one is removed as it is read; removing
    // value 4 leaves 0 to 3 at their places.
    for (int32_t i = n - 1; i >= 0; --i) {
        const String value = notify.GetValue(i);
        const int32_t index[] = {i};
        // Removed before it is judged, so an unreadable or refused value does not come back on the
        // next check.
        notify.RemoveValues(index);
        const int32_t tickets = ParseTicketValue(value);
        // A negative number means the text held no ticket value.
        if (tickets < 0)
            continue;
        if (tickets > settings.notifyTicketsPerValue) {
            Log("notify: " + std::to_string(tickets) + " tickets in one value refused");
            continue;
        }
        const int32_t today = app.GetSaveInt(state::AppData::SAVEI_NOW_LOGIN_DAY);
        // The daily sum starts again when the login day changes.
        if (notifyDay_ != today) {
            notifyDay_ = today;
            notifyGranted_ = 0;
        }
        // Counts what this pass has already gathered. With a limit of 10, 4 granted and 3
        // gathered, a value of 4 would make 11 and is refused whole, while a later value of 3
        // still fits.
        if (notifyGranted_ + total + tickets > settings.notifyTicketsPerDay) {
            Log("notify: daily ticket limit reached, " + std::to_string(tickets) + " refused");
            continue;
        }
        total += tickets;
    }
    // With nothing to grant there is neither a save nor a window.
    if (total < 1)
        return;
    notifyGranted_ += total;
    app.AddTicket(total, 8);
    // Saved right after the grant: the values are already gone from the list, so tickets lost now
    // could not be read again.
    state::AppData::GetInstance()->SaveGame(false);
    OpenWindow(windows::SubForm::MakeEventForm(LT(String(tick_texts::kNotifyBonus))),
               windows::WindowKinds::TYPE_EVENT, String(tick_texts::kNotifyBonus));
}

}  // namespace game::screen
