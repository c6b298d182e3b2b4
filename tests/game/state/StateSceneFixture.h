#pragma once
// A game-state object with a fresh game record over a headless renderer and
// a 240 x 300 game view, and pictures that write every picture asked for,
// with the drawing state it was asked in, as one line of a log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Config.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/render/MeshManager.h"
#include "game/boot/GamePad.h"
#include "game/boot/GameView.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/SceneLinks.h"
#include "game/state/WorldState.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/state/DrawingFixture.h"

namespace sweetshop::test {

using game::state::AppData;
using game::state::SceneLinks;
using tovel::vanta::ui::Graphics;

class RecordingScene : public SceneLinks {
  public:
    static const char* ResName(Res r) {
        static const char* names[] = {"com", "back", "furniture", "box", "effect", "shelf"};
        return names[int(r)];
    }
    void DrawSeb(Graphics* g, Res res, int32_t seb, int32_t frame, float x, float y) override {
        Note(g, std::string("seb ") + ResName(res) + " " + std::to_string(seb) + Frame(frame) +
                    At(int(x), int(y)));
    }
    void DrawSebFrame(Graphics* g, Res res, int32_t seb, int32_t frame, float x, float y) override {
        Note(g, std::string("frame ") + ResName(res) + " " + std::to_string(seb) + Frame(frame) +
                    At(int(x), int(y)));
    }
    void DrawImage(Graphics* g, Res res, int32_t image, float x, float y) override {
        Note(g,
             std::string("img ") + ResName(res) + " " + std::to_string(image) + At(int(x), int(y)));
    }

    // The drawing state of a line: dimming ratio, flip, clip and depth, each
    // only where it differs from the plain state.
    void Note(Graphics* g, std::string line) {
        if (g->GetRenderModeSrcRatio() != 255)
            line += " r" + std::to_string(g->GetRenderModeSrcRatio());
        if (g->GetFlipMode() != 0)
            line += " flip" + std::to_string(g->GetFlipMode());
        const int32_t* c = g->GetClip();
        if (c[0] != plainClip[0] || c[1] != plainClip[1] || c[2] != plainClip[2] ||
            c[3] != plainClip[3])
            line += " clip" + std::to_string(c[0]) + "," + std::to_string(c[1]) + "," +
                    std::to_string(c[2]) + "," + std::to_string(c[3]);
        if (recordDepth && g->GetMeshManager())
            line += " z" + std::to_string(750000 - int(g->GetMeshManager()->CurrentDepth));
        log.push_back(std::move(line));
    }
    static std::string At(int x, int y) {
        return " (" + std::to_string(x) + "," + std::to_string(y) + ")";
    }
    static std::string Frame(int32_t f) {
        return f == kRunningFrame ? " f~" : " f" + std::to_string(f);
    }

    std::vector<std::string> log;
    int32_t plainClip[4] = {0, 0, 0, 0};
    bool recordDepth = false;
};

class SceneTest : public ::testing::Test {
  protected:
    SceneTest() {
        game::state::GameContext::Rebuild();
        SceneLinks::Install(&scene);
        View(240, 300, 0);
        app = core::New<AppData>();
        app->SetSaveData(AppData::NewSaveData());
        // The people and the shutter read the published game state's record.
        AppData::GetInstance()->SetSaveData(AppData::NewSaveData());
        SetClock(10, 0);
        image =
            tovel::vanta::ui::Image::CreateImage(240, 300, tovel::vanta::ui::Image::Format::ARGB32,
                                                 tovel::vanta::ui::Image::Filter::Default);
        g = image->GetGraphics();
        g->ClearClip();  // the whole target, as "clip cleared" leaves it
        const int32_t* c = g->GetClip();
        std::copy(c, c + 4, scene.plainClip);
    }
    ~SceneTest() override {
        g = nullptr;
        image = nullptr;
        SceneLinks::Install(nullptr);
        tovel::common::cfg::Config::DEBUG = wasDebug;
        game::boot::GamePad::SetInstance(nullptr);
        game::boot::GameView::GetInstance()->SetSize(viewW, viewH);
        game::boot::GameView::GetInstance()->SetScaleRatio(viewScale);
    }

    // The game view at w x h with side strips of the given width, which the
    // key pad drawn over the view leaves at 82 times its scale.
    void View(int32_t w, int32_t h, int32_t side) {
        auto* view = game::boot::GameView::GetInstance();
        view->SetScaleRatio(100);
        view->SetSize(w, h);
        pad.mode_ = side ? game::boot::GamePad::MODE_OVERLAP : game::boot::GamePad::MODE_PLAIN;
        pad.SetScaleRatio(float(side) * 100 / 82);
        game::boot::GamePad::SetInstance(&pad);
        ASSERT_EQ(view->GetSideSoftWidth(), side);
    }

    // The shown clock at h:m, through the week and time slots it comes from.
    void SetClock(int h, int m) {
        const int32_t t = h * 3600 + m * 60;
        app->SetSaveInt(AppData::SAVEI_WEEK, t / 21600);
        app->SetSaveInt(AppData::SAVEI_TIME, t % 21600 * 4);
        ASSERT_EQ(app->GetTime(), t);
    }
    void SetDark(int32_t d) { app->SetSaveInt(AppData::SAVEI_DARK_RATIO, d); }
    void SetMonth(int32_t m) { app->SetSaveInt(AppData::SAVEI_MONTH, m); }
    // The log of drawing the list's rows alone.
    std::vector<std::string> DrawRows() {
        scene.log.clear();
        app->DrawZSortObjects(g.get(), false, 0);
        return scene.log;
    }
    std::vector<std::string> DrawOne(int32_t type, int32_t id = 3, int32_t x = 11, int32_t y = 22,
                                     int32_t frame = 4) {
        app->ClearZSortObjects();
        app->InsertGameObject(type, id, 5, 0, frame, x, y);
        return DrawRows();
    }

    // The shutter's sprite (set 10 of the furniture, every style) and the
    // door's halves (sprite 242 of the common set) as white sheets.
    void ShutterAndDoorInWhite() {
        auto& c = game::state::GameContext::Current();
        c.resFurniture_ = SpriteSets::Make(13);
        SpriteSets::Put(*c.resFurniture_, 10, Sheet(8, 240, 300));
        c.resCom_ = SpriteSets::Make(243);
        SpriteSets::Put(*c.resCom_, 242, Sheet(1, 20, 40));
    }
    static std::string Sheet(int32_t frames, int32_t w, int32_t h) {
        std::string t = "frames " + std::to_string(frames) + "\nlayer\n";
        for (int32_t f = 0; f < frames; ++f)
            t += "key " + std::to_string(f) + " tex=-2 x=0 y=0 w=" + std::to_string(w) +
                 " h=" + std::to_string(h) + " color=ffffffff\n";
        return t;
    }
    // The screen's pixel (x, y) as 0xRRGGBB after one row of type is drawn
    // over black.
    uint32_t PaintRowPixel(int32_t type, int32_t x, int32_t y) {
        if (AppData* shown = AppData::GetInstance(); shown != app.get())
            shown->SetSaveInt(AppData::SAVEI_DRAW_SHUTTER_FRAME,
                              app->GetSaveInt(AppData::SAVEI_DRAW_SHUTTER_FRAME));
        app->ClearZSortObjects();
        app->InsertGameObject(type, 0, 5, 0, 0, 0, 0);
        SceneLinks::Install(nullptr);  // the game context's sets
        auto* canvas = tovel::vanta::ui::Canvas::GetInstance();
        Graphics* screen = canvas->BeginPaint();
        screen->SetColor(int32_t(0xFF000000));
        screen->FillRect(0, 0, 240, 300);
        app->DrawZSortObjects(screen, false, 0);
        canvas->EndPaint();
        SceneLinks::Install(&scene);
        return rig.Rgb(x, y);
    }

    rendertest::Rig rig;
    int32_t viewW = game::boot::GameView::GetInstance()->GetWidth();
    int32_t viewH = game::boot::GameView::GetInstance()->GetHeight();
    float viewScale = game::boot::GameView::GetInstance()->GetScaleRatio();
    game::boot::GamePad pad;
    RecordingScene scene;
    core::Ref<AppData> app;
    core::Ref<tovel::vanta::ui::Image> image;
    core::Ref<Graphics> g;
    bool wasDebug = tovel::common::cfg::Config::DEBUG;
};

}  // namespace sweetshop::test
