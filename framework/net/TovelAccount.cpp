/*
 * Links the player to a web account, with the waiting worker thread and the UI thread meeting in
 * one shared state. OpenLoginPage raises the `opened` flag, starts LoginPageRoutine on the UI
 * thread and polls the flag. That routine lowers it itself when the encrypted product id is
 * missing; otherwise it leaves it up and opens the browser. Resume then starts UpdUsrObjIdFromSrv,
 * which stores the fetched id, refreshes the cache and lowers the flag, so the worker can answer
 * from the cached id.
 */
#include "framework/net/TovelAccount.h"

#include <sys/random.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <string>

#include "framework/app/AppHooks.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/HostContext.h"
#include "framework/core/JArray.h"
#include "framework/core/URLEncoder.h"
#include "framework/lang/Language.h"
#include "framework/render/Canvas.h"
#include "framework/resource/PlayerPrefs.h"
#include "host/api/Host.h"

namespace tovel::vanta::net {

using core::String;
using tovel::common::cfg::Config;
using ui::IApplication;
using util::PlayerPrefs;

namespace {

// `mu` guards the cached id and the error; `opened` is atomic so that the wait loop can poll it
// without the lock.
struct AccountState {
    std::mutex mu;
    // No value means the preferences were not read yet; an empty string is a cached answer, "not
    // linked".
    std::optional<String> userObjectId;
    std::exception_ptr error;
    std::atomic<bool> opened{false};
};

AccountState& A() {
    static AccountState s;
    return s;
}

String Encoded(const String& s) {
    return java::net::URLEncoder::Encode(s);
}

}  // namespace

String AccountText(const String& text) {
    return util::Language::TranslateText(text);
}

void StartRoutine(StepRoutine routine) {
    core::HostContext::Require().AddFrameRoutine(std::move(routine));
}

String TovelAccount::NewKey() {
    uint8_t bytes[16];
    size_t got = 0;
    // getrandom may deliver fewer bytes than asked, so each turn continues behind those already
    // filled.
    while (got < sizeof bytes) {
        const ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
        if (n < 0) {
            // An interrupted call delivered nothing and is repeated; any other failure throws, so
            // no key is made from a partly filled buffer.
            if (errno == EINTR)
                continue;
            throw core::InvalidOperationException(String(u"no random source"));
        }
        got += size_t(n);
    }
    static constexpr char16_t hex[] = u"0123456789abcdef";
    std::u16string key;
    key.reserve(32);
    // High half first: the byte 0x3A gives "3a", and 16 bytes give the 32 digits.
    for (uint8_t b : bytes) {
        key.push_back(hex[b >> 4]);
        key.push_back(hex[b & 15]);
    }
    return String(std::move(key));
}

String TovelAccount::Key() {
    String key;
    OnUiThread([&key] {
        key = PlayerPrefs::GetString(String(PREF_KEY), String::Empty());
        if (key.IsNull() || key.IsEmpty()) {
            key = NewKey();
            PlayerPrefs::SetString(String(PREF_KEY), key);
        }
    });
    return key;
}

String TovelAccount::UserObjectId() {
    {
        // The lock is given up before the preferences are read on the UI thread: a routine there
        // may be waiting for it in UserObjectIdStored.
        std::lock_guard lock(A().mu);
        if (A().userObjectId)
            return *A().userObjectId;
    }
    String id;
    OnUiThread([&id] { id = PlayerPrefs::GetString(String(PREF_USROBJID), String::Empty()); });
    if (id.IsNull())
        id = String::Empty();
    std::lock_guard lock(A().mu);
    // A value cached in the meantime wins over the one read without the lock.
    if (!A().userObjectId)
        A().userObjectId = id;
    return *A().userObjectId;
}

void TovelAccount::UserObjectIdStored(const String& id) {
    std::lock_guard lock(A().mu);
    A().userObjectId = id.IsNull() ? String::Empty() : id;
}

bool TovelAccount::IsOpendLoginPage() {
    return A().opened.load();
}

String TovelAccount::ErrorText(const String& code) {
    return String::Concat(
        {AccountText(String(u"サーバーエラーが発生しました。")).view(), u"\n(", code.view(), u")"});
}

StepRoutine TovelAccount::Post(const String& url, std::initializer_list<String> values) {
    IApplication* app = IApplication::GetCurrentApp();
    if (!app)
        throw core::InvalidOperationException(String(u"no application"));
    // The reply is not returned here; the next step of the chain fetches it with Reply.
    return app->DoProcOnSrv(url, core::JArray<String>(values));
}

String TovelAccount::Reply() {
    String r = IApplication::GetRetOfSrvProc();
    return r.IsNull() ? String::Empty() : r;
}

bool TovelAccount::OpenLoginPage() {
    IApplication* app = IApplication::GetCurrentApp();
    // On the UI thread the wait below would block the very routines that lower the flag.
    if (!app || app->CheckUiThread())
        throw core::InvalidOperationException(String(u"UIスレッドからは開けません"));
    {
        std::lock_guard lock(A().mu);
        A().error = nullptr;
    }
    // Raised before the routine starts: a quick failure lowers it, and raising it afterwards would
    // undo that and wait on.
    A().opened = true;
    app->RunOnUiThread(IApplication::Procedure([] { StartRoutine(LoginPageRoutine()); }), true);
    while (A().opened.load())
        IApplication::Sleep(100);
    std::exception_ptr e;
    {
        std::lock_guard lock(A().mu);
        e = A().error;
    }
    if (e)
        std::rethrow_exception(e);
    return IsLogined();
}

StepRoutine TovelAccount::LoginPageRoutine() {
    // Both steps run after this function has returned, so they share the key through the pointer
    // they hold.
    auto key = std::make_shared<String>();
    return Chain({
        [key]() -> std::optional<StepRoutine> {
            *key = Key();
            return Post(String::Concat({Config::NUMB_SERVER.view(), u"getEncKeyOpenSSL.php"}),
                        {String::FromUtf8(std::to_string(Config::PID)), String(ENC_KEY_0)});
        },
        [key]() -> std::optional<StepRoutine> {
            const String pid = Reply();
            if (pid.IsEmpty()) {
                {
                    std::lock_guard lock(A().mu);
                    A().error = std::make_exception_ptr(
                        core::InvalidOperationException(ErrorText(String(ENC_PID_ERR_01))));
                }
                // Lowered after the error is stored, because the waiting thread reads the error as
                // soon as the flag falls.
                A().opened = false;
                return std::nullopt;
            }
            ui::Canvas::OpenBrowser(
                String::Concat({Config::NUMB_SERVER.view(), u"html/login.html?keyword1=",
                                Encoded(pid).view(), u"&keyword2=", key->view()}));
            return std::nullopt;
        },
    });
}

StepRoutine TovelAccount::UpdUsrObjIdFromSrv() {
    return Chain({
        []() -> std::optional<StepRoutine> {
            return Post(String::Concat({Config::NUMB_SERVER.view(), u"getUsrObjId.php"}), {Key()});
        },
        []() -> std::optional<StepRoutine> {
            const String id = Reply();
            // An empty reply leaves the stored id and the cache as they were.
            if (!id.IsEmpty()) {
                PlayerPrefs::SetString(String(PREF_USROBJID), id);
                PlayerPrefs::Save();
                UserObjectIdStored(id);
            }
            // Lowered for an empty reply too, and after the cache is updated, so that IsLogined
            // sees the new id.
            A().opened = false;
            return std::nullopt;
        },
    });
}

void TovelAccount::UpdateUserObjectId() {
    StartRoutine(UpdUsrObjIdFromSrv());
}

void TovelAccount::InstallHooks() {
    ui::AppHooks& h = ui::AppHooks::Get();
    h.accountIsOpendLoginPage = [] { return IsOpendLoginPage(); };
    h.accountResume = [] { Resume(); };
}

void TovelAccount::ResetForTest() {
    std::lock_guard lock(A().mu);
    A().userObjectId.reset();
    A().error = nullptr;
    A().opened = false;
}

}  // namespace tovel::vanta::net
