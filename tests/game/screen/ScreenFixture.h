#pragma once
// The shop screen over a started game, its rules the real ones: the windows
// it opens, read off the form stack with their kind and source text, go into
// a log with the saves the test asks for and the jingles heard. The shop floor
// is empty until a test puts persons and clerks on it. State builders put the
// clock at a month and an hour.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/JSystem.h"
#include "game/making/OwnedItems.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/promotion/Notify.h"
#include "game/save/SaveParts.h"
#include "game/screen/GameForm.h"
#include "game/sweets/WorldSweets.h"
#include "game/trip/TripState.h"
#include "game/windows/SubForm.h"
#include "tests/game/HeardSounds.h"
#include "tests/game/screen/OpenedWindows.h"
#include "tests/game/screen/ShopHarness.h"
#include "tests/game/windows/WindowsFixture.h"

namespace sweetshop::test {

using game::screen::GameForm;
using game::state::WorldState;

// Pool place id's person, the pool made on first use: the tests' floor
// starts empty.
inline game::persons::Human& PoolEntry(int32_t id) {
    if (game::save::HeldWorld::Get().humans_.empty())
        game::persons::CreateAllCharaData();
    return *game::persons::PoolPerson(id);
}
// Pool place id present (or not) at y, waiting where it stands.
inline game::persons::Human& Standing(int32_t id, bool present, float y) {
    game::persons::Human& h = PoolEntry(id);
    h.exist_ = present;
    h.x_ = 100;
    h.y_ = y;
    if (h.scriptLength_ == 0)
        h.AddScript(game::persons::SCR_WAIT, 1000000);
    return h;
}
// Customer id at a shelf (or gone): inside the shop for the closing, but
// low enough (y 200) that it does not count as standing at the door.
inline game::persons::Human& Shopping(int32_t id, bool on) {
    game::persons::Human& h = Standing(id, on, 200);
    h.enterShopNow_ = on;
    h.nowShelfID_ = on ? 0 : -1;
    return h;
}

// Records every window the screen opened (read off the form stack) into
// the log, and whatever a test logs itself, in the order they happened; with
// heard set, the jingles heard go in their place among the lines and every
// sound's number into sounds.
class Recorder final {
  public:
    void Log(const std::string& line) {
        Sync();
        if (recording_)
            log_.push_back(line);
    }
    void Catch() {
        if (!heard)
            return;
        for (const std::string& line : heard->Lines())
            if (line.rfind("se ", 0) == 0)
                sounds.push_back(std::stoi(line.substr(3)));
            else if (recording_)
                log_.push_back(line);
    }
    static std::string S(int32_t v) { return std::to_string(v); }

    // The windows opened since the last look go in first.
    void Sync() {
        for (auto& w : mark_.Since()) {
            if (recording_)
                log_.push_back(w.Line());
            windows_.push_back(w.form);
        }
        Catch();
    }
    std::vector<std::string>& Lines() {
        Sync();
        return log_;
    }
    // Every window opened, first opened first.
    std::vector<core::Ref<game::windows::SubForm>>& Windows() {
        Sync();
        return windows_;
    }
    void Recording(bool on) {
        Sync();
        recording_ = on;
    }

    void Install() {
        current = this;
        Deliver({});
        mark_.Mark();
    }
    static void Uninstall() { current = nullptr; }

    HeardSounds* heard = nullptr;
    std::vector<int32_t> sounds;

    // The answers of the parts not written yet (the waiting calls).
    static inline Recorder* current = nullptr;
    // The notification manager's pending values, oldest first.
    static void Deliver(const std::vector<std::string>& values) {
        std::vector<String> v;
        for (const std::string& s : values)
            v.push_back(String::FromUtf8(s));
        game::promotion::MyNotify::GetInstance()->SetValuesForTest(std::move(v));
    }
    static void DeliverMore(const std::string& value) {
        auto* m = game::promotion::MyNotify::GetInstance();
        std::vector<String> v;
        for (int32_t i = 0; i < m->GetValuesNum(); ++i)
            v.push_back(m->GetValue(i));
        v.push_back(String::FromUtf8(value));
        m->SetValuesForTest(std::move(v));
    }
    static int32_t Pending() { return game::promotion::MyNotify::GetInstance()->GetValuesNum(); }

  private:
    WindowMark mark_;
    std::vector<std::string> log_;
    std::vector<core::Ref<game::windows::SubForm>> windows_;
    bool recording_ = true;
};

class ScreenTest : public WindowsTest {
  protected:
    ScreenTest() {
        calls.Install();
        screen = core::New<GameForm>();
        screen->randomScript_ = [] { return 50; };  // no passer-by unless a test says so
        ScriptRandom({});                           // every rule's draw is 0
        store_->onGameWrite = [this] { calls.Log("save"); };
        calls.heard = &heard;
        QuietShop();
    }
    // The server time known, today's login counted, the opening talks and
    // the weekday notice behind: frames go straight to the ticks.
    void QuietShop() {
        // The device clock is the headless host's virtual one.
        java::lang::JSystem::SetClockSource(
            [this] { return headless.host.VirtualClock()->NowMillis() * 1000000; });
        app_->serverUnixTime_ = AppData::GetNowTime();
        app_->SetTodayWeek();
        app_->CheckLoginBonus();
        app_->SetSaveInt(AppData::SAVEI_FLAG_FIRST_CONV, 1);
        WorldState::Get().showWeeklyBonus_ = true;
    }
    ~ScreenTest() override {
        screen = nullptr;
        java::lang::JSystem::SetClockSource(nullptr);
        Recorder::Uninstall();
        GameContext::Current().randomScript_ = nullptr;
    }
    using Human = game::persons::Human;
    AppData& A() { return *app_; }
    // The player's own things, as the kitchen, the trip and the recipe box
    // keep them.
    static void Own(int32_t item, int32_t amount = 1) { game::making::AddHaveItem(item, amount); }
    static void Disown(int32_t item) {
        while (game::making::CheckHaveItem(item))
            game::making::SubHaveItem(item);
    }
    static void MakePoints(int32_t now, int32_t limit = 10) {
        game::trip::Trip::SetMakePointLimit(limit);
        game::trip::Trip::SetMakePointNow(now);
    }
    // The first n places of the recipe box hold a recipe.
    static void Recipes(int32_t n) {
        auto& all = game::sweets::WorldSweets::Get().allRecipe_;
        while (all.size() < size_t(n))
            all.push_back(core::New<game::sweets::Sweets>());
        for (size_t i = 0; i < all.size(); ++i) {
            all[i]->recipeAvailable_ = int32_t(i) < n;
            all[i]->recipeId_ = int32_t(i);
        }
    }
    // A trip's timeline with one event, or none.
    static void TripUnderWay(bool on) {
        auto& events = game::save::HeldWorld::Get().allMoveSellOccurenece_;
        events.clear();
        if (on)
            events.push_back(core::New<game::trip::MoveSellOccurence>());
    }
    static Human& Person(int32_t id) { return PoolEntry(id); }
    // Clerk list entry i, the twenty clerks made on first use, none present.
    static Human& ClerkEntry(int32_t i) {
        if (game::save::HeldWorld::Get().clerk_.empty())
            game::persons::CreateAllClerkData();
        return *game::persons::ClerkAt(i);
    }
    int32_t Int(game::state::SaveI slot) { return app_->GetSaveInt(slot); }
    void SetInt(game::state::SaveI slot, int32_t v) { app_->SetSaveInt(slot, v); }
    // The clock at hh:mm:ss of month m (weeks of six shown hours).
    void At(int32_t m, int32_t hh, int32_t mm = 0, int32_t ss = 0) {
        shop::At(*app_, m, hh, mm, ss);
    }
    int32_t Units() { return Int(AppData::SAVEI_TIME) + Int(AppData::SAVEI_WEEK) * 86400; }
    // One clock step; returns the clock units it added.
    int32_t Step() {
        const int32_t before = Units();
        screen->ProgressTime(0, 0);
        return Units() - before;
    }
    std::vector<std::string> Take() {
        calls.Sync();
        calls.sounds.clear();
        return std::exchange(calls.Lines(), {});
    }
    // The numbers of the sounds heard since the last look.
    std::vector<int32_t> Sounds() {
        calls.Sync();
        return std::exchange(calls.sounds, {});
    }
    // Closes the windows the screen opened that are still on the stack, as
    // the player would before touching the screen again. They leave the
    // stack at the manager's next finish pass; until then a screen on the
    // stack is put back on top, as that pass would leave it.
    void CloseOpened() {
        for (const auto& w : calls.Windows())
            if (manager->GetFormIndex(w.get()) >= 0)
                manager->Pop(w);
        if (manager->GetFormIndex(screen.get()) >= 0)
            manager->MoveToTop(screen);
    }
    // The lines of the log that start with one of the prefixes.
    std::vector<std::string> Only(std::initializer_list<const char*> prefixes) {
        calls.Catch();
        std::vector<std::string> out;
        for (const auto& l : calls.Lines())
            for (const char* p : prefixes)
                if (l.rfind(p, 0) == 0) {
                    out.push_back(l);
                    break;
                }
        return out;
    }
    bool Logged(const std::string& line) {
        const auto& lines = calls.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // AppData::Random answers from the list in turn (then 0).
    void ScriptRandom(std::vector<int32_t> draws) {
        scripted_ = std::move(draws);
        next_ = 0;
        bounds.clear();
        GameContext::Current().randomScript_ = [this](int32_t n) {
            bounds.push_back(n);
            return next_ < scripted_.size() ? scripted_[next_++] : 0;
        };
    }

    HeardSounds heard{*app_};
    Recorder calls;
    core::Ref<GameForm> screen;
    std::vector<int32_t> bounds;  // of every AppData::Random asked for

  private:
    std::vector<int32_t> scripted_;
    size_t next_ = 0;
};

}  // namespace sweetshop::test
