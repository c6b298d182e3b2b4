// What a resource set answers its sprite animations.

#include <gtest/gtest.h>

#include "framework/resource/ResourceManager.h"
#include "framework/text/Seb.h"
#include "tests/framework/text/SebFixture.h"

namespace {

using sebtest::FakeImage;
using tovel::vanta::ui::ResourceManager;

TEST(ResourceManager, CustomImagesStandInWhileNotDisposed) {
    ResourceManager set;
    set.img = tovel::vanta::ui::SebImages(2);
    set.img[0] = FakeImage(0);
    auto custom = FakeImage(9);
    set.SetCustomImages({{0, custom}, {5, FakeImage(5)}});
    EXPECT_EQ(set.GetImage(0), custom.get());
    EXPECT_EQ(set.GetImage(5)->GetName(), core::String(u"#5"));  // custom beyond img
    EXPECT_EQ(set.GetImage(1), nullptr);
    EXPECT_EQ(set.GetImage(2), nullptr);
    EXPECT_EQ(set.GetImage(-1), nullptr);
    custom->Dispose();
    EXPECT_EQ(set.GetImage(0), set.img[0].get());

    // An animation of the set draws from it.
    auto seb = sebtest::Load("frames 1\nlayer\nkey 0 tex=0 w=2 h=2\n");
    seb->Resource = &set;
    sebtest::RecordingCanvas g;
    seb->Draw(g, 0, 0, 0, -1);
    EXPECT_EQ(g.Joined(), "DrawImage #9 0 0 0 0 2 2");  // the map itself, disposed or not
    EXPECT_EQ(seb->GetImage(0), set.img[0].get());
}

}  // namespace
