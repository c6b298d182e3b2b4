#pragma once
// A SweetContext for tests: the game's random sequence scripted and its
// draws counted, a recording of every draw and text, the sounds heard on a
// test host, and fresh world and making state per case.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/render/Graphics.h"
#include "game/data/effect/SweetContext.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/MakingState.h"
#include "game/state/WorldState.h"
#include "tests/framework/resource/TestHost.h"
#include "tests/game/HeardSounds.h"
#include "tests/game/data/effect/PictureSizes.h"

namespace sweetshop::test {

using game::data::effect::ImageSize;
using game::data::effect::SpriteSet;

struct DrawCall {
    SpriteSet set;
    int32_t x, y, seb, frame;
    bool additive;  // drawn in the additive blending the pieces light with
    bool image;     // DrawImage rather than a sprite
    bool operator==(const DrawCall&) const = default;
};

class RecordingContext : public game::data::effect::SweetContext {
  public:
    std::deque<int32_t> script;  // values handed out in order; 0 once empty
    std::vector<int32_t> draws;  // the n of every Random(n) call
    std::vector<DrawCall> calls;
    std::vector<std::string> texts;
    int32_t clips = 0;
    // Clips, clears and fills, each with the number of sprite calls made
    // before it, so their order against the sprites shows.
    std::vector<std::string> log;
    // The Graphics' origin at each sprite or image drawn on a real Graphics.
    std::vector<std::pair<int32_t, int32_t>> origins;

    // The game's one sequence hands out the script from now on, until the
    // game state is rebuilt.
    void ScriptRandom() {
        game::state::GameContext::Current().randomScript_ = [this](int32_t n) {
            draws.push_back(n);
            if (script.empty())
                return 0;
            int32_t v = script.front();
            script.pop_front();
            EXPECT_LT(v, n == 0 ? 1 : n) << "scripted draw out of range";
            return v;
        };
    }
    void DrawSeb(Graphics* g, SpriteSet set, float x, float y, int32_t seb,
                 int32_t frame) override {
        Origin(g);
        calls.push_back({set, int32_t(x), int32_t(y), seb, frame, Additive(g), false});
    }
    void DrawImage(Graphics* g, SpriteSet set, int32_t image, float x, float y) override {
        Origin(g);
        calls.push_back({set, int32_t(x), int32_t(y), image, 0, Additive(g), true});
    }
    void DrawText(Graphics*, const core::String& text, float x, float y, int32_t r, int32_t g,
                  int32_t b) override {
        texts.push_back(text.ToUtf8() + "@" + std::to_string(int(x)) + "," +
                        std::to_string(int(y)) + " " + std::to_string(r) + "/" + std::to_string(g) +
                        "/" + std::to_string(b));
    }
    void SetClip(Graphics*, float x, float y, float w, float h) override {
        clips++;
        Log("clip " + std::to_string(int(x)) + "," + std::to_string(int(y)) + "," +
            std::to_string(int(w)) + "," + std::to_string(int(h)));
    }
    void ClearClip(Graphics*) override { Log("clear"); }
    void FillRect(Graphics*, int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, int32_t g,
                  int32_t b) override {
        Log("fill " + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(w) + "," +
            std::to_string(h) + " " + std::to_string(r) + "/" + std::to_string(g) + "/" +
            std::to_string(b));
    }
    void Log(const std::string& what) { log.push_back(what + " @" + std::to_string(calls.size())); }

    void Origin(Graphics* g) {
        if (g)
            origins.emplace_back(g->GetOriginX(), g->GetOriginY());
    }
    static bool Additive(Graphics* g) {
        return g && g->GetRenderModeOperator() == Graphics::OP_ADD &&
               g->GetRenderModeSrcRatio() == 255 && g->GetRenderModeDstRatio() == 200;
    }

    std::vector<DrawCall> Take() {
        auto c = std::move(calls);
        calls.clear();
        return c;
    }
};

// Installs a recording context over fresh game, world and making state and
// a loaded game whose parameter limit is 999, on a test host that hears the
// game's sounds.
class ContextTest : public ::testing::Test {
  protected:
    ContextTest() {
        Rebuild();
        app_ = game::state::AppData::Create({});
        app_->InitSystemSaveData();
        app_->SetSaveData(game::state::AppData::NewSaveData());
        app_->SetSaveInt(game::state::SAVEI_STATUS_PARAM_LIMIT, 999);
        heard_.emplace(*app_);
        ctx.ScriptRandom();
        game::data::effect::SweetContext::Install(&ctx);
    }
    ~ContextTest() override {
        game::data::effect::SweetContext::Install(nullptr);
        Rebuild();
    }
    // Fresh game state, the random sequence still scripted.
    void Fresh() {
        Rebuild();
        ctx.ScriptRandom();
    }
    static void Rebuild() {
        game::state::WorldState::Rebuild();
        game::state::MakingState::Rebuild();
        game::state::GameContext::Rebuild();
    }
    game::state::MakingState& Making() { return game::state::MakingState::Get(); }
    // The current production area at `level`: what the area's skills,
    // factors and boost are read from.
    void ProductionArea(int32_t area, int32_t level) {
        app_->SetSaveInt(game::state::SAVEI_PRODUCTION, area);
        game::state::WorldState::Get().productionLv_[size_t(area)] = level;
    }

    // The sound effects started so far, by number.
    const std::vector<int32_t>& Sounds() {
        for (int32_t n : heard_->Plays())
            sounds_.push_back(n);
        return sounds_;
    }
    void ClearSounds() {
        Sounds();
        sounds_.clear();
    }

    HostFixture host_;
    RecordingContext ctx;
    core::Ref<game::state::AppData> app_;
    std::optional<HeardSounds> heard_;
    std::vector<int32_t> sounds_;
};

}  // namespace sweetshop::test
