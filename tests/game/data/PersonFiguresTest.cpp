// Every person row's figure and a few idle bobs drawn on the headless host
// from the stand-in person sets (content/head, body_upper, body_lower and
// the common set's judge wings), built in memory by the content tools. The
// frames are saved as pictures (SWEETSHOP_PERSON_FRAMES names a folder for
// copies).

#include <cstdlib>
#include <string>

#include "framework/render/Image.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/ResourceManager.h"
#include "game/data/Character.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/data/MasterFixture.h"
#include "tools/content/ContentBuild.h"

namespace sweetshop::test {
namespace {

using game::data::Character;
using game::state::GameContext;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::ResourceManager;

core::Ref<ResourceManager> LoadSet(const char* folder, const char* output) {
    const auto files =
        sweetshop::tools::BuildSet(std::string(SWEETSHOP_CONTENT_DIR) + "/" + folder);
    const auto& bytes = files.at(output);
    auto set = core::New<ResourceManager>();
    set->Load(core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size())), 3);
    return set;
}

class PersonFiguresTest : public ::testing::Test {
  protected:
    PersonFiguresTest() {
        game::state::WorldState::Reset();
        GameContext::Rebuild();
        // The pictures decode from their archive entries when first drawn.
        tovel::vanta::ui::Image::InstallHooks();
        tovel::vanta::util::JarInflater::InstallHooks();
        auto& c = GameContext::Current();
        c.resHead_ = head_ = LoadSet("head", "head.dat");
        c.resBodyUpper_ = upper_ = LoadSet("body_upper", "body_upper.dat");
        c.resBodyLower_ = lower_ = LoadSet("body_lower", "body_lower.dat");
        c.resCom_ = com_ = LoadSet("com", "com.dat");
    }
    ~PersonFiguresTest() override {
        GameContext::Rebuild();
        for (auto* set : {&head_, &upper_, &lower_, &com_})
            (*set)->Dispose();
        game::state::WorldState::Reset();
    }
    void Save(const std::string& name) {
        rig.host.SaveFramePng(rig.dir.path() + "/" + name);
        if (const char* out = std::getenv("SWEETSHOP_PERSON_FRAMES"))
            rig.host.SaveFramePng(std::string(out) + "/" + name);
    }

    rendertest::Rig rig{240, 300};  // before the sets: their pictures belong to its host
    core::Ref<ResourceManager> head_, upper_, lower_, com_;
};

constexpr uint32_t kBack = 0x404850;

TEST_F(PersonFiguresTest, EveryRowsFigureAndIdleBobs) {
    ASSERT_GT(head_->img.Length(), 105);
    ASSERT_GT(upper_->img.Length(), 135);
    ASSERT_GT(lower_->img.Length(), 76);
    Character::InitCharacter();
    const auto& pool = game::data::CharacterPool::Get().charas_;
    // Two pages of 43 figures, 8 a row, feet at the bottom of 50-pixel cells.
    for (int page = 0; page < 2; ++page) {
        rig.ClearScreen(kBack);
        Graphics* g = Canvas::GetInstance()->BeginPaint();
        ASSERT_NE(g, nullptr);
        for (int k = 0; k < 43; ++k) {
            const Character& c = pool[size_t(43 * page + k)];
            c.Draw(g, 15 + 30 * (k % 8), 50 + 50 * (k / 8), Character::DIRECTION_DOWN, false);
        }
        Canvas::GetInstance()->EndPaint();
        Save("persons_" + std::to_string(page) + ".png");
        // Row 1 (page 0, cell 1): legs, body and head all drawn.
        if (page == 0) {
            EXPECT_NE(rig.Rgb(45, 45), kBack);  // legs
            EXPECT_NE(rig.Rgb(45, 38), kBack);  // body
            EXPECT_NE(rig.Rgb(45, 28), kBack);  // head
        }
        // No figure reaches 30 pixels above its foot: the lowest portrait
        // clip, the hiring window's, leaves 29.
        int tall = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 240; ++x)
                tall += y % 50 <= 20 && rig.Rgb(x, y) != kBack;
        EXPECT_EQ(tall, 0) << "page " << page;
    }
    // Idle bobs: standing figures facing each way, the upper half moving.
    for (int loop = 0; loop < 4; ++loop) {
        rig.ClearScreen(kBack);
        Graphics* g = Canvas::GetInstance()->BeginPaint();
        for (int d = 0; d < 4; ++d)
            pool[size_t(21 + d)].DrawWaitMove(g, 30 + 60 * d, 80, d, false, loop % 2);
        // Judges: a face as one sprite, and the winged figure.
        Character judge(0);
        judge.head_ = 90;
        judge.bodyUpper_ = 20;
        judge.Draw(g, 60, 200);
        judge.head_ = 30;
        judge.bodyUpper_ = 111;
        judge.Draw(g, 180, 200);
        Canvas::GetInstance()->EndPaint();
        Save("bob_" + std::to_string(loop) + ".png");
    }
    // The head of the first standing figure, one pixel down with the bob.
    EXPECT_NE(rig.Rgb(30, 60), kBack);
    // The judge face as one sprite where an ordinary head stands (drawn from
    // (x - 2, y - 51)), no legs under it.
    EXPECT_NE(rig.Rgb(60, 180), kBack);
    EXPECT_EQ(rig.Rgb(60, 195), kBack);
}

}  // namespace
}  // namespace sweetshop::test
