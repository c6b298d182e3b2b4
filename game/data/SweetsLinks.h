#pragma once
// What the shelves need of a sweet that the sweet's value issue completes:
// the four bonuses, the price ratio and the sweet's record, plus the game
// month the trend bonus is read for. Hooks with neutral defaults (the
// bonuses as the sweet's rules cap them, the sweet's own record); the owner
// installs its own, tests install doubles. The price update is the sweet's
// own, called directly: every shelf runs it every tick.

#include <cstdint>
#include <functional>

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace game::data {

class Sweets;

struct SweetsLinks {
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
