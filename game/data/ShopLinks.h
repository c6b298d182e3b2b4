#pragma once
// What the shop objects call in the pieces built after them (the shop
// screen and production) and the picture sets they draw from. Each neighbour is one struct of hooks
// with a neutral default; its owner installs its own when it lands, tests install recording fakes
// and call ShopLinks::Reset afterwards.

#include <cstdint>
#include <functional>

namespace tovel::vanta::ui {
class Graphics;
}

namespace game::data {

// The picture sets of the game state, by number.
enum class ResSet : uint8_t { Common, Box, Effect, Combo };

struct ShopLinks {
    using Graphics = tovel::vanta::ui::Graphics;

    // The shop screen. NotDraw: the shop must not be drawn now (default no).
    struct Screen {
        std::function<bool()> notDraw;
    };
    // Production on the shop floor. The defaults act on the world's shop
    // objects and ask StateLinks::kindItem how many items of an id are owned.
    struct Production {
        // GameForm::AddSucretConveyor: a baked sweet onto the conveyor.
        std::function<void(int32_t x, int32_t y, int32_t kind, bool rare)> addSucretConveyor;
        // GameForm::GetAvailableSucret: sweets waiting in the basket.
        std::function<int32_t()> getAvailableSucret;
        std::function<bool(int32_t itemId)> checkHaveItem;
        std::function<int32_t(int32_t itemId)> getKindItem;
    };
    // ResourceManager::DrawSeb on a set (frame -1: the running frame), an
    // image drawn at a size, and an image's size. Defaults: nothing drawn,
    // size 0 by 0.
    struct Art {
        std::function<void(Graphics* g, ResSet set, float x, float y, int32_t seb, int32_t frame)>
            drawSeb;
        std::function<void(Graphics* g, ResSet set, int32_t image, float x, float y, float w,
                           float h)>
            drawImage;
        std::function<void(ResSet set, int32_t image, int32_t& w, int32_t& h)> imageSize;
        // The debug figures over the ovens (red): a number and a word.
        std::function<void(Graphics* g, int64_t value, int32_t x, int32_t y)> debugNumber;
        std::function<void(Graphics* g, bool value, int32_t x, int32_t y)> debugBool;
    };

    Screen screen;
    Production production;
    Art art;

    // Inline: the conveyor's sweets ask for it every tick.
    static ShopLinks& Get() {
        static ShopLinks links = Defaults();
        return links;
    }
    static void Reset();

  private:
    static ShopLinks Defaults();
};

}  // namespace game::data
