#pragma once
// The shop screen's reads and walks of the pool and the clerk list: the
// tick's updates, the clock's night check, the door's wait and the scene's
// batched reads. None of them allocates: they run every frame.

#include <cstddef>
#include <cstdint>
#include <span>

namespace game::floor {

inline bool PersonOffScreen(int32_t x) {
    return x >= 270 || x <= -30;
}
inline bool ClerkOffScreen(int32_t x) {
    return x > 240 || x < 0;
}
// Inside the shop or at its door: above the street (y 185) and off the door
// line (y 170).
inline bool InsideY(int32_t y) {
    return y < 185 && y != 170;
}

// Pool place i: the end of a visit (InitGoHome, no longer present, script,
// purchase and balloon cleared). An empty place is left alone.
void SendPersonHome(int32_t i);
// Human::Update of pool place i and the visit ended for one who walked off
// screen while still present.
void UpdatePersonAndReset(int32_t i);
// The tick's walk over the pool: a present person updated and reset as
// above, an absent one's bursts emptied.
void UpdatePersons();
// The clerk list, its length read at every step: a present clerk updated
// and removed once off screen, an absent one's bursts emptied. A removal
// shifts the next clerk into its index, which the next tick updates.
void UpdateClerks();
// Some pool place, present or not, in the state s (an empty place is in 0).
bool AnyPersonInState(int32_t s);
// Someone present inside the shop or at its door: the night holds the clock
// for them.
bool SomeoneInside();
// The id of the first roster clerk (of six) who works the register; -1 none.
int32_t RegisterClerkId();

// What the scene draws of the present persons and clerks, in list order from
// place `from` on until out is full: the count written, and `from` moved
// past the last place looked at.
struct ScenePerson {
    int32_t i, x, y, frame, bursts;
};
struct SceneClerk {
    int32_t i, x, y, state, frame, balloon, balloonWait;
};
size_t ScenePersons(int32_t& from, std::span<ScenePerson> out);
size_t SceneClerks(int32_t& from, std::span<SceneClerk> out);

// At start-up: the persons behind the game record's pools and the floor's
// drawing.
void InstallFloor();

}  // namespace game::floor
