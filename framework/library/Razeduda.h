#pragma once
// The framework's own resource set ("razeduda", packaged beside the game)
// and the standard indicators and buttons drawn from it: the connecting
// spinner, the privacy-policy and payment-notice buttons, the auto-save
// indicator, gamepad icons, the "new" label and the tap ripple.
//
// The getters do not check: before the set is loaded they fail, and an
// index beyond the set's arrays is the array's index error.

#include <cstdint>

#include "framework/core/Object.h"
#include "framework/resource/ResourceManager.h"

namespace tovel::vanta::ui {
class Graphics;
class Seb;
}  // namespace tovel::vanta::ui

namespace R::Library {

class Razeduda {
  public:
    Razeduda() = delete;
    using Graphics = tovel::vanta::ui::Graphics;
    using Seb = tovel::vanta::ui::Seb;
    using ResourceManager = tovel::vanta::ui::ResourceManager;

    static constexpr int32_t BUTTON_LANGUAGE = 0, CONNECTING_BG = 1, CONNECTING_ANIM = 2,
                             BALLOON = 3, BUTTON_CANCEL = 4, RANKING = 5, LINKED = 6, UNLINKED = 7,
                             SAFEAREA_BG = 8, IPHONEX = 9, SCREEN_CURSOR = 10,
                             BUTTON_MIGRATION = 11, DATA_TRANSFER = 12, BUTTONS_SWITCH = 13,
                             WINDOW = 14, PRIVACY_POLICY = 15, CURRENCY_POLICY = 16, AUTO_SAVE = 17,
                             TOVELKUN = 18, BUTTONS_PS4 = 19, EMOJI = 20, NEW = 21;
    static constexpr int32_t SCREEN_CURSOR_WINDOW = 0, SCREEN_CURSOR_FINGER = 1,
                             SCREEN_CURSOR_TOVELKUN = 2, SCREEN_CURSOR_TOVELKUN_PS4 = 3;
    static constexpr int32_t IMG_TOUCH_EFFECT = 25;
    // Touch values of the two buttons' areas.
    static constexpr int32_t TOUCH_PRIVACY_POLICY = 310, TOUCH_CURRENCY_POLICY = 561;

    static core::Ref<Seb> ButtonLanguage() { return At(BUTTON_LANGUAGE); }
    static core::Ref<Seb> ConnectingBg() { return At(CONNECTING_BG); }
    static core::Ref<Seb> ConnectingAnim() { return At(CONNECTING_ANIM); }
    static core::Ref<Seb> Balloon() { return At(BALLOON); }
    static core::Ref<Seb> ButtonCancel() { return At(BUTTON_CANCEL); }
    static core::Ref<Seb> Ranking() { return At(RANKING); }
    static core::Ref<Seb> Linked() { return At(LINKED); }
    static core::Ref<Seb> Unlinked() { return At(UNLINKED); }
    static core::Ref<Seb> SafeareaBg() { return At(SAFEAREA_BG); }
    static core::Ref<Seb> IPhoneX() { return At(IPHONEX); }
    static core::Ref<Seb> ScreenCursor() { return At(SCREEN_CURSOR); }
    static core::Ref<Seb> ButtonMigration() { return At(BUTTON_MIGRATION); }
    static core::Ref<Seb> DataTransfer() { return At(DATA_TRANSFER); }
    static core::Ref<Seb> ButtonsSwitch() { return At(BUTTONS_SWITCH); }
    static core::Ref<Seb> Window() { return At(WINDOW); }
    static core::Ref<Seb> PrivacyPolicy() { return At(PRIVACY_POLICY); }
    static core::Ref<Seb> CurrencyPolicy() { return At(CURRENCY_POLICY); }
    static core::Ref<Seb> AutoSave() { return At(AUTO_SAVE); }
    static core::Ref<Seb> Tovelkun() { return At(TOVELKUN); }
    static core::Ref<Seb> ButtonsPs4() { return At(BUTTONS_PS4); }
    static core::Ref<Seb> Emoji() { return At(EMOJI); }
    static core::Ref<Seb> NewText() { return At(NEW); }

    static const ResourceManager::SebArray& seb();
    static const tovel::vanta::ui::SebImages& img();
    static const ResourceManager::SoundArray& sound();
    static core::Ref<ResourceManager> resource();
    static void resource(const core::Ref<ResourceManager>& set);

    static void DrawConnectingAnim(Graphics& g, bool bg);
    static void DrawConnectingAnim(Graphics& g, int32_t x, int32_t y, bool bg);
    static void DrawPrivacyPolicy(Graphics& g, int32_t x, int32_t y, int32_t anchor);
    static void DrawPrivacyPolicy(Graphics& g, int32_t x, int32_t y, int32_t touchId,
                                  int32_t anchor);
    static void DrawCurrencyPolicy(Graphics& g, int32_t x, int32_t y, int32_t style,
                                   int32_t anchor);
    static void DrawCurrencyPolicy(Graphics& g, int32_t x, int32_t y, int32_t style,
                                   int32_t touchId, int32_t anchor);
    // The spinner's step count (12 a turn).
    static int32_t ConnectingFrame();
    static void SetAutoSavePosition(int32_t x, int32_t y);
    static void DrawAutoSaveAnim(Graphics& g, bool bg, bool scaling);
    static void DrawButtons(Graphics& g, int32_t x, int32_t y, int32_t buttonFrame, int32_t layer,
                            bool autoKeyReverse);
    static void _drawButtons(Graphics& g, int32_t x, int32_t y, int32_t buttonFrame, int32_t layer,
                             bool autoKeyReverse);
    static void DrawNewText(Graphics& g, float x, float y, int32_t frame, float scale);
    static void DrawTouchEffect(Graphics& g, float x, float y, int32_t frame, int32_t maxFrame);

    // The pages the two buttons open.
    static core::String PrivacyPolicyUrl();
    static core::String SettlementUrl();

    // The application's start step: loads "razeduda" from the packaged
    // resources, puts its images under the 40-frame expiry and keeps the
    // first set so loaded.
    static void LoadFrameworkResources();
    // Puts the set behind the application's start step and GetResource, and
    // its pictures behind the balloon, the text's button icons, the tap
    // ripple, the loading spinner and the surface overlays.
    static void InstallHooks();
    // No set, every counter at 0.
    static void ResetForTest();

  private:
    static core::Ref<Seb> At(int32_t index);
};

}  // namespace R::Library
