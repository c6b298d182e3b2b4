/*
 * Sends a GET or POST through the host's web interface and turns the reply into byte blocks.
 * Http::Connect finds or makes the calling thread's record, puts a new HttpObject in it and runs
 * the exchange; the static error getters later look up the same record, so they speak of the
 * asking thread's own last request. HttpObject::Connect repeats Exchange for as long as a failure
 * may be retried and the player agrees. Exchange starts and polls the request on the UI thread,
 * while the calling thread sleeps between polls. mu_ guards the request pointer, gLock the list of
 * records.
 */
#include "framework/net/Http.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "framework/app/AppHooks.h"
#include "framework/app/Dialog.h"
#include "framework/app/IApplication.h"
#include "framework/app/PluginLink.h"
#include "framework/core/ClockTime.h"
#include "framework/core/Config.h"
#include "framework/core/ConfigSettings.h"
#include "framework/core/EOFException.h"
#include "framework/core/HostContext.h"
#include "framework/core/JCalendar.h"
#include "framework/core/JThread.h"
#include "framework/core/Log.h"
#include "framework/core/StringUtil.h"
#include "framework/core/TovelException.h"
#include "framework/lang/Language.h"
#include "framework/net/UrlMask.h"
#include "host/api/Host.h"
#include "host/api/Web.h"

namespace tovel::vanta::net {

using core::ByteArray;
using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::ui::AppHooks;
using tovel::vanta::ui::Dialog;
using tovel::vanta::ui::IApplication;
using tovel::vanta::util::Language;
using tovel::vanta::util::Log;

namespace {

using Clock = std::chrono::steady_clock;

// Runs fn on the UI thread and waits; directly when there is no application.
template <class F>
void OnUi(F&& fn) {
    // The wait is essential: the functions passed in capture locals of the caller by reference.
    if (IApplication* app = IApplication::GetCurrentApp())
        app->RunOnUiThread(IApplication::Procedure(std::forward<F>(fn)), true);
    else
        fn();
}

// Real time, and an interrupt of the thread (its owner stopping it) ends it.
void SleepReal(int32_t ms) {
    java::lang::JThread::Sleep(ms);
}

ByteArray Utf8Bytes(std::string_view s) {
    return ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(s.data()), int32_t(s.size()));
}

String Pad2(int32_t v) {
    return v < 10 ? String(u"0") + String::FromUtf8(std::to_string(v))
                  : String::FromUtf8(std::to_string(v));
}

// Bytes a message window can show: UTF-8 with no control characters but
// line breaks and tabs. Anything else a server sends stays in the log.
bool IsText(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const uint8_t c = uint8_t(s[i]);
        if (c < 0x80) {
            if ((c < 0x20 && c != '\n' && c != '\r' && c != '\t') || c == 0x7F)
                return false;
            ++i;
            continue;
        }
        const size_t len = c >= 0xF0 && c <= 0xF4  ? 4
                           : c >= 0xE0             ? 3
                           : c >= 0xC2 && c < 0xE0 ? 2
                                                   : 0;
        if (len == 0 || i + len > s.size())
            return false;
        // The shift leaves just the data bits of the lead byte: 0x1F for two bytes, 0x0F for
        // three, 0x07 for four. For E3 81 82 the code point grows from 3 to 0xC1 to 0x3042.
        uint32_t cp = c & (0x7F >> len);
        for (size_t k = 1; k < len; ++k) {
            const uint8_t d = uint8_t(s[i + k]);
            if ((d & 0xC0) != 0x80)
                return false;
            cp = cp << 6 | (d & 0x3F);
        }
        // Overlong forms, surrogates and code points past the last one.
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

}  // namespace

// ---- HttpObject

HttpObject::HttpObject(bool retryEnable) : IsRetryEnable(retryEnable) {}

HttpObject::~HttpObject() {
    // A request left by a failed cleanup still holds a transfer: stop it.
    if (http_)
        http_->Dispose();
}

// With no text set, for instance after a timeout or before any failure, this gives the general
// hint about the connection. It is therefore no test for whether an error happened.
String HttpObject::GetErrorText() const {
    if (!errorText_.IsNull())
        return errorText_;
    if (Language::Japanese())
        return Language::TranslateText(String(u"通信を許可し電波状況<br>を確認して下さい"));
    return String(u"Make sure to allow connection to network and<br>check your signal quality.");
}

int32_t HttpObject::PopErrorCode() {
    const int32_t c = errorCode_;
    errorCode_ = HTTP_OK;
    return c;
}

String HttpObject::PopErrorText() {
    String t = GetErrorText();
    // Back to null, not to an empty string, so the next call gives the general hint.
    errorText_ = String();
    return t;
}

String HttpObject::PopErrorUrl() {
    String u = GetErrorUrl();
    errorUrl_ = String();
    return u;
}

bool HttpObject::IsConnect() const {
    std::lock_guard lock(mu_);
    return http_ != nullptr;
}

void HttpObject::Interrupt() {
    // The flag goes up before the request is disposed of. ReplyStep looks at it first, so the
    // broken-off transfer counts as interrupted and not as a network error that would offer a
    // retry. The pointer itself is left for the polling side to clear.
    interrupted_.store(true);
    std::lock_guard lock(mu_);
    if (http_)
        http_->Dispose();
}

String HttpObject::GetTimeStampParam() {
    core::Ref<java::util::JCalendar> cal = java::util::JCalendar::GetInstance();
    cal->SetTimeInMillis(util::ClockTime::GetTime());
    using java::util::JCalendar;
    return core::StringBuilder()
        .Append(u"_ts=")
        .Append(cal->Get(JCalendar::YEAR))
        .Append(Pad2(cal->Get(JCalendar::MONTH) + 1))
        .Append(Pad2(cal->Get(JCalendar::DAY_OF_MONTH)))
        .Append(Pad2(cal->Get(JCalendar::HOUR_OF_DAY)))
        .Append(Pad2(cal->Get(JCalendar::MINUTE)))
        .Append(Pad2(cal->Get(JCalendar::SECOND)))
        .ToString();
}

ByteArray HttpObject::Connect(const String& url, const ByteArray& send, bool check) {
    Blocks b = Connect(url, send, check, false);
    return b.empty() ? ByteArray(0) : b[0];
}

Blocks HttpObject::Connect(const String& url, const ByteArray& send, bool check, bool split) {
    return Connect(url, send, check, split, Config::POST_MARK);
}

Blocks HttpObject::Connect(const String& url, const ByteArray& send, bool check, bool split,
                           bool postMark) {
    int32_t shown = 0;
    for (;;) {
        try {
            return Exchange(url, send, check, split, postMark);
        } catch (...) {
            // Exchange decides this anew in each attempt. Only a timeout or a transport error can
            // set it, and only with IsRetryEnable on; an error sent by the server goes straight to
            // the caller.
            if (!askRetry_)
                throw;
        }
        // No pause before the first dialog; from the second failure on, one keeps the next dialog
        // from appearing at once.
        if (shown > 0)
            SleepReal(HttpSettings::retryPauseMillis.load());
        const bool ja = Language::Japanese();
        const String title = ja ? String(u"接続確認") : String(u"Connection");
        const String text =
            ja ? String(
                     u"ネットワーク接続に失敗しました。\n電波が無いか、通信が許可されていない可能性"
                     u"があります。")
               : String(
                     u"Failure to network connection. \nOr radio waves do not, there is a "
                     u"possibility that the communication is not permitted.");
        // The dialog runs after the handler has ended, so the exception is kept in a pointer for
        // the rethrow. ReplyStep stores error_ before it allows a retry, so this is the failure of
        // the current attempt.
        std::exception_ptr failure = error_ ? error_ : std::current_exception();
        // In this mode the dialog only informs: there is no retry, and the failure is passed on
        // once Show returns.
        if (Config::GUI_DIALOG) {
            core::Ref<Dialog> d = core::New<Dialog>(Dialog::DIALOG_ERROR, title);
            d->SetText(text);
            d->Show();
            std::rethrow_exception(failure);
        }
        core::Ref<Dialog> d = core::New<Dialog>(Dialog::DIALOG_YESNO, title);
        d->SetText(text);
        d->SetButtons(util::StringUtil::Split(ja ? String(u"再接続,中止") : String(u"Retry,Cancel"),
                                              String(u",")));
        const int32_t answer = d->Show();
        ++shown;
        if (answer != Dialog::BUTTON_YES)
            std::rethrow_exception(failure);
    }
}

Blocks HttpObject::Exchange(const String& urlIn, const ByteArray& send, bool check, bool split,
                            bool postMark) {
    // Cleared first, so a mark left by the previous attempt cannot trigger another dialog.
    askRetry_ = false;
    // Answered on the spot without a transfer. The block holds the whole text, its "OK" line
    // included, whatever check says, because ReadReply is not involved.
    if (!urlIn.IsNull() && urlIn.Contains(String(u"get_score.php")))
        return {Utf8Bytes("OK\n0,0")};
    // The counter drops on every way out, exceptions included. Time spent in the retry dialog is
    // not counted, since Exchange has returned by then.
    struct UnderWay {
        UnderWay() { ++underWay_; }
        ~UnderWay() { --underWay_; }
    } underWay;
    errorText_ = String();
    interrupted_.store(false);
    errorCode_ = HTTP_OK;
    errorUrl_ = String();
    errorTextOrg_ = String();
    error_ = nullptr;

    String url = urlIn.IsNull() ? String(u"") : urlIn;
    // "a.php" becomes "a.php?_ts=..." and "a.php?x=1" becomes "a.php?x=1&_ts=...". A retry gets a
    // fresh stamp.
    url = url + (url.Contains(String(u"?")) ? u"&" : u"?") + GetTimeStampParam();
    if (Config::TRACE_URL && Config::PRINT)
        Log::Println(String(u"[URL] ") + MaskUrl(url));
    std::vector<uint8_t> body;
    // Only null selects GET; an array of zero bytes is still posted, and with postMark on it
    // carries the four mark bytes alone.
    const bool post = !send.IsNull();
    if (post) {
        body.assign(send.begin(), send.end());  // the caller's array stays as it is
        if (postMark)
            body.insert(body.end(), {0x49, 0x96, 0x02, 0xD2});
    }
    // The steady clock keeps the timeout unaffected by changes to the device's time. The span
    // includes the wait for the UI thread to start the request.
    const auto start = Clock::now();
    Blocks blocks;
    try {
        if (!Config::INTERNET)
            throw core::Exception(
                String(u"インターネット通信は無効です！。Config.INTERNETを確認してください。"));
        url = Http::GetHttpsUrl(url);
        const std::string target = url.ToUtf8();
        OnUi([&] {
            host::Web& web = core::HostContext::Require().GetWeb();
            // The body may be moved away because each attempt builds its own from the caller's
            // array.
            auto r = post ? web.PostBytes(target, std::move(body)) : web.Get(target);
            std::lock_guard lock(mu_);
            http_ = std::move(r);
        });
        // The last poll reads the reply and disposes of the request in the
        // same visit to the UI thread: each visit costs a frame.
        for (bool finished = false; !finished;) {
            OnUi([&] {
                {
                    std::lock_guard lock(mu_);
                    // A finished request is tested before the time limit, so a reply that is there
                    // at this poll is read even when the limit has passed.
                    if (!http_ || interrupted_.load() || http_->IsDone()) {
                        finished = true;
                    } else if (Clock::now() - start >=
                               std::chrono::milliseconds(HttpSettings::timeoutMillis.load())) {
                        http_->Dispose();
                        // The null pointer is the signal for a timeout: ReplyStep finds no request
                        // and records that error.
                        http_ = nullptr;
                        finished = true;
                    }
                }
                if (!finished)
                    return;
                // Called outside the block above because ReplyStep takes mu_ itself.
                ReplyStep(check, split, blocks);
                std::lock_guard lock(mu_);
                if (http_)
                    http_->Dispose();
                http_ = nullptr;
            });
            if (!finished)
                SleepReal(HttpSettings::pollMillis.load());
        }
        // ReplyStep stores its failure instead of throwing it inside the UI-thread call; it is
        // raised here, on the thread that asked.
        if (error_)
            std::rethrow_exception(error_);
    } catch (...) {
        errorUrl_ = url;
        // A code parsed from the reply is kept. Failures without one, such as a timeout, get
        // HTTP_NG, so the code does not read as success after an exception.
        if (errorCode_ == HTTP_OK)
            errorCode_ = HTTP_NG;
        Cleanup();
        throw;
    }
    Cleanup();
    return blocks;
}

void HttpObject::Cleanup() {
    // After a normal last poll the pointer is already null, which saves a further visit to the UI
    // thread. The rest is for an exchange broken off in between.
    if (!IsConnect())
        return;
    try {
        OnUi([&] {
            std::lock_guard lock(mu_);
            if (http_)
                http_->Dispose();
            http_ = nullptr;
        });
    } catch (...) {
        // a failed dispose changes nothing for the caller
    }
}

void HttpObject::ReplyStep(bool check, bool split, Blocks& out) {
    std::shared_ptr<host::WebRequest> r;
    {
        std::lock_guard lock(mu_);
        // The copied pointer keeps the request alive while it is read, without holding mu_ during
        // that time.
        r = http_;
    }
    // The order matters: an interrupt may also leave a transport error behind, and it must win
    // because it never offers a retry.
    if (interrupted_.load()) {
        error_ = std::make_exception_ptr(core::ThreadInterruptedException(String(u"interrupted")));
        askRetry_ = false;
        return;
    }
    if (!r) {
        error_ = std::make_exception_ptr(core::IOException(String(u"timeout")));
        askRetry_ = IsRetryEnable;
        return;
    }
    if (std::string e = r->Error(); !e.empty()) {
        error_ = std::make_exception_ptr(core::IOException(String::FromUtf8(e)));
        askRetry_ = IsRetryEnable;
        return;
    }
    const std::vector<uint8_t> bytes = r->Bytes();
    try {
        out = ReadReply(bytes.data(), bytes.size(), check, split);
    } catch (...) {
        // The retry mark stays off here, so an error answer or a malformed reply is not sent
        // again.
        error_ = std::current_exception();
    }
}

Blocks HttpObject::ReadReply(const uint8_t* data, size_t n, bool check, bool split) {
    size_t pos = 0;
    if (check) {
        if (n < 2)
            throw core::IOException(String(u"response ") + String::FromUtf8(std::to_string(n)) +
                                    u" bytes");
        // Skips the status and the character after it. "OK\nabc" gives the block "abc"; a bare
        // "OK" has no third byte and gives an empty payload.
        pos = n > 2 ? 3 : 2;
        if (data[0] != 'O' || data[1] != 'K') {
            errorTextOrg_ =
                String::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), n));
            const String rest = String::FromUtf8(
                std::string_view(reinterpret_cast<const char*>(data + pos), n - pos));
            // "NG\n12\nfull|today" gives code 12 and the text "full" and "today" on two lines.
            // Parts after the second are dropped here, but errorTextOrg_ holds the whole reply.
            core::JArray<String> parts = util::StringUtil::Split(rest, String(u"\n"));
            bool parsed = false;
            if (parts.size() >= 1) {
                const std::string code = parts[0].Trim().ToUtf8();
                char* end = nullptr;
                // strtol reports overflow through errno and does not clear it on success, so an
                // old value would spoil the test. An empty first line is kept from strtol, as it
                // would otherwise pass for code 0; the range test matters where long is wider than
                // 32 bits.
                errno = 0;
                const long v = code.empty() ? 0 : std::strtol(code.c_str(), &end, 10);
                if (!code.empty() && end && *end == '\0' && errno == 0 && v >= INT32_MIN &&
                    v <= INT32_MAX) {
                    errorCode_ = int32_t(v);
                    parsed = true;
                    if (parts.size() >= 2)
                        errorText_ = parts[1].Trim().Replace(u'|', u'\n');
                }
            }
            if (!parsed) {
                errorCode_ = HTTP_NG;
                // Without a leading number the whole rest becomes the message. Angle brackets turn
                // into round ones and line breaks into blanks: "<b>x</b>" is shown as "(b)x(/b)".
                errorText_ = rest.Replace(u'<', u'(').Replace(u'>', u')').Replace(u'\n', u' ');
            }
            // A reply that is not text is no message for the player.
            if (!IsText(std::string_view(reinterpret_cast<const char*>(data + pos), n - pos))) {
                if (Config::PRINT)
                    Log::Println(String(u"Http\t\t[error] a reply that is not text: ") +
                                 String::FromUtf8(std::to_string(n)) + u" bytes");
                // Only the text is replaced; a code parsed above stays.
                errorText_ = Language::TranslateText(String(u"サーバーエラーが発生しました。"));
            }
            if (Config::PRINT)
                Log::Println(String(u"Http\t\t[error]") +
                             String::FromUtf8(std::to_string(errorCode_)) + u":" + errorText_);
            throw util::TovelException(String(u"http error"), errorText_, nullptr);
        }
    }
    Blocks blocks;
    if (!split) {
        // Without splitting there is exactly one block, empty when nothing follows the status.
        if (pos < n)
            blocks.push_back(ByteArray::CopyOf(data + pos, int32_t(n - pos)));
        else
            blocks.push_back(ByteArray(0));
        return blocks;
    }
    // Each block is a 4-byte length, highest byte first, and that many bytes: 00 00 00 02 41 42
    // gives the one block "AB". A length of 0 gives an empty block, and an empty payload gives no
    // blocks at all. One to three bytes left over count as a cut-off reply.
    while (pos < n) {
        if (n - pos < 4)
            throw core::EndOfStreamException();
        const uint32_t len = uint32_t(data[pos]) << 24 | uint32_t(data[pos + 1]) << 16 |
                             uint32_t(data[pos + 2]) << 8 | uint32_t(data[pos + 3]);
        pos += 4;
        // A length is checked against what is left before anything is made.
        if (int32_t(len) < 0 || len > n - pos)
            throw core::EndOfStreamException();
        blocks.push_back(ByteArray::CopyOf(data + pos, int32_t(len)));
        pos += len;
    }
    return blocks;
}

// ---- Http

namespace {

// Ties a thread to its latest request. The HttpObject stays after the request has ended so that
// its error can still be asked for; connect is true only while the request runs.
struct Record {
    std::thread::id thread;
    std::shared_ptr<HttpObject> http;
    bool connect = false;
};

std::mutex gLock;
std::vector<std::shared_ptr<Record>> gRecords;  // most recently used first

std::shared_ptr<Record> Begin() {
    std::lock_guard lock(gLock);
    const auto self = std::this_thread::get_id();
    auto it = std::find_if(gRecords.begin(), gRecords.end(),
                           [&](const auto& r) { return r->thread == self; });
    std::shared_ptr<Record> rec;
    if (it != gRecords.end()) {
        rec = *it;
        gRecords.erase(it);
        gRecords.insert(gRecords.begin(), rec);
    } else {
        rec = std::make_shared<Record>();
        rec->thread = self;
        gRecords.insert(gRecords.begin(), rec);
        // The 21st record pushes out the idle one used longest ago, searching from the back.
        // Running ones are passed over so that Interrupt can still find them. A thread whose
        // record is gone gets the getters' default answers.
        if (gRecords.size() >= 21) {
            for (size_t i = gRecords.size(); i-- > 0;) {
                if (!gRecords[i]->connect) {
                    gRecords.erase(gRecords.begin() + std::ptrdiff_t(i));
                    break;
                }
            }
        }
    }
    // A new object for each request, so no error state carries over from the thread's previous
    // one.
    rec->http = std::make_shared<HttpObject>(Http::IsRetryEnable.load());
    rec->connect = true;
    return rec;
}

void End(const std::shared_ptr<Record>& rec) {
    std::lock_guard lock(gLock);
    // Other threads may have moved ahead during the exchange, so the record goes to the front
    // again. It can also be absent after ResetForTest, and is then not put back.
    auto it = std::find(gRecords.begin(), gRecords.end(), rec);
    if (it != gRecords.end()) {
        gRecords.erase(it);
        gRecords.insert(gRecords.begin(), rec);
    }
    rec->connect = false;
}

void ToastOnUiThread(const String& url) {
    if (!Config::DEBUG)
        return;
    IApplication* app = IApplication::GetCurrentApp();
    if (!app || !app->CheckUiThread())
        return;
    const String text =
        String(u"UIスレッドで通信が行われました。\niOS版ではフリーズします。\n") + MaskUrl(url);
    // Queued without waiting, so the text is captured by value: this function may have returned
    // before the toast appears.
    app->RunOnUiThread(IApplication::Procedure([text] { AppHooks::Plugin().ShowToast(text, 1); }),
                       false);
}

}  // namespace

std::shared_ptr<HttpObject> Http::Own() {
    std::lock_guard lock(gLock);
    const auto self = std::this_thread::get_id();
    for (const auto& r : gRecords)
        if (r->thread == self)
            return r->http;
    return nullptr;
}

Blocks Http::Connect(const String& url, const ByteArray& send, bool check, bool split) {
    return Connect(url, send, check, split, Config::POST_MARK);
}

Blocks Http::Connect(const String& url, const ByteArray& send, bool check, bool split,
                     bool postMark) {
    ToastOnUiThread(url);
    std::shared_ptr<Record> rec = Begin();
    std::shared_ptr<HttpObject> http = rec->http;
    // End must run on both ways out. A record left marked as connected would never be dropped from
    // the list, and Interrupt would keep reaching for it.
    try {
        Blocks b = http->Connect(url, send, check, split, postMark);
        End(rec);
        return b;
    } catch (...) {
        End(rec);
        throw;
    }
}

ByteArray Http::Connect(const String& url, const ByteArray& send, bool check) {
    Blocks b = Connect(url, send, check, false);
    return b.empty() ? ByteArray(0) : b[0];
}

// A thread with no record gets 0 here and an empty string from the text getters, so an error has
// to be asked for on the thread that made the request.
int32_t Http::GetErrorCode() {
    auto h = Own();
    return h ? h->GetErrorCode() : 0;
}
String Http::GetErrorText() {
    auto h = Own();
    return h ? h->GetErrorText() : String(u"");
}
String Http::GetErrorText2() {
    auto h = Own();
    return h ? h->GetErrorText2() : String(u"");
}
String Http::GetErrorUrl() {
    auto h = Own();
    return h ? h->GetErrorUrl() : String(u"");
}
int32_t Http::PopErrorCode() {
    auto h = Own();
    return h ? h->PopErrorCode() : 0;
}
String Http::PopErrorText() {
    auto h = Own();
    return h ? h->PopErrorText() : String(u"");
}
String Http::PopErrorUrl() {
    auto h = Own();
    return h ? h->PopErrorUrl() : String(u"");
}

void Http::Interrupt() {
    // Reaches the running requests of all threads. gLock is held while each object takes its mu_,
    // so code holding mu_ must not wait for gLock.
    std::lock_guard lock(gLock);
    for (const auto& r : gRecords) {
        if (!r->connect)
            continue;
        // An exception from one request does not keep the others from being interrupted.
        try {
            r->http->Interrupt();
        } catch (...) {
        }
    }
}

int32_t Http::ExchangesUnderWay() {
    return HttpObject::underWay_.load();
}

String Http::GetHttpsUrl(const String& url) {
    if (!Config::HTTPS || url.IsNull())
        return url;
    String out = url;
    for (const auto& [from, to] : common::cfg::BuildSettings().httpsHostPairs)
        if (!String::IsNullOrEmpty(from))
            out = out.Replace(from, to.IsNull() ? String(u"") : to);
    return out.Replace(String(u"http://"), String(u"https://"));
}

int32_t Http::RecordCount() {
    std::lock_guard lock(gLock);
    return int32_t(gRecords.size());
}

bool Http::HasRecordOfThisThread() {
    return Own() != nullptr;
}

void Http::ResetForTest() {
    std::lock_guard lock(gLock);
    gRecords.clear();
    IsRetryEnable = false;
}

}  // namespace tovel::vanta::net
