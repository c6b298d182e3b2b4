#pragma once
// A fresh world and game context for the floor's cases, with persons placed
// and scripted in one line.

#include <gtest/gtest.h>

#include "game/floor/FloorShared.h"
#include "game/floor/Human.h"
#include "game/state/GameContext.h"
#include "game/state/WorldState.h"

namespace sweetshop::test {

using game::floor::FloorShared;
using game::floor::Human;
using game::floor::kScriptEmpty;
using game::floor::ScriptFault;
using game::floor::ScriptRow;
using game::state::WorldState;
using namespace game::floor;  // the SCR_ and FUKIDASHI_ names

class FloorTest : public ::testing::Test {
  protected:
    FloorTest() { Clean(); }
    ~FloorTest() override { Clean(); }
    static void Clean() {
        WorldState::Reset();
        game::state::GameContext::Rebuild();
    }
    static void Place(Human& h, float x, float y, bool clerk = false) {
        h.x_ = x;
        h.y_ = y;
        h.flagClerk_ = clerk;
    }
    static bool Logged(ScriptFault f) { return FloorShared::Get().logged[size_t(f)]; }
};

}  // namespace sweetshop::test
