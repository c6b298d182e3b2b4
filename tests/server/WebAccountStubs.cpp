/*
 * Registers handlers that record what is posted and answer from those records. Install and Attach
 * capture `this`, so each stub must outlive the server's use of its route. Each class guards its
 * state with its own mutex, and the getters return copies, so a test can look while requests are
 * being served.
 */
#include "tests/server/WebAccountStubs.h"

namespace sweetshop::server {

namespace {

std::string Param(const Envelope& e, const char* key) {
    const auto it = e.params.find(key);
    return it == e.params.end() ? std::string() : it->second;
}

constexpr int kParamNg = 6;

}  // namespace

void RankingPages::Install(ReferenceServer& server, const std::string& folder) {
    server.HandleForm(folder + "ranking/accessRankData.php", [this](const Envelope& e) {
        auto form = ParseForm(std::string(e.body.begin(), e.body.end()));
        std::lock_guard lock(mu_);
        // Checked before the post is stored, so a registration that fails leaves no trace in
        // posts_.
        if (failing_)
            return Reply{""};
        posts_.push_back(std::move(form));
        KeepTail(posts_);
        return Reply{"rank" + std::to_string(posts_.size())};
    });
}

std::vector<std::map<std::string, std::string>> RankingPages::Registrations() const {
    std::lock_guard lock(mu_);
    return posts_;
}

void RankingPages::SetFailing(bool failing) {
    std::lock_guard lock(mu_);
    failing_ = failing;
}

void AccountMigrationPage::Install(ReferenceServer& server, const std::string& folder) {
    server.Handle(folder + "external_tovelgame/tovelgame_migration.php", [this](const Envelope& e) {
        const std::string user(e.body.begin(), e.body.end());
        const std::string mode = Param(e, "mode");
        if (user.empty())
            return Reply{Ng(kParamNg, "no user")};
        std::lock_guard lock(mu_);
        if (mode == "start") {
            // A second start for the same user replaces the password. Body "u1" with pw=abc makes
            // a later read answer "u1,abc,1".
            kept_[user] = Param(e, "pw");
            return Reply{Ok("1")};
        }
        if (mode != "read")
            return Reply{Ng(kParamNg, "unknown mode")};
        // A scripted reply stands for every user, kept or not, and stays in force as nothing
        // clears scripted_. Mode start goes on storing meanwhile.
        if (scripted_)
            return Reply{Ok(readReply_)};
        const auto it = kept_.find(user);
        return Reply{Ok(it == kept_.end() ? "-99" : user + "," + it->second + ",1")};
    });
}

void AccountMigrationPage::SetReadReply(std::string reply) {
    std::lock_guard lock(mu_);
    scripted_ = true;
    readReply_ = std::move(reply);
}

std::map<std::string, std::string> AccountMigrationPage::Kept() const {
    std::lock_guard lock(mu_);
    return kept_;
}

void CloudDataScript::Attach(ReferenceServer& server) {
    server.Handle("user.php", [this](const Envelope& e) {
        const std::string user = Param(e, "userid"), mode = Param(e, "mode");
        if (user.empty())
            return Reply{Ng(kParamNg, "no user")};
        std::lock_guard lock(mu_);
        if (mode == "set_data") {
            data_[user] = std::string(e.body.begin(), e.body.end());
            return Reply{Ok()};
        }
        if (mode != "get_data")
            return Reply{Ng(kParamNg, "unknown mode")};
        const auto it = data_.find(user);
        // A user with nothing kept and one whose kept data is empty get the same reply.
        return Reply{Ok(it == data_.end() ? "" : it->second)};
    });
}

std::map<std::string, std::string> CloudDataScript::Data() const {
    std::lock_guard lock(mu_);
    return data_;
}

void CloudDataScript::Put(const std::string& userid, std::string data) {
    std::lock_guard lock(mu_);
    data_[userid] = std::move(data);
}

}  // namespace sweetshop::server
