/*
 * Keeps scores, player names, news lists and news pictures in maps and answers the game's ranking
 * and news scripts from them. Attach registers handlers that run on the server's threads, while a
 * test changes the same maps through the public methods, so both sides take the object's mutex.
 * Now and Board take no lock: they run inside methods that already hold it. A registration updates
 * the best score first and then builds its answer from Board, the same ordering a ranking page is
 * cut from. The news fixture is built from the content folder and then copied into a NewsService.
 */
#include "tests/server/RankingNewsModels.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fstream>
#include <sstream>

#include "framework/core/Base64.h"
#include "tests/server/Store.h"
#include "tools/content/ContentBuild.h"
#include "tools/mkarchive/ArchiveListing.h"

namespace sweetshop::server {

namespace {

// The envelope's own parameters win over the outer ones. A missing name reads as empty, so callers
// cannot tell it from an empty value.
std::string Param(const Envelope& e, const char* name) {
    if (auto it = e.params.find(name); it != e.params.end())
        return it->second;
    if (auto it = e.outer.find(name); it != e.outer.end())
        return it->second;
    return {};
}

// The whole string must be a number: "12x", "+5" and an empty string fail. On "12x" `out` has
// already become 12, so it counts only when this returns true.
bool Number(const std::string& s, int64_t& out) {
    if (s.empty())
        return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Base64 has no comma or bar, so a name holding either cannot break the row format of a ranking
// page.
std::string B64(const std::string& utf8) {
    return core::String(tovel::vanta::util::Base64::Encode(core::String::FromUtf8(utf8))).ToUtf8();
}

// The values are Board's period codes; 2, its thirty days, is left out of a registration's answer.
constexpr int kPeriods[] = {0, 1, 3};  // today, this week, all time

}  // namespace

// ---- ranking

void ScoreRanking::Attach(ReferenceServer& server) {
    // The handlers hold `this`, so the ranking must live as long as the server may call them.
    server.Handle("regist_score.php", [this](const Envelope& e) { return Regist(e); });
    server.Handle("ranking.php", [this](const Envelope& e) { return Ranking(e); });
}

// Reads offset_ without a lock; the caller holds mu_.
int64_t ScoreRanking::Now() const {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
               .count() +
           offset_;
}

void ScoreRanking::Put(int category, const std::string& userid, const std::string& name,
                       int64_t score) {
    std::lock_guard lock(mu_);
    // Unlike a registration this replaces whatever is held, even a higher score, and does not
    // reach the store.
    best_[{category, userid}] = {score, Now()};
    names_[userid] = name;
}

void ScoreRanking::SetName(const std::string& userid, const std::string& name) {
    std::lock_guard lock(mu_);
    names_[userid] = name;
}

// Ranking calls the lookup while it holds mu_, so the lookup must not call back into this object.
void ScoreRanking::NameFrom(std::function<std::string(const std::string&)> lookup) {
    std::lock_guard lock(mu_);
    lookup_ = std::move(lookup);
}

void ScoreRanking::UseStore(Store& store) {
    std::lock_guard lock(mu_);
    // Only the pointer is kept, so the store must outlive its use here. Rows read from it replace
    // bests already held for the same category and player.
    store_ = &store;
    for (const auto& r : store.Query("SELECT category, user_id, score, at FROM scores"))
        best_[{int(Store::Int(r[0])), Store::Text(r[1])}] = {Store::Int(r[2]), Store::Int(r[3])};
}

int64_t ScoreRanking::Best(int category, const std::string& userid) const {
    std::lock_guard lock(mu_);
    auto it = best_.find({category, userid});
    // 0 stands both for no entry and for a held score of zero.
    return it == best_.end() ? 0 : it->second.score;
}

void ScoreRanking::SetNextReply(std::string raw) {
    std::lock_guard lock(mu_);
    // The text goes out as it is, without an "OK" or "NG" line added. A second call before a
    // request replaces the first.
    next_ = std::move(raw);
    hasNext_ = true;
}

void ScoreRanking::Advance(int64_t seconds) {
    std::lock_guard lock(mu_);
    // Calls add up. After 86400 a best stamped just before is out of today's board, because its
    // age must be below the span.
    offset_ += seconds;
}

int ScoreRanking::Registrations() const {
    std::lock_guard lock(mu_);
    return registrations_;
}

std::vector<std::pair<std::string, ScoreRanking::Entry>> ScoreRanking::Board(int category,
                                                                             int period) const {
    const int64_t now = Now();
    // The periods are rolling spans counted back from now, not calendar days or weeks; -1 means no
    // limit.
    const int64_t span = period == 0   ? 86400
                         : period == 1 ? 7 * 86400
                         : period == 2 ? 30 * 86400
                                       : -1;
    std::vector<std::pair<std::string, Entry>> out;
    for (const auto& [key, entry] : best_) {
        if (key.first == category && (span < 0 || now - entry.at < span))
            out.push_back({key.second, entry});
    }
    // Equal scores with equal times keep the map's order, which is by user id, so a board comes
    // out the same each time.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return a.second.score != b.second.score ? a.second.score > b.second.score
                                                : a.second.at < b.second.at;
    });
    return out;
}

Reply ScoreRanking::Regist(const Envelope& e) {
    // Held to the end, since Now and Board below rely on it.
    std::lock_guard lock(mu_);
    // A prepared reply goes out before the parameters are looked at, so that request registers
    // nothing and is not counted.
    if (hasNext_) {
        hasNext_ = false;
        return Reply{next_};
    }
    int64_t category = 0, score = 0;
    const std::string user = Param(e, "userid");
    // A score of zero is accepted, a negative one is not. The category is checked here, before it
    // is narrowed to int.
    if (user.empty() || !Number(Param(e, "m"), category) || (category != 0 && category != 1) ||
        !Number(Param(e, "s"), score) || score < 0)
        return Reply{Ng(6, "bad registration")};
    ++registrations_;
    // A new player's entry starts with time 0, and that is what lets a first score of 0 get its
    // stamp. An equal score keeps the old time, and with it the earlier place among ties.
    Entry& best = best_[{int(category), user}];
    // The best stands: a lower score changes nothing.
    if (score > best.score || best.at == 0)
        best = {std::max(score, best.score), Now()};
    if (store_)
        store_->Run(
            "INSERT OR REPLACE INTO scores (category, user_id, score, at) VALUES (?, ?, ?, ?)",
            {category, user, best.score, best.at});
    std::string ranks;
    for (int period : kPeriods) {
        const auto board = Board(int(category), period);
        // Rank 0 means the player's best is not within the period: with 12 others registered today
        // the entry is "0|12".
        size_t rank = 0;
        for (size_t i = 0; i < board.size(); ++i)
            if (board[i].first == user)
                rank = i + 1;
        if (!ranks.empty())
            ranks += ",";
        ranks += std::to_string(rank) + "|" + std::to_string(board.size());
    }
    return Reply{Ok(ranks + "\n" + std::to_string(best.score))};
}

Reply ScoreRanking::Ranking(const Envelope& e) {
    std::lock_guard lock(mu_);
    if (hasNext_) {
        hasNext_ = false;
        return Reply{next_};
    }
    int64_t category = 0, period = 0, page = 0;
    const std::string user = Param(e, "userid");
    // Period 2 is accepted here, and page -1 asks for the page the user is on. A category without
    // scores gives an empty board, not an error.
    if (!Number(Param(e, "m"), category) || !Number(Param(e, "r"), period) ||
        !Number(Param(e, "p"), page) || page < -1 || period < 0 || period > 3)
        return Reply{Ng(6, "bad ranking page")};
    const auto board = Board(int(category), int(period));
    // Rounds up: 21 entries at 10 a row page give (21 + 9) / 10 = 3 pages. An empty board still
    // has one page.
    const int64_t pages =
        std::max<int64_t>(1, (int64_t(board.size()) + rowsPerPage_ - 1) / rowsPerPage_);
    // The index is divided by the page size, so index 23 is on page 2 at 10 rows. A user not on
    // the board gets page 0.
    if (page == -1) {
        page = 0;
        for (size_t i = 0; i < board.size(); ++i)
            if (board[i].first == user)
                page = int64_t(i) / rowsPerPage_;
    }
    // A page past the end becomes the last one, and the answer names the page really sent.
    if (page >= pages)
        page = pages - 1;
    std::string rows;
    for (int64_t i = page * rowsPerPage_;
         i < std::min<int64_t>(int64_t(board.size()), (page + 1) * rowsPerPage_); ++i) {
        const auto& [id, entry] = board[size_t(i)];
        // The name comes from names_, then from the lookup, then from the id; an empty name counts
        // as none at each step.
        auto name = names_.find(id);
        std::string shown = name == names_.end() ? std::string() : name->second;
        if (shown.empty() && lookup_)
            shown = lookup_(id);
        if (shown.empty())
            shown = "player " + id;
        if (!rows.empty())
            rows += ",";
        // The rank counts through the whole board, so page 1 starts at 11 with 10 rows a page.
        rows += std::to_string(i + 1) + "|" + std::to_string(entry.score) + "|" + B64(shown);
    }
    // -1 tells that no page follows: of three pages, page 1 answers "1,2" and page 2 answers
    // "2,-1".
    const int64_t next = page + 1 < pages ? page + 1 : -1;
    return Reply{Ok(std::to_string(page) + "," + std::to_string(next) + "\n" + rows)};
}

// ---- news

void NewsService::Attach(ReferenceServer& server) {
    server.Handle("com/cgi/getCommonNews.php", [this](const Envelope& e) {
        std::lock_guard lock(mu_);
        const std::string lang = Param(e, "lang");
        // Noted before down_ is checked, so a request that gets the error still shows in
        // ListLangs.
        langs_.push_back(lang);
        KeepTail(langs_);
        if (down_)
            return Reply{"", Fault::Status500};
        // Tests the start only, so "jaJP" gets the Japanese list. Lists stored under keys other
        // than "ja" and "en" are not served.
        auto it = lists_.find(lang.rfind("ja", 0) == 0 ? "ja" : "en");
        return Reply{Ok(it == lists_.end() ? "" : it->second)};
    });
    server.Handle("com/news/android/res/getImgData.php", [this](const Envelope& e) {
        std::lock_guard lock(mu_);
        const std::string name = Param(e, "img");
        pictureAsks_.push_back(name);
        KeepTail(pictureAsks_);
        auto it = pictures_.find(name);
        // A withheld picture and an unknown one look the same to the client.
        if (it == pictures_.end() || withheld_.count(name))
            return Reply{""};
        return Reply{std::string(it->second.begin(), it->second.end())};
    });
}

void NewsService::SetList(const std::string& lang, std::string text) {
    std::lock_guard lock(mu_);
    lists_[lang] = std::move(text);
}

void NewsService::PutPicture(const std::string& name, std::vector<uint8_t> bytes) {
    std::lock_guard lock(mu_);
    pictures_[name] = std::move(bytes);
}

void NewsService::Withhold(const std::string& name) {
    std::lock_guard lock(mu_);
    // PutPicture does not lift this; the name stays withheld.
    withheld_.insert(name);
}

void NewsService::SetListDown(bool down) {
    std::lock_guard lock(mu_);
    down_ = down;
}

std::vector<std::string> NewsService::ListLangs() const {
    std::lock_guard lock(mu_);
    return langs_;
}

std::vector<std::string> NewsService::PictureRequests() const {
    std::lock_guard lock(mu_);
    return pictureAsks_;
}

NewsFixture NewsFixture::Build(const std::filesystem::path& contentFolder,
                               const std::string& site) {
    NewsFixture f;
    std::map<std::string, std::vector<uint8_t>> files;
    // An entry name found in two archives keeps the content read last.
    for (const auto& [name, archive] : tools::BuildSet(contentFolder))
        for (tools::ListedEntry& e : tools::ReadArchive(archive))
            files[e.name] = std::move(e.content);
    std::ifstream in(contentFolder / "entries.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> cells;
        // A line ending in a tab yields no cell after it, so an empty sixth cell leaves five and
        // the line is skipped below.
        std::stringstream ss(line);
        for (std::string cell; std::getline(ss, cell, '\t');)
            cells.push_back(cell);
        if (cells.size() != 6)
            continue;
        const std::string& lang = cells[0];
        // The second cell names the file in the archive, the third the name it is served under. An
        // entry whose picture is absent still joins the list.
        auto picture = files.find("img/" + cells[1] + ".png");
        if (picture != files.end())
            f.pictures[cells[2]] = picture->second;
        std::string& list = f.lists[lang];
        // The separator goes between entries only, so the list does not end in one.
        if (!list.empty())
            list += "|\n";
        list += cells[2] + "#" + cells[3] + "#" + cells[4] + "#" + site + cells[5];
    }
    return f;
}

// Adds to what the service holds: other languages and pictures stay, while the same keys are
// replaced.
void NewsFixture::Serve(NewsService& news) const {
    for (const auto& [lang, text] : lists)
        news.SetList(lang, text);
    for (const auto& [name, bytes] : pictures)
        news.PutPicture(name, bytes);
}

}  // namespace sweetshop::server
