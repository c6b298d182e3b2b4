/*
 * Runs a network request on a worker thread while the UI thread polls for its end and draws a
 * waiting indicator. The two threads meet in one atomic state: the worker fills the result and
 * then publishes success or failure, and the next update takes the outcome once, closes the form
 * and passes the result on. A separate waiting window needs no request of its own; its single
 * form, frame counter and pictures are kept for the whole process. The last form asks for a text
 * through a panel and closes within the same update.
 */
#include "game/boot/HttpForm.h"

#include <memory>

#include "framework/app/IApplication.h"
#include "framework/core/Exception.h"
#include "framework/core/Log.h"
#include "framework/library/Razeduda.h"
#include "framework/net/Http.h"
#include "framework/net/TovelText.h"
#include "framework/render/Graphics.h"
#include "framework/render/Matrix.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/Storage.h"
#include "framework/text/TextLayout.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameMainPanel.h"
#include "game/boot/GameView.h"
#include "game/online/ShownErrorText.h"
#include "game/windows/SubForm.h"

namespace game::boot {

using core::String;
using tovel::vanta::graphics::Matrix;
using tovel::vanta::ui::Graphics;
using tovel::vanta::util::Log;

namespace {

// The indicator's texts, made once so that a waiting frame builds none.
const String& Transmission(int32_t dots) {
    static const String texts[4] = {String(u"Transmission"), String(u"Transmission."),
                                    String(u"Transmission.."), String(u"Transmission...")};
    // The mask brings any number into 0 to 3, negative ones included: 5 gives one dot.
    return texts[dots & 3];
}

const String& Dots(int32_t dots) {
    static const String texts[4] = {String(u""), String(u"."), String(u".."), String(u"...")};
    return texts[dots & 3];
}

}  // namespace

// ---- HttpForm

HttpForm::HttpForm(HttpMethod connectMethod, HttpMethod resultMethod)
    : MyFormBase(FORMID_HTTP),
      connectMethod_(std::move(connectMethod)),
      resultMethod_(std::move(resultMethod)) {}

HttpForm::~HttpForm() = default;

// The state and the result are reset before the thread starts, because from then on the worker
// writes both. The soft labels come after it and touch neither.
bool HttpForm::Init() {
    MyFormBase::Init();
    threadState_.store(THSTATE_RUN, std::memory_order_release);
    resultData_ = ResultData();
    // The thread holds the form until its body ends.
    core::Ref<HttpForm> self(this);
    thread_ = core::New<java::lang::JThread>([self] { self->Run(); });
    thread_->Start();
    SetSoftLabel(String(u""), String(u""), String(), String());
    return true;
}

// Worker body. Everything in resultData_ is written before the release store at the end, and
// Update reads it only after its acquire load has seen that store, so the result needs no lock. A
// form without a connect method succeeds at once.
void HttpForm::Run() {
    int32_t state = THSTATE_SUCCESS;
    try {
        if (connectMethod_)
            connectMethod_(*this, resultData_);
        resultData_.Succeed = true;
    } catch (const std::exception& e) {
        Log::Print(Log::Info(&e));
        // Code and text are copied at the moment of failure, so the UI thread needs nothing but
        // resultData_ later.
        resultData_.ErrorCode = tovel::vanta::net::Http::GetErrorCode();
        resultData_.Error = tovel::vanta::net::Http::PopErrorText();
        // Keeps the exception object alive beyond this handler, so the result method can still
        // inspect or rethrow it.
        resultData_.Exception = std::current_exception();
        resultData_.Succeed = false;
        state = THSTATE_FAILURE;
    }
    // The thread object stays the UI thread's (which may still be in its
    // Start): it goes with the form or the next request.
    threadState_.store(state, std::memory_order_release);
}

// Polled on the UI thread, so the result method and the error dialog also run there and not on the
// worker.
bool HttpForm::Update() {
    MyFormBase::Update();
    switch (threadState_.load(std::memory_order_acquire)) {
        case THSTATE_SUCCESS:
            // Cleared first, so the outcome is handled once even if Update runs again, and Draw
            // stops showing the indicator.
            threadState_.store(THSTATE_NONE, std::memory_order_release);
            // The form leaves before the result method runs, so a form pushed by that method is
            // not the one that gets popped.
            Pop();
            if (resultMethod_)
                resultMethod_(*this, resultData_);
            break;
        case THSTATE_FAILURE: {
            threadState_.store(THSTATE_NONE, std::memory_order_release);
            Log::Print(resultData_.Error.IsNull() ? String(u"") : resultData_.Error);
            // The manager is fetched before Pop, so pushing the dialog does not depend on what the
            // form still holds afterwards.
            FormManager* manager = formMan_ ? formMan_ : FormManager::GetInstance();
            Pop();
            // With this set, the failure ends in a dialog and the result method is not called,
            // even when there is no manager to show it.
            if (ProcessError) {
                if (manager)
                    manager->Push(windows::SubForm::MakeDialog(
                        online::ShownErrorText(resultData_.ErrorCode, resultData_.Error)));
                break;
            }
            if (resultMethod_)
                resultMethod_(*this, resultData_);
            break;
        }
        default:
            break;
    }
    return true;
}

void HttpForm::Draw(Graphics* g) {
    MyFormBase::Draw(g);
    if (threadState_.load(std::memory_order_acquire) != THSTATE_NONE)
        DrawConnect(g);
}

void HttpForm::DrawConnect(Graphics* g) {
    if (!g)
        return;
    using R::Library::Razeduda;
    // Records how far the pushes got, each value set after its push has succeeded: 1 is the
    // origin, 2 adds the scale, 3 adds the rotation, and 4 is origin plus font, with both matrices
    // already popped. Keep it in step with any new push, or the handler below leaves the caller's
    // stacks uneven.
    int32_t pushed = 0;  // origin, scale, rotation, font
    try {
        g->PushOrigin(0, 0, false);
        pushed = 1;
        GameView* view = GameView::GetInstance();
        const int32_t w = view ? view->GetGameWidth() / 2 : g->Width() / 2;
        const int32_t h = view ? view->GetGameHeight() / 2 : g->Height() / 2;
        const int32_t t = tovel::vanta::ui::IApplication::TotalFrames();
        {
            const core::Ref<tovel::vanta::ui::ResourceManager> set = Razeduda::resource();
            g->PushMatrix(&Matrix::ScaleTemporary(0.5f, 0.5f, 0, 0));
            pushed = 2;
            set->DrawSeb(*g, float(w), float(h), Razeduda::CONNECTING_BG);
            // 30 degrees every two frames, within a turn.
            g->PushMatrix(&Matrix::RotateTemporary(float(int64_t(t / 2) * 30 % 360), 0, 0));
            pushed = 3;
            set->DrawSeb(*g, float(w), float(h), Razeduda::CONNECTING_ANIM);
            g->PopMatrix();
            g->PopMatrix();
            pushed = 1;
        }
        g->PushFont(10);
        pushed = 4;
        g->SetColor(Graphics::GetColorOfRGB(255, 255, 255));
        // The width is measured without dots, so the text keeps its left edge while the dots come
        // and go.
        const int32_t width = g->StringWidth(Transmission(0));
        g->DrawString(Transmission(HttpForm::DotCount(t)), float(w - width / 2 - 7), float(h - 42));
        g->PopFont();
        pushed = 1;
        g->PopOrigin();
        pushed = 0;
    } catch (const std::exception&) {
        // a missing picture never breaks the caller's frame
        if (pushed == 4)
            g->PopFont();
        // Pops one matrix for 2 and two for 3. Stage 4 starts at 1 and pops none, since its
        // matrices are gone.
        for (int32_t i = pushed == 4 ? 1 : pushed; i > 1; --i)
            g->PopMatrix();
        if (pushed >= 1)
            g->PopOrigin();
    }
}

// ---- ConnectForm

namespace {

// State shared by every ConnectForm in the process. It lasts until ForgetProcess clears it, and
// made counts just the forms that DrawConnect creates.
struct ConnectStatics {
    core::Ref<ConnectForm> form;
    std::atomic<int32_t> frame{0};
    core::Ref<tovel::vanta::ui::ResourceManager> res;
    int32_t made = 0;
};

ConnectStatics& CS() {
    static ConnectStatics s;
    return s;
}

}  // namespace

ConnectForm::ConnectForm() : MyFormBase(FORMID_CONNECT) {}

bool ConnectForm::Init() {
    MyFormBase::Init();
    ConnectStatics& s = CS();
    if (!s.res) {
        auto res = core::New<tovel::vanta::ui::ResourceManager>();
        res->SetRecordNameBits(0);
        res->Load(tovel::vanta::util::Storage::Read(3, false, String(u"connect.dat")), 3);
        // Stored only after Load has returned, so a failed load leaves the slot empty and the next
        // Init tries again.
        s.res = res;
    }
    s.frame = 0;
    SetSoftLabel(String(u""), String(u""), String(), String());
    return true;
}

// Sleeps about 50 milliseconds on the calling thread, which also paces the dots. The counter wraps
// at COUNTER_MOD and so cannot overflow.
bool ConnectForm::Update() {
    MyFormBase::Update();
    ConnectStatics& s = CS();
    s.frame = (s.frame + 1) % COUNTER_MOD;
    java::lang::JThread::Yield();
    try {
        tovel::vanta::ui::IApplication::SleepMillis(50);
    } catch (const core::ThreadInterruptedException&) {
        // the pause is only a courtesy to the worker
    }
    return true;
}

void ConnectForm::Draw(Graphics* g) {
    MyFormBase::Draw(g);
    if (!g)
        return;
    GameView* view = GameView::GetInstance();
    const int32_t gw = view ? view->GetGameWidth() : g->Width();
    const int32_t gh = view ? view->GetGameHeight() : g->Height();
    // Centres a 240 by 240 area, 13 lower than the middle: a 320 by 480 view gives the origin 40,
    // 133.
    g->SetOrigin(float((gw - 240) / 2), float((gh - 240) / 2 + 13));
    try {
        DrawBody(g);
    } catch (...) {
        // Resets the origin before the exception goes on. It goes to 0, 0 and not to an earlier
        // value, so a caller with its own origin must set it again.
        g->SetOrigin(0, 0);
        throw;
    }
    g->SetOrigin(0, 0);
}

void ConnectForm::DrawBody(Graphics* g) {
    const WindowRect r = DrawWindow(g, 212, 102, String(u""), 5, 6, 7, WNDFLAG_BOX);
    g->SetColor(Graphics::GetColorOfRGB(30, 30, 30));
    const String text = tovel::vanta::net::TovelText::LT(String(u"通信中"));
    // Middle of the box, raised by 6 for the text: edges at 100 and 140 give 114.
    const int32_t y = r[WNDRET_BOX_TOP] + (r[WNDRET_BOX_BOTTOM] - r[WNDRET_BOX_TOP]) / 2 - 6;
    g->DrawString(text, 120, float(y), Graphics::ANCHOR_CENTER);
    // The dots are a separate string that begins at the right edge of the centred text, so the
    // text stays still as they change. A text 36 wide puts them at 138.
    g->DrawString(Dots(HttpForm::DotCount(CS().frame)), float(120 + g->StringWidth(text) / 2),
                  float(y), Graphics::ANCHOR_LEFT);
}

// Shows the waiting window without a form manager: the form is made on the first call, and each
// call draws it and then updates it, so the caller also waits through the pause in Update.
void ConnectForm::DrawConnect(Graphics* g) {
    try {
        ConnectStatics& s = CS();
        if (!s.form) {
            auto form = core::New<ConnectForm>();
            ++s.made;
            s.form = form;
            form->Init();
        }
        s.form->Draw(g);
        s.form->Update();
    } catch (const std::exception&) {
        // a missing resource never breaks the caller's frame
    }
}

// Null until DrawConnect has made the form. The pointer is borrowed and must not be kept across
// ForgetProcess.
ConnectForm* ConnectForm::Shared() {
    return CS().form.get();
}

int32_t ConnectForm::Frame() {
    return CS().frame;
}

core::Ref<tovel::vanta::ui::ResourceManager> ConnectForm::Resources() {
    return CS().res;
}

int32_t ConnectForm::MadeCount() {
    return CS().made;
}

// Drops the form and the pictures and zeroes the counters, so the next DrawConnect builds
// everything anew.
void ConnectForm::ForgetProcess() {
    ConnectStatics& s = CS();
    s.form = core::Ref<ConnectForm>();
    s.frame = 0;
    s.res = core::Ref<tovel::vanta::ui::ResourceManager>();
    s.made = 0;
}

// ---- KeyboardForm

KeyboardForm::KeyboardForm() : MyFormBase(FORMID_KEYBOARD) {}

// Fills in the form before it is shown; Init resets only the frame counter, so these values
// survive it.
core::Ref<KeyboardForm> KeyboardForm::MakeKeyboardForm(int32_t inputID, const String& title,
                                                       const String& text, int32_t maxLength) {
    auto form = core::New<KeyboardForm>();
    form->inputID_ = inputID;
    form->title_ = title;
    form->text_ = text;
    form->maxLength_ = maxLength;
    return form;
}

bool KeyboardForm::Init() {
    MyFormBase::Init();
    frame_ = 0;
    SetSoftLabel(String(u""), String(u""), String(), String());
    return true;
}

// The panel is shown and the form popped in the same call, so one update settles the answer.
bool KeyboardForm::Update() {
    MyFormBase::Update();
    frame_ = (frame_ + 1) % COUNTER_MOD;
    boot::MainPanel panel(title_, text_, maxLength_);
    const String answer = panel.Show(canvas_);
    // Null means no answer was given: the original text becomes the result and isChange_ is left
    // alone. An empty but non-null answer, or one equal to the old text, still counts as a change.
    if (!answer.IsNull()) {
        resultText_ = answer;
        isChange_ = true;
    } else {
        resultText_ = text_;
    }
    Pop();
    return true;
}

}  // namespace game::boot
