// A business day of a new game started from the title on the headless host:
// the shop's own clock, arrivals and staff, every frame drawn by the game.
// Over the day the floor shows customers on the street, at the shelves, at
// the register, boxing, at the tables and going home, and its clerks
// restocking, at the register and in the kitchen; the drawing asks for no
// sprite the content lacks. Set SWEETSHOP_KEEP_PNG to a folder to keep a
// frame of every game hour.

#include <map>
#include <set>
#include <string>

#include "game/floor/FloorDraw.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/windows/SubForm.h"
#include "tests/game/main/GameRun.h"

namespace sweetshop::test {
namespace {

namespace fl = game::floor;

namespace pe = game::persons;
using pe::Human;

// What the floor shows in a frame, as the names the day must have shown.
std::set<std::string> Seen() {
    std::set<std::string> out;
    for (int32_t i = 0; i < pe::kPoolSize; ++i) {
        const Human* h = pe::PoolPerson(i);
        if (!h || !h->exist_ || h->flagClerk_)
            continue;
        // Arrivals start on the street below y 238, entering or not.
        if (h->y_ >= 220)
            out.insert("customer on the street");
        if (h->pickSucretFlag_ || h->pickCount_ > 0)
            out.insert("customer at a shelf");
        // A first day's few customers seldom queue behind one another: the
        // one at the counter counts (a busy floor's queue is drawn by the
        // drawing suite's day).
        if (h->regiWaitCount_ > 0 || h->waitRegiNowCount_ > 0)
            out.insert("customer at the register");
        if (h->changeSucretToBoxNow_ > 0)
            out.insert("customer boxing");
        if (h->nowEatTableID_ != Human::NO_EAT_TABLE)
            out.insert("customer at a table");
        if (h->goHomeNow_)
            out.insert("customer going home");
    }
    for (int32_t c = 0; c < pe::kClerkCount; ++c) {
        const Human* h = pe::ClerkAt(c);
        if (!h || !h->exist_)
            continue;
        switch (h->state_) {
            case Human::STATE_CHARGE_BACK_LEFT:
            case Human::STATE_CHARGE_BACK_RIGHT:
            case Human::STATE_CHARGE_FRONT_LEFT:
            case Human::STATE_CHARGE_FRONT_RIGHT:
                out.insert("clerk restocking");
                break;
            case Human::STATE_REGI:
            case Human::STATE_REGI_STAY:
                out.insert("clerk at the register");
                break;
            case Human::STATE_COOK:
            case Human::STATE_PICK_DOUGH:
            case Human::STATE_OPEN_OVEN:
                out.insert("clerk in the kitchen");
                break;
            default:
                break;
        }
    }
    return out;
}

// A day that shows every sight below (an unseeded first day sometimes lacks one).
constexpr int64_t kSeed = 1;

class FloorDayRun : public ::testing::Test {
  protected:
    static bool ShopOpen() {
        auto* m = game::boot::FormManager::GetInstance();
        for (int32_t i = 0; m && i < m->GetFormsNum(); ++i)
            if (m->GetForm(i)->GetId() == AppData::FORMID_GAME)
                return true;
        return false;
    }
    Assets assets;
};

TEST_F(FloorDayRun, ANewGamesFirstBusinessDayShowsTheFloorAtWork) {
    GameRun run(assets);
    ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_TITLE; }));
    run.host->Run(100);
    run.host->Phone().AnswerFep({true, "テスト堂"});
    run.Press(host::KeyCode::Return);
    ASSERT_TRUE(run.RunUntil([&] { return ShopOpen(); }));
    SeedEveryChance(kSeed, dynamic_cast<game::screen::GameForm*>(run.State().frmGame_.get()));

    AppData& app = run.State();
    const int32_t month = app.GetSaveInt(game::state::SAVEI_MONTH);
    std::map<std::string, int32_t> firstHour;  // what was seen, and when first
    int32_t lastHour = -1, frames = 0;
    const bool done = run.RunUntil(
        [&] {
            const int f = run.host->FrameCount();
            // The shop's talks, notices and questions are closed as they come.
            if (run.TopId() != AppData::FORMID_GAME && f % 10 == 0) {
                run.host->Script().KeyDown(f + 1, host::KeyCode::Return);
                run.host->Script().KeyUp(f + 2, host::KeyCode::Return);
            }
            const int32_t hour = app.GetTime() / 3600;
            for (const std::string& s : Seen())
                firstHour.emplace(s, hour);
            if (hour != lastHour && run.TopId() == AppData::FORMID_GAME) {
                lastHour = hour;
                ++frames;
                run.SavePng("floor_day_" + std::to_string(100 + hour).substr(1) + ".png");
            }
            return app.GetSaveInt(game::state::SAVEI_MONTH) != month && app.GetTime() >= 8 * 3600;
        },
        20000);
    ASSERT_TRUE(done) << "the next day's 08:00 never came";
    EXPECT_GE(frames, 20);
    for (const char* s :
         {"customer on the street", "customer at a shelf", "customer at the register",
          "customer boxing", "customer at a table", "customer going home", "clerk restocking",
          "clerk at the register", "clerk in the kitchen"})
        EXPECT_TRUE(firstHour.count(s)) << "never seen: " << s;
    const auto& faults = fl::draw::Faults::Get();
    EXPECT_EQ(faults.count, 0) << "sheet " << int(faults.last.sheet) << " seb " << faults.last.seb
                               << " frame " << faults.last.frame << " image " << faults.last.image;
    EXPECT_TRUE(run.unanswered.empty()) << run.unanswered.front();
}

}  // namespace
}  // namespace sweetshop::test
