// The combo label: slide, landing work, sounds and drawing.

#include "game/data/effect/ComboPopup.h"

#include <gtest/gtest.h>

#include "tests/game/data/effect/RecordingContext.h"

namespace sweetshop::test {
namespace {

using game::data::effect::ComboPopup;
using game::data::effect::MakingSweet;

struct FakeSweet : MakingSweet {
    int32_t recheck = 0;
    std::vector<int32_t> rechecked;
    void AddArrival(int32_t, int32_t) override {}
    int32_t RecheckCombo(int32_t kind, game::data::effect::SweetContext&) override {
        rechecked.push_back(kind);
        return recheck;
    }
    void CulcResult() override {}
};

class ComboPopupTest : public ContextTest {
  protected:
    ComboPopupTest() { game::data::effect::SweetContext::SetSharedSweet(&sweet); }
    ~ComboPopupTest() override { game::data::effect::SweetContext::SetSharedSweet(nullptr); }
    FakeSweet sweet;
};

TEST_F(ComboPopupTest, ALabelWaitsItsTurnDropsInSixTicksAndLandsOnce) {
    for (int32_t id : {0, 2}) {
        sweet.rechecked.clear();
        ComboPopup label(core::String(u"x"), id, 5);
        int32_t landedAt = -1;
        for (int32_t tick = 0; tick < 30 * id + 30; tick++) {
            const int32_t seen = label.frame_;
            label.Update();
            if (landedAt < 0 && !sweet.rechecked.empty())
                landedAt = seen;
        }
        EXPECT_EQ(landedAt, 30 * id + 6) << id;
        EXPECT_EQ(sweet.rechecked, std::vector<int32_t>{5});
        EXPECT_EQ(label.y_, 0);
        EXPECT_TRUE(label.exist_);
    }
    EXPECT_EQ(Making().comboAmountNow_, 2);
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
    const std::pair<int32_t, int32_t> cases[] = {{0, -1},  {1, 11},  {11, 11}, {12, 12},
                                                 {23, 12}, {24, 13}, {35, 13}, {36, 14}};
    for (auto [r, se] : cases) {
        ClearSounds();
        Making().comboAmountNow_ = 0;
        sweet.recheck = r;
        ComboPopup label(core::String(u"x"), 0, 3);
        label.y_ = 0;
        label.Update();
        EXPECT_EQ(Sounds(), se < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{se}) << r;
        EXPECT_EQ(Making().comboAmountNow_, 1) << r;
    }
}

TEST_F(ComboPopupTest, DrawingShowsPlateCaptionAndThePictureOfTheKind) {
    const std::pair<int32_t, int32_t> cases[] = {{0, 0},   {1, -1},  {9, -1}, {12, 12},
                                                 {13, 14}, {18, -1}, {22, 23}};
    for (auto [kind, picture] : cases) {
        ComboPopup label(core::String(u"ｸｰﾙｺﾝﾎﾞ"), 0, kind);
        label.y_ = -10;
        ctx.texts.clear();
        label.Draw(nullptr, 50);
        auto calls = ctx.Take();
        ASSERT_GE(calls.size(), 1u);
        EXPECT_EQ(calls[0], (DrawCall{SpriteSet::Com, 7, 40, 165, 0, false, false}));
        EXPECT_EQ(ctx.texts,
                  (std::vector<std::string>{"ｸｰﾙｺﾝﾎﾞ@38,46 214/143/77", "ｸｰﾙｺﾝﾎﾞ@38,45 73/15/36"}));
        if (picture < 0) {
            EXPECT_EQ(calls.size(), 1u) << kind;
        } else {
            ASSERT_EQ(calls.size(), 2u) << kind;
            EXPECT_EQ(calls[1], (DrawCall{SpriteSet::Combo, 13, 41, picture, 0, false, true}));
        }
    }
}

}  // namespace
}  // namespace sweetshop::test
