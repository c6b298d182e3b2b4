#pragma once
// The house banner in the ad strip below the play area: the friend banner
// first, then the makers' park banners in turn every 20 seconds while the ad
// network's banner is not on screen. It also starts the ad network's view
// 10 seconds after it was made.

#include <cstdint>

#include "framework/core/JRandom.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "framework/input/Surface.h"

namespace tovel::vanta::ui {
class Image;
}

namespace game::promotion {

class GameBanner final : public tovel::vanta::ui::SurfaceBase {
  public:
    static constexpr int32_t kBanners = 6;
    static constexpr const char16_t* FILENAMES[kBanners] = {
        u"friend_banner_00.png", u"park_banner_00.png", u"park_banner_01.png",
        u"park_banner_02.png",   u"park_banner_03.png", u"park_banner_04.png"};
    static constexpr int64_t kAdViewDelayMillis = 10000;
    static constexpr int64_t kRotateMillis = 20000;

    // The surface, made on the first call.
    static GameBanner* GetInstance();
    // The surface and its picture gone; the next start-up makes its own.
    // Nothing calls it; the tests' next start-up in one process does.
    static void ForgetProcess();

    void Draw(tovel::vanta::ui::Graphics* g) override;
    bool Visible();
    void Load();
    void Unload();
    void OnTouchEvent(tovel::vanta::ui::TouchEvent& evt) override;
    bool IsGameSurface() override { return false; }
    void RotateClear() override {}
    core::String SurfaceName() const override { return core::String(u"GameBanner"); }

    int32_t Current() const { return current_; }
    static tovel::vanta::ui::Image* Picture() { return image_.get(); }
    const core::String& FriendBannerText() const { return friendBanner_; }

  private:
    GameBanner();

    static inline core::Ref<tovel::vanta::ui::Image> image_;

    int32_t current_ = -1;
    int64_t currentBeginTime_ = 0;
    int64_t showBeginTime_ = 0;
    java::util::JRandom random_;
    bool useAdmob_ = true;
    core::String friendBanner_;
};

}  // namespace game::promotion
