// The request road: the automatic login before a request, the requester of
// the calling thread, the duties after it, and the queue of background
// requests that wait in the service save until the server takes them.

#include <algorithm>

#include "framework/core/ClockTime.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Log.h"
#include "framework/net/ServiceStream.h"
#include "framework/net/TovelBase.h"
#include "framework/net/UrlMask.h"

namespace tovel::vanta::net {

using core::ByteArray;
using core::String;
using tovel::vanta::util::Log;

namespace {

// Ages are counted by whole-number division with this value, so a request queued 47 hours ago is 1
// day old.
constexpr int64_t kDayMillis = 86400000;

}  // namespace

// ---- connection objects

TovelBase::ConnectObject::ConnectObject(TovelBase& kb)
    : HttpObject(false), thread_(std::this_thread::get_id()), base_(&kb) {
    // The object carries the id of the thread that builds it, and HttpConnect finds it in
    // connects_ by that id. Because other threads walk the list meanwhile, joining it needs
    // connectsLock_.
    std::lock_guard lock(kb.connectsLock_);
    kb.connects_.push_back(this);
    listed_ = true;
}

TovelBase::ConnectObject::~ConnectObject() {
    Dispose();
}

// Leaves the list once: listed_ is read and cleared under the same lock, so the destructor's call
// after an explicit Dispose does nothing.
void TovelBase::ConnectObject::Dispose() {
    std::lock_guard lock(base_->connectsLock_);
    if (!listed_)
        return;
    auto& list = base_->connects_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    listed_ = false;
}

// Call this on the thread that will send. HttpConnect on another thread will not find the object
// and falls back to Http::Connect.
std::shared_ptr<TovelBase::ConnectObject> TovelBase::ReadyConnection() {
    return std::make_shared<ConnectObject>(*this);
}

// ---- sending

Blocks TovelBase::HttpConnect(const String& url, const ByteArray& send, bool check, bool split) {
    // While batching is on, the batch may answer the request itself. If it leaves answered false,
    // the request goes out below in the ordinary way.
    if (IsConnectBatching()) {
        bool answered = false;
        Blocks r = RegistConnectBatching(url, send, check, split, answered);
        if (answered)
            return r;
    }
    ConnectObject* own = nullptr;
    {
        // The lock covers the search alone and is released before the request, so a slow server
        // does not keep other threads from registering or disposing.
        std::lock_guard lock(connectsLock_);
        const std::thread::id me = std::this_thread::get_id();
        for (ConnectObject* c : connects_) {
            if (c->thread_ == me) {
                own = c;
                break;
            }
        }
    }
    // Only the owning thread disposes of its object, so it outlives this call.
    if (own)
        return own->Connect(url, send, check, split);
    return Http::Connect(url, send, check, split);
}

ByteArray TovelBase::HttpConnect(const String& url, const ByteArray& send, bool check) {
    Blocks r = HttpConnect(url, send, check, false);
    return r.empty() ? ByteArray() : r[0];
}

// Runs in a fixed order: login if needed, then the request, then Connected. With autoLogin false
// both the login and the duties are skipped. A null cgi sends no request, yet the duties still
// run. An exception from the request passes to the caller before Connected is reached.
Blocks TovelBase::Connect(const String& cgi, const ByteArray& send, bool split, bool autoLogin) {
    TovelBase* kb = GetInstance();
    if (autoLogin && !cgi.IsNull() && !OfflineMode() && !kb->IsLogin())
        kb->ConnectLogin(false, false);
    Blocks result;
    if (!cgi.IsNull())
        result = kb->HttpConnect(MakeUrl(*kb, cgi, send), send, true, split);
    if (!OfflineMode() && autoLogin)
        kb->Connected(cgi, send, split);
    return result;
}

// Uses the automatic login and the duties, and hands back the first block, or a default ByteArray
// when the reply has none.
ByteArray TovelBase::Connect(const String& cgi, const ByteArray& send) {
    Blocks r = Connect(cgi, send, false, true);
    return r.empty() ? ByteArray() : r[0];
}

// Runs once the request has its reply. Registration, counters and queue each have their own try,
// so a standard exception in one neither stops the others nor costs the caller that reply.
void TovelBase::Connected(const String& /*cgi*/, const ByteArray& /*send*/, bool /*split*/) {
    // A new push token is registered once; a failure leaves it to the next request.
    if (PushState() == 1) {
        const String token = PushToken();
        String known;
        {
            // The known id is copied out so that gcmLock_ is not held during the registration
            // request below. gcmId_ takes the new token after that request has returned, which is
            // what makes a failed one come round again.
            std::lock_guard lock(gcmLock_);
            known = gcmId_;
        }
        if (!String::IsNullOrEmpty(token) && token != known) {
            try {
                ConnectNotificationRegist(token);
                std::lock_guard lock(gcmLock_);
                gcmId_ = token;
            } catch (const std::exception& e) {
                Log::Info(String(u"[TovelBase.Connected] push token"), &e);
            }
        }
    }
    try {
        ConnectAccessCounter();
    } catch (const std::exception& e) {
        Log::Print(String(u"[TovelBase.Connected] counters: ") + core::ExceptionText(e));
    }
    try {
        ExecuteConnectTask();
    } catch (const std::exception& e) {
        Log::Print(String(u"[TovelBase.Connected] queue: ") + core::ExceptionText(e));
    }
}

// ---- the queue

void TovelBase::ConnectTask::Serialize(ServiceWriter& out) const {
    // The order and widths here must match Deserialize field by field, since nothing in the data
    // names them.
    out.Str(url_ ? url_->Get() : String());
    // The flag keeps a null body apart from an empty one, which a length of zero alone could not
    // do.
    out.I8(send_.IsNull() ? 0 : 1);
    if (!send_.IsNull())
        out.Bytes(send_);
    out.I64(time_);
    out.I8(count_);
    out.I8(dayMax_);
    out.I8(countMax_);
}

// Reads what Serialize wrote and throws on a null address or a body flag other than 0 and 1. Load
// calls this before it changes the object, so a throw here leaves the current queue in place.
TovelBase::ConnectTask TovelBase::ConnectTask::Deserialize(ServiceReader& in) {
    ConnectTask t;
    const String url = in.Str();
    if (url.IsNull())
        throw core::IOException(String(u"a queued request without an address"));
    t.url_ = core::New<util::SecureString>(url);
    const int32_t hasBody = in.I8();
    if (hasBody != 0 && hasBody != 1)
        throw core::IOException(String(u"a queued request's body flag is damaged"));
    if (hasBody == 1) {
        t.send_ = in.Bytes();
        if (t.send_.IsNull())
            t.send_ = ByteArray(0);
    }
    t.time_ = in.I64();
    t.count_ = in.I8();
    t.dayMax_ = in.I8();
    t.countMax_ = in.I8();
    return t;
}

// Sends nothing itself: the request waits until ExecuteConnectTask takes it. For count and day, -1
// means no limit. With count 3 a request that keeps failing is tried three times: it is kept at
// count_ 1 and 2 and dropped at 3.
void TovelBase::ConnectAsync(const String& cgi, const ByteArray& send, int32_t count, int32_t day) {
    if (cgi.IsNull())
        return;
    TovelBase* kb = GetInstance();
    ConnectTask t;
    t.url_ = core::New<util::SecureString>(MakeUrl(*kb, cgi, send));
    // The body is copied, so the caller may reuse its buffer while the request waits.
    t.send_ = send.IsNull() ? ByteArray() : ByteArray::CopyOf(send.data(), send.size());
    // Both limits are saved as one signed byte, hence the cap: 200 becomes 100, while -1 passes
    // unchanged.
    t.dayMax_ = std::min(day, 100);
    t.countMax_ = std::min(count, 100);
    t.time_ = util::ClockTime::GetTime();
    t.count_ = 0;
    // Under the list's lock: a run may be taking tasks off it meanwhile.
    std::lock_guard lock(kb->taskListLock_);
    kb->connectTaskList_.push_back(std::move(t));
}

int32_t TovelBase::GetAsyncConnectNum() {
    std::lock_guard lock(taskListLock_);
    return int32_t(connectTaskList_.size());
}

// Returns a copy, so the caller can walk it without the lock while the queue changes.
std::vector<TovelBase::ConnectTask> TovelBase::GetConnectTasks() {
    std::lock_guard lock(taskListLock_);
    return connectTaskList_;
}

String TovelBase::MaskUserId(const String& url) {
    return MaskUrl(url);
}

// Sends from the front until the queue is empty or a send fails; a failure is thrown on to the
// caller. Nothing is sent before login_ is set.
void TovelBase::ExecuteConnectTask() {
    if (!login_)
        return;
    // Held for the whole run, so two threads cannot send the same front request. The sends use
    // HttpConnect, because Connect would call Connected and come back here with this lock already
    // taken.
    std::lock_guard run(ExecuteConnectTask_Lock);
    while (true) {
        ConnectTask task;
        {
            std::lock_guard lock(taskListLock_);
            if (connectTaskList_.empty())
                return;
            // The task stays in the list while it is sent, so a save made
            // meanwhile still holds it.
            ++connectTaskList_.front().count_;
            task = connectTaskList_.front();
        }
        // The id is added to this local text and not to the queued address, so a later attempt
        // asks GetUserId again.
        String url = task.url_->Get();
        // The peer reads the plain id; it never reaches a log (MaskUserId).
        if (!url.Contains(String(u"&userid=")))
            url = url + u"&userid=" + GetUserId();
        // The list lock is free during the send, so the list may have grown or been replaced by
        // Load. The task is therefore found again by its address object, not by position; two
        // requests with equal text remain distinct.
        auto same = [&](const ConnectTask& t) { return t.url_.get() == task.url_.get(); };
        try {
            HttpConnect(url, task.send_, true);
        } catch (...) {
            // The error code sits with whichever object sent the request: this thread's own
            // connection if it has one, otherwise the base.
            int32_t code = Http::GetErrorCode();
            {
                std::lock_guard lock(connectsLock_);
                for (ConnectObject* c : connects_)
                    if (c->thread_ == std::this_thread::get_id())
                        code = c->GetErrorCode();
            }
            std::lock_guard lock(taskListLock_);
            auto it = std::find_if(connectTaskList_.begin(), connectTaskList_.end(), same);
            if (it != connectTaskList_.end()) {
                // A kept request moves to the back, so the next run starts with a different one
                // and a single bad request does not block the rest.
                ConnectTask t = *it;
                connectTaskList_.erase(it);
                bool keep = true;
                // Maintenance does not use up an attempt: the increment made before the send is
                // undone, and the request is kept whatever its limits say.
                if (code == ErrorCode::ERROR_MAINTENANCE) {
                    --t.count_;
                } else {
                    // Both limits must hold. With dayMax_ 2, a failure after 47 hours gives days 1
                    // and keeps the request; after 48 hours it gives 2 and drops it.
                    const int64_t days = (util::ClockTime::GetTime() - t.time_) / kDayMillis;
                    keep = (t.dayMax_ == -1 || days < t.dayMax_) &&
                           (t.countMax_ == -1 || t.count_ < t.countMax_);
                }
                if (keep)
                    connectTaskList_.push_back(std::move(t));
                if (tovel::common::cfg::Config::PRINT)
                    Log::Print(String(std::u16string_view(
                                   keep ? u"[TovelBase] queued request kept: "
                                        : u"[TovelBase] queued request dropped: ")) +
                               MaskUserId(url));
            }
            // Ends the run, leaving the remaining requests for the next call.
            throw;
        }
        bool removed = false;
        {
            std::lock_guard lock(taskListLock_);
            auto it = std::find_if(connectTaskList_.begin(), connectTaskList_.end(), same);
            if (it != connectTaskList_.end()) {
                connectTaskList_.erase(it);
                removed = true;
            }
        }
        // The saved copy loses the task at once: a copy still holding it
        // would send it again on the next start.
        if (removed) {
            // Called with taskListLock_ released, because Write takes that lock. A failed save is
            // just logged, since the request itself has been delivered.
            try {
                Save();
            } catch (const std::exception& e) {
                Log::Print(String(u"[TovelBase] queue save: ") + core::ExceptionText(e));
            }
        }
    }
}

// Runs on the calling thread and returns when the run ends. Exceptions stop here; by then the
// failed request has been put back or dropped.
void TovelBase::ExecuteAsyncConnects() {
    try {
        GetInstance()->ExecuteConnectTask();
    } catch (...) {
    }
}

}  // namespace tovel::vanta::net
