#pragma once
// The award windows over a game state: every award never entered, no
// pending entry, a clerk list whose one present clerk carries the whole
// clerk score, and the award kinds registered over the placeholders.

#include "framework/core/Config.h"
#include "game/persons/Human.h"
#include "game/save/SaveParts.h"
#include "game/windows/manage/Awards.h"
#include "tests/game/windows/UpdateFixture.h"

namespace sweetshop::test {

namespace am = game::windows::manage;
using game::state::AppData;

class AwardsTest : public UpdateTest {
  protected:
    AwardsTest() {
        Game();
        am::RegisterAwardKinds();
        auto& ctx = AppData::Context();
        ctx.allAwardResult_.fill(am::AWARD_NOT_ENTERED);
        ctx.allAwardResultScore_.fill(0);
        App().SetSaveInt(AppData::SAVEI_ENTRY_AWARD, 0);
        auto& held = game::save::HeldWorld::Get();
        held.clerk_.clear();
        held.humans_.clear();
        clerk_ = core::New<game::persons::Human>();
        clerk_->exist_ = true;
        held.clerk_.push_back(clerk_);
        auto absent = core::New<game::persons::Human>();
        absent->makingSpeed_ = 5000;  // not present: never counted
        held.clerk_.push_back(absent);
        debug_ = tovel::common::cfg::Config::DEBUG;
        tovel::common::cfg::Config::DEBUG = false;
    }
    ~AwardsTest() override {
        tovel::common::cfg::Config::DEBUG = debug_;
        SetEnglish(false);
    }
    static AppData& App() { return *AppData::GetInstance(); }
    static auto& M() { return SubForm::Shared().manage; }
    // The one present clerk's three figures add up to score.
    void ClerkScore(int32_t score) {
        clerk_->makingSpeed_ = score / 3;
        clerk_->speed_ = score / 3;
        clerk_->charge_ = score - 2 * (score / 3);
    }
    // Draws the top window once with the recording painter's graphics.
    void DrawTop() { Frame(); }

    Ref<game::persons::Human> clerk_;
    bool debug_ = false;
};

}  // namespace sweetshop::test
