#pragma once
// A SweetContext for tests: the game's random sequence scripted and its
// draws counted, the sounds heard on a test host, and fresh world and making
// state per case.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/render/Graphics.h"
#include "game/data/effect/SweetContext.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/MakingState.h"
#include "game/state/WorldState.h"
#include "tests/framework/resource/TestHost.h"
#include "tests/game/HeardSounds.h"
#include "tests/game/data/effect/PictureSizes.h"

namespace sweetshop::test {

using game::data::effect::ImageSize;
using game::data::effect::SpriteSet;

class RecordingContext : public game::data::effect::SweetContext {
  public:
    std::deque<int32_t> script;  // values handed out in order; 0 once empty
    std::vector<int32_t> draws;  // the n of every Random(n) call
    // The game's one sequence hands out the script from now on, until the
    // game state is rebuilt.
    void ScriptRandom() {
        game::state::GameContext::Current().randomScript_ = [this](int32_t n) {
            draws.push_back(n);
            if (script.empty())
                return 0;
            int32_t v = script.front();
            script.pop_front();
            EXPECT_LT(v, n == 0 ? 1 : n) << "scripted draw out of range";
            return v;
        };
    }
};

// Installs a recording context over fresh game, world and making state and
// a loaded game whose parameter limit is 999, on a test host that hears the
// game's sounds.
class ContextTest : public ::testing::Test {
  protected:
    ContextTest() {
        Rebuild();
        app_ = game::state::AppData::Create({});
        app_->InitSystemSaveData();
        app_->SetSaveData(game::state::AppData::NewSaveData());
        app_->SetSaveInt(game::state::SAVEI_STATUS_PARAM_LIMIT, 999);
        heard_.emplace(*app_);
        ctx.ScriptRandom();
    }
    ~ContextTest() override { Rebuild(); }
    // Fresh game state, the random sequence still scripted.
    void Fresh() {
        Rebuild();
        ctx.ScriptRandom();
    }
    static void Rebuild() {
        game::state::WorldState::Rebuild();
        game::state::MakingState::Rebuild();
        game::state::GameContext::Rebuild();
    }
    game::state::MakingState& Making() { return game::state::MakingState::Get(); }
    // The current production area at `level`: what the area's skills,
    // factors and boost are read from.
    void ProductionArea(int32_t area, int32_t level) {
        app_->SetSaveInt(game::state::SAVEI_PRODUCTION, area);
        game::state::WorldState::Get().productionLv_[size_t(area)] = level;
    }

    // The sound effects started so far, by number.
    const std::vector<int32_t>& Sounds() {
        for (int32_t n : heard_->Plays())
            sounds_.push_back(n);
        return sounds_;
    }
    void ClearSounds() {
        Sounds();
        sounds_.clear();
    }

    HostFixture host_;
    RecordingContext ctx;
    core::Ref<game::state::AppData> app_;
    std::optional<HeardSounds> heard_;
    std::vector<int32_t> sounds_;
};

}  // namespace sweetshop::test
