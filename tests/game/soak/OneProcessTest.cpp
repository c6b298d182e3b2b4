// Games one after another in one process: a new game played for a month,
// then the first week's script through the program's front end, then a
// year, each giving the same ticks, world hashes, frames, shots and saves
// as when it runs alone in a fresh process (a child forked before this
// process ran any game); and the program's own new game after the title's
// return.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/GatyaItem.h"
#include "game/state/GameContext.h"
#include "game/windows/SubFormShared.h"
#include "host/desktop/GameEntry.h"
#include "tests/SourceTree.h"
#include "tests/game/soak/SoakRun.h"

namespace sweetshop::test::soak {
namespace {

uint64_t Hash(const std::vector<uint8_t>& bytes) {
    uint64_t h = kFnvStart;
    for (uint8_t b : bytes)
        h = (h ^ b) * 1099511628211ull;
    return h;
}

// A run's figures as lines.
std::string Figures(SoakRun& run, const SoakResult& r) {
    std::ostringstream out;
    out << "ticks " << r.ticks << " actions " << r.actions << " nights " << r.nights << "\n"
        << "world " << r.finalHash << " every tick " << r.tickHash << "\n"
        << "windows " << r.windows.size() << " sounds " << r.sounds.size() << "\n"
        << "save " << Hash(run.Save()) << "\n";
    for (size_t i = 0; i < r.frameHashes.size(); ++i)
        out << "frame " << i << " " << r.frameHashes[i] << "\n";
    for (const auto& p : r.problems)
        out << "problem " << p << "\n";
    return out.str();
}

template <class Array>
void Put(std::ostream& out, const char* name, const Array& values) {
    out << name;
    for (const auto& v : values)
        out << " " << v;
    out << "\n";
}

// What a game leaves where a load does not write: the game context's game
// part, the game state's counters and queues, the lottery's campaign, and
// the screens, seen through the frame they draw. A continue reads these as
// the load and the boot set them, whatever ran before it.
std::string Arrival(SoakRun& run) {
    AppData& app = run.State();
    const game::state::GameContext& c = AppData::Context();
    const auto& campaign = game::data::GatyaItem::CampaignState();
    std::ostringstream out;
    out << "world " << WorldHash(app) << "\n"
        << "medals " << app.GetMedal() << " tickets " << app.GetPlatinumMedal() << " make "
        << app.GetMakePNow() << " move " << app.GetMoveLevel() << " logins " << app.GetTotalLogin()
        << " dendou " << app.GetDendouP() << "\n"
        << "coin log " << app.GetCoinHistory().Size() << " pop-ups " << app.popupBuffer_.Size()
        << " coin type " << app.getCoinType_ << " server time " << app.CheckGetServerTimeIs()
        << "\n"
        << "context week " << c.nowWeek_ << " campaign " << c.gatyaCampaignNow_ << " real time "
        << c.culcRealTime_ << " flying " << c.huttobiNow_ << " sousou " << c.sousouCount_
        << " sweet " << bool(c.sharedSweet_) << " info " << c.sweetsInfoNow_ << " dendou "
        << c.dendouEndFrameExtend_ << " chance " << c.chanceBonus << " icon " << c.icon_zure_x
        << "," << c.icon_zure_y << " read errors " << c.useReadStringError << " offline "
        << c.offlineAppliTime << " medal frame " << c.medal_frame_off_x << "\n"
        << "clock " << c.appliTimeMonth_ << "/" << c.appliTimeDay_ << " " << c.appliTimeHour_ << ":"
        << c.appliTimeMinute_ << ":" << c.appliTimeSecond_ << " next " << c.appliTimeNextMonth_
        << "/" << c.appliTimeNextDay_ << "\n"
        << "lottery " << campaign.addedCampaignRare_ << " " << campaign.addedCampaignRareMasuID_
        << "\n";
    Put(out, "gauge", c.gaugeMag_);
    Put(out, "gauge end", c.gaugeEnd_);
    Put(out, "awards", c.allAwardResult_);
    Put(out, "award scores", c.allAwardResultScore_);
    for (const auto* avail :
         {&c.interiorAvailYane_, &c.interiorAvailHisashi_, &c.interiorAvailHashira_,
          &c.interiorAvailGenkan_, &c.interiorAvailKadan_, &c.interiorAvailShutter_,
          &c.interiorAvailTable_})
        Put(out, "interior", *avail);
    Put(out, "inner shop", c.interiorAvailInnerShop_);
    Put(out, "friends", c.friendAddList_);
    Put(out, "sort", c.tempSortIdList_);
    out << "frame " << run.DrawnFrame() << "\n";
    return out.str();
}

SoakOptions Options(int64_t seed, int months, int64_t ticks = 0) {
    SoakOptions o;
    o.seed = seed;
    o.months = months;
    o.tickLimit = ticks;
    o.hashEveryTick = true;
    return o;
}

std::string SoakFigures(int64_t seed, int months) {
    Assets assets;
    SoakRun run(assets, Options(seed, months));
    if (!run.NewGame())
        return "the new game did not reach the shop screen";
    return Figures(run, run.Run());
}

// Every file under a folder, by its path there, with its bytes' hash.
std::string FolderFigures(const char* kind, const fs::path& root) {
    std::vector<std::string> lines;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file())
            continue;
        std::ifstream in(e.path(), std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        lines.push_back(std::string(kind) + " " + fs::relative(e.path(), root).string() + " " +
                        std::to_string(Hash(bytes)) + "\n");
    }
    std::sort(lines.begin(), lines.end());
    std::string out;
    for (const auto& l : lines)
        out += l;
    return out;
}

// The first week's script through the program's own front end, as ctest
// runs it: its exit status, its shots and the records it leaves.
std::string FirstWeekFigures() {
    Folder shots, data;
    const std::string script =
        (sweetshop::SourceTree() / "tests/game/program/first_week.txt").string();
    const std::string dataPath = data.path.string();
    const std::vector<const char*> argv = {"sweetshop",      "--headless",         "--fixed-clock",
                                           "--assets",       SWEETSHOP_ASSETS_DIR, "--data",
                                           dataPath.c_str(), "--script",           script.c_str()};
    ::setenv("SWEETSHOP_SHOTS", shots.path.c_str(), 1);
    const int status =
        host::desktop::RunFrontEnd(int(argv.size()), argv.data(), &host::desktop::MakeGame);
    ::unsetenv("SWEETSHOP_SHOTS");
    return "status " + std::to_string(status) + "\n" + FolderFigures("shot", shots.path) +
           FolderFigures("record", data.path);
}

using Run = std::string (*)();
const std::vector<std::pair<const char*, Run>> kGames = {
    {"a month", [] { return SoakFigures(1, 1); }},
    {"the first week's script", FirstWeekFigures},
    {"a year", [] { return SoakFigures(3, 12); }},
};

// A run in a child process of its own, its figures read back through a pipe.
// The child waits for its input (all the parent sends) before it runs, so
// that it can be forked while this process is fresh and given what this
// process makes later.
class Alone {
  public:
    explicit Alone(Run run) : Alone([run](const std::string&) { return run(); }) { Send({}); }
    explicit Alone(std::function<std::string(const std::string&)> run) {
        int in[2], out[2];
        if (pipe(in) != 0)
            return;
        if (pipe(out) != 0) {
            close(in[0]);
            close(in[1]);
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            close(in[1]);
            close(out[0]);
            const std::string figures = run(ReadAll(in[0]));
            const bool sent =
                write(out[1], figures.data(), figures.size()) == ssize_t(figures.size());
            _exit(sent ? 0 : 1);
        }
        close(in[0]);
        close(out[1]);
        in_ = in[1];
        fd_ = out[0];
    }
    void Send(const std::string& input) {
        if (in_ < 0)
            return;
        const bool sent = write(in_, input.data(), input.size()) == ssize_t(input.size());
        EXPECT_TRUE(sent) << "the child's input";
        close(in_);
        in_ = -1;
    }
    std::string Figures() {
        Send({});
        const std::string out = ReadAll(fd_);
        int status = 0;
        if (pid_ > 0)
            waitpid(pid_, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child died";
        return out;
    }

  private:
    static std::string ReadAll(int fd) {
        std::string out;
        char buf[4096];
        for (ssize_t n; fd >= 0 && (n = read(fd, buf, sizeof buf)) > 0;)
            out.append(buf, size_t(n));
        if (fd >= 0)
            close(fd);
        return out;
    }
    pid_t pid_ = -1;
    int in_ = -1, fd_ = -1;
};

TEST(OneProcess, GamesInARowGiveWhatEachGivesAlone) {
    // The references first, while this process has run no game.
    std::vector<Alone> alone;
    alone.reserve(kGames.size());
    for (const auto& [name, run] : kGames)
        alone.emplace_back(run);
    std::vector<std::string> reference;
    for (auto& a : alone)
        reference.push_back(a.Figures());
    for (size_t i = 0; i < kGames.size(); ++i) {
        SCOPED_TRACE(kGames[i].first);
        EXPECT_EQ(kGames[i].second(), reference[i]);
    }
    EXPECT_NE(reference[0].find("frame 20 "), std::string::npos) << reference[0];
    EXPECT_NE(reference[1].find("status 0\nshot "), std::string::npos) << reference[1];
    EXPECT_NE(reference[2].find("nights 12\n"), std::string::npos) << reference[2];
}

// The program's own start of a game, after one played for four days and
// left for the title, gives what a fresh process's new game gives.
TEST(OneProcess, ANewGameAfterTheTitlesReturnIsAFreshOne) {
    Assets assets;
    constexpr int64_t kTicks = 2500;
    std::string fresh;
    {
        SoakRun run(assets, Options(5, 1, kTicks));
        ASSERT_TRUE(run.NewGame());
        fresh = Figures(run, run.Run());
    }
    SoakRun run(assets, Options(2, 1, 4 * kTicks));
    ASSERT_TRUE(run.NewGame());
    run.Run();
    // With a save the title's start entry continues it: as on a phone whose
    // record is gone, it offers the new game.
    run.State().SetSysInt(game::state::SYSSAVEI_SAVE_EXIST, 0);
    run.State().SaveSystem();
    run.Options() = Options(5, 1, kTicks);
    ASSERT_TRUE(run.BackToTitle());
    ASSERT_TRUE(run.NewGame());
    EXPECT_EQ(Figures(run, run.Run()), fresh);
}

// A game played for three days (a month each) and saved, continued after
// the title's return through the boot and played on, gives what a fresh
// process that continues the same save gives: on arrival, where the load
// writes nothing and only the session's reset clears what the game before
// left, and through the days after.
TEST(OneProcess, AContinueAfterTheTitlesReturnIsAFreshOne) {
    const SoakOptions after = Options(7, 2);
    Alone fresh([after](const std::string& records) {
        Assets assets;
        SoakOptions o = after;
        o.recordsFrom = records;
        SoakRun run(assets, o);
        if (!run.Continue())
            return std::string("the continue did not reach the shop screen");
        const std::string arrival = Arrival(run);
        return arrival + Figures(run, run.Run());
    });
    Assets assets;
    SoakRun run(assets, Options(4, 3));
    ASSERT_TRUE(run.NewGame());
    run.Run();
    ASSERT_FALSE(run.Save().empty());
    const int64_t money = run.State().GetNowMoney();
    Folder saved;
    fs::copy(run.DataPath(), saved.path, fs::copy_options::recursive);
    fresh.Send(saved.path.string());
    // Left with the lottery's board laid out in the campaign, its rare
    // square not yet won.
    game::data::GatyaItem::GetNowAppearItemRare(
        0, 2, 5, game::windows::SubFormShared::Get().manage.slotSquares_);
    ASSERT_TRUE(game::data::GatyaItem::CampaignState().addedCampaignRare_);
    run.Options() = after;
    ASSERT_TRUE(run.BackToTitle());
    ASSERT_TRUE(run.Continue());
    EXPECT_EQ(run.State().GetNowMoney(), money) << "a new game, not the saved one";
    const std::string arrival = Arrival(run);
    const std::string here = arrival + Figures(run, run.Run());
    EXPECT_EQ(here, fresh.Figures());
    EXPECT_NE(here.find("nights 2\n"), std::string::npos) << here;
    EXPECT_EQ(here.find("problem "), std::string::npos) << here;
}

}  // namespace
}  // namespace sweetshop::test::soak
