// A whole shop frame drawn headless: every type of row that draws, two
// notices in the band, once in the morning and once on a December evening.
// The pictures are labelled boxes, the shelves the shop's own (four put up);
// the frames are written as PNGs beside the test for a look.

#include <filesystem>

#include "framework/render/Canvas.h"
#include "game/data/ShopObjects.h"
#include "tests/game/state/StateSceneFixture.h"

namespace sweetshop::test {
namespace {

using A = AppData;

// Boxes in place of pictures: a part is a labelled box at its row's place,
// a picture a smaller box at the place it was asked for.
struct BoxScene : RecordingScene {
    static int32_t Colour(int32_t n) {
        static const int32_t colours[] = {int32_t(0xFFE8A0A0), int32_t(0xFFA0E8A0),
                                          int32_t(0xFFA0A0E8), int32_t(0xFFE8E0A0),
                                          int32_t(0xFFA0E0E8), int32_t(0xFFE0A0E8)};
        return colours[size_t(n) % std::size(colours)];
    }
    void Box(Graphics* g, float x, float y, float w, float h, int32_t n, const char* label) {
        g->SetColor(Colour(n));
        g->FillRect(x, y, w, h);
        g->SetColor(0xFF303030);
        g->DrawRect(x, y, w, h);
        if (label)
            g->DrawString(core::String::FromUtf8(label), x + 2, y + 2);
    }
    void DrawSeb(Graphics* g, Res res, int32_t seb, int32_t frame, float x, float y) override {
        ++pictures;
        if (res == Res::Back && seb == A::RESBACK_SEB_SHOP_NIGHT_BLACK) {
            g->SetColor(int32_t(0xA0000020));
            g->FillRect(x, y, 240, 300);  // the shade, slid down by the day's light
            return;
        }
        if (res == Res::Com && seb == A::RESCOM_SEB_HISHO_TALK) {
            Box(g, x, y, 220, 20, 3 + frame, nullptr);
            return;
        }
        if (res == Res::Shelf)
            ++shelves;
        Box(g, x, y, 12, 8, seb + frame, nullptr);
    }
    void DrawSebFrame(Graphics* g, Res, int32_t seb, int32_t, float x, float y) override {
        ++pictures;
        Box(g, x, y, 8, 5, seb, nullptr);
    }
    void DrawImage(Graphics* g, Res, int32_t image, float x, float y) override {
        ++pictures;
        Box(g, x, y, 16, 10, image, nullptr);
    }
    int pictures = 0, shelves = 0;
};

class SceneFrameTest : public SceneTest {
  protected:
    SceneFrameTest() {
        SceneLinks::Install(&boxes);
        for (size_t id = 0; id < 4; ++id) {
            auto& s = game::data::ShopObjects::Get().shelf_[id];
            s.available_ = true;
            s.kind_ = int32_t(id);
        }
    }
    ~SceneFrameTest() override { SceneLinks::Install(&scene); }

    void Fill() {
        app->ClearZSortObjects();
        const int32_t drawing[] = {0,  1,  9,  10, 12, 13, 14, 15, 16, 17, 18,
                                   19, 22, 23, 25, 26, 27, 28, 29, 31, 33, 34,
                                   35, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46};
        int32_t k = 0;
        for (int32_t type : drawing) {
            // Walls far back, the rest spread over the floor by their y.
            const bool wall = type == 13 || type == 17 || type == 46 || type == 23 || type == 44;
            const int32_t x = 8 + (k * 37) % 200, y = 60 + (k * 23) % 160;
            app->InsertGameObject(type, k % 4, wall ? -10 : y, 0, k % 3, x, y);
            ++k;
        }
        app->Zsort();
    }
    // One painted frame of the list and the notices.
    void Paint(const std::string& name) {
        Fill();
        auto* canvas = tovel::vanta::ui::Canvas::GetInstance();
        Graphics* screen = canvas->BeginPaint();
        screen->SetColor(int32_t(0xFFFFFFFF));
        screen->FillRect(0, 0, 240, 300);
        app->DrawZSortObjects(screen);
        screen->SetClip(0, 225, 240, 22);
        app->DrawPopupBuffer(screen, 10, 225 + 22);
        screen->ClearClip();
        canvas->EndPaint();
        const auto dir = std::filesystem::path(::testing::TempDir());
        rig.host.SaveFramePng((dir / name).string());
        written.push_back(dir / name);
    }

    BoxScene boxes;
    std::vector<std::filesystem::path> written;
};

TEST_F(SceneFrameTest, MorningAndDecemberEvening) {
    SetMonth(11);
    app->SetInteriorTable(1);
    app->AddPopup(core::String(u"店員候補が追加されました"), 60);
    app->AddPopup(core::String(u"いちごがLv.2になりました"), 60);
    for (int i = 0; i < 52; ++i)
        app->UpdatePopupBuffer();  // both in the band: one sinking, one rising

    SetClock(9, 0);
    SetDark(255);  // the shade at its top place
    Paint("scene_0900.png");
    const uint32_t morningFloor = rig.Rgb(120, 296);
    EXPECT_EQ(boxes.shelves, 1) << "the one shelf row, of shelf 0..3";
    EXPECT_GT(boxes.pictures, 30);

    SetClock(19, 30);
    SetDark(140);
    app->frameCount_ = 40;
    Paint("scene_1930.png");
    EXPECT_EQ(rig.Rgb(120, 296), 0xFFFFFFu) << "no shade from 10:00 on";
    EXPECT_NE(morningFloor, 0xFFFFFFu) << "the morning shade covers the floor";
    for (const auto& p : written)
        EXPECT_TRUE(std::filesystem::exists(p)) << p;
}

}  // namespace
}  // namespace sweetshop::test
