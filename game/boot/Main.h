#pragma once
// The game's application object: the start-up state and the boot form, then
// once per frame the form stack at the game's rate, the real-time trips, the
// music pause after a jingle, and what to do with an exception that escapes
// a form: an error log entry, a dialog, and an orderly end or the support
// screen. Everything here runs on the UI thread.

#include <cstdint>
#include <exception>
#include <functional>

#include "framework/app/FormBase.h"
#include "framework/app/IApplication.h"
#include "framework/resource/SoundBase.h"

namespace game::boot {

class Main : public tovel::vanta::ui::IApplication {
  public:
    static constexpr int32_t VIEW_WIDTH = 240;
    static constexpr int32_t VIEW_HEIGHT = 300;
    static constexpr int32_t ERROR_LOG_MAX = 10240;
    static constexpr int32_t KEY_4 = 16;
    static constexpr int32_t KEY_ASTERISK = 1024;
    static constexpr int32_t KEY_POUND = 2048;

    Main();
    ~Main() override;

    static Main* GetInstance();
    tovel::vanta::ui::FormManagerLink* GetFormManager() override;
    // The game's build configuration (cfg::MyConfig): the creation step copies
    // it over the framework's defaults, whose developer switches are on.
    const tovel::common::cfg::Config::Fields* GetConfigClass() override;

    // While a jingle is stored the music is silent; null puts it back at the
    // player's level.
    static void SetJingle(const core::Ref<tovel::vanta::util::SoundBase>& sound, int32_t wait);
    // Nothing calls it.
    static core::Ref<tovel::vanta::util::SoundBase> GetJingle();
    // Forgets the jingle. Nothing calls it; the tests do.
    static void ResetJingle();

    // Record 0 of store 1 into the soft-label and text tables; an unreadable
    // archive changes neither, a missing entry leaves its table.
    static void LoadTextTables();
    // What follows an exception that escaped a form (see the cases).
    void HandleUpdateException(std::exception_ptr e);

  protected:
    void OnCreate() override;
    void OnResume() override {}
    void OnSuspend() override {}
    void OnUpdate() override;
    void OnDraw() override;
    void OnDestroy() override;

  private:
    void JinglePause();
};

}  // namespace game::boot
