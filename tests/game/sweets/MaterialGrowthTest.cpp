// Experience needs, the purchase and item paths, and the per-level gains
// under a replayed random source.

#include "game/state/AppData.h"
#include "tests/game/state/StateFixture.h"
#include "tests/game/sweets/SweetsFixture.h"

namespace sweetshop::test {
namespace {

using game::state::AppData;
using game::state::AppDataSetup;

Ref<Material> Piece(int id, int lv, int size = -2) {
    auto p = core::New<Material>(id);
    p->lv_ = lv;
    if (size != -2)
        p->size_ = size;
    return p;
}

TEST_F(SweetsTest, ExperienceNeededByLevelAndSize) {
    struct Row {
        int lv, small, none, middle, large;
    };
    const Row grid[] = {
        {0, 60, 66, 72, 96},      {9, 194, 212, 232, 310},       {19, 378, 414, 452, 604},
        {20, 384, 422, 460, 614}, {100, 1920, 2112, 2304, 3072},
    };
    for (const Row& r : grid) {
        SCOPED_TRACE(r.lv);
        EXPECT_EQ(Piece(0, r.lv, Material::SIZE_SMALL)->NextLvNeedExp(), r.small);
        EXPECT_EQ(Piece(0, r.lv, Material::SIZE_NONE)->NextLvNeedExp(), r.none);
        EXPECT_EQ(Piece(0, r.lv, Material::SIZE_MIDDLE)->NextLvNeedExp(), r.middle);
        EXPECT_EQ(Piece(0, r.lv, Material::SIZE_LARGE)->NextLvNeedExp(), r.large);
    }
    // The cap is first reached at these levels.
    const std::pair<int, int> caps[] = {{Material::SIZE_SMALL, 521},
                                        {Material::SIZE_NONE, 474},
                                        {Material::SIZE_MIDDLE, 435},
                                        {Material::SIZE_LARGE, 326}};
    for (auto [size, lv] : caps) {
        EXPECT_LT(Piece(0, lv - 1, size)->NextLvNeedExp(), 9999) << size;
        EXPECT_EQ(Piece(0, lv, size)->NextLvNeedExp(), 9999) << size;
        EXPECT_EQ(Piece(0, 998, size)->NextLvNeedExp(), 9999) << size;
    }
}

class GrowthTest : public SweetsTest {
  protected:
    GrowthTest() {
        MaterialList::Create();
        AppDataSetup setup;
        setup.store = core::New<MemoryStore>();
        app_ = AppData::Create(std::move(setup));
    }
    ~GrowthTest() override { app_ = nullptr; }
    // The level pop-ups queued so far, each with its piece.
    std::vector<std::string> Popups() const {
        std::vector<std::string> out;
        for (int32_t i = 0; i < app_->popupBuffer_.Size(); ++i) {
            const AppData::Popup* p = app_->popupBuffer_.ElementAt(i);
            EXPECT_EQ(p->type_, AppData::Popup::TYPE_MATERIAL_LV);
            EXPECT_EQ(p->frameEnd_, 60);
            EXPECT_FALSE(p->material_.IsNull());
            out.push_back(U8(p->text_));
        }
        return out;
    }
    HostFixture fx;
    Ref<AppData> app_;
};

TEST_F(GrowthTest, PurchaseAndItemPathsGainLevels) {
    auto sponge = MaterialList::At(0);  // a middle main sweet at level 1
    const int need1 = sponge->NextLvNeedExp();
    sponge->exp_ = need1 - 1;
    sponge->AddExp(1);
    EXPECT_EQ(sponge->lv_, 2);
    EXPECT_EQ(sponge->exp_, 0);
    EXPECT_EQ(Popups(), std::vector<std::string>{"ｽﾎﾟﾝｼﾞｹｰｷがLv.2になりました"});

    // Two levels' worth: the item path takes both, the purchase path one.
    const int two = sponge->NextLvNeedExp() + Piece(0, 3, sponge->size_)->NextLvNeedExp();
    sponge->exp_ = two;
    sponge->CheckLvUseItem();
    EXPECT_EQ(sponge->lv_, 4);
    EXPECT_EQ(sponge->exp_, 0);
    EXPECT_EQ(Popups().size(), 1u);  // silent
    sponge->exp_ = sponge->NextLvNeedExp() + Piece(0, 5, sponge->size_)->NextLvNeedExp();
    sponge->CheckLv();
    EXPECT_EQ(sponge->lv_, 5);
    EXPECT_EQ(sponge->exp_, 0);  // the rest is dropped

    // A dish and a piece at the top level gain nothing by purchase; the item
    // path and a direct level-up still pass 999.
    auto dish = MaterialList::At(3);
    dish->exp_ = 10000;
    dish->AddExp(1);
    EXPECT_EQ(dish->lv_, 1);
    EXPECT_EQ(dish->exp_, 10000);
    sponge->lv_ = 999;
    sponge->exp_ = 0;
    sponge->AddExp(20000);
    EXPECT_EQ(sponge->exp_, 0);
    sponge->exp_ = 9999;
    sponge->CheckLvUseItem();
    EXPECT_EQ(sponge->lv_, 1000);
}

TEST_F(GrowthTest, WithoutAMasterPieceTheExperienceIsLost) {
    game::state::WorldState::Rebuild();  // no list
    auto orphan = core::New<Material>(1);
    orphan->exp_ = 0;
    orphan->AddExp(1000);
    EXPECT_EQ(orphan->exp_, 0);
    EXPECT_EQ(orphan->lv_, 1);
}

TEST_F(GrowthTest, EveryLevelUpDrawsFourTimesInOrder) {
    // Rates 0/0/0: nothing grows but the sequence moves on by four.
    AppData::SetRandomSeed(77);
    auto dish = Piece(3, 30);
    dish->LevelUp();
    const int after = AppData::Random(1 << 30);
    AppData::SetRandomSeed(77);
    for (int n : {1, 2, 1, 1})
        AppData::Random(n);
    EXPECT_EQ(after, AppData::Random(1 << 30));

    // MIDDLE uses the first draw, HIGH the second, POOR the third less the fourth.
    for (int lv : {15, 47, 63, 200}) {
        SCOPED_TRACE(lv);
        const int n = lv + 1, k = n > 15 ? n / 16 : 1;
        AppData::SetRandomSeed(lv);
        const int middle = n / 16 + 1 + AppData::Random(k);
        const int high = n / 8 + 1 + AppData::Random(2);
        const int a = AppData::Random(k);
        const int b = AppData::Random(1);
        const int poor = std::max(0, a - b);

        auto p = Piece(0, lv);  // a main sweet: flavour factor 1
        p->InputGrowthRate(Material::GROWTH_RATE_MIDDLE, Material::GROWTH_RATE_HIGH,
                           Material::GROWTH_RATE_POOR);
        const int app = p->appearance_, tas = p->taste_, fla = p->flavor_;
        AppData::SetRandomSeed(lv);
        p->LevelUp();
        EXPECT_EQ(p->appearance_ - app, middle);
        EXPECT_EQ(p->taste_ - tas, high);
        EXPECT_EQ(p->flavor_ - fla, poor);
    }
}

TEST_F(GrowthTest, GainsPerGenreSizeAndLevel) {
    // Flavour rate LOW at level 16: 2, scaled by the genre.
    auto sauce = Piece(4, 15);
    sauce->InputGrowthRate(0, 0, Material::GROWTH_RATE_LOW);
    auto deco = Piece(8, 15);
    deco->InputGrowthRate(0, 0, Material::GROWTH_RATE_LOW);
    const int sf = sauce->flavor_, df = deco->flavor_;
    sauce->LevelUp();
    deco->LevelUp();
    EXPECT_EQ(sauce->flavor_ - sf, 2);
    EXPECT_EQ(deco->flavor_ - df, 1);

    struct Row {
        int id, size, price4, food4, calory;
    };
    // Gains of reaching level 4 (even and a multiple of 4), by size.
    const Row rows[] = {
        {4, Material::SIZE_NONE, 20, 10, 2},
        {9, Material::SIZE_SMALL, 10, 5, 2},
        {0, Material::SIZE_MIDDLE, 10, 5, 3},
        {27, Material::SIZE_LARGE, 20, 15, 4},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        auto p = Piece(r.id, 3);
        ASSERT_EQ(p->size_, r.size);
        const int price = p->price_, food = p->foodCost_, cal = p->calory_;
        p->LevelUp();
        EXPECT_EQ(p->price_ - price, r.price4);
        EXPECT_EQ(p->foodCost_ - food, r.food4);
        EXPECT_EQ(p->calory_ - cal, r.calory);
        EXPECT_EQ(p->caloryLimit_, p->GetSucretCaloryLimit(r.id));
        p->LevelUp();  // level 5: odd, calories only
        EXPECT_EQ(p->price_ - price, r.price4);
        EXPECT_EQ(p->foodCost_ - food, r.food4);
        EXPECT_EQ(p->calory_ - cal, 2 * r.calory);
        p->LevelUp();  // level 6: even, not a multiple of 4
        EXPECT_EQ(p->price_ - price, 2 * r.price4);
        EXPECT_EQ(p->foodCost_ - food, r.food4);
    }

    // A dish keeps price 0 but gains calories; the caps hold.
    auto dish = Piece(12, 3);
    dish->price_ = 50;
    const int cal = dish->calory_;
    dish->LevelUp();
    EXPECT_EQ(dish->price_, 0);
    EXPECT_EQ(dish->calory_ - cal, 4);
    auto top = Piece(27, 3);
    top->InputGrowthRate(Material::GROWTH_RATE_LOW, Material::GROWTH_RATE_LOW,
                         Material::GROWTH_RATE_LOW);
    top->appearance_ = top->taste_ = 9999;
    top->flavor_ = 20000;
    top->price_ = 99990;
    top->LevelUp();
    EXPECT_EQ(top->appearance_, 9999);
    EXPECT_EQ(top->taste_, 9999);
    EXPECT_EQ(top->flavor_, 9999);
    EXPECT_EQ(top->price_, 99999);
}

}  // namespace
}  // namespace sweetshop::test
