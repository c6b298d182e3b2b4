#pragma once
// The reference server: answers the client on 127.0.0.1 at a free port, plain
// or over TLS, decodes every request's envelope, routes it to the handler a
// suite registered and records it. A reply may ask for a transport fault.

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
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

// A model's record of what it was asked keeps the newest entries only, so a
// long-running server does not grow with its traffic.
inline constexpr size_t kAskTail = 1024;
template <class T>
void KeepTail(std::vector<T>& log, size_t keep = kAskTail) {
    if (log.size() > keep)
        log.erase(log.begin(), log.begin() + long(log.size() - keep));
}

// Bodies of the reply contract.
std::string Ok(const std::string& payload = "");
std::string OkBlocks(const std::vector<std::string>& blocks);  // "OK\n" + length-prefixed
std::string Ng(int code, const std::string& text);

struct TlsFiles {
    std::string cert, key;  // PEM files of the server
};

// The listener's limits. The defaults suit the suites; the program sets its own.
struct ServerOptions {
    int port = 0;                     // 0: any free port
    size_t workers = 16;              // connections served at once
    int backlog = 128;                // the listen queue
    size_t maxBody = 32u << 20;       // larger requests are refused unread
    int readTimeoutMillis = 5000;     // a client silent this long is dropped
    int idleMillis = 5000;            // an idle kept-alive connection is closed
    size_t keepAliveRequests = 1000;  // requests on one connection
    size_t logTail = 4096;            // requests the log keeps, the newest
    bool logBodies = true;            // the log keeps request bodies
};

// The service's error codes the server answers with.
enum ErrorCode {
    kErrorNg = 1,
    kErrorCheckSum = 3,
    kErrorParamMissing = 5,
    kErrorParamNg = 6,
};

class ReferenceServer {
  public:
    using Handler = std::function<Reply(const Envelope&)>;
    // Asked before a sound request is routed: a reply refuses it.
    using Gate = std::function<std::optional<Reply>(const Envelope&)>;

    // Plain on 127.0.0.1, or TLS with the given certificate. Throws
    // std::runtime_error when the port cannot be bound.
    explicit ReferenceServer(std::array<uint8_t, 3> key, const TlsFiles* tls = nullptr,
                             const ServerOptions& options = {});
    ~ReferenceServer();
    // Stops answering and waits for every request under way: call it before
    // the models the handlers use go away.
    void Stop();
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
    void SetGate(Gate gate);
    // "batch.php": each command of the body answered as if sent alone, the
    // replies in order as blocks.
    void EnableBatch();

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
    Envelope Read(const std::string& method, const std::string& path, const std::string& rawQuery,
                  const std::vector<uint8_t>& body);
    Reply Answer(const Envelope& e);
    Reply Batch(const Envelope& e);
    Reply Dispatch(const Envelope& e);
    Reply Support(const Envelope& e);

    std::array<uint8_t, 3> key_;
    bool tls_;
    ServerOptions options_;
    Gate gate_;
    std::atomic<bool> stopped_{false};
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mu_;
    std::map<std::string, Handler> handlers_;
    std::set<std::string> formRoutes_;
    std::deque<Envelope> requests_;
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
