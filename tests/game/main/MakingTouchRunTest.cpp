// A creation driven by taps on the headless host, from the shop screen's
// creation entry to the tasting talk, at two screen heights: the base and two
// toppings chosen by tapping their rows twice over a list scrolled by
// dragging, with the detail panel on. Frames at the plate choice, while
// building, at the finishing clerk and at the end are kept with
// SWEETSHOP_KEEP_PNG; two runs of the same script from the same seed, one
// after the other in this process, give the same game record and frames.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/making/MakingForm.h"
#include "game/making/MaterialLists.h"
#include "game/save/BlobTable.h"
#include "game/save/GameSave.h"
#include "game/sweets/SweetMaterial.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubForm.h"
#include "game/windows/SubFormUpdate.h"
#include "tests/game/main/GameRun.h"

namespace sweetshop::test {
namespace {

using game::boot::GameView;
using game::making::MakingForm;
using game::state::WorldState;
using game::sweets::MaterialList;
using game::windows::SubForm;
using game::windows::WindowKinds;

SubForm* TopWindow() {
    auto* m = game::boot::FormManager::GetInstance();
    return m ? dynamic_cast<SubForm*>(m->GetTopForm().get()) : nullptr;
}
int32_t TopKind() {
    SubForm* w = TopWindow();
    return w ? w->type_ : -1;
}

struct Outcome {
    std::vector<uint64_t> frames;
    std::vector<std::vector<uint8_t>> record;
    std::vector<int32_t> pieces;
    int32_t gameHeight = 0;
};

class TouchRun {
  public:
    TouchRun(const Assets& assets, int height)
        : run(
              assets, {}, [] {}, height) {}

    void Press() {
        const int f = run.host->FrameCount();
        run.host->Script().KeyDown(f + 1, host::KeyCode::Return);
        run.host->Script().KeyUp(f + 2, host::KeyCode::Return);
    }
    void PressRun() {
        Press();
        run.host->Run(4);
    }
    // A screen point (host y upwards) of a game-view point.
    std::pair<float, float> Host(float x, float y) {
        GameView* v = GameView::GetInstance();
        const float s = v->GetScaleRatio() / 100;
        return {float(v->GetX()) + x * s,
                float(run.host->GetScreen().Height()) - (float(v->GetY()) + y * s)};
    }
    void Tap(float x, float y) {
        const auto [hx, hy] = Host(x, y);
        run.host->Script().Tap(run.host->FrameCount() + 1, hx, hy);
        run.host->Run(5);
    }
    // A finger down at y, moved by dy in steps of 10 pixels, then lifted.
    void Drag(float x, float y, float dy) {
        int f = run.host->FrameCount() + 1;
        auto [hx, hy] = Host(x, y);
        run.host->Script().TouchDown(f++, 0, hx, hy);
        const int steps = int(std::abs(dy) / 10);
        for (int i = 1; i <= steps; ++i) {
            const auto [mx, my] = Host(x, y + dy * float(i) / float(steps));
            run.host->Script().TouchMove(f++, 0, mx, my);
        }
        run.host->Script().TouchUp(f++, 0);
        run.host->Run(f - run.host->FrameCount() + 2);
    }
    // The game-view y of the middle of list slot k, the list unscrolled.
    static float Slot(int k) {
        return float((MakingForm::GameHeight() - 240) / 2 + 32 + 23 * k + 11);
    }
    // Frames since the seed: the boot's loader takes a varying number of
    // frames, so a script timed by the host's own count would not repeat.
    int Since() const { return run.host->FrameCount() - seeded; }
    bool Settled(MakingForm* screen) {
        return run.RunUntil(
            [&] { return !screen->CantSelectNowIs() && MakingForm::S().logTouchScrollSlide_ == 0; },
            400);
    }
    uint64_t FrameHash() {
        const auto& s = run.host->Renderer().Screen().surface();
        uint64_t h = 1469598103934665603ull;
        for (size_t i = 0; i < size_t(s.width) * size_t(s.height); ++i)
            h = (h ^ s.pixels[i]) * 1099511628211ull;
        return h;
    }
    void Keep(Outcome& out, const std::string& name) {
        run.SavePng("touch_" + std::to_string(MakingForm::GameHeight()) + "_" + name + ".png");
        out.frames.push_back(FrameHash());
    }

    GameRun run;
    int seeded = 0;
};

void TouchCreation(const Assets& assets, int height, Outcome& out) {
    TouchRun t(assets, height);
    GameRun& run = t.run;
    ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_TITLE; }));
    run.host->Run(100);
    AppData::SetRandomSeed(20261230);
    AppData::Context().random.SetSeed(20261230);
    t.seeded = run.host->FrameCount();
    run.host->Phone().AnswerFep({true, "テスト堂"});
    t.PressRun();
    ASSERT_TRUE(run.RunUntil(
        [&] {
            if (run.TopId() != AppData::FORMID_GAME && t.Since() % 10 == 0)
                t.Press();
            return run.TopId() == AppData::FORMID_GAME;
        },
        2000));
    AppData& app = run.State();
    for (auto f : {game::state::SAVEI_FLAG_FIRST_SUCRET, game::state::SAVEI_FLAG_FIRST_DISH_SET,
                   game::state::SAVEI_FLAG_FIRST_OTHER_SET, game::state::SAVEI_FLAG_SUCRET_NAMING,
                   game::state::SAVEI_FLAG_SUCRET_FINISH})
        app.SetSaveInt(f, 1);
    WorldState::Get().clerkManage_ = {1, -1, -1, -1, -1, -1};
    WorldState::Get().beforeMakeSantiInfo_ = true;
    ASSERT_TRUE(run.RunUntil([&] { return TopKind() == WindowKinds::TYPE_SET_DISH; }));
    MakingForm* screen = MakingForm::GetInstance();
    ASSERT_NE(screen, nullptr);
    out.gameHeight = MakingForm::GameHeight();
    run.host->Run(60);
    t.Keep(out, "plate");
    t.PressRun();
    ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_MAKING; }, 200));

    // A topping list long enough to scroll; the budget the three choices use.
    auto& lists = game::sweets::WorldSweets::Get();
    ASSERT_FALSE(lists.availMain_.empty());
    lists.availDeco_.clear();
    for (int32_t id : {8, 9, 10, 11, 14, 16, 24, 27, 28, 29})
        lists.availDeco_.push_back(MaterialList::At(id));
    auto& s = MakingForm::S();
    s.costMax_ = s.costNow_ + lists.availMain_[0]->cost_ + lists.availDeco_[8]->cost_ +
                 lists.availDeco_[2]->cost_;
    ASSERT_TRUE(t.Settled(screen));

    // The base: its row tapped once to mark it, once more to place it.
    t.Tap(180, TouchRun::Slot(0));
    EXPECT_TRUE(s.readyToDecide_);
    t.Tap(180, TouchRun::Slot(0));
    ASSERT_TRUE(run.RunUntil([&] { return s.selectCategory_ == MakingForm::CATEGORY_DECO; }, 50));
    ASSERT_TRUE(t.Settled(screen));

    // Three rows up, the detail panel on, row 8 (slot 5) marked and placed.
    t.Drag(180, TouchRun::Slot(5), -69);
    ASSERT_TRUE(t.Settled(screen));
    EXPECT_EQ(screen->scrollValue_, 3);
    screen->show_detail = true;
    t.Tap(180, TouchRun::Slot(5));
    EXPECT_EQ(s.select_, 8);
    run.host->Run(6);
    t.Keep(out, "building");
    t.Tap(180, TouchRun::Slot(5));
    ASSERT_TRUE(t.Settled(screen));

    // Back to the top; row 2 marked and placed, which uses up the budget.
    t.Drag(180, TouchRun::Slot(1), 69);
    ASSERT_TRUE(t.Settled(screen));
    EXPECT_EQ(screen->scrollValue_, 0);
    t.Tap(180, TouchRun::Slot(2));
    EXPECT_EQ(s.select_, 2);
    t.Tap(180, TouchRun::Slot(2));
    ASSERT_TRUE(run.RunUntil([&] { return TopKind() == WindowKinds::TYPE_TALK_AND_CLERK; }, 600));
    for (const auto& m : game::sweets::Sweets::GetInstance().haveMaterial_)
        out.pieces.push_back(m.id_);

    ASSERT_TRUE(run.RunUntil(
        [&] {
            if (t.Since() % 6 == 0 && TopKind() == WindowKinds::TYPE_TALK_AND_CLERK)
                t.Press();
            return TopKind() == WindowKinds::TYPE_MAKING_CLERK;
        },
        300));
    run.host->Run(10);
    t.Keep(out, "clerk");
    t.PressRun();
    ASSERT_TRUE(run.RunUntil(
        [&] {
            if (t.Since() % 6 == 0 && TopKind() == WindowKinds::TYPE_TALK)
                t.Press();
            return TopKind() == WindowKinds::TYPE_TALK_AND_SAMPLING;
        },
        1500));
    run.host->Run(10);
    t.Keep(out, "end");
    for (const auto& entry : game::save::Blobs()) {
        const core::ByteArray blob = game::save::GameSave::WriteBlob(app, entry);
        out.record.push_back(blob.IsNull() ? std::vector<uint8_t>{}
                                           : std::vector<uint8_t>(blob.begin(), blob.end()));
    }
}

// One creation, run in this process after whatever ran before it (each
// run ends the game's session), its outcome as one line: passed, game
// height, pieces, frame hashes and the record's hash.
std::string Creation(const Assets& assets, int height) {
    Outcome out;
    const bool failedBefore = ::testing::Test::HasFailure();
    TouchCreation(assets, height, out);
    uint64_t record = 1469598103934665603ull;
    for (const auto& blob : out.record)
        for (uint8_t b : blob)
            record = (record ^ b) * 1099511628211ull;
    std::string line = !failedBefore && ::testing::Test::HasFailure() ? "failed" : "passed";
    line += " height " + std::to_string(out.gameHeight) + " pieces";
    for (int32_t id : out.pieces)
        line += " " + std::to_string(id);
    line += " frames";
    for (uint64_t h : out.frames)
        line += " " + std::to_string(h);
    line += " record " + std::to_string(record) + " blobs " + std::to_string(out.record.size());
    return line;
}

class MakingTouchRun : public ::testing::TestWithParam<int> {
  protected:
    Assets assets;
};

// The screen heights whose game views (the keypad frame below them) are 300
// and 400 high.
int ScreenFor(int gameHeight) {
    return gameHeight == 300 ? 348 : 467;
}

TEST_P(MakingTouchRun, TapsBuildTheSweetAndTheSameScriptGivesTheSameRun) {
    const int h = GetParam();
    const std::string first = Creation(assets, ScreenFor(h));
    const std::string second = Creation(assets, ScreenFor(h));
    EXPECT_EQ(first.rfind("passed height " + std::to_string(h) + " pieces ", 0), 0u) << first;
    // The plate, the base of row 0, then rows 8 and 2 of the toppings.
    EXPECT_NE(first.find(" 28 10 frames "), std::string::npos) << first;
    EXPECT_EQ(first, second);
}

INSTANTIATE_TEST_SUITE_P(Heights, MakingTouchRun, ::testing::Values(300, 400));

}  // namespace
}  // namespace sweetshop::test
