#pragma once
// The HTTP client: one blocking exchange from a worker thread, its platform
// calls made on the UI thread, with the optional retry dialog, status check
// and split of the reply into length-prefixed blocks.
//
// Every calling thread gets a requester of its own and keeps the error of its
// latest request; a thread that never made one reads no error, never another
// thread's. Time-outs, polls and pauses run on real time: the host clock may
// be virtual and run ahead of any reply.

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/core/Exception.h"
#include "framework/core/JArray.h"
#include "framework/core/String.h"

namespace host {
class WebRequest;
}

namespace tovel::vanta::net {

using Blocks = std::vector<core::ByteArray>;

// A failure that carries a connection status; this client never raises it.
class ConnectionException : public core::IOException {
  public:
    explicit ConnectionException(core::String message, int32_t status = -1)
        : core::IOException(std::move(message)), status_(status) {}
    int32_t GetStatus() const noexcept { return status_; }
    const char* ClassName() const noexcept override { return "ConnectionException"; }

  private:
    int32_t status_;
};

// Timings of the exchange (settings; tests shorten them).
struct HttpSettings {
    static inline std::atomic<int32_t> timeoutMillis{60000};
    static inline std::atomic<int32_t> retryPauseMillis{500};
    static inline std::atomic<int32_t> pollMillis{10};
    static void Reset() {
        timeoutMillis = 60000;
        retryPauseMillis = 500;
        pollMillis = 10;
    }
};

class HttpObject {
  public:
    static constexpr int32_t HTTP_OK = 0;
    static constexpr int32_t HTTP_NG = -98;

    explicit HttpObject(bool retryEnable);
    virtual ~HttpObject();
    HttpObject(const HttpObject&) = delete;
    HttpObject& operator=(const HttpObject&) = delete;

    // POST of `send` (GET when null), with the retry dialog when offered.
    Blocks Connect(const core::String& url, const core::ByteArray& send, bool check, bool split);
    // The same with the end mark chosen for this request.
    Blocks Connect(const core::String& url, const core::ByteArray& send, bool check, bool split,
                   bool postMark);
    core::ByteArray Connect(const core::String& url, const core::ByteArray& send, bool check);

    int32_t GetErrorCode() const { return errorCode_; }
    // The server's text, else the default asking to check the network. Comes
    // from the server: screens draw it literally (TextLayout::Literal).
    core::String GetErrorText() const;
    core::String GetErrorText2() const {
        return errorTextOrg_.IsNull() ? core::String(u"") : errorTextOrg_;
    }
    core::String GetErrorUrl() const { return errorUrl_.IsNull() ? core::String(u"") : errorUrl_; }
    int32_t PopErrorCode();
    core::String PopErrorText();
    core::String PopErrorUrl();

    bool IsConnect() const;
    // Marks the requester and asks its request to abort; the exchange ends at
    // its next poll and disposes of the request itself, on the UI thread.
    void Interrupt();
    static core::String GetTimeStampParam();

    bool IsRetryEnable;

    // The reply step on bytes already received (check and split as asked);
    // sets the error fields on an error reply. Exposed for the fuzz target.
    Blocks ReadReply(const uint8_t* data, size_t n, bool check, bool split);

  private:
    Blocks Exchange(const core::String& url, const core::ByteArray& send, bool check, bool split,
                    bool postMark);
    void ReplyStep(bool check, bool split, Blocks& out);
    void Cleanup();

    mutable std::mutex mu_;  // guards http_ against Interrupt from other threads
    std::shared_ptr<host::WebRequest> http_;
    std::atomic<bool> interrupted_{false};
    core::String errorUrl_;
    int32_t errorCode_ = HTTP_OK;
    core::String errorText_;
    core::String errorTextOrg_;
    std::exception_ptr error_;
    bool askRetry_ = false;

    friend class Http;
    static inline std::atomic<int32_t> underWay_{0};
};

class Http {
  public:
    static constexpr int32_t HTTP_OK = HttpObject::HTTP_OK;
    static constexpr int32_t HTTP_NG = HttpObject::HTTP_NG;

    static Blocks Connect(const core::String& url, const core::ByteArray& send, bool check,
                          bool split);
    static Blocks Connect(const core::String& url, const core::ByteArray& send, bool check,
                          bool split, bool postMark);
    static core::ByteArray Connect(const core::String& url, const core::ByteArray& send,
                                   bool check);

    // The calling thread's latest request; 0 and "" for a thread without one.
    static int32_t GetErrorCode();
    // Comes from the server: screens draw it literally (TextLayout::Literal).
    static core::String GetErrorText();
    static core::String GetErrorText2();
    static core::String GetErrorUrl();
    static int32_t PopErrorCode();
    static core::String PopErrorText();
    static core::String PopErrorUrl();

    static void Interrupt();
    // Exchanges under way on all threads, from the request's start to its
    // reply or failure.
    static int32_t ExchangesUnderWay();
    static inline std::atomic<bool> IsRetryEnable{false};
    // The five host pairs, then "https://", while Config::HTTPS is on.
    static core::String GetHttpsUrl(const core::String& url);

    // The record list, for tests: its size, and back to empty.
    static int32_t RecordCount();
    static bool HasRecordOfThisThread();
    static void ResetForTest();

  private:
    static std::shared_ptr<HttpObject> Own();
};

}  // namespace tovel::vanta::net
