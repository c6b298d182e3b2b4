/*
 * Checks the pictograph registry behind TextLayout's static functions: how a wait is stored, what
 * a second add under the same key does to the existing record, and how removal, clearing and the
 * visibility switch behave.
 */
#include <gtest/gtest.h>

#include "framework/text/TextLayout.h"

namespace {

using core::String;
using tovel::vanta::ui::Pictograph;
using tovel::vanta::ui::Seb;
using tovel::vanta::ui::TextLayout;

class PictographTest : public ::testing::Test {
  protected:
    // Registered pictographs and the visibility flag outlive a test, so they are put back here;
    // RegistryAndVisibility expects to start with no entry for its key and with visibility on.
    ~PictographTest() override {
        TextLayout::ClearPictographs();
        TextLayout::SetPictographVisible(true);
    }
};

TEST_F(PictographTest, WaitRulesOfTheConstructorAndOfAddPictograph) {
    struct Case {
        int32_t wait, stored;
    } cases[] = {{-5, 1}, {0, 1}, {1, 1}, {2, 2}, {7, 7}};
    for (const Case& c : cases) {
        // Waits below 1 are stored as 1, both by the constructor and by AddPictograph. The key is
        // the same in each round, so from the second round on AddPictograph is updating a record.
        EXPECT_EQ(Pictograph(u"k", nullptr, 0, c.wait, 0, 0, 0, 100, false).GetWait(), c.stored)
            << c.wait;
        EXPECT_EQ(
            TextLayout::AddPictograph(u"k", nullptr, 0, c.wait, 0, 0, 0, 100, false)->GetWait(),
            c.stored)
            << c.wait;
    }
}

TEST_F(PictographTest, SecondAddUpdatesTheRecordAndResetsItsTransform) {
    auto seb = core::New<Seb>();
    auto first = TextLayout::AddPictograph(u"star", nullptr, -1, 3, 1, 2, 4, 100, false);
    EXPECT_TRUE(first->GetTransform()->IsIdentity());
    first->GetTransform()->PostScale(2, 2);
    // Kept only to compare addresses: the second add must give the record a new transform object,
    // not reset the scaled one in place.
    const auto* oldTransform = first->GetTransform().get();

    auto second = TextLayout::AddPictograph(u"star", seb, 5, 0, 6, 7, 8, 50, true);
    EXPECT_EQ(second.get(), first.get());
    EXPECT_EQ(second->Key(), u"star");
    EXPECT_EQ(second->GetSeb().get(), seb.get());
    EXPECT_EQ(second->GetFrame(), 5);
    EXPECT_EQ(second->GetWait(), 1);
    EXPECT_EQ(second->GetX(), 6);
    EXPECT_EQ(second->GetY(), 7);
    EXPECT_EQ(second->GetMargin(), 8);
    EXPECT_EQ(second->GetScale(), 50);
    EXPECT_TRUE(second->GetEnableColor());
    EXPECT_NE(second->GetTransform().get(), oldTransform);
    EXPECT_TRUE(second->GetTransform()->IsIdentity());
}

TEST_F(PictographTest, RegistryAndVisibility) {
    EXPECT_FALSE(TextLayout::GetPictograph(u"a"));
    TextLayout::AddPictograph(u"a", nullptr, 0, 1, 0, 0, 0, 100, false);
    TextLayout::AddPictograph(u"b", nullptr, 0, 1, 0, 0, 0, 100, false);
    TextLayout::RemovePictograph(u"a");
    EXPECT_FALSE(TextLayout::GetPictograph(u"a"));
    EXPECT_TRUE(TextLayout::GetPictograph(u"b"));
    TextLayout::ClearPictographs();
    EXPECT_FALSE(TextLayout::GetPictograph(u"b"));

    EXPECT_TRUE(TextLayout::IsPictographVisible());
    TextLayout::SetPictographVisible(false);
    EXPECT_FALSE(TextLayout::IsPictographVisible());
}

}  // namespace
