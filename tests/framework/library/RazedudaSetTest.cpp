// The framework set the content step built: loaded by the application at
// start from the packaged assets, with every animation and image its users
// draw, and one frame of the standard pictures drawn from it (written to
// library_frame.png in the test's folder, or to $SWEETSHOP_LIBRARY_FRAME).

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "framework/library/Razeduda.h"
#include "framework/render/Font.h"
#include "framework/resource/AssetReader.h"
#include "framework/resource/JarInflater.h"
#include "framework/text/Balloon.h"
#include "framework/text/TextDrawing.h"
#include "framework/text/TextLayout.h"
#include "tests/framework/app/AppRig.h"
#include "tests/framework/library/LibraryRig.h"

namespace librarytest {
namespace {

using tovel::vanta::util::AssetReader;
using tovel::vanta::util::JarInflater;

void ResetResourceLayer() {
    Razeduda::ResetForTest();
    AssetReader::ResetForTest();
    JarInflater::ResetForTest();
    ResourceManager::ResetStatics();
}

TEST(RazedudaSet, TheApplicationLoadsItAtStartWithWhatItsUsersDraw) {
    ResetResourceLayer();
    host::headless::HeadlessOptions options;
    options.assetsPath = SWEETSHOP_ASSETS_DIR;
    apptest::Rig rig(options, [](apptest::Rig&) {
        tovel::vanta::ui::Image::InstallHooks();  // the pictures decode
        AssetReader::InstallHooks();
        ResourceManager::InstallHooks();
        Razeduda::InstallHooks();
    });
    rig.host->Run(0);
    const core::Ref<ResourceManager> set = Razeduda::resource();
    ASSERT_TRUE(set);
    EXPECT_EQ(rig.app->GetResource().get(), set.get());

    struct Anim {
        int32_t index, frames, layers;
    } anims[] = {
        {Razeduda::BUTTON_LANGUAGE, 2, 2}, {Razeduda::CONNECTING_BG, 1, 1},
        {Razeduda::CONNECTING_ANIM, 1, 1}, {Razeduda::BALLOON, 10, 1},
        {Razeduda::BUTTON_CANCEL, 2, 1},   {Razeduda::RANKING, 2, 1},
        {Razeduda::LINKED, 1, 1},          {Razeduda::UNLINKED, 1, 1},
        {Razeduda::SAFEAREA_BG, 1, 1},     {Razeduda::IPHONEX, 7, 1},
        {Razeduda::SCREEN_CURSOR, 2, 4},   {Razeduda::BUTTON_MIGRATION, 2, 1},
        {Razeduda::DATA_TRANSFER, 2, 1},   {Razeduda::BUTTONS_SWITCH, 30, 2},
        {Razeduda::WINDOW, 4, 12},         {Razeduda::PRIVACY_POLICY, 2, 1},
        {Razeduda::CURRENCY_POLICY, 4, 1}, {Razeduda::AUTO_SAVE, 1, 1},
        {Razeduda::TOVELKUN, 1, 1},        {Razeduda::BUTTONS_PS4, 30, 2},
        {Razeduda::EMOJI, 1, 1},           {Razeduda::NEW, 16, 1},
    };
    ASSERT_EQ(Razeduda::seb().Length(), 22);
    for (const Anim& a : anims) {
        SCOPED_TRACE(a.index);
        const auto& seb = Razeduda::seb()[a.index];
        ASSERT_TRUE(seb);
        EXPECT_EQ(seb->GetMaxFrame(), a.frames);
        EXPECT_EQ(seb->GetLayersNum(), a.layers);
        for (int f = 0; f < a.frames; ++f)
            EXPECT_GT(seb->GetBoundingRect(f)[2], 0) << "frame " << f;  // every frame shows
    }
    // The wheel and the gamepad icons turn or sit about their origin.
    EXPECT_EQ(Razeduda::ConnectingAnim()->GetBoundingRect(0)[0], -16);
    EXPECT_EQ(Razeduda::ButtonsSwitch()->GetBoundingRect(5)[0], -24);
    EXPECT_EQ(Razeduda::ButtonsPs4()->GetBoundingRect(29)[2], 48);
    // The balloon's corners and the window's nine pieces span their boxes.
    EXPECT_EQ(Razeduda::Balloon()->GetBoundingRect(0)[2], 8);
    EXPECT_EQ(Razeduda::Balloon()->GetBoundingRect(6)[3], 10);
    EXPECT_EQ(Razeduda::Window()->GetBoundingRect(1)[3], 24);

    struct Img {
        int32_t index, w, h;
    } images[] = {
        {Razeduda::SAFEAREA_BG, 32, 32}, {16, 256, 294}, {Razeduda::IMG_TOUCH_EFFECT, 80, 80}};
    ASSERT_GE(Razeduda::img().Length(), 26);
    for (int i = 0; i < 26; ++i)
        EXPECT_TRUE(Razeduda::img()[i]) << i;
    for (const Img& im : images) {
        EXPECT_GE(Razeduda::img()[im.index]->GetWidth(), im.w) << im.index;
        EXPECT_GE(Razeduda::img()[im.index]->GetHeight(), im.h) << im.index;
    }
    // Unused for longer than their 40 frames, the pictures stay drawable:
    // nothing could load them again.
    tovel::common::cfg::Config::checkCount_ += 100;
    tovel::vanta::ui::Image::UnuseExpirationImages();
    for (int i = 0; i < 26; ++i)
        EXPECT_FALSE(Razeduda::img()[i]->IsDisposed()) << i;
    for (const auto& image : Razeduda::img())
        image->Dispose();
    ResetResourceLayer();
}

std::vector<uint8_t> BuiltSet() {
    std::ifstream in(std::string(SWEETSHOP_ASSETS_DIR) + "/Data/razeduda", std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

TEST(RazedudaSet, AFrameOfTheStandardPictures) {
    Rig rig;
    ResetResourceLayer();
    JarInflater::InstallHooks();
    Font::ResetForTest();  // first: the text layers install themselves into Font
    TextLayout::ResetForTest();
    TextDrawing::ResetForTest();
    Balloon::ResetForTest();
    TextDrawing::Install();
    Razeduda::InstallHooks();
    Graphics::SetAutoTextLayout(true);  // mark-up in texts, as the game runs
    const auto bytes = BuiltSet();
    ASSERT_FALSE(bytes.empty());
    auto set = core::New<ResourceManager>();
    set->Load(core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size())), 3);
    Razeduda::resource(set);

    rig.surface.paint = [](Graphics& g) {
        g.FillRect(0, 0, 240, 300, int32_t(0xFF303848));
        SebGraphics sg(g);
        Razeduda::Window()->Draw(sg, 16, 40, 0, -1);  // the nine-piece box and its title bar
        Razeduda::DrawConnectingAnim(g, 190, 70, true);
        Balloon balloon(core::String(u"ふきだし"), Balloon::COLOR_BLUE);
        balloon.Draw(g, 120, 150);
        g.SetColor(Graphics::WHITE);
        g.DrawString(core::String(u"決定 <btn=3> OK"), 16, 190);
        Razeduda::DrawButtons(g, 200, 196, 3, -1, true);  // the icon that tag stands for
        Razeduda::DrawPrivacyPolicy(g, 16, 250, Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
        Razeduda::DrawNewText(g, 150, 250, 0, 1.0f);
    };
    for (int i = 0; i < 3; ++i) {
        rig.now += 1000;
        rig.Frame();
    }
    rig.host.SaveFramePng(rig.dir.path() + "/library_frame.png");
    if (const char* out = std::getenv("SWEETSHOP_LIBRARY_FRAME"))
        rig.host.SaveFramePng(out);
    const uint32_t back = 0x303848;
    // The window's centre piece, the wheel, the privacy button and the icon show.
    EXPECT_NE(rig.Rgb(16 + 16, 40 + 16), back);
    EXPECT_NE(rig.Rgb(190, 70), back);
    EXPECT_NE(rig.Rgb(16 + 36, 250 + 10), back);
    EXPECT_NE(rig.Rgb(200, 196), back);
    // The same icon inside the laid-out text, at a quarter of its size in the
    // space between "決定" and "OK": the grey the set gives the icons.
    int icon = 0;
    for (int y = 188; y < 206; ++y)
        for (int x = 44; x < 57; ++x)
            icon += rig.Rgb(x, y) == 0x303030u;
    EXPECT_GT(icon, 40);
    EXPECT_EQ(rig.surface.GetComponentLength(), 1);

    for (const auto& image : set->img)
        if (image)
            image->Dispose();
    ResetResourceLayer();
    TextDrawing::ResetForTest();
    TextLayout::ResetForTest();
    Font::ResetForTest();
    Balloon::ResetForTest();
}

}  // namespace
}  // namespace librarytest
