// The start-up list: with the game started on the headless host, each seam
// of the lower layers answers through the layer that owns it, with what only
// that layer can know, never through its default.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/app/AppHooks.h"
#include "framework/app/MyConfig.h"
#include "framework/core/Hooks.h"
#include "framework/net/WebBox.h"
#include "framework/resource/AssetReader.h"
#include "framework/resource/JarInflater.h"
#include "game/boot/MyFormBase.h"
#include "game/boot/SubFormBase.h"
#include "game/state/ShopSounds.h"
#include "game/windows/SubForm.h"
#include "game/windows/manage/ShopWindows.h"
#include "tests/game/main/GameRun.h"

namespace sweetshop::test {
namespace {

using core::Ref;
using core::String;

struct Seam {
    const char* name;
    std::function<bool()> answersThroughItsLayer;
};

TEST(StartUp, EverySeamAnswersThroughItsLayer) {
    Assets assets;
    GameRun run(assets, {});
    ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_TITLE; }));
    core::Hooks& h = core::Hooks::Get();
    auto& app = tovel::vanta::ui::AppHooks::Get();
    const Ref<core::Object> xls = core::New<tovel::vanta::util::JarInflater>(h.readRecord(1, 0));
    const std::vector<Seam> seams = {
        // wave 1: records, storage, assets, archives
        {"readRecord (RecordStore)", [&] { return h.readRecord(1, 0).Length() > 0; }},
        {"storageRead (Storage over AssetReader)",
         [&] { return h.storageRead(3, false, String(u"title.dat")).Length() > 0; }},
        {"jarGetData (JarInflater)",
         [&] { return h.jarGetData(xls, String(u"manual.txt")).Length() > 0; }},
        {"jarExist (JarInflater)",
         [&] {
             return !h.jarExist(xls, String(u"none.txt")) && h.jarExist(xls, String(u"manual.txt"));
         }},
        // images: decoded by the host's codecs, not left as 1 x 1 stand-ins
        {"loadImage, decodeImage (Image)",
         [] {
             const auto& com = AppData::Context().resCom_;
             return com && com->img.size() > 0 && com->img[0] && com->img[0]->GetWidth() > 1;
         }},
        {"newResourceManager (ResourceManager)", [&] { return bool(h.newResourceManager()); }},
        // text tables
        {"textTableRegist, textTableGet (TextTable)",
         [&] {
             const int32_t id = h.textTableRegist(String(u"菓子"));
             return id >= 0 && h.textTableGet(id).ToUtf8() == "菓子";
         }},
        // language
        {"japanese (Language)", [&] { return h.japanese(); }},
        {"AssetReader language hooks (Language)",
         [] { return bool(tovel::vanta::util::AssetReader::GetLanguageHooks().folder); }},
        {"isRootApplication (ApplicationManager)", [&] { return h.isRootApplication(); }},
        // application hooks of the subsystems
        {"frameworkResource (Razeduda)", [&] { return bool(app.frameworkResource()); }},
        {"loadResourceSet (ResourceManager)", [&] { return bool(app.loadResourceSet); }},
        // the game's links
        {"commonSprites (the common set)",
         [] { return game::util::detail::CommonSprites(4).seb != nullptr; }},
        {"manualTexts (the boot's manual)",
         [] { return game::windows::SubForm::ManualPages().Length() > 0; }},
        // the web view's page display: the older bridge answers hidden off
        // the phone, where the link's own answer is shown
        {"WebBoxPluginLink (WebBoxPlugin, WebBoxPluginOld)",
         [] {
             auto& web = tovel::vanta::net::WebBoxPluginLink::Get();
             return web.visible(false) && !web.visible(true);
         }},
        {"PlaySound (the sound set the boot loaded)",
         [] {
             game::state::PlaySound(9);
             return game::state::IsSoundPlaying(9);
         }},
    };
    for (const Seam& s : seams)
        EXPECT_TRUE(s.answersThroughItsLayer()) << s.name;
}

// The developer switches follow the game's own configuration: off as the
// game ships, even though the framework's defaults have them on.
TEST(StartUp, TheGamesConfigurationDecidesTheDeveloperSwitches) {
    using tovel::common::cfg::Config;
    struct Restore {
        ~Restore() { cfg::MyConfig::DEBUG = false; }
    } restore;
    Assets assets;
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "a developer build" : "as it ships");
        cfg::MyConfig::DEBUG = debug;
        GameRun run(assets);
        ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_TITLE; }));
        EXPECT_EQ(Config::DEBUG, debug);
        EXPECT_EQ(Config::PRINT, debug);
        EXPECT_EQ(Config::DEBUG_CMD, debug);
        EXPECT_EQ(Config::SHOW_DEBUG, debug);
        EXPECT_EQ(Config::SHOW_FPS, debug);
    }
}

}  // namespace
}  // namespace sweetshop::test
