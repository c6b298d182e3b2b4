// Tap effects on an injected clock: how long each kind is drawn, how it
// grows, glows and moves, which removals keep which effects, and that the
// effect objects are reused.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/headless/Clocks.h"
#include "tests/game/boot/ViewArt.h"
#include "tests/game/boot/ViewRig.h"

namespace sweetshop::test {
namespace {

using V = GameView;

class TapEffects : public ViewRig {
  protected:
    // The black form leaves a pixel at 0 unless an effect draws on it, which LeftmostLit and the
    // colour checks rely on. The clock is handed over before a test adds its effects, so their
    // ages are counted on it.
    TapEffects() {
        effects->SetClock(&clock);
        LoadViewArt();
        auto form = core::New<ViewForm>();
        form->draw = [](Graphics* g) { g->FillRect(0, 0, 240, 300, int32_t(0xFF000000u)); };
        Show(form);
    }
    // Moves the effect clock to ms after the start and draws one pass.
    void At(int64_t ms) {
        // The time is counted from the start, not from the last call, and the clock advances in
        // microseconds, hence the 1000.
        clock.Advance((start + ms - clock.NowMillis()) * 1000);
        Run(1);
    }
    int LeftmostLit(int y) {
        for (int x = 0; x < 240; ++x)
            if (Rgb(x, y) != 0)
                return x;
        return -1;
    }
    host::headless::FixedClock clock;
    // Declared after clock, because members are initialised in order of declaration and this one
    // reads it.
    int64_t start = clock.NowMillis();
    TouchEffectManager* effects = TouchEffectManager::GetInstance();
};

// Each pass falls on a new 50 ms step, and after seven the left edge is at 91.75 - 7 * 1.25 = 83.
// The effect still counts at 399 ms and is gone at 400.
TEST_F(TapEffects, AButtonSwellsAboutItsCentreForEightStepsAndEndsAt400ms) {
    view.AddEffect(TouchEffect::ID_BUTTON, 100, 100, V::TEX_PLUS, nullptr);
    std::vector<int> left;
    for (int64_t n = 0; n < 8; ++n) {
        At(n * 50);
        left.push_back(LeftmostLit(100));
    }
    // From 91.75, each step 1.25 pixels further out: 17.5 wider after seven.
    EXPECT_EQ(left.front(), 92);
    EXPECT_EQ(left.back(), 83);
    EXPECT_TRUE(std::is_sorted(left.rbegin(), left.rend()));
    At(399);
    EXPECT_EQ(effects->Count(), 1);
    At(400);
    EXPECT_EQ(effects->Count(), 0);
    Run(1);
    EXPECT_EQ(LeftmostLit(100), -1);
}

// On black a channel shows its colour times alpha / 255, so green starts at 236 * 200 / 255 = 185.
// Alpha drops by 50 with each 50 ms step. The left edge stays at 62: unlike a button, a command
// does not swell.
TEST_F(TapEffects, ACommandGlowsInItsColumnsColourFor200ms) {
    view.AddEffectCommand(TouchEffect::ID_EIGYOU_COMMAND, 75, 100, V::TEX_PLUS, nullptr);
    const int alpha[] = {200, 150, 100, 50, 0};
    for (int n = 0; n < 5; ++n) {
        At(n * 50);
        const uint32_t p = Rgb(90, 115);
        const int r = int(p >> 16), g = int(p >> 8 & 255), b = int(p & 255);
        EXPECT_NEAR(r, 255 * alpha[n] / 255, 3) << n;
        EXPECT_NEAR(g, 236 * alpha[n] / 255, 3) << n;
        EXPECT_NEAR(b, 88 * alpha[n] / 255, 3) << n;
        EXPECT_EQ(LeftmostLit(115), n < 4 ? 62 : -1) << n;
    }
}

// Each step moves by the speed held before it is lowered: (10 + 8 + 6 + 4 + 2) * 0.05 = 1.5, so
// the distance depends on the 50 ms interval. The speed then rests at exactly 0, and the later
// positions compare equal without a tolerance.
TEST_F(TapEffects, AnAccelerationStopsAMovementInsteadOfReversingIt) {
    TouchEffect* fx = view.AddEffect(TouchEffect::ID_BUTTON, 100, 100, -1, nullptr);
    fx->SetSpeed(10, 0);
    fx->SetAcceleration(-40, 0);
    std::vector<float> xs;
    for (int64_t t = 50; t <= 350; t += 50) {
        At(t);
        xs.push_back(fx->x_);
    }
    EXPECT_NEAR(xs[4], 101.5f, 1e-3);  // 250 ms: stopped
    EXPECT_EQ(xs[5], xs[4]);
    EXPECT_EQ(xs[6], xs[4]);
    EXPECT_EQ(fx->vx_, 0.0f);
}

// Each removal takes one effect here. The first takes the view's ID_HUMAN and leaves the pad's,
// though both name the same area; then go the view's button, the pad's ID_HUMAN by its key, and
// the pad's button by its kind.
TEST_F(TapEffects, RemovalsKeepWhatTheyDoNotName) {
    GamePad pad;
    const TouchComponent* none = nullptr;
    TouchComponent area;
    area.id = V::ID_PLUS;
    area.value = 7;
    effects->AddEffect(&view, TouchEffect::ID_BUTTON, 0, 0, none);
    effects->AddEffect(&pad, TouchEffect::ID_BUTTON, 0, 0, none);
    effects->AddEffect(&view, TouchEffect::ID_HUMAN, 0, 0, &area);
    effects->AddEffect(&pad, TouchEffect::ID_HUMAN, 0, 0, &area);
    effects->RemoveComponentId(&view, V::ID_PLUS);
    EXPECT_EQ(effects->Count(), 3);
    effects->RemoveSurface(&view);
    ASSERT_EQ(effects->Count(), 2);
    EXPECT_EQ(effects->Get(0)->surface_, &pad);
    effects->RemoveComponentKey(&pad, area.GetKey());
    EXPECT_EQ(effects->Count(), 1);
    effects->RemoveId(TouchEffect::ID_BUTTON);
    EXPECT_EQ(effects->Count(), 0);
}

// An effect lasts 400 ms and a tap comes every 50, so 400 / 50 = 8 overlap. The count is taken
// right after a tap, before the clock moves on and the oldest ends.
TEST_F(TapEffects, TwentyTapsInARowReuseTheObjectsOfEffectsThatEnded) {
    const int32_t before = effects->BufferSize();
    int32_t most = 0;
    for (int64_t i = 0; i < 20; ++i) {
        view.AddEffect(TouchEffect::ID_BUTTON, 50, 50, V::TEX_RIGHT_ARW_L, nullptr);
        most = std::max(most, effects->Count());
        At(i * 50 + 50);
    }
    EXPECT_EQ(most, 8);
    // The objects made with the manager serve them all.
    EXPECT_EQ(effects->BufferSize(), before);
}

// A person on the shop floor drawn through the seam.
class Figure : public game::boot::TouchEffectPerson {
  public:
    int32_t EffectX() const override { return 120; }
    int32_t EffectY() const override { return 150; }
    // Notes the state of the Graphics at the moment of the draw; the position is cut to whole
    // pixels.
    void DrawForEffect(Graphics* g, float x, float y) override {
        calls.push_back(std::to_string(int(x)) + "," + std::to_string(int(y)) + " mode " +
                        std::to_string(g->GetRenderModeSrcRatio()) +
                        (g->IsLinearFilter() ? " filtered" : ""));
    }
    std::vector<std::string> calls;
};

TEST_F(TapEffects, APersonIsDrawnFadingAboutItsFeetWithTheStateRestored) {
    Figure figure;
    TouchEffect* fx = effects->AddEffect(&view, TouchEffect::ID_HUMAN, 0, 0, nullptr);
    fx->SetPerson(&figure);
    game::boot::SubFormBase::reduceEffectBoost_ = false;
    At(0);
    At(100);
    // The floor is drawn 10 pixels up, the view is 300 high: 30 lower.
    ASSERT_EQ(figure.calls.size(), 2u);
    EXPECT_EQ(figure.calls[0], "120,132 mode 128 filtered");
    // In 100 ms the ratio falls from 128 to 98 while the position stays the same.
    EXPECT_EQ(figure.calls[1], "120,132 mode 98 filtered");
}

}  // namespace
}  // namespace sweetshop::test
