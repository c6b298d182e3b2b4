#pragma once
// A fresh world and game context for the floor's cases, with persons placed
// and scripted in one line.

#include <gtest/gtest.h>

#include "game/persons/FloorShared.h"
#include "game/persons/Human.h"
#include "game/state/GameContext.h"
#include "game/state/WorldState.h"

namespace sweetshop::test {

using game::persons::FloorShared;
using game::persons::Human;
using game::persons::kScriptEmpty;
using game::persons::ScriptFault;
using game::persons::ScriptRow;
using game::state::WorldState;
using namespace game::persons;  // the SCR_ and FUKIDASHI_ names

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
