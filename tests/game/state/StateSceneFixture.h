#pragma once
// A game-state object with a fresh game record over a headless renderer, and
// stand-ins for the shop screen that write every call they get, with the
// drawing state it was made in, as one line of a log.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/core/Config.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "framework/render/MeshManager.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/SceneLinks.h"
#include "game/state/StateLinks.h"
#include "tests/framework/render/RenderRig.h"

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
    static const char* PartName(Part p) {
        static const char* names[] = {"Fukidashi",
                                      "Human",
                                      "Clerk",
                                      "EffectBurst",
                                      "Shelf",
                                      "GreenSquare",
                                      "RedSquare",
                                      "AutoDoor",
                                      "Shutter",
                                      "Stock",
                                      "SucretOnConveyor",
                                      "Oven",
                                      "DoughAll",
                                      "SucretOnTable",
                                      "CoffeeStock",
                                      "Tyoutyo",
                                      "VarPass",
                                      "Suzume",
                                      "FlashShopArea",
                                      "ShopInfoFrame",
                                      "SucretStockAndTorei",
                                      "ShopBack",
                                      "ShopBackGenkan",
                                      "ShopInnerBack"};
        return names[int(p)];
    }

    void DrawPart(Graphics* g, Part part, int32_t id, int32_t x, int32_t y,
                  int32_t frame) override {
        Note(g, std::string(PartName(part)) + " #" + std::to_string(id) + At(x, y) + " f" +
                    std::to_string(frame));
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
    void DrawPerson(Graphics* g, core::Object*, int32_t x, int32_t y, int32_t frame) override {
        Note(g, "person" + At(x, y) + " f" + std::to_string(frame));
    }

    bool NotDraw() override { return notDraw; }
    bool AlphaEnable() override { return alphaEnable; }
    bool EnableDrawZSort() override { return enableDrawZSort; }
    bool ShowTresureEventNow() override { return treasure; }
    int32_t HaveTableAmount() override { return tables; }
    bool DrawDebugInfo() override { return debugInfo; }
    int32_t GameWidth() override { return gameW; }
    int32_t GameHeight() override { return gameH; }
    int32_t SideSoftWidth() override { return side; }
    int32_t PersonY(int32_t id) override {
        auto it = personY.find(id);
        return it == personY.end() ? 0 : it->second;
    }
    int32_t MaterialGenre(core::Object*) override { return genre; }
    int32_t MaterialKind(core::Object*) override { return kind; }
    int32_t ShelfMaterialDrawId(int32_t) override { return 17; }
    core::String PersonName(core::Object*) override { return core::String(u"ミカ"); }
    int64_t FreeMemory() override { return freeMemory; }
    int32_t CanvasHeight() override { return canvasH; }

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
    bool notDraw = false, alphaEnable = true, enableDrawZSort = false, treasure = false;
    bool debugInfo = false;
    int32_t tables = 2, gameW = 240, gameH = 300, side = 0, genre = 0, kind = 0, canvasH = 300;
    int64_t freeMemory = 0;
    std::map<int32_t, int32_t> personY;
};

class SceneTest : public ::testing::Test {
  protected:
    SceneTest() {
        game::state::GameContext::Rebuild();
        game::state::StateLinks::Reset();
        SceneLinks::Install(&scene);
        app = core::New<AppData>();
        app->SetSaveData(AppData::NewSaveData());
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
        game::state::StateLinks::Reset();
        tovel::common::cfg::Config::DEBUG = wasDebug;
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

    rendertest::Rig rig;
    RecordingScene scene;
    core::Ref<AppData> app;
    core::Ref<tovel::vanta::ui::Image> image;
    core::Ref<Graphics> g;
    bool wasDebug = tovel::common::cfg::Config::DEBUG;
};

}  // namespace sweetshop::test
