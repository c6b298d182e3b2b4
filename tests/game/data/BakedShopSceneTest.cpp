// A small shop scene on the headless host: four ovens baked by a test baker,
// the conveyor to the basket, the dough pile and a burst of shop particles,
// drawn every frame from solid sheets (a colour per sprite and frame).
// The last frame is saved as a picture (SWEETSHOP_SHOP_SCENE names a copy).

#include <cstdlib>

#include "game/data/Dough.h"
#include "game/data/Oven.h"
#include "game/data/Shelf.h"
#include "game/data/effect/Effect.h"
#include "game/state/AppData.h"
#include "tests/game/data/ShopPixels.h"

namespace sweetshop::test {
namespace {

using game::data::Dough;
using game::data::TempSucret;
using game::data::effect::Effect;
using game::data::effect::SpriteSet;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;

class ShopSceneTest : public ShopPixelTest {
  protected:
    ShopSceneTest() {
        // Every picture a particle or a piece measures is 6 x 6.
        FillPictures(SpriteSet::Material, 512, 6, 6);
        PutPicture(SpriteSet::Combo, 13, 6, 6);
    }
};

TEST_F(ShopSceneTest, OvensConveyorDoughAndParticlesDrawnEveryFrame) {
    game::state::AppData::SetRandomSeed(7);
    Own(2, 1);
    auto& shop = Shop();
    for (int32_t i = 0; i < 7; ++i) {
        auto& s = shop.shelf_[size_t(i)];
        s.available_ = true;
        s.goods_.sucretKind_ = (i * 5) % 26;
    }
    for (int32_t p = 0; p < 9; ++p)
        shop.doughStock_.emplace_back(Dough::DOUGH_X[size_t(p)], Dough::DOUGH_Y[size_t(p)], p);
    std::vector<Effect> burst;
    for (int32_t i = 0; i < 12; ++i)
        burst.emplace_back(Effect::ID_MEDAL, 1, 120, 140, 0, true, i % 2 ? 3 : -3);

    int32_t released = 0;
    for (int32_t frame = 0; frame < 400; ++frame) {
        const size_t riding = shop.sucretOnConveyor.size();
        // The test baker: a free oven takes the first piece of dough.
        for (auto& o : shop.oven_) {
            if (o.available_ && !shop.doughStock_.empty()) {
                o.rare_ = shop.doughStock_.front().rare_ || frame % 3 == 0;
                shop.doughStock_.erase(shop.doughStock_.begin());
                for (Dough& d : shop.doughStock_)
                    --d.endPos_;
                o.makingNow_ = true;
                o.makingAmount_ = 3;
                o.frame_ = 0;
            }
            o.Update();
        }
        released += int32_t(shop.sucretOnConveyor.size() - riding);
        auto& list = shop.sucretOnConveyor;
        for (size_t i = 0; i < list.size(); ++i) {
            list[i].Update();
            if (list[i].eraseMyself_)
                list.erase(list.begin() + std::ptrdiff_t(i--));
        }
        for (Dough& d : shop.doughStock_)
            d.Update();
        if (shop.doughStock_.size() < 9)
            shop.doughStock_.emplace_back(25, 58, 8, int32_t(shop.doughStock_.size()), false);
        if (frame % 120 == 0)  // a new burst of medals
            for (int32_t i = 0; i < 12; ++i)
                burst[size_t(i)] = Effect(Effect::ID_MEDAL, 1, 120, 140, 0, true, i % 2 ? 3 : -3);
        for (Effect& e : burst)
            e.UpdateShop();

        rig.ClearScreen(0x303040);
        Graphics* g = Canvas::GetInstance()->BeginPaint();
        ASSERT_NE(g, nullptr);
        for (auto& o : shop.oven_)
            o.Draw(g);
        for (auto& s : list)
            s.Draw(g);
        for (size_t i = shop.doughStock_.size(); i-- > 0;)
            shop.doughStock_[i].Draw(g, shop.doughStock_[i].x_, shop.doughStock_[i].y_ + 8);
        for (Effect& e : burst)
            e.DrawShop(g);
        Canvas::GetInstance()->EndPaint();
    }
    rig.host.SaveFramePng(rig.dir.path() + "/shop_scene.png");
    if (const char* out = std::getenv("SWEETSHOP_SHOP_SCENE"))
        rig.host.SaveFramePng(out);

    EXPECT_GT(released, 12);
    EXPECT_EQ(shop.WaitingSweets(), 8);  // the basket and its one tray are full
    // The first oven shows the picture of its state.
    const auto& o = shop.oven_[0];
    const auto oven = ShopPixels::Sheet(rig.Rgb(o.x_ + 1, o.y_ + 5));
    ASSERT_TRUE(oven.has_value());
    EXPECT_EQ(oven->set, SpriteSet::Com);
    EXPECT_EQ(oven->seb, o.inNow_ ? 80 : !o.makingNow_ ? 79 : o.rare_ ? 84 : 81);
    // The box of the sweet in basket slot 1 in its kind's frame, where
    // neither another slot nor a sweet falling to the basket reaches.
    const TempSucret* second = nullptr;
    for (const TempSucret& t : shop.sucretOnConveyor)
        if (t.available_ && t.kagoNo_ == 1)
            second = &t;
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(rig.Rgb(second->x_ + 8, second->y_ + 3),
              ShopPixels::Colour(SpriteSet::Box, 0, second->BoxFrame()));
}

}  // namespace
}  // namespace sweetshop::test
