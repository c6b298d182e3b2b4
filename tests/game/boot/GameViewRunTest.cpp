// A headless run of a form that draws the standard controls through the game
// view: scripted taps on two dialog buttons, a plus and minus pair, a page
// arrow and a marker-capable list each reach the form once, as key presses
// and touch values read in its update. Frames are saved as PNG (kept with
// SWEETSHOP_KEEP_PNG).

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/render/Canvas.h"
#include "tests/game/boot/ViewArt.h"
#include "tests/game/boot/ViewRig.h"

namespace sweetshop::test {
namespace {

using V = GameView;
using O = TouchOption;
using tovel::vanta::ui::Canvas;

// Records what reaches the form. Touch values go into heard at the moment they are set, while key
// names are added when Update finds their pulse, so a tap that causes both lists its values first:
// "value 2:1", "value 2:1", "select".
class ControlsForm : public MyFormBase {
  public:
    ControlsForm() : MyFormBase(AppData::FORMID_GAME) {}
    bool Update() override {
        MyFormBase::Update();
        // Asking for a pulse instead of a held state makes a key that stays down over several
        // updates count once. The arrow check at the end of the test relies on this.
        for (auto [key, name] :
             {std::pair{Canvas::KEY_SELECT, "select"}, std::pair{Canvas::KEY_LEFT, "left"},
              std::pair{Canvas::KEY_RIGHT, "right"}})
            if (canvas_->CheckKeyPulse(key))
                heard.push_back(name);
        return true;
    }
    void SetTouchValue(int32_t type, int32_t value) override {
        // The kind is in the upper 16 bits of type, so type 0x20000 with value 1 is recorded as
        // "value 2:1". The map keeps the unshifted type as its key.
        heard.push_back("value " + std::to_string(type >> 16) + ":" + std::to_string(value));
        values[type] = value;
    }
    // A type that was never set reads as 0, since indexing the map inserts a zero entry.
    int32_t GetTouchValue(int32_t type, int32_t) override { return values[type]; }
    void Draw(Graphics* g) override {
        MyFormBase::Draw(g);
        g->FillRect(0, 0, 240, 300, int32_t(0xFF203040u));
        for (int32_t i = 0; i < 3; ++i) {
            g->FillRect(40, float(40 + 30 * i), 120, 20, int32_t(0xFF506070u));
            V::AddTouch(g, V::ID_DLGSEL, 40, 40 + 30 * i, 120, 20, V::VALUE_SELMENU | i,
                        O::Create(O::FLAG_MARKER)->Margin(0, 0, 4, 4));
        }
        V::AddTouch(g, V::ID_PLUS, 20, 150, 60, 30, V::KEYID_RIGHT);
        V::AddTouch(g, V::ID_MINUS, 160, 150, 60, 30, V::KEYID_LEFT);
        // The lit arrow is chosen afresh on every draw from the current touch state. Its point
        // (210, 115) is the middle of the touch area below, which starts at (200, 105) and is 20
        // pixels square.
        V::DrawImage(
            g, 210, 115,
            CheckTouchOf(V::ID_DLGPAGE, V::KEYID_RIGHT) ? V::TEX_RIGHT_ARW_L : V::TEX_RIGHT_ARW);
        V::AddTouch(g, V::ID_DLGPAGE, 200, 105, 20, 20, V::KEYID_RIGHT,
                    O::Create()->Margin(0, 0, 0, 0));
        for (int32_t i = 0; i < 2; ++i) {
            g->FillRect(float(20 + 110 * i), 220, 90, 24, int32_t(0xFFE0C060u));
            V::AddTouch(g, V::ID_DLGCMD, 20 + 110 * i, 220, 90, 24, V::VALUE_SELECT | i);
        }
    }
    static bool CheckTouchOf(int32_t id, int32_t value) {
        return V::GetInstance()->CheckTouch(id, value);
    }
    std::vector<std::string> heard;
    std::map<int32_t, int32_t> values;
};

TEST_F(ViewRig, TapsOnTheStandardControlsReachTheFormOnceEach) {
    LoadViewArt();
    auto form = Show(core::New<ControlsForm>());
    SavePng("view-controls.png");
    // The signs sit 15 pixels in from the outer ends of their areas: 20 + 15 = 35 for plus, 160 +
    // 60 - 15 = 205 for minus.
    EXPECT_EQ(Rgb(35, 165), TextureColour(V::TEX_PLUS));
    EXPECT_EQ(Rgb(205, 165), TextureColour(V::TEX_MINUS));

    // The order matters. The last two steps tap the same row, and the second sends select because
    // the first left its mark there.
    struct Step {
        const char* name;
        float x, y;
        std::vector<std::string> heard;
    } steps[] = {
        {"the right dialog button", 175, 232, {"value 2:1", "value 2:1", "select"}},
        {"plus", 50, 165, {"right"}},
        {"minus", 190, 165, {"left"}},
        {"a first tap on a row marks it", 100, 80, {"value 3:1", "value 3:1"}},
        {"a second tap confirms it", 100, 80, {"value 3:1", "value 3:1", "select"}},
    };
    for (const Step& s : steps) {
        form->heard.clear();
        Tap(s.x, s.y);
        EXPECT_EQ(form->heard, s.heard) << s.name;
        if (std::string(s.name).find("first") != std::string::npos) {
            Run(3);
            SavePng("view-marker.png");
        }
    }

    form->heard.clear();
    // The finger stays down for three passes and is then lifted, yet "right" must be heard a
    // single time.
    Down(210, 115);
    Run(3);
    SavePng("view-arrow.png");
    EXPECT_EQ(form->heard, std::vector<std::string>{"right"});
    Up();
    EXPECT_EQ(form->heard, std::vector<std::string>{"right"});
}

}  // namespace
}  // namespace sweetshop::test
