#pragma once
// The trip state over the shop screen's fixture: a started game, the
// screen's windows recorded, the trip tables replaced by small ones the case
// fills (the clock too, in whole seconds), and the timeline filled from
// entries.

#include <map>
#include <vector>

#include "game/save/SaveParts.h"
#include "game/travel/TripLinks.h"
#include "game/travel/TripState.h"
#include "tests/game/screen/ScreenFixture.h"
#include "tests/game/travel/TimelineEntries.h"

namespace sweetshop::test {

using game::travel::Equip;
using game::travel::ItemValues;
using game::travel::TimelineEntry;
using game::travel::Trip;
using game::travel::TripLinks;

struct TripWorld {
    static TimelineEntries& Events() {
        static TimelineEntries events;
        return events;
    }
    static int64_t& Now() {
        static int64_t now = 1000000;
        return now;
    }
    // Item id → its values at every amount; amountBonus is added to the
    // stamina per owned item, so a case can see the amount passed in.
    static std::map<int32_t, ItemValues>& Items() {
        static std::map<int32_t, ItemValues> items;
        return items;
    }
    static int32_t& AmountBonus() {
        static int32_t bonus = 0;
        return bonus;
    }
    static void Install() {
        Events().clear();
        Items().clear();
        Now() = 1000000;
        AmountBonus() = 0;
        TripLinks& l = TripLinks::Get();
        l.now = [] { return Now(); };
        l.itemValues = [](int32_t id, int32_t amount, ItemValues& out) {
            auto it = Items().find(id);
            out = it == Items().end() ? ItemValues{} : it->second;
            out.stamina += AmountBonus() * amount;
        };
        l.itemBase = [](int32_t id, ItemValues& out) {
            auto it = Items().find(id);
            out = it == Items().end() ? ItemValues{} : it->second;
        };
        l.placeName = [](int32_t place) {
            return place == 1 ? core::String(u"ｽｰﾊﾟｰ") : core::String(u"?");
        };
    }
};

class TripTest : public ScreenTest {
  protected:
    TripTest() {
        Trip::Install();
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
    ~TripTest() override { TripLinks::Reset(); }

    static std::array<int32_t, 5>& Slots() { return game::save::HeldWorld::Get().equipItemNow_; }
    static int32_t& Owned(int32_t id) { return World().haveEquipItemAll_[size_t(id)]; }
    // The windows the screen opened since the last look.
    std::vector<std::string> Windows() {
        std::vector<std::string> out;
        for (const auto& line : std::exchange(calls.log, {}))
            if (line.rfind("window ", 0) == 0)
                out.push_back(line);
        return out;
    }
};

}  // namespace sweetshop::test
