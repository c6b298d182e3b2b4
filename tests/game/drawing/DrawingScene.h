/*
 * Builds a fixed screen that exercises the shared drawing routines and records where the pieces
 * landed, so that a caller can probe pixels without repeating the layout. The order is construct,
 * Load, then Draw as often as wanted; Draw needs the application data that a successful Load
 * creates. Load binds the content sets to the current game context, where the drawing routines
 * find them, and Draw lays most pieces out from the rectangle its window returns. The game context
 * and the balloon services are shared by the whole process, so the scene resets them at both ends
 * of its life.
 */
#pragma once
// A test screen of the shared drawing over the generated content sets, for
// the headless frame test and the drawing benchmark: the built common,
// background, furniture and box sets (unscrambled as the asset reader does)
// and the framework set's balloon, a game-state object with a game record,
// and a form manager whose top form is the screen's.

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/app/FormBase.h"
#include "framework/app/FormManagerBase.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/ResourceSettings.h"
#include "framework/text/Balloon.h"
#include "game/boot/FormWindow.h"
#include "game/state/AppData.h"
#include "tests/game/drawing/BuiltSets.h"

namespace sweetshop::test {

// Declare the scene after the render rig, as the frame test does, so that its sets are disposed
// while the rig still exists. The balloon callback captures this, so the object must stay at one
// address once Load has run.
class DrawingScene {
  public:
    using AppData = game::state::AppData;
    using FormWindow = game::boot::FormWindow;
    using ResourceManager = tovel::vanta::ui::ResourceManager;

    DrawingScene() {
        game::state::GameContext::Rebuild();
        game::state::WorldState::Rebuild();
        tovel::vanta::ui::Balloon::ResetForTest();
    }
    // The order matters: the balloon services are reset first because their callback reads
    // frameworkSet, then the context is rebuilt to drop its references, and only then are the sets
    // disposed. The null check covers a Load that failed or never ran.
    ~DrawingScene() {
        tovel::vanta::ui::Balloon::ResetForTest();
        game::state::GameContext::Rebuild();
        for (auto* set : {&com, &back, &furniture, &box, &frameworkSet})
            if (*set)
                (*set)->Dispose();
    }

    // The sets from the built assets folder; false when one is missing.
    bool Load(const std::filesystem::path& assets) {
        // The pictures decode from their archive entries when first drawn.
        tovel::vanta::ui::Image::InstallHooks();
        tovel::vanta::util::JarInflater::InstallHooks();
        const auto data = assets / "Data";
        com = LoadBuiltSet(data / "com.dat", true);
        back = LoadBuiltSet(data / "back.dat", true);
        furniture = LoadBuiltSet(data / "furniture.dat", true);
        box = LoadBuiltSet(data / "box.dat", true);
        // The framework set is stored plain, unlike the four content sets, so it is read without
        // the XOR step; applying it here would garble the bytes.
        frameworkSet = LoadBuiltSet(data / "razeduda", false);
        // Returns before the context is touched, so a missing file leaves no partly bound sets
        // behind.
        if (!com || !back || !furniture || !box || !frameworkSet)
            return false;
        auto& c = game::state::GameContext::Current();
        c.resCom_ = com;
        c.resBack_ = back;
        c.resFurniture_ = furniture;
        c.resBox_ = box;
        // Looks the picture up at each call through this scene, which is why the destructor has to
        // reset the services before frameworkSet goes away.
        tovel::vanta::ui::Balloon::GetServices().defaultSeb = [this] {
            return frameworkSet->seb[3];
        };

        // The save record is installed before the month and the interior are set, because those
        // values are written into it. Month 0 is winter, whose icon colour the frame test probes.
        app = AppData::Create({});
        app->InitSystemSaveData();
        app->SetSaveData(AppData::NewSaveData());
        app->SetSaveInt(game::state::SAVEI_MONTH, 0);
        app->SetInteriorYane(2);
        app->SetInteriorGenkan(1);
        app->SetInteriorInnerShop(3);
        manager.Push(form);
        // Push alone only queues the form; Execute carries the change out, so that the form is on
        // top before the first Draw.
        manager.Execute();
        return true;
    }

    // The whole screen; draws ++ each call, as a form's draw count.
    void Draw(tovel::vanta::ui::Graphics* g) {
        const game::state::Paint& p = g;
        AppData& a = *app;
        a.DrawShopInnerBack(g);
        a.DrawShopBack(g);
        a.DrawShopBackGenkan(g);
        a.DrawSeason(g);
        a.DrawMoney(g);

        // The returned rectangle anchors the boxes, commands and scroll bars below, so moving the
        // window moves them and their probe positions together.
        window = frame.Draw(g, form.get(), draws, arwFrame, 200, 150, title, 8, 4, 44, -1,
                            FormWindow::WNDFLAG_BOX, 1, 3);
        const int32_t top = window[FormWindow::WNDRET_TOP];
        const int32_t left = window[FormWindow::WNDRET_BOX_LEFT];
        // Both boxes are given as left, top, right and bottom, each 80 wide and 30 high. The 12
        // pixels between them, left + 84 to left + 96, stay cream, and the frame test probes there
        // at left + 90.
        blueBox = {left + 4, top + 70, left + 84, top + 100};
        grayBox = {left + 96, top + 70, left + 176, top + 100};
        AppData::DrawBox_Type2(g, blueBox[0], blueBox[1], blueBox[2], blueBox[3]);
        AppData::DrawGrayBox(g, grayBox[0], grayBox[1], grayBox[2], grayBox[3]);

        // Six commands; the second selected with the finger, the fifth grey.
        for (int32_t i = 0; i < 6; ++i) {
            // Three columns 56 apart and two rows 24 apart: command 4 is in column 1 of row 1, at
            // left + 66, top + 34.
            const int32_t x = left + 10 + (i % 3) * 56, y = top + 10 + (i / 3) * 24;
            p->SetColor(i == 4 ? AppData::COLOR_COMMAND_GRAY : int32_t(0xFF000000u));
            // Commands 1 and 4 are both drawn as active but only 1 gets the finger, so the grey
            // text can be checked on the pink row as well.
            const auto r = AppData::DrawCommand(p, commands[size_t(i)], x, y, 17, i == 1 || i == 4,
                                                4, i == 1, form.get(), draws);
            if (i == 1)
                selected = r;
            if (i == 4)
                grey = r;
        }
        track = {206, top + 4};
        a.DrawVerticalScroll2(p, track[0], track[1], 6, 60, 2, 19, 6);
        bar = {206, top + 70};
        // Value and maximum are both 19, which puts the thumb at the very end: 18 pixels high in a
        // track of 50, it starts 32 below the top.
        a.DrawVerticalScroll(p, bar[0], bar[1], 6, 50, 19, 19, 1);

        // A fixed position, independent of the window. The five groups fill rows 214 and 228, and
        // their money forms rows 242 and 256.
        digitsTop = 214;
        for (int32_t i = 0; i < 5; ++i) {
            const int32_t y = digitsTop + (i / 3) * 14, x = 8 + (i % 3) * 78;
            AppData::DrawNumImage(p, AppData::RESCOM_SEB_NUMBER00, 12345 + i, x, y);
            AppData::DrawNumImageTight(p, AppData::RESCOM_SEB_NUMBER00_BLUE, 678, x + 44, y);
            AppData::DrawNumMoneyImage(p, AppData::RESCOM_SEB_NUMBER00_RED, -300, x, y + 28);
            AppData::DrawNehudaNumImage(p, AppData::RESCOM_SEB_NUMBER00_GREEN, 1500, x + 40,
                                        y + 28);
        }
        // The loop stops at i = 4, so the third column of its last row, y 256, is still empty for
        // this number.
        AppData::DrawNumCommaImage(p, com.get(), AppData::RESCOM_SEB_NUMBER00, AppData::NO_SEB,
                                   1234567, AppData::NO_SEB, 160, 256, 0, 1);
        AppData::DrawNumMoneyCommaImage(p, com.get(), AppData::RESCOM_SEB_NUMBER00_BLUE_2,
                                        AppData::NO_SEB, 9999, AppData::NO_SEB, 160, 270, 0, 1);

        for (int32_t i = 0; i < 3; ++i)
            a.DrawFukidashi(p, 40 + 80 * i, 206, 17 + 10 * i);
        AppData::DrawSucretMiniIcon(p, 200, 284, 0, 15);
        AppData::DrawSucretMiniIcon(p, 220, 284, 34, 12);
        // Advances after everything is drawn, so the window and the commands see the same count
        // within a frame, starting from 0.
        ++draws;
    }

    // Kept here as well as in the game context, so that the destructor can still dispose them
    // after the context has let go of them.
    core::Ref<ResourceManager> com, back, furniture, box, frameworkSet;
    core::Ref<AppData> app;
    tovel::vanta::form::FormManagerBase manager;
    core::Ref<tovel::vanta::form::FormBase> form = core::New<tovel::vanta::form::FormBase>(4);
    FormWindow frame;
    int32_t draws = 0, arwFrame = 0;
    const core::String title{u"ウィンドウ"};
    // Indexed by the command loop in Draw, which runs to 6; entry 1 is the selected one and entry
    // 4 the grey one.
    const std::array<core::String, 6> commands = {core::String(u"はい"),   core::String(u"いいえ"),
                                                  core::String(u"戻る"),   core::String(u"決定"),
                                                  core::String(u"セーブ"), core::String(u"確認")};

    // Where the pieces landed, for the probes.
    FormWindow::Rect window{};
    // The layouts differ: blueBox and grayBox hold left, top, right, bottom, while selected and
    // grey hold the area DrawCommand returns, as x, y, width, height.
    std::array<int32_t, 4> blueBox{}, grayBox{}, selected{}, grey{};
    std::array<int32_t, 2> track{}, bar{};
    int32_t digitsTop = 0;
};

}  // namespace sweetshop::test
