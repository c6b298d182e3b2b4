#pragma once
// What the game state needs of subsystems built after it: the sound player,
// the common sprite set and the digit drawing, the online service, the save
// and the load, the game view and the surface manager. Each is a hook with a
// plain default; the owner installs its own at start-up, and tests install
// fakes and call StateLinks::Reset afterwards.

#include <cstdint>
#include <functional>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace tovel::vanta::ui {
class Graphics;
}
namespace tovel::vanta::form {
class FormBase;
}

namespace game::state {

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

    // SurfaceManager::Setup at start-up. Default: nothing (a test's host may
    // have no screen for the surfaces).
    std::function<void()> surfaceSetup;

    // The online service: TovelBase::IsInit and TovelBase::Write. The block
    // is the player's service identity: never log, show or export it.
    std::function<bool()> serviceIsInit;
    std::function<core::ByteArray()> serviceWrite;

    // The HTTP client on the calling thread (Http::Connect without a body or
    // check): the reply's payload, an exception on failure. Default: fails.
    std::function<core::ByteArray(const core::String& url)> httpGet;
    // The game's save (AppData::SaveGame); an exception when it fails.
    // Default: fails, since no save exists yet.
    std::function<void(bool autoSave)> saveGame;
    // The game's load (AppData::LoadGame, the title's continue): 0 loaded and
    // in place, 1 the current generation damaged and the previous one held
    // for resolvePrevious (true swaps it in), 2 failed, 3 a newer version;
    // loadMessage is the title's text for 2 and 3. Defaults: fails.
    std::function<int32_t(int32_t slot)> loadGame;
    std::function<bool(bool accept)> resolvePrevious;
    std::function<core::String()> loadMessage;

    // Main::SetJingle (sound, frames to wait after it). Default: nothing.
    std::function<void(int32_t sound, int32_t wait)> setJingle;

    // The game view (GameView) while a form draws: a touch area with the
    // bounds of a frame of a common sprite set (the view draws its own arrow
    // there for ids 1, 18, 23 and 32), and a scroll-bar area of id 12, plain
    // or at a scale; its game height (SurfaceBase::GetGameHeight). Defaults:
    // nothing registered, the form hooks' game height.
    struct SpriteTouch {
        int32_t id = 0, x = 0, y = 0, seb = 0, frame = 0, value = 0;
        bool hasMargins = false;
        int32_t marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
    };
    struct ScrollTouch {
        int32_t x = 0, y = 0, w = 0, h = 0, value = 0;
        int32_t num = 0, showMax = 0, selectValueType = 0;  // the option's arguments
    };
    std::function<void(Graphics* g, const SpriteTouch& touch)> addSpriteTouch;
    std::function<void(Graphics* g, const ScrollTouch& touch)> addScrollTouch;
    std::function<void(double scale, Graphics* g, const ScrollTouch& touch)> addScaledScrollTouch;
    std::function<int32_t()> gameHeight;

    // The installed hooks; replace a hook, never clear one.
    // Inline: the floor's objects ask for it every tick.
    static StateLinks& Get() {
        static StateLinks links = Defaults();
        return links;
    }
    // Puts every default back.
    static void Reset();

  private:
    static StateLinks Defaults();
};

}  // namespace game::state
