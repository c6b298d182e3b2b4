// One game month on the headless host from a new game: the shop screen on
// the game's form manager, its update running the clock step once a frame,
// the floor a fake, the windows the schedule opens pushed above the screen
// and answered by the input script. The clock passes every band, the hours'
// steps fire in order, the preparation, the opening and the bills happen,
// the month rolls over, and the screen is written at five times of day. On
// the way the five opening talks and the weekday notice are closed by taps
// on the areas they register, a sub-menu entry is confirmed through the touch fields, and the
// right soft key opens the system menu, whose settings entry is tapped.
// The soak's watchdog: no night hold lasts 2,000 frames after the last
// customer has left.

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "framework/app/FormManagerAppLink.h"
#include "framework/core/HostContext.h"
#include "framework/input/InputHooks.h"
#include "framework/input/SurfaceManager.h"
#include "framework/input/TouchInput.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/Offscreen.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/screen/ScreenWorld.h"
#include "game/windows/KindRegistry.h"
#include "tests/framework/app/AppRig.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/ContentSets.h"
#include "tests/game/boot/KeepingView.h"
#include "tests/game/screen/ScreenFixture.h"

namespace sweetshop::test {
namespace {

using game::boot::GameView;
using tovel::vanta::ui::Graphics;

class GameSurfaces : public tovel::vanta::ui::SurfaceManagerBase {
  public:
    explicit GameSurfaces(GameView& view) { surfaceList_.push_back(&view); }
    void AdjustSurfaceLayout() override {
        surfaceList_[0]->SetLocation(0, 0);
        surfaceList_[0]->SetSize(240, 300);
    }
    void DrawComponents(Graphics*) override {}
};

class MonthRun : public ::testing::Test {
  protected:
    static host::headless::HeadlessOptions Options() {
        host::headless::HeadlessOptions o;
        o.startMillis = 1767225600000LL;  // 2026-01-01 00:00 UTC
        return o;
    }
    MonthRun() {
        rendertest::ResetRenderStatics();
        GameContext::Rebuild();
        WorldState::Reset();
        SubFormShared::ResetToDefaults();
        KindRegistry::Rebuild();
        rig.AppHooksDefaultFormManager();
        rig.app->update = [this] { manager->Execute(); };
        rig.app->draw = [this] { manager->OnDraw(); };
        tovel::vanta::ui::InstallInputHooks();
        tovel::vanta::ui::Canvas::GetInstance()->Init();
        tovel::vanta::ui::SetSurfaceManager(&surfaces);
        GameView::SetInstance(&view);
        store->records[{1, 2}] = PackedArchive("head", "head.dat");
        store->records[{1, 4}] = PackedArchive("body_upper", "body_upper.dat");
        AppDataSetup setup;
        setup.store = store;
        app = AppData::Create(setup);
        app->InitSystemSaveData();
        app->SetSaveData(AppData::NewSaveData());
        heard.emplace(*app);
        calls.heard = &*heard;
        calls.Install();
        // The soft keys as the windows see them: the labels the canvas shows.
    }
    ~MonthRun() override {
        manager->RemoveAllForms();
        rig.host->Run(2);
        Recorder::Uninstall();
        game::screen::ScreenWorld::Get().offGameScreen_ = nullptr;
        GameView::SetInstance(nullptr);
        tovel::vanta::ui::SetSurfaceManager(nullptr);
        tovel::vanta::ui::ResetInputHooks();
        WorldState::Reset();
        rendertest::ResetRenderStatics();
    }
    int32_t Time() { return app->GetTime(); }
    // Host frames, each followed by a look at the windows it opened.
    void Frames(int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            rig.host->Run(1);
            calls.Sync();
        }
    }
    game::windows::SubForm* TopWindow() {
        return dynamic_cast<game::windows::SubForm*>(manager->GetTopForm().get());
    }
    // With the system menu on top: a tap on its settings entry;
    // the settings window replaces it and is closed again. False while the
    // system menu is not (yet) there.
    bool OpenSettingsFromTheSystemMenu() {
        auto* menu = TopWindow();
        if (!menu || menu->type_ != WindowKinds::TYPE_SYSTEM_MENU_WINDOW)
            return false;
        Frames(1);
        const auto cells = view.Of(GameView::ID_DLGCMD);
        const auto settings = std::find_if(cells.begin(), cells.end(), [](const auto& a) {
            return a[5] == game::windows::SubForm::VALUE_SELECT + 7;
        });
        if (settings == cells.end()) {
            ADD_FAILURE() << "no settings cell among " << cells.size();
            menu->Pop();
            return true;
        }
        const auto& a = *settings;
        const float hostY = float(rig.host->GetScreen().Height()) - float(a[2] + a[4] / 2);
        rig.host->Script().Tap(rig.host->FrameCount(), float(a[1] + a[3] / 2), hostY);
        Frames(6);
        auto* config = TopWindow();
        EXPECT_TRUE(config && config->type_ == WindowKinds::TYPE_CONFIG);
        if (config)
            config->Pop();
        Frames(2);
        return true;
    }
    void SavePng(const std::string& name) {
        rig.host->SaveFramePng(rig.dir.path() + "/" + name);
        if (const char* keep = std::getenv("SWEETSHOP_KEEP_PNG"))
            rig.host->SaveFramePng(std::string(keep) + "/" + name);
        pictures.push_back(name);
    }

    apptest::Rig rig{Options()};
    core::HostContext::Scope scope{rig.host.get()};
    core::Ref<FormManager> manager = core::New<FormManager>();
    KeepingView view;
    GameSurfaces surfaces{view};
    Ref<MemoryStore> store = core::New<MemoryStore>();
    Ref<AppData> app;
    std::optional<HeardSounds> heard;
    Recorder calls;
    std::vector<std::string> pictures;
};

TEST_F(MonthRun, OneMonthFromANewGame) {
    // Little money, so the first hour brings the rescue's talks and event.
    auto screen = shop::NewGameOnShopScreen(*app, *manager);
    app->serverUnixTime_ = AppData::GetNowTime();
    app->SubMoney(int32_t(app->GetNowMoney() - 9000));
    Frames(2);
    ASSERT_TRUE(screen->IsAlive());

    // From the new game's start (10:00 of its month) to 10:00 of the next.
    const int32_t month = app->GetSaveInt(AppData::SAVEI_MONTH);
    const int32_t start = Time() / 3600;
    ASSERT_EQ(start, 10);
    auto monthsIn = [&] { return app->GetSaveInt(AppData::SAVEI_MONTH) - month; };
    struct Shot {
        int32_t months, time;
    };
    const Shot shots[] = {
        {0, 12 * 3600}, {0, 14 * 3600 + 300}, {0, 18 * 3600 + 1800}, {0, 23 * 3600}, {1, 7 * 3600}};
    size_t nextShot = 0;
    std::vector<int32_t> hours;  // in the order their schedule ran
    int32_t held = 0, longestHold = 0, frames = 0;
    // A customer comes in at 21:30 and leaves 300 frames into the closed
    // shop's wait; the clock stands still meanwhile.
    int32_t customerHeld = 0;
    bool customerLeft = false;
    int32_t lastHour = start;
    bool billed = false;  // the 08:00 pop-up seen
    bool subMenu = false;
    bool systemMenu = false, settings = false;
    int32_t taps = 0;
    while (!(monthsIn() == 1 && Time() / 3600 >= start) && frames < 20000) {
        const int32_t t = Time();
        const bool customerInside = !customerLeft && t >= 21 * 3600 + 1800;
        Shopping(21, customerInside);
        const bool onTop = AppData::IsTopForm(screen.get());
        // At 14:00 a sub-menu entry is confirmed through the fields the
        // touch input sets (page 0, its second entry: the material window).
        if (onTop && !subMenu && monthsIn() == 0 && t >= 14 * 3600) {
            auto& w = WorldState::Get();
            w.nowAndroidMenuSelect_ = 0;
            w.subMenuSelect_ = 1;
            w.mainMenuOn_ = true;
            rig.host->Script().KeyPress(rig.host->FrameCount() + 1, host::KeyCode::Return);
            subMenu = true;
        } else if (onTop && !systemMenu && monthsIn() == 0 && t >= 16 * 3600 && frames % 4 == 0) {
            // At 16:00 the right soft key (with the host's meta keys on, right
            // shift) first leaves the main menu if it is still open ("戻る"),
            // then opens the system menu.
            const bool back =
                tovel::vanta::ui::Canvas::GetInstance()->GetSoftLabel(1).ToUtf8() == "戻る";
            rig.host->Script().KeyPress(rig.host->FrameCount() + 1, host::KeyCode::RightShift);
            systemMenu = !back;
        } else if (!onTop && frames % 4 == 0) {
            // A window on top is tapped where it takes its answer (a talk's
            // page, a notice's button), or gets the select key, until it closes.
            const auto answer = view.Of(GameView::ID_DLGCMD);
            if (!answer.empty()) {
                const auto& a = answer.front();
                const float hostY = float(rig.host->GetScreen().Height()) - float(a[2] + a[4] / 2);
                rig.host->Script().Tap(rig.host->FrameCount(), float(a[1] + a[3] / 2), hostY);
                ++taps;
            } else {
                rig.host->Script().KeyPress(rig.host->FrameCount() + 1, host::KeyCode::Return);
            }
        }
        Frames(1);
        ++frames;
        calls.Catch();  // a frame's jingle is the one stored at its end
        if (systemMenu && !settings)
            settings = OpenSettingsFromTheSystemMenu();
        // Windows the update chain cannot close yet are closed here, as a
        // player's answer would.
        for (auto& w : calls.Windows())
            if (w->IsAlive() && w->update_ > 20)
                w->Pop();
        const int32_t now = Time();
        for (int32_t i = 0; i < app->popupBuffer_.Size(); ++i)
            billed = billed || app->popupBuffer_.ElementAt(i)->text_.ToUtf8() ==
                                   "維持費 100Ｇ が引かれました";
        if (now / 3600 != lastHour) {
            hours.push_back(now / 3600);
            lastHour = now / 3600;
        }
        if (customerInside && t >= 22 * 3600) {
            EXPECT_EQ(now, t);
            customerLeft = ++customerHeld >= 300;
        }
        const bool waiting = now == t && AppData::IsTopForm(screen.get());
        held = waiting && !customerInside ? held + 1 : 0;
        longestHold = std::max(longestHold, held);
        if (nextShot < std::size(shots) && monthsIn() == shots[nextShot].months &&
            now >= shots[nextShot].time) {
            Frames(1);  // drawn with the new time
            SavePng("shop-" + std::to_string(shots[nextShot].time / 60) + ".png");
            ++nextShot;
        }
    }
    EXPECT_EQ(monthsIn(), 1);
    EXPECT_TRUE(settings);
    EXPECT_GE(taps, 5);  // the opening talks at least were paged by taps
    EXPECT_LT(longestHold, 2000);
    EXPECT_EQ(customerHeld, 300);
    EXPECT_EQ(nextShot, std::size(shots));

    std::vector<int32_t> every;
    for (int32_t h = start + 1; h < start + 25; ++h)
        every.push_back(h % 24);
    EXPECT_EQ(hours, every);
    calls.Catch();
    auto at = [&](const std::string& line) {
        return std::find(calls.Lines().begin(), calls.Lines().end(), line) - calls.Lines().begin();
    };
    EXPECT_LT(at("jingle 24"), at("jingle 25"));
    EXPECT_LT(at("jingle 25"), std::ptrdiff_t(calls.Lines().size()));
    // The five opening talks and the weekday notice, the rescue at the
    // first hour, the material window of the sub-menu, the system menu
    // of the soft key, the paper's first edition at 17:00, the first month
    // end's two talks, then the bills of 08:00 and their save.
    std::vector<std::string> opened;
    for (const auto& line : calls.Lines())
        if (line.rfind("window ", 0) == 0)
            opened.push_back(line.substr(7, line.find(' ', 7) - 7));
    EXPECT_EQ(opened, (std::vector<std::string>{"0", "0", "0", "0", "0", "107", "0", "0", "0", "10",
                                                "27", "90", "9", "0", "0"}));
    EXPECT_EQ(app->GetSaveInt(AppData::SAVEI_THIS_MONTH_PRODUCTION_CONTRACT), 100);
    EXPECT_TRUE(billed);
    EXPECT_GE(store->GameSaves(), 1);
    EXPECT_EQ(screen->GetState(), GameForm::STATE_MAIN);
}

}  // namespace
}  // namespace sweetshop::test
