// The framework's sound player on the desktop host: a packaged clip decoded at load,
// played on one of its ports, sounding through the mixer and ending on its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/resource/SoundPlayer.h"
#include "tests/host/desktop/SdlDriver.h"
#include "tools/oggclip/OggClip.h"

namespace host::desktop::testing {
namespace {

using tovel::vanta::util::SoundOGG;
using tovel::vanta::util::SoundPlayer;

TEST_F(SdlTest, SoundPlayerPlaysThroughTheMixer) {
    std::filesystem::create_directories(dir / "assets/snd");
    const auto ogg = sweetshop::tools::MakeOggClip(4410, 22050);  // 0.2 s
    std::ofstream(dir / "assets/snd/se1.ogg", std::ios::binary)
        .write(reinterpret_cast<const char*>(ogg.data()), std::streamsize(ogg.size()));
    DesktopOptions o;
    o.assetsPath = dir / "assets";
    DesktopHost& h = Open(o);
    ASSERT_TRUE(h.HasSoundDevice());
    core::HostContext::Scope scope(&h);
    tovel::common::cfg::Config::VANTA_EDITOR = false;
    SoundPlayer::ResetForTest();
    SoundPlayer::Init(false);

    auto se = SoundOGG::Load(core::String(u"snd/se1.ogg"));
    se->SetSoundType(SoundPlayer::TYPE_SE);
    SoundPlayer::GetInstance()->Play(se);
    auto source = SoundPlayer::GetInstance()->GetAudioSource(se.get());
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->IsPlaying());
    ASSERT_NE(source->Clip(), nullptr);
    EXPECT_NEAR(source->Clip()->LengthSeconds(), 0.2, 1e-9);
    // The dummy device drains in real time; the one-shot ends by itself.
    for (int i = 0; i < 200 && source->IsPlaying(); ++i) {
        SDL_Delay(10);
    }
    EXPECT_FALSE(source->IsPlaying());

    SoundPlayer::ResetForTest();
    core::Hooks::Reset();
    tovel::common::cfg::Config::ResetForTest();
}

}  // namespace
}  // namespace host::desktop::testing
