/*
 * Runs the start-up splash, a restart notice and a help page for the cursor mode. SplashForm is a
 * state machine: each Update does one step for state_, and questions are pushed as a dialog whose
 * answer a later Update takes from dialogForm_. Its resume check calls the cloud service on a
 * thread, which reports through tagChange_ and checking_. The other two forms are single pages;
 * GameoverForm offers no way out, and ControllerForm closes by key, by tap or when the cursor mode
 * ends.
 */
#include "framework/forms/SplashForms.h"

#include "framework/app/Dialog.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/Graph.h"
#include "framework/core/Config.h"
#include "framework/core/JString.h"
#include "framework/core/Log.h"
#include "framework/forms/LibraryDrawing.h"
#include "framework/forms/LibraryPictures.h"
#include "framework/input/Surface.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/Matrix.h"
#include "framework/text/Seb.h"
#include "framework/text/SebGraphics.h"
#include "framework/text/TextLayout.h"

namespace tovel::vanta::form {

using core::String;
using core::Utf8;
using tovel::common::cfg::Config;
using ui::Canvas;
using ui::Dialog;
using ui::Graphics;
using util::Log;

namespace {

SplashServices Defaults() {
    SplashServices s;
    s.trophySetData = [](int32_t) {};
    s.trophyInitialise = [] {};
    // The defaults let the states pass with no service installed: the arcade splash counts as
    // ended, and the resume check finds no change.
    s.isEndArcadeSplash = [] { return true; };
    s.iCloudCheckUpdateSync = [] { return false; };
    return s;
}

void Info(const String& text) {
    Log::Info(text, nullptr);
}

}  // namespace

SplashServices& SplashServices::Get() {
    static SplashServices s = Defaults();
    return s;
}

void SplashServices::Reset() {
    Get() = Defaults();
}

// ---- SplashForm ----

SplashForm::SplashForm() : LibraryFormBase(FORMID_SPLASH) {}

SplashForm::~SplashForm() {
    // The thread works on this object through a plain pointer, so it must have ended before the
    // members are destroyed.
    StopCheck();
}

// Waits for the check and does not cut it short, so the caller blocks as long as the service call
// takes. Moving th_ out first leaves it empty, and a second call returns at once.
void SplashForm::StopCheck() {
    const core::Ref<java::lang::JThread> th = std::move(th_);
    checking_ = false;
    if (th)
        th->AwaitEnd();
}

void SplashForm::SetTrophyData(int32_t trophyMax) {
    SplashServices::Get().trophySetData(trophyMax);
    // With -1 the trophy step is skipped if Config::DEBUG is set and kept otherwise. Other values
    // leave the flag as it was.
    if (trophyMax == -1) {
        trophySkip_ = true;
        if (!Config::DEBUG)
            trophySkip_ = false;
    }
}

String SplashForm::ToString() const {
    return String(u"SplashForm:") + java::lang::JString::ValueOf(state_);
}

void SplashForm::Run() {
    // Clears the flag on every way out, an exception included, and only after tagChange_ has been
    // stored. ResumeCheck relies on that order: once checking_ is false by this path, the result
    // is complete.
    struct Done {
        std::atomic<bool>& flag;
        ~Done() { flag = false; }
    } done{checking_};
    tagChange_ = SplashServices::Get().iCloudCheckUpdateSync();
}

void SplashForm::StartResumeCheck() {
    // There is one th_ and one flag, so an earlier check has to end before they are used again.
    StopCheck();
    ChangeState(STATE_RESUMECHECK);
    SetSoftLabel(String(), Utf8("ｷｬﾝｾﾙ"), String(), String());
    // Set before the thread starts. Set afterwards, it could overwrite the false of a thread that
    // finished quickly, and the form would wait for ever.
    checking_ = true;
    th_ = core::New<java::lang::JThread>([this] { Run(); });
    th_->Start();
}

bool SplashForm::Init() {
    LibraryFormBase::Init();
    frame_ = 0;
    state_ = STATE_SPLASHWAIT;
    SetSoftLabel(String(), String(), String(), String());
    return true;
}

// Translates the message but passes the button texts on untouched, so a caller with its own
// buttons translates them first. The states count on the dialog being answered by the time they
// next find dialogForm_ set.
void SplashForm::Ask(int32_t type, const String& text, const String& cmds, bool vertical,
                     bool shade) {
    dialogForm_ = core::New<DialogForm>(type, LT(Utf8("メッセージ")), LT(text), cmds, vertical);
    dialogForm_->SetDrawBG(shade);
    if (FormManagerBase* m = FormManagerBase::GetInstance())
        m->Push(this, dialogForm_, false);
}

// Needs a dialog in dialogForm_. Dropping it is part of the job: a state takes a set pointer as an
// answered question, and an empty one as a question still to ask.
int32_t SplashForm::TakeAnswer() {
    const int32_t r = dialogForm_->Result();
    dialogForm_ = nullptr;
    return r;
}

bool SplashForm::Update() {
    LibraryFormBase::Update();
    ++frame_;
    switch (state_) {
        case STATE_SPLASHWAIT:
            // frame_ is raised before the test, so counting from the 0 set in Init the wait ends
            // on the 61st update. It leads straight to STATE_READY, past the states in between.
            if (frame_ >= 61)
                ChangeState(STATE_READY);
            break;
        case STATE_FADEIN:
            if (frame_ >= 9)
                ChangeState(STATE_TROPHYINIT);
            break;
        case STATE_CHECKBROKEN:
            // Yes leads on to the restore step, and another answer to the question about deleting
            // the save data. With no dialog waiting there is nothing to repair, and the game
            // starts.
            if (dialogForm_)
                ChangeState(TakeAnswer() == Dialog::BUTTON_YES ? STATE_RESTORE : STATE_RESTART);
            else
                ChangeState(STATE_READY);
            break;
        case STATE_TROPHYINIT:
            Info(String(u"trophySkip_(") + java::lang::JString::ValueOf(trophySkip_) +
                 String(u")"));
            if (!trophySkip_) {
                Info(String(u"TovelPlugin.TrophyInitialise[Start]"));
                SplashServices::Get().trophyInitialise();
                Info(String(u"TovelPlugin.TrophyInitialise[End]"));
            }
            ChangeState(STATE_CHECKBROKEN);
            break;
        // These three steps do no work of their own here and pass straight on.
        case STATE_CHECKSPACE:
        case STATE_CLOUDLOAD:
        case STATE_CLOUDWAIT:
            ChangeState(STATE_READY);
            break;
        case STATE_RESTART:
            // The first visit asks and the next one reads the answer. Anything but yes goes to
            // STATE_EXITGAME, which shows its notice and comes back here, so the player goes round
            // until the answer is yes.
            if (dialogForm_)
                ChangeState(TakeAnswer() == Dialog::BUTTON_YES ? STATE_READY : STATE_EXITGAME);
            else
                Ask(Dialog::DIALOG_YESNO,
                    Utf8("破損したセーブデータを削除して<br>ゲームを開始しますか？"), String(),
                    false, true);
            break;
        case STATE_RESTORE:
            if (dialogForm_) {
                // The dialog only informs, so its result is dropped; the call is still needed to
                // clear dialogForm_ for the question that follows.
                TakeAnswer();
                ChangeState(STATE_RESTART);
            } else {
                ChangeState(STATE_READY);
            }
            break;
        case STATE_AUTOSAVE:
            if (frame_ >= 121)
                ChangeState(STATE_READY);
            break;
        case STATE_READY: {
            FormManagerBase* m = FormManagerBase::GetInstance();
            // Without a next form the splash only leaves: making "no form"
            // current would leave the application nothing to run.
            if (m && nextForm_)
                m->ChangeCurrentForm(nextForm_, false);
            Pop();
            break;
        }
        case STATE_EXITGAME:
            if (dialogForm_) {
                TakeAnswer();
                ChangeState(STATE_RESTART);
            } else {
                Ask(Dialog::DIALOG_INFO, Utf8("ゲームを終了してください。"), String(), false, true);
            }
            break;
        case STATE_ARCADESPLASH:
            // Polled once per update, so the form stays here until the service reports the end.
            if (SplashServices::Get().isEndArcadeSplash())
                ChangeState(STATE_CLOUDLOAD);
            break;
        case STATE_RESUMECHECK:
            ResumeCheck();
            break;
        default:
            break;
    }
    return true;
}

void SplashForm::ResumeCheck() {
    // The order of the tests matters. After the question has been asked, checking_ is false and
    // tagChange_ still true, so looking at the result first would ask again instead of reading the
    // answer.
    if (dialogForm_) {
        if (TakeAnswer() == Dialog::BUTTON_YES) {
            if (FormManagerBase* m = FormManagerBase::GetInstance())
                m->RemoveAllForms();
            return;
        }
        Pop();
        return;
    }
    if (checking_) {
        // The label has to be the one StartResumeCheck set, or the soft key would not be
        // recognised. Cancelling pops at once, but the destructor still waits for the thread.
        if (IsPushSoftLabel(Utf8("ｷｬﾝｾﾙ"), 0)) {
            checking_ = false;  // the result no longer matters; the thread ends on its own
            Pop();
        }
        return;
    }
    if (tagChange_) {
        Info(String(u"STATE_RESUMECHECK    Change Dialog"));
        Ask(Dialog::DIALOG_YESNO,
            Utf8("別の端末でiCloudのセーブデータが更新されました。<br>iCloudから受信すると現在の"
                 "この端末のデータに上書きされます。<br><br>このまま続けてプレイした後にセーブを"
                 "すると、現在のデータがサーバーに上書きされます。"),
            LT(Utf8("データを受信してこの端末に上書きする")) + String(u",") +
                LT(Utf8("このまま続けてプレイする")),
            true, false);
    } else {
        Info(String(u"STATE_RESUMECHECK    No Change Pop"));
        Pop();
    }
}

void SplashForm::Draw(Graphics* g) {
    LibraryFormBase::Draw(g);
    if (!g)
        return;
    OriginAtZero origin(*g);
    // Without a game view the size comes from the form hooks, so the splash can be drawn before a
    // surface exists.
    const float w = float(view_ ? view_->GetGameWidth() : FormHooks::Get().GetGameWidth());
    const float h = float(view_ ? view_->GetGameHeight() : FormHooks::Get().GetGameHeight());
    g->FillRect(0, 0, w, h, colorBG_);
    // The resume check comes up over a running game, so it shows the spinner instead of the
    // start-up mascot and text.
    if (state_ != STATE_RESUMECHECK) {
        if (ui::Seb* mascot = LibraryPictures::Get().animation(LibraryPictures::SEB_MASCOT)) {
            ui::SebGraphics sg(*g);
            mascot->Draw(sg, w - 24, h - 8);
        }
        g->SetColor(colorFont_);
        g->DrawStringBold(LT(Utf8("システム準備中")), w - 48, h - 14, colorBold_,
                          Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_BOTTOM);
    }
    if (state_ == STATE_AUTOSAVE) {
        g->PushFont(10);
        ui::TextLayout::Draw(*g,
                             Utf8("このゲームはオートセーブに対応しています。<br><br>このアイコンが"
                                  "表示されている間は<br>電源を切らないでください。"),
                             float(int32_t(w) / 2), float(int32_t(h) / 2 - 12), colorFont_,
                             Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM);
        g->PopFont();
    }
    if (state_ == STATE_RESUMECHECK)
        LibraryPictures::Get().drawConnecting(*g, int32_t(w) / 2, int32_t(h) / 2 + 12, false);
    if (state_ == STATE_FADEIN) {
        // A black sheet over all that was drawn before, with its alpha easing from 255 to 0 across
        // FADE_MAX frames, so it must stay the last thing painted.
        g->SetColor(0, 0, 0, graph::Graph::Easing(255, 0, FADE_MAX, frame_, 0));
        g->FillRect(0, 0, w, h);
    }
}

bool SplashForm::Finish() {
    LibraryFormBase::Finish();
    // Takes the cancel label away, so that it does not outlive the form that answers it.
    SetSoftLabel(String::Empty(), String::Empty(), String(), String());
    return true;
}

// ---- GameoverForm ----

bool GameoverForm::Init() {
    LibraryFormBase::Init();
    frame_ = 0;
    SetSoftLabel(String::Empty(), String::Empty(), String(), String());
    return true;
}

// Reads no key and never pops, so the notice stays up until something outside removes it.
bool GameoverForm::Update() {
    LibraryFormBase::Update();
    frame_ = (frame_ + 1) % FRAME_MAX;
    return true;
}

void GameoverForm::Draw(Graphics* g) {
    LibraryFormBase::Draw(g);
    if (!g)
        return;
    OriginAtZero origin(*g);
    const ScreenSize s = LogicalScreen();
    g->SetColor(0, 0, 0, 192);
    g->FillRect(0, 0, s.width, s.height);
    // Centres a box of 200 by 110. The window frame reaches 8 further on each side, which makes
    // 216 by 126, and the text area starts 21 down and is 89 high, ending at 110 exactly.
    const float x0 = s.width * 0.5f - 100, y0 = s.height * 0.5f - 55;
    WindowBox(*g, x0 - 8, y0 - 8, 216, 126);
    TitleBar(*g, x0, y0, 200);
    g->SetColor(TITLE_COLOR);
    g->DrawString(LT(Utf8("メッセージ")), s.width * 0.5f, y0 + 5, Graphics::ANCHOR_CENTER);
    ui::TextLayout::Draw(*g, LT(Utf8("ゲームを再起動して下さい。")), x0, y0 + 21, 200, 89,
                         NORMAL_COLOR, 6, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
}

// ---- ControllerForm ----

void ControllerForm::Start() {
    // disp is raised before the push, so a further call while it is set adds no second help page.
    if (disp)
        return;
    disp = true;
    if (FormManagerBase* m = FormManagerBase::GetInstance())
        m->Push(nullptr, core::New<ControllerForm>(), false);
}

bool ControllerForm::Init() {
    LibraryFormBase::Init();
    frame_ = 0;
    SetSoftLabel(String::Empty(), Utf8("戻る"), String(), String());
    return true;
}

bool ControllerForm::OnTouchEvent(ui::TouchEvent& e) {
    if (e.component && e.component->id == ID_DLGCMD)
        OnTouchDlgCmd(e.type, e.component->value, e);
    // Also takes touches that are no command, so none of them reach what lies below the page.
    return false;
}

bool ControllerForm::Update() {
    LibraryFormBase::Update();
    frame_ = (frame_ + 1) % FRAME_MAX;
    Canvas* c = Canvas::GetInstance();
    // Leaving the cursor mode closes the page too, since its text only applies while that mode is
    // on. A tap arrives here as KEY_SELECT through the area that Draw registers.
    if (!c->IsScreenCursor() || c->CheckKeyPulse(Canvas::KEY_SELECT) ||
        IsPushSoftLabel(Utf8("戻る"), 0))
        Pop();
    return true;
}

void ControllerForm::Draw(Graphics* g) {
    LibraryFormBase::Draw(g);
    if (!g)
        return;
    OriginAtZero origin(*g);
    const ScreenSize s = LogicalScreen();
    g->SetColor(0, 0, 0, 128);
    g->FillRect(0, 0, s.width, s.height);
    const float x0 = s.width * 0.5f - 155, y0 = s.height * 0.5f - 85;
    ui::Seb* cursor = LibraryPictures::Get().animation(LibraryPictures::SEB_SCREEN_CURSOR);
    ui::SebGraphics sg(*g);
    // Without the animation the text is still drawn, so the page stays readable and can be closed.
    if (cursor)
        cursor->Draw(sg, x0, y0, 0, 0);
    ui::TextLayout::Draw(
        *g,
        LT(Utf8(
            "<btn=10>ボタンを押すとカーソルモードになります。<br><btn=16,1>/<btn=29,0>でカーソル"
            "を移動して<br><btn=3>/<btn=0>ボタンでタッチしたのと同じ動きをするよ<br>もう一度、<"
            "btn=10>ボタンを押すと元に戻ります。")),
        x0 + 24, y0 + 16, 263, 80, int32_t(0xFF1E1E1Eu), 6, 0);
    if (cursor) {
        g->PushMatrix(&graphics::Matrix::ScaleTemporary(0.5f, 0.5f));
        // frame_ / 12 holds each picture for 12 updates: 0 to 11 show the first and 12 to 23 the
        // second.
        cursor->Draw(sg, x0 + 100, y0 + 120, frame_ / 12, 1);
        g->PopMatrix();
        cursor->Draw(sg, x0 + 171, y0 + 102, frame_ / 12, 2);
    }
    // Covers the whole logical screen, so lifting the finger anywhere clicks the select key and
    // Update closes the page.
    AddTouch(ID_DLGCMD, nullptr);
}

}  // namespace tovel::vanta::form
