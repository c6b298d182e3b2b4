#pragma once
// Web requests on libcurl, shared by the headless and desktop hosts.
//
// One network thread per CurlWeb runs every transfer; the request objects
// only read and set state under a lock, so any thread may poll them. TLS
// peers and host names are always verified against the system's store;
// plain http:// is taken only for loopback hosts, so a mis-set address never
// sends anything in the clear. Redirects are not followed, and no connection
// is kept: each request is sent exactly once.

#include <cstddef>
#include <memory>
#include <string>

#include "host/api/Web.h"

namespace host::net {

struct NetSettings {
    // Largest reply body; a longer one fails while it arrives.
    size_t maxReplyBytes = size_t(32) << 20;
    // An extra trusted authority (PEM file) beside the system's; tests only.
    std::string extraCaFile;
};

// True for the hosts that plain http:// may reach: 127.0.0.0/8, ::1, localhost.
bool IsLoopbackHost(const std::string& host);

class CurlWeb final : public Web {
  public:
    explicit CurlWeb(NetSettings settings = {});
    ~CurlWeb() override;  // aborts what is still in flight
    CurlWeb(const CurlWeb&) = delete;
    CurlWeb& operator=(const CurlWeb&) = delete;

    std::shared_ptr<WebRequest> Get(const std::string& url) override;
    std::shared_ptr<WebRequest> Post(
        const std::string& url,
        const std::vector<std::pair<std::string, std::string>>& fields) override;
    std::shared_ptr<WebRequest> PostBytes(const std::string& url,
                                          std::vector<uint8_t> body) override;

    struct Engine;

  private:
    std::shared_ptr<WebRequest> Start(const std::string& url, const std::string* contentType,
                                      std::string body);
    std::unique_ptr<Engine> engine_;
};

}  // namespace host::net
