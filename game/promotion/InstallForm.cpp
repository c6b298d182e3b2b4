/*
 * Carries out the online side of the install bonus as small step machines, chosen by type_ and
 * moved on by processStep_ in OwnUpdate. Two of the types hand a server exchange to a worker
 * thread, and the form waits until threadState_ reports how it ended. The first exchange fetches a
 * code, after which the form replaces itself with a web page and, if today's bonus is still open,
 * a waiting form that sends the code back to collect the bonus. The worker leaves its results in
 * arg_, url_ and error_ before it sets threadState_, so the main side reads them after seeing the
 * end state.
 */
#include "game/promotion/InstallForm.h"

#include "framework/app/FormHooks.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/core/Base64.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/JNumber.h"
#include "framework/core/JString.h"
#include "framework/core/JTimeZone.h"
#include "framework/core/Log.h"
#include "framework/core/StringUtil.h"
#include "framework/lang/Language.h"
#include "framework/net/TovelBase.h"
#include "framework/net/TovelText.h"
#include "framework/net/WebBox.h"
#include "framework/platform/TovelClub.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameSurfaceManager.h"
#include "game/online/LoginForm.h"
#include "game/promotion/InstallManager.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/windows/SubForm.h"

namespace game::promotion {

using core::ByteArray;
using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::net::TovelBase;
using tovel::vanta::ui::Canvas;

namespace {

constexpr int32_t kWrap = 2147483646;
// A bonus record is a few dozen bytes; a reply far beyond that is not one.
constexpr int32_t kMaxBonusText = 65536;

// Nothing calls these three.
int32_t Next(int32_t v) {
    return v >= kWrap ? 0 : v + 1;
}

String Queries() {
    using tovel::vanta::util::Language;
    return TovelBase::MakeQuery(String(u"tmzone"), java::util::JTimeZone::GetDefault()->GetID()) +
           TovelBase::MakeQuery(String(u"_lh"), Language::GetLanguageCode());
}

void SaveAll() {
    if (TovelBase* s = TovelBase::GetInstance())
        s->SaveAll();
}

}  // namespace

InstallForm::InstallForm(int32_t type) : boot::MyFormBase(FORMID_INSTALL_BONUS), type_(type) {}

// Waits for a started worker before the members go away. Exceptions stop here because one leaving
// a destructor would end the program.
InstallForm::~InstallForm() {
    // The worker holds the form while it runs: the last hold may end on the
    // worker itself, which has nothing left to wait for.
    try {
        if (th_)
            th_->Join();
    } catch (const std::exception&) {
    }
}

core::Ref<InstallForm> InstallForm::CreateWeb(const String& url, const String& postData) {
    auto f = core::New<InstallForm>(TYPE_WEB_VIEW);
    f->url_ = url;
    if (!postData.IsNull())
        f->postData_ = core::New<tovel::vanta::util::SecureString>(postData);
    return f;
}

// arg is the code from RunOneTimePassword; RunReceive sends it back to the server to ask for the
// bonus.
core::Ref<InstallForm> InstallForm::MakeInstallBootWait(const String& arg) {
    auto f = core::New<InstallForm>(TYPE_BOOT_WAIT);
    f->arg_ = arg;
    return f;
}

String InstallForm::ToString() const {
    return core::StringBuilder().Append(u"InstallForm:").Append(type_).ToString();
}

bool InstallForm::Init() {
    boot::MyFormBase::Init();
    if (type_ == TYPE_BOOT_WAIT)
        close_ = false;
    else
        processStep_ = WEB_VIEW_STEP_SAVE;
    return true;
}

bool InstallForm::Update() {
    boot::MyFormBase::Update();
    // The step runs before the labels are chosen, so a worker started in this very update already
    // blanks them. A type outside 0 to 3 uses the labels of row 0.
    const bool result = OwnUpdate();
    const int32_t t = type_ >= 0 && type_ < 4 ? type_ : 0;
    if (threadState_.load() != THSTATE_NONE)
        SetSoftLabel(screen::GameForm::SoftLabelText(0), screen::GameForm::SoftLabelText(0),
                     String(), String());
    else
        SetSoftLabel(screen::GameForm::SoftLabelText(configData_[t][0]),
                     screen::GameForm::SoftLabelText(configData_[t][1]), String(), String());
    if (apdat_->IsPushSoftLabel(3))
        Pop();
    return result;
}

bool InstallForm::OwnUpdate() {
    untilActiveHide_ = false;
    switch (threadState_.load()) {
        case THSTATE_FAILURE:
            // The end state is cleared before it is handled, so one exchange is handled once.
            threadState_ = THSTATE_NONE;
            if (Config::PRINT)
                tovel::vanta::util::Log::Print(error_);
            if (threadType_ == THTYPE_INSTALL_BONUS || threadType_ == THTYPE_INSTALL_RECIEVE) {
                Pop();
                return true;
            }
            break;
        case THSTATE_SUCCESS:
            threadState_ = THSTATE_NONE;
            // The received bonus has been applied on the worker by now, or there was none; saving
            // waits until this point on the main side.
            if (threadType_ == THTYPE_INSTALL_RECIEVE) {
                SaveAll();
            } else {
                // Each push lands right above this form: the wait ends up below
                // the page, which runs first.
                Push(CreateWeb(url_, String()));
                if (MyInstall::GetInstance()->EnableTodayBonus())
                    Push(MakeInstallBootWait(arg_));
            }
            Pop();
            return true;
        // Returning here holds the step machine still while the worker runs.
        case THSTATE_RUN:
            ++threadFrame_;
            return true;
        default:
            break;
    }
    const int32_t held =
        int32_t(canvas_->CheckKeyState(Canvas::KEY_UP)) + canvas_->CheckKeyState(Canvas::KEY_DOWN) +
        canvas_->CheckKeyState(Canvas::KEY_LEFT) + canvas_->CheckKeyState(Canvas::KEY_RIGHT);
    if (held > 1)
        canvas_->ClearKeyBuffer();
    loopCounter_ = Next(loopCounter_);
    switch (type_) {
        case TYPE_INSTALL_BONUS:
            if (processStep_ == WEB_VIEW_STEP_SAVE) {
                SaveAll();
                processStep_ = WEB_VIEW_STEP_SHOW;
            } else if (processStep_ == WEB_VIEW_STEP_SHOW) {
                // Without a login no code is requested: the login page is started and this form
                // closes, so the bonus has to be opened again afterwards.
                if (!online::LoginForm::IsLogined()) {
                    auto login = core::New<online::LoginForm>(-1);
                    online::LoginForm::Start(login->OpenLoginPage());
                    Pop();
                } else {
                    ThreadStart(THTYPE_INSTALL_BONUS);
                    // This type has no branch for WEB_VIEW_STEP_CLOSE, so the request is sent
                    // once. The form then leaves through the end states handled above.
                    processStep_ = WEB_VIEW_STEP_CLOSE;
                }
            }
            break;
        case TYPE_NO_INSTALL:
            if (processStep_ == WEB_VIEW_STEP_SAVE) {
                processStep_ = WEB_VIEW_STEP_SHOW;
            } else if (processStep_ == WEB_VIEW_STEP_SHOW) {
                // The step moves on before the browser is tried, so the form closes at its next
                // update whether the page opened or the error dialog was pushed.
                processStep_ = WEB_VIEW_STEP_CLOSE;
                if (!Canvas::OpenBrowser(tovel::vanta::native::TovelClub::SITE_URL()))
                    Push(windows::SubForm::MakeDialog(
                        tovel::vanta::net::TovelText::LT(String(u"通信に失敗しました"))));
            } else {
                Pop();
            }
            break;
        case TYPE_BOOT_WAIT:
            frame_ = Next(frame_);
            if (close_) {
                Pop();
            } else if (processStep_ == 0) {
                ThreadStart(THTYPE_INSTALL_RECIEVE);
                processStep_ = 1;
            }
            break;
        case TYPE_WEB_VIEW:
            if (processStep_ == WEB_VIEW_STEP_SAVE) {
                processStep_ = WEB_VIEW_STEP_SHOW;
            } else if (processStep_ == WEB_VIEW_STEP_SHOW) {
                web_ =
                    tovel::vanta::net::WebBox::Create([] {}, tovel::vanta::net::WebBoxFlags::None);
                if (web_) {
                    web_->LoadUrl(url_);
                    auto* view = boot::SurfaceManager::View();
                    auto& hooks = tovel::vanta::form::FormHooks::Get();
                    const int32_t W = hooks.GetGameWidth(), H = hooks.GetGameHeight();
                    // The page takes 95 percent of the width and 80 percent of the height,
                    // centred: a 480 by 800 game area gives 456 by 640 at 12, 80.
                    const int32_t w = W * 95 / 100, h = H * 80 / 100;
                    web_->SetViewRect(view, (W - w) / 2, (H - h) / 2, w, h);
                }
                // Reached even if no web box could be made; the closing step then has nothing to
                // dispose and just pops the form.
                processStep_ = WEB_VIEW_STEP_CLOSE;
            } else {
                if (web_) {
                    web_->Dispose();
                    web_ = nullptr;
                }
                Pop();
            }
            break;
        default:
            break;
    }
    return true;
}

// An earlier worker is joined first, so two of them can't write the shared fields at once; the
// call blocks until it has ended. THSTATE_RUN is set before Start, because a fast worker could
// otherwise have its end state overwritten. The thread gets a counted reference, which keeps the
// form alive while it runs.
void InstallForm::ThreadStart(int32_t type) {
    if (th_)
        th_->Join();
    threadType_ = type;
    threadState_ = THSTATE_RUN;
    threadFrame_ = 0;
    error_ = String();
    th_ = core::New<java::lang::JThread>(core::Ref<InstallForm>(this));
    th_->Start();
}

// Runs on the worker. A standard exception from either exchange becomes THSTATE_FAILURE, with
// error_ written first because OwnUpdate reads it once it sees that state.
void InstallForm::Run() {
    try {
        if (threadType_ == THTYPE_INSTALL_BONUS)
            RunOneTimePassword();
        else
            RunReceive();
    } catch (const std::exception& e) {
        error_ = core::ExceptionText(e);
        threadState_ = THSTATE_FAILURE;
    }
}

void InstallForm::RunOneTimePassword() {
    const ByteArray body =
        MyInstall::GetInstance()->WriteSendData(online::LoginForm::GetUsrObjId());
    const String base = Config::TOVEL_ACOUNT_SERVER;
    const ByteArray reply =
        TovelBase::Connect(base + u"recv_app_data/oneTimePassword.php?tmtyp=1", body);
    // No code means no list page, so an empty reply is a failure and the form closes.
    if (reply.IsNull() || reply.Length() == 0) {
        threadState_ = THSTATE_FAILURE;
        return;
    }
    arg_ = java::lang::JString::New(reply);
    url_ = base + u"installList.php" + u"?code=" + arg_ + Queries();
    threadState_ = THSTATE_SUCCESS;
}

// Expects a reply of three fields parted by |: a result number, a text that is kept with it, and
// the bonus record in Base64. A malformed reply throws, and Run turns that into a failure.
void InstallForm::RunReceive() {
    MyInstall& manager = *MyInstall::GetInstance();
    const String address =
        Config::TOVEL_ACOUNT_SERVER + u"recv_app_data/getBonus.php" + u"?code=" + arg_ + Queries();
    const ByteArray body = manager.WriteSendData(online::LoginForm::GetUsrObjId());
    const ByteArray reply = TovelBase::Connect(address, body);
    // Unlike in RunOneTimePassword, an empty reply is not a failure here: it means there is
    // nothing to grant, and the form saves and closes as usual.
    if (reply.IsNull() || reply.Length() == 0) {
        threadState_ = THSTATE_SUCCESS;
        return;
    }
    const core::JArray<String> fields = tovel::vanta::util::StringUtil::Split(
        java::lang::JString::New(reply), String(u"|"), true, false, false);
    if (fields.Length() < 3)
        throw core::FormatException(String(u"a bonus reply of fewer than three fields"));
    const int32_t result = java::lang::JInteger::ParseInt(fields[0]);
    // Stored before the result is judged, so a refusal is kept too.
    manager.SetIbResult(result, fields[1]);
    // An error or an answer already given grants nothing: only an accepted
    // bonus is applied.
    if (result != IbHelper::RESPONSE_RESULT_OK) {
        threadState_ = THSTATE_SUCCESS;
        return;
    }
    // Tested before decoding, which bounds the work: 65536 characters of Base64 give at most 49152
    // bytes.
    if (fields[2].Length() > kMaxBonusText)
        throw core::FormatException(String(u"a bonus record text too long"));
    const ByteArray bytes = tovel::vanta::util::Base64::Decode(fields[2]);
    if (bytes.IsNull())
        throw core::FormatException(String(u"a bonus record that is not Base64"));
    const auto item = core::New<BonusItem>(bytes);
    // A record that the manager turns down is dropped without an error, and the exchange still
    // ends as a success.
    if (manager.EnableBonusItemData(item)) {
        manager.SetIbBonus(item);
        manager.ExecuteApplyBonus(item);
        manager.PushBonusForm();
    }
    threadState_ = THSTATE_SUCCESS;
}

std::array<int32_t, 2> InstallForm::Origin() const {
    auto& hooks = tovel::vanta::form::FormHooks::Get();
    const bool overGame = formMan_ && formMan_->GetFormsNum() > 0 && apdat_ && apdat_->frmGame_ &&
                          formMan_->GetForm(0) == apdat_->frmGame_;
    return OriginOn(hooks.GetGameWidth(), hooks.GetGameHeight(), overGame);
}

// Centres a 240 by 240 page in the game area. With x_ and y_ at 0 and no game below, 480 by 800
// gives 120, 280. One side above 240 is enough to shift both, so 320 by 200 gives 40, -20. Over
// the game screen the third column of configData_ moves the page down first.
std::array<int32_t, 2> InstallForm::OriginOn(int32_t W, int32_t H, bool overGame) const {
    int32_t x = x_, y = y_;
    if (overGame)
        y += configData_[type_ >= 0 && type_ < 4 ? type_ : 0][2];
    if (W > 240 || H > 240) {
        x += (W - 240) / 2;
        y += (H - 240) / 2;
    }
    return {x, y};
}

void InstallForm::Draw(Graphics* g) {
    boot::MyFormBase::Draw(g);
    if (!g)
        return;
    const auto origin = Origin();
    g->SetOrigin(float(origin[0]), float(origin[1]));
    try {
        const bool top = formMan_ && formMan_->IsTop(this);
        if (!untilActiveHide_ && top && threadState_.load() != THSTATE_NONE) {
            if (threadFrame_ == 1)
                formMan_->DrawAllForms();
            // The worker gets a head start before the frame goes on.
            if (threadFrame_ <= 1) {
                java::lang::JThread::Yield();
                tovel::vanta::ui::IApplication::SleepMillis(50);
            }
        }
    } catch (...) {
        // The origin is put back before the exception goes on, so that later drawing isn't
        // shifted.
        g->SetOrigin(0, 0);
        throw;
    }
    g->SetOrigin(0, 0);
}

}  // namespace game::promotion
