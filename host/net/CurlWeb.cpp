/*
 * Sends web requests through libcurl on one background thread. Start checks the address, prepares
 * a Transfer on the caller's thread and queues it in Core; Engine's loop takes it from there,
 * drives it with the others and closes it with a body or an error. The caller holds the same
 * Transfer and polls it, with a mutex guarding the result. libcurl is loaded at run time, so its
 * functions are called through Lib(), and only after the load is known to have worked. Destroying
 * CurlWeb ends the thread and finishes whatever was still open as aborted.
 */
#include "host/net/CurlWeb.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <dlfcn.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace host::net {

namespace {

// Global set-up of libcurl belongs to the process, not to one CurlWeb, so several instances share
// this flag.
std::once_flag gGlobalInit;

// libcurl, and the TLS and name libraries it brings (some thirty), are loaded
// with the first CurlWeb: a start that asks nothing of the network (a script
// offline, the way to the title) spares the dynamic loader their mapping and
// their ten thousand symbol lookups.
struct CurlLib {
// clang-format off
#define SWEETSHOP_CURL_FUNCTIONS(X) \
    X(curl_global_init) \
    X(curl_easy_init) \
    X(curl_easy_setopt) \
    X(curl_easy_getinfo) \
    X(curl_easy_cleanup) \
    X(curl_easy_strerror) \
    X(curl_easy_escape) \
    X(curl_free) \
    X(curl_slist_append) \
    X(curl_slist_free_all) \
    X(curl_multi_init) \
    X(curl_multi_cleanup) \
    X(curl_multi_add_handle) \
    X(curl_multi_remove_handle) \
    X(curl_multi_perform) \
    X(curl_multi_info_read) \
    X(curl_multi_poll) \
    X(curl_multi_wakeup) \
    X(curl_url) \
    X(curl_url_set) \
    X(curl_url_get) \
    X(curl_url_cleanup) \
    X(SSL_CTX_get_cert_store) \
    X(X509_STORE_load_locations)
// clang-format on
#define SWEETSHOP_CURL_MEMBER(name) decltype(&::name) name = nullptr;
    // Each name becomes a pointer typed from the library's own header. The same list drives the
    // lookup in Lib, so a function added there gets both its member and its search.
    SWEETSHOP_CURL_FUNCTIONS(SWEETSHOP_CURL_MEMBER)
#undef SWEETSHOP_CURL_MEMBER
    std::string error;  // empty once every function is found
};

// The static is filled once, even when threads race to the first call. The library is not closed
// again, so the pointers stay good until the process ends.
const CurlLib& Lib() {
    static const CurlLib lib = [] {
        CurlLib l;
        void* so = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!so) {
            const char* why = dlerror();
            l.error = std::string("libcurl could not be loaded: ") + (why ? why : "?");
            return l;
        }
#define SWEETSHOP_CURL_FIND(name)                                   \
    l.name = reinterpret_cast<decltype(&::name)>(dlsym(so, #name)); \
    if (!l.name && l.error.empty())                                 \
        l.error = "libcurl could not be loaded: no " #name;
        // dlsym on this handle also searches the libraries libcurl depends on, which is how the
        // two TLS functions are found. The first missing name is the one kept in error.
        SWEETSHOP_CURL_FUNCTIONS(SWEETSHOP_CURL_FIND)
#undef SWEETSHOP_CURL_FIND
        return l;
    }();
    return lib;
}
#undef SWEETSHOP_CURL_FUNCTIONS

// Changes ASCII letters only, so the result does not depend on the locale.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return s;
}

}  // namespace

// Judges the text alone, without a name lookup. The bracketed form is there because the address
// parser returns IPv6 hosts in brackets.
bool IsLoopbackHost(const std::string& host) {
    const std::string h = Lower(host);
    if (h == "localhost" || h == "::1" || h == "[::1]")
        return true;
    in_addr a{};
    // The whole 127 block counts: 0x7F000001 >> 24 is 127. ntohl puts the first part of the
    // address in the top byte whatever the host's byte order.
    return inet_pton(AF_INET, h.c_str(), &a) == 1 && (ntohl(a.s_addr) >> 24) == 127;
}

namespace {

struct Core;

// One request, shared by the caller, who polls it, and the network thread, which fills it. Each
// side holds a shared_ptr, so dropping the caller's does not end the transfer.
class Transfer final : public WebRequest {
  public:
    bool IsDone() const override {
        std::lock_guard lock(mu_);
        return done_;
    }
    std::string Error() const override {
        std::lock_guard lock(mu_);
        return error_;
    }
    std::vector<uint8_t> Bytes() const override {
        std::lock_guard lock(mu_);
        return body_;
    }
    void Dispose() override;

    void Finish(std::string error, std::vector<uint8_t> body) {
        std::lock_guard lock(mu_);
        // The first result stands. The three fields change under one lock, so a caller that sees
        // IsDone true finds the error and body in place.
        if (done_)
            return;
        done_ = true;
        error_ = std::move(error);
        body_ = std::move(body);
    }

    // Network thread only.
    CURL* easy = nullptr;
    // libcurl keeps a pointer to this list, so it is freed only in Close, after the easy handle.
    curl_slist* headers = nullptr;
    // Not copied by libcurl either: it must stay unchanged until the transfer is closed.
    std::string postBody;
    std::vector<uint8_t> incoming;
    size_t maxBytes = 0;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::atomic<bool> abort{false};
    // Weak, so a request the caller keeps does not hold the Core once the engine is gone.
    std::weak_ptr<Core> core;

  private:
    mutable std::mutex mu_;
    bool done_ = false;
    // Empty while the request is still running too, so it means success only once done_ is true.
    std::string error_;
    std::vector<uint8_t> body_;
};

// The meeting point of the callers and the network thread. mu guards pending; the multi handle is
// driven by the network thread, and curl_multi_wakeup is the one multi call libcurl allows from
// another thread meanwhile.
struct Core {
    CURLM* multi = nullptr;
    std::mutex mu;
    std::vector<std::shared_ptr<Transfer>> pending;
    std::atomic<bool> stop{false};
    void Wake() { Lib().curl_multi_wakeup(multi); }
};

// Only asks for the end: the network thread does the closing, so IsDone may turn true a little
// later. A request already finished keeps its result.
void Transfer::Dispose() {
    abort.store(true);
    if (auto c = core.lock())
        c->Wake();
}

// Returning less than was offered makes libcurl fail the transfer; tooLarge tells Outcome why.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->abort.load())
        return 0;
    // incoming never exceeds maxBytes, so the difference cannot wrap. With a limit of 1000 and 900
    // held, a piece of 200 is refused because 200 > 100.
    if (n > t->maxBytes - t->incoming.size()) {
        t->tooLarge = true;
        return 0;  // stops the transfer before the body is all held
    }
    t->incoming.insert(t->incoming.end(), data, data + n);
    return n;
}

// libcurl calls this while setting up TLS. It adds the file's certificates to the context's store,
// and an error returned from here fails the transfer.
CURLcode AddAuthority(CURL*, void* sslContext, void* file) {
    X509_STORE* store = Lib().SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
    if (Lib().X509_STORE_load_locations(store, static_cast<const char*>(file), nullptr) != 1)
        return CURLE_SSL_CACERT_BADFILE;
    return CURLE_OK;
}

// Why an address may not be sent; empty when it may.
std::string Refusal(const std::string& url) {
    // The address parser would read a path after "://" as the host.
    if (const size_t s = url.find("://");
        s != std::string::npos && (s + 3 >= url.size() || url[s + 3] == '/' || url[s + 3] == '?'))
        return "no host in the address";
    // Parsed by libcurl itself, so the check sees the same host that the transfer will use. An
    // address without a scheme already fails in curl_url_set.
    CURLU* u = Lib().curl_url();
    std::string why;
    if (Lib().curl_url_set(u, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        why = "not a web address";
    } else {
        char* scheme = nullptr;
        char* host = nullptr;
        Lib().curl_url_get(u, CURLUPART_SCHEME, &scheme, 0);
        Lib().curl_url_get(u, CURLUPART_HOST, &host, 0);
        // Copies are taken so that the strings from libcurl can be freed below. A part that could
        // not be read stays null and becomes empty text.
        const std::string s = scheme ? Lower(scheme) : "";
        const std::string h = host ? host : "";
        // The tests run in order and the first that fits gives the reason. A missing host comes
        // first, so the later ones have a name to judge.
        const std::string lower = Lower(h);
        if (h.empty())
            why = "no host in the address";
        else if (lower.size() >= 8 && lower.compare(lower.size() - 8, 8, ".invalid") == 0)
            why = "a host under .invalid never resolves";
        else if (s == "http" && !IsLoopbackHost(h))
            why = "plain http refused for a host other than the loopback";
        else if (s != "http" && s != "https")
            why = "unsupported scheme " + s;
        Lib().curl_free(scheme);
        Lib().curl_free(host);
    }
    Lib().curl_url_cleanup(u);
    return why;
}

}  // namespace

struct CurlWeb::Engine {
    NetSettings settings;
    std::shared_ptr<Core> core = std::make_shared<Core>();
    // The destructor may touch this too, but only after the thread has been joined.
    std::vector<std::shared_ptr<Transfer>> active;  // network thread only
    std::thread thread;

    explicit Engine(NetSettings s) : settings(std::move(s)) {
        // The multi handle must exist before the thread starts, because Loop uses it at once.
        core->multi = Lib().curl_multi_init();
        thread = std::thread([this] { Loop(); });
    }
    ~Engine() {
        // Stop is set before the wake, so the woken loop sees it. After the join this thread alone
        // owns the handles and can finish each remaining request, then free the multi handle last.
        // pending is read without its lock, so no request may be started while CurlWeb is being
        // destroyed.
        core->stop.store(true);
        core->Wake();
        thread.join();
        for (auto& t : active)
            Close(*t, "aborted");
        for (auto& t : core->pending)
            Close(*t, "aborted");
        Lib().curl_multi_cleanup(core->multi);
    }

    void Close(Transfer& t, std::string error) {
        if (t.easy) {
            // A handle has to leave the multi before it is cleaned up. For a request still
            // pending, which was never added, the removal does nothing.
            Lib().curl_multi_remove_handle(core->multi, t.easy);
            Lib().curl_easy_cleanup(t.easy);
            t.easy = nullptr;
        }
        Lib().curl_slist_free_all(t.headers);
        t.headers = nullptr;
        // The body is passed on only on success, so a failed request shows no partial reply.
        std::vector<uint8_t> body;
        if (error.empty())
            body.swap(t.incoming);
        t.incoming = {};
        t.Finish(std::move(error), std::move(body));
    }

    std::string Outcome(Transfer& t, CURLcode code) {
        // Asked first, because a refusal by OnBody arrives as a plain write error. The other code
        // comes from a reply that announces too large a size.
        if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
            return "reply larger than " + std::to_string(settings.maxReplyBytes) + " bytes";
        if (code != CURLE_OK) {
            // The buffer holds the more exact text but can be empty; the general text for the code
            // then stands in.
            const std::string detail =
                t.errorBuffer[0] ? t.errorBuffer : Lib().curl_easy_strerror(code);
            return detail;
        }
        long status = 0;
        Lib().curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        // Redirects are not followed, so a 302 ends here as an error as well.
        if (status < 200 || status > 299)
            return "HTTP status " + std::to_string(status);
        return "";
    }

    void Loop() {
        while (!core->stop.load()) {
            std::vector<std::shared_ptr<Transfer>> fresh;
            {
                // Held just for the swap, so a caller in Start does not wait for network work.
                std::lock_guard lock(core->mu);
                fresh.swap(core->pending);
            }
            for (auto& t : fresh) {
                Lib().curl_multi_add_handle(core->multi, t->easy);
                active.push_back(std::move(t));
            }
            int running = 0;
            Lib().curl_multi_perform(core->multi, &running);
            int left = 0;
            while (CURLMsg* m = Lib().curl_multi_info_read(core->multi, &left)) {
                if (m->msg != CURLMSG_DONE)
                    continue;
                for (size_t i = 0; i < active.size(); ++i) {
                    if (active[i]->easy != m->easy_handle)
                        continue;
                    // A copy of the pointer keeps the transfer alive once it has left the list.
                    auto t = active[i];
                    active.erase(active.begin() + std::ptrdiff_t(i));
                    // Taken before Close, since the message is no longer valid after its handle
                    // leaves the multi.
                    const CURLcode code = m->data.result;
                    // Outcome reads the status from the easy handle. As an argument it runs before
                    // Close frees that handle.
                    Close(*t, t->abort.load() ? "aborted" : Outcome(*t, code));
                    break;
                }
            }
            // Catches disposed requests that have not ended by themselves. After an erase i stays
            // put: removing B from A, B, C moves C into its place.
            for (size_t i = 0; i < active.size();) {
                if (active[i]->abort.load()) {
                    Close(*active[i], "aborted");
                    active.erase(active.begin() + std::ptrdiff_t(i));
                } else {
                    ++i;
                }
            }
            // Sleeps until a socket is ready, a wake arrives or 100 ms pass. A wake sent before
            // the wait begins is not lost: it makes this call return at once.
            Lib().curl_multi_poll(core->multi, nullptr, 0, 100, nullptr);
        }
    }
};

CurlWeb::CurlWeb(NetSettings settings) {
    if (!Lib().error.empty())
        return;  // every request fails with the reason
    // Has to run before the engine makes its first handle and its thread.
    std::call_once(gGlobalInit, [] { Lib().curl_global_init(CURL_GLOBAL_DEFAULT); });
    engine_ = std::make_unique<Engine>(std::move(settings));
}

// Defined here because Engine is a complete type only in this file.
CurlWeb::~CurlWeb() = default;

std::shared_ptr<WebRequest> CurlWeb::Get(const std::string& url) {
    // A null content type is what makes Start send a GET.
    return Start(url, nullptr, {});
}

std::shared_ptr<WebRequest> CurlWeb::Post(
    const std::string& url, const std::vector<std::pair<std::string, std::string>>& fields) {
    static const std::string kForm = "application/x-www-form-urlencoded";
    // The escaping below would call libcurl, whose pointers may be null without an engine. Start
    // then returns the load error.
    if (!engine_)
        return Start(url, &kForm, {});
    std::string body;
    for (const auto& [name, value] : fields) {
        // Escaping keeps '&' and '=' inside a value apart from the separators: a = "1 2" and b =
        // "x&y" become "a=1%202&b=x%26y".
        char* n = Lib().curl_easy_escape(nullptr, name.data(), int(name.size()));
        char* v = Lib().curl_easy_escape(nullptr, value.data(), int(value.size()));
        if (!body.empty())
            body += '&';
        body += n ? n : "";
        body += '=';
        body += v ? v : "";
        Lib().curl_free(n);
        Lib().curl_free(v);
    }
    return Start(url, &kForm, std::move(body));
}

std::shared_ptr<WebRequest> CurlWeb::PostBytes(const std::string& url, std::vector<uint8_t> body) {
    static const std::string kBytes = "application/octet-stream";
    return Start(url, &kBytes, std::string(body.begin(), body.end()));
}

// Never returns null: a request that cannot be sent comes back already finished, with its error
// set.
std::shared_ptr<WebRequest> CurlWeb::Start(const std::string& url, const std::string* contentType,
                                           std::string body) {
    auto t = std::make_shared<Transfer>();
    if (!engine_) {
        t->Finish(Lib().error, {});
        return t;
    }
    // Checked before any handle is made, so a refused address causes no network traffic.
    if (std::string why = Refusal(url); !why.empty()) {
        t->Finish(std::move(why), {});
        return t;
    }
    const NetSettings& s = engine_->settings;
    t->core = engine_->core;
    t->maxBytes = s.maxReplyBytes;
    t->easy = Lib().curl_easy_init();
    CURL* e = t->easy;
    // libcurl copies the address, but keeps bare pointers to the error buffer, the transfer, the
    // headers and the post body. Those live in the Transfer, which pending and then active hold
    // until Close.
    Lib().curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    Lib().curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect could lead to an address that Refusal has not seen.
    Lib().curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    // One connection per request: on a kept connection that dies with the
    // reply lost, libcurl sends the request again by itself, unseen by the
    // caller, whose retry is the player's to choose.
    Lib().curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
    Lib().curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
    // Keeps libcurl from using signals, which would reach the whole process from this thread.
    Lib().curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    Lib().curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    Lib().curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    Lib().curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    Lib().curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    Lib().curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    // Stops a reply by its announced size; OnBody counts the bytes of one that announces none.
    Lib().curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(s.maxReplyBytes));
    if (!s.extraCaFile.empty()) {
        Lib().curl_easy_setopt(e, CURLOPT_SSL_CTX_FUNCTION, &AddAuthority);
        // Points into the engine's settings, which outlive every transfer, and not into a local
        // copy.
        Lib().curl_easy_setopt(e, CURLOPT_SSL_CTX_DATA, s.extraCaFile.c_str());
    }
    if (contentType) {
        // Moved into place before its address is given to libcurl below.
        t->postBody = std::move(body);
        t->headers = Lib().curl_slist_append(nullptr, ("Content-Type: " + *contentType).c_str());
        // A server's "100 Continue" round trip would only add latency.
        t->headers = Lib().curl_slist_append(t->headers, "Expect:");
        Lib().curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
        Lib().curl_easy_setopt(e, CURLOPT_POST, 1L);
        Lib().curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->postBody.data());
        Lib().curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(t->postBody.size()));
    }
    {
        // Queueing hands the transfer over. The lock makes the fields written above visible to the
        // network thread, and from here on only that thread may use the easy handle.
        std::lock_guard lock(engine_->core->mu);
        engine_->core->pending.push_back(t);
    }
    // Without it the request could wait for the rest of the loop's 100 ms sleep.
    engine_->core->Wake();
    return t;
}

}  // namespace host::net
