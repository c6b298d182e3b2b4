#pragma once
// A started game with windows driven by scripted keys, whose sprite sets
// tell every sprite apart when drawn (a recorded image's width is its
// sprite number, its texture the set: 0 common, 1 box, 2 effect; its cut
// u / 10 the frame), for the panels, the information windows and the
// tasting party drawn on a recording painter.

#include <algorithm>
#include <string>
#include <vector>

#include "game/persons/Roster.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubForm.h"
#include "tests/game/floor/TastingFixture.h"
#include "tests/game/state/DrawingFixture.h"
#include "tests/game/sweets/RecipeBuilder.h"
#include "tests/game/windows/UpdateFixture.h"

namespace sweetshop::test {

using game::state::WorldState;
using game::sweets::Sweets;

class RecipeTest : public UpdateTest {
  protected:
    RecipeTest() {
        game::persons::CreateAllCharaData();
        auto& c = GameContext::Current();
        c.resCom_ = Set(0, {6,   10,  16,  40,  58,  69,  72,  73,  95,  100, 109, 120,
                            123, 124, 125, 127, 132, 170, 190, 191, 193, 264, 297, 368},
                        402);
        c.resBox_ = Set(1, {0, 4}, 8);
        c.resEffect_ = Set(2, {4, 10}, 20);
        Sweets::infoNow_() = true;
    }
    ~RecipeTest() override {
        GameContext::Current().randomScript_ = nullptr;
        Sweets::infoNow_() = false;
    }
    static core::Ref<tovel::vanta::ui::ResourceManager> Set(int32_t tex,
                                                            std::initializer_list<int32_t> sebs,
                                                            int32_t slots) {
        auto set = SpriteSets::Make(slots, 3);
        for (int32_t seb : sebs)
            SpriteSets::Put(*set, seb, SpriteSets::Cells(80, seb, 1, tex));
        return set;
    }
    // The started game (StateTest::App makes a new one).
    static AppData& Data() { return *AppData::GetInstance(); }
    // The sweet being made on a plate and a base whose calorie limit is
    // limit (with fewer than two pieces a sweet has none).
    static Sweets& Made(int32_t limit) {
        Sweets& s = Sweets::GetInstance();
        s.ResetSweets();
        s.AddMaterial(0);
        s.AddMaterial(0);
        s.haveMaterial_[1].genre_ = game::sweets::Material::GENRE_MAIN;
        s.haveMaterial_[1].caloryLimit_ = limit;
        return s;
    }
    // AppData::Random answers from the list, then 0.
    void Draws(std::vector<int32_t> values) {
        draws_ = std::move(values);
        next_ = 0;
        GameContext::Current().randomScript_ = [this](int32_t n) {
            const int32_t v = next_ < draws_.size() ? draws_[next_++] : 0;
            return std::min(v, std::max(n, 1) - 1);
        };
    }
    // The digits drawn from one digit set at one y, as a number.
    static int64_t Number(const std::vector<Sprite>& all, int seb, int y) {
        int64_t v = -1;
        for (const Sprite& s : all)
            if (s.set == 'c' && s.seb == seb && s.y == y && s.picture <= 9)
                v = (v < 0 ? 0 : v * 10) + s.picture;
        return v;
    }
    static bool Has(const std::vector<Sprite>& all, char set, int seb) {
        return !Only(all, set, seb).empty();
    }
    static bool Texts(const RecordingPainter& g, const std::string& text) {
        for (const auto& c : g.calls)
            if ((c.rfind("text ", 0) == 0 || c.rfind("textbox ", 0) == 0) &&
                c.find(text) != std::string::npos)
                return true;
        return false;
    }

  private:
    std::vector<int32_t> draws_;
    size_t next_ = 0;
};

}  // namespace sweetshop::test
