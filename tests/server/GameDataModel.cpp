/*
 * Serves game records over one route, where the mode parameter picks between listing numbers,
 * searching, ranking, and reading or writing groups of records from the body. Handle first finds
 * the caller in users_, so AddUser has to come before that player's requests. Records sit in rows_
 * by friend id and number, with field values as raw bytes; Visible filters what search, rank and
 * get return, and Block encodes the columns. Uploads are checked whole before the first write,
 * then go to rows_ and, through Keep, to the store. Private helpers rely on mu_ being held.
 */
#include "tests/server/GameDataModel.h"

#include <algorithm>
#include <charconv>
#include <regex>

#include "tests/server/Store.h"

namespace sweetshop::server {

namespace {

constexpr int kParamNg = 6;
constexpr int kParamMissing = 5;

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t'))
        --e;
    return s.substr(b, e - b);
}

// Empty pieces are kept and the result has at least one element, so callers may read [0] without a
// check: "" gives one empty piece, "a,,b" gives three.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t from = 0;
    while (true) {
        const size_t at = s.find(sep, from);
        out.push_back(
            Trim(s.substr(from, at == std::string::npos ? std::string::npos : at - from)));
        if (at == std::string::npos)
            return out;
        from = at + 1;
    }
}

// The whole text must be a number in range: "-5" passes, while "", "12a", "+5" and an overflowing
// value give nullopt.
std::optional<int64_t> Int(const std::string& s) {
    int64_t v = 0;
    const char* b = s.data();
    const char* e = b + s.size();
    const auto r = std::from_chars(b, e, v);
    if (s.empty() || r.ec != std::errc() || r.ptr != e)
        return std::nullopt;
    return v;
}

// 0 number, 1 text, 2 binary; the column is known.
int Kind(const std::string& c) {
    // These names have no prefix that tells their kind, so they are matched by name; without this
    // they would count as numbers. Otherwise "s3" and "str_a" are text, "d0" is binary and "v1" is
    // a number.
    if (c == "t_user.name" || c == "country" || c == "ins_date" || c == "login" || c == "upload")
        return 1;
    if (c.rfind("str", 0) == 0 || c[0] == 's')
        return 1;
    if (c.rfind("dat", 0) == 0 || c[0] == 'd')
        return 2;
    return 0;
}

// Decides what an upload may change. "v0", "s12" and "dat_a1" pass; "friendid" and "ban" do not,
// so a player cannot set them.
bool Writable(const std::string& c) {
    static const std::regex field("(v|s|d|str|dat)[0-9]*(_[a-z0-9]+)*");
    // is_alive: the shop record a player uploads marks itself live.
    return std::regex_match(c, field) || c == "country" || c == "login" || c == "upload" ||
           c == "is_alive";
}

// Big-endian, low 32 bits: 258 gives the bytes 00 00 01 02 and -1 gives ff ff ff ff.
std::string Be32(int64_t v) {
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[size_t(i)] = char(uint64_t(v) >> (8 * (3 - i)));
    return out;
}

// A length of -1 marks a missing value, which keeps it apart from an empty one of length 0.
std::string Sized(const std::optional<std::vector<uint8_t>>& v) {
    if (!v)
        return Be32(-1);
    return Be32(int64_t(v->size())) + std::string(v->begin(), v->end());
}

std::vector<uint8_t> Bytes(const std::string& s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}

// The request body read apart from the client's writer, every length checked.
struct BodyReader {
    // A reference: the body has to outlive the reader. The position never passes b.size(), so
    // b.size() - at does not wrap around.
    const std::vector<uint8_t>& b;
    size_t at = 0;
    bool ok = true;
    // On a short body it returns 0, clears ok and does not move. ok stays false from then on, so
    // one check after several reads is enough.
    int32_t I32() {
        if (b.size() - at < 4) {
            ok = false;
            return 0;
        }
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = (v << 8) | b[at++];
        return int32_t(v);
    }
    // A length of -1 gives nullopt with ok still true, a bad length gives nullopt with ok false,
    // so the caller must look at both.
    std::optional<std::string> Block() {
        const int32_t n = I32();
        if (!ok || n == -1)
            return std::nullopt;
        if (n < 0 || size_t(n) > b.size() - at) {
            ok = false;
            return std::nullopt;
        }
        std::string s(b.begin() + long(at), b.begin() + long(at) + n);
        at += size_t(n);
        return s;
    }
};

struct Entry {
    std::string name;
    std::optional<std::string> value;
};
struct SentRecord {
    int32_t userId, friendId, number;
    std::vector<Entry> entries;
};

}  // namespace

// The gate for column names in get, where, order, value, column and the body. The fixed names can
// be used in queries but, apart from is_alive, not written by an upload.
bool KnownColumn(const std::string& c) {
    static const char* const kFixed[] = {"friendid", "number",     "pid",         "ban",
                                         "is_alive", "reg_friend", "t_user.name", "ins_date"};
    for (const char* f : kFixed)
        if (c == f)
            return true;
    return Writable(c);
}

// Reads comma-separated terms of column, operator and value: "v1=5,s2<>'it''s'" gives v1 = 5 as a
// number and s2 <> it's as text. The whole text must parse; an empty text or a trailing comma
// gives nullopt, so callers treat an empty where apart.
std::optional<std::vector<WhereTerm>> ParseWhere(const std::string& where) {
    std::vector<WhereTerm> terms;
    size_t i = 0;
    const size_t n = where.size();
    auto space = [&] {
        while (i < n && (where[i] == ' ' || where[i] == '\t'))
            ++i;
    };
    while (true) {
        space();
        WhereTerm t;
        while (i < n && (std::isalnum(uint8_t(where[i])) || where[i] == '_' || where[i] == '.'))
            t.column += where[i++];
        if (t.column.empty())
            return std::nullopt;
        space();
        for (const char* op : {"<=>", "<>", "!=", "="}) {
            if (where.compare(i, std::char_traits<char>::length(op), op) == 0) {
                t.op = op;
                i += t.op.size();
                break;
            }
        }
        if (t.op.empty())
            return std::nullopt;
        space();
        if (i < n && where[i] == '\'') {
            t.text = true;
            ++i;
            bool closed = false;
            while (i < n) {
                if (where[i] == '\'') {
                    // A doubled quote stands for one quote inside the text; a comma in here
                    // belongs to the value.
                    if (i + 1 < n && where[i + 1] == '\'') {
                        t.value += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                t.value += where[i++];
            }
            if (!closed)
                return std::nullopt;
        } else {
            while (i < n && where[i] != ',' && where[i] != ' ')
                t.value += where[i++];
            // Checked here so that matches can take *Int(t.value) without a test.
            if (!Int(t.value))
                return std::nullopt;
        }
        terms.push_back(std::move(t));
        space();
        if (i == n)
            return terms;
        if (where[i] != ',')
            return std::nullopt;
        ++i;
    }
}

struct GameDataModel::Request {
    const Envelope& e;
    std::string Param(const char* name) const {
        auto it = e.params.find(name);
        return it == e.params.end() ? std::string() : it->second;
    }
    const GameDataUser* owner = nullptr;
};

GameDataModel::GameDataModel(ReferenceServer& server) {
    server.Handle("gamedata.php", [this](const Envelope& e) { return Handle(e); });
}

void GameDataModel::AddUser(const GameDataUser& user) {
    std::lock_guard lock(mu_);
    users_[user.userId] = user;
}

void GameDataModel::Put(GameDataRow row) {
    std::lock_guard lock(mu_);
    // Saved before the move below, which may empty row. An existing record is replaced whole,
    // unlike an upload, which merges fields.
    Keep(row);
    rows_[{row.friendId, row.number}] = std::move(row);
}

void GameDataModel::UseStore(server::Store& store) {
    std::lock_guard lock(mu_);
    store_ = &store;
    for (const auto& r : store.Query("SELECT friend_id, number, pid, field, value FROM gamedata")) {
        // The table has one line per field, so the first line of a record creates it here and the
        // later ones add to it.
        GameDataRow& row =
            rows_[{int32_t(server::Store::Int(r[0])), int32_t(server::Store::Int(r[1]))}];
        row.friendId = int32_t(server::Store::Int(r[0]));
        row.number = int32_t(server::Store::Int(r[1]));
        row.pid = server::Store::Text(r[2]);
        row.fields[server::Store::Text(r[3])] = server::Store::Blob(r[4]);
    }
}

void GameDataModel::Keep(const GameDataRow& row) {
    if (!store_)
        return;
    // Deleting first drops stored fields the record no longer has. A record without fields leaves
    // no line in the table, so UseStore will not bring it back.
    store_->Transaction([&] {
        store_->Run("DELETE FROM gamedata WHERE friend_id = ? AND number = ?",
                    {int64_t(row.friendId), int64_t(row.number)});
        for (const auto& [name, value] : row.fields)
            store_->Run(
                "INSERT INTO gamedata (friend_id, number, pid, field, value) "
                "VALUES (?, ?, ?, ?, ?)",
                {int64_t(row.friendId), int64_t(row.number), row.pid, name, value});
    });
}

std::optional<GameDataRow> GameDataModel::Find(int32_t friendId, int32_t number) const {
    std::lock_guard lock(mu_);
    auto it = rows_.find({friendId, number});
    if (it == rows_.end())
        return std::nullopt;
    return it->second;
}

// A scan by friend id, because users_ is keyed by user id. The pointer may be used only while mu_
// is held.
const GameDataUser* GameDataModel::User(int32_t friendId) const {
    for (const auto& [id, u] : users_)
        if (u.friendId == friendId)
            return &u;
    return nullptr;
}

// A record whose friend id belongs to no added user is hidden too. The num list and the writes to
// the caller's own records do not ask this.
bool GameDataModel::Visible(const GameDataRow& row, const std::string& pid) const {
    const GameDataUser* u = User(row.friendId);
    return row.pid == pid && u && !u->ban && u->alive;
}

std::string GameDataModel::Block(const GameDataRow& row,
                                 const std::vector<std::string>& names) const {
    std::string out;
    // One value per name in the order asked, so the reader can match them by position; a column
    // with no value here goes out as length -1.
    for (const std::string& n : names) {
        std::optional<std::vector<uint8_t>> v;
        const GameDataUser* u = User(row.friendId);
        if (n == "friendid")
            v = Bytes(std::to_string(row.friendId));
        else if (n == "number")
            v = Bytes(std::to_string(row.number));
        else if (n == "t_user.name")
            v = u ? std::optional(Bytes(u->name)) : std::nullopt;
        else if (auto it = row.fields.find(n); it != row.fields.end())
            v = it->second;
        out += Sized(v);
    }
    return out;
}

Reply GameDataModel::Handle(const Envelope& e) {
    Request q{e};
    std::lock_guard lock(mu_);
    const auto uid = Int(q.Param("userid"));
    if (uid) {
        auto it = users_.find(int32_t(*uid));
        if (it != users_.end())
            q.owner = &it->second;
    }
    if (!q.owner)
        return Reply{Ng(kParamMissing, "no such user")};
    const std::string pid = q.Param("pid");
    const std::string mode = q.Param("mode");
    auto fields = [&](const std::string& get, std::vector<std::string>& out) {
        out = Split(get.empty() ? "friendid,number,v0" : get, ',');
        for (const std::string& f : out)
            if (!KnownColumn(f))
                return false;
        return true;
    };

    if (mode == "num") {
        std::string list;
        for (const auto& [key, row] : rows_)
            if (row.friendId == q.owner->friendId && row.pid == pid)
                list += (list.empty() ? "" : ",") + std::to_string(row.number);
        return Reply{OkBlocks({list})};
    }

    if (mode == "search" || mode == "rank") {
        std::vector<std::string> names;
        if (!fields(q.Param("get"), names))
            return Reply{Ng(kParamNg, "unknown column in get")};
        const auto where = ParseWhere(q.Param("where"));
        // ParseWhere gives nullopt for an empty text too, and that case means no terms rather than
        // an error.
        if (!q.Param("where").empty() && !where)
            return Reply{Ng(kParamNg, "the where text does not parse")};
        std::vector<WhereTerm> terms = where ? *where : std::vector<WhereTerm>();
        for (const WhereTerm& t : terms)
            if (!KnownColumn(t.column))
                return Reply{Ng(kParamNg, "unknown column in where")};
        auto value = [&](const GameDataRow& row,
                         const std::string& c) -> std::optional<std::string> {
            const GameDataUser* u = User(row.friendId);
            if (c == "friendid")
                return std::to_string(row.friendId);
            if (c == "number")
                return std::to_string(row.number);
            if (c == "pid")
                return row.pid;
            if (c == "ban")
                return u && u->ban ? "1" : "0";
            if (c == "is_alive")
                return u && u->alive ? "1" : "0";
            if (c == "reg_friend")
                return u && u->regFriend ? "1" : "0";
            if (c == "t_user.name")
                return u ? std::optional(u->name) : std::nullopt;
            auto it = row.fields.find(c);
            if (it == row.fields.end())
                return std::nullopt;
            return std::string(it->second.begin(), it->second.end());
        };
        auto matches = [&](const GameDataRow& row) {
            if (!Visible(row, pid))
                return false;  // the server's own filters, whatever the where says
            for (const WhereTerm& t : terms) {
                const auto v = value(row, t.column);
                // A missing field fails the term for every operator, so "v5<>3" does not match a
                // record without v5.
                if (!v)
                    return false;
                bool same = *v == t.value;
                // Numbers compare by value, so a stored "007" equals 7. Stored text that is not a
                // number counts as different and passes "<>".
                if (!t.text) {
                    const auto a = Int(*v);
                    same = a && *a == *Int(t.value);
                }
                if ((t.op == "=" || t.op == "<=>") != same)
                    return false;
            }
            return true;
        };
        auto number = [&](const GameDataRow& row, const std::string& c) {
            const auto v = value(row, c);
            return v ? Int(*v) : std::nullopt;
        };
        std::vector<const GameDataRow*> hits;
        for (const auto& [key, row] : rows_)
            if (matches(row))
                hits.push_back(&row);

        if (mode == "search") {
            const std::string order = q.Param("order");
            const std::vector<std::string> ow = Split(order, ' ');
            std::string by = "number";
            bool desc = false;
            if (!order.empty()) {
                // k counts the words used: "v1 DESC" takes both, "DESC" alone keeps number as the
                // column, and "v1" alone sorts upwards. A leftover word, or two spaces in a row,
                // is refused.
                size_t k = 0;
                if (ow[0] != "ASC" && ow[0] != "DESC") {
                    if (!KnownColumn(ow[0]) || Kind(ow[0]) != 0)
                        return Reply{Ng(kParamNg, "unknown order column")};
                    by = ow[k++];
                }
                if (k < ow.size()) {
                    if (ow[k] != "ASC" && ow[k] != "DESC")
                        return Reply{Ng(kParamNg, "unknown order")};
                    desc = ow[k++] == "DESC";
                }
                if (k != ow.size())
                    return Reply{Ng(kParamNg, "unknown order")};
            }
            std::stable_sort(hits.begin(), hits.end(), [&](auto* a, auto* b) {
                // A row without a number sorts as the smallest: first in ascending order, last in
                // descending.
                const int64_t x = number(*a, by).value_or(INT64_MIN);
                const int64_t y = number(*b, by).value_or(INT64_MIN);
                return desc ? x > y : x < y;
            });
            // The window: rows whose column lies in [low, high], nearest the value first.
            const std::string window = q.Param("value");
            if (!window.empty()) {
                const std::vector<std::string> cv = Split(window, ',');
                if (cv.size() > 2 || !KnownColumn(cv[0]) || Kind(cv[0]) != 0)
                    return Reply{Ng(kParamNg, "unknown value column")};
                const auto low = Int(q.Param("low")), high = Int(q.Param("high"));
                if (!low || !high || (cv.size() == 2 && !Int(cv[1])))
                    return Reply{Ng(kParamNg, "the window is not numbers")};
                // With high below low the range test is off: low=0 and high=-1 keep every row that
                // has a number. Rows without one go in either case, which the dereferences in the
                // sort below need.
                std::erase_if(hits, [&](auto* r) {
                    const auto v = number(*r, cv[0]);
                    return !v || (*high >= *low && (*v < *low || *v > *high));
                });
                if (cv.size() == 2) {
                    const int64_t mid = *Int(cv[1]);
                    // With mid 100 the values 90, 105 and 130 lie 10, 5 and 30 away and come out
                    // as 105, 90, 130. Equal distances keep the earlier order.
                    std::stable_sort(hits.begin(), hits.end(), [&](auto* a, auto* b) {
                        return std::llabs(*number(*a, cv[0]) - mid) <
                               std::llabs(*number(*b, cv[0]) - mid);
                    });
                }
            }
            // Defaults to 20; the loop below stops at 100 however large it is, and 0 gives no
            // blocks.
            const auto count = Int(q.Param("count").empty() ? "20" : q.Param("count"));
            if (!count || *count < 0)
                return Reply{Ng(kParamNg, "count is not a number")};
            if (!q.Param("logic").empty() && !Int(q.Param("logic")))
                return Reply{Ng(kParamNg, "logic is not a number")};
            std::vector<std::string> blocks;
            for (auto* r : hits) {
                if (int64_t(blocks.size()) >= std::min<int64_t>(*count, 100))
                    break;
                blocks.push_back(Be32(r->friendId) + Be32(r->number) + Block(*r, names));
            }
            return Reply{OkBlocks(blocks)};
        }

        // rank: the top rows by the column, then the asking friend's rows.
        const std::string column = q.Param("column");
        if (!KnownColumn(column) || Kind(column) != 0)
            return Reply{Ng(kParamNg, "unknown rank column")};
        const std::string order = q.Param("order");
        if (order != "DESC" && order != "ASC")
            return Reply{Ng(kParamNg, "unknown order")};
        const auto top = Int(q.Param("top").empty() ? "0" : q.Param("top"));
        const auto friendId = Int(q.Param("friendid"));
        if (!top || *top < 0 || !friendId)
            return Reply{Ng(kParamNg, "top or friendid is not a number")};
        // Removes rows without a number first, so the sort can dereference each value.
        std::erase_if(hits, [&](auto* r) { return !number(*r, column); });
        std::stable_sort(hits.begin(), hits.end(), [&](auto* a, auto* b) {
            const int64_t x = *number(*a, column), y = *number(*b, column);
            return order == "DESC" ? x > y : x < y;
        });
        const int64_t limit = *top == 0 ? 10 : std::min<int64_t>(*top, 100);
        std::string first, second;
        int32_t firstCount = 0, secondCount = 0;
        // The loop runs past the limit to find the asked friend's rows: with a limit of 10, a row
        // in place 37 goes into second alone, with rank 37. Ranks are positions, so equal values
        // get different ones.
        for (size_t i = 0; i < hits.size(); ++i) {
            const std::string row = Be32(hits[i]->friendId) + Be32(hits[i]->number) +
                                    Be32(int64_t(i) + 1) + Block(*hits[i], names);
            if (int64_t(i) < limit) {
                first += row;
                ++firstCount;
            }
            if (hits[i]->friendId == *friendId) {
                second += row;
                ++secondCount;
            }
        }
        std::vector<std::string> blocks = {Be32(firstCount) + first};
        if (q.Param("self") == "1")
            blocks.push_back(Be32(secondCount) + second);
        return Reply{OkBlocks(blocks)};
    }

    // set, upd and get: the groups in the mode's order.
    std::vector<std::string> groups = Split(mode, ',');
    std::map<std::string, std::vector<SentRecord>> sent;
    BodyReader in{e.body};
    for (const std::string& g : groups) {
        // An empty mode lands here as one empty group, and a group named twice is refused.
        if ((g != "set" && g != "upd" && g != "get") || sent.count(g))
            return Reply{Ng(kParamNg, "unknown mode")};
        const int32_t count = in.I32();
        // A record takes at least four 4-byte numbers, so 40 bytes left allow 2 at most. This
        // bounds the loop before any record of the group is read.
        if (!in.ok || count < 0 || size_t(count) * 16 > e.body.size() - in.at)
            return Reply{Ng(kParamNg, "a damaged body")};
        std::vector<SentRecord>& list = sent[g];
        for (int32_t i = 0; i < count; ++i) {
            // Braces evaluate left to right, so the three reads happen in body order: user id,
            // friend id, number.
            SentRecord r{in.I32(), in.I32(), in.I32(), {}};
            const int32_t entries = in.I32();
            if (!in.ok || entries < 0 || size_t(entries) * 8 > e.body.size() - in.at)
                return Reply{Ng(kParamNg, "a damaged body")};
            for (int32_t k = 0; k < entries; ++k) {
                Entry en;
                const auto name = in.Block();
                en.value = in.Block();
                // A name must be present; a value may be missing, as in an entry that only asks
                // for a field.
                if (!in.ok || !name)
                    return Reply{Ng(kParamNg, "a damaged body")};
                en.name = *name;
                if (!KnownColumn(en.name))
                    return Reply{Ng(kParamNg, "unknown column " + en.name)};
                r.entries.push_back(std::move(en));
            }
            list.push_back(std::move(r));
        }
    }
    if (in.at != e.body.size())
        return Reply{Ng(kParamNg, "a damaged body")};

    // Every value is checked before anything is written.
    std::vector<std::pair<bool, GameDataRow>> writes;
    // The visit counter: "v1+1" for v1 is the service's increment of the
    // record the body names, the one write a player makes on another's.
    std::vector<std::pair<int32_t, int32_t>> visits;
    // set is handled before upd whatever the order in mode, and get after both, so a get in the
    // same request sees the new values.
    for (const char* g : {"set", "upd"}) {
        for (const SentRecord& r : sent[g]) {
            GameDataRow row;
            row.friendId = q.owner->friendId;  // never the body's
            row.number = r.number;
            row.pid = pid;
            bool onlyVisit = false;
            for (const Entry& en : r.entries) {
                if (!en.value)
                    continue;
                if (!Writable(en.name))
                    return Reply{Ng(kParamNg, "not writable: " + en.name)};
                const std::string& v = *en.value;
                // Caught before the switch, where "v1+1" would be refused as not a number.
                if (en.name == "v1" && Trim(v) == "v1+1") {
                    visits.emplace_back(r.friendId, r.number);
                    // Stays true only when the record brings no other value; then no write is
                    // queued, and a set does not create an empty record for the caller.
                    onlyVisit = row.fields.empty();
                    continue;
                }
                onlyVisit = false;
                std::string stored;
                switch (Kind(en.name)) {
                    case 1: {
                        if (Trim(v) == "CURRENT_TIMESTAMP()") {
                            stored = now_;
                            break;
                        }
                        // Reuses the where parser to undo the quoting: 'it''s' becomes it's. Text
                        // without quotes, or a further term after the closing quote, is refused.
                        const auto t = ParseWhere("x=" + v);
                        if (!t || t->size() != 1 || !(*t)[0].text)
                            return Reply{Ng(kParamNg, "not a quoted text: " + en.name)};
                        stored = (*t)[0].value;
                        break;
                    }
                    case 2:
                        if (v.empty() || (v[0] != 0 && v[0] != 1))
                            return Reply{Ng(kParamNg, "a binary value without its flag")};
                        stored = v;
                        break;
                    default:
                        if (!Int(v))
                            return Reply{Ng(kParamNg, "not a number: " + en.name)};
                        stored = v;
                }
                row.fields[en.name] = Bytes(stored);
            }
            if (!onlyVisit)
                writes.emplace_back(std::string(g) == "set", std::move(row));
        }
    }
    for (auto& [insert, row] : writes) {
        auto it = rows_.find({row.friendId, row.number});
        if (it == rows_.end()) {
            if (insert) {
                Keep(row);
                rows_[{row.friendId, row.number}] = std::move(row);
            }
            continue;  // an upd of a record the user does not have changes nothing
        }
        // set and upd both merge into an existing record: fields not sent keep their values, and
        // so does pid.
        for (auto& [name, v] : row.fields)
            it->second.fields[name] = std::move(v);
        Keep(it->second);
    }
    for (const auto& key : visits) {
        auto it = rows_.find(key);
        if (it == rows_.end() || !Visible(it->second, pid))
            continue;  // nothing to count on a record that is not there
        auto& count = it->second.fields["v1"];
        // A missing or non-numeric counter starts at 0, so it becomes 1, and "41" becomes "42". A
        // record named twice is counted twice.
        const int64_t was = Int(std::string(count.begin(), count.end())).value_or(0);
        count = Bytes(std::to_string(was + 1));
        Keep(it->second);
    }

    std::vector<std::string> blocks;
    for (const SentRecord& r : sent["get"]) {
        auto it = rows_.find({r.friendId, r.number});
        if (it == rows_.end() || !Visible(it->second, pid))
            continue;
        // Not null: Visible has already required a user for this friend id.
        const GameDataUser* u = User(r.friendId);
        // Only the fields the record has: a field it lacks stays unread.
        std::string fieldsText;
        int32_t present = 0;
        for (const Entry& en : r.entries) {
            // The four bytes of length -1 mean the field is missing; an empty value has length 0
            // and is kept.
            const std::string one = Block(it->second, {en.name});
            if (one == Be32(-1))
                continue;
            fieldsText += Be32(int64_t(en.name.size())) + en.name + one;
            ++present;
        }
        blocks.push_back(Be32(u->userId) + Be32(r.friendId) + Be32(r.number) + Be32(present) +
                         fieldsText);
    }
    return Reply{OkBlocks(blocks)};
}

}  // namespace sweetshop::server
