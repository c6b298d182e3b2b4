// The friends screen's steps: keys and touch values, the twelve screens'
// actions, the workers and the error windows.

#include "game/online/FriendForm.h"

#include "framework/app/MyConfig.h"
#include "framework/core/Config.h"
#include "framework/core/JNumber.h"
#include "framework/core/Log.h"
#include "framework/net/Http.h"
#include "framework/net/TovelBase.h"
#include "framework/net/TovelText.h"
#include "framework/render/Canvas.h"
#include "framework/text/TextLayout.h"
#include "game/boot/FormManager.h"
#include "game/online/InputPanel.h"
#include "game/state/AppData.h"
#include "game/state/StateTables.h"
#include "game/windows/SubForm.h"

namespace game::online {

using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::net::TovelBase;
using tovel::vanta::net::TovelText;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::TextLayout;

namespace {

// Each number is an index into kSoftLabels and also what IsPushSoftLabel is asked for.
constexpr int32_t SOFT_EMPTY = 0, SOFT_BACK = 3, SOFT_RENAME = 37;

// MakeErrorDialog resolves the marks in this text: the bars are dropped, the ampersand divides the
// main message from the second one, and <friend_max> becomes the limit.
constexpr char16_t kDefaultError[] =
    u"通信できませんでした。|設定を確認し時間を|おいて挑戦して下さい。&ﾌﾚﾝﾄﾞは<friend_max>"
    u"人まで登録できます";

String T(std::u16string_view text) {
    return TovelText::LT(String(text));
}

String Dec(int64_t v) {
    return String::FromUtf8(std::to_string(v));
}

// The index is not checked and has to lie inside the table.
String Label(int32_t index) {
    const std::u16string_view label = state::tables::kSoftLabels[size_t(index)];
    return String::Static(label.data(), int32_t(label.size()));
}

// Adds in 64 bits, so even the largest int does not overflow before the remainder brings it back
// below COUNTER_MOD.
int32_t Wrap(int32_t v) {
    return int32_t((int64_t(v) + 1) % boot::MyFormBase::COUNTER_MOD);
}

// The entry without the entry panel's edit mark.
String Unmarked(const String& s) {
    // Turns null into an empty text, so callers can ask for the size directly.
    return s.IsNull() ? String(u"") : s.Replace(String(u"\b"), String(u""));
}

// True for an empty text as well. U+3000 is tested separately because it lies far above the plain
// space; a name of ideographic spaces only is caught here.
bool Blank(const String& s) {
    const String text = Unmarked(s);  // held: the loop reads its characters
    for (char16_t c : text.view())
        if (c > u' ' && c != u'\u3000')
            return false;
    return true;
}

// Does nothing while the common resources are not loaded or when the set has no such entry, so
// Update can call it on every pass.
void Animate(int32_t seb) {
    auto* set = state::GameContext::Current().resCom_.get();
    if (set && set->IsLoaded() && seb >= 0 && seb < set->seb.size() && set->seb[seb])
        set->seb[seb]->Frame();
}

void LogError(const char* what, const std::exception& e) {
    if (Config::PRINT)
        tovel::vanta::util::Log::Print(String::FromUtf8(what) + u": " + core::ExceptionText(e));
}

// The nickname entry's back key exists in debug builds only (read per call).
std::array<int32_t, 2> SoftLabels(int32_t type) {
    // One left and right pair per screen, in the order of the TYPE constants. A new type needs its
    // row at the matching place; a row left out at the end would read as two empty keys, since the
    // array is filled with zeros.
    static constexpr std::array<std::array<int32_t, 2>, FriendForm::TYPE_END> labels = {{
        {SOFT_EMPTY, SOFT_BACK},
        {SOFT_EMPTY, SOFT_BACK},
        {SOFT_RENAME, SOFT_BACK},
        {SOFT_EMPTY, SOFT_BACK},
        {SOFT_EMPTY, SOFT_BACK},
        {SOFT_EMPTY, SOFT_BACK},
        {SOFT_EMPTY, SOFT_BACK},
        {SOFT_EMPTY, SOFT_EMPTY},
        {SOFT_EMPTY, SOFT_BACK},
        {SOFT_EMPTY, SOFT_BACK},
        {SOFT_EMPTY, SOFT_BACK},
        {SOFT_EMPTY, SOFT_BACK},
    }};
    // A copy, because the shared table is constant and the nickname entry may lose its back key.
    // Back reads the same pair, so a key that is not shown does not work either.
    std::array<int32_t, 2> pair = labels[size_t(type)];
    if (type == FriendForm::TYPE_INPUT_NAME && !Config::DEBUG)
        pair[1] = SOFT_EMPTY;
    return pair;
}

}  // namespace

FriendForm::FriendForm(int32_t type) : boot::MyFormBase(FORMID_FRIEND), type_(type) {}

// The flag is shared with the input panel's callback, which can run after the screen is gone and
// checks it before touching the screen.
FriendForm::~FriendForm() {
    *alive_ = false;
}

String FriendForm::ToString() const {
    return String(u"FriendForm:") + Dec(type_);
}

// The service pointer is fetched early because the branches below use it. The soft keys start out
// empty and get their labels at the end, unless a worker is already running.
bool FriendForm::Init() {
    boot::MyFormBase::Init();
    friendData_ = FriendData::GetInstance();
    SetSoftLabel(SOFT_EMPTY, SOFT_EMPTY);
    LoadResource();
    if (type_ == TYPE_INPUT_NAME || type_ == TYPE_SEARCH)
        text_ = String(u"");
    if (type_ == TYPE_RENAME)
        text_ = friendData_->GetFriendName();
    if (type_ == TYPE_FRIEND_LIST) {
        // The worker saves, reports the player's own minutes and then refreshes the lists. If any
        // of this throws, an error window is pushed and the list screen closes.
        StartWorker(
            [](FriendForm& f) {
                FriendData& d = *f.friendData_;
                if (TovelBase* service = TovelBase::GetInstance())
                    service->Save();
                const int32_t minutes = d.GetInt(FriendData::FRISAVEI_MINUTE_MY);
                // The start value of -1 makes the first opening send the minutes. The new value is
                // stored after the request, so a failed one is repeated next time, while an
                // unchanged count costs no request.
                if (minutes != d.previousUpdateMinute_.load()) {
                    // The name is passed as null here: this request is about the minutes.
                    d.CgiRegistFriend(String(), minutes);
                    d.previousUpdateMinute_ = minutes;
                }
                d.RefreshFriendList();
            },
            [](FriendForm& f, const String&) {
                f.PushError(String(), String());
                f.Close();
            });
        const int32_t flags = friendData_->GetInt(FriendData::FRISAVEI_FLAG);
        // Shows the explanation once, on the first opening for this save. The bit is added with an
        // OR so that other bits of the slot survive.
        if ((flags & FriendData::FRISAVE_FLAG_ABOUT_FRIEND) == 0) {
            friendData_->SetInt(FriendData::FRISAVEI_FLAG,
                                flags | FriendData::FRISAVE_FLAG_ABOUT_FRIEND);
            Open(TYPE_ABOUT_FRIEND, nullptr);
        }
    }
    if (type_ == TYPE_ABOUT_FRIEND) {
        textLay_ = std::make_unique<TextLayout>();
        textLay_->SetSize(204, 128);
        textLay_->SetColor(int32_t(0xFF000000u));
        textLay_->SetLineSpace(4);
        textLay_->SetAnchor(Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
        textLay_->SetText(TovelText::LT(
            String(u"全国に散らばるユーザーを<br>フレンドとして最大<0>人まで<br>登録できます。<br>"
                   u"お客さんとしてお店を訪れ<br>たり、作ったレシピを購入<br>できます。IDを聞いて"
                   u"友達<br>に申請してみましょう。"),
            friendData_->FRIEND_MAX));
        textLay_->Flush();
    }
    // With a worker running the labels stay empty; Update sets them after it has ended.
    if (!Working())
        SetTypeSoftLabels();
    return true;
}

int32_t FriendForm::GetTouchValue(int32_t type, int32_t index) {
    if (type == VALUE_SELECT)
        return select_;
    if (type == VALUE_SELECT2)
        return select2_;
    return boot::MyFormBase::GetTouchValue(type, index);
}

void FriendForm::SetTouchValue(int32_t type, int32_t value) {
    if (type == VALUE_SELECT) {
        // A touch on the list counts through from the rows to the bottom line: 0 to 4 are rows, 5
        // gives select_ 5 with select2_ 0, and 6 gives select_ 5 with select2_ 1. StepList reads
        // the pair as explanation or invitation.
        if (type_ == TYPE_FRIEND_LIST && value > 4) {
            select_ = 5;
            select2_ = value - 5;
        } else {
            select_ = value;
        }
        return;
    }
    if (type == VALUE_SELECT2) {
        select2_ = value;
        return;
    }
    boot::MyFormBase::SetTouchValue(type, value);
}

void FriendForm::SetSoftLabel(int32_t left, int32_t right) {
    boot::MyFormBase::SetSoftLabel(Label(left), Label(right), String(), String());
}

void FriendForm::SetTypeSoftLabels() {
    const auto labels = SoftLabels(type_);
    SetSoftLabel(labels[0], labels[1]);
}

// ---- workers

void FriendForm::StartWorker(Work work, Fail fail) {
    // Set before the thread starts, or the next PollWorker could take the job for finished. The
    // release store at the worker's end pairs with the acquire there, so the UI thread sees
    // everything the job wrote into the screen.
    running_.store(true, std::memory_order_release);
    // The worker keeps the screen alive until it ends, so nothing ever waits
    // for a worker that may itself be waiting for the UI thread.
    auto holder = std::make_shared<core::Ref<FriendForm>>(this);
    // Both work and fail run on the worker thread. The screen holds the thread and the thread's
    // function holds the screen; emptying holder at the end breaks that circle. It is a shared
    // pointer because the lambda's own captures are constant.
    th_ = core::New<java::lang::JThread>([holder, work = std::move(work), fail = std::move(fail)] {
        FriendForm& self = **holder;
        try {
            work(self);
        } catch (const std::exception& e) {
            LogError("friend request", e);
            const String text = tovel::vanta::net::Http::PopErrorText();
            // An exception from the error window is caught here, so the running flag is cleared in
            // any case and the screen does not stay locked.
            try {
                fail(self, text);
            } catch (const std::exception& e2) {
                LogError("friend error window", e2);
            }
        }
        // The outcome is published before the screen sees the worker gone.
        self.running_.store(false, std::memory_order_release);
        *holder = nullptr;
    });
    th_->Start();
}

// Drops the thread object only after the worker has reported its end, and returns true as long as
// it has not.
bool FriendForm::PollWorker() {
    if (running_.load(std::memory_order_acquire))
        return true;
    th_ = nullptr;
    return false;
}

// The player is set before the push, so the new screen has it from its first step. The returned
// pointer carries no ownership.
FriendForm* FriendForm::Open(int32_t type, const FriendRef& fr) {
    auto form = core::New<FriendForm>(type);
    form->friend_ = fr;
    Push(form);
    return form.get();
}

// Called from a worker, so the stack can change between reading its size and fetching a form; such
// a miss is skipped and the search goes on.
bool FriendForm::BootFormBelow() const {
    auto* manager = tovel::vanta::form::FormManagerBase::GetInstance();
    if (!manager)
        return false;
    for (int32_t i = 0; i < manager->GetFormsNum(); ++i) {
        try {
            if (auto f = manager->GetForm(i); f && f->GetId() == state::AppData::FORMID_BOOT)
                return true;
        } catch (const std::exception&) {
            // the stack shrank meanwhile
        }
    }
    return false;
}

// ---- the error windows

core::Ref<FriendForm> FriendForm::MakeErrorMsgForm(const String& msg, const String& msgSub) {
    // The message goes into the laid-out box and msgSub into text_. The window has no step of its
    // own: select or back closes it through the default case of Step.
    auto form = core::New<FriendForm>(TYPE_ERROR_MSG);
    form->text_ = msgSub;
    form->textLay_ = std::make_unique<TextLayout>();
    form->textLay_->SetSize(140, 44);
    form->textLay_->SetColor(int32_t(0xFF000000u));
    form->textLay_->SetLineSpace(4);
    form->textLay_->SetAnchor(Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
    form->textLay_->SetText(msg);
    form->textLay_->Flush();
    return form;
}

// Chooses the window by the text. "A|B&C&D" gives the main message "AB" and the second message
// "C"; what follows another ampersand is dropped. A text without an ampersand becomes an ordinary
// dialog.
core::Ref<tovel::vanta::form::FormBase> FriendForm::MakeErrorDialog(const String& msg,
                                                                    const String& args) {
    const int32_t max = friendData_ ? friendData_->FRIEND_MAX : 10;
    String text = String::IsNullOrEmpty(msg) ? T(kDefaultError) : msg;
    // The limit is filled in before the player's name is inserted, so a name that contains this
    // placeholder is not expanded.
    text = text.Replace(String(u"<friend_max>"), Dec(max));
    // The server's text may carry mark-up; the players' names never do.
    if (!args.IsNull())
        text = Replace(text, TextLayout::Literal(Unmarked(args)));
    text = text.Replace(String(u"|"), String(u""));
    const int32_t amp = text.IndexOf(u'&');
    if (amp < 0)
        return windows::SubForm::MakeDialog(TovelText::LT(text));
    const String main = text.Substring(0, amp);
    const String rest = text.Substring(amp + 1);
    const int32_t amp2 = rest.IndexOf(u'&');
    const String second = amp2 < 0 ? rest : rest.Substring(0, amp2);
    return MakeErrorMsgForm(TovelText::LT(main), TovelText::LT(second));
}

// A null msg selects the default text, and null args leave the text's placeholder untouched; an
// empty but non-null args replaces it with nothing.
void FriendForm::PushError(const String& msg, const String& args) {
    Push(MakeErrorDialog(msg, args));
}

core::Ref<FriendForm> FriendForm::PushNicknameEntry() {
    auto form = core::New<FriendForm>(TYPE_INPUT_NAME);
    // Without a manager the form is still made and returned, but it is on no stack.
    if (boot::FormManager* manager = boot::FormManager::GetInstance())
        manager->Push(form);
    return form;
}

// ---- the frame step

bool FriendForm::Update() {
    // One pass of the screen: game time and animations run on even during a request, while keys
    // are handled only when no worker is active.
    boot::MyFormBase::Update();
    if (state::AppData::Context().culcRealTime_ && apdat_)
        apdat_->RealTimeProcess();
    loopCounter_ = Wrap(loopCounter_);
    Animate(6);
    Animate(7);
    // Leaving here keeps Step away from the fields while the worker uses them, and stops a second
    // request from starting on top of the first.
    if (PollWorker())
        return true;
    // The labels are brought up to date on both ways out, so an exception from a step does not
    // leave labels that do not fit.
    try {
        Step();
    } catch (...) {
        if (Working())
            SetSoftLabel(SOFT_EMPTY, SOFT_EMPTY);
        else
            SetTypeSoftLabels();
        throw;
    }
    // The step may just have started a worker, so the labels are cleared in the same pass.
    if (Working())
        SetSoftLabel(SOFT_EMPTY, SOFT_EMPTY);
    else
        SetTypeSoftLabels();
    return true;
}

// Requires that the screen shows the back label, not just that the key was pressed. The nickname
// entry outside debug builds therefore cannot be left this way.
bool FriendForm::Back() {
    const int32_t right = SoftLabels(type_)[1];
    return right == SOFT_BACK && apdat_ && apdat_->IsPushSoftLabel(SOFT_BACK);
}

bool FriendForm::Toggle(bool vertical) {
    const bool moved =
        vertical
            ? canvas_->CheckKeyPulse(Canvas::KEY_UP) || canvas_->CheckKeyPulse(Canvas::KEY_DOWN)
            : canvas_->CheckKeyPulse(Canvas::KEY_LEFT) || canvas_->CheckKeyPulse(Canvas::KEY_RIGHT);
    // Anything other than 0 goes to 0, so the cursor ends on one of two choices.
    if (moved)
        select_ = select_ == 0 ? 1 : 0;
    return moved;
}

void FriendForm::Step() {
    // The types not named here, the explanation and the error message, have nothing to choose and
    // just close.
    switch (type_) {
        case TYPE_INPUT_NAME:
            return StepInputName();
        case TYPE_RENAME:
            return StepRename();
        case TYPE_FRIEND_LIST:
            return StepList();
        case TYPE_SEARCH:
            return StepSearch();
        case TYPE_APPLY:
            return StepApply();
        case TYPE_APPLY_CONFIRM:
            return StepApplyConfirm();
        case TYPE_APPROVE:
            return StepApprove();
        case TYPE_APPROVE2:
            return StepApprove2();
        case TYPE_REFUSE:
            return StepRefuse();
        case TYPE_REFUSE2:
            return StepRefuse2();
        default:
            if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT) || Back())
                Close();
            return;
    }
}

// Null means the name can be used; otherwise the result is the message to show. The order picks
// the fitting message: a lone U+0008 counts as empty, a single U+3000 as blank, and half a
// surrogate pair as an unusable character.
String FriendForm::CheckName() const {
    if (Unmarked(text_).size() == 0)
        return T(u"ﾆｯｸﾈｰﾑを入力してください");
    if (Blank(text_))
        return T(u"空白以外で入力してください");
    if (!FriendData::IsEffectiveRegistName(Unmarked(text_)))
        return T(u"利用できない文字があります");
    return String();
}

void FriendForm::ShowPanel(const char16_t* label, int32_t max, int32_t mode, const char16_t* item) {
    SetSoftLabel(SOFT_EMPTY, SOFT_EMPTY);
    // The panel starts with the current text, and max limits what can be entered.
    panel_ = core::New<game::online::InputPanel>(T(label), text_, max, mode, T(item).Trim());
    // The panel may outlive the screen: the answer is kept only while it lives.
    FriendForm* self = this;
    std::shared_ptr<bool> alive = alive_;
    // The raw pointer is followed only after the alive flag says the screen still exists. An empty
    // answer keeps the previous text, so leaving the panel without input loses nothing.
    panel_->Show(canvas_, [self, alive](const String& result) {
        if (!*alive)
            return;
        if (!String::IsNullOrEmpty(result))
            self->text_ = result;
        self->SetTypeSoftLabels();
        if (boot::FormManager* manager = boot::FormManager::GetInstance())
            manager->RedrawAllForms();
    });
}

// The ID is asked for at sending time, not when the text was built. Since this runs directly in a
// step and not in a worker, it catches its own errors and shows the window itself.
void FriendForm::SendInvitation() {
    try {
        const FriendData& d = *friendData_;
        FriendData::ActionSendMail(
            d.INTRODUCTION_SUBJECT,
            d.INTRODUCTION_TEXT.Replace(String(u"<0>"), FriendData::GetFriendID()));
    } catch (const std::exception& e) {
        LogError("invitation mail", e);
        PushError(String(), String());
    }
}

void FriendForm::StepInputName() {
    // The keys switch between 0, the input field, and 1, registering. Entry 2, which opens the
    // browser, can only be set by touch; a key press from there leads back to 0.
    if (canvas_->CheckKeyRepeat(Canvas::KEY_UP) || canvas_->CheckKeyRepeat(Canvas::KEY_DOWN))
        select_ = select_ == 0 ? 1 : 0;
    if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
        if (select_ == 0) {
            ShowPanel(u"ﾆｯｸﾈｰﾑ", 12, 2, u"ﾆｯｸﾈｰﾑ ");
        } else if (select_ == 2) {
            Canvas::OpenBrowser(cfg::MyConfig::URL_RIYOU_KIYAKU);
        } else if (select_ == 1) {
            const String message = CheckName();
            if (!message.IsNull()) {
                Push(windows::SubForm::MakeDialog(message));
            } else {
                // The order matters: the server is asked first, then the nickname is stored, then
                // the save is written. A refused request thus leaves the player unregistered, with
                // the screen still open for another try.
                StartWorker(
                    [](FriendForm& f) {
                        FriendData& d = *f.friendData_;
                        const String name = Unmarked(f.text_);
                        d.CgiRegistFriend(name, d.GetInt(FriendData::FRISAVEI_MINUTE_MY));
                        d.SetFriendName(name);
                        if (TovelBase* service = TovelBase::GetInstance())
                            service->Save();
                        // The friend list opens next only if no boot form is on the stack. It is
                        // pushed before this screen closes.
                        if (!f.BootFormBelow())
                            f.Open(TYPE_FRIEND_LIST, nullptr);
                        f.Close();
                    },
                    [](FriendForm& f, const String&) { f.PushError(String(), String()); });
            }
        }
        return;
    }
    if (Back())
        Close();
}

void FriendForm::StepRename() {
    if (canvas_->CheckKeyRepeat(Canvas::KEY_UP) || canvas_->CheckKeyRepeat(Canvas::KEY_DOWN))
        select_ = select_ == 0 ? 1 : 0;
    if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
        if (select_ == 0) {
            ShowPanel(u"ﾆｯｸﾈｰﾑ", 12, 2, u"ﾆｯｸﾈｰﾑ ");
        } else if (select_ == 1) {
            const String message = CheckName();
            // A null message means that the name passed; anything else is shown and no request is
            // made.
            if (!message.IsNull()) {
                Push(windows::SubForm::MakeDialog(message));
            } else if (Unmarked(text_).Equals(Unmarked(friendData_->GetFriendName()))) {
                // An unchanged name closes the screen without a request. The edit marks are
                // removed on both sides first, so they do not count as a change.
                Close();
            } else {
                StartWorker(
                    [](FriendForm& f) {
                        FriendData& d = *f.friendData_;
                        const String name = Unmarked(f.text_);
                        // The -1 keeps the play minutes out of this request. As with the first
                        // registration, the local name changes only after the server has answered.
                        d.CgiRegistFriend(name, -1);
                        d.SetFriendName(name);
                        if (TovelBase* service = TovelBase::GetInstance())
                            service->Save();
                        f.Close();
                    },
                    [](FriendForm& f, const String&) { f.PushError(String(), String()); });
            }
        }
        return;
    }
    if (Back())
        Close();
}

// Tells what stands at a place in the whole list, counted over all pages. With a limit of 10,
// three friends and two requests, place 0 is the request row, 1 to 3 are friends 0 to 2, and 4 to
// 9 offer a search. Places outside the limit are None.
FriendForm::Row FriendForm::EntryOf(int32_t index, int32_t friends, int32_t applies, int32_t max) {
    Row row;
    if (index < 0 || index >= max)
        return row;
    int32_t friendIndex = index;
    // All requests share one row, and it is shown only while there is room for another friend. A
    // limit above 5 puts it on top; a smaller one puts it in the last place, which is free because
    // friends is below max.
    if (applies > 0 && friends < max) {
        const int32_t requestAt = max > 5 ? 0 : max - 1;
        if (index == requestAt) {
            row.kind = RowKind::Request;
            return row;
        }
        // Only a request row on top pushes the friends down by one.
        if (max > 5)
            friendIndex = index - 1;
    }
    if (friendIndex >= 0 && friendIndex < friends) {
        row.kind = RowKind::Friend;
        row.friendIndex = friendIndex;
    } else {
        row.kind = RowKind::Find;
    }
    return row;
}

// Moves a cursor that points past the limit to the last real row. With a limit of 12 and
// FRIEND_LIST_MAX at 5, row 4 on page 2 would be place 14, so the result is 11 % 5 = 1. The bottom
// line, 5, is left alone.
int32_t FriendForm::ListCursorFix(int32_t sel) const {
    const int32_t max = friendData_->FRIEND_MAX;
    if (sel < FRIEND_LIST_MAX && page_ * FRIEND_LIST_MAX + sel >= max)
        return (max - 1) % FRIEND_LIST_MAX;
    return sel;
}

void FriendForm::StepList() {
    FriendData& d = *friendData_;
    const int32_t max = d.FRIEND_MAX;
    // Rounds up: 10 places make two pages, 11 make three.
    const int32_t pages = (max + 4) / 5;
    // Adding 5 modulo 6 is one step back, so 0 goes to the bottom line, 5. Coming up from there,
    // the fix skips the rows a short last page lacks.
    if (canvas_->CheckKeyRepeat(Canvas::KEY_UP))
        select_ = ListCursorFix((select_ + 5) % 6);
    if (canvas_->CheckKeyRepeat(Canvas::KEY_DOWN)) {
        select_ = (select_ + 1) % 6;
        // Going down past the last real row leads to the bottom line; ListCursorFix would send the
        // cursor back up and the line could not be reached from a short page.
        if (select_ < FRIEND_LIST_MAX && page_ * FRIEND_LIST_MAX + select_ >= max)
            select_ = 5;
    }
    if (pages > 0 && canvas_->CheckKeyRepeat(Canvas::KEY_LEFT))
        page_ = (page_ + pages - 1) % pages;
    if (pages > 0 && canvas_->CheckKeyRepeat(Canvas::KEY_RIGHT))
        page_ = (page_ + 1) % pages;
    // Turning to a short page can leave the cursor on a missing row, so it is corrected once more.
    select_ = ListCursorFix(select_);

    if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
        if (select_ == 5) {
            if (select2_ == 0)
                Open(TYPE_ABOUT_FRIEND, nullptr);
            else
                SendInvitation();
            return;
        }
        // The row is worked out from the same two snapshots it is then read from, so front and at
        // stay in range even if the lists are replaced in between.
        const FriendList friends = d.GetFriendList();
        const FriendList applies = d.GetApplyList();
        const Row row = EntryOf(page_ * FRIEND_LIST_MAX + select_, int32_t(friends->size()),
                                int32_t(applies->size()), max);
        switch (row.kind) {
            case RowKind::Request:
                // The player is copied out of the list, so the next screen keeps its data after a
                // refresh. Just the first request is opened; StepApprove goes on to the following
                // ones.
                Open(TYPE_APPROVE, std::make_shared<const Friend>(applies->front()));
                break;
            case RowKind::Friend:
                Open(TYPE_REFUSE,
                     std::make_shared<const Friend>(friends->at(size_t(row.friendIndex))));
                break;
            case RowKind::Find:
                Open(TYPE_SEARCH, nullptr);
                break;
            case RowKind::None:
                break;
        }
        return;
    }
    if (Back()) {
        Close();
        return;
    }
    if (apdat_ && apdat_->IsPushSoftLabel(SOFT_RENAME))
        Open(TYPE_RENAME, nullptr);
}

void FriendForm::StepSearch() {
    Toggle(true);
    if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
        // Tested first because a non-zero select2_ stands for the invitation. It is reset, so the
        // next press acts on the field or the search again.
        if (select2_ != 0) {
            select2_ = 0;
            SendInvitation();
        } else if (select_ == 0) {
            ShowPanel(u"フレンドのID", 9, 0, u"フレンドのID ");
        } else if (select_ == 1) {
            // The ID to send goes into text2_ without marks and commas, "123,456" becoming
            // "123456", while the field keeps what was typed.
            text2_ = Unmarked(text_).Replace(String(u","), String(u""));
            if (text2_.size() == 0) {
                Push(windows::SubForm::MakeDialog(T(u"フレンドIDを入力してください")));
            } else {
                // A search without a result is no error: the reply is null and a plain dialog says
                // so. Exceptions go to the error window with the server's text.
                StartWorker(
                    [](FriendForm& f) {
                        const FriendRef found = f.friendData_->CgiSearchFriend(f.text2_);
                        // No player has that id: said plainly, nothing to apply to.
                        if (!found)
                            f.Push(
                                windows::SubForm::MakeDialog(T(u"フレンドが見つかりませんでした")));
                        else
                            f.Open(TYPE_APPLY, found);
                    },
                    [](FriendForm& f, const String& text) { f.PushError(text, String()); });
            }
        }
        return;
    }
    if (Back())
        Close();
}

namespace {
String NameOf(const FriendRef& f) {
    // Gives an empty text, not null, when there is no player, so that MakeErrorDialog still
    // replaces the name's placeholder.
    return f ? f->name_ : String(u"");
}
}  // namespace

void FriendForm::StepApply() {
    Toggle(false);
    if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
        // A screen that was given no player can only close, so the worker below can rely on
        // friend_.
        if (select_ == 1 || !friend_) {
            Close();
        } else {
            StartWorker(
                [](FriendForm& f) {
                    f.friendData_->CgiApplyFriend(f.friend_->friendId_);
                    // The confirmation is opened only after the request has returned; on an error
                    // this screen stays and shows the server's text with the player's name.
                    f.Open(TYPE_APPLY_CONFIRM, f.friend_);
                    f.Close();
                },
                [](FriendForm& f, const String& text) { f.PushError(text, NameOf(f.friend_)); });
        }
        return;
    }
    if (Back())
        Close();
}

void FriendForm::StepApplyConfirm() {
    Toggle(false);
    if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
        // The screen stays open after the mail, so it can be sent again; the other choice closes
        // it.
        if (select_ == 0) {
            const FriendData& d = *friendData_;
            try {
                FriendData::ActionSendMail(d.INTRODUCTION_APPLY_SUBJECT, d.INTRODUCTION_APPLY_TEXT);
            } catch (const std::exception& e) {
                LogError("request mail", e);
                PushError(String(), String());
            }
        } else {
            Close();
        }
        return;
    }
    if (Back())
        Close();
}

void FriendForm::StepApprove() {
    // Goes through the received requests one after another. next_ holds the screen pushed for the
    // current player: while it is open the keys here do nothing, and once it has closed the next
    // request is taken or the screen closes.
    FriendData& d = *friendData_;
    // The screen pushed has been shown and closed again.
    if (next_ && next_->GetFormManager() && !next_->CheckUsable()) {
        // An approval needs a fresh list, because the worker that approved did not refresh it. The
        // refusal screen refreshes before it closes, so in that case the list can be read
        // directly.
        const int32_t was = next_->type_;
        if (was == TYPE_APPROVE2) {
            StartWorker(
                [](FriendForm& f) {
                    f.friendData_->RefreshFriendList();
                    const FriendList applies = f.friendData_->GetApplyList();
                    if (!applies->empty())
                        f.friend_ = std::make_shared<const Friend>(applies->front());
                    else
                        f.Close();
                },
                [](FriendForm& f, const String& text) { f.PushError(text, String()); });
            // The list of the last refresh, as the worker has not ended yet.
            if (d.GetApplyList()->empty())
                Close();
            else
                next_ = nullptr;
        } else {
            // If the refusal screen was left without refusing, the first request can be the same
            // player, who is then shown again.
            const FriendList applies = d.GetApplyList();
            if (applies->empty()) {
                Close();
            } else {
                friend_ = std::make_shared<const Friend>(applies->front());
                next_ = nullptr;
            }
        }
        return;
    }
    // A screen is pushed but not closed yet, so no second answer can be given for the same player.
    if (next_)
        return;
    Toggle(false);
    if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT) && friend_) {
        if (select_ == 0) {
            StartWorker(
                [](FriendForm& f) {
                    // If the request throws, next_ stays null and the choice can be made again. On
                    // success the report screen is remembered before it is pushed, so its closing
                    // can be recognised.
                    f.friendData_->CgiApproveFriend(f.friend_->friendId_);
                    auto report = core::New<FriendForm>(TYPE_APPROVE2);
                    report->friend_ = f.friend_;
                    f.next_ = report;
                    f.Push(report);
                },
                [](FriendForm& f, const String& text) { f.PushError(text, NameOf(f.friend_)); });
        } else {
            // The player here normally has the request state, for which StepRefuse asks the server
            // at once without a second question.
            auto card = core::New<FriendForm>(TYPE_REFUSE);
            card->friend_ = friend_;
            next_ = card;
            Push(card);
        }
        return;
    }
    if (Back())
        Close();
}

void FriendForm::StepApprove2() {
    frame_ = Wrap(frame_);
    // Key presses during the first APPROVE_WAIT frames are ignored, so the press that approved
    // does not close the report unseen.
    if (frame_ < APPROVE_WAIT)
        return;
    if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT))
        Close();
}

void FriendForm::StepRefuse() {
    Toggle(false);
    if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT) && friend_) {
        if (select_ == 1) {
            Close();
        } else if (friend_->state_ == Friend::STATE_FRIEND) {
            Open(TYPE_REFUSE2, friend_);
            Close();
        } else {
            StartWorker(
                [](FriendForm& f) {
                    // The refresh must come before the close: StepApprove reads the request list
                    // as soon as this screen is gone and would otherwise find the refused player
                    // again.
                    f.friendData_->CgiRefuseFriend(f.friend_->friendId_);
                    f.friendData_->RefreshFriendList();
                    f.Close();
                },
                [](FriendForm& f, const String& text) { f.PushError(text, NameOf(f.friend_)); });
        }
        return;
    }
    if (Back())
        Close();
}

void FriendForm::StepRefuse2() {
    Toggle(false);
    if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT) && friend_) {
        if (select_ == 1) {
            Close();
        } else {
            StartWorker(
                [](FriendForm& f) {
                    const String id = f.friend_->friendId_;
                    // The friend's customers leave the shop before the server is asked.
                    state::AppData::EraseFriendData(java::lang::JInteger::ParseInt(id));
                    // Ending a friendship uses the same request as refusing one. The refresh after
                    // it marks the player as gone in the play-time history.
                    f.friendData_->CgiRefuseFriend(id);
                    f.friendData_->RefreshFriendList();
                    // From the title there is no game to save.
                    state::AppData* app = state::AppData::GetInstance();
                    // The game is saved after the friend's customers have been removed, so that
                    // the removal is in its save too.
                    if (app && app->HasSaveData())
                        app->SaveGame(false);
                    f.Close();
                },
                [](FriendForm& f, const String& text) { f.PushError(text, NameOf(f.friend_)); });
        }
        return;
    }
    if (Back())
        Close();
}

// ---- the service's screen to open

core::Ref<FriendForm> FriendData::GetCurrentForm() {
    return GetCurrentForm(nullptr);
}

// Chooses the entry screen but does not push it. Registration comes first, even when a player is
// given; after that a given player leads to the application screen and null to the friend list.
core::Ref<FriendForm> FriendData::GetCurrentForm(const FriendRef& fr) {
    core::Ref<FriendForm> form;
    if (!CheckRegistFriend()) {
        form = core::New<FriendForm>(FriendForm::TYPE_INPUT_NAME);
        form->friend_ = fr;
    } else if (!fr) {
        form = core::New<FriendForm>(FriendForm::TYPE_FRIEND_LIST);
    } else {
        form = core::New<FriendForm>(FriendForm::TYPE_APPLY);
        form->friend_ = fr;
    }
    return form;
}

}  // namespace game::online
