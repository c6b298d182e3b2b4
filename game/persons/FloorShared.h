#pragma once
// The values all persons share, kept with the world so that a new game (or a
// test's fresh world) starts them again: the persons' random source, the
// walking scratch vector, the effect lengths, the hall-of-fame bonus and like
// slots, and which script faults have been logged.

#include <array>
#include <cstdint>

#include "framework/core/JRandom.h"
#include "game/state/WorldState.h"

namespace game::persons {

// Faults a script step meets in data it cannot trust; each is logged once
// per world.
enum class ScriptFault : uint8_t {
    UnknownCommand,
    QueueFull,
    InsertPastLength,
    RemoveBeforeHead,
    ArgumentOutOfRange,
    IndexOutOfRange,
    RowCap,
    Exception,
    Count
};

struct FloorShared {
    // Seeded from the clock like the game state's generators, so the fixed-seed
    // switch of the headless host fixes it too.
    java::util::JRandom random_;
    // The street side and lane of arrivals when no shop screen runs (the
    // screen's own generator takes that part while it does).
    java::util::JRandom streetRandom_;
    std::array<float, 3> _vec3d{};
    std::array<int32_t, 2> EFFECT_FRAME{20, 1};
    int32_t dendou_bonus_amount_ = 0;
    bool like_added_1 = false, like_added_2 = false, like_added_3 = false, like_added_4 = false;
    int32_t sousouCount_ = 0;
    static constexpr int32_t LIKE_SLOT_1_X = 129, LIKE_SLOT_1_Y = 200, LIKE_SLOT_2_X = 183,
                             LIKE_SLOT_2_Y = 200, LIKE_SLOT_3_X = 129, LIKE_SLOT_3_Y = 216,
                             LIKE_SLOT_4_X = 183, LIKE_SLOT_4_Y = 216;

    // ---- tasting: the judge being judged (one at a time; the values above
    // that the judge shares assume it). Claimed by a judge's arrival
    // (InitAllLikeFrame), let go by ResetJudging.
    const void* judgedNow_ = nullptr;
    // True when no other judge holds the judging; a debug build asserts it
    // wherever a judge scores or reacts.
    bool IsTheJudge(const void* judge) const { return !judgedNow_ || judgedNow_ == judge; }
    // The making screen's reset at a visit's start: the bonus, the added
    // flags, the announce counter and the claim.
    void ResetJudging() {
        dendou_bonus_amount_ = 0;
        like_added_1 = like_added_2 = like_added_3 = like_added_4 = false;
        sousouCount_ = 0;
        judgedNow_ = nullptr;
    }
    // ---- end of tasting

    std::array<bool, size_t(ScriptFault::Count)> logged{};
    // Logs the fault the first time this world meets it.
    void LogOnce(ScriptFault fault, const char16_t* what);

    static FloorShared& Get() { return state::WorldState::Get().Part<FloorShared>(); }
};

}  // namespace game::persons
