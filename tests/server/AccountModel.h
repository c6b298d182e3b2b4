#pragma once
// The web account's two server procedures: the identifier encryption
// ("getEncKeyOpenSSL.php") and the user object id of a local key
// ("getUsrObjId.php"), both read from the form fields keyword1 and keyword2.

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "tests/server/ReferenceServer.h"

namespace sweetshop::server {

class AccountModel {
  public:
    // Registers both procedures under `folder` (the account base's path).
    void Install(ReferenceServer& server, const std::string& folder = "ncmb/");

    // The encrypted form of an identifier with its selector.
    static std::string Encrypt(const std::string& id, const std::string& selector);
    // Links a local key to an account's user object id.
    void Link(const std::string& key, const std::string& userObjectId);
    // Makes the encryption of one selector fail (an empty reply).
    void FailSelector(const std::string& selector);
    void ClearFailures();
    // Keys that asked for their id, in order of arrival.
    std::vector<std::string> AskedKeys() const;

  private:
    std::string EncKey(const std::map<std::string, std::string>& form);
    std::string UsrObjId(const std::map<std::string, std::string>& form);

    mutable std::mutex mu_;
    std::map<std::string, std::string> links_;
    std::set<std::string> failing_;
    std::vector<std::string> asked_;
};

}  // namespace sweetshop::server
