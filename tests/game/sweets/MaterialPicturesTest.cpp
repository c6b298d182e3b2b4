// The material and effect sets of content/, read through the content tools:
// every piece has its picture and sprite, and the pieces' drawing and
// geometry agree with the sizes chosen there. These check consistency with
// the set descriptions, not figures of the rules.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "host/soft/Png.h"
#include "tests/game/ContentSets.h"
#include "tests/game/sweets/SweetStack.h"

namespace sweetshop::test {
namespace {

TEST_F(SweetStackTest, TheMaterialSetHasEveryPictureAndSprite) {
    const auto entries = SetEntries("material", "material.dat");
    for (int32_t image = 0; image < Material::MATERIAL_ALL; image++) {
        auto png = entries.find("img/" + std::to_string(image) + ".png");
        ASSERT_NE(png, entries.end()) << image;
        const auto decoded = host::soft::DecodePng(png->second);
        ASSERT_TRUE(decoded) << image;
        PutPicture(SpriteSet::Material, image, decoded->width, decoded->height);
    }
    for (int32_t id = 0; id < Material::MATERIAL_ALL; id++)
        EXPECT_EQ(Frames(entries, id), 11) << id;  // sauce colours 0..7, front layer 10

    // A base of the master list drawn and stacked with those pictures.
    Sweets s;
    Stack(s, {Plate()});
    Material& base = s.haveMaterial_.AddNew();
    Material(5).CopyMaterial(base);
    base.x_ = 0, base.y_ = 140;
    const ImageSize pic = ctx.Image(SpriteSet::Material, base.imgId_);
    ASSERT_GT(pic.h, 0);
    base.CulcDrawPos(ctx);
    EXPECT_EQ(base.drawX_, (123 - pic.w) / 2);
    EXPECT_EQ(base.drawY_, 140 - pic.h);
    EXPECT_EQ(s.GetMostHeight(ctx), 140 - pic.h);
}

TEST_F(SweetStackTest, TheEffectSetHasTheFramesItsParticlesDraw) {
    const auto entries = SetEntries("effect", "effect.dat");
    // Gain particles: base 8 plus step 3 at most.
    for (int32_t seb : {21, 22, 23, 84, 85, 86})
        EXPECT_GE(Frames(entries, seb), 12) << seb;
    EXPECT_EQ(Frames(entries, 0), 2);  // the chance mark's two frames
}

TEST_F(SweetStackTest, TheCommonSetHasTheSweetIcons) {
    const auto entries = SetEntries("com", "com.dat");
    // The level icons: the icon and its three marks; the seven image colours.
    EXPECT_EQ(Frames(entries, Sweets::RESCOM_SEB_ICON_SWEET), 4);
    EXPECT_EQ(Frames(entries, Sweets::RESCOM_SEB_ICON_TEX), 4);
    EXPECT_EQ(Frames(entries, Sweets::RESCOM_SEB_COLOR_SAMPLE), 7);
    // The backdrop: 0 under the small pictures, 1 the information window's.
    EXPECT_EQ(Frames(entries, Sweets::RESCOM_SEB_SUCRET_INFO_BACK), 2);
}

}  // namespace
}  // namespace sweetshop::test
