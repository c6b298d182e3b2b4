#pragma once
// The reference server: answers the client on 127.0.0.1 at a free port, plain
// or over TLS, decodes every request's envelope, routes it to the handler a
// suite registered and records it. A reply may ask for a transport fault.

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/server/Envelope.h"

namespace httplib {
class Server;
}

namespace sweetshop::server {

enum class Fault {
    None,
    Delay,      // waits `delayMillis` before answering
    Drop,       // sends half the body, then closes
    ShortBody,  // announces `body` plus 100 bytes, sends `body`, closes
    NotHttp,    // answers bytes that are not HTTP
    Status500,  // HTTP 500 with the body
    Oversize,   // streams `oversizeBytes` without a length
};

struct Reply {
    std::string body;
    Fault fault = Fault::None;
    int delayMillis = 0;
    size_t oversizeBytes = 0;
};

// Bodies of the reply contract.
std::string Ok(const std::string& payload = "");
std::string OkBlocks(const std::vector<std::string>& blocks);  // "OK\n" + length-prefixed
std::string Ng(int code, const std::string& text);

struct TlsFiles {
    std::string cert, key;  // PEM files of the server
};

class ReferenceServer {
  public:
    using Handler = std::function<Reply(const Envelope&)>;

    // Plain on 127.0.0.1, or TLS with the given certificate.
    explicit ReferenceServer(std::array<uint8_t, 3> key, const TlsFiles* tls = nullptr);
    ~ReferenceServer();
    ReferenceServer(const ReferenceServer&) = delete;
    ReferenceServer& operator=(const ReferenceServer&) = delete;

    int Port() const { return port_; }
    // "http://127.0.0.1:PORT" (or https).
    std::string Origin() const;
    // A listener beside it that answers every connection with bytes that are not HTTP.
    std::string NotHttpOrigin() const;

    void Handle(const std::string& route, Handler h);
    // A route of plain form posts (no envelope, no end mark).
    void HandleForm(const std::string& route, Handler h);
    // The support transfer's CGIs under `segment`, on the support map.
    void EnableSupport(const std::string& segment);

    // Every request read so far, sound or not, in order of arrival.
    std::vector<Envelope> Requests() const;
    void ClearRequests();

    // The support map: data kept by code, never used as a path.
    std::map<std::string, std::vector<uint8_t>> SupportFiles() const;
    void PutSupportFile(const std::string& code, std::vector<uint8_t> data);
    // Uploaded pieces as "file index" -> bytes.
    std::map<std::string, std::vector<uint8_t>> SupportUploads() const;
    // Added to every served piece length (negative: shorter pieces).
    void SetSupportPieceDelta(int delta) { pieceDelta_ = delta; }

    // The last streamed oversize reply: bytes actually written.
    size_t OversizeWritten() const { return oversizeWritten_; }

  private:
    Reply Dispatch(const Envelope& e);
    Reply Support(const Envelope& e);

    std::array<uint8_t, 3> key_;
    bool tls_;
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mu_;
    std::map<std::string, Handler> handlers_;
    std::set<std::string> formRoutes_;
    std::vector<Envelope> requests_;
    std::map<std::string, std::vector<uint8_t>> supportFiles_;
    std::map<std::string, std::vector<uint8_t>> uploads_;
    std::atomic<int> pieceDelta_{0};
    std::atomic<size_t> oversizeWritten_{0};
    std::condition_variable stopCv_;
    bool stopping_ = false;
    // The listener of the not-HTTP fault.
    int rawSocket_ = -1;
    int rawPort_ = 0;
    std::thread rawThread_;
    std::atomic<bool> rawStop_{false};
};

}  // namespace sweetshop::server
