// The house banner in the strip the game's surface manager leaves under the
// play area, on the headless host's screen: darkened over the black strip,
// plain from the frame a touch on it begins.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/Config.h"
#include "framework/resource/Storage.h"
#include "game/promotion/GameBanner.h"
#include "host/soft/Png.h"
#include "tests/game/boot/PadRig.h"
#include "tools/mkarchive/ArchiveWriter.h"

namespace sweetshop::test {
namespace {

using game::promotion::GameBanner;
using tovel::common::cfg::Config;
using tovel::vanta::util::Storage;

constexpr uint32_t kBannerRgb = 0xC87828;  // the stand-in friend banner's colour
constexpr int kStrip = 36;                 // the host's banner height

struct Strip : PadRig {
    Strip() : PadRig(Options(240, 300, kStrip)) {
        Config::ADMOB_ENABLE = true;  // the server service is not set up here
        const uint32_t abgr = 0xFF000000u | (kBannerRgb >> 16 & 255) | (kBannerRgb & 0xFF00) |
                              (kBannerRgb & 255) << 16;
        sweetshop::tools::ArchiveWriter w;
        w.Add("friend_banner.txt", std::vector<uint8_t>{'h', 'i'});
        w.Add("friend_banner_00.png",
              host::soft::EncodePng(64, 10, std::vector<uint32_t>(640, abgr)));
        const std::vector<uint8_t> bytes = w.Build();
        archive = core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size()));
        Storage::SetResourceReader(
            {[this](const core::String& name) {
                 return name == core::String(u"banner.dat") ? archive : core::ByteArray();
             },
             [](const core::String& name) { return name == core::String(u"banner.dat"); }});
        GameBanner::GetInstance()->Unload();
    }
    ~Strip() override {
        GameBanner::GetInstance()->Unload();
        Storage::SetResourceReader({});
        Config::ADMOB_ENABLE = ads;
    }
    void TestBody() override {}
    using PadRig::HostY;
    using PadRig::Rgb;
    using PadRig::rig;
    using PadRig::Run;
    using PadRig::Show;

    core::ByteArray archive;
    bool ads = Config::ADMOB_ENABLE;
};

TEST(BannerStrip, DarkenedOverTheBlackStripAndPlainFromTheFrameATouchOnItBegins) {
    Strip s;
    s.Show(core::New<ViewForm>());
    auto* banner = GameBanner::GetInstance();
    ASSERT_EQ(banner->GetY(), 300 - kStrip);
    ASSERT_EQ(banner->GetHeight(), kStrip);
    ASSERT_EQ(banner->Current(), 0);
    // 64 x 10 scaled to the strip's height: 230 wide, centred, black beside it.
    const int y = 300 - kStrip / 2;
    const uint32_t dark = s.Rgb(120, y);
    EXPECT_EQ(s.Rgb(2, y), 0u);
    EXPECT_EQ(s.Rgb(237, y), 0u);
    EXPECT_TRUE(Near(dark, 0xBC7025)) << std::hex << dark;  // 240 / 255 of the colour
    EXPECT_FALSE(Near(dark, kBannerRgb)) << std::hex << dark;

    // Frame by frame: plain from the frame the touch on it begins while it
    // lasts (the framework's first-touch test), dark again once it is gone.
    auto frames = [&](int n) {
        std::string seen;
        for (int i = 0; i < n; ++i) {
            s.Run(1);
            const uint32_t c = s.Rgb(120, y);
            seen += Near(c, kBannerRgb) ? 'P' : Near(c, dark) ? 'd' : '?';
        }
        return seen;
    };
    auto& script = s.rig.host->Script();
    script.TouchDown(s.rig.host->FrameCount() + 1, 0, 120, s.HostY(float(y)));
    script.TouchUp(s.rig.host->FrameCount() + 4, 0);
    EXPECT_EQ(frames(8), "ddPPPddd");
    // A touch that began on the play area and slides onto the banner leaves it dark.
    script.TouchDown(s.rig.host->FrameCount() + 1, 0, 120, s.HostY(100));
    script.TouchMove(s.rig.host->FrameCount() + 2, 0, 120, s.HostY(float(y)));
    script.TouchUp(s.rig.host->FrameCount() + 4, 0);
    EXPECT_EQ(frames(5), "ddddd");
}

}  // namespace
}  // namespace sweetshop::test
