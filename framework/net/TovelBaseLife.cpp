// The service's lifecycle: set-up from the service save, the start-up
// processes with the login, the access counters, the deferred saves and the
// switches that govern networking.

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <limits>
#include <thread>

#include "framework/app/AppHooks.h"
#include "framework/app/Dialog.h"
#include "framework/app/IApplication.h"
#include "framework/core/ClockTime.h"
#include "framework/core/Config.h"
#include "framework/core/ConfigSettings.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/core/JLocale.h"
#include "framework/core/Log.h"
#include "framework/lang/Language.h"
#include "framework/net/ServiceText.h"
#include "framework/net/TovelBase.h"
#include "framework/resource/PlayerPrefs.h"
#include "host/api/Device.h"
#include "host/api/Host.h"

namespace tovel::vanta::net {

using core::ByteArray;
using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::ui::Dialog;
using tovel::vanta::util::Log;
using tovel::vanta::util::PlayerPrefs;

// One switch for all instances. The request methods test it and return early, and Init sets it
// through SetOfflineMode when no service host is configured.
std::atomic<bool> TovelBase::offlineMode_{false};

namespace {

// Guards the creation and the reset of Dummy(); gInstance is atomic and needs no lock.
std::mutex& InstanceLock() {
    static std::mutex m;
    return m;
}
// Does not own the service: SetInstance stores the caller's pointer and the destructor only clears
// it.
std::atomic<TovelBase*> gInstance{nullptr};
// Owns the service that GetInstance falls back to while none is set.
std::unique_ptr<TovelBase>& Dummy() {
    static std::unique_ptr<TovelBase> d;
    return d;
}

// A nonzero replay mode counts as a debug build too, which affects the choice of servers in Init
// and the account type in ConnectLogin.
bool DebugBuild() {
    return Config::DEBUG || core::Hooks::Get().actionReplayMode() != 0;
}

// A null buttons array leaves the dialog's own buttons. Besides the button constants callers must
// expect -1, which Init treats as an answer that comes later.
int32_t ShowDialog(int32_t type, const String& text, const core::JArray<String>& buttons = {}) {
    core::Ref<Dialog> d = core::New<Dialog>(type, String(u"ﾒｯｾｰｼﾞ"));
    d->SetText(text);
    if (!buttons.IsNull())
        d->SetButtons(buttons);
    return d->Show();
}

// Called from the service's thread: the forms and the application's end
// belong to the UI thread, which may already be gone at quitting.
void EndApplication() {
    ui::IApplication* app = ui::IApplication::GetCurrentApp();
    if (!app)
        return;
    try {
        app->RunOnUiThread(
            [app] {
                if (ui::FormManagerLink* fm = ui::AppHooks::Get().formManager()) {
                    // A failure while closing the forms is swallowed so that Terminate still runs.
                    try {
                        fm->RemoveAllForms();
                    } catch (...) {
                    }
                }
                app->Terminate();
            },
            true);
    } catch (...) {
    }
}

// A decimal int32 of the whole text, or false.
bool ParseInt32(const std::string& s, int32_t& out) {
    // from_chars stops at the first unit it cannot use, so the end pointer is compared to demand
    // the whole text; "12a", "+5" and values beyond int32 are refused. After "12a" out already
    // holds 12, so callers must go by the return value.
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool ParseInt64(const std::string& s, int64_t& out) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Refuses an empty text as well as more than 19 digits. An id can pass here and still be too large
// for int32, in which case GetUserIdInt gives -1.
bool AllDigits(const std::string& s) {
    return !s.empty() && s.size() <= 19 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A login argument: decimal, else hexadecimal after "0x", else 0.
int32_t ArgumentValue(const std::string& s) {
    int32_t v = 0;
    if (ParseInt32(s, v))
        return v;
    if (s.size() > 2 && s[0] == '0' && s[1] == 'x') {
        // Parsed as unsigned so that all 32 bits can be written: "0x10" gives 16 and "0xFFFFFFFF"
        // gives -1. More than 32 bits fails and ends as 0.
        uint32_t u = 0;
        const auto r = std::from_chars(s.data() + 2, s.data() + s.size(), u, 16);
        if (r.ec == std::errc() && r.ptr == s.data() + s.size())
            return int32_t(u);
    }
    return 0;
}

String PackageName() {
    ui::IApplication* app = ui::IApplication::GetCurrentApp();
    // Without an application, or with a null name, the result is an empty text and never null, so
    // it can go straight into a query.
    String p = app ? app->GetPackageName() : String();
    return p.IsNull() ? String(u"") : p;
}

}  // namespace

// A count of 1 for "boot" gives "boot+1"; a negative one brings its own sign, as in "boot-2". The
// built-in counter pattern of the start-up batch looks for this form.
String TovelBase::AccessCount::ToString() const {
    std::string out = name_.IsNull() ? std::string() : name_.ToUtf8();
    if (value_ >= 0)
        out += '+';
    out += std::to_string(value_);
    return String::FromUtf8(out);
}

TovelBase::TovelBase()
    : userId_(core::New<util::SecureString>()),
      friendId_(core::New<util::SecureString>()),
      host_(core::New<util::SecureString>()) {}

TovelBase::~TovelBase() {
    // Comes first, while the members are still whole.
    StopBackup();
    TovelBase* self = this;
    // Clears the global pointer only if it still points to this object, so a service set in the
    // meantime stays.
    gInstance.compare_exchange_strong(self, nullptr);
}

TovelBase::TovelDummy::TovelDummy() {
    // GetInstance hands this object out without calling Init, which is where the list is loaded
    // otherwise.
    LoadAppList();
}

// Never returns null: without a set service it builds the dummy on first use, under the lock so
// that two threads do not build two. Code that keeps the dummy's pointer does not notice a service
// set later.
TovelBase* TovelBase::GetInstance() {
    if (TovelBase* s = gInstance.load())
        return s;
    std::lock_guard lock(InstanceLock());
    if (!Dummy())
        Dummy() = std::make_unique<TovelDummy>();
    return Dummy().get();
}

// The caller keeps ownership and must keep the object alive while it is set. Null brings the dummy
// back.
void TovelBase::SetInstance(TovelBase* service) {
    gInstance.store(service);
}

void TovelBase::SetOfflineMode(bool offline) {
    // Going back online turns both update switches on, whatever they were before.
    offlineMode_ = offline;
    IsUpdateAppList = !offline;
    IsUpdateLineup = !offline;
}

void TovelBase::ResetForTest() {
    gInstance.store(nullptr);
    {
        std::lock_guard lock(InstanceLock());
        // Pointers to the dummy obtained from GetInstance are invalid after this.
        Dummy().reset();
    }
    offlineMode_ = false;
    IsUpdateAppList = true;
    IsUpdateLineup = true;
    ResetBatchForTest();
    ResetCommonServer();
}

// Runs fn on the UI thread and waits for it, which callers rely on when their lambdas fill locals
// by reference. Without an application fn runs on the calling thread.
void TovelBase::RunOnUi(const std::function<void()>& fn) {
    ui::IApplication* app = ui::IApplication::GetCurrentApp();
    if (!app) {
        fn();
        return;
    }
    std::exception_ptr error;
    app->RunOnUiThread(ui::IApplication::Procedure([&] {
                           try {
                               fn();
                           } catch (...) {
                               // The exception is carried back and thrown again on the calling
                               // thread, so callers can catch it as if fn had run in place.
                               error = std::current_exception();
                           }
                       }),
                       true);
    if (error)
        std::rethrow_exception(error);
}

bool TovelBase::Reachable() {
    host::Host* h = core::HostContext::Get();
    // Without a host nothing can be asked, and the network counts as reachable.
    return !h || h->GetDevice().IsNetworkReachable();
}

bool TovelBase::CheckNetwork() {
    return Reachable();
}

// ---- identity

String TovelBase::GetUserId() const {
    return userId_->Get();
}
String TovelBase::GetFriendId() const {
    return friendId_->Get();
}
void TovelBase::SetUserIdText(const String& id) {
    userId_->Set(id.IsNull() ? String(u"") : id);
}
void TovelBase::SetFriendIdText(const String& id) {
    friendId_->Set(id.IsNull() ? String(u"") : id);
}

// An empty id, one that is not a number and one beyond int32, such as "2147483648", all give -1.
int32_t TovelBase::GetUserIdInt() const {
    int32_t v = -1;
    return ParseInt32(GetUserId().ToUtf8(), v) ? v : -1;
}

int32_t TovelBase::GetFriendIdInt() const {
    int32_t v = -1;
    return ParseInt32(GetFriendId().ToUtf8(), v) ? v : -1;
}

String TovelBase::GetHost() {
    return host_->Get();
}

String TovelBase::GetArgument(int32_t index) const {
    // An index out of range is no error: it gives an empty text here and 0 in GetArgumentInt.
    if (index < 0 || index >= GetArgumentsNum())
        return String(u"");
    return arguments_[size_t(index)];
}

int32_t TovelBase::GetArgumentInt(int32_t index) const {
    if (index < 0 || index >= int32_t(argumentsInt_.size()))
        return 0;
    return argumentsInt_[size_t(index)];
}

void TovelBase::SetLogLevel(const String& cgi, int32_t send, int32_t recv, int32_t query) {
    // Packs three levels into one number: hundreds for send, tens for recv, units for query, with
    // -1 choosing the defaults 2, 2 and 3. Send 1, recv -1 and query 0 give 100 + 20 + 0 = 120.
    // recv and query must be single digits or they spill into the next place.
    const int32_t level =
        (send == -1 ? 200 : send * 100) + (recv == -1 ? 20 : recv * 10) + (query == -1 ? 3 : query);
    std::lock_guard lock(logLevelLock_);
    for (auto& [name, value] : cgiLogLevel_) {
        if (name.Equals(cgi)) {
            value = level;
            return;
        }
    }
    cgiLogLevel_.emplace_back(cgi, level);
}

bool TovelBase::GetCgiLogLevel(const String& bareName, int32_t& level) {
    std::lock_guard lock(logLevelLock_);
    for (const auto& [name, value] : cgiLogLevel_) {
        if (name.Equals(bareName)) {
            level = value;
            return true;
        }
    }
    return false;
}

int32_t TovelBase::GetLogLevel(const String& cgi) const {
    // The lookup leaves level alone when there is no entry, so -1 means that none was set.
    int32_t level = -1;
    const_cast<TovelBase*>(this)->GetCgiLogLevel(cgi, level);
    return level;
}

// ---- progress

void TovelBase::AddStartProcess(const String& name, int32_t taskCount, int32_t weight) {
    // Processes run in list order. Those added from OnInit come after "start" and before "end",
    // and RunStartProcess passes a name it does not know to OnStart(name).
    processList_.emplace_back(name, taskCount, weight);
}

void TovelBase::SetSystemStartProgress(int32_t progress) {
    const int32_t p = std::min(progress, 100);
    int32_t cur = prgStart_[0].load();
    // Only raises the value. A failed exchange reloads cur, so the loop ends once another thread
    // has stored the same or a higher progress.
    while (p > cur && !prgStart_[0].compare_exchange_weak(cur, p)) {
    }
}

void TovelBase::SetOnStartProgress(int32_t progress) {
    const int32_t p = std::min(progress, 100);
    int32_t cur = prgStart_[1].load();
    while (p > cur && !prgStart_[1].compare_exchange_weak(cur, p)) {
    }
}

int32_t TovelBase::GetStartProgress() const {
    // Without added processes the result is the mean of the system's and the game's progress: 100
    // and 50 give 75.
    if (!processProgressOn_)
        return (prgStart_[0].load() + prgStart_[1].load()) / 2;
    int64_t total = 0;
    int64_t done = 0;
    const int32_t now = processNow_.load();
    for (size_t i = 0; i < processList_.size(); ++i) {
        const StartProcess& p = processList_[i];
        // Weighted progress: finished processes count in full and the current one by its share of
        // tasks. With weights 10, 10 and 20, the second process at task 1 of 2 gives 10 + 5 = 15
        // of 40, which is 37 after rounding down.
        total += p.Weight;
        if (int32_t(i) < now)
            done += p.Weight;
        else if (int32_t(i) == now && p.TaskCount != 0) {
            // The start's thread moves it while the UI thread draws the progress.
            const int32_t index =
                std::atomic_ref<int32_t>(const_cast<int32_t&>(p.TaskIndex)).load();
            done += int64_t(index) * p.Weight / p.TaskCount;
        }
    }
    // An empty list, or one whose weights add up to 0, gives 0 and no division by zero.
    return total == 0 ? 0 : int32_t(done * 100 / total);
}

// ---- deferred saves

void TovelBase::SetReserveSave(bool all) {
    // The loop only raises the level, so a pending request for a full save is not lowered by a
    // later smaller one.
    const int32_t level = all ? 2 : 1;
    int32_t cur = reserveSave_.load();
    while (level > cur && !reserveSave_.compare_exchange_weak(cur, level)) {
    }
}

int32_t TovelBase::TakeReservedSave() {
    if (!reserveSaveEnable_.load() || reserveSave_.load() == 0)
        return 0;
    // Reads and clears in one step, so two threads cannot both take the same request. While saving
    // is disabled the request above stays pending.
    return reserveSave_.exchange(0);
}

// ---- game state and preferences

void TovelBase::SetGameState(bool playing) {
    // exchange returns the previous state, so the hooks are told only about real changes, even
    // when two threads set the same state at once.
    if (isPlaying_.exchange(playing) == playing)
        return;
    if (playing)
        ui::AppHooks::Get().notifyDoCancel();
    else
        ui::AppHooks::Get().notifyDoNotify();
}

// Only leaves a mark: the next Init sees it, loads no saved data and removes it.
void TovelBase::Reset() {
    RunOnUi([] {
        PlayerPrefs::SetInt(String(PREF_RESET), 1);
        PlayerPrefs::Save();
    });
}

bool TovelBase::IsAutoBackup() {
    bool on = true;
    // A missing setting counts as 1, so automatic backup is on until it is switched off.
    RunOnUi([&] { on = PlayerPrefs::GetInt(String(u"BACKUP_AUTO"), 1) == 1; });
    return on;
}

void TovelBase::SetAutoBackup(bool on) {
    RunOnUi([&] {
        PlayerPrefs::SetInt(String(u"BACKUP_AUTO"), on ? 1 : 0);
        PlayerPrefs::Save();
    });
}

// ---- Init

void TovelBase::Init(int32_t ver, const String& devHost, const String& pubHost,
                     const ByteArray& data, int32_t networkLevel) {
    // Later calls do nothing until Restart clears init_.
    if (init_)
        return;
    // The preferences are used directly here, without RunOnUi, and Restart accordingly calls Init
    // on the UI thread.
    const bool reset = PlayerPrefs::GetInt(String(PREF_RESET), 0) == 1;
    publicHost_ = pubHost.IsNull() ? String(u"") : pubHost;
    Finish();
    appliVersion_ = ver;
    networkLevel_ = networkLevel;
    developHost_ = devHost.IsNull() ? String(u"") : devHost;
    accountType_ = -1;
    {
        std::lock_guard lock(counterLock_);
        accessCounter_.clear();
        userCounter_.clear();
    }
    prgStart_[0] = 0;
    prgStart_[1] = 0;
    processNow_ = 0;
    processList_.clear();
    // The order of this list is the order of the start. "end" is added after OnInit so that it
    // stays last, because it is what marks the start as complete.
    processList_.emplace_back(String(u"login"), 2);
    processList_.emplace_back(String(u"applist"), 1);
    processList_.emplace_back(String(u"start"), 1);
    // Comparing the sizes shows whether OnInit added processes; only then does GetStartProgress
    // use the weights.
    const size_t before = processList_.size();
    OnInit();
    processProgressOn_ = processList_.size() != before;
    processList_.emplace_back(String(u"end"), 1);

    LoadAppList();
    Load(reset ? ByteArray() : data);

    const bool debug = DebugBuild();
    // A release build never lets a save choose the development servers: the
    // ids it names count as unknown, and the next login makes them public.
    if (!debug && accountType_ == 0) {
        Log::Print(String(u"[TovelBase.Init] development account ignored in a release build"));
        accountType_ = -1;
    }
    // 0 is the development account, 1 the public one. With -1 the kind of build decides: a debug
    // build takes the development servers, any other the public ones.
    const int32_t type = accountType_;
    String host = type == 0   ? developHost_
                  : type == 1 ? publicHost_
                  : debug     ? developHost_
                              : publicHost_;
    String common = type == 0 ? COM_DEV() : type == 1 ? COM_PUB() : debug ? COM_DEV() : COM_PUB();

    // No deployment: without a host there is no one to talk to, so the game
    // starts as it does offline.
    if (host.IsEmpty() && !OfflineMode()) {
        SetOfflineMode(true);
        core::Hooks::DebugLog(
            String(u"[TovelBase] no service host is set: the server service runs in offline mode"));
    }

    // Only a debug build with a public account asks. Answering no to the second question returns
    // to the first, while -1 from either dialog settles it with the servers already chosen.
    if (!OfflineMode() && debug && type == 1) {
        bool settled = false;
        while (!settled) {
            const int32_t a =
                ShowDialog(Dialog::DIALOG_YESNOCANCEL,
                           String(u"本番サーバーのユーザーIDです。\n本番サーバーへ接続しますか？"));
            if (a == Dialog::BUTTON_YES) {
                const int32_t b =
                    ShowDialog(Dialog::DIALOG_YESNO, String(u"本番サーバーへ接続します。"));
                settled = b == Dialog::BUTTON_YES || b == -1;
            } else if (a == Dialog::BUTTON_NO) {
                const int32_t b =
                    ShowDialog(Dialog::DIALOG_YESNO, String(u"開発サーバーへ接続します。"));
                if (b == Dialog::BUTTON_YES) {
                    // host and common were picked above from the old account type, so all three
                    // have to change together.
                    accountType_ = 0;
                    common = COM_DEV();
                    host = developHost_;
                }
                settled = b == Dialog::BUTTON_YES || b == -1;
            } else if (a == Dialog::BUTTON_CANCEL) {
                EndApplication();
                // Set on this way out too, because Start throws when init_ is false and the
                // application may take a while to end.
                init_ = true;
                return;
            } else if (a == -1) {
                // The in-game dialog answers later: the hosts the save names stay.
                settled = true;
            }
        }
    }

    // The scheme and the closing slash are completed before the address goes to GetHttpsUrl, so
    // that call gets a whole address.
    if (!host.StartsWith(String(u"http")))
        host = String(u"http://") + host;
    if (!host.EndsWith(String(u"/")))
        host = host + u"/";
    host_->Set(Http::GetHttpsUrl(host));
    SetCommonServer(common);

    // Must come before the increment below: startCount_ still holds the saved value, and 0 means
    // that no start has been counted.
    if (startCount_ == 0)
        AccessCounter(ACCESSCOUNT_COMMON, String(u"first_boot"), 1, true);
    AccessCounter(ACCESSCOUNT_COMMON, String(u"boot"), 1, true);
    // Stops at the maximum, since one more would overflow the signed value.
    if (startCount_ != std::numeric_limits<int32_t>::max())
        ++startCount_;

    init_ = true;
    try {
        Save();
    } catch (const std::exception& e) {
        // Kept in memory: the next save of the system record stores it.
        Log::Print(String(u"[TovelBase.Init] save failed: ") + core::ExceptionText(e));
    }
    // The mark goes last: if the process ends before this point, the next Init repeats the reset.
    if (reset) {
        PlayerPrefs::DeleteKey(String(PREF_RESET));
        PlayerPrefs::Save();
    }
}

// ---- Start

bool TovelBase::NetworkCheckOnUi() {
    try {
        const bool jp = util::Language::Japanese();
        bool first = true;
        while (!Reachable()) {
            // The pause comes between attempts, so the first check is immediate.
            if (!first)
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
            first = false;
            const String title = jp ? String(u"接続確認") : String(u"Connection");
            const String text =
                jp ? String(
                         u"ネットワークが検出されませんでした。\n電波が無いか、通信が許可されていな"
                         u"い可能性があります。")
                   : String(
                         u"Network was not detected. \nOr radio waves do not, there is a "
                         u"possibility that the communication is not permitted.");
            // In this mode the dialog only reports the error; there is no second attempt.
            if (Config::GUI_DIALOG) {
                core::Ref<Dialog> d = core::New<Dialog>(Dialog::DIALOG_ERROR, title);
                d->SetText(text);
                d->Show();
                return false;
            }
            core::Ref<Dialog> d = core::New<Dialog>(Dialog::DIALOG_YESNO, title);
            d->SetText(text);
            d->SetButtons(jp ? core::JArray<String>{String(u"再接続"), String(u"中止")}
                             : core::JArray<String>{String(u"Retry"), String(u"Cancel")});
            // Everything but the yes button, -1 included, counts as giving up.
            if (d->Show() != Dialog::BUTTON_YES)
                return false;
        }
        return true;
    } catch (...) {
        // A failure of the check itself does not stop the start.
        return true;
    }
}

void TovelBase::Start() {
    if (!init_)
        throw core::InvalidOperationException(String(u"TovelServiceが初期化されていません"));
    if (start_)
        return;
    auto mark = [](const char16_t* stage) {
        Log::Print(String(u"[TovelBase.Start] ") + String(std::u16string_view(stage)));
    };
    mark(u"1");
    prgStart_[0] = 0;
    prgStart_[1] = 0;
    mark(u"2");
    if (!OfflineMode()) {
        // Level 0 starts without looking at the network; higher levels refuse to start without
        // one.
        if (networkLevel_ > 0) {
            mark(u"[RunOnUiThread] 2-1");
            bool ok = true;
            RunOnUi([&] { ok = NetworkCheckOnUi(); });
            if (!ok) {
                EndApplication();
                // start_ stays false here and no process has run.
                return;
            }
        }
        mark(u"3");
        if (Config::DEBUG &&
            IsBlockedHostName(publicHost_, common::cfg::BuildSettings().rentalDomain)) {
            const std::string text = (String(u"『") + publicHost_ +
                                      u"』は海外でブロックされる可能性があります。\n別の名前でドメ"
                                      u"インを登録しましょう。")
                                         .ToUtf8();
            RunOnUi([&] {
                if (host::Host* h = core::HostContext::Get())
                    h->GetDevice().ShowToast(text, 1);
            });
        }
    }
    mark(u"4");
    // processNow_ moves on only after a process returns. If one throws, the next Start call
    // resumes with that same process and does not repeat the finished ones.
    for (; processNow_ < int32_t(processList_.size()); ++processNow_)
        RunStartProcess(processList_[size_t(processNow_.load())]);
    mark(u"7");
}

void TovelBase::RunStartProcess(StartProcess& process) {
    const String& name = process.Name;
    if (name.Equals(String(u"login"))) {
        const int32_t level = networkLevel_;
        // Level 2 and above retries in any case, level 1 only while the network is unreachable,
        // level 0 not at all.
        const bool retry = level >= 2 || (level == 1 && !Reachable());
        Log::Print(String(u"[TovelBase.Start] 5"));
        // The result is ignored on purpose of the level rules: a tolerated failure returns false
        // and the start goes on, while one that must stop the start is thrown.
        ConnectLogin(false, retry);
        SetSystemStartProgress(50);
    } else if (name.Equals(String(u"applist"))) {
        Log::Print(String(u"[TovelBase.Start] 6"));
        try {
            // The list is optional for the start: a null reply stores nothing, and a failure is
            // logged and passed over.
            const ByteArray data = ConnectAppList(GetAppListDate());
            if (!data.IsNull())
                StoreAppList(data);
        } catch (const std::exception& e) {
            Log::Print(String(u"[TovelBase.Start] applist: ") + core::ExceptionText(e));
        }
        SetSystemStartProgress(100);
    } else if (name.Equals(String(u"start"))) {
        OnStart();
    } else if (name.Equals(String(u"end"))) {
        prgStart_[1] = 100;
        // Set only here, so Start returns at once from now on, while an interrupted start can be
        // called again.
        start_ = true;
        ui::AppHooks::Get().analyticsDispatchPageView();
    } else {
        OnStart(name);
    }
}

// ---- login

std::vector<String> TovelBase::CgiLogin(const String& userid, const String& c, const String& pkg,
                                        const String& r, const ByteArray& bodyIn) {
    if (OfflineMode())
        return {};
    String cgi = String(u"login.php") + MakeQuery(String(u"userid"), userid) +
                 MakeQuery(String(u"c"), c) + MakeQuery(String(u"pkg"), pkg) +
                 MakeQuery(String(u"r"), r);
    ByteArray body = bodyIn;
    // Runs before MakeUrl so that the address is built from cgi and body as the hook leaves them.
    OnPreConnection(cgi, body);
    const String url = MakeUrl(*this, cgi, body);
    const ByteArray recv = HttpConnect(url, body, true);
    OnPostConnection(url, body, recv);
    return SplitReplyLines(recv);
}

// Returns false only for a failed request that the network level tolerates. Offline there is no
// request, but the account type is settled, the state saved and the login marked as done all the
// same.
bool TovelBase::ConnectLogin(bool enforce, bool retry) {
    StartProcess* process = nullptr;
    const int32_t now = processNow_;
    // Found only while the start is running its login process, so a login at another time does not
    // move the start's task index.
    if (now >= 0 && now < int32_t(processList_.size()) &&
        processList_[size_t(now)].Name.Equals(String(u"login")))
        process = &processList_[size_t(now)];

    if (!OfflineMode()) {
        // The flag is shared by all of Http, so its old value is put back on the failing path as
        // well as on the normal one.
        const bool keep = Http::IsRetryEnable.load();
        if (retry)
            Http::IsRetryEnable = true;
        std::vector<String> lines;
        try {
            String country = java::util::JLocale::GetDefault()->GetCountry();
            lines = CgiLogin(GetUserId(), country.IsNull() ? String(u"") : country, PackageName(),
                             String(u"0"), ByteArray());
        } catch (...) {
            Http::IsRetryEnable = keep;
            const int32_t level = networkLevel_;
            // With enforce or level 2 and above a failure always goes to the caller; at level 1 it
            // does so only when the network is unreachable.
            if (enforce || level >= 2)
                throw;
            if (level == 1 && !Reachable())
                throw;
            return false;
        }
        Http::IsRetryEnable = keep;

        // The reply is read whole before anything of it is kept.
        LoginReply reply = ReadLoginReply(lines);
        SetSystemStartProgress(25);
        if (process)
            std::atomic_ref<int32_t>(process->TaskIndex).store(1);
        latestVersion_ = reply.latestVersion;
        SetUserIdText(reply.userId);
        SetFriendIdText(reply.friendId);
        pkgId_ = reply.pkgId;
        // A reply without the argument line keeps the arguments of the previous login.
        if (reply.hasArguments) {
            arguments_ = std::move(reply.arguments);
            argumentsInt_ = std::move(reply.argumentsInt);
        }
        util::ClockTime::SetTime(reply.serverTime, 10);
    }
    // An account still unknown is settled by the first login that gets this far; a known one is
    // left alone.
    if (accountType_ == -1)
        accountType_ = DebugBuild() ? 0 : 1;
    // Done before login_ is set, so a login that could not be saved does not count as one.
    Save();
    login_ = true;
    if (!OfflineMode())
        Connected(String(), ByteArray(), false);
    SetSystemStartProgress(50);
    // "login" was entered with two tasks, so 1 after the reply and 2 here mean half and whole.
    // GetStartProgress reads the index through an atomic_ref as well.
    if (process)
        std::atomic_ref<int32_t>(process->TaskIndex).store(2);
    return true;
}

TovelBase::LoginReply TovelBase::ReadLoginReply(const std::vector<String>& lines) {
    if (lines.size() < 5)
        throw core::IOException(String(u"login reply of ") +
                                String::FromUtf8(std::to_string(lines.size())) + u" lines");
    LoginReply r;
    const std::string uid = lines[2].ToUtf8();
    const std::string fid = lines[3].ToUtf8();
    // The ids go into every later request: digits only.
    if (!ParseInt32(lines[0].ToUtf8(), r.latestVersion) ||
        !ParseInt64(lines[1].ToUtf8(), r.serverTime) || !ParseInt32(lines[4].ToUtf8(), r.pkgId) ||
        !AllDigits(uid) || !AllDigits(fid))
        throw core::FormatException(String(u"login reply is malformed"));
    r.userId = lines[2];
    r.friendId = lines[3];
    if (lines.size() >= 7) {
        // Set even when the line is empty: the reply then replaces the earlier arguments with
        // none.
        r.hasArguments = true;
        if (!lines[6].IsEmpty()) {
            const std::string list = lines[6].ToUtf8();
            size_t from = 0;
            while (true) {
                const size_t comma = list.find(',', from);
                const std::string piece = list.substr(
                    from, comma == std::string::npos ? std::string::npos : comma - from);
                r.arguments.push_back(String::FromUtf8(piece));
                // Both lists grow together, so an index means the same argument in each.
                // "5,0x10,abc" gives the numbers 5, 16 and 0.
                r.argumentsInt.push_back(ArgumentValue(piece));
                if (comma == std::string::npos)
                    break;
                from = comma + 1;
            }
        }
    }
    return r;
}

// ---- restart

void TovelBase::Restart(const String& userId) {
    const bool wasInit = init_;
    try {
        // Pending work runs before anything is cleared, and its failure does not stop the restart.
        ExecuteConnectTask();
    } catch (...) {
    }
    // Makes the Init below ignore the save. If the service was never initialised, the mark stays
    // for its first Init.
    Reset();
    if (!wasInit)
        return;
    // Init and Start return early while their flags are set, so both must be cleared first.
    init_ = false;
    start_ = false;
    login_ = false;
    SetUserIdText(userId);
    SetFriendIdText(String(u""));
    flag_ = 0;
    RunOnUi([this] { Init(appliVersion_, developHost_, publicHost_, ByteArray(), networkLevel_); });
    ui::IApplication* app = ui::IApplication::GetCurrentApp();
    // Init may have ended the application through its dialog, and then nothing is started.
    if (app && app->IsTermination())
        return;
    Start();
    Save();
}

// ---- access counters

void TovelBase::AccessCounter(int32_t type, const String& name, int32_t up, bool save) {
    {
        std::lock_guard lock(counterLock_);
        std::vector<AccessCount>& list = type == ACCESSCOUNT_USER ? userCounter_ : accessCounter_;
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const AccessCount& c) { return c.name_.Equals(name); });
        if (it == list.end()) {
            if (list.size() >= kMaxCounters) {
                // One signed byte counts the names: a further one would make
                // the service save unreadable.
                Log::Print(String(u"[TovelBase.AccessCounter] list full, dropped: ") + name);
                return;
            }
            list.push_back({name, 0});
            it = list.end() - 1;
        }
        // up may be negative. A new name was added with 0 above, so both cases end in the same
        // addition.
        it->value_ += up;
    }
    // Outside the lock, so a slow write does not hold up other threads that count. If it fails,
    // the count is still in memory for a later save.
    if (save) {
        try {
            Save();
        } catch (...) {
        }
    }
}

std::vector<TovelBase::AccessCount> TovelBase::GetAccessCounters(int32_t type) const {
    // Returns a copy made under the lock, so the caller can walk through it while others go on
    // counting.
    std::lock_guard lock(counterLock_);
    return type == ACCESSCOUNT_USER ? userCounter_ : accessCounter_;
}

void TovelBase::SendCounters(int32_t type) {
    // The swap empties the shared list at once, so counts made during the request collect in a
    // fresh list and are neither lost nor sent twice.
    std::vector<AccessCount> taken;
    {
        std::lock_guard lock(counterLock_);
        (type == ACCESSCOUNT_USER ? userCounter_ : accessCounter_).swap(taken);
    }
    if (taken.empty())
        return;
    std::string values;
    for (size_t i = 0; i < taken.size(); ++i) {
        if (i)
            values += ',';
        // Gives a list such as "first_boot+1,boot+1".
        values += taken[i].ToString().ToUtf8();
    }
    const String list = String::FromUtf8(values);
    const String cgi = type == ACCESSCOUNT_USER
                           ? String(u"user_counter.php") + MakeQuery(String(u"values"), list)
                           : String(u"counter.php") + MakeQuery(String(u"values"), list) +
                                 MakeQuery(String(u"pkg"), PackageName());
    try {
        HttpConnect(MakeUrl(*this, cgi, ByteArray()), ByteArray(), true);
    } catch (...) {
        // The unsent counts come back, joined by what other threads counted
        // meanwhile.
        std::lock_guard lock(counterLock_);
        std::vector<AccessCount>& list = type == ACCESSCOUNT_USER ? userCounter_ : accessCounter_;
        // With boot 1 unsent and boot 1 counted meanwhile, taken ends with boot 2 and is swapped
        // back in. A new name is added only while there is room below kMaxCounters.
        for (const AccessCount& added : list) {
            auto it = std::find_if(taken.begin(), taken.end(), [&](const AccessCount& c) {
                return c.name_.Equals(added.name_);
            });
            if (it != taken.end())
                it->value_ += added.value_;
            else if (taken.size() < kMaxCounters)
                taken.push_back(added);
        }
        list.swap(taken);
        if (Config::PRINT)
            Log::Print(String(u"[TovelBase.ConnectAccessCounter] not sent"));
        // The counts are back in place before the caller hears of the failure.
        throw;
    }
    // Stores the lists without the counts just sent; otherwise the old save would bring them back
    // and they would be sent again.
    Save();
}

void TovelBase::ConnectAccessCounter() {
    if (!login_ || OfflineMode())
        return;
    // If this throws, the user counters are not tried and stay in their list for the next call.
    SendCounters(ACCESSCOUNT_COMMON);
    SendCounters(ACCESSCOUNT_USER);
}

}  // namespace tovel::vanta::net
