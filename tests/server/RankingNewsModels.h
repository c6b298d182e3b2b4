#pragma once
// The reference server's score ranking and common news service.
//
// Ranking: the best score per player and category, each registration stamped
// with the server's clock; the periods today, this week and all time rank
// the bests registered within them. A registration answers one "rank|total"
// entry per period and the score held for the player; a page answers
// "page,next" and rows "rank|score|Base64 name".
//
// News: a list per language code (as sent, hyphens removed) and pictures by
// name; a picture may be withheld to stand for one the service lost.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "tests/server/ReferenceServer.h"

namespace sweetshop::server {

class Store;

class ScoreRanking {
  public:
    explicit ScoreRanking(int rowsPerPage = 10) : rowsPerPage_(rowsPerPage) {}
    // "regist_score.php" and "ranking.php".
    void Attach(ReferenceServer& server);
    // A player's best, as registered now (other players of the board).
    void Put(int category, const std::string& userid, const std::string& name, int64_t score);
    void SetName(const std::string& userid, const std::string& name);
    // Names of players SetName did not give, asked for as the board is drawn.
    void NameFrom(std::function<std::string(const std::string& userid)> lookup);
    // Bests kept in `store`: read now, each registration written through.
    void UseStore(Store& store);
    int64_t Best(int category, const std::string& userid) const;
    // The next request of either script answers this instead, once.
    void SetNextReply(std::string raw);
    // Seconds added to the clock (ages registrations out of today and the week).
    void Advance(int64_t seconds);
    int Registrations() const;

  private:
    struct Entry {
        int64_t score = 0;
        int64_t at = 0;
    };
    Reply Regist(const Envelope& e);
    Reply Ranking(const Envelope& e);
    int64_t Now() const;
    // The bests within a period, highest first (ties: the earlier first).
    std::vector<std::pair<std::string, Entry>> Board(int category, int period) const;

    int rowsPerPage_;
    mutable std::mutex mu_;
    std::map<std::pair<int, std::string>, Entry> best_;
    std::map<std::string, std::string> names_;
    std::string next_;
    bool hasNext_ = false;
    int64_t offset_ = 0;
    int registrations_ = 0;
    std::function<std::string(const std::string&)> lookup_;
    Store* store_ = nullptr;
};

class NewsService {
  public:
    // "com/cgi/getCommonNews.php" and "com/news/android/res/getImgData.php".
    void Attach(ReferenceServer& server);
    void SetList(const std::string& lang, std::string text);
    void PutPicture(const std::string& name, std::vector<uint8_t> bytes);
    // The picture is answered as nothing (an empty body).
    void Withhold(const std::string& name);
    // The list request answers an error (true) or normally.
    void SetListDown(bool down);
    std::vector<std::string> ListLangs() const;
    std::vector<std::string> PictureRequests() const;

  private:
    mutable std::mutex mu_;
    std::map<std::string, std::string> lists_;
    std::map<std::string, std::vector<uint8_t>> pictures_;
    std::set<std::string> withheld_;
    bool down_ = false;
    std::vector<std::string> langs_, pictureAsks_;
};

// The project's news fixture: content/newsbnr's pictures drawn by the
// content build and its entries, the links on `site`. Lists for "ja" and
// "en"; any other language code is answered with the English one.
struct NewsFixture {
    std::map<std::string, std::string> lists;  // by language
    std::map<std::string, std::vector<uint8_t>> pictures;
    static NewsFixture Build(const std::filesystem::path& contentFolder, const std::string& site);
    void Serve(NewsService& news) const;
};

}  // namespace sweetshop::server
