#pragma once
// A SweetContext for tests: a scripted random source that counts its draws,
// a recording of every draw, text and sound, and fresh world and making
// state per case.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "game/data/effect/SweetContext.h"
#include "game/state/GameContext.h"
#include "game/state/MakingState.h"
#include "game/state/WorldState.h"

namespace sweetshop::test {

using game::data::effect::ImageSize;
using game::data::effect::SpriteSet;

struct DrawCall {
    SpriteSet set;
    int32_t x, y, seb, frame;
    bool additive;
    bool image;  // DrawImage rather than a sprite
    bool operator==(const DrawCall&) const = default;
};

class RecordingContext : public game::data::effect::SweetContext {
  public:
    std::deque<int32_t> script;  // values handed out in order; 0 once empty
    std::vector<int32_t> draws;  // the n of every Random(n) call
    std::vector<DrawCall> calls;
    std::vector<std::string> texts;
    std::vector<int32_t> sounds;
    std::map<int32_t, ImageSize> materialImages;  // by image id; others 0 x 0
    int32_t skill[5] = {};
    double factor[3] = {1, 1, 1};
    bool additive = false;
    int32_t clips = 0;
    int32_t survival = 0;
    // Clips, clears, fills and origin moves, each with the number of sprite
    // calls made before it, so their order against the sprites shows.
    std::vector<std::string> log;
    float originX = 0, originY = 0;
    double boost = 1.0;
    int32_t tickets = 0;
    int32_t paramLimit = 999;
    int32_t weekday = 0;
    int32_t month = 0;
    bool japanese = true;
    int32_t smokeResets = 0;

    int32_t Random(int32_t n) override {
        draws.push_back(n);
        if (script.empty())
            return 0;
        int32_t v = script.front();
        script.pop_front();
        EXPECT_LT(v, n == 0 ? 1 : n) << "scripted draw out of range";
        return v;
    }
    void PlaySe(int32_t se) override { sounds.push_back(se); }
    int32_t ProductionSkill(int32_t kind) override {
        return kind >= 0 && kind < 5 ? skill[kind] : 0;
    }
    double ProductionFactor(int32_t param) override { return factor[param]; }
    void AddSurvivalScore(int32_t points) override { survival += points; }
    bool Debug() override { return false; }
    ImageSize Image(SpriteSet set, int32_t image) override {
        if (set != SpriteSet::Material)
            return {};
        auto it = materialImages.find(image);
        return it == materialImages.end() ? ImageSize{} : it->second;
    }
    void DrawSeb(Graphics*, SpriteSet set, float x, float y, int32_t seb, int32_t frame) override {
        calls.push_back({set, int32_t(x), int32_t(y), seb, frame, additive, false});
    }
    void DrawImage(Graphics*, SpriteSet set, int32_t image, float x, float y) override {
        calls.push_back({set, int32_t(x), int32_t(y), image, 0, additive, true});
    }
    void DrawText(Graphics*, const core::String& text, float x, float y, int32_t r, int32_t g,
                  int32_t b) override {
        texts.push_back(text.ToUtf8() + "@" + std::to_string(int(x)) + "," +
                        std::to_string(int(y)) + " " + std::to_string(r) + "/" + std::to_string(g) +
                        "/" + std::to_string(b));
    }
    void SetAdditive(Graphics*, bool on) override { additive = on; }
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
    void GetOrigin(Graphics*, float& x, float& y) override {
        x = originX;
        y = originY;
    }
    void SetOrigin(Graphics*, float x, float y) override {
        originX = x;
        originY = y;
        Log("origin " + std::to_string(int(x)) + "," + std::to_string(int(y)));
    }
    double ProductionBoost() override { return boost; }
    void ResetEvolvedSmoke() override { smokeResets++; }
    void AddEvolveGetTicket(int32_t add) override { tickets += add; }
    int32_t ParamLimit() override { return paramLimit; }
    int32_t Weekday() override { return weekday; }
    int32_t GameMonth() override { return month; }
    core::String LT(const core::String& text) override { return text; }
    bool Japanese() override { return japanese; }
    void Log(const std::string& what) { log.push_back(what + " @" + std::to_string(calls.size())); }
    void BeginGLRender(Graphics*) override {}
    void EndGLRender(Graphics*) override {}

    std::vector<DrawCall> Take() {
        auto c = std::move(calls);
        calls.clear();
        return c;
    }
};

// Installs a recording context over fresh game, world and making state.
class ContextTest : public ::testing::Test {
  protected:
    ContextTest() {
        Fresh();
        game::data::effect::SweetContext::Install(&ctx);
    }
    ~ContextTest() override {
        game::data::effect::SweetContext::Install(nullptr);
        Fresh();
    }
    static void Fresh() {
        game::state::WorldState::Rebuild();
        game::state::MakingState::Rebuild();
        game::state::GameContext::Rebuild();
    }
    game::state::MakingState& Making() { return game::state::MakingState::Get(); }

    RecordingContext ctx;
};

}  // namespace sweetshop::test
