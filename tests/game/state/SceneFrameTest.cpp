// A whole shop frame drawn headless: every type of row that draws, two
// notices in the band, once in the morning and once on a December evening.
// The pictures are the solid scene sets, the shelves the shop's own (four put
// up); the frames are written as PNGs beside the test for a look.

#include <filesystem>
#include <set>

#include "framework/render/Canvas.h"
#include "game/data/ShopObjects.h"
#include "tests/game/state/StateSceneFixture.h"

namespace sweetshop::test {
namespace {

using A = AppData;

class SceneFrameTest : public SceneTest {
  protected:
    SceneFrameTest() {
        for (size_t id = 0; id < 4; ++id) {
            auto& s = game::data::ShopObjects::Get().shelf_[id];
            s.available_ = true;
            s.kind_ = int32_t(id);
        }
    }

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

    // How many pixels of the screen show frame f of a slot of a set.
    int32_t PixelsOf(SceneSet set, int32_t slot, int32_t f) {
        int32_t n = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 240; ++x)
                n += Rgb(x, y) == ScenePaint(set, slot, f);
        return n;
    }
    // How many colours the screen shows.
    size_t Colours() {
        std::set<uint32_t> seen;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 240; ++x)
                seen.insert(Rgb(x, y));
        return seen.size();
    }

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

    SetClock(19, 30);
    SetDark(140);
    app->frameCount_ = 40;
    Paint("scene_1930.png");
    EXPECT_EQ(rig.Rgb(120, 296), 0xFFFFFFu) << "no shade from 10:00 on";
    int32_t shelves = 0;
    for (int32_t kind = 0; kind < 4; ++kind)
        shelves += PixelsOf(SceneSet::Shelf, 0, kind) > 0;
    EXPECT_EQ(shelves, 1) << "the one shelf row, of shelf 0..3";
    EXPECT_GT(Colours(), 30u) << "the rows' pictures";
    EXPECT_NE(morningFloor, 0xFFFFFFu) << "the morning shade covers the floor";
    for (const auto& p : written)
        EXPECT_TRUE(std::filesystem::exists(p)) << p;
}

}  // namespace
}  // namespace sweetshop::test
