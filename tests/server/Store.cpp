/*
 * Runs SQL on one SQLite connection under a single lock. Run and Query both go through Step, which
 * compiles the statement, binds the values, copies the rows into variants and finalizes before it
 * returns, so no cursor outlives a call. Transaction puts BEGIN and COMMIT around a caller's body
 * on the same connection; the lock is recursive so that the body can call Run and Query itself.
 * Int, Text and Blob turn a cell into a plain value and fall back to a default when the type does
 * not fit.
 */
#include "tests/server/Store.h"

#include <sqlite3.h>

#include <stdexcept>

namespace sweetshop::server {

namespace {

// The tables of every model; a model reads its own at start-up and writes
// each change through.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS players (user_id INTEGER PRIMARY KEY, friend_id INTEGER UNIQUE NOT NULL,
  name TEXT, minutes INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS friends (a INTEGER NOT NULL, b INTEGER NOT NULL, PRIMARY KEY (a, b));
CREATE TABLE IF NOT EXISTS friend_requests (from_id INTEGER NOT NULL, to_id INTEGER NOT NULL,
  PRIMARY KEY (from_id, to_id));
CREATE TABLE IF NOT EXISTS gamedata (friend_id INTEGER NOT NULL, number INTEGER NOT NULL,
  pid TEXT NOT NULL, field TEXT NOT NULL, value BLOB NOT NULL,
  PRIMARY KEY (friend_id, number, field));
CREATE TABLE IF NOT EXISTS scores (category INTEGER NOT NULL, user_id TEXT NOT NULL,
  score INTEGER NOT NULL, at INTEGER NOT NULL, PRIMARY KEY (category, user_id));
CREATE TABLE IF NOT EXISTS support_pieces (id INTEGER PRIMARY KEY AUTOINCREMENT,
  folder TEXT NOT NULL, date TEXT NOT NULL, file TEXT NOT NULL, country TEXT NOT NULL,
  idx INTEGER NOT NULL, data BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS support_files (name TEXT PRIMARY KEY, data BLOB NOT NULL);
)";

}  // namespace

Store::Store(const std::filesystem::path& folder) {
    // The error code keeps this call from throwing; a folder that could not be made shows up as
    // the open below failing, with the file's name in the message.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string file = (folder / "server.sqlite3").string();
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and the message lives in it,
        // so the text is copied before the close. A constructor that throws gets no destructor
        // call, so the handle has to be closed here.
        const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error(file + ": " + why);
    }
    sqlite3_busy_timeout(db_, 5000);
    char* error = nullptr;
    for (const char* sql : {"PRAGMA journal_mode=WAL;", "PRAGMA synchronous=NORMAL;", kSchema}) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string why = error ? error : "?";
            sqlite3_free(error);
            sqlite3_close(db_);
            db_ = nullptr;
            throw std::runtime_error(file + ": " + why);
        }
    }
}

Store::~Store() {
    sqlite3_close(db_);
}

// Only the first statement in `sql` runs, as the rest of the text is not asked for. The lock is
// held from prepare to finalize because the error message belongs to the connection, where another
// thread's call could replace it.
std::vector<Store::Row> Store::Step(const std::string& sql, const std::vector<Value>& values) {
    std::lock_guard lock(mu_);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), int(sql.size()), &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("storage: ") + sqlite3_errmsg(db_));
    for (size_t i = 0; i < values.size(); ++i) {
        // Placeholders count from 1: values[0] fills the first `?`. One left without a value reads
        // as NULL.
        const int at = int(i) + 1;
        const Value& v = values[i];
        if (auto* n = std::get_if<int64_t>(&v))
            sqlite3_bind_int64(st, at, *n);
        else if (auto* t = std::get_if<std::string>(&v))
            sqlite3_bind_text(st, at, t->data(), int(t->size()), SQLITE_TRANSIENT);
        else if (auto* b = std::get_if<std::vector<uint8_t>>(&v); b && b->empty())
            sqlite3_bind_zeroblob(st, at, 0);  // an empty block, not a missing one
        else if (b)
            sqlite3_bind_blob(st, at, b->data(), int(b->size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(st, at);
    }
    std::vector<Row> rows;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        Row row;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            switch (sqlite3_column_type(st, c)) {
                case SQLITE_INTEGER:
                    row.emplace_back(int64_t(sqlite3_column_int64(st, c)));
                    break;
                case SQLITE_TEXT:
                    row.emplace_back(
                        std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                    size_t(sqlite3_column_bytes(st, c))));
                    break;
                case SQLITE_BLOB: {
                    // An empty blob comes back as a null pointer with 0 bytes, which makes an
                    // empty vector here and not a null cell.
                    const auto* p = static_cast<const uint8_t*>(sqlite3_column_blob(st, c));
                    row.emplace_back(std::vector<uint8_t>(p, p + sqlite3_column_bytes(st, c)));
                    break;
                }
                default:
                    row.emplace_back(nullptr);
            }
        }
        rows.push_back(std::move(row));
    }
    const bool ok = rc == SQLITE_DONE;
    const std::string why = ok ? "" : sqlite3_errmsg(db_);
    sqlite3_finalize(st);
    if (!ok)
        throw std::runtime_error("storage: " + why);
    return rows;
}

void Store::Run(const std::string& sql, const std::vector<Value>& values) {
    Step(sql, values);
}

std::vector<Store::Row> Store::Query(const std::string& sql, const std::vector<Value>& values) {
    return Step(sql, values);
}

void Store::Transaction(const std::function<void()>& body) {
    // Held for the whole body: the connection is shared, so another thread's statement would
    // otherwise land inside this transaction.
    std::lock_guard lock(mu_);
    // IMMEDIATE takes the write lock at once, so a body that reads and then writes does not have
    // to upgrade its lock midway. SQLite refuses a BEGIN inside a transaction, so a nested call
    // throws here, before its own try block.
    Step("BEGIN IMMEDIATE", {});
    try {
        body();
    } catch (...) {
        Step("ROLLBACK", {});
        throw;
    }
    Step("COMMIT", {});
}

int64_t Store::Int(const Value& v) {
    if (auto* n = std::get_if<int64_t>(&v))
        return *n;
    return 0;
}

std::string Store::Text(const Value& v) {
    if (auto* t = std::get_if<std::string>(&v))
        return *t;
    if (auto* b = std::get_if<std::vector<uint8_t>>(&v))
        return std::string(b->begin(), b->end());
    if (auto* n = std::get_if<int64_t>(&v))
        return std::to_string(*n);
    return {};
}

std::vector<uint8_t> Store::Blob(const Value& v) {
    if (auto* b = std::get_if<std::vector<uint8_t>>(&v))
        return *b;
    if (auto* t = std::get_if<std::string>(&v))
        return std::vector<uint8_t>(t->begin(), t->end());
    return {};
}

}  // namespace sweetshop::server
