#pragma once
// What the game state needs of subsystems built after it: the sound player,
// the common sprite set and the digit drawing, Canvas's soft keys, the online
// service, the shop screen, the shop floor and the surface manager. Each is a
// hook with a plain default; the owner installs its own at start-up, and
// tests install fakes and call StateLinks::Reset afterwards.

#include <cstdint>
#include <functional>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace tovel::vanta::ui {
class Graphics;
}

namespace game::main {

// The shop floor as the read-error repair sees it: customers, clerks and
// shelves of the world state, by their list index.
class ShopFloor {
  public:
    virtual ~ShopFloor() = default;
    virtual int32_t CustomerCount() = 0;
    virtual int32_t CustomerComeAmountLimit(int32_t i) = 0;
    // Human::InitGoHome and Human::ClearScript.
    virtual void CustomerInitGoHome(int32_t i) = 0;
    virtual void CustomerClearScript(int32_t i) = 0;
    virtual int32_t ClerkCount() = 0;
    virtual bool ClerkExists(int32_t i) = 0;
    virtual void ClerkClearScript(int32_t i) = 0;
    virtual int32_t ShelfCount() = 0;
    virtual void SetShelfPosition(int32_t i, int32_t x, int32_t y) = 0;
};

struct StateLinks {
    using Graphics = tovel::vanta::ui::Graphics;

    // The sound player over the sound set: whether a sound is playing, play
    // it with the player's settings, stop it. Defaults: silent.
    std::function<bool(int32_t id)> soundIsPlaying;
    std::function<void(int32_t id)> soundPlay;
    std::function<void(int32_t id)> soundStop;

    // ResourceManager::DrawSeb on the common set, and AppData::DrawNumImage.
    // Defaults: nothing drawn.
    std::function<void(Graphics* g, float x, float y, int32_t seb, int32_t frame)> drawCommonSeb;
    std::function<void(Graphics* g, int32_t seb, int64_t value, int32_t x, int32_t y,
                       int32_t anchor)>
        drawNumImage;

    // Canvas: the soft label shown on key 0 (left), 1 (right) or 2 (third;
    // null when none), and whether a key mask pulsed this frame.
    std::function<core::String(int32_t key)> softLabel;
    std::function<bool(int32_t keyMask)> keyPulse;

    // The online service: TovelBase::IsInit and TovelBase::Write. The block
    // is the player's service identity: never log, show or export it.
    std::function<bool()> serviceIsInit;
    std::function<core::ByteArray()> serviceWrite;

    // The shop screen: GameForm::SetAutoSave and whether its main menu is open.
    std::function<void()> requestAutoSave;
    std::function<bool()> mainMenuOn;

    // The world state's shop floor; default none.
    std::function<ShopFloor*()> shopFloor;

    // A new person object (Human::Human); default none.
    std::function<core::Ref<core::Object>()> newPerson;

    // SurfaceManager::Setup at start-up.
    std::function<void()> surfaceSetup;

    // The installed hooks; replace a hook, never clear one.
    static StateLinks& Get();
    // Puts every default back.
    static void Reset();
};

}  // namespace game::main
