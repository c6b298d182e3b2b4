/*
 * Runs an HTTP or HTTPS server on the loopback address for tests, together with a raw socket whose
 * replies are not HTTP. A request is decoded and logged by Read, then Answer refuses it, lets the
 * gate refuse it, or passes it to the handler of its route; the serving lambda finally turns the
 * reply's fault into a delay, an error status or a broken body. A batch sends each of its commands
 * through the same Read and Answer. One mutex guards the tables and the log, and it is released
 * before a gate or handler runs, because these may call back into the server. Stop wakes delayed
 * replies before it joins the threads.
 */
#include "tests/server/ReferenceServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>
#include <chrono>
#include <stdexcept>

namespace sweetshop::server {

std::string Ok(const std::string& payload) {
    return "OK\n" + payload;
}

std::string OkBlocks(const std::vector<std::string>& blocks) {
    std::string out = "OK\n";
    for (const std::string& b : blocks) {
        const uint32_t n = uint32_t(b.size());
        // Each block is led by its length in four bytes, highest first: 300 bytes give 00 00 01
        // 2C.
        out += char(n >> 24);
        out += char(n >> 16);
        out += char(n >> 8);
        out += char(n);
        out += b;
    }
    return out;
}

std::string Ng(int code, const std::string& text) {
    return "NG\n" + std::to_string(code) + "\n" + text;
}

// Returns once both listeners accept connections, and throws when the main port cannot be bound.
ReferenceServer::ReferenceServer(std::array<uint8_t, 3> key, const TlsFiles* tls,
                                 const ServerOptions& options)
    : key_(key), tls_(tls != nullptr), options_(options) {
    if (tls)
        http_ = std::make_unique<httplib::SSLServer>(tls->cert.c_str(), tls->key.c_str());
    else
        http_ = std::make_unique<httplib::Server>();
    auto serve = [this](const httplib::Request& req, httplib::Response& res) {
        // The target still has the query as it was sent, so Read gets it before the library's
        // unescaping.
        std::string rawQuery;
        if (const size_t q = req.target.find('?'); q != std::string::npos)
            rawQuery = req.target.substr(q + 1);
        const Envelope e = Read(req.method, req.path, rawQuery,
                                std::vector<uint8_t>(req.body.begin(), req.body.end()));
        Reply r = Answer(e);
        switch (r.fault) {
            case Fault::None:
                break;
            // Waits on the condition instead of sleeping, so Stop can cut the delay short. The
            // mutex is free during the wait, and the body is sent normally afterwards.
            case Fault::Delay: {
                std::unique_lock lock(mu_);
                stopCv_.wait_for(lock, std::chrono::milliseconds(r.delayMillis),
                                 [this] { return stopping_; });
                break;
            }
            // Only the status changes; the reply's body still goes out with it.
            case Fault::Status500:
                res.status = 500;
                break;
            case Fault::Drop:
            case Fault::ShortBody: {
                const std::string body = r.body;
                // For a body of 1000 bytes Drop announces 1000 and sends 500, while ShortBody
                // announces 1100 and sends all 1000.
                const size_t announced = r.fault == Fault::Drop ? body.size() : body.size() + 100;
                const size_t sent = r.fault == Fault::Drop ? body.size() / 2 : body.size();
                // The provider runs after this lambda has returned, so it owns a copy of the body.
                res.set_content_provider(
                    announced, "application/octet-stream",
                    [body, sent](size_t offset, size_t, httplib::DataSink& sink) {
                        if (offset < sent) {
                            sink.write(body.data() + offset, sent - offset);
                            return true;
                        }
                        return false;  // closes the connection short of the length
                    });
                // Returns past set_content below, which would put a complete body in place of the
                // broken one.
                return;
            }
            case Fault::Oversize: {
                // Sent in chunks with no length announced, so the client learns the size only by
                // reading.
                const size_t total = r.oversizeBytes;
                oversizeWritten_ = 0;
                res.set_chunked_content_provider(
                    "application/octet-stream", [this, total](size_t, httplib::DataSink& sink) {
                        static const std::string chunk(64 * 1024, 'x');
                        if (oversizeWritten_ >= total) {
                            sink.done();
                            return true;
                        }
                        // The last chunk is cut to fit: a total of 100000 goes out as 65536 and
                        // then 34464 bytes. A failed write ends the reply early.
                        const size_t n = std::min(chunk.size(), total - oversizeWritten_);
                        if (!sink.write(chunk.data(), n))
                            return false;
                        oversizeWritten_ += n;
                        return true;
                    });
                return;
            }
            // Nothing is done for it here and the body goes out as usual; the raw socket is what
            // sends replies that are not HTTP.
            case Fault::NotHttp:
                break;
        }
        res.set_content(r.body, "application/octet-stream");
    };
    // Headers and body leave in separate writes: without this the client's
    // delayed acknowledgement holds every reply back.
    http_->set_tcp_nodelay(true);
    // The library matches every path to the one lambda; the choice of handler is made in Dispatch.
    http_->Get(".*", serve);
    http_->Post(".*", serve);
    http_->set_payload_max_length(options_.maxBody);
    // Splits into seconds and microseconds, as the library wants them: 2500 becomes 2 and 500000.
    const auto ms = [](int millis) {
        return std::pair(time_t(millis / 1000), time_t(millis % 1000) * 1000);
    };
    http_->set_read_timeout(ms(options_.readTimeoutMillis).first,
                            ms(options_.readTimeoutMillis).second);
    http_->set_write_timeout(ms(options_.readTimeoutMillis).first,
                             ms(options_.readTimeoutMillis).second);
    // Counted in whole seconds, so 2500 ms becomes 2, and anything under a second is raised to 1.
    http_->set_keep_alive_timeout(std::max<time_t>(1, options_.idleMillis / 1000));
    http_->set_keep_alive_max_count(options_.keepAliveRequests);
    const size_t workers = std::max<size_t>(1, options_.workers);
    // The library takes ownership of the pool and deletes it.
    http_->new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
    // The library listens with a queue of five; the socket is caught as it
    // is made and its queue widened once bound.
    int listener = -1;
    // The callback runs while the bind calls below create the socket, so its reference to the
    // local variable is still good. It takes the place of the library's own socket options, hence
    // the address reuse set here, which lets a fixed port be bound again soon after a stop.
    http_->set_socket_options([&listener](int sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listener = sock;
    });
    // A port of 0 or less asks for any free one.
    if (options_.port > 0)
        port_ = http_->bind_to_port("127.0.0.1", options_.port) ? options_.port : -1;
    else
        port_ = http_->bind_to_any_port("127.0.0.1");
    // Thrown before either thread exists, so there is nothing to join.
    if (port_ <= 0)
        throw std::runtime_error("127.0.0.1:" + std::to_string(options_.port) +
                                 ": the port cannot be bound");
    // A second listen on the same socket only changes the length of its queue.
    if (listener >= 0)
        ::listen(listener, options_.backlog);
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // Waits until the loop runs: a stop asked for earlier could be missed and leave the join in
    // Stop waiting.
    while (!http_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    rawSocket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    // The port stays zero, so the system picks a free one, and getsockname below reads it back.
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(rawSocket_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(rawSocket_, 8);
    socklen_t len = sizeof a;
    ::getsockname(rawSocket_, reinterpret_cast<sockaddr*>(&a), &len);
    rawPort_ = ntohs(a.sin_port);
    rawThread_ = std::thread([this] {
        while (!rawStop_) {
            pollfd p{rawSocket_, POLLIN, 0};
            // The short timeout lets the loop see rawStop_ within about 50 ms when no client
            // comes.
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const int c = ::accept(rawSocket_, nullptr, nullptr);
            if (c < 0)
                continue;
            char buf[4096];
            // Clients are served one at a time, and a silent one holds the loop for up to a
            // second, which Stop then waits out too.
            pollfd q{c, POLLIN, 0};
            // Reads what the client sent first: closing a socket with unread bytes can reset the
            // connection and lose the reply.
            if (::poll(&q, 1, 1000) > 0)
                (void)::recv(c, buf, sizeof buf, 0);
            static const char junk[] = "\x16\x03\x01 these bytes are no reply\r\n\r\n";
            (void)::send(c, junk, sizeof junk - 1, MSG_NOSIGNAL);
            ::close(c);
        }
    });
}

ReferenceServer::~ReferenceServer() {
    Stop();
}

void ReferenceServer::Stop() {
    // Only the first call does the work, so a test may call Stop and the destructor may follow.
    if (stopped_.exchange(true))
        return;
    {
        // Set under the mutex, so a delayed reply cannot test the flag and then miss the wake-up.
        std::lock_guard lock(mu_);
        stopping_ = true;
    }
    // Must come before the join, or a delayed reply would hold it up for its full delay.
    stopCv_.notify_all();
    // The listener's thread returns once every worker has finished.
    http_->stop();
    thread_.join();
    rawStop_ = true;
    // Joined before the socket is closed, since the thread polls it until then.
    rawThread_.join();
    ::close(rawSocket_);
}

Envelope ReferenceServer::Read(const std::string& method, const std::string& path,
                               const std::string& rawQuery, const std::vector<uint8_t>& body) {
    bool plainForm = false;
    {
        std::lock_guard lock(mu_);
        plainForm = formRoutes_.count(RouteOf(path)) > 0;
    }
    // A route registered through HandleForm turns the last argument off. Decoding runs without the
    // lock.
    Envelope e = Decode(method, path, rawQuery, body, key_, !plainForm);
    std::lock_guard lock(mu_);
    // The log takes a copy even when decoding failed. Clearing the logged body leaves the returned
    // envelope whole for the handler.
    requests_.push_back(e);
    if (!options_.logBodies)
        requests_.back().body.clear();
    // The oldest requests go first; a tail of 0 keeps none.
    while (requests_.size() > options_.logTail)
        requests_.pop_front();
    return e;
}

Reply ReferenceServer::Answer(const Envelope& e) {
    if (!e.error.empty()) {
        // The kind of error is read from its text, so changing the decoder's wording can change
        // the code the client gets.
        const bool digest = e.error.find("digest") != std::string::npos ||
                            e.error.find("Base64") != std::string::npos ||
                            e.error.find("escape") != std::string::npos;
        return Reply{Ng(digest ? kErrorCheckSum : kErrorParamMissing, "refused: " + e.error)};
    }
    Gate gate;
    {
        std::lock_guard lock(mu_);
        // Copied so the gate runs without the lock: it may then use the server, and SetGate may
        // replace it meanwhile. It sees only requests that were decoded without error.
        gate = gate_;
    }
    if (gate)
        if (auto refused = gate(e))
            return *refused;
    return Dispatch(e);
}

void ReferenceServer::SetGate(Gate gate) {
    std::lock_guard lock(mu_);
    gate_ = std::move(gate);
}

void ReferenceServer::EnableBatch() {
    Handle("batch.php", [this](const Envelope& e) { return Batch(e); });
}

// The body is a count, then per command a length and URL and a length and body. Commands run as
// they are read, so damage found later refuses the whole answer although earlier commands have
// taken effect.
Reply ReferenceServer::Batch(const Envelope& e) {
    const std::vector<uint8_t>& b = e.body;
    size_t at = 0;
    auto i32 = [&](int32_t& v) {
        // The checks keep `at` within the size, so this subtraction cannot wrap.
        if (b.size() - at < 4)
            return false;
        v = int32_t(uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 |
                    uint32_t(b[at + 3]));
        at += 4;
        return true;
    };
    int32_t count = 0;
    // A command takes at least its two lengths, 8 bytes, so with 16 bytes left a count of 3 is
    // refused before the loop.
    if (!i32(count) || count < 0 || size_t(count) > (b.size() - at) / 8)
        return Reply{Ng(kErrorParamNg, "a damaged batch")};
    std::vector<std::string> blocks;
    for (int32_t i = 0; i < count; ++i) {
        int32_t n = 0, m = 0;
        if (!i32(n) || n < 0 || size_t(n) > b.size() - at)
            return Reply{Ng(kErrorParamNg, "a damaged batch")};
        const std::string url(b.begin() + long(at), b.begin() + long(at) + n);
        at += size_t(n);
        // -1 marks a GET; 0 is a POST with an empty body.
        if (!i32(m) || m < -1 || (m > 0 && size_t(m) > b.size() - at))
            return Reply{Ng(kErrorParamNg, "a damaged batch")};
        std::vector<uint8_t> body;
        if (m > 0) {
            body.assign(b.begin() + long(at), b.begin() + long(at) + m);
            at += size_t(m);
        }
        // An empty POST gets the mark too, so its body is four bytes long.
        if (m >= 0)  // a command's body travels without the end mark a POST carries
            body.insert(body.end(), {0x49, 0x96, 0x02, 0xD2});
        // Only the path and query count: a command names no other host.
        std::string rest = url;
        if (const size_t scheme = rest.find("://"); scheme != std::string::npos) {
            const size_t slash = rest.find('/', scheme + 3);
            rest = slash == std::string::npos ? "/" : rest.substr(slash);
        }
        const size_t q = rest.find('?');
        const std::string path = rest.substr(0, q);
        const std::string query = q == std::string::npos ? "" : rest.substr(q + 1);
        // Refused so batches cannot nest without end. Only this block is an error; the commands
        // after it still run.
        if (RouteOf(path) == "batch.php") {
            blocks.push_back(Ng(kErrorParamNg, "a batch inside a batch"));
            continue;
        }
        // Each command is therefore logged as a request of its own and passes the gate separately.
        const Reply r = Answer(Read(m >= 0 ? "POST" : "GET", path, query, body));
        // A fault acts on a whole connection and cannot be shown inside a block, so it becomes an
        // error block.
        blocks.push_back(r.fault == Fault::None ? r.body : Ng(kErrorNg, "not answered"));
    }
    // Bytes left after the last command count as damage.
    if (at != b.size())
        return Reply{Ng(kErrorParamNg, "a damaged batch")};
    return Reply{OkBlocks(blocks)};
}

std::string ReferenceServer::Origin() const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

std::string ReferenceServer::NotHttpOrigin() const {
    return "http://127.0.0.1:" + std::to_string(rawPort_);
}

void ReferenceServer::Handle(const std::string& route, Handler h) {
    std::lock_guard lock(mu_);
    // A second handler for a route replaces the first, also while the server runs.
    handlers_[route] = std::move(h);
}

void ReferenceServer::HandleForm(const std::string& route, Handler h) {
    {
        // The block ends this lock before Handle takes the same mutex.
        std::lock_guard lock(mu_);
        formRoutes_.insert(route);
    }
    Handle(route, std::move(h));
}

void ReferenceServer::EnableSupport(const std::string& segment) {
    for (const char* script : {"/save.php", "/save_debug.php"})
        Handle(segment + script, [this](const Envelope& e) { return Support(e); });
}

// A copy, oldest first, holding no more than the log's tail.
std::vector<Envelope> ReferenceServer::Requests() const {
    std::lock_guard lock(mu_);
    return std::vector<Envelope>(requests_.begin(), requests_.end());
}

void ReferenceServer::ClearRequests() {
    std::lock_guard lock(mu_);
    requests_.clear();
}

std::map<std::string, std::vector<uint8_t>> ReferenceServer::SupportFiles() const {
    std::lock_guard lock(mu_);
    return supportFiles_;
}

void ReferenceServer::PutSupportFile(const std::string& code, std::vector<uint8_t> data) {
    std::lock_guard lock(mu_);
    supportFiles_[code] = std::move(data);
}

std::map<std::string, std::vector<uint8_t>> ReferenceServer::SupportUploads() const {
    std::lock_guard lock(mu_);
    return uploads_;
}

Reply ReferenceServer::Dispatch(const Envelope& e) {
    Handler h;
    {
        std::lock_guard lock(mu_);
        auto it = handlers_.find(e.route);
        if (it == handlers_.end())
            return Reply{Ng(kErrorNg, "no handler for " + e.route)};
        // Copied and called after the lock is gone, since Support and Batch take the mutex
        // themselves.
        h = it->second;
    }
    return h(e);
}

Reply ReferenceServer::Support(const Envelope& e) {
    const auto param = [&](const char* name) {
        auto it = e.params.find(name);
        return it == e.params.end() ? std::string() : it->second;
    };
    std::lock_guard lock(mu_);
    if (e.method == "POST") {
        // The key is the file and index joined by a space, so sending a piece again replaces it.
        uploads_[param("file") + " " + param("index")] = e.body;
        return Reply{Ok()};
    }
    // "<code>.bin": the code is a key of the map, nothing else.
    std::string code = param("load").empty() ? param("delete") : param("load");
    // "ab12.bin" becomes "ab12"; a code without the ending is used as it is.
    if (code.size() >= 4 && code.compare(code.size() - 4, 4, ".bin") == 0)
        code.resize(code.size() - 4);
    auto it = supportFiles_.find(code);
    // Deleting a code that is not held also answers OK.
    if (!param("delete").empty()) {
        if (it != supportFiles_.end())
            supportFiles_.erase(it);
        return Reply{Ok()};
    }
    if (it == supportFiles_.end())
        return Reply{"NG\n-200"};
    // The size is the bare number, without an "OK" line.
    if (param("size") == "1")
        return Reply{std::to_string(it->second.size())};
    const size_t pos = size_t(std::stoul(param("pos").empty() ? "0" : param("pos")));
    // pieceDelta_ makes the piece longer or shorter than asked: 100 with a delta of -10 sends 90
    // bytes.
    long len = std::stol(param("len").empty() ? "0" : param("len")) + pieceDelta_.load();
    if (pos > it->second.size() || len < 0)
        return Reply{"NG\n-1"};
    std::string out;
    // Bytes past the file's end are filled with 0x5A, so the reply has the full length: a 10-byte
    // file read at 8 for 4 gives two real bytes and two fillers.
    for (size_t i = 0; i < size_t(len); ++i)
        out += char(pos + i < it->second.size() ? it->second[pos + i] : 0x5A);
    return Reply{out};
}

}  // namespace sweetshop::server
