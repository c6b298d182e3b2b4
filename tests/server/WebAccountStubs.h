#pragma once
// Stubs of the web account's ranking and migration pages and of the
// companion account's cloud-data script: each keeps what it was sent and
// answers the forms the client speaks.

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tests/server/ReferenceServer.h"

namespace sweetshop::server {

// "ranking/accessRankData.php": a plain form post of keyword1 (encrypted
// product id), keyword2 (encrypted user id), keyword3 (type), keyword4
// (value); answers "rank<n>" for the n-th registration, "" once failing.
class RankingPages {
  public:
    void Install(ReferenceServer& server, const std::string& folder = "ncmb/");
    std::vector<std::map<std::string, std::string>> Registrations() const;
    void SetFailing(bool failing);

  private:
    mutable std::mutex mu_;
    std::vector<std::map<std::string, std::string>> posts_;
    bool failing_ = false;
};

// "external_tovelgame/tovelgame_migration.php": mode start keeps the
// password under the body's user object id and answers "1"; mode read
// answers "user,password,1" for a kept id, else "-99", or a scripted reply.
class AccountMigrationPage {
  public:
    void Install(ReferenceServer& server, const std::string& folder = "web/");
    void SetReadReply(std::string reply);
    std::map<std::string, std::string> Kept() const;

  private:
    mutable std::mutex mu_;
    std::map<std::string, std::string> kept_;
    bool scripted_ = false;
    std::string readReply_;
};

// The cloud-data script "user.php": mode get_data answers the data kept for
// userid (an empty reply for none), set_data keeps the body.
class CloudDataScript {
  public:
    void Attach(ReferenceServer& server);
    std::map<std::string, std::string> Data() const;
    void Put(const std::string& userid, std::string data);

  private:
    mutable std::mutex mu_;
    std::map<std::string, std::string> data_;
};

}  // namespace sweetshop::server
