#include "tests/server/ReferenceServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>
#include <chrono>

namespace sweetshop::server {

std::string Ok(const std::string& payload) {
    return "OK\n" + payload;
}

std::string OkBlocks(const std::vector<std::string>& blocks) {
    std::string out = "OK\n";
    for (const std::string& b : blocks) {
        const uint32_t n = uint32_t(b.size());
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

ReferenceServer::ReferenceServer(std::array<uint8_t, 3> key, const TlsFiles* tls)
    : key_(key), tls_(tls != nullptr) {
    if (tls)
        http_ = std::make_unique<httplib::SSLServer>(tls->cert.c_str(), tls->key.c_str());
    else
        http_ = std::make_unique<httplib::Server>();
    auto serve = [this](const httplib::Request& req, httplib::Response& res) {
        std::string rawQuery;
        if (const size_t q = req.target.find('?'); q != std::string::npos)
            rawQuery = req.target.substr(q + 1);
        const std::vector<uint8_t> body(req.body.begin(), req.body.end());
        bool plainForm = false;
        {
            std::lock_guard lock(mu_);
            plainForm = formRoutes_.count(RouteOf(req.path)) > 0;
        }
        Envelope e = Decode(req.method, req.path, rawQuery, body, key_, !plainForm);
        {
            std::lock_guard lock(mu_);
            requests_.push_back(e);
        }
        Reply r = e.error.empty() ? Dispatch(e) : Reply{Ng(-1, "refused: " + e.error)};
        switch (r.fault) {
            case Fault::None:
                break;
            case Fault::Delay: {
                std::unique_lock lock(mu_);
                stopCv_.wait_for(lock, std::chrono::milliseconds(r.delayMillis),
                                 [this] { return stopping_; });
                break;
            }
            case Fault::Status500:
                res.status = 500;
                break;
            case Fault::Drop:
            case Fault::ShortBody: {
                const std::string body = r.body;
                const size_t announced = r.fault == Fault::Drop ? body.size() : body.size() + 100;
                const size_t sent = r.fault == Fault::Drop ? body.size() / 2 : body.size();
                res.set_content_provider(
                    announced, "application/octet-stream",
                    [body, sent](size_t offset, size_t, httplib::DataSink& sink) {
                        if (offset < sent) {
                            sink.write(body.data() + offset, sent - offset);
                            return true;
                        }
                        return false;  // closes the connection short of the length
                    });
                return;
            }
            case Fault::Oversize: {
                const size_t total = r.oversizeBytes;
                oversizeWritten_ = 0;
                res.set_chunked_content_provider(
                    "application/octet-stream", [this, total](size_t, httplib::DataSink& sink) {
                        static const std::string chunk(64 * 1024, 'x');
                        if (oversizeWritten_ >= total) {
                            sink.done();
                            return true;
                        }
                        const size_t n = std::min(chunk.size(), total - oversizeWritten_);
                        if (!sink.write(chunk.data(), n))
                            return false;
                        oversizeWritten_ += n;
                        return true;
                    });
                return;
            }
            case Fault::NotHttp:
                break;
        }
        res.set_content(r.body, "application/octet-stream");
    };
    // Headers and body leave in separate writes: without this the client's
    // delayed acknowledgement holds every reply back.
    http_->set_tcp_nodelay(true);
    http_->Get(".*", serve);
    http_->Post(".*", serve);
    port_ = http_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    while (!http_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    rawSocket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(rawSocket_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(rawSocket_, 8);
    socklen_t len = sizeof a;
    ::getsockname(rawSocket_, reinterpret_cast<sockaddr*>(&a), &len);
    rawPort_ = ntohs(a.sin_port);
    rawThread_ = std::thread([this] {
        while (!rawStop_) {
            pollfd p{rawSocket_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const int c = ::accept(rawSocket_, nullptr, nullptr);
            if (c < 0)
                continue;
            char buf[4096];
            pollfd q{c, POLLIN, 0};
            if (::poll(&q, 1, 1000) > 0)
                (void)::recv(c, buf, sizeof buf, 0);
            static const char junk[] = "\x16\x03\x01 these bytes are no reply\r\n\r\n";
            (void)::send(c, junk, sizeof junk - 1, MSG_NOSIGNAL);
            ::close(c);
        }
    });
}

ReferenceServer::~ReferenceServer() {
    {
        std::lock_guard lock(mu_);
        stopping_ = true;
    }
    stopCv_.notify_all();
    http_->stop();
    thread_.join();
    rawStop_ = true;
    rawThread_.join();
    ::close(rawSocket_);
}

std::string ReferenceServer::Origin() const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

std::string ReferenceServer::NotHttpOrigin() const {
    return "http://127.0.0.1:" + std::to_string(rawPort_);
}

void ReferenceServer::Handle(const std::string& route, Handler h) {
    std::lock_guard lock(mu_);
    handlers_[route] = std::move(h);
}

void ReferenceServer::HandleForm(const std::string& route, Handler h) {
    {
        std::lock_guard lock(mu_);
        formRoutes_.insert(route);
    }
    Handle(route, std::move(h));
}

void ReferenceServer::EnableSupport(const std::string& segment) {
    for (const char* script : {"/save.php", "/save_debug.php"})
        Handle(segment + script, [this](const Envelope& e) { return Support(e); });
}

std::vector<Envelope> ReferenceServer::Requests() const {
    std::lock_guard lock(mu_);
    return requests_;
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
            return Reply{Ng(1, "no handler for " + e.route)};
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
        uploads_[param("file") + " " + param("index")] = e.body;
        return Reply{Ok()};
    }
    // "<code>.bin": the code is a key of the map, nothing else.
    std::string code = param("load").empty() ? param("delete") : param("load");
    if (code.size() >= 4 && code.compare(code.size() - 4, 4, ".bin") == 0)
        code.resize(code.size() - 4);
    auto it = supportFiles_.find(code);
    if (!param("delete").empty()) {
        if (it != supportFiles_.end())
            supportFiles_.erase(it);
        return Reply{Ok()};
    }
    if (it == supportFiles_.end())
        return Reply{"NG\n-200"};
    if (param("size") == "1")
        return Reply{std::to_string(it->second.size())};
    const size_t pos = size_t(std::stoul(param("pos").empty() ? "0" : param("pos")));
    long len = std::stol(param("len").empty() ? "0" : param("len")) + pieceDelta_.load();
    if (pos > it->second.size() || len < 0)
        return Reply{"NG\n-1"};
    std::string out;
    for (size_t i = 0; i < size_t(len); ++i)
        out += char(pos + i < it->second.size() ? it->second[pos + i] : 0x5A);
    return Reply{out};
}

}  // namespace sweetshop::server
