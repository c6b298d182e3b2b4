// The world's sweet-typed fields: each sweet its own fresh object, the
// lists empty, a new world giving new objects, and the field table naming
// each field once with the game record's marks.

#include <set>
#include <string>

#include "game/sweets/WorldSweets.h"
#include "tests/game/sweets/SweetsFixture.h"

namespace sweetshop::test {
namespace {

using game::sweets::Sweets;
using game::sweets::WorldSweets;

TEST_F(SweetsTest, WorldSweetsStartFreshAndDistinct) {
    WorldSweets& w = WorldSweets::Get();
    EXPECT_TRUE(w.allRecipe_.empty());
    for (const auto* list :
         {&w.materialList_, &w.availDish_, &w.availMain_, &w.availDeco_, &w.availSauce_,
          &w.availDishTurn_, &w.availMainTurn_, &w.availDecoTurn_, &w.availSauceTurn_})
        EXPECT_TRUE(list->empty());
    ASSERT_TRUE(w.temp_material_make);

    std::set<const Sweets*> seen;
    auto fresh = [&](const WorldSweets::SweetRef& s) {
        ASSERT_TRUE(s);
        EXPECT_TRUE(seen.insert(s.get()).second) << "shared with another field";
        EXPECT_EQ(s->haveMaterial_.Size(), 0);
    };
    for (const auto* s : {&w.trendSweets_, &w.tempSetSweet_, &w.contestSweets_, &w.concour_sweets,
                          &w.tempSweets2, &w.rewSweets, &w.myselfSweets})
        fresh(*s);
    for (const auto& s : w.moveSaleSweets_)
        fresh(s);
    for (const auto& s : w.friendSweets_)
        fresh(s);

    // The world owns them: a new world has new sweets, a held one survives.
    const WorldSweets::SweetRef held = w.trendSweets_;
    held->name_ = String(u"held");
    game::state::WorldState::Reset();
    EXPECT_NE(WorldSweets::Get().trendSweets_.get(), held.get());
    EXPECT_EQ(held->name_.ToUtf8(), "held");
}

TEST(WorldSweetsFields, EachFieldOnceWithItsRecordMark) {
    std::set<std::string> names, saved;
    for (const auto& f : WorldSweets::Fields()) {
        EXPECT_TRUE(names.insert(std::string(f.name)).second) << f.name;
        if (f.saved == game::state::Saved::Yes)
            saved.insert(std::string(f.name));
    }
    EXPECT_EQ(names.size(), 31u);
    EXPECT_EQ(saved, (std::set<std::string>{"allRecipe_", "trendSweets_", "concour_sweets",
                                            "moveSaleSweets_1", "moveSaleSweets_2",
                                            "moveSaleSweets_3", "myselfSweets"}));
    // No name is also a field of the world itself.
    for (const auto& f : game::state::WorldState::Fields())
        EXPECT_EQ(names.count(std::string(f.name)), 0u) << f.name;
}

}  // namespace
}  // namespace sweetshop::test
