#pragma once
// Persons and clerks put on the real floor where a picture or a scene test
// wants them: pool places 0, 1, ... and clerk list entries 0, 1, ... hold
// them, present and waiting where they stand; every other place is absent.
// The lists are made on first use.

#include <cstdint>
#include <span>

#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/save/SaveParts.h"

namespace sweetshop::test::floor {

struct PlacedPerson {
    int32_t x = 0, y = 0, frame = 0, bursts = 0;
};
struct PlacedClerk {
    int32_t x = 0, y = 0, state = 0, frame = 0, balloon = -1, balloonWait = 0;
};

inline void Stand(game::persons::Human& h, int32_t x, int32_t y, int32_t frame) {
    h.exist_ = true;
    h.x_ = float(x);
    h.y_ = float(y);
    h.frame_ = frame;
    // A tick in between leaves them where they are.
    if (h.scriptLength_ == 0)
        h.AddScript(game::persons::SCR_WAIT, 1000000);
}

inline void PlacePersons(std::span<const PlacedPerson> people) {
    if (game::save::HeldWorld::Get().humans_.empty())
        game::persons::CreateAllCharaData();
    for (int32_t i = 0; i < game::persons::kPoolSize; ++i) {
        game::persons::Human* h = game::persons::PoolPerson(i);
        if (!h)
            continue;
        h->exist_ = false;
        h->effectBurst_.clear();
        if (size_t(i) >= people.size())
            continue;
        const PlacedPerson& p = people[size_t(i)];
        Stand(*h, p.x, p.y, p.frame);
        h->effectBurst_.resize(size_t(p.bursts));
    }
}

inline void PlaceClerks(std::span<const PlacedClerk> clerks) {
    if (game::save::HeldWorld::Get().clerk_.empty())
        game::persons::CreateAllClerkData();
    for (int32_t i = 0; game::persons::ClerkAt(i); ++i) {
        game::persons::Human& c = *game::persons::ClerkAt(i);
        c.exist_ = false;
        if (size_t(i) >= clerks.size())
            continue;
        const PlacedClerk& p = clerks[size_t(i)];
        Stand(c, p.x, p.y, p.frame);
        c.state_ = p.state;
        c.fukidashi_ = p.balloon;
        c.fukidashiWait_ = p.balloonWait;
    }
}

}  // namespace sweetshop::test::floor
