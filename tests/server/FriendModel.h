#pragma once
// The reference server's friend service: players by the login's user id,
// with friend id, nickname and play minutes; requests and friendships
// between them, the friend limit enforced at 10; a random suggestion; and
// error replies on request. Registered nicknames are the game-data table's
// t_user.name when a table is joined.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/server/ReferenceServer.h"

namespace sweetshop::server {

class GameDataModel;
class Store;

class FriendModel {
  public:
    static constexpr int kMax = 10;

    // Registers the friend routes under "friend/".
    void Attach(ReferenceServer& server);
    // Also answers "login.php": an empty user id is a new player, a known
    // one logs in again as itself.
    void ServeLogin(ReferenceServer& server);
    // The next n logins fail (an error reply).
    void FailLogins(int n) { failLogins_ = n; }
    // The app version the login names as the latest (the game's own, 216,
    // unless a script asks for a newer one).
    void SetLatestVersion(int32_t version) { latestVersion_ = version; }
    int32_t LatestVersion() const { return latestVersion_; }
    // Registered nicknames go into this table's users.
    void JoinNames(GameDataModel& table) { table_ = &table; }
    // Players and relations kept in `store`: read now, every change written
    // through. New ids follow the largest stored ones.
    void UseStore(Store& store);
    // The nickname of a player by user id ("" for none).
    std::string NameOf(int32_t userId) const;
    // The player of a user id (the envelope's credential), if the server made it.
    bool Known(int32_t userId) const;

    // A player the server knows (no nickname until it registers).
    void AddPlayer(int32_t userId, int32_t friendId);
    // Registered directly, as if by another device.
    void Register(int32_t userId, const std::string& name, int32_t minutes);
    void MakeFriends(int32_t friendA, int32_t friendB);
    void Request(int32_t fromFriend, int32_t toFriend);
    // The friend id that the random request suggests (-1: none).
    void SetRandom(int32_t friendId) { random_ = friendId; }
    // The next request on `route` (e.g. "friend/friend_get.php") fails with
    // this text; "a&b" is two parts.
    void FailNext(const std::string& route, const std::string& text);
    // The next list request answers "OK" with no body (a list of no players
    // is a line end).
    void EmptyNextList() { emptyNextList_ = true; }
    // A list reply's text as the server would send it, raw (bad bodies).
    void RawNextList(std::string body) { rawNextList_ = std::move(body); }

    struct Player {
        int32_t userId = 0, friendId = 0;
        std::optional<std::string> name;
        int32_t minutes = 0;
    };
    std::optional<Player> ByFriendId(int32_t friendId) const;
    bool Friends(int32_t friendA, int32_t friendB) const;
    bool Requested(int32_t fromFriend, int32_t toFriend) const;
    int32_t FriendCount(int32_t friendId) const;

    // "id|name|state|minute|updated" with the name URL-encoded.
    static std::string Record(const Player& p, int state);

  private:
    Reply Handle(const std::string& route, const Envelope& e);
    Player* Caller(const Envelope& e);
    Player* Find(int32_t friendId);
    void Joined(const Player& p);
    void Keep(const Player& p);
    void KeepRelation(const char* table, int32_t a, int32_t b, bool on);

    mutable std::mutex mu_;
    std::map<int32_t, Player> players_;               // by user id
    std::set<std::pair<int32_t, int32_t>> friends_;   // friend ids, smaller first
    std::set<std::pair<int32_t, int32_t>> requests_;  // (from, to)
    std::map<std::string, std::string> failNext_;
    bool emptyNextList_ = false;
    std::optional<std::string> rawNextList_;
    int32_t random_ = -1;
    int failLogins_ = 0;
    int32_t latestVersion_ = 216;
    int32_t nextUser_ = 7001, nextFriend_ = 123456001;
    GameDataModel* table_ = nullptr;
    Store* store_ = nullptr;
};

}  // namespace sweetshop::server
