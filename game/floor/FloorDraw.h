#pragma once
// Drawing the shop floor: the checked sprite lookups the person drawing goes
// through, the hooks other parts of the game answer, and the floor's
// overlays over the shop scene.
//
// Every sprite a person draws is looked up first: a sheet that is not
// loaded, or an animation, frame or image number outside it, skips that
// draw, is logged once and marks the person's drawing as failed for the
// frame (the later guarded steps then draw nothing). Nothing throws on the
// drawing path.

#include <array>
#include <cstdint>
#include <functional>

#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace tovel::vanta::ui {
class Graphics;
}  // namespace tovel::vanta::ui

namespace game::state {
class Paint;
}  // namespace game::state

namespace game::windows {
class SubForm;
}  // namespace game::windows

namespace game::persons {
class Human;
}  // namespace game::persons

namespace game::floor {

namespace draw {

enum class Sheet : uint8_t { Lower, Upper, Head, Com, Box, Effect };

// A lookup that failed; seb or frame is -1 where the draw names none.
struct Fault {
    Sheet sheet = Sheet::Com;
    int32_t seb = -1, frame = -1, image = -1;
    bool operator==(const Fault&) const = default;
};

// The failure state of the drawing, kept with the world.
struct Faults {
    // Set by a failed lookup; the guarded steps of a person end on it.
    bool failed = false;
    int32_t count = 0;
    Fault last;
    // The last failure was logged just now (the first time it was met).
    bool newlyLogged = false;
    // Which faults were logged already (the first 32 distinct ones).
    std::array<uint64_t, 32> logged{};
    int32_t loggedCount = 0;

    void Fail(const Fault& f);
    // The world's faults; while an InUse lives, the faults it holds.
    static Faults& Get();

    // A person's drawing fetches its faults once; every part it draws asks
    // for them again, and is answered from here without the world's look-up.
    class InUse {
      public:
        explicit InUse(Faults& f);
        ~InUse();
        InUse(const InUse&) = delete;
        InUse& operator=(const InUse&) = delete;

      private:
        Faults* outer_;
    };
};

// The checked draws. Each returns false (and draws nothing) when the lookup
// fails or an earlier one of the same guarded run failed.
//
// A person-sheet part: every sprite of the frame cut from one image.
bool Part(const state::Paint& g, Sheet sheet, int32_t seb, int32_t image, int32_t frame, int32_t x,
          int32_t y);
// ResourceManager::DrawSeb of a sheet: at a fixed frame, at the running
// frame (frame kRunning), or one layer.
inline constexpr int32_t kRunning = INT32_MIN;
bool Seb(const state::Paint& g, Sheet sheet, int32_t seb, int32_t frame, int32_t x, int32_t y);
bool SebLayer(const state::Paint& g, Sheet sheet, int32_t seb, int32_t frame, int32_t layer,
              int32_t x, int32_t y);
// Seb::DrawFrame with the sheet's images, all layers.
bool Frame(const state::Paint& g, Sheet sheet, int32_t seb, int32_t frame, int32_t x, int32_t y);
// A whole image of a sheet at its top-left corner.
bool Image(const state::Paint& g, Sheet sheet, int32_t image, int32_t x, int32_t y);
// Whether the sheet holds the animation with at least frames frames, and the
// image (-1: no image asked).
bool Holds(Sheet sheet, int32_t seb, int32_t frames, int32_t image);

}  // namespace draw

// ---- the floor's overlays over the shop scene (FloorOverlays.cpp)
void DrawAllFukidashi(const state::Paint& g);
void DrawAllTrendGauge(const state::Paint& g);
void DrawRareMochiEffect(const state::Paint& g, int32_t offY);
void DrawCustomerForcedEffect(const state::Paint& g, int32_t offY);
void DrawMakeCoffeeEffect(const state::Paint& g, int32_t offY);
void DrawCoffeeStock(const state::Paint& g, int32_t x, int32_t y);
// Pushes the first due new-customer notice on the shop screen.
void DrawNewCustomerWindow();
// Nothing calls it: nothing turns the shop screen to its customer page.
void DrawCustomerAll(const state::Paint& g);
// Debug builds only: the friend customers' ids.
void DrawCustomerFriendId(const state::Paint& g);

// The scene list's people (FloorOverlays.cpp): a pool person, a clerk and a
// pool person's particles (nothing where the place holds no person), and the
// own y of a pool person (0 without one).
void DrawPoolPerson(tovel::vanta::ui::Graphics* g, int32_t place, int32_t x, int32_t y,
                    int32_t frame);
void DrawClerkAt(tovel::vanta::ui::Graphics* g, int32_t index, int32_t x, int32_t y, int32_t frame);
void DrawPoolPersonBurst(tovel::vanta::ui::Graphics* g, int32_t place);
int32_t PoolPersonY(int32_t place);

// A notice's own person: one no notice holds, made new again, else a new one
// (kept for the notices after while the kept ones are few).
core::Ref<persons::Human> NoticePerson();

// At start-up (from InstallFloor): the notices' persons, made before any
// shop hour so that a notice takes no heap.
void PrepareNoticePersons();

}  // namespace game::floor
