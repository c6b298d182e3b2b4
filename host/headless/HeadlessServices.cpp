/*
 * Plays the part of a device's screen, services and network, so that an application can run from a
 * script. Each dialog, text or language ask is logged, then takes the oldest queued answer of its
 * kind, or goes to Unanswered when there is none. One mutex guards the logs and queues, and it is
 * released before a callback runs. Permission answers and size changes wait for a later frame,
 * whereas web requests are already finished when handed out.
 */
#include "host/headless/HeadlessServices.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "host/headless/AtomicFile.h"

namespace host::headless {

// The fullscreen flag changes at once, but the size waits for Tick. A second call before then
// replaces the size and starts the count again.
void HeadlessScreen::SetResolution(int width, int height, bool fullscreen) {
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        return;  // a size no screen has is ignored
    }
    pendingW_ = width;
    pendingH_ = height;
    pendingFrames_ = 2;
    fullscreen_ = fullscreen;
}

// The count runs 2, 1, 0: two calls return false and the third applies the size and returns true,
// on which the host resizes its renderer. -1 means nothing is pending.
bool HeadlessScreen::Tick() {
    if (pendingFrames_ < 0) {
        return false;
    }
    if (pendingFrames_-- > 0) {
        return false;
    }
    w_ = pendingW_;
    h_ = pendingH_;
    pendingFrames_ = -1;
    return true;
}

// Takes mu_, which is not recursive, so callers must not hold it; the asks below therefore record
// first and lock afterwards.
void ScriptedDevice::Record(std::string entry) {
    std::lock_guard lock(mu_);
    log_.push_back(std::move(entry));
}

void ScriptedDevice::AnswerDialog(int button) {
    std::lock_guard lock(mu_);
    dialogAnswers_.push_back(button);
}

void ScriptedDevice::AnswerFep(const FepResult& r) {
    std::lock_guard lock(mu_);
    fepAnswers_.push_back(r);
}

// Returns a copy made under the lock, so the caller can read it while other threads add entries.
std::vector<std::string> ScriptedDevice::Log() const {
    std::lock_guard lock(mu_);
    return log_;
}

std::vector<std::string> ScriptedDevice::DebugLines() const {
    std::lock_guard lock(mu_);
    return debug_;
}

void ScriptedDevice::DebugLog(const std::string& line) {
    std::lock_guard lock(mu_);
    debug_.push_back(line);
}

void ScriptedDevice::AnswerLanguage(const LanguageAnswer& a) {
    std::lock_guard lock(mu_);
    languageAnswers_.push_back(a);
}

void ScriptedDevice::SetUnansweredHandler(std::function<void(const std::string&)> h) {
    std::lock_guard lock(mu_);
    unanswered_ = std::move(h);
}

// Copies the handler out and calls it without the lock, so it may call back into the device. An
// answer it queues serves the next ask, since the current one has already missed the queue.
void ScriptedDevice::Unanswered(const std::string& kind, const std::string& title,
                                const std::string& text) {
    const std::string line =
        "unanswered " + kind + " ask: title \"" + title + "\", text \"" + text + "\"";
    std::function<void(const std::string&)> handler;
    {
        std::lock_guard lock(mu_);
        handler = unanswered_;
    }
    if (handler) {
        handler(line);
        return;
    }
    // Guessing an answer would let a test pass on a path it never meant to take.
    std::fprintf(stderr, "%s\n", line.c_str());
    std::abort();
}

int ScriptedDevice::ShowDialog(int /*type*/, const std::string& title, const std::string& message,
                               const std::vector<std::string>& /*buttons*/) {
    Record("dialog:" + title);
    {
        // This scope must end before Unanswered, which locks mu_ again.
        std::lock_guard lock(mu_);
        if (!dialogAnswers_.empty()) {
            const int a = dialogAnswers_.front();
            dialogAnswers_.pop_front();
            return a;
        }
    }
    Unanswered("message", title, message);
    // Dismissed, as a closed window is: a zero is no button, and a caller that
    // asks until it gets one would ask for ever while the run ends.
    return 2;
}

void ScriptedDevice::ShowToast(const std::string& text, int /*duration*/) {
    Record("toast:" + text);
}

FepResult ScriptedDevice::AskText(const TextAsk& ask) {
    Record("fep:" + ask.title);
    {
        std::lock_guard lock(mu_);
        textAsks_.push_back(ask);
        if (!fepAnswers_.empty()) {
            FepResult r = fepAnswers_.front();
            fepAnswers_.pop_front();
            return r;
        }
    }
    Unanswered("text input", ask.title, ask.text);
    return {false, ask.text};
}

std::vector<TextAsk> ScriptedDevice::TextAsks() const {
    std::lock_guard lock(mu_);
    return textAsks_;
}

std::vector<LanguageAsk> ScriptedDevice::LanguageAsks() const {
    std::lock_guard lock(mu_);
    return languageAsks_;
}

LanguageAnswer ScriptedDevice::AskLanguage(const LanguageAsk& ask) {
    Record("language");
    {
        std::lock_guard lock(mu_);
        languageAsks_.push_back(ask);
        if (!languageAnswers_.empty()) {
            LanguageAnswer a = languageAnswers_.front();
            languageAnswers_.pop_front();
            return a;
        }
    }
    std::string names;
    for (const std::string& n : ask.names)
        names += (names.empty() ? "" : ",") + n;
    Unanswered("language", "", names);
    return {};
}

void ScriptedDevice::Vibrate(std::span<const int64_t> /*patternMs*/) {
    Record("vibrate");
}

void ScriptedDevice::OpenUrl(const std::string& url) {
    Record("url:" + url);
}

void ScriptedDevice::OpenFolder(const std::string& path) {
    Record("folder:" + path);
}

void ScriptedDevice::SetPermission(const std::string& name, bool granted) {
    std::lock_guard lock(mu_);
    permissions_[name] = granted;
}

bool ScriptedDevice::HasPermission(const std::string& name) const {
    std::lock_guard lock(mu_);
    auto it = permissions_.find(name);
    // A name that was never set counts as granted, so a test has to name just the refusals.
    return it == permissions_.end() || it->second;
}

void ScriptedDevice::RequestPermission(const std::string& name, void (*answer)(void*, bool),
                                       void* ctx) {
    Record("permission:" + name);
    // Settled now: a SetPermission between request and delivery does not change this answer.
    // HasPermission locks mu_ itself, so it has to come before the lock.
    const bool ok = HasPermission(name);
    std::lock_guard lock(mu_);
    // The answer comes later, as from a system dialog, never inside the request.
    pending_.push_back({answer, ctx, ok});
}

void ScriptedDevice::DeliverPermissionAnswers() {
    std::vector<PendingAnswer> due;
    {
        std::lock_guard lock(mu_);
        // With the list swapped out, the callbacks run unlocked and may request again; such an
        // answer waits for the next delivery. A ctx must stay valid until its callback has run.
        due.swap(pending_);
    }
    for (const PendingAnswer& p : due) {
        if (p.answer) {
            p.answer(p.ctx, p.ok);
        }
    }
}

std::string ScriptedDevice::SaveCapture(const std::string& fileName,
                                        std::span<const uint8_t> bytes) {
    // Only the file name counts: a path in it cannot place the file elsewhere.
    std::string name = std::filesystem::path(fileName).filename().string();
    // "shots/a.png" keeps "a.png", while "shots/" and ".." leave no usable name and become
    // "capture.png".
    if (name.empty() || name == "." || name == "..") {
        name = "capture.png";
    }
    const std::string dir = dataPath_ + "/captures";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::string path = dir + "/" + name;
    WriteFileAtomic(path, bytes);
    Record("capture:" + path);
    return path;
}

void ScriptedDevice::CaptureScreenshot(const std::string& path) {
    Record("screenshot:" + path);
    // Without a writer the request is only logged. The host's writer just queues the path, so the
    // picture is not yet written on return.
    if (screenshot_) {
        screenshot_(path);
    }
}

namespace {

// A request that is finished from the start: an empty error string marks success, and nothing
// changes after construction, so one poll is enough.
class DoneRequest final : public WebRequest {
  public:
    DoneRequest(std::string error, std::vector<uint8_t> body)
        : error_(std::move(error)), body_(std::move(body)) {}
    bool IsDone() const override { return true; }
    std::string Error() const override { return error_; }
    std::vector<uint8_t> Bytes() const override { return body_; }

  private:
    std::string error_;
    std::vector<uint8_t> body_;
};

}  // namespace

// To the responder a GET looks the same as a POST without fields.
std::shared_ptr<WebRequest> OfflineWeb::Get(const std::string& url) {
    return Post(url, {});
}

std::shared_ptr<WebRequest> OfflineWeb::Post(
    const std::string& url, const std::vector<std::pair<std::string, std::string>>& fields) {
    if (!responder_) {
        return std::make_shared<DoneRequest>("network unavailable", std::vector<uint8_t>{});
    }
    // The responder runs inside this call. A std::exception becomes the request's error with an
    // empty body; anything else thrown reaches the caller.
    try {
        return std::make_shared<DoneRequest>("", responder_(url, fields));
    } catch (const std::exception& e) {
        return std::make_shared<DoneRequest>(e.what(), std::vector<uint8_t>{});
    }
}

std::shared_ptr<WebRequest> OfflineWeb::PostBytes(const std::string& url,
                                                  std::vector<uint8_t> body) {
    // The string is built from a range, so zero bytes are kept; an empty body still makes one
    // field, which tells it from a GET.
    return Post(url, {{std::string(), std::string(body.begin(), body.end())}});
}

void ScriptedDevice::SetBattery(BatteryInfo b) {
    std::lock_guard lock(mu_);
    battery_ = b;
}

BatteryInfo ScriptedDevice::Battery() const {
    std::lock_guard lock(mu_);
    return battery_;
}

void ScriptedDevice::SetSystemBarHeight(int h) {
    std::lock_guard lock(mu_);
    systemBarHeight_ = h;
}

int ScriptedDevice::SystemBarHeight() const {
    std::lock_guard lock(mu_);
    return systemBarHeight_;
}

void ScriptedDevice::SetParam(const std::string& key, std::string value) {
    std::lock_guard lock(mu_);
    params_[key] = std::move(value);
}

std::string ScriptedDevice::GetParam(const std::string& key) const {
    std::lock_guard lock(mu_);
    // Unlike operator[], find adds no entry; an unset key and one set to an empty value give the
    // same answer.
    auto it = params_.find(key);
    return it == params_.end() ? std::string() : it->second;
}

}  // namespace host::headless
