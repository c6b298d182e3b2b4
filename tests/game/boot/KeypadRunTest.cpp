// Headless runs on a portrait, a landscape and a short screen: a form with
// four soft labels, arrow handling and a scrolling list; scripted taps on the
// keypad frame reach it as key presses and a drag of the list's bar scrolls
// it. A frame of each mode is saved as PNG (kept with SWEETSHOP_KEEP_PNG).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/boot/PadRig.h"

namespace sweetshop::test {
namespace {

using P = game::boot::GamePad;
using V = GameView;
using O = TouchOption;

// Four labels, a list of 20 entries with 5 rows shown and its bar.
class ShopForm : public KeyForm {
  public:
    ShopForm() {
        Labels(core::String(u"メニュー"), core::String(u"戻る"), core::String(u"前"),
               core::String(u"次"));
    }
    void Draw(Graphics* g) override {
        KeyForm::Draw(g);
        g->FillRect(0, 0, 240, 1000, int32_t(0xFF203040u));
        const int32_t top = values[V::VALUE_SCROLL];
        for (int32_t i = 0; i < 5; ++i) {
            g->FillRect(40, float(40 + 30 * i), 150, 26,
                        (top + i) % 2 ? int32_t(0xFF506070u) : int32_t(0xFF607080u));
            V::AddTouch(g, V::ID_SLIST, 40, 40 + 30 * i, 150, 26, V::VALUE_SELECT | (top + i));
        }
        g->FillRect(205, 40, 5, 150, int32_t(0xFF101010u));
        V::AddTouch(g, V::ID_VSCROLLBAR, 205, 40, 5, 150, V::VALUE_SCROLL,
                    O::Create({20, 5, V::VALUE_SELECT}));
    }
};

struct ScreenRun {
    const char* name;
    int width, height;
    int32_t mode;
    std::vector<std::pair<int32_t, const char*>> keys;  // pad key, what the form hears
};

class KeypadRun : public PadRig, public ::testing::WithParamInterface<ScreenRun> {
  protected:
    KeypadRun() : PadRig(Options(GetParam().width, GetParam().height)) {
        SetPadChoice(P::MODE_FULL);
    }
    // A screen point of a game point of the view.
    std::pair<float, float> ViewPoint(float x, float y) {
        const float s = view.GetScaleRatio() / 100;
        return {float(view.GetX()) + x * s, float(view.GetY()) + y * s};
    }
};

TEST_P(KeypadRun, PadKeysReachTheFormAndTheListScrollsByItsBar) {
    const ScreenRun& run = GetParam();
    LoadPadArt();
    LoadViewArt();
    auto form = core::New<ShopForm>();
    Show(form);
    Run(2);
    ASSERT_EQ(pad->GetMode(), run.mode);
    SavePng(std::string("keypad-") + run.name + ".png");
    for (const auto& [id, heard] : run.keys) {
        form->heard.clear();
        const auto [x, y] = ScreenCentre(id);
        Tap(x, y);
        EXPECT_NE(std::find(form->heard.begin(), form->heard.end(), std::string("+") + heard),
                  form->heard.end())
            << run.name << " " << heard;
    }
    // The thumb of position 0 is the bar's top 5 / 20.
    const auto [bx, by] = ViewPoint(207, 50);
    Down(bx, by);
    Move(bx, by + 60 * view.GetScaleRatio() / 100);
    Up();
    EXPECT_GT(form->values[V::VALUE_SCROLL], 0) << run.name;
    SavePng(std::string("keypad-") + run.name + "-scrolled.png");
}

INSTANTIATE_TEST_SUITE_P(
    Screens, KeypadRun,
    ::testing::Values(ScreenRun{"full",
                                360,
                                640,
                                P::MODE_FULL,
                                {{P::ID_UP, "up"},
                                 {P::ID_DOWN, "down"},
                                 {P::ID_LEFT, "left"},
                                 {P::ID_RIGHT, "right"},
                                 {P::ID_SELECT, "select"},
                                 {P::ID_SOFT1, "soft1"},
                                 {P::ID_SOFT2, "soft2"}}},
                      ScreenRun{"plain",
                                360,
                                420,
                                P::MODE_PLAIN,
                                {{P::ID_SOFT1, "soft1"},
                                 {P::ID_SOFT2, "soft2"},
                                 {P::ID_SOFT3, "soft3"},
                                 {P::ID_SOFT4, "soft4"}}},
                      ScreenRun{"overlap",
                                640,
                                360,
                                P::MODE_OVERLAP,
                                {{P::ID_SOFT1, "soft1"}, {P::ID_SOFT2, "soft2"}}}),
    [](const ::testing::TestParamInfo<ScreenRun>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sweetshop::test
