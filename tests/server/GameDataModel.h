#pragma once
// The reference server's game-data table: records keyed by (friend id,
// number) with set, upd, get, num, search and rank. The client's where,
// order, get and column texts are parsed into a whitelist of known columns,
// four operators and literal values; nothing is ever run as a query. The
// product, ban and alive filters are the server's own, and a set or upd
// always writes the requesting user's record, whatever the body names, but
// for "v1+1" in v1: the visit counter of the record named, counted up.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tests/server/ReferenceServer.h"

namespace sweetshop::server {

class Store;

struct GameDataUser {
    int32_t userId = 0;
    int32_t friendId = 0;
    std::string name;
    bool ban = false;
    bool alive = true;
    bool regFriend = true;
};

struct GameDataRow {
    int32_t friendId = 0;
    int32_t number = 0;
    std::string pid;
    // Stored forms: text unquoted, binary with its flag byte, numbers as digits.
    std::map<std::string, std::vector<uint8_t>> fields;
};

// One parsed condition of a where text.
struct WhereTerm {
    std::string column;
    std::string op;  // "=", "<=>", "<>" or "!="
    std::string value;
    bool text = false;  // a quoted literal
};

// The where grammar: comma-separated `column OP literal`, a literal being a
// quoted text with '' for a quote, or an integer. Nullopt for anything else.
std::optional<std::vector<WhereTerm>> ParseWhere(const std::string& where);
// A column the table has: fixed names, t_user.name, and v/s/d/str/dat fields.
bool KnownColumn(const std::string& column);

class GameDataModel {
  public:
    // Registers "gamedata.php".
    explicit GameDataModel(ReferenceServer& server);

    void AddUser(const GameDataUser& user);
    // Records kept in `store`: read now, every write written through (the
    // users come from the friend service, which keeps them).
    void UseStore(server::Store& store);
    void Put(GameDataRow row);
    std::optional<GameDataRow> Find(int32_t friendId, int32_t number) const;
    // The stored time of CURRENT_TIMESTAMP().
    void SetNowText(std::string now) { now_ = std::move(now); }

    Reply Handle(const Envelope& e);

  private:
    struct Request;
    Reply Store(const Request& q, bool insert, const std::vector<GameDataRow>& rows);
    std::string Block(const GameDataRow& row, const std::vector<std::string>& names) const;
    const GameDataUser* User(int32_t friendId) const;
    bool Visible(const GameDataRow& row, const std::string& pid) const;
    void Keep(const GameDataRow& row);

    mutable std::mutex mu_;
    std::map<int32_t, GameDataUser> users_;  // by user id
    std::map<std::pair<int32_t, int32_t>, GameDataRow> rows_;
    std::string now_ = "2027-01-01 00:00:00";
    server::Store* store_ = nullptr;
};

}  // namespace sweetshop::server
