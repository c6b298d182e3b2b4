#pragma once
// The reference server's storage: one SQLite file in the data folder, shared
// by the models and by the operator's verbs (a second process on the same
// file waits for the first). Every statement is prepared with its values
// bound; no text from a request becomes SQL.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace sweetshop::server {

class Store {
  public:
    using Value = std::variant<std::nullptr_t, int64_t, std::string, std::vector<uint8_t>>;
    using Row = std::vector<Value>;

    // Opens (and makes) `folder`/server.sqlite3; std::runtime_error on failure.
    explicit Store(const std::filesystem::path& folder);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // One statement; std::runtime_error when SQLite refuses it.
    void Run(const std::string& sql, const std::vector<Value>& values = {});
    std::vector<Row> Query(const std::string& sql, const std::vector<Value>& values = {});
    // Statements run as one transaction: all of them or none.
    void Transaction(const std::function<void()>& body);

    static int64_t Int(const Value& v);
    static std::string Text(const Value& v);
    static std::vector<uint8_t> Blob(const Value& v);
    static bool Null(const Value& v) { return std::holds_alternative<std::nullptr_t>(v); }

  private:
    std::vector<Row> Step(const std::string& sql, const std::vector<Value>& values);

    std::recursive_mutex mu_;
    sqlite3* db_ = nullptr;
};

}  // namespace sweetshop::server
