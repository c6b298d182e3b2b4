/*
 * Builds chains of steps that encrypt identifiers on the account server, post a score and open
 * ranking pages in the browser. A step returns a routine to wait for, an empty routine to go
 * straight on, or nullopt to end the chain. The answer to a post is read through
 * TovelAccount::Reply() at the start of the following step. DrawButton stores the parameters,
 * OnButtonTouchEvent passes them to DoProcRanking, and that starts the matching chain. The last
 * reply and error text sit in one static record shared by all forms.
 */
#include "game/online/RankingForm.h"

#include <array>
#include <memory>
#include <string>

#include "framework/core/Config.h"
#include "framework/core/Log.h"
#include "framework/core/URLEncoder.h"
#include "framework/input/Touch.h"
#include "framework/library/Razeduda.h"
#include "framework/net/Routines.h"
#include "framework/net/TovelAccount.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/Matrix.h"
#include "framework/resource/ResourceManager.h"
#include "framework/text/Seb.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/online/HalfScaleButton.h"
#include "game/online/LoginForm.h"
#include "game/windows/SubForm.h"

namespace game::online {

using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::net::Chain;
using tovel::vanta::net::TovelAccount;
using tovel::vanta::ui::IApplication;
using tovel::vanta::ui::TouchEvent;
using Step = std::optional<RankingForm::StepRoutine>;

namespace {

// Shared by the whole process, because DoProcRanking makes a new form for each run and the button
// is drawn and touched through static methods. The strings start empty rather than null.
struct Statics {
    IApplication* app = nullptr;
    IApplication* main = nullptr;
    game::boot::FormManager* formMan = nullptr;
    String value = String::Empty(), type = String::Empty();
    int32_t proc = 0;
    String ret = String::Empty();
    String msg = String::Empty();
};

// Nothing calls these six: the ranking's own helpers.
Statics& S() {
    static Statics s;
    return s;
}

String Enc(const String& s) {
    return java::net::URLEncoder::Encode(s);
}

// The name is appended directly, with no separator added between it and the server string.
String Procedure(std::u16string_view name) {
    return String::Concat({Config::NUMB_SERVER.view(), name});
}

// The encoded text is not returned from here: it is in TovelAccount::Reply() once the routine has
// finished, so the next step must fetch it before posting again.
RankingForm::StepRoutine Encode(const String& text, const char16_t* mode) {
    return TovelAccount::Post(Procedure(u"getEncKeyOpenSSL.php"),
                              {text, String(std::u16string(mode))});
}

// Null, empty and exactly "0" count as no value. The comparison is textual, so "00" would pass as
// a value.
bool NoValue(const String& v) {
    return String::IsNullOrEmpty(v) || v.view() == u"0";
}

void Debug(const char16_t* text) {
    if (Config::PRINT)
        tovel::vanta::util::Log::DebugLog(String(std::u16string(text)));
}

}  // namespace

RankingForm::RankingForm() : boot::MyFormBase(FORMID_RANKING) {
    Statics& s = S();
    s.app = IApplication::GetCurrentApp();
    s.main = s.app;
    s.formMan = game::boot::FormManager::GetInstance();
}

bool RankingForm::Init() {
    boot::MyFormBase::Init();
    return true;
}

bool RankingForm::Finish() {
    boot::MyFormBase::Finish();
    return true;
}

String RankingForm::LastReply() {
    return S().ret;
}

String RankingForm::LastMessage() {
    return S().msg;
}

// This clears the form manager pointer too; Fail then looks the manager up itself until another
// form is constructed.
void RankingForm::ForgetProcess() {
    S() = Statics{};
}

// The text is stored before the dialog is attempted, so LastMessage() has it even when there is no
// form manager.
void RankingForm::Fail(const char16_t* code) {
    S().msg = TovelAccount::ErrorText(String(std::u16string(code)));
    game::boot::FormManager* manager =
        S().formMan ? S().formMan : game::boot::FormManager::GetInstance();
    if (manager)
        manager->Push(
            core::Ref<tovel::vanta::form::FormBase>(game::windows::SubForm::MakeDialog(S().msg)));
}

// ---- the routines

RankingForm::StepRoutine RankingForm::SetRankData(const String& value, const String& type,
                                                  const String& pid) {
    // The steps run in later frames, after DoProcRanking has let go of its own reference, so they
    // hold the form themselves.
    core::Ref<RankingForm> self(this);
    // Each step is a separate lambda, so what one obtains reaches the later ones through this
    // shared array.
    auto st = std::make_shared<std::array<String, 3>>();  // value, product id, user id
    return Chain({
        [value, pid, st]() -> Step {
            // An account that is not linked ends the chain with a debug line only; Fail and its
            // dialog are kept for empty server replies.
            if (!LoginForm::IsLogined()) {
                Debug(u"ランキング登録にはトヴェルアカウント連携が必要です。");
                return std::nullopt;
            }
            // Tested before the commas are removed: "1,234" passes and is sent as "1234".
            if (NoValue(value)) {
                Debug(u"登録するランキングデータがありません。");
                return std::nullopt;
            }
            (*st)[0] = value.Replace(String(u","), String(u""));
            return Encode(pid, TovelAccount::ENC_KEY_2);
        },
        [self, st]() -> Step {
            (*st)[1] = TovelAccount::Reply();
            // An empty reply is treated as a failed encryption. The code passed to Fail tells
            // which identifier it was.
            if ((*st)[1].IsEmpty()) {
                self->Fail(ENC_PID_ERR_01);
                return std::nullopt;
            }
            return Encode(LoginForm::GetUsrObjId(), TovelAccount::ENC_KEY_3);
        },
        [self, st, type]() -> Step {
            (*st)[2] = TovelAccount::Reply();
            if ((*st)[2].IsEmpty()) {
                self->Fail(ENC_USRID_ERR_01);
                return std::nullopt;
            }
            // The fields go in a fixed order: product id, user id, type, value. The first two are
            // the encrypted forms.
            return TovelAccount::Post(Procedure(u"ranking/accessRankData.php"),
                                      {(*st)[1], (*st)[2], type, (*st)[0]});
        },
        [self]() -> Step {
            S().ret = TovelAccount::Reply();
            if (Config::PRINT)
                tovel::vanta::util::Log::DebugLog(S().ret);
            // The reply is kept even when empty, and SetAndViewRankData relies on that to tell
            // that registration failed.
            if (S().ret.IsEmpty())
                self->Fail(ENC_RET_ERR_01);
            return std::nullopt;
        },
    });
}

RankingForm::StepRoutine RankingForm::SetAndViewRankData(const String& value, const String& type,
                                                         const String& pid) {
    core::Ref<RankingForm> self(this);
    auto linked = std::make_shared<bool>(false);
    return Chain({
        [self, value, type, pid, linked]() -> Step {
            *linked = LoginForm::IsLogined();
            if (!*linked)
                return std::nullopt;
            // An empty routine does not end the chain. The next step still runs and decides by
            // S().ret.
            if (NoValue(value))
                return StepRoutine();
            // The whole registration chain counts as one step here, so S().ret is set before the
            // next step reads it.
            return self->SetRankData(value, type, pid);
        },
        [value]() -> Step {
            // Ends without a dialog, since SetRankData has already reported an empty reply through
            // Fail.
            if (S().ret.IsEmpty())
                return std::nullopt;
            // The reply and the score are joined for encryption. The score keeps its commas here:
            // reply "12" and value "1,500" give "12#1,500".
            S().ret = String::Concat({S().ret.view(), u"#", value.view()});
            return Encode(S().ret, TovelAccount::ENC_KEY_4);
        },
        [self]() -> Step {
            const String encoded = TovelAccount::Reply();
            // Cleared before the result is tested, so LastReply() is empty after this step whether
            // or not the page opens.
            S().ret = String::Empty();
            if (encoded.IsEmpty()) {
                self->Fail(ENC_RET_ERR_02);
                return std::nullopt;
            }
            // The encoded text is escaped for the query, where a raw "+" or "&" would change its
            // meaning.
            tovel::vanta::ui::Canvas::OpenBrowser(
                String::Concat({Config::TOVEL_ACOUNT_SERVER.view(), u"retSetRanking.php?keyword=",
                                Enc(encoded).view()}));
            return std::nullopt;
        },
    });
}

RankingForm::StepRoutine RankingForm::SetAndOpenRankData(const String& value, const String& type,
                                                         const String& pid) {
    core::Ref<RankingForm> self(this);
    return Chain({
        [self, value, type, pid]() -> Step {
            // A missing link or value skips only the registration. The page is opened either way,
            // unlike in SetAndViewRankData.
            if (LoginForm::IsLogined() && !NoValue(value))
                LoginForm::Start(self->SetRankData(value, type, pid));
            // Not waited for, as the page has always been opened.
            LoginForm::Start(self->OpenRankPage(type, pid));
            return std::nullopt;
        },
    });
}

RankingForm::StepRoutine RankingForm::OpenRankPage(const String& type, const String& pid) {
    core::Ref<RankingForm> self(this);
    auto st = std::make_shared<std::array<String, 2>>();  // product id, user id
    // The login state is read once and shared. If the last step asked again and the answer had
    // changed, it could take a reply for a user id that was never requested.
    auto linked = std::make_shared<bool>(false);
    return Chain({
        [pid]() -> Step { return Encode(pid, TovelAccount::ENC_KEY_1); },
        [self, st, linked]() -> Step {
            (*st)[0] = TovelAccount::Reply();
            if ((*st)[0].IsEmpty()) {
                self->Fail(ENC_PID_ERR_02);
                return std::nullopt;
            }
            *linked = LoginForm::IsLogined();
            // Without a linked account the chain goes on with no user id, and the page is opened
            // with an empty keyword2.
            if (!*linked)
                return StepRoutine();
            return Encode(LoginForm::GetUsrObjId(), TovelAccount::ENC_KEY_3);
        },
        [self, st, linked, type]() -> Step {
            (*st)[1] = *linked ? TovelAccount::Reply() : String::Empty();
            if (*linked && (*st)[1].IsEmpty()) {
                self->Fail(ENC_USRID_ERR_02);
                return std::nullopt;
            }
            // Both identifiers are escaped but type is added as it stands. DrawButton makes it
            // from an integer; another caller must pass text that needs no escaping.
            tovel::vanta::ui::Canvas::OpenBrowser(String::Concat(
                {Config::TOVEL_ACOUNT_SERVER.view(), u"ranking.php?keyword1=", Enc((*st)[0]).view(),
                 u"&keyword2=", Enc((*st)[1]).view(), u"&keyword3=", type.view()}));
            return std::nullopt;
        },
    });
}

RankingForm::StepRoutine RankingForm::OpenAllRankPage() {
    core::Ref<RankingForm> self(this);
    auto linked = std::make_shared<bool>(false);
    return Chain({
        [linked]() -> Step {
            *linked = LoginForm::IsLogined();
            // As in OpenRankPage, going on without a link is not an error: the browser opens with
            // an empty keyword.
            if (!*linked)
                return StepRoutine();
            return Encode(LoginForm::GetUsrObjId(), TovelAccount::ENC_KEY_3);
        },
        [self, linked]() -> Step {
            const String encoded = *linked ? TovelAccount::Reply() : String::Empty();
            if (*linked && encoded.IsEmpty()) {
                self->Fail(ENC_USRID_ERR_03);
                return std::nullopt;
            }
            tovel::vanta::ui::Canvas::OpenBrowser(
                String::Concat({Config::TOVEL_ACOUNT_SERVER.view(), u"scoreRanking.php?keyword=",
                                Enc(encoded).view()}));
            return std::nullopt;
        },
    });
}

RankingForm::StepRoutine RankingForm::SetAndOpenAllRankData() {
    return Chain({});
}

// ---- the button

void RankingForm::DrawButton(Graphics* g, int32_t x, int32_t y, int32_t type, const String& value,
                             int32_t proc) {
    // There is one set of remembered values, so when several buttons are drawn, a release runs
    // with those of the last one.
    Statics& s = S();
    s.type = String::FromUtf8(std::to_string(type));
    // Null becomes empty, so later code gets a real string. NoValue treats both alike.
    s.value = value.IsNull() ? String::Empty() : value;
    s.proc = proc;
    game::online::DrawHalfScaleButton(g, R::Library::Razeduda::Ranking(),
                                      R::Library::Razeduda::RANKING, x, y,
                                      game::boot::GameView::ID_DLGSEL, BUTTON_VALUE);
}

bool RankingForm::OnButtonTouchEvent(TouchEvent& e) {
    // The component is checked for null before it is read. The id alone is not enough, as RankForm
    // uses ID_DLGSEL for its own menu, so the value must match too. Other events return true and
    // start nothing.
    if (!e.component || e.component->id != game::boot::GameView::ID_DLGSEL ||
        e.component->value != BUTTON_VALUE || e.type != TouchEvent::TYPE_UP)
        return true;
    DoProcRanking(S().proc, S().type, S().value);
    return false;
}

void RankingForm::DoProcRanking(int32_t proc, const String& type, const String& value) {
    // Constructing the form also refreshes the manager pointer that Fail uses. The local reference
    // ends with this call, and the started routine keeps the form alive.
    const auto form = core::New<RankingForm>();
    const String pid = String::FromUtf8(std::to_string(Config::PID));
    switch (proc) {
        case PROC_TYPE_OPEN:
            LoginForm::Start(form->OpenRankPage(type, pid));
            break;
        case PROC_TYPE_SET:
            LoginForm::Start(form->SetRankData(value, type, pid));
            break;
        case PROC_TYPE_SET_VIEW:
            LoginForm::Start(form->SetAndViewRankData(value, type, pid));
            break;
        case PROC_TYPE_SET_OPEN:
            LoginForm::Start(form->SetAndOpenRankData(value, type, pid));
            break;
        default:
            break;
    }
}

}  // namespace game::online
