#pragma once
// The soak: a seeded game from the title's new game (a fixed shop name) through
// the real screens on the headless host, one tick a frame on its virtual clock,
// with input drawn from a table of shop-screen actions and every window closed
// by a policy. It records the windows pushed (kind, speaker, text), the sounds
// played and, on request, a hash of the world after every tick, and checks as
// it goes: the floor's invariants, the night (22:00 to 07:00, the hold after
// the last customer), the story flags' one-way rule and each month's money
// against its books. The drawing goes to the host without rasterising except
// one frame a game hour. Shared by the soak's tests and the year benchmark.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "framework/core/ClockTime.h"
#include "framework/resource/RecordStore.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/data/ShopObjects.h"
#include "game/floor/Customers.h"
#include "game/floor/FloorLists.h"
#include "game/persons/FloorShared.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/windows/SubForm.h"
#include "game/windows/WindowKinds.h"
#include "tests/game/HeardSounds.h"
#include "tests/game/floor/FloorDriver.h"
#include "tests/game/main/GameRun.h"

namespace sweetshop::test::soak {

using game::screen::GameForm;
using game::state::WorldState;
using game::windows::SubForm;
using game::windows::WindowKinds;

inline uint64_t Fnv(uint64_t h, uint64_t v) {
    for (int i = 0; i < 8; ++i, v >>= 8)
        h = (h ^ (v & 0xff)) * 1099511628211ull;
    return h;
}
inline constexpr uint64_t kFnvStart = 1469598103934665603ull;

// The world as a hash: the game record's ints, money, the story flags, the
// floor's persons and the shelves.
inline uint64_t WorldHash(AppData& app) {
    uint64_t h = kFnvStart;
    for (int32_t s = 0; s < game::state::SAVEI_END; ++s)
        h = Fnv(h, uint32_t(app.GetSaveInt(game::state::SaveI(s))));
    h = Fnv(h, uint64_t(app.GetNowMoney()));
    WorldState& w = WorldState::Get();
    for (bool f : w.flag_list)
        h = Fnv(h, f);
    h = Fnv(h, uint32_t(w.frame_));
    auto person = [&h](const game::persons::Human* p) {
        if (!p)
            return;
        h = Fnv(h, p->exist_);
        h = Fnv(h, uint32_t(p->state_));
        h = Fnv(h, uint64_t(int64_t(p->x_ * 16)));
        h = Fnv(h, uint64_t(int64_t(p->y_ * 16)));
    };
    for (int32_t i = 0; i < game::persons::kPoolSize; ++i)
        person(game::persons::PoolPerson(i));
    for (int32_t i = 0; i < game::persons::kClerkCount; ++i)
        person(game::persons::ClerkAt(i));
    for (const auto& shelf : game::data::ShopObjects::Get().shelf_)
        h = Fnv(h, uint64_t(uint32_t(shelf.amountsOfGoods_)) << 8 | uint32_t(shelf.kind_ & 0xff));
    return h;
}

// Windows whose buttons spend or plan (the policy closes them unanswered).
inline bool ShopOrPlanWindow(int32_t kind) {
    static const std::set<int32_t> kinds = {WindowKinds::TYPE_BUY,
                                            WindowKinds::TYPE_BUY_MENU,
                                            WindowKinds::TYPE_ITEM,
                                            WindowKinds::TYPE_ITEM_USE,
                                            WindowKinds::TYPE_DEVELOP,
                                            WindowKinds::TYPE_SHELF_CHANGE,
                                            WindowKinds::TYPE_INVEST,
                                            WindowKinds::TYPE_SHOP_INFO,
                                            WindowKinds::TYPE_GATYA,
                                            WindowKinds::TYPE_GATYA_MENU,
                                            WindowKinds::TYPE_EDUCATE,
                                            WindowKinds::TYPE_INTERIOR_SELECT_YANE,
                                            WindowKinds::TYPE_INTERIOR_SELECT_HISASHI,
                                            WindowKinds::TYPE_INTERIOR_SELECT_GENKAN,
                                            WindowKinds::TYPE_INTERIOR_SELECT_KADAN,
                                            WindowKinds::TYPE_INTERIOR_SELECT_HASHIRA,
                                            WindowKinds::TYPE_INTERIOR_SELECT_SHUTTER,
                                            WindowKinds::TYPE_INTERIOR_SELECT_TABLE,
                                            WindowKinds::TYPE_INTERIOR_SELECT_INNER_SHOP};
    return kinds.count(kind) > 0;
}

// Windows read and stepped with the select key; the rest are closed unanswered.
inline bool ReadWindow(int32_t kind) {
    return kind == WindowKinds::TYPE_TALK || kind == WindowKinds::TYPE_NEWS ||
           kind == WindowKinds::TYPE_EVENT || kind == WindowKinds::TYPE_INFO ||
           kind == WindowKinds::TYPE_WAIT || kind == WindowKinds::TYPE_TALK_AND_GO_SHOP ||
           kind == WindowKinds::TYPE_TALK_INSTALL_BONUS;
}

struct SoakResult;

struct SoakOptions {
    int64_t seed = 1;
    int months = 1;              // months from the new game's start, back at its time of day
    bool hashEveryTick = false;  // fold a world hash of every tick into tickHash
    std::string framesDir;       // the hourly frames written here; empty: kept in memory only
    bool rasterEveryFrame = false;
    bool hourlyFrames = true;  // rasterise the first frame of every game hour
    int actionEvery = 45;      // frames between two actions, on average
    int64_t tickLimit = 0;     // 0: months * 6,000
    // The program's heap allocations so far, counted over the quiet ticks:
    // a business hour's, the shop on top with no window and no input.
    std::function<int64_t()> allocations;
    // Asked after every tick with the run so far, for checks of a test's own.
    std::function<void(SoakResult& r)> onTick;
    // A data folder whose records the run's own starts with, as a phone's
    // that holds a save.
    std::string recordsFrom;
};

struct SoakResult {
    std::vector<std::string> windows;  // kind:speaker:text, in the order pushed
    std::vector<std::string> sounds;   // "se N" and "jingle N", in the order played
    std::vector<std::string> problems;
    std::vector<uint8_t> save;  // the game record written at the end
    uint64_t finalHash = 0, tickHash = kFnvStart;
    int64_t ticks = 0, actions = 0, hourlyFrames = 0, hoursSkipped = 0;
    int64_t quietTicks = 0, quietAllocations = 0;
    std::vector<uint64_t> frameHashes;       // the hourly frames' pixels
    std::array<int64_t, 8> actionsByKind{};  // by the action table's rows
    int32_t nights = 0, monthsBooked = 0, monthsSkipped = 0, monthsWithShopWindows = 0;
    int32_t flagsSet = 0, longestHold = 0;
    // The whole run, its host frames alone, and the game's update and draw
    // steps within them.
    double seconds = 0, frameSeconds = 0, updateSeconds = 0, drawSeconds = 0;
    std::vector<double> monthSeconds;

    void Problem(const std::string& p) {
        if (problems.size() < 20)
            problems.push_back(p);
    }
};

// The game's application with its update and draw steps timed apart.
class TimedApplication final : public host::Application {
  public:
    explicit TimedApplication(host::Application& app) : app_(app) {}
    void OnCreate(host::Host& host) override { app_.OnCreate(host); }
    void OnStart() override { app_.OnStart(); }
    void OnUpdate() override {
        const auto t = Now();
        app_.OnUpdate();
        update += Since(t);
    }
    void OnLateUpdate() override {
        const auto t = Now();
        app_.OnLateUpdate();
        update += Since(t);
    }
    void OnBeforeRender() override {
        const auto t = Now();
        app_.OnBeforeRender();
        draw += Since(t);
    }
    void OnGui(host::GuiEventType e) override {
        const auto t = Now();
        app_.OnGui(e);
        draw += Since(t);
    }
    void OnFocus(bool f) override { app_.OnFocus(f); }
    void OnPause(bool p) override { app_.OnPause(p); }
    void OnQuit() override { app_.OnQuit(); }
    bool OnCloseRequest() override { return app_.OnCloseRequest(); }
    int ExitStatus() const override { return app_.ExitStatus(); }
    double update = 0, draw = 0;

  private:
    static std::chrono::steady_clock::time_point Now() { return std::chrono::steady_clock::now(); }
    static double Since(std::chrono::steady_clock::time_point t) {
        return std::chrono::duration<double>(Now() - t).count();
    }
    host::Application& app_;
};

class SoakRun {
  public:
    static constexpr int32_t kNight = 22 * 3600, kMorning = 7 * 3600;
    static constexpr int32_t kHoldLimit = 2000, kLongNight = 12000;

    SoakRun(const Assets& assets, SoakOptions options) : opt_(std::move(options)), rng_(opt_.seed) {
        ResetGameStatics();
        if (!opt_.recordsFrom.empty())
            fs::copy(opt_.recordsFrom, data_.path, fs::copy_options::recursive);
        game_ = std::make_unique<game::main::GameApplication>();
        timed_ = std::make_unique<TimedApplication>(*game_);
        host::headless::HeadlessOptions o;
        o.dataPath = data_.path.string();
        o.assetsPath = assets.Root().string();
        host_ = std::make_unique<host::headless::HeadlessHost>(*timed_, o);
        // The run's record of sounds is what the speakers sounded.
        host_->Speakers().KeepHeard(true);
        FrameClock();
    }
    ~SoakRun() {
        if (auto* m = game::boot::FormManager::GetInstance())
            m->RemoveAllForms();
        if (host_ && !host_->Quit())
            host_->Run(2);
        java::lang::JThread::StopAll();
        game_.reset();
        host_.reset();
        tovel::vanta::util::ClockTime::SetDeviceClock(nullptr);
        FrameClockHost() = nullptr;
        FirstTickFrame() = -1;
        ResetGameStatics();
    }
    SoakRun(const SoakRun&) = delete;
    SoakRun& operator=(const SoakRun&) = delete;

    host::headless::HeadlessHost& Host() { return *host_; }
    SoakOptions& Options() { return opt_; }  // for the next Run
    AppData& State() { return *game_->App().State(); }
    const fs::path& DataPath() const { return data_.path; }

    // From the boot to the shop screen of a new game, seeded; false when it
    // did not get there.
    bool NewGame() {
        if (!RunUntil([&] { return TopId() == AppData::FORMID_TITLE; }, 3000))
            return false;
        host_->Run(100);
        Seed();
        host_->Phone().AnswerFep({true, "テスト堂"});
        Press(host::KeyCode::Return);
        host_->Run(4);
        return Reach();
    }

    // From the title to the shop screen of the saved game, seeded as a new
    // game is; false when it did not get there.
    bool Continue() {
        if (!RunUntil([&] { return TopId() == AppData::FORMID_TITLE; }, 3000))
            return false;
        host_->Run(100);
        Seed();
        Press(host::KeyCode::Return);
        host_->Run(4);
        return Reach();
    }

    // Back to the title through the boot, as the save migration and the
    // re-download go; false when the title did not come. The clock is set
    // back to where a start has it, so that a game begun there is dated as
    // in a fresh process.
    bool BackToTitle() {
        auto* m = game::boot::FormManager::GetInstance();
        if (!m || !State().frmBoot_)
            return false;
        FirstTickFrame() = -1;
        // The run's own records and input start again too, from its seed.
        rng_.seed(uint64_t(opt_.seed));
        pushed_.clear();
        stack_.clear();
        policyWindow_ = nullptr;
        policyAge_ = busyUntil_ = menuClose_ = 0;
        m->ChangeCurrentForm(State().frmBoot_, false);
        return RunUntil([&] { return TopId() == AppData::FORMID_TITLE; }, 3000);
    }

    // The months of the options from here, checked as they run.
    SoakResult Run() {
        SoakResult r;
        AppData& app = State();
        const auto start = std::chrono::steady_clock::now();
        auto monthStart = start;
        const double update0 = timed_->update, draw0 = timed_->draw;
        const int32_t startTime = app.GetTime();
        int32_t months = 0, month = app.GetSaveInt(AppData::SAVEI_MONTH);
        int32_t year = app.GetSaveInt(AppData::SAVEI_YEAR);
        int32_t time = startTime, hour = startTime / 3600, held = 0;
        int64_t lastInside = 0, nightStart = 0;
        bool night = startTime >= kNight || startTime < kMorning;
        std::array<bool, 168> flags = WorldState::Get().flag_list;
        std::array<int32_t, 168> rises{};
        int64_t money = app.GetNowMoney(), monthMoney = 0, monthBooks = 0;
        int64_t books = Books(app);
        bool tainted = false, keepFrame = false;
        size_t seenWindows = 0;
        const int64_t limit = opt_.tickLimit > 0 ? opt_.tickLimit : int64_t(opt_.months) * 6000;
        auto* soft = &host_->Renderer();
        soft->SetRasterise(opt_.rasterEveryFrame);
        FirstTickFrame() = int64_t(host_->FrameCount());
        while ((months < opt_.months || app.GetTime() < startTime) && r.ticks < limit) {
            Input(r);
            soft->SetRasterise(opt_.rasterEveryFrame || keepFrame);
            const bool quiet =
                opt_.allocations && Quiet() && !host_->Script().Events().count(host_->FrameCount());
            // The run's own record of sounds grows before the tick is counted.
            if (sounds_.capacity() - sounds_.size() < kSoundsATick)
                sounds_.reserve(2 * sounds_.capacity() + kSoundsATick);
            const int64_t allocated = quiet ? opt_.allocations() : 0;
            const auto frameStart = std::chrono::steady_clock::now();
            host_->Run(1);
            r.frameSeconds +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart)
                    .count();
            ++r.ticks;
            if (quiet && Quiet() && app.GetTime() / 3600 == hour) {
                ++r.quietTicks;
                r.quietAllocations += opt_.allocations() - allocated;
            }
            if (host_->Quit()) {
                r.Problem("the game ended at tick " + std::to_string(r.ticks));
                break;
            }
            if (keepFrame) {
                keepFrame = false;
                ++r.hourlyFrames;
                r.frameHashes.push_back(FrameHash());
                if (!opt_.framesDir.empty())
                    host_->SaveFramePng(opt_.framesDir + "/soak_" + std::to_string(opt_.seed) +
                                        "_" + std::to_string(r.ticks) + "_" +
                                        std::to_string(app.GetTime() / 3600) + "h.png");
            }
            Record();
            for (; seenWindows < pushed_.size(); ++seenWindows) {
                r.windows.push_back(pushed_[seenWindows]);
                tainted = tainted || ShopOrPlanWindow(std::stoi(pushed_[seenWindows]));
            }
            // Made only for a problem's line: the checks run every tick.
            auto at = [&] {
                return " at tick " + std::to_string(r.ticks) + " (" +
                       std::to_string(app.GetTime() / 60) + " min)";
            };
            for (const std::string& p : floor::FloorProblems(false))
                r.Problem(p + at());

            // The night: 22:00 then 07:00, each once a day.
            const int32_t now = app.GetTime();
            if (time < kNight && now >= kNight) {
                if (night)
                    r.Problem("22:00 twice without a morning" + at());
                night = true;
                nightStart = r.ticks;
                ++r.nights;
            }
            if (now >= kMorning && (time < kMorning || time > now) && now < kNight) {
                if (!night)
                    r.Problem("07:00 without a night" + at());
                night = false;
            }
            // The night hold: the clock stands while anyone is inside, and
            // moves again within 2,000 ticks of the last one's leaving.
            const bool dark = now >= kNight || now < kMorning;
            if (!dark || Inside())
                lastInside = r.ticks;
            held = now == time && dark && ShopOnTop() ? held + 1 : 0;
            if (held > 0 && r.ticks - lastInside == kHoldLimit)
                r.Problem("the night hold lasted 2,000 ticks after the last customer left" + at() +
                          Why());
            r.longestHold = std::max(r.longestHold, held);
            if (night && r.ticks - nightStart == kLongNight)
                r.Problem("a night of 12,000 ticks" + at() + Why());
            if (now / 3600 != hour) {
                // The night's fast-forward alone skips hours, and only
                // between 22:00 and 07:00.
                const int32_t step = (now / 3600 - hour + 24) % 24;
                r.hoursSkipped += step - 1;
                if (step > 1 && hour >= kMorning / 3600 && hour < kNight / 3600)
                    r.Problem("the clock skipped from " + std::to_string(hour) + ":00" + at());
                keepFrame = opt_.hourlyFrames;  // the next frame, drawn with the new hour
            }
            hour = now / 3600;
            time = now;

            // The story flags go one way, each once.
            const auto& f = WorldState::Get().flag_list;
            for (size_t i = 0; i < f.size(); ++i) {
                if (flags[i] && !f[i])
                    r.Problem("story flag " + std::to_string(i) + " cleared" + at());
                if (!flags[i] && f[i] && ++rises[i] == 2)
                    r.Problem("story flag " + std::to_string(i) + " set twice" + at());
                flags[i] = f[i];
            }

            // Money against the books, by the year totals (a month's reset
            // leaves them alone); the month of a new year is not counted.
            const int64_t nowMoney = app.GetNowMoney(), nowBooks = Books(app);
            const int32_t nowMonth = app.GetSaveInt(AppData::SAVEI_MONTH);
            const int32_t nowYear = app.GetSaveInt(AppData::SAVEI_YEAR);
            monthMoney += nowMoney - money;
            monthBooks += nowBooks - books;
            money = nowMoney;
            books = nowBooks;
            if (nowMonth != month || nowYear != year) {
                // The policy closes shop and plan windows unanswered, so a
                // month with one is held to its books too.
                r.monthsWithShopWindows += tainted;
                if (nowYear != year) {
                    ++r.monthsSkipped;
                } else {
                    ++r.monthsBooked;
                    if (monthMoney != monthBooks)
                        r.Problem("month " + std::to_string(month) + ": money moved " +
                                  std::to_string(monthMoney) + ", the books " +
                                  std::to_string(monthBooks));
                }
                monthMoney = monthBooks = 0;
                tainted = false;
                month = nowMonth;
                year = nowYear;
                ++months;
                const auto t = std::chrono::steady_clock::now();
                r.monthSeconds.push_back(std::chrono::duration<double>(t - monthStart).count());
                monthStart = t;
            }
            if (opt_.hashEveryTick)
                r.tickHash = Fnv(r.tickHash, WorldHash(app));
            if (opt_.onTick)
                opt_.onTick(r);
        }
        soft->SetRasterise(true);
        r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        r.updateSeconds = timed_->update - update0;
        r.drawSeconds = timed_->draw - draw0;
        for (int32_t n : rises)
            r.flagsSet += n > 0;
        if (months < opt_.months)
            r.Problem("only " + std::to_string(months) + " months in " + std::to_string(r.ticks) +
                      " ticks");
        r.sounds = sounds_;
        r.finalHash = WorldHash(app);
        return r;
    }

    // The next frame, drawn to pixels: its hash.
    uint64_t DrawnFrame() {
        host_->Renderer().SetRasterise(true);
        host_->Run(1);
        return FrameHash();
    }

    // The game saved through its own save path; the game record's bytes.
    std::vector<uint8_t> Save() {
        game::state::AppData::GetInstance()->SaveGame(false);
        host_->Run(2);
        const std::string key = tovel::vanta::util::RecordStore::GetFileName(0, 1).ToUtf8();
        static const char* hex = "0123456789abcdef";
        std::string name = "k";
        for (unsigned char c : key) {
            name.push_back(hex[c >> 4]);
            name.push_back(hex[c & 15]);
        }
        for (const auto& e : fs::recursive_directory_iterator(data_.path))
            if (e.path().filename() == name + ".rec") {
                std::ifstream in(e.path(), std::ios::binary);
                return {std::istreambuf_iterator<char>(in), {}};
            }
        return {};
    }

  private:
    // The talks on the way read with the select key, up to the shop screen.
    bool Reach() {
        if (!RunUntil(
                [&] {
                    if (!ShopOnTop() && host_->FrameCount() % 10 == 0)
                        Press(host::KeyCode::Return);
                    return ShopOnTop();
                },
                3000))
            return false;
        Seed();
        // The game's sounds count from its shop screen on, as in a first
        // game, whose recording starts here.
        sounds_.clear();
        host_->Speakers().ClearHeard();
        Record();
        return true;
    }

    enum Action { TapPerson, TapShelf, TapTab, TapCommand, Drag, Keys, Select, MenuPage };

    int32_t TopId() {
        auto* m = game::boot::FormManager::GetInstance();
        const auto top = m ? m->GetTopForm() : nullptr;
        return top ? top->GetId() : -1;
    }
    // The form under the top one, -1 with none.
    int32_t BelowTopId() {
        auto* m = game::boot::FormManager::GetInstance();
        const int32_t n = m ? m->GetFormsNum() : 0;
        const auto below = n >= 2 ? m->GetForm(n - 2) : nullptr;
        return below ? below->GetId() : -1;
    }
    GameForm* Shop() {
        auto* state = game_->App().State();
        return state ? dynamic_cast<GameForm*>(state->frmGame_.get()) : nullptr;
    }
    bool ShopOnTop() {
        GameForm* shop = Shop();
        return shop && AppData::IsTopForm(shop);
    }
    // Someone the night hold waits for: a person in the shop, or any
    // customer still about.
    static bool Inside() {
        return game::floor::GetCustomerAmount() > 0 || game::floor::SomeoneInside();
    }
    static std::string InsideList() {
        std::string out;
        for (int32_t i = 0; i < game::persons::kPoolSize; ++i)
            if (const game::persons::Human* p = game::persons::PoolPerson(i);
                p && p->exist_ && game::floor::InsideY(p->GetDrawY()))
                out += " " + std::to_string(i) + "@(" + std::to_string(p->GetDrawX()) + "," +
                       std::to_string(p->GetDrawY()) + ") state " + std::to_string(p->state_);
        return out;
    }
    // What the screen is doing, for a problem's line.
    std::string Why() {
        WorldState& w = WorldState::Get();
        GameForm* shop = Shop();
        return ": state " + std::to_string(shop ? shop->GetState() : -1) + ", prepare " +
               std::to_string(State().GetSaveInt(AppData::SAVEI_PREPARE_PHASE_NOW)) +
               ", shelf selected " + std::to_string(w.selectChelfFlag_) + ", setting sweets " +
               std::to_string(w.setSweetsNow_) + ", info view " + std::to_string(w.infoViewNow_) +
               ", contest " + std::to_string(w.contestNow_) + ", menu " +
               std::to_string(w.mainMenuOn_) + ", top form " + std::to_string(TopId()) +
               ", customers " + std::to_string(game::floor::GetCustomerAmount()) + ", inside" +
               InsideList();
    }
    uint64_t FrameHash() {
        const auto& s = host_->Renderer().Screen().surface();
        uint64_t h = kFnvStart;
        for (size_t i = 0; i < size_t(s.width) * size_t(s.height); ++i)
            h = Fnv(h, s.pixels[i]);
        return h;
    }
    // A business hour on the shop screen with no window anywhere.
    bool Quiet() {
        const int32_t t = State().GetTime();
        if (t < 9 * 3600 || t >= 21 * 3600 || !ShopOnTop())
            return false;
        auto* m = game::boot::FormManager::GetInstance();
        for (int32_t i = 0; m && i < m->GetFormsNum(); ++i)
            if (dynamic_cast<SubForm*>(m->GetForm(i).get()))
                return false;
        return true;
    }
    SubForm* TopWindow() {
        auto* m = game::boot::FormManager::GetInstance();
        return m ? dynamic_cast<SubForm*>(m->GetTopForm().get()) : nullptr;
    }
    bool RunUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            if (host_->Quit())
                return false;
            host_->Run(1);
        }
        return done();
    }
    void Press(host::KeyCode key) { host_->Script().KeyPress(host_->FrameCount() + 1, key); }

    // The game's real-world time moves with the frames alone. On the virtual
    // clock the UI thread's waits for other threads move time too, by as much
    // as their scheduling makes it, which would stamp two runs' saves apart;
    // the server's time is kept as the phone's plug-in keeps it, over this.
    static host::headless::HeadlessHost*& FrameClockHost() {
        static host::headless::HeadlessHost* host = nullptr;
        return host;
    }
    // The frame the shop's ticks began at: the title's frames before it
    // depend on how fast the loading threads run, so the clock stands still
    // until then and counts the ticks' frames after.
    static int64_t& FirstTickFrame() {
        static int64_t frame = -1;
        return frame;
    }
    static int64_t FrameMillis() {
        host::headless::HeadlessHost* h = FrameClockHost();
        const int64_t first = FirstTickFrame();
        return host::headless::HeadlessOptions{}.startMillis +
               (h && first >= 0 ? (int64_t(h->FrameCount()) - first) * 100 / 3 : 0);
    }
    void FrameClock() {
        FrameClockHost() = host_.get();
        tovel::vanta::util::ClockTime::SetDeviceClock(&FrameMillis);
        // The server's time is the frame clock too: the frame at which the
        // server-time thread's answer arrives depends on scheduling, and an
        // offset taken there reaches the save's time stamps.
        auto& h = core::Hooks::Get();
        h.pluginSetClockTime = [](int64_t, int32_t) { return true; };
        h.pluginGetClockTime = [] { return FrameMillis(); };
    }

    // Every source of chance from the run's seed.
    void Seed() { SeedEveryChance(opt_.seed, Shop()); }

    // The sounds the speakers sounded, and the windows by the stack.
    void Record() {
        AppendSoundLines(host_->Speakers().Heard(), sounds_);
        host_->Speakers().ClearHeard();
        std::set<const SubForm*> now;
        if (auto* m = game::boot::FormManager::GetInstance())
            for (int32_t i = 0; i < m->GetFormsNum(); ++i)
                if (auto* w = dynamic_cast<SubForm*>(m->GetForm(i).get())) {
                    now.insert(w);
                    if (!stack_.count(w)) {
                        std::string text = w->text_.ToUtf8();
                        if (text.empty() && w->textAry_.size() > 0)
                            text = w->textAry_[0].ToUtf8();
                        if (text.size() > 60)
                            text.resize(60);
                        pushed_.push_back(std::to_string(w->type_) + ":" +
                                          std::to_string(w->humanCharaIndex_) + ":" + text);
                    }
                }
        stack_ = std::move(now);
    }

    // A game-view point as a host point (y upwards).
    std::pair<float, float> HostPoint(float x, float y) {
        auto* v = game::boot::GameView::GetInstance();
        const float s = v ? v->GetScaleRatio() / 100 : 1;
        const float ox = v ? float(v->GetX()) : 0, oy = v ? float(v->GetY()) : 0;
        return {ox + x * s, float(host_->GetScreen().Height()) - (oy + y * s)};
    }
    int Roll(int n) { return int(rng_() % uint64_t(n)); }
    void Tap(float x, float y) {
        const auto [hx, hy] = HostPoint(x, y);
        host_->Script().Tap(host_->FrameCount() + 1, hx, hy);
    }

    // The window on top closed by the policy; otherwise, now and then, an
    // action of the table on the shop screen.
    void Input(SoakResult& r) {
        const int f = host_->FrameCount();
        host_->Script().ForgetBefore(f);
        if (menuClose_ > 0 && --menuClose_ == 0) {
            WorldState& w = WorldState::Get();
            w.mainMenuOn_ = false;
            w.subMenuSelect_ = -1;
        }
        if (SubForm* w = TopWindow()) {
            if (w != policyWindow_) {
                policyWindow_ = w;
                policyAge_ = 0;
            }
            ++policyAge_;
            // The making screen's question on leaving is answered "はい",
            // its default; any other is closed unanswered.
            const bool leaving =
                w->type_ == WindowKinds::TYPE_DIALOG && BelowTopId() == AppData::FORMID_MAKING;
            if ((ReadWindow(w->type_) || leaving) && policyAge_ < 200) {
                if (policyAge_ % 6 == 0)
                    Press(host::KeyCode::Return);
            } else if (policyAge_ > 12) {
                w->Pop();
            }
            return;
        }
        policyWindow_ = nullptr;
        // The making screen, which the shop's commands open, is left the
        // player's way: its return key, then the question answered.
        if (TopId() == AppData::FORMID_MAKING) {
            if (busyUntil_ <= f && f % 10 == 0)
                Press(host::KeyCode::RightShift);
            return;
        }
        if (busyUntil_ > f || !ShopOnTop() || Roll(opt_.actionEvery) != 0)
            return;
        ++r.actions;
        const int kind = Roll(8);
        ++r.actionsByKind[size_t(kind)];
        switch (kind) {
            case TapPerson: {
                std::vector<const game::persons::Human*> present;
                for (int32_t i = 0; i < game::persons::kPoolSize; ++i)
                    if (const auto* p = game::persons::PoolPerson(i); p && p->exist_)
                        present.push_back(p);
                if (present.empty())
                    break;
                const auto* p = present[size_t(Roll(int(present.size())))];
                Tap(p->x_, p->y_ - 8);
                break;
            }
            case TapShelf: {
                static const int kShelves[][2] = {{80, 130},  {40, 120}, {120, 110}, {160, 130},
                                                  {200, 150}, {60, 170}, {180, 175}};
                const auto& s = kShelves[Roll(7)];
                Tap(float(s[0]), float(s[1]));
                break;
            }
            case TapTab:
                Tap(float(24 + 48 * Roll(5)), 290);
                break;
            case TapCommand:
                Tap(float(20 + 40 * Roll(6)), 250);
                break;
            case Drag: {
                auto [hx, hy] = HostPoint(float(40 + Roll(160)), float(100 + Roll(100)));
                int at = f + 1;
                host_->Script().TouchDown(at++, 0, hx, hy);
                const float dx = float(Roll(81) - 40), dy = float(Roll(41) - 20);
                for (int i = 1; i <= 4; ++i)
                    host_->Script().TouchMove(at++, 0, hx + dx * float(i) / 4,
                                              hy + dy * float(i) / 4);
                host_->Script().TouchUp(at++, 0);
                busyUntil_ = at;
                break;
            }
            case Keys: {
                static const host::KeyCode kKeys[] = {
                    host::KeyCode::UpArrow, host::KeyCode::DownArrow, host::KeyCode::LeftArrow,
                    host::KeyCode::RightArrow};
                int at = f + 1;
                for (int i = 0, n = 1 + Roll(3); i < n; ++i, at += 2)
                    host_->Script().KeyPress(at, kKeys[Roll(4)]);
                busyUntil_ = at;
                break;
            }
            case Select:
                Press(host::KeyCode::Return);
                break;
            case MenuPage: {
                // A page of the menu by its tab, looked at and closed without
                // running an entry (no entry selected); opened directly too,
                // where no touch opens it.
                const int page = Roll(5);
                Tap(float(24 + 48 * page), 290);
                WorldState& w = WorldState::Get();
                w.nowAndroidMenuSelect_ = page;
                w.subMenuSelect_ = -1;
                w.mainMenuOn_ = true;
                menuClose_ = 30;
                busyUntil_ = f + 32;
                break;
            }
        }
    }

    // What the books moved money by, from the year totals.
    static int64_t Books(AppData& app) {
        using L = AppData::Ledger;
        int64_t in = 0, out = 0;
        for (L l : {L::Sales, L::ConcourReward, L::CustomerReward})
            in += app.GetThisYear(l);
        for (L l : {L::MaterialCost, L::RunningCost, L::ProductionContract, L::ShelfCost,
                    L::InvestCost, L::ShopCost, L::UseDishCost})
            out += app.GetThisYear(l);
        return in - out;
    }

    SoakOptions opt_;
    std::mt19937_64 rng_;
    Folder data_;
    std::unique_ptr<game::main::GameApplication> game_;
    std::unique_ptr<TimedApplication> timed_;
    std::unique_ptr<host::headless::HeadlessHost> host_;
    std::vector<std::string> pushed_, sounds_;
    static constexpr size_t kSoundsATick = 64;  // far more than a tick plays
    std::set<const SubForm*> stack_;
    SubForm* policyWindow_ = nullptr;
    int policyAge_ = 0, busyUntil_ = 0, menuClose_ = 0;
};

}  // namespace sweetshop::test::soak
