#pragma once
// A fresh world with sprite sets whose every animation tells itself apart
// when drawn: a recorded image's width is its sprite number, its texture the
// set (0 common, 1 box, 2 effect) and its cut (u / 10) the picture. The
// game's random draws are answered from a list.

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/MakingState.h"
#include "game/sweets/Sweets.h"
#include "tests/game/floor/FloorFixture.h"
#include "tests/game/state/DrawingFixture.h"
#include "tests/game/state/StateFixture.h"

namespace sweetshop::test {

using game::state::GameContext;
using game::state::MakingState;

// One sprite drawn: set ('c' common, 'b' box, 'e' effect), number, picture
// and place.
struct Sprite {
    char set;
    int seb, picture, x, y;
    bool operator==(const Sprite&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Sprite& s) {
    return os << s.set << s.seb << "/" << s.picture << "@(" << s.x << "," << s.y << ")";
}

inline std::vector<Sprite> Sprites(const RecordingPainter& g) {
    std::vector<Sprite> out;
    for (const auto& c : g.Only("image")) {
        int tex;
        float x, y, u, v, w, h;
        std::sscanf(c.c_str(), "image #%d %f %f %f %f %f %f", &tex, &x, &y, &u, &v, &w, &h);
        out.push_back({"cbe"[std::clamp(tex, 0, 2)], int(w), int(u) / 10, int(x), int(y)});
    }
    return out;
}
// The sprites of one number only.
inline std::vector<Sprite> Only(const std::vector<Sprite>& all, char set, int seb) {
    std::vector<Sprite> out;
    for (const Sprite& s : all)
        if (s.set == set && s.seb == seb)
            out.push_back(s);
    return out;
}

// A started game with the pool of persons.
class TastingTest : public StateTest {
  protected:
    TastingTest() {
        WorldState::Reset();
        Game();
        game::persons::CreateAllCharaData();
        auto& c = GameContext::Current();
        c.resCom_ = Set(0, {94, 95, 97, 98, 161, 162, 227, 228}, 400);
        c.resBox_ = Set(1, {0}, 4);
        c.resEffect_ = Set(2, {3, 63, 65, 66, 70}, 100);
    }
    ~TastingTest() override {
        GameContext::Current().randomScript_ = nullptr;
        WorldState::Reset();
    }
    static Human& P(int32_t id) { return *game::persons::PoolPerson(id); }

    static core::Ref<tovel::vanta::ui::ResourceManager> Set(int32_t tex,
                                                            std::initializer_list<int32_t> sebs,
                                                            int32_t slots) {
        auto set = SpriteSets::Make(slots, 3);
        for (int32_t seb : sebs)
            SpriteSets::Put(*set, seb, SpriteSets::Cells(80, seb, 1, tex));
        return set;
    }
    // AppData::Random answers from the list, then 0 (kept below each bound).
    void Draws(std::vector<int32_t> values) {
        draws_ = std::move(values);
        next_ = 0;
        GameContext::Current().randomScript_ = [this](int32_t n) {
            const int32_t v = next_ < draws_.size() ? draws_[next_++] : 0;
            return std::min(v, std::max(n, 1) - 1);
        };
    }
    static game::sweets::Sweets& Sweet() { return game::sweets::Sweets::GetInstance(); }
    // Pieces on the sweet being made, each emitted (its effect out).
    static void Emitted(int32_t pieces) {
        auto& s = Sweet();
        for (int32_t i = 0; i < pieces; ++i) {
            s.AddMaterial(0);
            s.haveMaterial_.LastElement().emitEffect_ = true;
        }
    }
    // A sweet that passes the sweet, chocolate and fruity tests (kinds 0,
    // 1 and 6) and fails the bitter one (8), with two pieces emitted.
    static void SweetChocoFruit() {
        auto& s = Sweet();
        s.sweet_ = 5;
        s.chocolate_ = 3;
        s.fruit_ = 2;
        Emitted(2);
    }
    static MakingState& Making() { return MakingState::Get(); }

  private:
    std::vector<int32_t> draws_;
    size_t next_ = 0;
};

}  // namespace sweetshop::test
