#pragma once
// What the shelves need of a sweet that the sweet's value issue completes:
// the price update, the four bonuses, the price ratio and the sweet's record,
// plus the game month the trend bonus is read for. Hooks with neutral
// defaults (the bonuses as the sweet's rules cap them, no price change, the
// sweet's own record); the owner installs its own, tests install doubles.

#include <cstdint>
#include <functional>

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace game::data {

class Sweets;

struct SweetsLinks {
    // Sweets::UpdatePrice. A plain function: every shelf calls it every tick.
    void (*updatePrice)(Sweets&) = nullptr;
    std::function<void(Sweets&, int32_t)> addBonusSellPrice, addBonusTaste, addBonusAppearance,
        addBonusFlavor;
    std::function<void(Sweets&, int32_t)> setRatioPrice;  // ratioPrice_
    std::function<void(const Sweets&, java::io::OutputStream&)> serialize;
    std::function<void(Sweets&, java::io::InputStream&)> deserialize;
    // Save int SAVEI_MONTH of the running game.
    std::function<int32_t()> gameMonth;

    // Inline: every shelf asks for it every tick.
    static SweetsLinks& Get() {
        static SweetsLinks links = Defaults();
        return links;
    }
    static void Reset();

  private:
    static SweetsLinks Defaults();
};

}  // namespace game::data
