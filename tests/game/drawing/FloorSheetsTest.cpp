// Every sprite the floor's drawing can ask for is in the built content: each
// (sheet, animation, frame count, layers, image) the person drawing, the
// carried goods, the overlays and the street's animals use, and a picture
// for every look of every person row. A missing frame fails here, not in
// play.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "framework/render/Image.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/ResourceSettings.h"
#include "framework/text/Seb.h"
#include "game/data/Character.h"
#include "game/floor/FloorDraw.h"
#include "game/state/GameContext.h"
#include "game/state/WorldState.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/drawing/BuiltSets.h"

namespace sweetshop::test {
namespace {

using game::floor::draw::Sheet;
using tovel::vanta::ui::ResourceManager;

// One row asks the same frame and layer count of a group of animations on one sheet, so a sheet
// whose animations differ in length takes several rows.
struct Need {
    Sheet sheet;
    // Indexes into the sheet's seb table.
    std::vector<int> anims;
    // A count, not the last index: Upper 45 with 113 asks for frames 0 to 112.
    int frames;
    // Checked only when above 1, so rows that leave it out make no claim about layers.
    int layers = 1;
};

// From the drawing's tables: the highest frame asked for, plus one.
const std::vector<Need> kNeeds{
    {Sheet::Lower, {0, 1, 2, 3}, 4},
    {Sheet::Upper,
     {0, 1, 2, 3, 4, 5, 6, 66, 67, 24, 25, 26, 27, 41, 42, 43, 44, 52, 53, 54, 55, 65},
     4},
    {Sheet::Upper, {8, 11, 14, 48, 59, 60}, 1},
    {Sheet::Upper, {45}, 113},
    {Sheet::Upper, {47}, 5},
    {Sheet::Upper, {49, 50, 51, 56, 57, 61, 62, 63, 64}, 2},
    {Sheet::Upper, {58}, 10},
    {Sheet::Head, {0, 1, 2, 3}, 3},
    {Sheet::Head, {10, 21, 22, 30}, 2},
    {Sheet::Head, {23, 24, 25, 26, 27, 28}, 1},
    {Sheet::Head, {29, 31}, 5},
    {Sheet::Com, {32}, 12},
    {Sheet::Com, {203, 97, 116}, 3},
    {Sheet::Com, {59, 82, 95, 98, 131, 262}, 1},
    {Sheet::Com, {86, 87, 94, 264}, 2},
    {Sheet::Com, {245, 246}, 4},
    {Sheet::Com, {267, 268, 269, 270}, 2, 4},
    {Sheet::Com, {12, 58, 236, 297, 302, 335}, 10},
    {Sheet::Box, {0}, 78},
    {Sheet::Effect, {2, 30, 69}, 3},
    {Sheet::Effect, {10}, 5},
    {Sheet::Effect, {90}, 12},
    {Sheet::Effect, {91, 92, 93}, 8},
};

class FloorSheetsTest : public ::testing::Test {
  protected:
    // The rig is a member, so its host already exists when this body loads the sets. The context
    // is rebuilt first and the hooks go in before the first load.
    FloorSheetsTest() {
        game::state::GameContext::Rebuild();
        tovel::vanta::ui::Image::InstallHooks();
        tovel::vanta::util::JarInflater::InstallHooks();
        const auto data = std::filesystem::path(SWEETSHOP_ASSETS_DIR) / "Data";
        auto& c = game::state::GameContext::Current();
        c.resBodyLower_ = LoadBuiltSet(data / "body_lower.dat");
        c.resBodyUpper_ = LoadBuiltSet(data / "body_upper.dat");
        c.resHead_ = LoadBuiltSet(data / "head.dat");
        c.resCom_ = LoadBuiltSet(data / "com.dat");
        c.resBox_ = LoadBuiltSet(data / "box.dat");
        c.resEffect_ = LoadBuiltSet(data / "effect.dat");
    }
    // Runs while the rig is still alive, since members are destroyed after this body. Rebuilding
    // here lets go of the loaded sets before their host goes, and leaves the shared state fresh
    // for the next test.
    ~FloorSheetsTest() override {
        game::state::WorldState::Reset();
        game::state::GameContext::Rebuild();
    }
    // The pointer is borrowed from the current context, so it is good only until the next Rebuild.
    // It is null when the sheet's set is not loaded.
    static ResourceManager* Of(Sheet s) {
        auto& c = game::state::GameContext::Current();
        switch (s) {
            case Sheet::Lower:
                return c.resBodyLower_.get();
            case Sheet::Upper:
                return c.resBodyUpper_.get();
            case Sheet::Head:
                return c.resHead_.get();
            case Sheet::Com:
                return c.resCom_.get();
            case Sheet::Box:
                return c.resBox_.get();
            case Sheet::Effect:
                return c.resEffect_.get();
        }
        return nullptr;
    }

    // Must stay a member, not a local of each test: the constructor loads pictures into its host.
    rendertest::Rig rig{240, 300};  // the sets' pictures belong to its host
};

TEST_F(FloorSheetsTest, EveryAnimationWithItsFramesAndLayers) {
    for (const Need& n : kNeeds) {
        // Stops the test at an absent sheet, because the layer check below dereferences it. The
        // checks inside the loop only record a failure, so one run lists every gap.
        ASSERT_NE(Of(n.sheet), nullptr) << int(n.sheet);
        for (int a : n.anims) {
            SCOPED_TRACE("sheet " + std::to_string(int(n.sheet)) + " anim " + std::to_string(a));
            // The -1 stands where an image index would go: only the animation and its frames are
            // asked about here.
            EXPECT_TRUE(game::floor::draw::Holds(n.sheet, a, n.frames, -1));
            // The bounds and null tests keep a missing animation from crashing the layer check;
            // reporting it is left to the Holds call above.
            if (n.layers > 1 && a < Of(n.sheet)->seb.size() && Of(n.sheet)->seb[a]) {
                EXPECT_GE(Of(n.sheet)->seb[a]->GetLayersNum(), n.layers);
            }
        }
    }
}

TEST_F(FloorSheetsTest, APictureForEveryLookUniformBigHeadAndBag) {
    // Starting looks that are checked whatever the person rows return. The rows add theirs below,
    // and a look shared by several persons is checked once.
    std::set<int> heads{83, 84, 85, 86, 87, 88, 89, 90,  91,  92,
                        93, 94, 95, 96, 97, 98, 99, 102, 104, 105};
    std::set<int> uppers{6, 80, 81, 101, 114, 115, 116}, lowers{6};
    game::data::Character::InitCharacter();
    // Ids 0 to 74 and 85 are read, 76 persons in all, each asked twice per body part.
    for (int id = 0; id <= 85; ++id) {
        if (id >= 75 && id <= 84)
            continue;  // friends take their looks from the friends' data
        const game::data::Character c(id);
        // Both values of the flag are tried, as a person's look may differ between them.
        for (bool first : {false, true}) {
            // A negative look is no picture index. Inserted, it would reach Holds as the -1 that
            // the animation test passes when it asks for no image.
            if (c.GetHead(first) >= 0)
                heads.insert(c.GetHead(first));
            if (c.GetBodyUpper(first) >= 0)
                uppers.insert(c.GetBodyUpper(first));
            if (c.GetBodyLower(first) >= 0)
                lowers.insert(c.GetBodyLower(first));
        }
    }
    // Here the animation is -1 and the frame count 0, so the image index alone is asked about.
    for (int i : heads)
        EXPECT_TRUE(game::floor::draw::Holds(Sheet::Head, -1, 0, i)) << "head " << i;
    for (int i : uppers)
        EXPECT_TRUE(game::floor::draw::Holds(Sheet::Upper, -1, 0, i)) << "upper " << i;
    for (int i : lowers)
        EXPECT_TRUE(game::floor::draw::Holds(Sheet::Lower, -1, 0, i)) << "lower " << i;
    for (int i : {0, 1, 2})
        EXPECT_TRUE(game::floor::draw::Holds(Sheet::Box, -1, 0, i)) << "bag " << i;
}

}  // namespace
}  // namespace sweetshop::test
