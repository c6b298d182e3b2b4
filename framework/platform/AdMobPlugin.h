#pragma once
// The static bridge to the plug-in's ad classes: the banner view and the
// full-screen (interstitial) ads. The handles it gives are opaque phone-side
// objects owned by the caller, who hands them back on later calls.

#include <atomic>
#include <cstdint>

#include "framework/core/PhoneSide.h"
#include "framework/core/String.h"

namespace tovel::vanta::native {

class AdMobPlugin {
  public:
    AdMobPlugin() = delete;

    static constexpr const char* ADMOBVIEW_CLASS = "tovel.android.plugin.ad.AdMobView";
    static constexpr const char* INTERSTITIAL_CLASS = "tovel.android.plugin.ad.Interstitial";

    static void Init();
    // Records the size code in every environment; null off the phone.
    static core::Ref<core::JavaObject> CreateAdMobView(int32_t adSize, const core::String& adUnitId,
                                                       int32_t location);
    // Removes the phone's banner even for a null handle, then lets the handle go.
    static void RemoveAdMobView(core::Ref<core::JavaObject>& view);
    static void Start(const core::Ref<core::JavaObject>& view);
    static bool IsStart(const core::Ref<core::JavaObject>& view);
    static bool IsLoad(const core::Ref<core::JavaObject>& view);
    // Null off the phone and when the phone's request fails.
    static core::Ref<core::JavaObject> LoadInterstitialAd(const core::String& adUnitId);
    // -1 (none) off the phone.
    static int32_t GetInterstitialAdState(const core::Ref<core::JavaObject>& request);
    static void ShowInterstitialAd(const core::Ref<core::JavaObject>& request);
    static void SetWeakOmit(bool flag) { weakOmit_.store(flag); }

    // The size code of the last banner asked for.
    static int32_t AdSize() { return adSize_.load(); }
    static void ResetForTest();

  private:
    static inline std::atomic<int32_t> adSize_{0};
    static inline std::atomic<bool> weakOmit_{false};
};

}  // namespace tovel::vanta::native
