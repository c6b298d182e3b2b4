#pragma once
// Web requests (interface only: the HTTP client proper lives above the host).

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace host {

// One request in flight. Every call is cheap and safe from any thread.
class WebRequest {
  public:
    virtual ~WebRequest() = default;
    virtual bool IsDone() const = 0;                 // the reply or an error is in
    virtual std::string Error() const = 0;           // empty when it succeeded
    virtual std::vector<uint8_t> Bytes() const = 0;  // the reply body
    // Aborts a transfer still in flight (it then reports an error); nothing
    // after it is done.
    virtual void Dispose() {}
    std::string Text() const {  // the reply body as UTF-8
        auto b = Bytes();
        return std::string(b.begin(), b.end());
    }
};

// Starts requests; the transfer begins at once.
class Web {
  public:
    virtual ~Web() = default;
    virtual std::shared_ptr<WebRequest> Get(const std::string& url) = 0;  // a GET
    // A POST of form fields (name, value), URL-encoded by the host.
    virtual std::shared_ptr<WebRequest> Post(
        const std::string& url, const std::vector<std::pair<std::string, std::string>>& fields) = 0;
    // A POST of raw bytes (application/octet-stream).
    virtual std::shared_ptr<WebRequest> PostBytes(const std::string& url,
                                                  std::vector<uint8_t> body) = 0;
};

}  // namespace host
