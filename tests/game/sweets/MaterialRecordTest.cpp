// The piece record against bytes written by hand from its layout, the
// fields rebuilt from the id, bad ids, and the field-by-field copy.

#include "bench/CountingAllocator.h"
#include "framework/core/Exception.h"
#include "tests/game/sweets/SweetsFixture.h"

namespace sweetshop::test {
namespace {

// Whip sauce (17) at level 3 with 5 experience, every stored field set.
const std::vector<uint8_t> kGolden = {
    0x01,                                            // available
    0x00, 0x11,                                      // id 17
    0x00, 0x03,                                      // level (before experience)
    0x00, 0x05,                                      // experience
    0x3F, 0xC0, 0x00, 0x00,                          // x 1.5
    0xC0, 0x00, 0x00, 0x00,                          // y -2
    0x43, 0x2E, 0x00, 0x00,                          // ground 174
    0x00, 0x00,                                      // height 0
    0x9C, 0x40,                                      // price 40000: only 16 bits kept
    0x00, 0x06, 0x00, 0x14, 0x00, 0x64, 0x00, 0xC8,  // temperature, food cost, appearance, taste
    0x01, 0x2C, 0x01, 0x90,                          // calories, calorie limit
    0x01, 0x02, 0x01, 0x02, 0x07,  // state before, bonus icon, exist, state, sauce
    0x00, 0x01, 0x01, 0xF4,        // sweet 1, flavour 500
    0xFE, 0x01, 0x02, 0x03,        // tex -2, boosts sweet, tex, temperature
    0x01, 0x90, 0x01, 0xF4,        // boosts price, calories
    0x04,                          // items used
};

void FillStored(Material& p) {
    p.available_ = true;
    p.id_ = 17;
    p.lv_ = 3;
    p.exp_ = 5;
    p.x_ = 1.5f;
    p.y_ = -2.0f;
    p.groundNow_ = 174;
    p.height_ = 0;
    p.price_ = 40000;
    p.temperature_ = 6;
    p.foodCost_ = 20;
    p.appearance_ = 100;
    p.taste_ = 200;
    p.calory_ = 300;
    p.caloryLimit_ = 400;
    p.stateBefore_ = 1;
    p.bonusIconDraw_ = 2;
    p.exist_ = true;
    p.state_ = 2;
    p.sauce_ = 7;
    p.sweet_ = 1;
    p.flavor_ = 500;
    p.tex_ = -2;
    p.item_boost_sweet = 1;
    p.item_boost_tex = 2;
    p.item_boost_temperature = 3;
    p.item_boost_price = 400;
    p.item_boost_calory = 500;
    p.item_use_amount = 4;
}

TEST_F(SweetsTest, PieceRecordMatchesTheLayout) {
    auto p = core::New<Material>();
    FillStored(*p);
    EXPECT_EQ(Record(*p), kGolden);
    EXPECT_EQ(kGolden.size(), size_t(Material::RECORD_SIZE));

    // A blank piece read back: the stored fields, the derived ones from the
    // id, and no names (they are not stored).
    auto back = core::New<Material>();
    back->appearanceGrowthRate_ = 9;
    ReadInto(*back, kGolden);
    EXPECT_EQ(back->lv_, 3);
    EXPECT_EQ(back->exp_, 5);
    EXPECT_EQ(back->price_, -25536);
    EXPECT_EQ(back->tex_, -2);
    EXPECT_EQ(back->flavor_, 500);
    EXPECT_FLOAT_EQ(back->y_, -2.0f);
    EXPECT_EQ(back->imgId_, 34);
    EXPECT_EQ(back->genre_, Material::GENRE_SAUCE);
    EXPECT_EQ(back->colorW_, 1);
    EXPECT_EQ(back->cream_, 2);
    EXPECT_EQ(back->type_, Material::TYPE_LIQUID);
    EXPECT_EQ(back->sucretKind_, -1);
    EXPECT_EQ(back->appearanceGrowthRate_, 1);  // 17 grows 1/1/3
    EXPECT_EQ(back->flavorGrowthRate_, 3);
    EXPECT_TRUE(back->name_.IsNull());
    EXPECT_TRUE(back->caption_.IsNull());
    EXPECT_EQ(Record(*back)[21], 0x9C);

    // A master piece read in place keeps its texts and growth of its own.
    auto master = core::New<Material>(44);
    master->appearanceMag_ = 7;
    ReadInto(*master, kGolden);
    EXPECT_EQ(U8(master->name_), "ﾚｱﾁｰｽﾞｹｰｷ");
    EXPECT_EQ(master->appearanceMag_, 7);
    EXPECT_EQ(master->id_, 17);
}

TEST_F(SweetsTest, PieceRecordRebuildsTheSweetsKindAndRejectsBadIds) {
    for (int id : {0, 1, 6, 30, 31, 113, 150}) {
        auto p = core::New<Material>(id);
        auto back = core::New<Material>();
        ReadInto(*back, Record(*p));
        EXPECT_EQ(back->sucretKind_, Material::SucretKindOf(id)) << id;
        EXPECT_EQ(back->wayou_, Material::GetSucretWayou(id)) << id;
    }
    EXPECT_EQ(Material::SucretKindOf(6), 2);
    EXPECT_EQ(Material::SucretKindOf(31), -1);

    for (int id : {-1, 162, 0x7FFF}) {
        auto bytes = kGolden;
        bytes[1] = uint8_t(id >> 8);
        bytes[2] = uint8_t(id);
        auto p = core::New<Material>();
        EXPECT_THROW(ReadInto(*p, bytes), core::IOException) << id;
    }
    auto cut = kGolden;
    cut.resize(30);
    auto p = core::New<Material>();
    EXPECT_THROW(ReadInto(*p, cut), core::Exception);
}

TEST_F(SweetsTest, CopyMaterialCopiesItsFieldsAndLeavesTheRest) {
    auto src = core::New<Material>(44);
    src->lv_ = 7;
    src->exp_ = 11;
    src->drawX_ = 3;
    src->item_use_amount = 2;
    src->appearanceMag_ = 40;
    src->namePrefix_ = String(u"前");
    auto dst = core::New<Material>();
    dst->InputGrowthRate(4, 4, 4);
    dst->vy_ = 9;
    dst->state_ = 2;
    dst->flash_ = 5;
    dst->used_ = true;
    dst->groundNow_ = 50;
    src->CopyMaterial(*dst);

    EXPECT_EQ(dst->id_, 44);
    EXPECT_EQ(dst->lv_, 7);
    EXPECT_EQ(dst->exp_, 11);
    EXPECT_EQ(dst->drawX_, 3);
    EXPECT_EQ(dst->item_use_amount, 2);
    EXPECT_EQ(dst->appearanceMag_, 40);
    EXPECT_EQ(dst->price_, src->price_);
    EXPECT_EQ(dst->caloryLimit_, src->caloryLimit_);
    EXPECT_EQ(dst->imgId_, src->imgId_);
    EXPECT_EQ(dst->x_, src->x_);
    EXPECT_EQ(U8(dst->name_), "ﾚｱﾁｰｽﾞｹｰｷ");
    EXPECT_EQ(U8(dst->namePrefix_), "前");
    EXPECT_EQ(dst->name_.data(), src->name_.data());  // shared, not duplicated
    // Left as the target had them.
    EXPECT_EQ(dst->appearanceGrowthRate_, 4);
    EXPECT_EQ(dst->flavorGrowthRate_, 4);
    EXPECT_EQ(dst->vy_, 9);
    EXPECT_EQ(dst->state_, 2);
    EXPECT_EQ(dst->flash_, 5);
    EXPECT_TRUE(dst->used_);
    EXPECT_EQ(dst->groundNow_, 50);
    EXPECT_FALSE(dst->havePara_);
}

TEST_F(SweetsTest, CopyingAPieceAndItsTextsAllocatesNothing) {
    auto src = core::New<Material>(44);
    auto dst = core::New<Material>();
    const int64_t before = g_allocations.load();
    src->CopyMaterial(*dst);
    String name = Material::GetName(60), caption = Material::GetSucretCaption(60);
    EXPECT_EQ(g_allocations.load() - before, 0);
    EXPECT_FALSE(name.IsNull() || caption.IsNull());
}

}  // namespace
}  // namespace sweetshop::test
