// The dialog step: once a question the shop screen asked has closed, its
// answer (the window's result_, 0 for "はい") is carried out here. The
// board game's questions form a loop carried over steps by the reserve
// flags, so that a talk or notice pushed in one step is seen first.

#include <cstdint>
#include <exception>

#include "framework/core/Log.h"
#include "game/data/ShopObjects.h"
#include "game/floor/Customers.h"
#include "game/floor/Progress.h"
#include "game/making/RecipeBox.h"
#include "game/screen/DialogTexts.h"
#include "game/screen/GameForm.h"
#include "game/screen/LabBoard.h"
#include "game/screen/TickTexts.h"
#include "game/sweets/WorldSweets.h"
#include "game/trip/TripState.h"
#include "game/windows/SubForm.h"
#include "game/windows/recipe/Lab.h"

namespace game::screen {

namespace {

using core::String;
using namespace dialog_texts;

constexpr int32_t kLaboCharacter = 130;
// Must equal kNoRecipe in ShelfBooks.cpp, which uses the same id to tell that goods have no recipe
// to book sales on.
constexpr int32_t kEmptyRecipe = 100;

String Text(const char16_t* text) {
    return String(std::u16string_view(text));
}

constexpr char16_t kSaveFailed[] = u"セーブに失敗しました";

// A save the player did not ask for: a failure is told, never passed over.
void SaveOrTell(GameForm& shop) {
    // The exception ends here, so a failed save does not stop the dialog step halfway: it is
    // logged, the player sees a talk, and the caller goes on.
    try {
        state::AppData::GetInstance()->SaveGame(true);
    } catch (const std::exception& e) {
        tovel::vanta::util::Log::Info(String(u"save failed"), &e);
        shop.Talk(Text(kSaveFailed));
    }
}

// The recipe staked on the lab run; -1 without one.
int32_t KyoukaRecipeId() {
    return windows::recipe::LabSlot().recipeId_;
}

}  // namespace

bool GameForm::LastKindStock(int32_t kind, int32_t checkId) {
    // Counts the shelves in use that hold this kind. With two such shelves, checkId 3 allows one
    // and gives false. With one, checkId 3 gives true and any other value false. No such shelf at
    // all also gives true.
    int32_t selling = 0;
    for (const auto& shelf : data::ShopObjects::Get().shelf_)
        if (shelf.available_ && shelf.goods_.sucretKind_ == kind)
            ++selling;
    // While its goods are being replaced (3) the shelf itself still counts.
    return selling <= (checkId == 3 ? 1 : 0);
}

// Each mark is worked out anew from the shelves in use, so marks left over from earlier changes
// are corrected as well. Null recipe slots are skipped.
void GameForm::RecomputeSellingMarks() {
    const auto& shelves = data::ShopObjects::Get().shelf_;
    for (auto& recipe : sweets::WorldSweets::Get().allRecipe_) {
        if (!recipe)
            continue;
        bool selling = false;
        for (const auto& shelf : shelves)
            if (shelf.available_ && shelf.goods_.recipeId_ == recipe->recipeId_)
                selling = true;
        recipe->sellingNow_ = selling;
    }
}

// Takes a shelf out of use and clears what refers to it. On false nothing has been changed: the id
// was out of range, or this is the only shelf left.
bool GameForm::RemoveShelf(int32_t id) {
    auto& shelves = data::ShopObjects::Get().shelf_;
    if (id < 0 || id >= int32_t(shelves.size()))
        return false;
    int32_t inUse = 0;
    for (const auto& shelf : shelves)
        inUse += shelf.available_ ? 1 : 0;
    if (inUse < 2)
        return false;
    state::WorldState& w = state::WorldState::Get();
    auto& s = shelves[size_t(id)];
    // The shelf must be out of use before LastKindStock and RecomputeSellingMarks run, or both
    // would still count it.
    s.available_ = false;
    floor::EraseAllCustomerRootToShelf(id);
    // Called with 1, the test holds only if no remaining shelf sells this kind. If another one
    // does, the customers' targets for the kind are kept.
    if (LastKindStock(s.goods_.sucretKind_, 1))
        floor::EraseAllTargetStock(s.goods_.sucretKind_);
    s.amountsOfGoods_ = 0;
    w.shelfReserve_[size_t(id)] = 0;
    s.goods_.SetRecipeId(kEmptyRecipe);
    // Another shelf in use may still sell the same recipe: the mark follows
    // the shelves left, so a recipe on display cannot be erased.
    RecomputeSellingMarks();
    return true;
}

// Handles at most one answer per call and returns true on every path. Reserved questions come
// first, then the confirmation of giving up, then the questions outside the board game, and last
// the board game's continue and heal questions.
bool GameForm::UpdateDialog() {
    state::AppData& app = *apdat_;
    state::WorldState& w = state::WorldState::Get();
    const int32_t rate = state::AppData::TicketRate(1);

    // Storing the window in dialog_ is what lets a later step find the answer. The key is the
    // untranslated text, passed on so that a watcher can recognise the question in any language.
    auto ask = [this](const String& text, const String& key) {
        auto d = windows::SubForm::MakeDialog(text, Text(tick_texts::kYesNo));
        dialog_ = d;
        OpenWindow(d, windows::WindowKinds::TYPE_DIALOG, key);
    };
    auto askHeal = [&] {
        String text = LT(Text(tick_texts::kHealQuestion));
        if (!Jp())
            text = state::AppData::ReplaceRate(text, 1);
        ask(text, Text(tick_texts::kHealQuestion));
    };
    auto askContinue = [&] {
        ask(LT(Text(dialog_texts::kContinue), int64_t(w.continueMakePoint)),
            Text(dialog_texts::kContinue));
    };
    auto healNotice = [this] {
        OpenWindow(windows::SubForm::MakeSpecialMiniMakeHealForm(Text(dialog_texts::kHealHeader),
                                                                 Text(dialog_texts::kHealText)),
                   windows::WindowKinds::TYPE_SPECIAL_MINI_MAKE_HEAL,
                   Text(dialog_texts::kHealText));
    };

    // The flag is cleared before asking, so the question opens once. sugorokuHealNow_ is set so
    // that the answer is read as one to the heal question and not to the continue question.
    if (w.reservDialogHealMakePoint_) {
        w.sugorokuHealNow_ = true;
        w.reservDialogHealMakePoint_ = false;
        askHeal();
        return true;
    }
    if (w.reservDialogContinue_) {
        w.reservDialogContinue_ = false;
        askContinue();
        return true;
    }
    if (!dialog_)
        return true;

    w.dialogNow_ = true;
    w.mainMenuOn_ = false;
    const bool yes = dialog_->result_ == 0;
    // The finished question is let go before the branches run, because some of them ask again and
    // store a new window here. Clearing it afterwards would lose that follow-up.
    dialog_ = nullptr;

    // This must be tested before the other branches: continueMakePoint is still above 0 here, so
    // the answer would otherwise be taken for one to the continue question.
    if (w.sugorokuGameOverCheck_) {
        if (yes) {
            w.sugorokuHealNow_ = false;
            Talk(Text(dialog_texts::kRobotExplodes), kLaboCharacter);
            screen::SugorokuInit();
            w.continueMakePoint = 0;
            w.sugorokuDialog = false;
            w.sugorokuGameOverCheck_ = false;
            w.dialogNow_ = false;
            // The id of the staked recipe is read from the lab slot, so the erasing stays ahead of
            // InitKyoukaSweets. The save comes after both and so includes the loss.
            making::EraseSelectRecipe(KyoukaRecipeId());
            windows::SubForm::InitKyoukaSweets();
            SaveOrTell(*this);
            OpenWindow(windows::recipe::MakeLaboEventNGForm(LT(Text(dialog_texts::kLaboNg))),
                       windows::WindowKinds::TYPE_LABO_EVENT_NG, Text(dialog_texts::kLaboNg));
        } else {
            // Answering no to giving up leads back to the continue question, with the points still
            // owed.
            w.sugorokuGameOverCheck_ = false;
            w.reservDialogContinue_ = false;
            askContinue();
        }
        return true;
    }

    // Below 1 no board game payment is open, so the answer belongs to one of the shop's other
    // questions, told apart by their flags.
    if (w.continueMakePoint < 1) {
        if (openQuestion_) {
            // The stored preparation phase's opening question: "はい" opens
            // the shop as 07:00 does, either answer lets the tick go on.
            openQuestion_ = false;
            w.dialogNow_ = false;
            if (yes)
                floor::OpenInit(*this);
            return true;
        }
        if (w.useTicketToHealMakePoint_) {
            // The price is checked again when the answer is carried out. With too few tickets
            // nothing is taken and no notice opens, but the flags are still cleared.
            if (yes && app.GetPlatinumMedal() >= rate) {
                app.SubPlatinumMedal(rate, 0);
                healNotice();
            }
            w.useTicketToHealMakePoint_ = false;
            w.useTicketToHealMakePoint2_ = false;
            w.dialogNow_ = false;
            return true;
        }
        if (w.moveSalesFailed_) {
            // Shared by the two outcomes without a rescue: the trip's timeline and event are reset
            // and the items found on the way are discarded.
            auto drop = [&] {
                trip::Trip::ClearTimeline();
                trip::Trip::InitTresureEvent();
                InitDiscoverTempItem();
            };
            if (!yes) {
                Talk(Text(dialog_texts::kTripGiveUp));
                drop();
                SetMoveTrackReturn();
            } else if (app.GetPlatinumMedal() < rate) {
                Talk(Text(dialog_texts::kNoTickets));
                drop();
                // Nothing else brings a truck home whose trip was dropped.
                SetMoveTrackReturn();
            } else {
                // A paid rescue does not use drop: the items found on the trip are handed over
                // instead of being discarded.
                app.SubPlatinumMedal(rate, 0);
                SaveOrTell(*this);
                SwapDiscoverTempItemToDiscoverItem();
                Talk(Text(dialog_texts::kTow));
                SetMoveTrackReturn();
            }
            w.dialogNow_ = false;
            w.moveSalesFailed_ = false;
            return true;
        }
        if (w.selectChelfFlag_) {
            if (yes) {
                // RemoveShelf refuses to take the last shelf, and the player is then told that it
                // is needed.
                if (RemoveShelf(w.selectShelf_)) {
                    Talk(Text(dialog_texts::kShelfRemoved));
                    SetSoftLabels(0, 3);
                } else {
                    Talk(Text(dialog_texts::kShelfNeeded));
                }
            }
            w.dialogNow_ = false;
            return true;
        }
        return true;
    }

    // Without sugorokuHealNow_ the closed question was whether to continue. With it, control falls
    // through to the heal answers at the end.
    if (!w.sugorokuHealNow_) {
        if (!yes) {
            // A no does not end the run yet. It asks for confirmation, and the flag sends the next
            // answer to the branch near the top.
            w.sugorokuGameOverCheck_ = true;
            ask(Text(dialog_texts::kGiveUp), Text(dialog_texts::kGiveUp));
        } else if (trip::Trip::GetMakePointNow() < w.continueMakePoint) {
            Talk(Text(dialog_texts::kPointsShort));
            askHeal();
            w.sugorokuHealNow_ = true;
        } else {
            w.sugorokuHealNow_ = false;
            // The points are taken before the amount is reset, since resetting it first would
            // charge 0.
            trip::Trip::SubMakePoint(w.continueMakePoint);
            w.continueMakePoint = 0;
            w.sugorokuDialog = false;
            w.dialogNow_ = false;
            w.sugorokuTimeEla_ = 0;
            Talk(Text(dialog_texts::kThanksMonth), kLaboCharacter);
        }
        return true;
    }
    if (yes && app.GetPlatinumMedal() < rate) {
        // The heal question is only reserved, so the talk about missing tickets is seen first and
        // the question returns in a later step.
        w.reservDialogHealMakePoint_ = true;
        Talk(Text(dialog_texts::kNoTicketsLab));
    } else if (yes) {
        // After a paid heal the continue question is reserved in the same way, behind the notice.
        // It must be asked again because healing does not itself pay the points owed.
        w.reservDialogContinue_ = true;
        w.sugorokuHealNow_ = false;
        app.SubPlatinumMedal(rate, 0);
        healNotice();
    } else {
        // Declining to heal asks the continue question at once, as no notice has to be seen before
        // it. The player can then still give up.
        w.sugorokuHealNow_ = false;
        askContinue();
    }
    return true;
}

}  // namespace game::screen
