// The combo label: slide, landing work, sounds and drawing.

#include "game/data/effect/ComboPopup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "framework/render/RenderHooks.h"
#include "tests/game/data/effect/ParticleSheets.h"
#include "tests/game/data/effect/RecordingContext.h"
#include "tests/game/sweets/SweetStack.h"

namespace sweetshop::test {
namespace {

using game::data::effect::ComboPopup;

using ComboPopupTest = ContextTest;

// The complementary-colour combo pays one appearance point a pass, so a red
// piece over a green one, `strength` pieces above the plate, re-checks at
// that strength.
constexpr int32_t kComplement = Sweets::COMBO_COLOR_HOSYOKU;
void StackOfStrength(int32_t strength) {
    Sweets& s = Sweets::GetInstance();
    Piece plate = Plate();
    plate.green = strength == 1;
    Put(s, plate);
    for (int32_t k = 1; k < strength; ++k)
        Put(s, {.green = k == strength - 1});
    if (strength > 0)
        Put(s, {.red = 1});
}

TEST_F(ComboPopupTest, ALabelWaitsItsTurnDropsInSixTicksAndLandsOnce) {
    StackOfStrength(1);
    Sweets& s = Sweets::GetInstance();
    for (int32_t id : {0, 2}) {
        ComboPopup label(core::String(u"x"), id, kComplement);
        int32_t landedAt = -1;
        for (int32_t tick = 0; tick < 30 * id + 30; tick++) {
            const int32_t seen = label.frame_, landed = Making().comboAmountNow_;
            label.Update();
            if (Making().comboAmountNow_ != landed) {
                EXPECT_EQ(landedAt, -1) << "landed twice";
                landedAt = seen;
                // The re-check of its kind lit the pair and counted the combo.
                EXPECT_EQ(s.haveMaterial_.LastElement().flash_, Sweets::FLASH_COMBO);
                EXPECT_EQ(s.haveMaterial_[0].bonusIconDraw_, Sweets::BONUSICON_DRAWTIME);
                s.haveMaterial_.LastElement().flash_ = 0;
            }
        }
        EXPECT_EQ(landedAt, 30 * id + 6) << id;
        EXPECT_EQ(s.haveMaterial_.LastElement().flash_, 0) << "re-checked after landing";
        EXPECT_EQ(label.y_, 0);
        EXPECT_TRUE(label.exist_);
    }
    EXPECT_EQ(Making().comboAmountNow_, 2);
    EXPECT_EQ(s.haveCombo_[kComplement], 1);
    EXPECT_TRUE(game::state::WorldState::Get().discoverComboList_[kComplement]);
}

TEST_F(ComboPopupTest, ALabelLeavesFromTick35AndStopsAt200Above) {
    ComboPopup label(core::String(u"x"), 0, 0);
    for (int32_t tick = 0; tick <= 35; tick++)
        label.Update();
    EXPECT_FALSE(label.exist_);
    EXPECT_EQ(label.y_, -5);
    for (int32_t tick = 0; tick < 60; tick++)
        label.Update();
    EXPECT_EQ(label.y_, -200);
}

TEST_F(ComboPopupTest, TheSoundFollowsTheStrengthOfTheRecheck) {
    struct Case {
        int32_t strength, kind, se;
    };
    const Case cases[] = {
        {0, kComplement, -1},
        {1, kComplement, 11},
        {11, kComplement, 11},
        {12, kComplement, 12},
        {23, kComplement, 12},
        {24, kComplement, 13},
        {35, kComplement, 13},
        {36, kComplement, 14},
        // Only the label's own kind is re-checked.
        {36, Sweets::COMBO_ABSOLUTE_ZERO, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.strength) + " kind " + std::to_string(c.kind));
        Fresh();
        ClearSounds();
        StackOfStrength(c.strength);
        ComboPopup label(core::String(u"x"), 0, c.kind);
        label.y_ = 0;
        label.Update();
        EXPECT_EQ(Sounds(), c.se < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{c.se});
        EXPECT_EQ(Making().comboAmountNow_, 1);
        EXPECT_EQ(Sweets::GetInstance().haveCombo_[size_t(c.kind)], c.se < 0 ? 0 : 1);
    }
}

TEST_F(ComboPopupTest, DrawingShowsPlateCaptionAndThePictureOfTheKind) {
    ParticleScreen screen;
    // Each text is read back with its place and colour, and leaves a dot of
    // its colour there: the plate drawn over it would hide the dot.
    std::vector<std::string> texts;
    tovel::vanta::ui::RenderHooks::Get().drawString =
        [&](Graphics& g, const tovel::vanta::ui::TextFormat*, const core::String& s, float x,
            float y, int32_t) {
            char line[96];
            const uint32_t c = uint32_t(g.GetColor());
            std::snprintf(line, sizeof line, "%s@%d,%d %u/%u/%u", s.ToUtf8().c_str(), int(x),
                          int(y), c >> 16 & 255, c >> 8 & 255, c & 255);
            texts.push_back(line);
            g.FillRect(x, y, 2, 2);
        };
    const std::pair<int32_t, int32_t> cases[] = {{0, 0},   {1, -1},  {9, -1}, {12, 12},
                                                 {13, 14}, {18, -1}, {22, 23}};
    for (auto [kind, picture] : cases) {
        SCOPED_TRACE(kind);
        ComboPopup label(core::String(u"ｸｰﾙｺﾝﾎﾞ"), 0, kind);
        label.y_ = -10;
        texts.clear();
        // The shadow first, the caption a pixel above it, both on the plate.
        Shows want = {Sprite(SpriteSet::Com, ComboPopup::RESCOM_SEB_COMBO_BACK, 0, 7, 40),
                      TextDot(38, 46, 0xD68F4D), TextDot(38, 45, 0x490F24)};
        if (picture >= 0)
            want.push_back(Picture(SpriteSet::Combo, picture, 13, 41));
        EXPECT_TRUE(screen.Draws([&](Graphics* g) { label.Draw(g, 50); }, want));
        EXPECT_EQ(texts,
                  (std::vector<std::string>{"ｸｰﾙｺﾝﾎﾞ@38,46 214/143/77", "ｸｰﾙｺﾝﾎﾞ@38,45 73/15/36"}));
    }
}

}  // namespace
}  // namespace sweetshop::test
