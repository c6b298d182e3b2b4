#pragma once
// The install-bonus requests of the account server: the one-time code, the
// bonus a test scripts, and the install-list page, which is only opened.
// Every request's send record is parsed byte for byte and kept.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "tests/server/ReferenceServer.h"

namespace sweetshop::server {

struct SendRecord {
    std::string objId;
    int32_t pid = 0;
    std::string package;
    int32_t rateMarker = 0;
    std::vector<std::vector<int32_t>> rates;
    std::string bonusName;
    int32_t todayOpen = 0;
    int64_t lastReceived = 0;
    int32_t layoutId = 0;
    int32_t reserved = 0;
    int32_t state = 0;
    int32_t bonusMax = 0;
    std::vector<std::pair<int32_t, int64_t>> installs;
    std::vector<std::pair<int32_t, int32_t>> appStates;
};

// std::runtime_error for a record that is cut, has counts beyond its bytes
// or bytes left over.
SendRecord ParseSendRecord(const std::vector<uint8_t>& bytes);

class InstallBonusModel {
  public:
    // The one-time code (empty: an empty reply) and the bonus reply's text.
    std::string code = "ONE";
    std::string bonusReply;
    // A wait before each reply.
    int delayMillis = 0;
    // Routes under base: "<base>recv_app_data/oneTimePassword.php", ...
    void Install(ReferenceServer& server, const std::string& base);

    std::vector<std::string> Routes() const;
    std::vector<SendRecord> Records() const;

  private:
    Reply Take(const Envelope& e, const std::string& what, const std::string& reply);
    mutable std::mutex mu_;
    std::vector<std::string> routes_;
    std::vector<SendRecord> records_;
};

}  // namespace sweetshop::server
