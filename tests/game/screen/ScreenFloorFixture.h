#pragma once
// Fixtures for the shop floor's rules: a world builder (shelves with goods,
// the clock, weather, medals, money, owned items), the seeded and scripted
// random sources, and the windows a rule opens as the form stack holds them:
// each window's kind, text and speaker in push order, closed by the policy
// the test chooses.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "framework/core/JRandom.h"
#include "game/boot/FormManager.h"
#include "game/data/ShopObjects.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/windows/SubForm.h"
#include "tests/game/OwnedItemsSetup.h"
#include "tests/game/screen/OpenedWindows.h"
#include "tests/game/screen/ShopHarness.h"

namespace sweetshop::test::floor {

using game::screen::GameForm;
using game::state::AppData;

// Builds the world a rule reads, one call per fact.
class WorldBuilder {
  public:
    explicit WorldBuilder(AppData& app) : app_(app) {}
    // A shelf at place, standing and stocked with a sweet of these pieces.
    WorldBuilder& Shelf(int32_t place, std::initializer_list<int32_t> pieces, int32_t amount,
                        int32_t price, int32_t kind = game::data::Shelf::KIND_NORMAL_MIDDLE) {
        game::data::Shelf& s = game::data::ShopObjects::Get().shelf_.at(size_t(place));
        s.available_ = true;
        s.kind_ = kind;
        for (int32_t id : pieces)
            s.goods_.AddMaterial(id);
        s.goods_.sellPrice_ = price;
        s.amountsOfGoods_ = amount;
        return *this;
    }
    // Every place empty.
    WorldBuilder& NoShelves() {
        for (auto& s : game::data::ShopObjects::Get().shelf_)
            s.available_ = false;
        return *this;
    }
    WorldBuilder& At(int32_t month, int32_t hh, int32_t mm = 0) {
        shop::At(app_, month, hh, mm);
        return *this;
    }
    // The weather of the month the clock is in.
    WorldBuilder& Weather(int32_t weather) {
        const int32_t m = app_.GetSaveInt(AppData::SAVEI_MONTH);
        app_.SetSaveInt(game::state::SaveI(AppData::SAVEI_WEATHER_MONTH_1 + m), weather);
        return *this;
    }
    WorldBuilder& Medals(int32_t n) {
        app_.AddMedal(n - app_.GetMedal());
        return *this;
    }
    WorldBuilder& Money(int64_t n) {
        app_.AddMoney(int32_t(n - app_.GetNowMoney()));
        return *this;
    }
    // n owned items of the id.
    WorldBuilder& Item(int32_t id, int32_t n = 1) {
        SetOwnedItems(id, n);
        return *this;
    }

  private:
    AppData& app_;
};

// Draws that come from a list, then a fixed value; every bound asked for
// is kept, so a test sees the order of the draws.
class ScriptedDraws {
  public:
    explicit ScriptedDraws(std::vector<int32_t> values = {}, int32_t then = 0)
        : values_(std::move(values)), then_(then) {}
    int32_t Next(int32_t bound) {
        bounds.push_back(bound);
        return next_ < values_.size() ? values_[next_++] : then_;
    }
    // AppData::Random answers from this script.
    void InstallForGame() {
        game::state::GameContext::Current().randomScript_ = [this](int32_t n) { return Next(n); };
    }
    // The screen's own source (the street side and lane of arrivals).
    void InstallForScreen(GameForm& screen) {
        screen.randomScript_ = [this] { return Next(0); };
    }
    static void Uninstall(GameForm* screen = nullptr) {
        game::state::GameContext::Current().randomScript_ = nullptr;
        if (screen)
            screen->randomScript_ = nullptr;
    }
    std::vector<int32_t> bounds;

  private:
    std::vector<int32_t> values_;
    int32_t then_;
    size_t next_ = 0;
};

// The three sources of a run, seeded alike: the game's, the screen's and
// the persons' (which the floor's person class takes once it exists).
struct SeededSources {
    explicit SeededSources(int64_t seed, GameForm* screen = nullptr) : persons(seed) {
        game::state::GameContext::Current().randomScript_ = nullptr;
        AppData::SetRandomSeed(seed);
        if (screen) {
            screen->randomScript_ = nullptr;
            screen->SeedRandom(seed);
        }
    }
    java::util::JRandom persons;
};

// The windows the screen opened, read off the game's form manager (one is
// made when the test has none) with kind, text and speaker in push order,
// and closed by the policy.
class WindowStack final {
  public:
    enum class Policy {
        CloseAtOnce,  // closed when the test looks: none stays open
        KeepOpen,     // above the screen until the test closes it
    };
    struct Window {
        int32_t kind;
        std::string text;
        int32_t speaker;
        core::Ref<game::windows::SubForm> form;
    };
    explicit WindowStack(Policy policy = Policy::CloseAtOnce) : policy_(policy) {
        if (!game::boot::FormManager::GetInstance())
            own_ = core::New<game::boot::FormManager>();
        mark_.Mark();
    }
    ~WindowStack() {
        if (own_)
            own_->RemoveAllForms();
    }
    WindowStack(const WindowStack&) = delete;
    WindowStack& operator=(const WindowStack&) = delete;

    // Closes every window still open, first opened first.
    void CloseAll() {
        Look();
        auto* m = game::boot::FormManager::GetInstance();
        if (!m)
            return;
        for (auto& w : windows)
            if (m->GetFormIndex(w.form.get()) >= 0)
                m->Pop(w.form);
    }
    std::vector<Window> Take() {
        Look();
        if (policy_ == Policy::CloseAtOnce)
            CloseAll();
        return std::exchange(windows, {});
    }

    std::vector<Window> windows;

  private:
    void Look() {
        for (auto& w : mark_.Since())
            windows.push_back({w.kind, w.text, w.form->humanCharaIndex_, w.form});
    }
    Policy policy_;
    core::Ref<game::boot::FormManager> own_;
    WindowMark mark_;
};

}  // namespace sweetshop::test::floor
