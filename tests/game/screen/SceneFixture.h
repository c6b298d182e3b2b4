#pragma once
// The shop scene over the screen fixture, its pictures drawn from whatever
// sets a test loads: the headless screen to read them back, the report
// board as a solid sheet, a settable view height, a fake floor of people
// and clerks, and an image target to draw into.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "game/boot/GameView.h"
#include "game/data/ShopObjects.h"
#include "game/making/OwnedItems.h"
#include "game/save/SaveParts.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/floor/PlacedFloor.h"
#include "tests/game/screen/ScreenFixture.h"
#include "tests/game/state/LoadedSheets.h"

namespace sweetshop::test {

// The headless screen a picture check draws on.
class ScenePixels {
  public:
    using Draw = std::function<void(tovel::vanta::ui::Graphics*)>;
    ::testing::AssertionResult Same(const Draw& drawn, const Draw& expected) {
        return SamePictures([this](int x, int y) { return rig.Rgb(x, y); }, drawn, expected);
    }
    // The screen's pixel (x, y) after the last Paint.
    void Paint(const Draw& draw) { PaintScreen(draw); }
    uint32_t At(int x, int y) { return rig.Rgb(x, y); }
    // How many pixels of the screen are of the colour.
    int32_t Count(uint32_t rgb) {
        int32_t n = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 240; ++x)
                n += rig.Rgb(x, y) == rgb;
        return n;
    }

  private:
    rendertest::Rig rig;
};

// The report board (common sprite 149) as a solid sheet w x h in
// SheetColour(149, 0), in a common set whose other sprites draw nothing:
// each has 16 frames of a sheet 0 x 0, so that the number routines, which
// measure a sprite's first frame, read them too. Sheets of their own size
// let the board lie under the smaller pictures drawn on it.
inline constexpr int32_t kReportBoard = 149;
inline void PutSolidSprite(tovel::vanta::ui::ResourceManager& set, int32_t slot, int32_t frames,
                           int32_t w, int32_t h) {
    SpriteSets::Put(set, slot, SolidSheets(slot, frames, w, h));
}
inline core::Ref<tovel::vanta::ui::ResourceManager> BoardSet(int32_t w = 200, int32_t h = 100) {
    auto set = SolidSet(300, {});
    for (int32_t slot = 0; slot < 300; ++slot)
        PutSolidSprite(*set, slot, 16, 0, 0);
    PutSolidSprite(*set, kReportBoard, 1, w, h);
    return set;
}

// People and clerks put on the real floor as each frame is drawn.
struct FakeFloor {
    using Person = floor::PlacedPerson;
    using Clerk = floor::PlacedClerk;
    void Place() const {
        floor::PlacePersons(people);
        floor::PlaceClerks(clerks);
    }
    std::vector<Person> people;
    std::vector<Clerk> clerks;
};

class SceneTestBase : public ScreenTest {
  public:
    using Row = std::tuple<int32_t, int32_t, int32_t>;  // type, id, depth

  protected:
    SceneTestBase() {
        shop::NewGame(A());
        World().frame_ = 0;
        image =
            tovel::vanta::ui::Image::CreateImage(401, 501, tovel::vanta::ui::Image::Format::ARGB32,
                                                 tovel::vanta::ui::Image::Filter::Point);
        graphics = image->GetGraphics();
        g = graphics.get();
    }
    ~SceneTestBase() override {
        g = nullptr;
        graphics = nullptr;
        image = nullptr;
    }
    static game::data::ShopObjects& Shop() { return game::data::ShopObjects::Get(); }
    bool Render(tovel::vanta::ui::Graphics* on = nullptr) {
        floor.Place();
        return screen->RenderGameScreen(on ? on : g, nullptr);
    }
    // The scene list as it was drawn (sorted), as (type, id, depth).
    std::vector<Row> Scene() {
        std::vector<Row> out;
        for (int32_t k = 0; k < A().GetGameObjectSize(); ++k) {
            const auto& r = A().gameObjects_[size_t(k)];
            out.emplace_back(r[AppData::GOBJP_TYPE], r[AppData::GOBJP_ID], r[AppData::GOBJP_DEPTH]);
        }
        return out;
    }
    // The rows of the given types, in drawn order.
    std::vector<Row> SceneOf(std::initializer_list<int32_t> types) {
        std::vector<Row> out;
        for (const Row& r : Scene())
            if (std::find(types.begin(), types.end(), std::get<0>(r)) != types.end())
                out.push_back(r);
        return out;
    }
    // What a list inserted in this order is drawn as: by depth, ties kept.
    static std::vector<Row> Sorted(std::vector<Row> inserted) {
        std::stable_sort(inserted.begin(), inserted.end(), [](const Row& a, const Row& b) {
            return std::get<2>(a) < std::get<2>(b);
        });
        return inserted;
    }

    // The game view's height.
    static void ViewHeight(int32_t h) { game::boot::GameView::GetInstance()->SetHeight(h); }

    FakeFloor floor;
    // The player owns one of each of these items and nothing else.
    static void Own(std::initializer_list<int32_t> ids) {
        auto& held = game::save::HeldWorld::Get();
        held.haveItem_.clear();
        held.ItemsChanged();
        for (int32_t id : ids)
            game::making::AddHaveItem(id);
    }
    core::Ref<tovel::vanta::ui::Image> image;
    core::Ref<tovel::vanta::ui::Graphics> graphics;
    tovel::vanta::ui::Graphics* g = nullptr;
};

}  // namespace sweetshop::test
