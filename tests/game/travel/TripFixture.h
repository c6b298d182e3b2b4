#pragma once
// The trip state over the shop screen's fixture: a started game, the
// screen's windows recorded, the timeline filled from entries and the clock
// moved by the case in whole seconds.

#include <map>
#include <vector>

#include "framework/core/JSystem.h"
#include "game/save/SaveParts.h"
#include "game/trip/TripItemValues.h"
#include "game/trip/TripState.h"
#include "tests/game/screen/ScreenFixture.h"
#include "tests/game/travel/TimelineEntries.h"

namespace sweetshop::test {

using game::trip::Equip;
using game::trip::ItemValues;
using game::trip::TimelineEntry;
using game::trip::Trip;

struct TripWorld {
    static TimelineEntries& Events() {
        static TimelineEntries events;
        return events;
    }
    // The game clock in whole seconds, which a case moves by hand.
    static int64_t& Now() {
        static int64_t now = 1000000;
        return now;
    }
    static void Install() {
        Events().clear();
        Now() = 1000000;
        java::lang::JSystem::SetClockSource([] { return Now() * 1000 * 1000000; });
    }
};

class TripTest : public ScreenTest {
  protected:
    TripTest() {
        calls.Install();  // the recorder back over the trip's answers
        TripWorld::Install();
        A().SetMoveLevel(0);
        A().SetMoveExp(0);
        A().SetMakePNow(10);
        A().SetMakePLimit(10);
        Trip::SetHealWaitTime(0);
        Trip::InitTresureEvent();
        Slots() = {-1, -1, -1, -1, -1};
    }

    // The game's clock in whole seconds, and moving it on.
    static int64_t Now() { return game::state::AppData::GetNowTime(); }
    void Later(int64_t seconds) {
        headless.host.VirtualClock()->Advance(seconds * 1000000);
        TripWorld::Now() += seconds;
    }

    static std::array<int32_t, 5>& Slots() { return game::save::HeldWorld::Get().equipItemNow_; }
    static int32_t& Owned(int32_t id) { return World().haveEquipItemAll_[size_t(id)]; }
    // The windows the screen opened since the last look.
    std::vector<std::string> Windows() {
        std::vector<std::string> out;
        for (const auto& line : std::exchange(calls.Lines(), {}))
            if (line.rfind("window ", 0) == 0)
                out.push_back(line);
        return out;
    }
};

}  // namespace sweetshop::test
