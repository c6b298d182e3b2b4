// A headless run of the game's forms on the framework's application object:
// the shop screen and a settings form over it under the game's form
// manager, drawn through the game view. A tap on a level box changes the
// music level; the back key at the top asks the quit question, which saves.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "framework/app/Dialog.h"
#include "framework/app/FormManagerAppLink.h"
#include "framework/core/HostContext.h"
#include "framework/input/InputHooks.h"
#include "framework/input/SurfaceManager.h"
#include "framework/input/TouchInput.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/resource/SoundPlayer.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/boot/MyFormBase.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "tests/framework/app/AppRig.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/state/StateFixture.h"

namespace sweetshop::test {
namespace {

using game::boot::FormManager;
using game::boot::GameView;
using game::boot::MyFormBase;
using tovel::vanta::ui::Graphics;

// The shop: a green floor with a brown counter.
class ShopForm : public MyFormBase {
  public:
    ShopForm() : MyFormBase(AppData::FORMID_GAME) {}
    // The colours are ARGB values above the int32_t range, hence the unsigned literals with a
    // cast. The test samples the green to see that this form is drawn below the settings.
    void Draw(Graphics* g) override {
        MyFormBase::Draw(g);
        g->FillRect(0, 0, 240, 300, int32_t(0xFF3A7D44u));
        g->FillRect(20, 200, 200, 40, int32_t(0xFF7A4A28u));
    }
};

// Settings: five music level boxes, the chosen ones lit; each box is a touch
// command carrying its level.
class SettingsForm : public MyFormBase {
  public:
    SettingsForm() : MyFormBase(AppData::FORMID_RANK) {}
    // Together with IsFilledScreen being false, this keeps the shop visible around the panel.
    bool IsShowLowerForm() override { return true; }
    bool IsFilledScreen() override { return false; }
    // Reads the level anew and registers the boxes again on each draw, so a changed level shows in
    // the next frame. At level 4 the boxes 0 to 3 are lit and box 4 is grey. Box i carries i + 1,
    // so the second box stands for level 2.
    void Draw(Graphics* g) override {
        MyFormBase::Draw(g);
        g->FillRect(30, 60, 180, 80, int32_t(0xFFF4E8D0u));
        const int32_t level = GetTouchValue(GameView::VALUE_BGM_VOLUME, 0);
        for (int32_t i = 0; i < 5; ++i) {
            const auto& area =
                AddTouch(g, BoxX(i), 90, 24, 24,
                         MyFormBase::TouchCommand{GameView::ID_DLGSEL,
                                                  Tv(GameView::VALUE_BGM_VOLUME, i + 1), 1});
            // Filled from the rectangle AddTouch returned, so the box on screen and the area that
            // takes the tap are the same.
            g->FillRect(float(area[0]), float(area[1]), float(area[2]), float(area[3]),
                        i < level ? int32_t(0xFFE03C3Cu) : int32_t(0xFF808080u));
        }
    }
    // Left edges are 45, 77, 109, 141 and 173. With boxes 24 wide this leaves gaps of 8, and
    // adding 12 gives a box's middle.
    static int32_t BoxX(int32_t i) { return 45 + i * 32; }
};

class GameSurfaces : public tovel::vanta::ui::SurfaceManagerBase {
  public:
    // Keeps a plain pointer and does not own the view, so the view must outlive this manager.
    explicit GameSurfaces(GameView& view) { surfaceList_.push_back(&view); }
    void AdjustSurfaceLayout() override {
        surfaceList_[0]->SetLocation(0, 0);
        surfaceList_[0]->SetSize(240, 300);
    }
    void DrawComponents(Graphics*) override {}
};

// The game's forms wired to a headless application. Member order matters: the host scope follows
// the rig it points into, and the view is declared before the surfaces that refer to it.
class HeadlessRun : public ::testing::Test {
  protected:
    // Clears render statics, context and world state left by earlier tests before anything is
    // built on them. The hooks, surfaces and view are in place before a test runs its first frame,
    // and the save data exists before a form reads a level.
    HeadlessRun() {
        rendertest::ResetRenderStatics();
        GameContext::Rebuild();
        game::state::WorldState::Reset();
        rig.AppHooksDefaultFormManager();
        rig.app->update = [this] { manager->Execute(); };
        rig.app->draw = [this] { manager->OnDraw(); };
        tovel::vanta::ui::InstallInputHooks();
        tovel::vanta::ui::Canvas::GetInstance()->Init();
        tovel::vanta::ui::SetSurfaceManager(&surfaces);
        // Touch timing follows the host's frame counter, shifted by 100, so it advances only as
        // the test runs frames.
        tovel::vanta::ui::TouchInput::Get().totalFrames = [this] {
            return rig.host->FrameCount() + 100;
        };
        GameView::SetInstance(&view);
        AppDataSetup setup;
        setup.store = store;
        app = AppData::Create(setup);
        app->InitSystemSaveData();
        app->SetSaveData(AppData::NewSaveData());
    }
    // Forms are removed first and two more frames run while the view and hooks are still
    // installed. Only then are the global pointers to this fixture's members cleared, before the
    // members themselves go.
    ~HeadlessRun() override {
        manager->RemoveAllForms();
        rig.host->Run(2);
        GameView::SetInstance(nullptr);
        tovel::vanta::ui::SetSurfaceManager(nullptr);
        tovel::vanta::ui::ResetInputHooks();
        rendertest::ResetRenderStatics();
    }
    void SavePng(const std::string& name) {
        rig.host->SaveFramePng(rig.dir.path() + "/" + name);
        if (const char* keep = std::getenv("SWEETSHOP_KEEP_PNG"))
            rig.host->SaveFramePng(std::string(keep) + "/" + name);
    }
    // Rows are stored bottom up, so y counted from the top is flipped: y 0 reads row height - 1.
    // Red sits in the lowest byte, so a pixel 0xFF447D3A comes back as 0x3A7D44 with alpha
    // dropped.
    uint32_t Rgb(int x, int y) {
        const auto& s = rig.host->Renderer().Screen().surface();
        const uint32_t rgba = s.pixels[size_t(s.height - 1 - y) * size_t(s.width) + size_t(x)];
        return (rgba & 255) << 16 | ((rgba >> 8) & 255) << 8 | ((rgba >> 16) & 255);
    }

    apptest::Rig rig;
    core::HostContext::Scope scope{rig.host.get()};  // Canvas asks for the screen before the start
    core::Ref<FormManager> manager = core::New<FormManager>();
    GameView view;
    GameSurfaces surfaces{view};
    Ref<MemoryStore> store = core::New<MemoryStore>();
    Ref<AppData> app;
};

TEST_F(HeadlessRun, ATapSetsTheMusicLevelAndBackAsksToQuit) {
    // Set before the first frame, so that the first picture already shows four lit boxes.
    app->SetSysInt(AppData::SYSSAVEI_BGM_LEVEL, 4);
    manager->Push(core::New<ShopForm>());
    auto settings = core::New<SettingsForm>();
    manager->Push(settings);
    rig.host->Run(6);  // the application starts with the forms already pushed
    ASSERT_TRUE(settings->IsAlive());
    SavePng("forms-level4.png");
    // The boxes span y 90 to 114, so 102 is their middle row.
    EXPECT_EQ(Rgb(SettingsForm::BoxX(3) + 12, 102), 0xE03C3Cu);  // lit
    EXPECT_EQ(Rgb(SettingsForm::BoxX(4) + 12, 102), 0x808080u);  // not lit
    EXPECT_EQ(Rgb(5, 250), 0x3A7D44u);                           // the shop shows below

    auto& script = rig.host->Script();
    // Scripted taps count y from the bottom of the screen, unlike the drawing and Rgb, so row 102
    // is turned round.
    const float y = float(rig.host->GetScreen().Height() - 102);
    // x is 77 + 12 = 89, inside the second box, whose value is level 2.
    script.Tap(rig.host->FrameCount(), float(SettingsForm::BoxX(1) + 12), y);
    rig.host->Run(6);
    EXPECT_EQ(app->GetSysInt(AppData::SYSSAVEI_BGM_LEVEL), 2);
    auto player = tovel::vanta::util::SoundPlayer::GetInstance();
    // This 102 is the player's volume for level 2 and has nothing to do with the row 102 sampled
    // above.
    EXPECT_EQ(player->GetVolume(0), 102);
    EXPECT_FALSE(player->IsMute(0));
    SavePng("forms-level2.png");
    EXPECT_EQ(Rgb(SettingsForm::BoxX(1) + 12, 102), 0xE03C3Cu);
    EXPECT_EQ(Rgb(SettingsForm::BoxX(2) + 12, 102), 0x808080u);

    // The answer is queued before the key press, so it is waiting when the quit question comes up.
    rig.host->Phone().AnswerDialog(tovel::vanta::ui::Dialog::BUTTON_YES);
    script.KeyPress(rig.host->FrameCount(), host::KeyCode::Escape);
    rig.host->Run(6);
    EXPECT_EQ(store->GameSaves(), 1);  // the shop is on the stack
    EXPECT_EQ(manager->GetFormsNum(), 0);
}

}  // namespace
}  // namespace sweetshop::test
