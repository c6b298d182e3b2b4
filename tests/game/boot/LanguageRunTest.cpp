// A headless run of the language switch on the framework's application
// object with test content: a language archive whose settings let the
// player switch between Japanese and English, a format list and an "xls.dat"
// with English for the title's texts. A stand-in title draws its start text
// and the language button and forwards touches to the button first, as the
// title screen does; its callback opens the end-of-game window. Frames are
// written as PNG.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "framework/core/HostContext.h"
#include "framework/core/JLocale.h"
#include "framework/input/InputHooks.h"
#include "framework/input/SurfaceManager.h"
#include "framework/input/TouchInput.h"
#include "framework/lang/Language.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/boot/LanguageForm.h"
#include "game/boot/MyFormBase.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "tests/framework/app/AppRig.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/boot/ButtonSet.h"
#include "tests/game/state/StateFixture.h"
#include "tools/mkarchive/ArchiveWriter.h"

namespace sweetshop::test {
namespace {

using game::boot::FormManager;
using game::boot::GameView;
using game::boot::LanguageForm;
using game::boot::MyFormBase;
using tovel::vanta::ui::Graphics;
using tovel::vanta::util::Language;

// Drives a language switch from a touch to a restart on a headless host and checks it by the texts
// the forms drew, by pixels of the frame and by the language in force. The fixture's constructor
// fills resources_ and ends with Start, which points the language services at that map and runs
// Init. The test pushes the title and touches its button, whose callback pushes the exit window;
// both forms append the text they drew to Shown(). A second Start then plays the next launch on
// the same fixture.
constexpr int32_t kBrown = int32_t(0xFF7A4A28u), kCream = int32_t(0xFFF4E8D0u),
                  kRed = int32_t(0xFFE03C3Cu);

// What the frames showed, in order.
std::vector<std::string>& Shown() {
    // One list serves the whole process, so the fixture's constructor must clear it or a test
    // would read entries of an earlier one.
    static std::vector<std::string> shown;
    return shown;
}

class ExitWindow : public MyFormBase {
  public:
    ExitWindow() : MyFormBase(game::state::AppData::FORMID_SUB) {}
    // The window paints only a panel from y 110 down, so the title has to stay visible beneath it;
    // the last pixel check reads the title's button at y 34 while this window is open.
    bool IsShowLowerForm() override { return true; }
    bool IsFilledScreen() override { return false; }
    void Draw(Graphics* g) override {
        MyFormBase::Draw(g);
        g->FillRect(20, 110, 200, 60, kCream);
        // Translated at each draw with the Japanese text as the key, so the wording follows the
        // language in force in that frame.
        const String text = LT(String(u"ゲームを終了します"));
        g->SetColor(kBrown);
        g->DrawString(text, 30, 130);
        Shown().push_back("exit: " + text.ToUtf8());
    }
};

class StandInTitle : public MyFormBase {
  public:
    StandInTitle() : MyFormBase(game::state::AppData::FORMID_TITLE) {}
    void Draw(Graphics* g) override {
        MyFormBase::Draw(g);
        g->FillRect(0, 0, 240, 300, kBrown);
        const String start = LT(String(u"ゲームスタート"));
        g->SetColor(kCream);
        g->DrawString(start, 70, 200);
        Shown().push_back("title: " + start.ToUtf8());
        // The callback captures this, so it must not run once the form is gone.
        LanguageForm::DrawButton(
            g, [this] { Push(core::New<ExitWindow>()); }, 20);
    }
    bool OnTouchEvent(tovel::vanta::ui::TouchEvent& e) override {
        // The button sees the event first, and the base class gets it only when the button's
        // handler returns true.
        return LanguageForm::OnButtonTouchEvent(e) && MyFormBase::OnTouchEvent(e);
    }
};

class GameSurfaces : public tovel::vanta::ui::SurfaceManagerBase {
  public:
    // Keeps the address of the view, which must outlive this object; the fixture declares view
    // before surfaces for that reason.
    explicit GameSurfaces(GameView& view) { surfaceList_.push_back(&view); }
    void AdjustSurfaceLayout() override {
        surfaceList_[0]->SetLocation(0, 0);
        surfaceList_[0]->SetSize(240, 300);
    }
    void DrawComponents(Graphics*) override {}
};

std::string Archive(const std::vector<std::pair<std::string, std::string>>& entries) {
    tools::ArchiveWriter w;
    for (const auto& [name, text] : entries)
        w.Add(name, text);
    // The archive is binary, so the string is built from the iterator range, which keeps zero
    // bytes that a C string would end at.
    const std::vector<uint8_t> b = w.Build();
    return std::string(b.begin(), b.end());
}

class LanguageRun : public ::testing::Test {
  protected:
    LanguageRun() {
        // Statics outlive a test, so what an earlier one left is reset before anything here is
        // built on it.
        rendertest::ResetRenderStatics();
        GameContext::Rebuild();
        game::state::WorldState::Reset();
        LanguageForm::ForgetProcess();
        Shown().clear();
        tovel::common::cfg::Config::LANGUAGE = Language::JAPANESE;
        rig.AppHooksDefaultFormManager();
        rig.app->update = [this] { manager->Execute(); };
        rig.app->draw = [this] { manager->OnDraw(); };
        tovel::vanta::ui::InstallInputHooks();
        tovel::vanta::ui::Canvas::GetInstance()->Init();
        tovel::vanta::ui::SetSurfaceManager(&surfaces);
        tovel::vanta::ui::TouchInput::Get().totalFrames = [this] {
            return rig.host->FrameCount() + 100;
        };
        GameView::SetInstance(&view);
        AppDataSetup setup;
        setup.store = store;
        app = AppData::Create(setup);
        app->InitSystemSaveData();
        app->SetSaveData(AppData::NewSaveData());

        // The map must be filled before Start, because readResource looks names up in it.
        resources_["language.dat"] = Archive({{"config.inf",
                                               "[language settings]\n"
                                               "code = ja-JP\npriority = 2\nflag = switch\n"
                                               "code = en-US\npriority = 1\nflag = switch\n"}});
        resources_["language_pack_format.txt"] = "text.txt,10,9\n";
        resources_["xls.dat"] = Archive(
            {{"text.txt", "ゲームスタート\tGame Start\nゲームを終了します\tThe game ends now.\n"}});
        Start();
    }
    ~LanguageRun() override {
        // The forms go first, and two frames run while the view and surfaces are still registered.
        // The pointers to them are cleared after that, since the members themselves die only after
        // this body.
        manager->RemoveAllForms();
        rig.host->Run(2);
        GameView::SetInstance(nullptr);
        tovel::vanta::ui::SetSurfaceManager(nullptr);
        tovel::vanta::ui::ResetInputHooks();
        LanguageForm::ForgetProcess();
        tovel::vanta::native::PluginHooks::Get().saveNewLanguage = [] {};
        Language::ResetForTest();
        rendertest::ResetRenderStatics();
    }
    // A start of the process: the language as it is before its set-up, its
    // seams, then the set-up of the application's start.
    void Start() {
        // The order matters: the reset comes first, the test's own services are set after
        // InstallHooks, and Init comes last so that it runs with them.
        Language::ResetForTest();
        Language::InstallHooks();
        auto& sv = Language::GetServices();
        sv.readResource = [this](const core::String& name) {
            auto it = resources_.find(name.ToUtf8());
            // An unknown name gives an empty array rather than an error.
            return it == resources_.end() ? core::ByteArray()
                                          : core::ByteArray::CopyOf(
                                                reinterpret_cast<const uint8_t*>(it->second.data()),
                                                int32_t(it->second.size()));
        };
        sv.locale = [] {
            return core::New<java::util::JLocale>(core::String(u"ja"), core::String(u"JP"));
        };
        // Stand-in art: the framework's picture set is not loaded here.
        sv.drawNewText = [](Graphics* g, float x, float y, int32_t, float) {
            g->FillRect(x + 6, y - 4, 12, 6, kRed);
        };
        // Drawn under the button's half scale, which shrinks it toward its corner.
        InstallButtonSet(-40, -40, 80, 80, &rig.host->GetGraphics(),
                         host::Color{0x30 / 255.f, 0x50 / 255.f, 0xC0 / 255.f, 1});
        Language::Init();
    }
    void SavePng(const std::string& name) {
        rig.host->SaveFramePng(rig.dir.path() + "/" + name);
        // A second copy is written only when the variable is set; it must name an existing
        // directory.
        if (const char* keep = std::getenv("SWEETSHOP_KEEP_PNG"))
            rig.host->SaveFramePng(std::string(keep) + "/" + name);
    }
    uint32_t Rgb(int x, int y) {
        const auto& s = rig.host->Renderer().Screen().surface();
        // Rows are stored in the opposite order to y, hence the flip, and red sits in the lowest
        // byte. A pixel 0xFFC05030 gives 0x30, 0x50 and 0xC0 in turn and returns 0x3050C0, without
        // alpha. Coordinates are not checked against the surface.
        const uint32_t rgba = s.pixels[size_t(s.height - 1 - y) * size_t(s.width) + size_t(x)];
        return (rgba & 255) << 16 | ((rgba >> 8) & 255) << 8 | ((rgba >> 16) & 255);
    }

    apptest::Rig rig;
    // Needs rig.host, so it follows rig, and it precedes the members that are created under this
    // host context. Destruction runs in reverse.
    core::HostContext::Scope scope{rig.host.get()};
    core::Ref<FormManager> manager = core::New<FormManager>();
    GameView view;
    GameSurfaces surfaces{view};
    Ref<MemoryStore> store = core::New<MemoryStore>();
    Ref<AppData> app;
    std::map<std::string, std::string> resources_;
};

TEST_F(LanguageRun, TheButtonSwitchesToEnglishAndTheNextStartKeepsIt) {
    manager->Push(core::New<StandInTitle>());
    rig.host->Run(6);
    SavePng("language-title-ja.png");
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was drawn.
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown().back(), "title: ゲームスタート");
    EXPECT_EQ(Rgb(210, 10), 0x3050C0u) << "the button";
    EXPECT_EQ(Rgb(231, 34), 0xE03C3Cu) << "its new mark";

    // The picker's answer is set before the touch, because the picker opens inside the frames that
    // Run advances.
    rig.host->Phone().AnswerLanguage({1, ""});
    // Touch y counts from the bottom while Rgb counts from the top, so height minus 10 hits the
    // spot that Rgb(210, 10) reads.
    const float buttonY = float(rig.host->GetScreen().Height() - 10);
    rig.host->Script().TouchDown(rig.host->FrameCount(), 0, 210, buttonY);
    rig.host->Run(3);
    EXPECT_NE(Rgb(210, 10), 0x3050C0u) << "held, the button is lit";
    rig.host->Script().TouchUp(rig.host->FrameCount(), 0);
    rig.host->Run(8);
    SavePng("language-exit-en.png");
    EXPECT_EQ(Language::Get(), Language::ENGLISH);
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown().back(), "exit: The game ends now.");
    EXPECT_EQ(Rgb(231, 34), 0x3050C0u) << "the mark went with the picker";

    // The next start comes up in English.
    manager->RemoveAllForms();
    // The locale still answers ja-JP and the archive is the same, so English can come only from
    // what the switch left behind.
    Start();
    // Drops the texts of the first launch, so the last entry must come from the new title.
    Shown().clear();
    manager->Push(core::New<StandInTitle>());
    rig.host->Run(6);
    SavePng("language-title-en.png");
    EXPECT_EQ(Language::Get(), Language::ENGLISH);
    EXPECT_EQ(Shown().back(), "title: Game Start");
}

}  // namespace
}  // namespace sweetshop::test
