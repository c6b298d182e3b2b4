#include "tests/server/FriendModel.h"

#include <chrono>
#include <cstdio>

#include "tests/server/GameDataModel.h"

namespace sweetshop::server {

namespace {

constexpr int kBadRequest = 5;

std::string Param(const Envelope& e, const char* name) {
    auto it = e.params.find(name);
    return it == e.params.end() ? std::string() : it->second;
}

std::optional<int64_t> Int(const std::string& s) {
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
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

std::pair<int32_t, int32_t> Pair(int32_t a, int32_t b) {
    return a < b ? std::pair(a, b) : std::pair(b, a);
}

}  // namespace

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
        const auto uid = Int(Param(e, "userid"));
        Player* p = nullptr;
        if (uid) {
            auto it = players_.find(int32_t(*uid));
            if (it != players_.end())
                p = &it->second;
        }
        if (!p) {
            Player fresh;
            fresh.userId = nextUser_++;
            fresh.friendId = nextFriend_++;
            p = &(players_[fresh.userId] = fresh);
        }
        const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        return Reply{Ok("216\n" + std::to_string(now) + "\n" + std::to_string(p->userId) + "\n" +
                        std::to_string(p->friendId) + "\n1")};
    });
}

void FriendModel::AddPlayer(int32_t userId, int32_t friendId) {
    std::lock_guard lock(mu_);
    players_[userId] = Player{userId, friendId, std::nullopt, 0};
}

void FriendModel::Register(int32_t userId, const std::string& name, int32_t minutes) {
    std::lock_guard lock(mu_);
    Player& p = players_.at(userId);
    p.name = name;
    p.minutes = minutes;
    Joined(p);
}

void FriendModel::MakeFriends(int32_t a, int32_t b) {
    std::lock_guard lock(mu_);
    friends_.insert(Pair(a, b));
}

void FriendModel::Request(int32_t from, int32_t to) {
    std::lock_guard lock(mu_);
    requests_.insert({from, to});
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

void FriendModel::Joined(const Player& p) {
    if (table_ && p.name)
        table_->AddUser({p.userId, p.friendId, *p.name});
}

Reply FriendModel::Handle(const std::string& route, const Envelope& e) {
    std::lock_guard lock(mu_);
    if (auto it = failNext_.find(route); it != failNext_.end()) {
        const std::string text = it->second;
        failNext_.erase(it);
        return Reply{Ng(kBadRequest, text)};
    }
    Player* me = Caller(e);
    if (!me)
        return Reply{Ng(kBadRequest, "no such user")};
    if (route == "friend/regist_friend.php") {
        if (e.params.count("name"))
            me->name = Param(e, "name");
        if (auto m = Int(Param(e, "m")))
            me->minutes = int32_t(*m);
        if (!me->name)
            return Reply{Ng(kBadRequest, "no nickname")};
        Joined(*me);
        return Reply{Ok()};
    }
    if (!me->name)
        return Reply{Ng(kBadRequest, "not registered")};
    const int32_t mine = me->friendId;
    auto count = [&](int32_t id) {
        int32_t n = 0;
        for (const auto& [a, b] : friends_)
            n += a == id || b == id;
        return n;
    };
    if (route == "friend/friend_get.php") {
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
        return Reply{Ng(kBadRequest, "friendid missing")};
    Player* other = Find(int32_t(*target));
    if (route == "friend/friend_search.php") {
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
    if (!other || !other->name)
        return Reply{Ng(kBadRequest, "ユーザーが見つかりません")};
    const int32_t max = std::min<int64_t>(kMax, Int(Param(e, "max")).value_or(kMax));
    if (route == "friend/friend_apply.php") {
        if (friends_.count(Pair(mine, other->friendId)))
            return Reply{Ng(kBadRequest, "すでにフレンドです")};
        if (count(mine) >= max)
            return Reply{Ng(kBadRequest, "フレンドは<friend_max>人までです")};
        requests_.insert({mine, other->friendId});
        return Reply{Ok()};
    }
    if (route == "friend/friend_approve.php") {
        if (!requests_.count({other->friendId, mine}))
            return Reply{Ng(kBadRequest, "申請がありません")};
        if (count(mine) >= max || count(other->friendId) >= max)
            return Reply{Ng(kBadRequest, "フレンドは<friend_max>人までです")};
        requests_.erase({other->friendId, mine});
        requests_.erase({mine, other->friendId});
        friends_.insert(Pair(mine, other->friendId));
        return Reply{Ok()};
    }
    // Refusing a request and removing a friend are one request.
    requests_.erase({other->friendId, mine});
    requests_.erase({mine, other->friendId});
    friends_.erase(Pair(mine, other->friendId));
    return Reply{Ok()};
}

}  // namespace sweetshop::server
