#pragma once
// A started game with the pool and the clerks, for the rules of a
// customer's visit: shelves stocked in one call, a customer placed, and
// AppData::Random answered from a list (every bound asked for is kept).

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

#include "game/data/ShopObjects.h"
#include "game/floor/Customers.h"
#include "game/persons/Roster.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "tests/game/OwnedItemsSetup.h"
#include "tests/game/floor/FloorFixture.h"
#include "tests/game/screen/ShopHarness.h"
#include "tests/game/state/StateFixture.h"

namespace sweetshop::test {

namespace fl = game::floor;
namespace pe = game::persons;
using game::data::Shelf;
using game::data::ShopObjects;
using game::state::AppData;
using game::state::GameContext;

class VisitTest : public StateTest {
  protected:
    VisitTest() {
        WorldState::Reset();
        Game();
        pe::CreateAllCharaData();
        pe::CreateAllClerkData();
        shop::At(A(), 4, 10);
    }
    ~VisitTest() override {
        GameContext::Current().randomScript_ = nullptr;
        WorldState::Reset();
    }
    AppData& A() { return *app_; }
    static Human& P(int32_t id) { return *pe::PoolPerson(id); }
    static Shelf& S(int32_t place) { return ShopObjects::Get().shelf_[size_t(place)]; }
    static WorldState& W() { return WorldState::Get(); }
    int32_t Int(game::state::SaveI slot) { return A().GetSaveInt(slot); }

    // Shelf place in use with amount pieces of a sweet at price, all of them
    // free to promise, its trend neutral.
    static Shelf& Stock(int32_t place, int32_t amount, int32_t price) {
        Shelf& s = S(place);
        s.available_ = true;
        s.kind_ = Shelf::KIND_NORMAL_MIDDLE;
        s.maxAmountsOfGoods_ = std::max(amount, 20);
        s.amountsOfGoods_ = amount;
        s.goods_.sellPrice_ = price;
        s.goods_.name_ = core::String(u"ぷりん");
        s.trendBoost_ = 3;
        W().shelfReserve_[size_t(place)] = amount;
        return s;
    }
    // A customer standing at (x, y), present, walking at speed.
    static Human& Customer(int32_t id, float x, float y, int32_t speed = 150) {
        Human& h = P(id);
        h.exist_ = true;
        h.x_ = x;
        h.y_ = y;
        h.speed_ = speed;
        h.comeAmountLimit_ = 1;
        // A liked sweet of nothing, so that plain goods please.
        auto& like = h.likeSweets_;
        like.finalAppearance_ = like.finalTaste_ = like.finalFlavor_ = 0;
        like.calory_ = like.temperature_ = like.sweet_ = like.tex_ = like.imageColor_ = 0;
        return h;
    }

    // AppData::Random answers from the list, then with `then` (kept below
    // the bound, so a long run never indexes past a list).
    void Draws(std::vector<int32_t> values, int32_t then = 0) {
        draws_ = std::move(values);
        next_ = 0;
        then_ = then;
        bounds.clear();
        GameContext::Current().randomScript_ = [this](int32_t n) {
            bounds.push_back(n);
            const int32_t v = next_ < draws_.size() ? draws_[next_++] : then_;
            return std::min(v, std::max(n, 1) - 1);
        };
    }
    size_t DrawsTaken() const { return next_; }

    static std::vector<ScriptRow> Rows(const Human& h) {
        std::vector<ScriptRow> rows;
        for (int32_t i = 0; i < h.scriptLength_; ++i)
            rows.push_back(h.script_[i]);
        return rows;
    }
    static bool HasRow(const Human& h, int32_t command) {
        for (int32_t i = 0; i < h.scriptLength_; ++i)
            if (h.script_[i][0] == command)
                return true;
        return false;
    }
    // Runs the person's script until pred holds, at most limit updates;
    // the number of updates run.
    static int32_t RunUntil(Human& h, const std::function<bool()>& pred, int32_t limit = 5000) {
        int32_t n = 0;
        while (!pred() && n < limit) {
            h.Script();
            ++n;
        }
        return n;
    }

    std::vector<int32_t> bounds;

  private:
    std::vector<int32_t> draws_;
    size_t next_ = 0;
    int32_t then_ = 0;
};

}  // namespace sweetshop::test
