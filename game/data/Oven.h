#pragma once
// One of the kitchen's four ovens: a baker loads it, it bakes for 80
// updates, opens its door and releases the batch onto the conveyor one
// sweet every six updates, each of a kind that some shelf needs.

#include <array>
#include <cstdint>

namespace tovel::vanta::ui {
class Graphics;
}

namespace game::data {

class Oven {
  public:
    static constexpr int32_t COMPLETE_MAKE_GAUGE = 80;
    static constexpr int32_t GAUGE_MAX_LENGTH = 19;
    static constexpr int32_t EMIT_TIME = 5;
    static constexpr int32_t OPEN_AND_EMIT_TIME = 3;
    static constexpr int32_t SMOKE_SLOTS = 4;
    static constexpr int32_t SMOKE_TIME = 30;
    static constexpr int32_t WATCHDOG = 120;

    static constexpr std::array<int32_t, 15> openNowFrameAnim_{0, 1, 2, 2, 3, 3, 3, 3,
                                                               3, 3, 3, 3, 2, 2, 1};
    static constexpr std::array<int32_t, 15> inNowFrameAnim_{1, 2, 2, 3, 3, 3, 3, 3,
                                                             3, 3, 2, 2, 1, 1, 1};
    static constexpr std::array<int32_t, 15> inNowFrameAnim2_{0, 1, 1, 2, 2, 3, 3, 3,
                                                              3, 3, 4, 4, 5, 5, 5};

    Oven() : Oven(0, 0) {}
    Oven(int32_t x, int32_t y);

    void Init();
    void Update();
    // The kind of the next sweet: a distinct kind some non-full shelf shows,
    // else one of every available shelf, else -1.
    int32_t GetMakeSucretLessKind() const;
    int32_t GetMakeSucretKind() const;
    void MakeSucret(int32_t sucretKind, bool rare);
    // Nothing calls it.
    void AddGauge(int32_t add);

    void SetSmoke(int32_t x, int32_t y);
    void UpdateSmoke();
    void InitSmoke(int32_t id);
    void InitSmokeAll();

    void Draw(tovel::vanta::ui::Graphics* g) const;
    void DrawGauge(tovel::vanta::ui::Graphics* g) const;
    void DrawSmoke(tovel::vanta::ui::Graphics* g) const;

    int32_t x_ = 0;
    int32_t y_ = 0;
    int32_t frame_ = 0;
    int32_t makeGauge_ = 0;
    bool openNow_ = false;
    int32_t openNowFrame_ = 0;
    bool inNow_ = false;
    int32_t inNowFrame_ = 0;
    bool makingNow_ = false;
    int32_t makingAmount_ = 0;
    bool emitSucretNow_ = false;
    int32_t emitSucretAmount_ = 0;
    int32_t emitSucretCount_ = 0;
    bool available_ = false;
    int32_t enableCount_ = 0;
    bool rare_ = false;
    std::array<int32_t, SMOKE_SLOTS> smoke_{};
    std::array<int32_t, SMOKE_SLOTS> smokeX_{};
    std::array<int32_t, SMOKE_SLOTS> smokeY_{};

  private:
    // The door step as an index of the animation tables (a step the oven
    // never reaches by itself reads the nearest end).
    int32_t DoorIndex() const;
};

}  // namespace game::data
