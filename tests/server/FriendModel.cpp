/*
 * Plays the friend service over HTTP and lets a test set up and inspect the same state directly. A
 * player has two ids: the user id keys players_ and identifies the caller, while friendships and
 * requests hold friend ids. ServeLogin's handler creates players, Handle serves the friend routes,
 * and both work under mu_. That mutex is not recursive, so Caller, Find, Joined, Keep and
 * KeepRelation expect it held and take no lock on it. With a store attached, Keep and KeepRelation
 * also write changes there.
 */
#include "tests/server/FriendModel.h"

#include <chrono>
#include <cstdio>

#include "tests/server/GameDataModel.h"
#include "tests/server/Store.h"

namespace sweetshop::server {

namespace {

// The service's error codes.
constexpr int kParamMissing = 5, kParamNg = 6;
constexpr int kFriendFull = 200, kFriendApplyFull = 201, kFriendAlreadyApply = 202,
              kFriendAlreadyFriend = 203, kFriendNotFound = 204, kFriendFailApprove = 205,
              kFriendConnection = 206;

std::string Param(const Envelope& e, const char* name) {
    auto it = e.params.find(name);
    return it == e.params.end() ? std::string() : it->second;
}

std::optional<int64_t> Int(const std::string& s) {
    // Signs are refused, and the cap of 12 digits keeps v far below the int64_t limit.
    if (s.empty() || s.size() > 12)
        return std::nullopt;
    int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

std::string FormEncode(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '_' || c == '.' || c == '*') {
            out += char(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            // Room for '%', two digits and the terminating zero. '|' becomes "%7C" and ',' becomes
            // "%2C", so a name cannot break a record or a list of them.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

// Gives both orders one key: Pair(9, 4) and Pair(4, 9) are both (4, 9). Lookups in friends_ must
// go through here, or they can miss a friendship.
std::pair<int32_t, int32_t> Pair(int32_t a, int32_t b) {
    return a < b ? std::pair(a, b) : std::pair(b, a);
}

}  // namespace

// Friend id 123456001, name "Al B", state 3 and 12 minutes give "123456001|Al+B|3|12|0"; the last
// field is fixed at 0. Seen from the caller, the states are 0 for no relation, 1 for a request
// from p, 2 for a request to p and 3 for a friend.
std::string FriendModel::Record(const Player& p, int state) {
    return std::to_string(p.friendId) + "|" + FormEncode(p.name.value_or("")) + "|" +
           std::to_string(state) + "|" + std::to_string(p.minutes) + "|0";
}

void FriendModel::Attach(ReferenceServer& server) {
    for (const char* r :
         {"friend/regist_friend.php", "friend/friend_get.php", "friend/friend_search.php",
          "friend/friend_apply.php", "friend/friend_approve.php", "friend/friend_refuse.php",
          "friend/friend_random.php"}) {
        const std::string route = r;
        server.Handle(route, [this, route](const Envelope& e) { return Handle(route, e); });
    }
}

void FriendModel::ServeLogin(ReferenceServer& server) {
    server.Handle("login.php", [this](const Envelope& e) {
        std::lock_guard lock(mu_);
        if (failLogins_ > 0) {
            --failLogins_;
            return Reply{Ng(kErrorNg, "login refused")};
        }
        const std::string sent = Param(e, "userid");
        // A text that is not a number leaves uid empty and p null, so below it is refused like an
        // unknown id; only an empty userid goes on to make a player.
        const auto uid = Int(sent);
        Player* p = nullptr;
        if (uid) {
            auto it = players_.find(int32_t(*uid));
            if (it != players_.end())
                p = &it->second;
        }
        // A user id the server never gave is not a new player: it is refused.
        if (!p && !sent.empty())
            return Reply{Ng(kParamNg, "no such user")};
        if (!p) {
            Player fresh;
            fresh.userId = nextUser_++;
            fresh.friendId = nextFriend_++;
            p = &(players_[fresh.userId] = fresh);
            Keep(*p);
        }
        const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        return Reply{Ok(std::to_string(latestVersion_) + "\n" + std::to_string(now) + "\n" +
                        std::to_string(p->userId) + "\n" + std::to_string(p->friendId) + "\n1")};
    });
}

void FriendModel::AddPlayer(int32_t userId, int32_t friendId) {
    std::lock_guard lock(mu_);
    players_[userId] = Player{userId, friendId, std::nullopt, 0};
    Keep(players_[userId]);
}

// The player must exist: at() throws std::out_of_range for an unknown user id.
void FriendModel::Register(int32_t userId, const std::string& name, int32_t minutes) {
    std::lock_guard lock(mu_);
    Player& p = players_.at(userId);
    p.name = name;
    p.minutes = minutes;
    Keep(p);
    Joined(p);
}

void FriendModel::MakeFriends(int32_t a, int32_t b) {
    std::lock_guard lock(mu_);
    friends_.insert(Pair(a, b));
    KeepRelation("friends", Pair(a, b).first, Pair(a, b).second, true);
}

void FriendModel::Request(int32_t from, int32_t to) {
    std::lock_guard lock(mu_);
    requests_.insert({from, to});
    KeepRelation("friend_requests", from, to, true);
}

// Call JoinNames first if stored names should reach the table: Joined does nothing while table_ is
// null. Players already in memory are not written to the store by this call.
void FriendModel::UseStore(Store& store) {
    std::lock_guard lock(mu_);
    store_ = &store;
    for (const auto& r : store.Query("SELECT user_id, friend_id, name, minutes FROM players")) {
        Player p{int32_t(Store::Int(r[0])), int32_t(Store::Int(r[1])), std::nullopt,
                 int32_t(Store::Int(r[3]))};
        if (!Store::Null(r[2]))
            p.name = Store::Text(r[2]);
        players_[p.userId] = p;
        // A stored user id of 7005 makes 7006 the next new one, so a new login cannot take over a
        // stored player's entry.
        nextUser_ = std::max(nextUser_, p.userId + 1);
        nextFriend_ = std::max(nextFriend_, p.friendId + 1);
        Joined(p);
    }
    for (const auto& r : store.Query("SELECT a, b FROM friends"))
        friends_.insert(Pair(int32_t(Store::Int(r[0])), int32_t(Store::Int(r[1]))));
    for (const auto& r : store.Query("SELECT from_id, to_id FROM friend_requests"))
        requests_.insert({int32_t(Store::Int(r[0])), int32_t(Store::Int(r[1]))});
}

std::string FriendModel::NameOf(int32_t userId) const {
    std::lock_guard lock(mu_);
    auto it = players_.find(userId);
    return it == players_.end() ? std::string() : it->second.name.value_or("");
}

bool FriendModel::Known(int32_t userId) const {
    std::lock_guard lock(mu_);
    return players_.count(userId) > 0;
}

// Without a store the model lives in memory alone. A missing name is stored as NULL, which
// UseStore reads back as not registered.
void FriendModel::Keep(const Player& p) {
    if (!store_)
        return;
    store_->Run(
        "INSERT OR REPLACE INTO players (user_id, friend_id, name, minutes) "
        "VALUES (?, ?, ?, ?)",
        {int64_t(p.userId), int64_t(p.friendId),
         p.name ? Store::Value(*p.name) : Store::Value(nullptr), int64_t(p.minutes)});
}

void FriendModel::KeepRelation(const char* table, int32_t a, int32_t b, bool on) {
    if (!store_)
        return;
    // Table and column names cannot be bound as parameters, so they are joined into the text,
    // while the ids are bound. A table other than "friends" gets the columns of friend_requests.
    const std::string t = table;  // one of two fixed names
    const std::string cols = t == "friends" ? "a, b" : "from_id, to_id";
    const std::string first = t == "friends" ? "a" : "from_id";
    const std::string second = t == "friends" ? "b" : "to_id";
    if (on)
        store_->Run("INSERT OR IGNORE INTO " + t + " (" + cols + ") VALUES (?, ?)",
                    {int64_t(a), int64_t(b)});
    else
        store_->Run("DELETE FROM " + t + " WHERE " + first + " = ? AND " + second + " = ?",
                    {int64_t(a), int64_t(b)});
}

void FriendModel::FailNext(const std::string& route, const std::string& text) {
    std::lock_guard lock(mu_);
    failNext_[route] = text;
}

std::optional<FriendModel::Player> FriendModel::ByFriendId(int32_t friendId) const {
    std::lock_guard lock(mu_);
    for (const auto& [uid, p] : players_)
        if (p.friendId == friendId)
            return p;
    return std::nullopt;
}

bool FriendModel::Friends(int32_t a, int32_t b) const {
    std::lock_guard lock(mu_);
    return friends_.count(Pair(a, b)) > 0;
}

bool FriendModel::Requested(int32_t from, int32_t to) const {
    std::lock_guard lock(mu_);
    return requests_.count({from, to}) > 0;
}

int32_t FriendModel::FriendCount(int32_t friendId) const {
    std::lock_guard lock(mu_);
    int32_t n = 0;
    for (const auto& [a, b] : friends_)
        n += a == friendId || b == friendId;
    return n;
}

FriendModel::Player* FriendModel::Caller(const Envelope& e) {
    const auto uid = Int(Param(e, "userid"));
    if (!uid)
        return nullptr;
    auto it = players_.find(int32_t(*uid));
    return it == players_.end() ? nullptr : &it->second;
}

FriendModel::Player* FriendModel::Find(int32_t friendId) {
    for (auto& [uid, p] : players_)
        if (p.friendId == friendId)
            return &p;
    return nullptr;
}

// Runs with mu_ held and takes the table's own lock inside AddUser, so the table must not call
// back into this class while holding its lock.
void FriendModel::Joined(const Player& p) {
    if (table_ && p.name)
        table_->AddUser({p.userId, p.friendId, *p.name});
}

Reply FriendModel::Handle(const std::string& route, const Envelope& e) {
    std::lock_guard lock(mu_);
    // A planned failure comes before the caller is looked up and is used up by one request. The
    // text is copied first because erase destroys it.
    if (auto it = failNext_.find(route); it != failNext_.end()) {
        const std::string text = it->second;
        failNext_.erase(it);
        return Reply{Ng(kFriendConnection, text)};
    }
    Player* me = Caller(e);
    if (!me)
        return Reply{Ng(kParamNg, "no such user")};
    if (route == "friend/regist_friend.php") {
        if (e.params.count("name"))
            me->name = Param(e, "name");
        if (auto m = Int(Param(e, "m")))
            me->minutes = int32_t(*m);
        if (!me->name)
            return Reply{Ng(kParamMissing, "no nickname")};
        Keep(*me);
        Joined(*me);
        return Reply{Ok()};
    }
    if (!me->name)
        return Reply{Ng(kParamMissing, "not registered")};
    const int32_t mine = me->friendId;
    // FriendCount would lock mu_ a second time, so the count is done here on the locked state.
    auto count = [&](int32_t id) {
        int32_t n = 0;
        for (const auto& [a, b] : friends_)
            n += a == id || b == id;
        return n;
    };
    if (route == "friend/friend_get.php") {
        // When both overrides are set, the empty reply goes first and the raw text waits for the
        // next request.
        if (emptyNextList_) {
            emptyNextList_ = false;
            return Reply{Ok()};
        }
        if (rawNextList_) {
            std::string raw = *rawNextList_;
            rawNextList_.reset();
            return Reply{Ok(raw)};
        }
        std::string out;
        auto add = [&](const Player& p, int state) {
            out += (out.empty() ? "" : ",") + Record(p, state);
        };
        // Friends come first with state 3, then incoming requests with state 1; requests the
        // caller sent are not listed.
        for (const auto& [uid, p] : players_)
            if (p.friendId != mine && friends_.count(Pair(mine, p.friendId)))
                add(p, 3);
        for (const auto& [uid, p] : players_)
            if (requests_.count({p.friendId, mine}))
                add(p, 1);
        // A line end even for no players: a bare "OK" means "keep what you have".
        return Reply{Ok(out + "\n")};
    }
    if (route == "friend/friend_random.php") {
        // A suggestion set by SetRandom is taken without checking whether it is a friend; if it
        // has no nickname, the reply is empty. With none set or none found, the first registered
        // player who is neither the caller nor a friend is taken.
        Player* p = random_ >= 0 ? Find(random_) : nullptr;
        if (!p) {
            for (auto& [uid, q] : players_)
                if (q.name && q.friendId != mine && !friends_.count(Pair(mine, q.friendId))) {
                    p = &q;
                    break;
                }
        }
        return Reply{Ok(p && p->name ? Record(*p, 0) : "")};
    }
    const auto target = Int(Param(e, "friendid"));
    if (!target)
        return Reply{Ng(kParamMissing, "friendid missing")};
    Player* other = Find(int32_t(*target));
    if (route == "friend/friend_search.php") {
        // A search that finds nobody is not an error; the routes below answer the same case with
        // kFriendNotFound.
        if (!other || !other->name || other->friendId == mine)
            return Reply{Ok()};
        int state = 0;
        if (friends_.count(Pair(mine, other->friendId)))
            state = 3;
        else if (requests_.count({mine, other->friendId}))
            state = 2;
        else if (requests_.count({other->friendId, mine}))
            state = 1;
        return Reply{Ok(Record(*other, state))};
    }
    if (!other || !other->name || other->friendId == mine)
        return Reply{Ng(kFriendNotFound, "ユーザーが見つかりません")};
    // The client can lower the limit but not raise it: max=5 gives 5, max=50 gives 10, and a
    // missing value gives 10.
    const int32_t max = std::min<int64_t>(kMax, Int(Param(e, "max")).value_or(kMax));
    const int32_t them = other->friendId;
    // Both directions go, because each player may have applied to the other. It is called inside
    // the store's transaction below.
    auto unlink = [&] {
        requests_.erase({them, mine});
        requests_.erase({mine, them});
        KeepRelation("friend_requests", them, mine, false);
        KeepRelation("friend_requests", mine, them, false);
    };
    if (route == "friend/friend_apply.php") {
        if (friends_.count(Pair(mine, them)))
            return Reply{Ng(kFriendAlreadyFriend, "すでにフレンドです")};
        if (requests_.count({mine, them}))
            return Reply{Ng(kFriendAlreadyApply, "すでに申請しています")};
        if (count(mine) >= max)
            return Reply{Ng(kFriendFull, "フレンドは<friend_max>人までです")};
        if (count(them) >= max)
            return Reply{Ng(kFriendApplyFull, "相手のフレンドがいっぱいです")};
        requests_.insert({mine, them});
        KeepRelation("friend_requests", mine, them, true);
        return Reply{Ok()};
    }
    if (route == "friend/friend_approve.php") {
        if (!requests_.count({them, mine}))
            return Reply{Ng(kFriendFailApprove, "申請がありません")};
        // Checked again here, since either side may have gained friends after the request was
        // made.
        if (count(mine) >= max)
            return Reply{Ng(kFriendFull, "フレンドは<friend_max>人までです")};
        if (count(them) >= max)
            return Reply{Ng(kFriendApplyFull, "相手のフレンドがいっぱいです")};
        if (store_)
            store_->Transaction([&] {
                unlink();
                KeepRelation("friends", Pair(mine, them).first, Pair(mine, them).second, true);
            });
        // Repeats unlink's erasing for the case without a store, where unlink is not called.
        requests_.erase({them, mine});
        requests_.erase({mine, them});
        friends_.insert(Pair(mine, them));
        return Reply{Ok()};
    }
    // Refusing a request and removing a friend are one request.
    if (store_)
        store_->Transaction([&] {
            unlink();
            KeepRelation("friends", Pair(mine, them).first, Pair(mine, them).second, false);
        });
    // Nothing has to exist here: erasing an absent request or friendship changes nothing and the
    // reply is still OK.
    requests_.erase({them, mine});
    requests_.erase({mine, them});
    friends_.erase(Pair(mine, them));
    return Reply{Ok()};
}

}  // namespace sweetshop::server
