/*
 * Runs the migration screen, a panel with one row to send and one to receive, and the worker
 * behind its server requests. ThreadStart notes the request, sets RUN and starts Run on the
 * worker; Run leaves its result in fields and publishes it by storing thState_ last. Update finds
 * the new state on the UI thread, lets HandleResult write records, save the state or push a
 * message, and goes back to NONE, where input is read again. The same form can also carry a single
 * ordered request, which starts in Init and pops the form once its result is handled.
 */
#include "game/online/MigrationForm.h"

#include "framework/app/Dialog.h"
#include "framework/app/FormManagerBase.h"
#include "framework/core/Config.h"
#include "framework/core/Log.h"
#include "framework/input/Touch.h"
#include "framework/library/Razeduda.h"
#include "framework/net/Http.h"
#include "framework/net/TovelBase.h"
#include "framework/net/TovelText.h"
#include "framework/render/Canvas.h"
#include "framework/render/Font.h"
#include "framework/render/Graphics.h"
#include "framework/render/Matrix.h"
#include "framework/resource/ResourceManager.h"
#include "framework/text/Seb.h"
#include "framework/text/SebGraphics.h"
#include "framework/text/TextLayout.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/online/InputPanel.h"
#include "game/online/Migration.h"
#include "game/online/ShownErrorText.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/windows/SubForm.h"

namespace game::online {

using core::ByteArray;
using core::Ref;
using core::String;
using online::MigrationBlob;
using online::MyMigration;
using tovel::vanta::net::TovelBase;
using tovel::vanta::net::TovelText;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::TextLayout;

namespace {

// Heights inside the panel, 21 apart. DrawPanel's touch areas are 20 high and begin 7 above these,
// so they cover 195 to 215 and 216 to 236 and don't overlap.
constexpr int32_t kRowY[2] = {202, 223};
// The touch kind of the rows: the value's upper half names the row pair.
constexpr int32_t kSelectKind = MigrationForm::KEY_VALUE_MIGRATION_SELECT & ~0xFFFF;

// The texts drawn every frame, made once per run of the screen.
struct Texts {
    // The same word with none to three dots after it; Draw steps through the four to show that
    // work goes on.
    String loading[4];
    String title, instructions, rows[2];
};

// Nothing calls it.
Texts MakeTexts() {
    Texts t;
    const String base = TovelText::LT(String(u"読込中"));
    String dots;
    for (int i = 0; i < 4; ++i) {
        t.loading[i] = base + dots;
        dots = dots + u".";
    }
    t.title = TovelText::LT(String(u"<co=60,100,200>◆ ゲームデータの移行方法 ◆</co>"));
    const bool iphone = tovel::common::cfg::Config::APPLI_TYPE == 3;
    // Both names travel in one string with a tab between them, for the <0> and <1> of the
    // instructions: this platform first, then the one a transfer can't go to.
    const String pair = iphone ? String(u"iOS\t") + TovelText::LT(String(u"異なるプラットフォーム"))
                               : String(u"Android\tiOS");
    t.instructions = TovelText::LT(
        String(
            u"① 現在プレイしている端末で\n「ゲームデータを送る」を選び、\n"
            u"表示されるデータコードをメモします。\n\n② 移行先の端末でアプリを起動し\n"
            u"「ゲームデータを受け取る」を選び、\nパスワードを入力してダウンロードします。\n\n"
            u"<co=255,64,0>データコードの有効期限は1週間です\n"
            u"移行元の端末ではプレイ出来なくなります\n<0>から<1>へのデータ移行は出来ません</co>"),
        pair);
    t.rows[0] = TovelText::LT(String(u"ゲームデータを送る"));
    t.rows[1] = TovelText::LT(String(u"ゲームデータを受け取る"));
    return t;
}

// Nothing calls it.
Texts& TextsOfRun() {
    static Texts t;
    return t;
}

}  // namespace

Ref<MigrationForm> MigrationForm::CreateMigration() {
    return core::New<MigrationForm>();
}

// The order has to be in place before Init runs, because Init looks at it once and starts the
// worker right there.
Ref<MigrationForm> MigrationForm::CreateMigrationThread(int32_t thMode, const String& arg) {
    Ref<MigrationForm> form = core::New<MigrationForm>();
    form->thExeOrderMode_ = thMode;
    form->thExeOrderArg_ = arg;
    return form;
}

MigrationForm::MigrationForm() : boot::MyFormBase(FORMID_MIGRATION) {
    // mig_ is shared by the forms and cleared by ForgetProcess, so each new form fetches it again.
    mig_ = MyMigration::GetInstance();
}

MigrationForm::~MigrationForm() = default;

void MigrationForm::ForgetProcess() {
    mig_ = nullptr;
    migrationReboot_ = false;
    TextsOfRun() = Texts{};
}

bool MigrationForm::IsMigrationStart() {
    return ui::Migration::IsMigrationStarted();
}

void MigrationForm::SetStateSoftLabel() {
    // State 0: no left label, "戻る" on the right.
    SetSoftLabel(screen::GameForm::SoftLabelText(0), screen::GameForm::SoftLabelText(3), String(),
                 String());
}

bool MigrationForm::Init() {
    boot::MyFormBase::Init();
    state_ = STATE_MIGRATION;
    SetStateSoftLabel();
    // NONE has to come before the ordered start below: ThreadStart sets RUN, and a later NONE
    // would hide the running worker from Update. The labels are set before it for the same reason,
    // as ThreadStart blanks them.
    thState_.store(THSTATE_NONE, std::memory_order_release);
    // Made anew at each opening, so the texts follow the language in use at that time.
    TextsOfRun() = MakeTexts();
    if (thExeOrderMode_ != -1)
        ThreadStart(thExeOrderMode_, thExeOrderArg_);
    return true;
}

bool MigrationForm::Finish() {
    boot::MyFormBase::Finish();
    return true;
}

int32_t MigrationForm::GetTouchValue(int32_t type, int32_t index) {
    if (type == kSelectKind)
        return migrationSelect_;
    return boot::MyFormBase::GetTouchValue(type, index);
}

void MigrationForm::SetTouchValue(int32_t type, int32_t value) {
    if (type == kSelectKind) {
        // A value outside the two rows is swallowed without effect, so the selection keeps naming
        // an existing row.
        if (value == 0 || value == 1)
            migrationSelect_ = value;
        return;
    }
    boot::MyFormBase::SetTouchValue(type, value);
}

// ---- the worker

void MigrationForm::ThreadStart(int32_t thMode, const String& arg) {
    // No labels while the worker runs: Update reads no input in that state.
    SetSoftLabel(String(u""), String(u""), String(), String());
    // The last worker gets time to end before the fields below are reset, since Run reads and
    // writes the same ones.
    ThreadInterrupt();
    thException_ = nullptr;
    thError_ = String();
    thErrorCode_ = 0;
    thDamaged_ = false;
    thMode_ = thMode;
    thArguments_ = arg;
    // RUN is stored before the thread starts. Stored afterwards, it could overwrite the result of
    // a quick worker, and Update would wait for an end that had already come.
    thState_.store(THSTATE_RUN, std::memory_order_release);
    threadAlive_.store(true, std::memory_order_release);
    // The worker holds the screen until its body ends.
    Ref<MigrationForm> self(this);
    thread_ = core::New<java::lang::JThread>([self] { self->Run(); });
    thread_->Start();
}

void MigrationForm::ThreadInterrupt() {
    if (thread_) {
        try {
            thread_->Interrupt();
        } catch (const std::exception&) {
        }
    }
    // Waits in steps of 100 ms, ten at most, so the UI thread stands still for about a second at
    // the longest. With no worker alive it doesn't wait at all.
    for (int i = 0; i < 10 && threadAlive_.load(std::memory_order_acquire); ++i)
        java::lang::JThread::Sleep(100);
}

void MigrationForm::Run() {
    int32_t state = THSTATE_SUCCEED;
    try {
        TovelBase* service = TovelBase::GetInstance();
        switch (thMode_) {
            case THMODE_MIG_START: {
                state::AppData* app = apdat_ ? apdat_ : state::AppData::GetInstance();
                // Sends the two records as the store holds them, not the state in memory.
                const ByteArray blob = MigrationBlob::Build(
                    app->Store().ReadRecord(state::RS_SYSTEM, state::RSSYS_SYSSAVE),
                    app->Store().ReadRecord(state::RS_SYSTEM, state::RSSYS_SAVE1));
                const String code = service->ConnectMigrationStart(blob);
                // Offline or a blank reply: no code to show, nothing started.
                if (String::IsNullOrEmpty(code))
                    throw core::IOException(String(u"no data code"));
                thResultText_ = code;
                break;
            }
            case THMODE_MIG_READ: {
                const ByteArray blob = service->ConnectMigrationRead(thArguments_);
                if (blob.IsNull())
                    throw core::IOException(String(u"no migration data"));
                // Checked whole before the server is told it arrived.
                thResultRecords_ = MigrationBlob::CheckedRecords(MigrationBlob::ReadBlocks(blob));
                // An error here also ends in FAILURE, and HandleResult then doesn't write the
                // records, although they passed the check.
                service->ConnectMigrationComplete(thArguments_);
                break;
            }
            case THMODE_MIG_CANCEL:
                // The number answered here, as for THMODE_MIG_STATE, becomes the new migration
                // state in HandleResult.
                thResultInt_ = service->ConnectMigrationCancel(thArguments_);
                break;
            case THMODE_MIG_STATE:
                thResultInt_ = service->ConnectMigrationState(thArguments_);
                break;
            default:
                break;
        }
    } catch (const std::exception& e) {
        // The error is kept in fields instead of leaving the thread body, so that Update can show
        // it on the UI thread.
        thException_ = std::current_exception();
        thError_ = String::FromUtf8(e.what());
        // The HTTP layer's errors belong to this thread: taken here.
        thErrorCode_ = tovel::vanta::net::Http::GetErrorCode();
        if (thErrorCode_ != 0)
            thError_ = tovel::vanta::net::Http::GetErrorText();
        // Only a record that doesn't parse counts as damaged. A blob cut short or with a record
        // absent throws another type and gets a different message.
        thDamaged_ = dynamic_cast<const MigrationBlob::DamagedRecord*>(&e) != nullptr;
        state = THSTATE_FAILURE;
    }
    // The form holds the thread and the thread's body holds the form; letting go here breaks that
    // ring. The state is stored last, with release order: once Update sees it, the result fields
    // are complete and threadAlive_ is already false, so a new start needs no wait.
    thread_ = nullptr;
    threadAlive_.store(false, std::memory_order_release);
    thState_.store(state, std::memory_order_release);
}

// ---- the update

bool MigrationForm::Update() {
    boot::MyFormBase::Update();
    // The send question was opened by PlayerInput, and its answer arrives here some frames later.
    // Result 0 is "はい"; any other result only clears the dialog.
    if (dialog_ && !dialog_->CheckUsable()) {
        const Ref<windows::SubForm> ended = std::move(dialog_);
        dialog_ = nullptr;
        if (dialogId_ == DLGID_MIG_START && ended->result_ == 0)
            ThreadStart(THMODE_MIG_START, String());
        dialogId_ = -1;
    }
    // The exchange takes the flag and clears it in one step, so one entered code starts one
    // download. Its write to code_ came before the flag was set and is visible here.
    if (codeEntered_.exchange(false))
        ThreadStart(THMODE_MIG_READ, code_);
    // Drives the blinking of the cursor; the wrap keeps the counter from growing without end.
    frame_ = (frame_ + 1) % COUNTER_MOD;
    bool answer = true;
    switch (thState_.load(std::memory_order_acquire)) {
        case THSTATE_RUN:
            break;
        case THSTATE_NONE:
            PlayerInput();
            break;
        default:
            try {
                // The worker's normal end shows the labels again, here on
                // the UI thread that draws them.
                if (thState_.load(std::memory_order_acquire) == THSTATE_SUCCEED)
                    SetStateSoftLabel();
                answer = HandleResult();
            } catch (...) {
                // Back to rest whatever happened, then on to the frame loop.
                if (thState_.load() != THSTATE_RUN)
                    thState_.store(THSTATE_NONE);
                thException_ = nullptr;
                thArguments_ = String();
                throw;
            }
            // A RUN found here belongs to a worker whose result is still to come, so it isn't
            // overwritten.
            if (thState_.load() != THSTATE_RUN)
                thState_.store(THSTATE_NONE, std::memory_order_release);
            // The records and the code have been used by now; dropping them frees the save data
            // and leaves nothing for the next request to find.
            thResultText_ = String();
            thResultRecords_ = {};
            thException_ = nullptr;
            thArguments_ = String();
            // A form made for one request leaves after its result, whether that was success or
            // failure. The order is cleared first so it can't be carried out a second time.
            if (thExeOrderMode_ != -1) {
                thExeOrderMode_ = -1;
                thExeOrderArg_ = String();
                Pop();
            }
            break;
    }
    return answer;
}

// The answer is passed on by Update. It is true except where the change to the boot form answers
// otherwise.
bool MigrationForm::HandleResult() {
    state::AppData* app = apdat_ ? apdat_ : state::AppData::GetInstance();
    if (thState_.load(std::memory_order_acquire) == THSTATE_FAILURE) {
        // A failed poll stays silent: the stored state is kept, and Migration::Update asks again
        // after its interval.
        if (thMode_ == THMODE_MIG_STATE)
            return true;
        if (thMode_ == THMODE_MIG_START)
            mig_->SetForce(0);
        // The most exact message wins: damaged data first, then a network error with its code,
        // then the general text.
        if (thDamaged_)
            Push(TovelText::LT(String(u"受信したデータが壊れています。")));
        else if (thErrorCode_ != 0)
            Push(ShownErrorText(thErrorCode_, thError_));
        else
            Push(TovelText::LT(String(u"エラーが発生しました")));
        return true;
    }
    switch (thMode_) {
        case THMODE_MIG_START:
            // State 0 makes IsMigrationStarted true, so the host's hooks block play from here on.
            // It is saved at once with the code, so both are still there after a restart.
            mig_->SetState(0);
            mig_->SetCode(thResultText_);
            app->SaveSystem();
            Pop();
            return true;
        case THMODE_MIG_READ: {
            try {
                // Reached only after both records were read on trial and the server took the
                // completion. A write that throws ends here with a message, before the loading and
                // the return to the boot form.
                app->Store().WriteRecord(state::RS_SYSTEM, state::RSSYS_SYSSAVE,
                                         thResultRecords_[0]);
                app->Store().WriteRecord(state::RS_SYSTEM, state::RSSYS_SAVE1, thResultRecords_[1]);
            } catch (const std::exception& e) {
                tovel::vanta::util::Log::Print(tovel::vanta::util::Log::Info(&e));
                Push(TovelText::LT(String(u"エラーが発生しました")));
                return true;
            }
            // The old system state is still in memory at this point; it is loaded again before the
            // game goes on from the new records.
            app->LoadSystem();
            mig_->SetForce(0);
            auto done = core::New<tovel::vanta::ui::Dialog>(tovel::vanta::ui::Dialog::DIALOG_INFO,
                                                            String(u"完了"));
            done->SetText(String(u"データの移行が完了しました。\nアプリを再起動します"));
            done->Show();
            TovelBase::GetInstance()->Reboot();
            app->PlayBgm(-1);
            // Migration::migrationReboot reads this flag, and it stays set for the rest of the run
            // unless ForgetProcess clears it.
            migrationReboot_ = true;
            kaTimeStamp_ = 0;
            kaUserId_ = String(u"");
            kaUserCode_ = String(u"");
            boot::FormManager* manager = formMan_ ? formMan_ : boot::FormManager::GetInstance();
            return manager ? manager->ChangeCurrentForm(app->frmBoot_, false) : true;
        }
        case THMODE_MIG_CANCEL:
        case THMODE_MIG_STATE: {
            // A poll that answers the state already held writes nothing. If 0 is held and 1 comes,
            // the state becomes 1, force is cleared, the system is saved and the box changes to
            // its completed text. An answer other than 0 or 1 ends the blocking.
            const int32_t r = thResultInt_;
            if (r != mig_->GetState()) {
                mig_->SetState(r);
                if (r != 0)
                    mig_->SetForce(0);
                app->SaveSystem();
            }
            return true;
        }
        default:
            return true;
    }
}

void MigrationForm::PlayerInput() {
    if (state_ != STATE_MIGRATION || !Active() || !canvas_)
        return;
    // With two rows both keys simply switch. Down adds 3 instead of taking 1 away, so the
    // remainder can't go negative: 0 + 3 gives 1, and 1 + 3 gives 0.
    if (canvas_->CheckKeyRepeat(Canvas::KEY_UP))
        migrationSelect_ += 1;
    else if (canvas_->CheckKeyRepeat(Canvas::KEY_DOWN))
        migrationSelect_ += 3;
    migrationSelect_ %= 2;
    if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
        if (migrationSelect_ == 1) {
            OpenCodeEntry();
        } else {
            dialog_ =
                windows::SubForm::MakeDialog(TovelText::LT(String(u"ゲームデータの移行を始めます")),
                                             TovelText::LT(String(u"はい\tいいえ")));
            // Update looks at this id when the dialog closes; without it, "はい" would start
            // nothing.
            dialogId_ = DLGID_MIG_START;
            Push(dialog_);
        }
        return;
    }
    if (apdat_ && apdat_->IsPushSoftLabel(3))
        Pop();
}

void MigrationForm::OpenCodeEntry() {
    auto panel = core::New<online::InputPanel>(
        TovelText::LT(String(u"ﾃﾞｰﾀｺｰﾄﾞを入力して下さい")), String(u""), kCodeLength,
        tovel::vanta::panel::TextBox::ALPHA, TovelText::LT(String(u"ﾃﾞｰﾀｺｰﾄﾞ")));
    // The callback holds the form, so the form outlives the panel even if it is popped in the
    // meantime.
    Ref<MigrationForm> self(this);
    panel->Show(canvas_, [self](const String& text) {
        // Null starts nothing. Other text is only noted here, and the next Update starts the
        // worker; code_ is written before the flag so that Update reads the finished text.
        if (text.IsNull())
            return;
        self->code_ = text;
        self->codeEntered_.store(true, std::memory_order_release);
    });
}

// ---- drawing

void MigrationForm::Draw(Graphics* g) {
    boot::MyFormBase::Draw(g);
    if (!g)
        return;
    boot::GameView* view = boot::GameView::GetInstance();
    const int32_t gw = view ? view->GetGameWidth() : g->Width();
    const int32_t gh = view ? view->GetGameHeight() : g->Height();
    // Centres a 240 x 240 area: a screen 320 wide moves the origin 40 to the right.
    g->PushOrigin(float((gw - 240) / 2), float((gh - 240) / 2), false);
    // Takes the origin off again at each of the early returns below, so the push can't be left on
    // the stack.
    struct Back {
        Graphics* g;
        ~Back() { g->PopOrigin(); }
    } back{g};
    const Texts& t = TextsOfRun();
    const bool active = Active();
    if (thState_.load(std::memory_order_acquire) == THSTATE_RUN) {
        if (!active)
            return;
        g->PushFont(10);
        g->SetColor(Graphics::GetColorOfRGB(32, 32, 32));
        // Each text stays for 20 counts of draw_: at 50 the index is 2, two dots, and at 80 it is
        // back to the bare word.
        g->DrawString(t.loading[(draw_ / 20) % 4], float(gw - 48), float(gh - 8),
                      Graphics::ANCHOR_BOTTOM);
        g->PopFont();
        return;
    }
    // With a dialog or another form in front the panel isn't drawn, and so its rows register no
    // touch areas either.
    if (threadAlive_.load(std::memory_order_acquire) || state_ != STATE_MIGRATION || !active)
        return;
    DrawPanel(g);
}

void MigrationForm::DrawPanel(Graphics* g) {
    using R::Library::Razeduda;
    using tovel::vanta::graphics::Matrix;
    const Texts& t = TextsOfRun();
    // Copied on purpose: GetAnchorPos answers a reference to a shared pair that its next call
    // overwrites.
    const std::array<int32_t, 2> pos = GetAnchorPos(PANEL_W, PANEL_H);
    g->PushOrigin(float(pos[0]), float(pos[1]), false);
    struct Back {
        Graphics* g;
        ~Back() { g->PopOrigin(); }
    } back{g};
    // From the outside in: two one-pixel rings, then white as the fill; FillBox takes the last
    // colour for the inside.
    static const std::vector<int32_t> kFrame = {Graphics::GetColorOfRGB(205, 205, 205),
                                                Graphics::GetColorOfRGB(133, 133, 133),
                                                Graphics::GetColorOfRGB(255, 255, 255)};
    FillBox(g, 0, 0, PANEL_W, PANEL_H, kFrame);
    g->FillRect(2, 2, 219, 17, Graphics::GetColorOfRGB(255, 235, 190));
    const int32_t ink = Graphics::GetColorOfRGB(30, 30, 30);
    TextLayout::Draw(*g, t.title, 111, 5, ink, Graphics::ANCHOR_CENTER);
    g->PushFont(8);
    // The two text settings are taken off in the reverse order below, so the rows are drawn with
    // the font that was set before.
    tovel::vanta::ui::Font::PushLocalizeSetting(false);
    TextLayout::Draw(*g, t.instructions, 5, 25, 213, 167, ink, 4,
                     Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
    tovel::vanta::ui::Font::PopLocalizeSetting();
    g->PopFont();
    const bool active = Active();
    boot::GameView* view = boot::GameView::GetInstance();
    const Ref<tovel::vanta::ui::ResourceManager> set = Razeduda::resource();
    const Ref<tovel::vanta::ui::Seb> icons = Razeduda::DataTransfer();
    const Ref<tovel::vanta::ui::Seb> cursor = Razeduda::ScreenCursor();
    for (int32_t row = 0; row < 2; ++row) {
        const int32_t y = kRowY[row];
        const bool selected = migrationSelect_ == row;
        // The bar begins 6 above the row's height and is 18 high, for the first row 196 to 214,
        // which keeps it inside the touch area.
        if (selected)
            g->FillRect(14, float(y - 6), 194, 18, Graphics::GetColorOfRGB(255, 153, 0));
        if (icons) {
            // The icon art is four times the row's height. Sprite matrices
            // act around the point drawn at.
            g->PushMatrix(&Matrix::ScaleTemporary(0.25f, 0.25f, 0, 0));
            set->DrawSeb(*g, 15.f, float(y - 5), Razeduda::DATA_TRANSFER, row, -1);
            g->PopMatrix();
        }
        g->SetColor(ink);
        g->DrawString(t.rows[row], 57, float(y - 3));
        // The row number sits in the lower bits of the value; its upper half is the kind that
        // GetTouchValue and SetTouchValue compare. The area spans the panel's whole width, not
        // just the bar.
        if (view)
            view->AddTouch(g, boot::GameView::ID_DLGSEL, 0, y - 7, PANEL_W, 20,
                           KEY_VALUE_MIGRATION_SELECT + row);
        // The frame count is checked first because the remainder below would divide by zero with
        // an empty animation. A frame lasts 10 updates, and the negative x scale mirrors the art.
        if (selected && active && cursor && cursor->GetMaxFrame() > 0) {
            g->PushMatrix(&Matrix::ScaleTemporary(-0.25f, 0.25f, 0, 0));
            set->DrawSeb(*g, 5.f, float(y), Razeduda::SCREEN_CURSOR,
                         (frame_ / 10) % cursor->GetMaxFrame(), -1);
            g->PopMatrix();
        }
    }
}

void MigrationForm::FillArcRect(Graphics* g, int32_t x, int32_t y, int32_t w, int32_t h,
                                int32_t r) {
    // Three rectangles and four quarter circles that meet without overlapping, so a translucent
    // colour stays even. For 210 x 80 with radius 3 the middle is 204 x 80, each side strip 3 x 74
    // and each arc 6 across. Width and height must be at least twice the radius.
    const float d = float(2 * r);
    g->FillRect(float(x + r), float(y), float(w - 2 * r), float(h));
    g->FillRect(float(x), float(y + r), float(r), float(h - 2 * r));
    g->FillRect(float(x + w - r), float(y + r), float(r), float(h - 2 * r));
    g->FillArc(float(x), float(y), d, d, 90, 90);
    g->FillArc(float(x + w) - d, float(y), d, d, 0, 90);
    g->FillArc(float(x), float(y + h) - d, d, d, 180, 90);
    g->FillArc(float(x + w) - d, float(y + h) - d, d, d, 270, 90);
}

void MigrationForm::FillBox(Graphics* g, int32_t x, int32_t y, int32_t w, int32_t h,
                            const std::vector<int32_t>& colors) {
    if (colors.empty())
        return;
    // The first n - 1 colours are rings, one pixel each, and the last is the inside. With three
    // colours and a width of 100, the rings are drawn with widths 99 and 97, one less than they
    // cover because the outline includes its far edge, and the fill starts at 2 and is 96 wide.
    const int32_t n = int32_t(colors.size());
    for (int32_t i = 0; i < n - 1; ++i)
        g->DrawRect(float(x + i), float(y + i), float(w - 1 - 2 * i), float(h - 1 - 2 * i),
                    colors[size_t(i)]);
    const int32_t last = colors.back();
    // Compared as unsigned, since an opaque colour is negative as int32_t. A last colour with a
    // zero alpha byte isn't filled, which leaves just the frame.
    if (uint32_t(last) > 0xFFFFFFu)
        g->FillRect(float(x + n - 1), float(y + n - 1), float(w - 2 * (n - 1)),
                    float(h - 2 * (n - 1)), last);
}

const std::array<int32_t, 2>& MigrationForm::GetAnchorPos(int32_t object_w, int32_t object_h,
                                                          int32_t offSet_x, int32_t offSet_y,
                                                          int32_t drawArea_w, int32_t drawArea_h,
                                                          int32_t anchor) {
    int32_t x = 0, y = 0;
    // CENTER sets both axes and the later flags replace one of them, so CENTER with BOTTOM puts a
    // 100 x 20 object in a 240 x 240 area at x 70, y 220. If opposite flags are given, BOTTOM and
    // RIGHT win; with no flag the position is the offset alone.
    if (anchor & Graphics::ANCHOR_CENTER) {
        x = (drawArea_w - object_w) / 2;
        y = (drawArea_h - object_h) / 2;
    }
    if (anchor & Graphics::ANCHOR_TOP)
        y = 0;
    if (anchor & Graphics::ANCHOR_BOTTOM)
        y = drawArea_h - object_h;
    if (anchor & Graphics::ANCHOR_LEFT)
        x = 0;
    if (anchor & Graphics::ANCHOR_RIGHT)
        x = drawArea_w - object_w;
    // The offsets are added after the anchoring, so a positive one moves right or down whatever
    // the anchor is.
    ancPos_ = {x + offSet_x, y + offSet_y};
    return ancPos_;
}

const std::array<int32_t, 2>& MigrationForm::GetAnchorPos(int32_t object_w, int32_t object_h) {
    boot::GameView* view = boot::GameView::GetInstance();
    // Without a view the 240 x 240 base size is assumed.
    const int32_t gw = view ? view->GetGameWidth() : 240;
    const int32_t gh = view ? view->GetGameHeight() : 240;
    return GetAnchorPos(object_w, object_h, 0, 0, gw, gh, Graphics::ANCHOR_CENTER);
}

}  // namespace game::online
