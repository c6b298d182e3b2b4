/*
 * Links the game to a web account: it fetches encrypted ids from the server, puts them into a page
 * address and opens the browser. Each flow is a chain of steps, where one step posts a request and
 * the next reads the reply; an empty reply to an encryption request ends in a dialog instead of a
 * page. Releasing the link button first asks the server for the user id, then goes to the account
 * page or the login page. The key and the user id live in the preferences, while press timing,
 * last message and the page-open flag are shared by the whole process.
 */
#include "game/online/LoginForm.h"

#include "framework/core/Config.h"
#include "framework/core/HostContext.h"
#include "framework/core/JSystem.h"
#include "framework/core/Log.h"
#include "framework/core/URLEncoder.h"
#include "framework/input/Touch.h"
#include "framework/library/Razeduda.h"
#include "framework/net/TovelAccount.h"
#include "framework/net/TovelBase.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/Matrix.h"
#include "framework/text/Seb.h"
#include "framework/text/SebGraphics.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/windows/SubForm.h"
#include "host/api/Host.h"
#include "host/api/Preferences.h"

namespace game::online {

using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::net::Chain;
using tovel::vanta::net::TovelAccount;
using tovel::vanta::ui::IApplication;
using tovel::vanta::ui::TouchEvent;
using Step = std::optional<LoginForm::StepRoutine>;

namespace {

// Kept outside the form because the button handler is served by short-lived forms, so a press and
// its later events share no instance. A touchBegin of 0 means no press is being timed.
struct Statics {
    int64_t touchBegin = 0;
    String msg = String::Empty();
    bool flgLogin = false;
};

Statics& S() {
    static Statics s;
    return s;
}

// Nothing calls it.
host::Preferences& Store() {
    return core::HostContext::Require().GetPreferences();
}

// The platform's store, read and written on the UI thread.
using tovel::vanta::net::OnUiThread;

// Nothing calls it.
String Read(const char16_t* key) {
    std::string v;
    // The lambda fills v by reference and v is used right after, so this relies on OnUiThread
    // having run it before returning. A missing key reads as an empty string.
    OnUiThread([&] { v = Store().GetString(String(std::u16string(key)).ToUtf8(), ""); });
    return String::FromUtf8(v);
}

// Nothing calls these four.
String Enc(const String& s) {
    return java::net::URLEncoder::Encode(s);
}

String Procedure(std::u16string_view name) {
    return String::Concat({Config::NUMB_SERVER.view(), name});
}

// Gives an empty id when there is no service yet; the flows still post it and judge by the reply.
String FriendId() {
    tovel::vanta::net::TovelBase* service = tovel::vanta::net::TovelBase::GetInstance();
    return service ? service->GetFriendId() : String::Empty();
}

LoginForm::StepRoutine Post(const String& url, std::initializer_list<String> values) {
    return TovelAccount::Post(url, values);
}

}  // namespace

LoginForm::LoginForm(int32_t type)
    : boot::MyFormBase(FORMID_LOGIN),
      type_(type),
      selectButtons_{{{String(u"マイページ"), String(u"再ログイン")},
                      {String(u"リセット"), String(u"退会")}}} {
    // Making any form cancels a long press being timed, because the handler ignores a start time
    // of 0.
    S().touchBegin = 0;
}

bool LoginForm::Init() {
    boot::MyFormBase::Init();
    return true;
}

bool LoginForm::Finish() {
    boot::MyFormBase::Finish();
    return true;
}

// Types 0x20000 to 0x2FFFF share the one selection, whatever the index. Other types lose their low
// 16 bits before reaching the base class, so 0x30005 is looked up as 0x30000. SetTouchValue has to
// use the same split, or a value would be written in one place and read from another.
int32_t LoginForm::GetTouchValue(int32_t type, int32_t index) {
    if (type >= 0x20000 && type <= 0x2FFFF)
        return select_;
    return boot::MyFormBase::GetTouchValue(int32_t(uint32_t(type) & 0xFFFF0000u), index);
}

void LoginForm::SetTouchValue(int32_t type, int32_t value) {
    if (type >= 0x20000 && type <= 0x2FFFF) {
        select_ = value;
        return;
    }
    boot::MyFormBase::SetTouchValue(int32_t(uint32_t(type) & 0xFFFF0000u), value);
}

// ---- the store

String LoginForm::GetUsrObjId() {
    return Read(TovelAccount::PREF_USROBJID);
}

// Makes the key on first use and reads it back from the store, so the caller gets what was really
// saved. The login page receives this key and GetUsrObjIdFromSrv later asks for the user id with
// it, so it must stay the same between the two.
String LoginForm::GetKey() {
    String key = Read(TovelAccount::PREF_KEY);
    if (key.IsEmpty()) {
        SetKey();
        key = Read(TovelAccount::PREF_KEY);
    }
    return key;
}

void LoginForm::SetKey() {
    const std::string key = TovelAccount::NewKey().ToUtf8();
    OnUiThread([&] { Store().SetString(String(TovelAccount::PREF_KEY).ToUtf8(), key); });
}

// Saves the id first and then tells TovelAccount about it. An empty id is how the link is dropped.
void LoginForm::StoreUsrObjId(const String& id) {
    const std::string v = id.ToUtf8();
    OnUiThread([&] { Store().SetString(String(TovelAccount::PREF_USROBJID).ToUtf8(), v); });
    TovelAccount::UserObjectIdStored(id);
}

void LoginForm::ResetUsrObjId() {
    StoreUsrObjId(String::Empty());
    if (Config::PRINT)
        tovel::vanta::util::Log::DebugLog(String(u"アカウント連携をリセットしました"));
}

bool LoginForm::isOpenLoginPage() {
    return S().flgLogin;
}

String LoginForm::LastMessage() {
    return S().msg;
}

// ---- the routines

void LoginForm::Start(StepRoutine routine) {
    tovel::vanta::net::StartRoutine(std::move(routine));
}

// Records the text for LastMessage before trying to show it, so it is kept even when there is no
// form manager to push the dialog. The form's own manager is preferred, with the global one as
// fallback.
void LoginForm::Fail(const char16_t* code) {
    S().msg = TovelAccount::ErrorText(String(std::u16string(code)));
    game::boot::FormManager* manager = formMan_ ? formMan_ : game::boot::FormManager::GetInstance();
    if (manager)
        manager->Push(core::Ref<tovel::vanta::form::FormBase>(
            game::windows::SubForm::MakeDialog(S().msg, String(u"了解"))));
}

LoginForm::StepRoutine LoginForm::OpenLoginPage() {
    // The steps run after this function has returned. The captured reference keeps the form alive
    // until then, and the shared array carries values from one step to the next.
    core::Ref<LoginForm> self(this);
    auto st = std::make_shared<std::array<String, 2>>();  // key, encrypted product id
    return Chain({
        [st]() -> Step {
            (*st)[0] = GetKey();
            return Post(
                Procedure(u"getEncKeyOpenSSL.php"),
                {String::FromUtf8(std::to_string(Config::PID)), String(TovelAccount::ENC_KEY_0)});
        },
        [self, st]() -> Step {
            (*st)[1] = TovelAccount::Reply();
            if ((*st)[1].IsEmpty()) {
                self->Fail(TovelAccount::ENC_PID_ERR_01);
                return std::nullopt;
            }
            return Post(Procedure(u"getEncKeyOpenSSL.php"),
                        {FriendId(), String(TovelAccount::ENC_KEY_4)});
        },
        [self, st]() -> Step {
            const String fid = TovelAccount::Reply();
            if (fid.IsEmpty()) {
                self->Fail(TovelAccount::ENC_FRIID_ERR_01);
                return std::nullopt;
            }
            // Raised just before the browser opens; isOpenLoginPage reports it until
            // GetUsrObjIdFromSrv lowers it.
            S().flgLogin = true;
            // The encrypted replies are escaped so their characters cannot break up the query: a
            // plus sign, for example, goes out as %2B, where a bare one could be read as a space.
            tovel::vanta::ui::Canvas::OpenBrowser(String::Concat(
                {Config::NUMB_SERVER.view(), u"html/login.html?keyword1=", Enc((*st)[1]).view(),
                 u"&keyword2=", (*st)[0].view(), u"&keyword3=", Enc(fid).view()}));
            return std::nullopt;
        },
    });
}

// Works like OpenLoginPage with one more round: the user id is encrypted first, then the product
// id, then the friend id. The stored user id is read when the first step runs, not when the chain
// is built, so an id saved shortly before is picked up.
LoginForm::StepRoutine LoginForm::OpenMyPage() {
    core::Ref<LoginForm> self(this);
    auto st = std::make_shared<std::array<String, 3>>();  // key, user id, product id
    return Chain({
        [st]() -> Step {
            (*st)[0] = GetKey();
            return Post(Procedure(u"getEncKeyOpenSSL.php"),
                        {GetUsrObjId(), String(TovelAccount::ENC_KEY_3)});
        },
        [self, st]() -> Step {
            (*st)[1] = TovelAccount::Reply();
            if ((*st)[1].IsEmpty()) {
                self->Fail(TovelAccount::ENC_USRID_ERR_01);
                return std::nullopt;
            }
            return Post(
                Procedure(u"getEncKeyOpenSSL.php"),
                {String::FromUtf8(std::to_string(Config::PID)), String(TovelAccount::ENC_KEY_0)});
        },
        [self, st]() -> Step {
            (*st)[2] = TovelAccount::Reply();
            if ((*st)[2].IsEmpty()) {
                self->Fail(TovelAccount::ENC_PID_ERR_02);
                return std::nullopt;
            }
            return Post(Procedure(u"getEncKeyOpenSSL.php"),
                        {FriendId(), String(TovelAccount::ENC_KEY_4)});
        },
        [self, st]() -> Step {
            const String fid = TovelAccount::Reply();
            if (fid.IsEmpty()) {
                self->Fail(TovelAccount::ENC_FRIID_ERR_02);
                return std::nullopt;
            }
            S().flgLogin = true;
            tovel::vanta::ui::Canvas::OpenBrowser(
                String::Concat({Config::TOVEL_ACOUNT_SERVER.view(), u"mypage.php?keyword=",
                                Enc((*st)[1]).view(), u"&keyword1=", Enc((*st)[2]).view(),
                                u"&keyword2=", (*st)[0].view(), u"&keyword3=", Enc(fid).view()}));
            return std::nullopt;
        },
    });
}

// The shorter variant of OpenMyPage: no friend id is sent, and the page-open flag is left as it
// was.
LoginForm::StepRoutine LoginForm::OpenFriendSearch() {
    core::Ref<LoginForm> self(this);
    auto st = std::make_shared<std::array<String, 2>>();  // key, user id
    return Chain({
        [st]() -> Step {
            (*st)[0] = GetKey();
            return Post(Procedure(u"getEncKeyOpenSSL.php"),
                        {GetUsrObjId(), String(TovelAccount::ENC_KEY_3)});
        },
        [self, st]() -> Step {
            (*st)[1] = TovelAccount::Reply();
            if ((*st)[1].IsEmpty()) {
                self->Fail(TovelAccount::ENC_USRID_ERR_01);
                return std::nullopt;
            }
            return Post(
                Procedure(u"getEncKeyOpenSSL.php"),
                {String::FromUtf8(std::to_string(Config::PID)), String(TovelAccount::ENC_KEY_0)});
        },
        [self, st]() -> Step {
            // No later step needs this value, so it stays local instead of going into the shared
            // array.
            const String pid = TovelAccount::Reply();
            if (pid.IsEmpty()) {
                self->Fail(TovelAccount::ENC_PID_ERR_02);
                return std::nullopt;
            }
            tovel::vanta::ui::Canvas::OpenBrowser(
                String::Concat({Config::TOVEL_ACOUNT_SERVER.view(), u"friend_find.php?keyword=",
                                Enc((*st)[1]).view(), u"&keyword1=", Enc(pid).view(), u"&keyword2=",
                                (*st)[0].view()}));
            return std::nullopt;
        },
    });
}

// The key is captured by value because the caller's string may be gone by the time the step runs.
// An empty reply leaves the stored id untouched, so a failed query does not unlink an account; the
// page-open flag is lowered either way.
LoginForm::StepRoutine LoginForm::GetUsrObjIdFromSrv(const String& key) {
    return Chain({
        [key]() -> Step { return Post(Procedure(u"getUsrObjId.php"), {key}); },
        []() -> Step {
            const String id = TovelAccount::Reply();
            if (!id.IsEmpty())
                StoreUsrObjId(id);
            S().flgLogin = false;
            if (Config::PRINT)
                tovel::vanta::util::Log::DebugLog(String::Concat({u"★", id.view()}));
            return std::nullopt;
        },
    });
}

// The first step hands back a whole routine, and the choice of page waits for it, so a user id
// just fetched is already stored when IsLogined is asked. Choosing earlier would send a newly
// linked player to the login page again.
LoginForm::StepRoutine LoginForm::CheckOpenPage() {
    core::Ref<LoginForm> self(this);
    return Chain({
        [self]() -> Step { return self->GetUsrObjIdFromSrv(GetKey()); },
        [self]() -> Step {
            Start(IsLogined() ? self->OpenMyPage() : self->OpenLoginPage());
            return std::nullopt;
        },
    });
}

// ---- the link button

void LoginForm::DrawButton(Graphics* g, int32_t x, int32_t y) {
    using game::boot::GameView;
    using R::Library::Razeduda;
    if (!g)
        return;
    g->PushOrigin(0, 0, false);
    GameView* view = GameView::GetInstance();
    const bool pressed = view && view->CheckTouch(GameView::ID_DLGSEL, BUTTON_VALUE);
    // The touch area is measured on the linked picture even when the unlinked one is drawn, so it
    // does not change with the login state. If that picture has no sprite record, the mark may
    // still be drawn but takes no touch.
    const core::Ref<tovel::vanta::ui::Seb> linked = Razeduda::Linked();
    // Copied at once: the sprite record is a scratch the drawing reuses.
    using tovel::vanta::ui::Seb;
    std::array<int32_t, 4> area{};
    const int32_t* sp = linked ? linked->GetSprite(0, 0) : nullptr;
    if (sp)
        area = {sp[Seb::SP_TRANS_X] / 2, sp[Seb::SP_TRANS_Y] / 2, sp[Seb::SP_W] / 2,
                sp[Seb::SP_H] / 2};
    if (pressed) {
        g->PushBlendMode(Graphics::BLEND_COLOR, 255, 255, 255, 128);
        g->PushMatrix(&tovel::vanta::graphics::Matrix::ScaleTemporary(1.1f, 1.1f, 0, 0));
    }
    g->PushMatrix(&tovel::vanta::graphics::Matrix::ScaleTemporary(0.5f, 0.5f, 0, 0));
    if (const core::Ref<tovel::vanta::ui::Seb> mark = IsLogined() ? linked : Razeduda::Unlinked()) {
        tovel::vanta::ui::SebGraphics sg(*g);
        mark->Draw(sg, float(x), float(y));
    }
    // The half scale comes off first, then the pressed scale and blend, matching the pushes. The
    // touch area is added after that and is not enlarged while pressed.
    g->PopMatrix();
    if (pressed) {
        g->PopMatrix();
        g->PopBlendMode();
    }
    if (view && sp)
        view->AddTouch(g, GameView::ID_DLGSEL, x + area[0], y + area[1], area[2], area[3],
                       BUTTON_VALUE);
    g->PopOrigin();
}

// Returns true for events that belong to another component, and also when a long press fires; the
// button's other events return false.
bool LoginForm::OnButtonTouchEvent(TouchEvent& e) {
    if (!e.component || e.component->id != game::boot::GameView::ID_DLGSEL ||
        e.component->value != BUTTON_VALUE)
        return true;
    const int64_t now = java::lang::JSystem::CurrentTimeMillis();
    switch (e.type) {
        case TouchEvent::TYPE_DOWN:
            S().touchBegin = now;
            return false;
        case TouchEvent::TYPE_ON:
            // Fires on the first held event more than LONG_PRESS_MS after the touch began.
            // Clearing the start time keeps the following held events from firing again.
            if (S().touchBegin > 0 && now - S().touchBegin > LONG_PRESS_MS) {
                S().touchBegin = 0;
                StoreUsrObjId(String::Empty());
                if (Config::PRINT)
                    tovel::vanta::util::Log::DebugLog(String(u"アカウント連携をリセットしました"));
                // The local reference ends with this block, but the chain's steps hold their own,
                // so the form lasts as long as its routine.
                const auto form = core::New<LoginForm>(-1);
                Start(form->OpenLoginPage());
                return true;
            }
            return false;
        case TouchEvent::TYPE_UP: {
            const auto form = core::New<LoginForm>(-1);
            Start(form->CheckOpenPage());
            return false;
        }
        default:
            return false;
    }
}

// Puts the shared state back to its starting values: no press timed, no message, flag down. The
// key and user id in the preferences are not touched.
void LoginForm::ForgetProcess() {
    S() = Statics{};
}

}  // namespace game::online
