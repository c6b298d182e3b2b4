/*
 * Runs the support screen, which uploads save records to the support service or downloads a data
 * file and writes it into the save store. A chosen row leads to a question, whose answer starts a
 * worker thread; the worker runs Upload or Download according to state_, and Update collects the
 * outcome once running_ is cleared. While the worker runs it owns the task lists, next_, the
 * receive buffer and the error fields, and the drawing side follows it through the piece counters.
 * Failed transfers keep their tasks, so a retry goes on from the piece that failed.
 */
#include "game/online/SpForm.h"

#include <algorithm>

#include "framework/app/Dialog.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/JLocale.h"
#include "framework/core/Log.h"
#include "framework/core/StringUtil.h"
#include "framework/core/URLEncoder.h"
#include "framework/input/Touch.h"
#include "framework/net/Http.h"
#include "framework/net/TovelBase.h"
#include "framework/net/TovelText.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/resource/RecordStore.h"
#include "framework/text/UIException.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/boot/Main.h"
#include "game/online/InputPanel.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/StateTables.h"

namespace game::online {

using core::ByteArray;
using core::Ref;
using core::String;
using core::StringBuilder;
using game::boot::GameView;
using game::state::AppData;
using tovel::common::cfg::Config;
using tovel::vanta::net::Http;
using tovel::vanta::net::TovelBase;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Dialog;
using Received = support::Received;

namespace {

constexpr int32_t kRsGame = 0;  // the game's record store
// Indexed by state_, then by left and right label. The numbers are themselves indexes into the
// label table that Label reads, so a new state needs a row here.
constexpr int32_t kSoftLabels[3][2] = {{0, 3}, {0, 0}, {0, 0}};

String Num(int64_t v) {
    return String::FromUtf8(std::to_string(v));
}

String Label(int32_t index) {
    const std::u16string_view label = game::state::tables::kSoftLabels[size_t(index)];
    return String::Static(label.data(), int32_t(label.size()));
}

// Text that does not start with a number gives 0 instead of an exception; trailing text is
// ignored, so "12x" gives 12.
int32_t ToInt(const String& s) {
    try {
        return int32_t(std::stol(s.ToUtf8()));
    } catch (const std::exception&) {
        return 0;
    }
}

// The sum is made in 64 bits so that adding 1 cannot overflow; a counter that starts in range
// stays below COUNTER_MOD.
int32_t Wrap(int32_t v) {
    return int32_t((int64_t(v) + 1) % game::boot::MyFormBase::COUNTER_MOD);
}

// Falls back to "other" when the locale has no country or cannot be read, so the upload's country
// field is not left empty.
String Country() {
    try {
        const String c = java::util::JLocale::GetDefault()->GetCountry();
        if (!String::IsNullOrEmpty(c))
            return c;
    } catch (const std::exception&) {
    }
    return String(u"other");
}

std::vector<String>& Told() {
    static std::vector<String> told;
    return told;
}

// Returns the pressed button from the same call, so callers can act on the answer at once. The
// text is also added to the list behind Notices, which drops its oldest entry once it holds 32.
int32_t NativeDialog(int32_t type, const String& title, const String& text) {
    // A few are kept for the tests; the screen itself never reads them.
    if (Told().size() >= 32)
        Told().erase(Told().begin());
    Told().push_back(text);
    auto d = core::New<Dialog>(type, title);
    d->SetText(text);
    return d->Show();
}

bool StartsNG(const ByteArray& b) {
    return b.size() >= 2 && b[0] == 'N' && b[1] == 'G';
}

Ref<tovel::vanta::util::RecordStore> GameStore() {
    return tovel::vanta::util::RecordStore::OpenRecordStore(kRsGame);
}

// The stored size of a record, -1 when it cannot be had.
int32_t RecordSize(int32_t rc) {
    try {
        return GameStore()->GetRecordSize(rc);
    } catch (const std::exception&) {
        return -1;
    }
}

// Throws unless the block loads and reaches at least the week entry and one string. Callers rely
// on that to index the date fields and strs[0] without checks of their own.
Ref<AppData::Property> ParseGame(const ByteArray& block) {
    if (block.IsNull() || block.size() == 0)
        throw core::FormatException(String(u"an empty game record"));
    Ref<AppData::Property> p = AppData::NewSaveData();
    p->Load(block);
    if (p->ints.size() <= game::state::SAVEI_WEEK || p->strs.size() < 1)
        throw core::FormatException(String(u"a game record without its date"));
    return p;
}

// The loaded object is dropped; what counts for the caller is whether this throws.
void ParseSystem(const ByteArray& block) {
    if (block.IsNull() || block.size() == 0)
        throw core::FormatException(String(u"an empty system record"));
    AppData::NewSystemData()->Load(block);
}

}  // namespace

// ---- construction

const std::vector<String>& SpForm::Notices() {
    return Told();
}

void SpForm::ClearNotices() {
    Told().clear();
}

SpForm::SpForm() : boot::MyFormBase(FORMID) {}

// The form counts as a crash report even when th is null, which makes uploads carry the crash
// folder. In that case text_ stays null and Init leaves out the row that shows the error.
SpForm::SpForm(std::exception_ptr th) : boot::MyFormBase(FORMID), crashReport_(true) {
    if (th)
        text_ = CrashText(th, Http::GetErrorUrl(), Http::GetErrorCode());
}

SpForm::~SpForm() {
    // No worker may outlive the fields it writes.
    if (th_)
        th_->AwaitEnd();
}

// Builds a first line from the failed request, if there was one, then the exception's text. A URL
// ending in "/rank.php?x=1" with error code 500 gives "rank,500" and a line break.
String SpForm::CrashText(std::exception_ptr th, const String& errorUrl, int32_t errorCode) {
    StringBuilder sb;
    if (!String::IsNullOrEmpty(errorUrl)) {
        // The query carries the player's parameter block: only the script's name is kept.
        String url = errorUrl;
        // The query has to go first, because a slash or dot inside it would mislead the two cuts
        // that follow.
        if (const int32_t q = url.IndexOf(u'?'); q >= 0)
            url = url.Substring(0, q);
        // Without a slash LastIndexOf gives -1, so the cut starts at 0 and keeps the whole string.
        String seg = url.Substring(url.LastIndexOf(u'/') + 1);
        if (const int32_t dot = seg.LastIndexOf(u'.'); dot >= 0)
            seg = seg.Substring(0, dot);
        sb.Append(seg).Append(u',').Append(errorCode).Append(u'\n');
    }
    String full = core::ExceptionText(th);
    try {
        // Rethrowing is the way to get at the concrete type behind an exception_ptr; the class
        // name and status can only be read from there.
        std::rethrow_exception(th);
    } catch (const core::Exception& e) {
        const String shortName = String::FromUtf8(e.ClassName());
        // Drops whatever stands before the class name. If the name does not occur in the text, the
        // text stays whole.
        if (const int32_t at = full.IndexOf(shortName); at >= 0)
            full = full.Substring(at);
        sb.Append(full);
        if (auto* c = dynamic_cast<const tovel::vanta::net::ConnectionException*>(&e))
            sb.Append(u',').Append(c->GetStatus());
        if (auto* u = dynamic_cast<const tovel::vanta::util::UIException*>(&e))
            sb.Append(u',').Append(u->GetStatus());
    } catch (...) {
        // Exceptions outside the core hierarchy have no class name or status to read, so their
        // text is used unchanged.
        sb.Append(full);
    }
    return sb.ToString();
}

// Clears the form stack before pushing the new form, so no earlier screen remains beneath it.
// bootFailed_ is set before Push so that it is in place when the manager takes the form over. The
// result is always true.
bool SpForm::Show(std::exception_ptr th, bool bootFailed) {
    game::boot::FormManager* manager = game::boot::FormManager::GetInstance();
    manager->RemoveAllForms();
    Ref<SpForm> form = core::New<SpForm>(th);
    form->bootFailed_ = bootFailed;
    manager->Push(form);
    return true;
}

String SpForm::ToString() const {
    return StringBuilder().Append(u"SpForm:").Append(state_).ToString();
}

// ---- rows

void SpForm::AddCommand(int32_t id, const String& str) {
    // A row's columns are id, label, size, name, date and money. The column count carries meaning:
    // fewer than three marks a row that is drawn grey and cannot be chosen, and six or more marks
    // a save with details to show.
    std::vector<String> row{Num(id), str};
    switch (id) {
        case 0: {
            const int32_t date = apdat_->GetSysInt(game::state::SYSSAVEI_SAVE1_DATE);
            // A date of -1 means there is no saved game; the row then keeps two columns and stays
            // grey.
            if (date != -1) {
                row.push_back(Num(RecordSize(1)));
                row.push_back(apdat_->GetSysString(game::state::SYSSAVES_SAVE1_NAME));
                row.push_back(Num(date));
                row.push_back(apdat_->GetSysString(game::state::SYSSAVES_SAVE1_MONEY));
            }
            break;
        }
        case -1: {
            int64_t sum = 0;
            try {
                const int32_t n = GameStore()->GetNumRecords();
                // A record whose size cannot be read reports -1 and is counted as 0, so it does
                // not lower the sum. If the store itself fails, the sum reached so far is used.
                for (int32_t r = 0; r < n; ++r)
                    sum += std::max(0, RecordSize(r));
            } catch (const std::exception&) {
            }
            row.push_back(Num(sum));
            break;
        }
        case -3:
        case -4:
            // Fills the size column so that the row can be chosen; Init recognises "-1" and shows
            // no size for it.
            row.push_back(String(u"-1"));
            break;
        default:
            // An unknown id adds no row at all, since the push below is skipped.
            return;
    }
    commands_.push_back(std::move(row));
}

bool SpForm::Init() {
    boot::MyFormBase::Init();
    // Rebuilds the list from the current system data, then formats the texts each row shows.
    // rowTexts_ must keep the same length and order as commands_, because Draw reads both with one
    // index.
    state_ = STATE_MAIN;
    SetSoftLabels();
    commands_.clear();
    AddCommand(0, String(u""));
    AddCommand(-1, String(u"全てのﾃﾞｰﾀを送信"));
    if (!text_.IsNull())
        AddCommand(-3, String(u"エラー内容を表示する"));
    AddCommand(-4, tovel::vanta::net::TovelText::LT(String(u"お問合せコードを入力")));
    rowTexts_.clear();
    for (const std::vector<String>& row : commands_) {
        RowTexts t;
        // Sizes are rounded up to whole kilobytes: 2049 bytes gives (2049 + 1023) / 1024 = 3,
        // shown as "3k".
        if (row.size() > 2 && row[2] != String(u"-1"))
            t.size = Num((int64_t(ToInt(row[2])) + 1023) / 1024) + u"k";
        if (row.size() >= 6) {
            // The date packs zero-based year, month and week as decimal digits. 30502 is taken
            // apart into 3, 5 and 2 and shown as year 4, month 06, week 3. RefreshSlot does the
            // packing, so both must change together.
            const int32_t date = ToInt(row[4]);
            t.when =
                LT(String(u"<0>年<1>月<2>週"), StringBuilder()
                                                   .Append(date / 10000 + 1)
                                                   .Append(u'\t')
                                                   .Append(Format(int64_t(date / 100 % 100 + 1), 2))
                                                   .Append(u'\t')
                                                   .Append(date % 100 + 1)
                                                   .ToString());
            t.money = YEN(int64_t(std::atoll(row[5].ToUtf8().c_str())));
        }
        rowTexts_.push_back(t);
    }
    // Progress does not give -1, so the first frame of a transfer is sure to build its percentage
    // text.
    shownProgress_ = -1;
    // Taken once here, so all pieces of an upload, retries included, carry the same stamp.
    date_ = tovel::vanta::net::TovelBase::LocalTimeStamp();
    return true;
}

bool SpForm::Resume() {
    boot::MyFormBase::Resume();
    return true;
}

bool SpForm::Finish() {
    boot::MyFormBase::Finish();
    return true;
}

void SpForm::ChangeState(int32_t state) {
    // The state must change first, because SetSoftLabels picks the labels by state_.
    state_ = state;
    SetSoftLabels();
}

void SpForm::SetSoftLabels() {
    const auto& labels = kSoftLabels[size_t(state_)];
    SetSoftLabel(Label(labels[0]), Label(labels[1]), String(), String());
    if (canvas_)
        canvas_->UpdateSoftLabel();
}

int32_t SpForm::GetTouchValue(int32_t type, int32_t index) {
    // Any touch code in the row range reads the one shared selection; the index plays no part, and
    // other codes go to the base class.
    if (type >= TOUCH_ROW && type < TOUCH_ROW + 65536)
        return select_;
    return boot::MyFormBase::GetTouchValue(type, index);
}

void SpForm::SetTouchValue(int32_t type, int32_t value) {
    if (type >= TOUCH_ROW && type < TOUCH_ROW + 65536) {
        // Keeps the selection on an existing row; the inner max makes the upper bound 0 for an
        // empty list, as clamp needs its bounds in order.
        select_ = std::clamp(value, 0, std::max(0, int32_t(commands_.size()) - 1));
        return;
    }
    boot::MyFormBase::SetTouchValue(type, value);
}

// ---- questions

void SpForm::ShowDialog(const String& text, const String& buttons) {
    // Asks in one of two ways. With resCom_ present the question is pushed as a window and its
    // answer is picked up in a later frame. Without it a native dialog answers at once, and the
    // answer is parked in nativeAnswer_ as 0 for yes and 1 for anything else. TakeAnswer hides the
    // difference from Update.
    const auto& com = AppData::Context().resCom_;
    if (com) {
        Push(text, buttons);
        return;
    }
    // A tab separates button names, so its presence marks a question with two buttons; a plain
    // notice leaves no answer behind.
    const bool yesNo = buttons.IndexOf(u'\t') >= 0;
    const int32_t answer = NativeDialog(yesNo ? Dialog::DIALOG_YESNO : Dialog::DIALOG_INFO,
                                        String(u"メッセージ"), text);
    if (yesNo)
        nativeAnswer_ = answer == Dialog::BUTTON_YES ? 0 : 1;
}

int32_t SpForm::TakeAnswer() {
    // A parked native answer is handed out once and then reset to -1, or the next frame would act
    // on it again. -1 also stands for no answer yet.
    if (nativeAnswer_ >= 0) {
        const int32_t a = nativeAnswer_;
        nativeAnswer_ = -1;
        return a;
    }
    return baseDialog_ ? DialogResult() : -1;
}

// ---- update

int32_t SpForm::Progress() const {
    // The percentage is rounded down: with 7 pieces and 2 left, (7 - 2) * 100 / 7 gives 71. A
    // maximum of 0, as before the size of a download is known, gives 0 and avoids the division.
    const int32_t max = TaskMax();
    return max == 0 ? 0 : (max - PiecesLeft()) * 100 / max;
}

bool SpForm::Update() {
    boot::MyFormBase::Update();
    frame_ = Wrap(frame_);
    // An answer uses up the frame: Update returns after acting on it, so the key press behind it
    // is not also read as list input.
    if (const int32_t answer = TakeAnswer(); answer >= 0) {
        if (state_ == STATE_MAIN) {
            if (answer == 0) {
                upTask_.reset();
                downTask_.reset();
                taskMax_ = 0;
                piecesLeft_ = 0;
                // send_ freezes the chosen row for this transfer. The state and the task must both
                // be ready before StartWorker, because the worker picks its direction from state_
                // and reads the task straight away.
                send_ = select_;
                ChangeState(STATE_SEND);
                MakeSendDataTask();
                StartWorker();
            }
        } else if (!Running()) {
            // Here the question was whether to retry. Yes starts a worker on the kept task: if
            // piece 6 of 10 failed, next_ still points at it and the earlier ones are not sent
            // again. No drops the task and returns to the list.
            if (answer == 0) {
                StartWorker();
            } else {
                upTask_.reset();
                downTask_.reset();
                recv_ = ByteArray();
                ChangeState(STATE_MAIN);
            }
        }
        return true;
    }
    switch (state_) {
        case STATE_MAIN:
            MainInput();
            break;
        case STATE_SEND:
        case STATE_RECV:
            // th_ is cleared along with the result, so an outcome is handled once even though the
            // state stays the same while the retry question is open.
            if (th_ && !Running()) {
                // Waits for the thread's real end before its results are read and the handle is
                // let go.
                th_->AwaitEnd();
                th_ = nullptr;
                if (state_ == STATE_SEND)
                    AfterUpload();
                else
                    AfterDownload();
            }
            break;
        default:
            break;
    }
    return true;
}

void SpForm::MainInput() {
    // Init always adds the rows 0, -1 and -4, so n is at least 3 and safe to divide by. Adding n
    // before subtracting 1 keeps the value from going negative: from row 0 of 3, up gives (0 + 3 -
    // 1) % 3 = 2.
    const int32_t n = int32_t(commands_.size());
    if (canvas_->CheckKeyRepeat(Canvas::KEY_UP)) {
        select_ = (select_ + n - 1) % n;
        return;
    }
    if (canvas_->CheckKeyRepeat(Canvas::KEY_DOWN)) {
        select_ = (select_ + 1) % n;
        return;
    }
    if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
        const std::vector<String>& row = commands_[size_t(select_)];
        // Grey rows have two columns and do not react.
        if (row.size() < 3)
            return;
        switch (ToInt(row[0])) {
            case -4: {
                canvas_->UpdateSoftLabel();
                if (Config::DEBUG) {
                    if (NativeDialog(Dialog::DIALOG_YESNO, String(u"※デバッグ※"),
                                     String(u"'save.bin'をダウンロードしますか？")) ==
                        Dialog::BUTTON_YES) {
                        // An empty code selects the fixed file name in LoadPart, and also keeps
                        // Download from deleting the file afterwards.
                        BeginDownload(String(u""));
                        return;
                    }
                }
                using game::online::InputPanel;
                auto panel = core::New<InputPanel>(
                    tovel::vanta::net::TovelText::LT(
                        String(u"サポート専用\nお問合せｺｰﾄﾞを入力して下さい")),
                    recvDataId_, 12, tovel::vanta::panel::TextBox::NUMBER,
                    tovel::vanta::net::TovelText::LT(String(u"お問合せｺｰﾄﾞ")));
                // The callback holds a counted reference, so the form stays alive until the panel
                // lets go of it. A null text starts no download.
                Ref<SpForm> self(this);
                panel->Show(canvas_, [self](const String& text) {
                    if (!text.IsNull())
                        self->StartDownload(text);
                });
                SetSoftLabels();
                break;
            }
            case -3:
                // This row exists only when text_ is set, so the text shown here is not null.
                canvas_->ImeOnBlock(text_, 0, 1);
                break;
            case -1:
                ShowDialog(String(u"全てのデータを送信します"), String(u"はい\tいいえ"));
                break;
            case 0:
                ShowDialog(tovel::vanta::net::TovelText::LT(
                               String(u"お問合せデータを送信します<br>個人情報は送信されません")),
                           String(u"はい\tいいえ"));
                break;
            default:
                break;
        }
        return;
    }
    if (apdat_->IsPushSoftLabel(3))
        Pop();
}

void SpForm::StartDownload(const String& typed) {
    // The code arrives through the panel's callback, so it is dropped unless the list is showing
    // and no worker is running.
    if (Running() || state_ != STATE_MAIN)
        return;
    // The panel marks an edited text; the mark is not part of the code.
    String code = typed;
    if (!code.IsNull() && code.Length() > 0 && code[code.Length() - 1] == u'\b')
        code = code.Substring(0, code.Length() - 1);
    // A malformed code is refused without a request, with the same words the service's "no such
    // data" answer gets in AfterDownload.
    if (!support::IsInquiryCode(code)) {
        NativeDialog(Dialog::DIALOG_INFO, String(u"失敗"),
                     String(u"該当するデータが存在しません。"));
        return;
    }
    BeginDownload(code);
}

void SpForm::BeginDownload(const String& code) {
    // Clears all that an earlier transfer left. The empty downTask_ matters most: it tells
    // Download to ask for the size again instead of resuming. As with sending, the state is set
    // before the worker starts.
    upTask_.reset();
    downTask_.reset();
    taskMax_ = 0;
    piecesLeft_ = 0;
    recv_ = ByteArray();
    recvDataId_ = code;
    send_ = select_;
    ChangeState(STATE_RECV);
    StartWorker();
}

void SpForm::StartWorker() {
    if (Running())
        return;
    // An earlier thread may have cleared its flag without having fully ended, so it is awaited
    // before its handle is replaced.
    if (th_) {
        th_->AwaitEnd();
        th_ = nullptr;
    }
    // Raised before the thread starts. If the worker raised it itself, Update could see a thread
    // that is not yet running and take it for a finished one.
    running_.store(true, std::memory_order_release);
    th_ = core::New<java::lang::JThread>([this] { Run(); });
    th_->Start();
}

// ---- the upload's contents

void SpForm::MakeSendDataTask() {
    // Builds the whole upload before the worker starts, so the worker only sends. The clamp keeps
    // a stale index inside the list.
    const std::vector<String>& row =
        commands_[size_t(std::clamp(send_, 0, int32_t(commands_.size()) - 1))];
    UploadParts up = BuildUpload(*apdat_, ToInt(row[0]));
    infoText_ = up.info;
    dataFile_ = up.file;
    upTask_ = std::move(up.pieces);
    next_ = 0;
    taskMax_ = int32_t(upTask_->size());
    piecesLeft_ = int32_t(upTask_->size());
}

// For id 0 the result holds just game record 1, provided it can be read and parsed. Otherwise, and
// for id -1, it holds all records of the store. The info text goes along as the first part of the
// upload and says which row was chosen and what failed.
SpForm::UploadParts SpForm::BuildUpload(AppData& app, int32_t id) {
    game::state::SaveStore& store = app.Store();
    ByteArray game;
    // "e" remains as the version when the game record cannot be read or parsed.
    String gameVersion(u"e");
    String failedRead;
    try {
        game = store.ReadRecord(kRsGame, 1);
        gameVersion = Num(ParseGame(game)->ints[game::state::SAVEI_SAVEDATA_VERSION]);
    } catch (const std::exception& e) {
        // Only the single-save row notes the failure, and that note then switches the upload to
        // the full set of records. For the other row the full set is sent anyway.
        if (id == 0)
            failedRead = String(u"\nfailed-read[") + core::ExceptionText(e) + u"]";
        game = ByteArray();
    }
    int32_t kind = support::KIND_SAVE;
    std::vector<ByteArray> blocks;
    if (id == 0 && failedRead.IsNull()) {
        blocks.push_back(game);
    } else {
        kind = support::KIND_ALL;
        if (Config::APPLI_TYPE == 0) {
            blocks.push_back(ByteArray(0));  // scratch pad 0 holds nothing on these builds
        } else {
            const int32_t n = store.GetNumRecords(kRsGame);
            for (int32_t r = 0; r < n; ++r) {
                ByteArray b;
                try {
                    // A record 1 that was read but did not parse has been cleared above, so it is
                    // read again here and goes out as raw bytes.
                    b = r == 1 && !game.IsNull() ? game : store.ReadRecord(kRsGame, r);
                } catch (const std::exception&) {
                    // A record that cannot be read becomes an empty block instead of being
                    // skipped, so a block's position still equals its record number. ApplyReceived
                    // depends on that match.
                    b = ByteArray(0);
                }
                blocks.push_back(b.IsNull() ? ByteArray(0) : b);
            }
        }
    }
    TovelBase* service = TovelBase::GetInstance();
    StringBuilder info;
    info.Append(u"dev=").Append(app.platform_);
    info.Append(u"\nver").Append(int64_t(AppData::APPLI_VERSION)).Append(u',').Append(gameVersion);
    info.Append(u"\nerr=").Append(app.GetSysString(game::state::SYSSAVES_ERROR));
    info.Append(u'\n').Append(id == -1 ? String(u"system") : String(u"save1"));
    // The service may be null; the ids are then left empty and the upload is still built.
    info.Append(u"\nuserId=").Append(service ? service->GetUserId() : String(u""));
    info.Append(u"\nfriendId=").Append(service ? service->GetFriendId() : String(u""));
    info.Append(u"\nthis user has system save=")
        .Append(app.HasSystemData() ? String(u"true") : String(u"false"));
    if (!failedRead.IsNull())
        info.Append(failedRead);
    UploadParts up;
    up.info = info.ToString();
    up.file = support::BuildDataFile(Config::APPLI_TYPE, kind, blocks);
    blocks.clear();
    const std::string info8 = up.info.ToUtf8();
    up.pieces = support::UploadPieces(
        ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(info8.data()), int32_t(info8.size())),
        up.file);
    return up;
}

// ---- the worker

String SpForm::Base() const {
    // The other parts are appended with '&', so the configured address must already contain the
    // start of a query.
    return StringBuilder(Config::URL_SP)
        .Append(u"&ver=")
        .Append(int64_t(AppData::APPLI_VERSION))
        .ToString();
}

String SpForm::LoadPart() const {
    // A code "123" gives "&load=123.bin"; without a code the fixed name is used.
    if (String::IsNullOrEmpty(recvDataId_))
        return String(u"&load=save.bin");
    return String(u"&load=") + java::net::URLEncoder::Encode(recvDataId_) + u".bin";
}

void SpForm::Run() {
    try {
        java::lang::JThread::Sleep(100);
    } catch (const core::ThreadInterruptedException&) {
    }
    // Reset on each run, so a retry does not report the outcome of the attempt before it.
    errorCode_ = -2;
    errorText_ = String();
    ngSet_ = false;
    succeed_ = false;
    try {
        if (state_ == STATE_SEND)
            Upload();
        else
            Download();
        succeed_ = true;
    } catch (const std::exception& e) {
        // When the service itself refused, Fetch has already stored its code and text; reading
        // them from Http here would overwrite them.
        if (!ngSet_) {
            errorCode_ = Http::GetErrorCode();
            errorText_ = Http::GetErrorText();
        }
        if (Config::PRINT)
            tovel::vanta::util::Log::Info(&e);
    } catch (...) {
        // Catches everything else too, so the flag below is cleared on this path as well and the
        // screen does not wait forever.
        if (!ngSet_) {
            errorCode_ = Http::GetErrorCode();
            errorText_ = Http::GetErrorText();
        }
    }
    // Must stay the last step. The release order makes the results written above visible to a
    // thread that reads the cleared flag with acquire order.
    running_.store(false, std::memory_order_release);
}

void SpForm::Upload() {
    StringBuilder base(Base());
    if (crashReport_)
        base.Append(u"&folder=crash");
    const String prefix = base.ToString();
    // The closing bracket belongs to the "&date=(" that each piece's address opens below.
    const String tail =
        StringBuilder(u")&country=").Append(java::net::URLEncoder::Encode(Country())).ToString();
    TovelBase* service = TovelBase::GetInstance();
    // Logs in first if needed. With no service instance the pieces are sent without a login.
    if (service && !service->IsLogin())
        service->ConnectLogin(true, false);
    std::vector<support::UploadPiece>& task = *upTask_;
    while (next_ < task.size()) {
        const support::UploadPiece& p = task[next_];
        const String url = StringBuilder(prefix)
                               .Append(u"&file=")
                               .Append(p.file)
                               .Append(u"&index=")
                               .Append(p.index)
                               .Append(u"&date=(")
                               .Append(date_)
                               .Append(tail)
                               .ToString();
        Http::Connect(url, p.Bytes(), true);
        // Moves on only after the request returned. An exception leaves next_ on the failed piece,
        // which is where a retry begins.
        ++next_;
        piecesLeft_.store(int32_t(task.size() - next_), std::memory_order_release);
    }
}

ByteArray SpForm::Fetch(const String& url) {
    ByteArray reply = Http::Connect(url, ByteArray(), false);
    // A refusal is "NG", a code and a text on separate lines: "NG", "-200", "none" sets the code
    // to -200 and the text to "none". A bare "NG" gives -1 and a null text.
    if (StartsNG(reply)) {
        const String text = String::FromUtf8(std::string(reply.begin(), reply.end()));
        const core::JArray<String> lines =
            tovel::vanta::util::StringUtil::Split(text, String(u"\n"));
        errorCode_ = lines.size() > 1 ? ToInt(lines[1].Trim()) : -1;
        errorText_ = lines.size() > 2 ? lines[2] : String();
        // Set before the throw, so that Run keeps the service's code and text.
        ngSet_ = true;
        throw core::IOException(String(u"the support service refused the request"));
    }
    return reply;
}

void SpForm::Download() {
    const String base = Base();
    const String load = base + LoadPart();
    // Asks for the size only on the first attempt. On a retry the piece list, the buffer and next_
    // are still there; if the size request itself failed, downTask_ is still empty and the size is
    // asked for again.
    if (!downTask_) {
        const int32_t size = support::ParseSize(Fetch(load + u"&size=1"));
        downTask_ = support::DownloadPieces(size);
        next_ = 0;
        deleted_ = false;
        taskMax_ = int32_t(downTask_->size());
        piecesLeft_ = int32_t(downTask_->size());
        recv_ = ByteArray(size);
    }
    std::vector<support::Range>& task = *downTask_;
    while (next_ < task.size()) {
        const support::Range r = task[next_];
        const ByteArray piece = Fetch(StringBuilder(load)
                                          .Append(u"&pos=")
                                          .Append(r.pos)
                                          .Append(u"&len=")
                                          .Append(r.len)
                                          .ToString());
        // A piece of another length would leave a gap or run past the buffer.
        if (piece.size() != r.len || r.pos > recv_.size() - r.len)
            throw core::IOException(String(u"a support piece of ") + Num(piece.size()) +
                                    u" bytes, " + Num(r.len) + u" asked");
        // Reached only for a piece of the requested length that fits the buffer. The test above
        // subtracts from the buffer size, since adding position and length could overflow.
        std::copy(piece.begin(), piece.end(), recv_.data() + r.pos);
        ++next_;
        piecesLeft_.store(int32_t(task.size() - next_), std::memory_order_release);
    }
    // The file is deleted at the service only after all pieces have arrived. If the delete request
    // throws, the run counts as failed, and a retry skips the finished loop and repeats just this
    // step.
    if (!deleted_ && !Config::DEBUG && !String::IsNullOrEmpty(recvDataId_)) {
        Http::Connect(base + u"&delete=" + java::net::URLEncoder::Encode(recvDataId_) + u".bin",
                      ByteArray(), true);
        deleted_ = true;
    }
}

// ---- results

void SpForm::AfterUpload() {
    // On failure the state and the task stay as they are, so Update reads the coming answer as
    // retry or give up.
    if (!succeed_) {
        ShowDialog(String(u"エラーが発生しました<br>リトライしますか？"), String(u"はい\tいいえ"));
        return;
    }
    upTask_.reset();
    // The stored error text went out with the upload's info, so it is cleared only now that the
    // transfer has succeeded.
    apdat_->SetSysString(game::state::SYSSAVES_ERROR, String(u""));
    apdat_->SaveSystem();
    NativeDialog(
        Dialog::DIALOG_INFO, String(u"完了"),
        String(u"送信を完了しました。<br>ご協力ありがとうございます。<br>サポートへのご連絡も<"
               u"br>お願い致します。"));
    Pop();
}

void SpForm::AfterDownload() {
    if (!succeed_) {
        // The code -200 means the data does not exist, so a retry is not offered and the form
        // returns to the list. Other failures keep the pieces already received for another
        // attempt.
        if (errorCode_ == -200) {
            NativeDialog(Dialog::DIALOG_INFO, String(u"失敗"),
                         String(u"該当するデータが存在しません。"));
            downTask_.reset();
            ChangeState(STATE_MAIN);
        } else {
            ShowDialog(String(u"エラーが発生しました<br>リトライしますか？"),
                       String(u"はい\tいいえ"));
        }
        return;
    }
    // The file moves to a local and the fields are emptied first, so every exit below leaves no
    // download behind.
    const ByteArray file = recv_;
    recv_ = ByteArray();
    downTask_.reset();
    Received got;
    bool broken = false;
    try {
        got = support::ReadReceived(file);
    } catch (const std::exception&) {
        broken = true;
    }
    if (!broken && got.type == Received::Type::Empty) {
        NativeDialog(Dialog::DIALOG_INFO, String(u"失敗"), String(u"ファイルが見つかりません。"));
        ChangeState(STATE_MAIN);
        return;
    }
    // The question is passed in as a function, so ApplyReceived decides whether and when to ask,
    // and shows no dialog of its own.
    const Applied applied = broken ? Applied::Broken : ApplyReceived(*apdat_, got, [] {
        return NativeDialog(Dialog::DIALOG_YESNOCANCEL, String(u"ﾒｯｾｰｼﾞ"),
                            String(u"システムデータも上書きしますか？"));
    });
    switch (applied) {
        case Applied::Broken:
            NativeDialog(Dialog::DIALOG_INFO, String(u"失敗"), String(BROKEN_TEXT));
            ChangeState(STATE_MAIN);
            return;
        case Applied::Cancelled:
            ChangeState(STATE_MAIN);
            return;
        case Applied::Written:
        case Applied::WrittenEnd:
            break;
    }
    const bool end = applied == Applied::WrittenEnd;
    NativeDialog(
        Dialog::DIALOG_INFO, String(u"完了"),
        end ? String(u"受信完了しました。<br>アプリを終了します") : String(u"受信完了しました。"));
    if (end)
        formMan_->RemoveAllForms();
    else
        Pop();
}

// Checks the whole file first and writes afterwards, so Broken and Cancelled both leave the store
// unchanged. WrittenEnd tells the caller to close all forms; Written lets the game go on.
SpForm::Applied SpForm::ApplyReceived(AppData& app, const Received& file,
                                      const std::function<int32_t()>& askSystem) {
    game::state::SaveStore& store = app.Store();
    // Every block is parsed as the record it replaces before any is written.
    try {
        // A plain file or a kind of 0 and up carries one game, meant for record 1.
        if (file.type == Received::Type::Plain || file.kind >= 0) {
            ParseGame(file.blocks[0]);
        } else if (file.kind == support::KIND_ALL && Config::APPLI_TYPE != 0) {
            if (file.blocks.empty())
                return Applied::Broken;
            // In a full set the block position is the record number: block 0 is the system record
            // and the later ones are games.
            ParseSystem(file.blocks[0]);
            // An empty game block is a slot the sender never played (or could
            // not read): it carries nothing, and the slot here stays as it is.
            for (size_t r = 1; r < file.blocks.size(); ++r)
                if (file.blocks[r].size() > 0)
                    ParseGame(file.blocks[r]);
        } else if (file.kind != support::KIND_ALL && file.kind != support::KIND_PADS) {
            return Applied::Broken;  // a kind this build does not know
        }
    } catch (const std::exception&) {
        return Applied::Broken;
    }
    if (file.type == Received::Type::Plain || file.kind >= 0) {
        store.WriteRecord(kRsGame, 1, file.blocks[0]);
        RefreshSlot(app, 1, file.blocks[0], true);
        app.SaveSystem();
        return Applied::Written;
    }
    if (file.kind == support::KIND_PADS)
        return Applied::WrittenEnd;  // the scratch pads hold nothing on these builds
    if (Config::APPLI_TYPE == 0)
        return Applied::Written;
    // Asked after all checks and before the first write, so cancelling changes nothing. Yes
    // replaces games and system record, while no replaces the games only.
    const int32_t answer = askSystem();
    if (answer == Dialog::BUTTON_CANCEL)
        return Applied::Cancelled;
    for (size_t r = 1; r < file.blocks.size(); ++r) {
        if (file.blocks[r].size() == 0)
            continue;
        store.WriteRecord(kRsGame, int32_t(r), file.blocks[r]);
        RefreshSlot(app, int32_t(r), file.blocks[r], r == 1);
    }
    // Saves the refreshed slot rows. This has to come before the received system record is written
    // below, or it would overwrite that record with the old one.
    app.SaveSystem();
    if (answer != Dialog::BUTTON_YES)
        return Applied::Written;
    store.WriteRecord(kRsGame, 0, file.blocks[0]);
    // Held in memory too, so no later save of the system record puts the old one back.
    app.LoadSystem();
    return Applied::WrittenEnd;
}

void SpForm::RefreshSlot(AppData& app, int32_t record, const ByteArray& block, bool exist) {
    using namespace game::boot;
    using namespace game::state;
    // Only records 1 and 2 have a slot row in the system data. The changes are made in memory, and
    // the caller saves them.
    if (record != 1 && record != 2)
        return;
    try {
        const Ref<AppData::Property> p = ParseGame(block);
        // Packs the date into decimal digits: year 3, month 5, week 2 gives 30000 + 500 + 2 =
        // 30502, which Init takes apart again.
        const int32_t date = p->ints[state::SAVEI_YEAR] * 10000 +
                             p->ints[state::SAVEI_MONTH] * 100 + p->ints[state::SAVEI_WEEK];
        const String money = Num(app.GetNowMoney());
        const String name = p->strs[0].IsNull() ? String(u"") : p->strs[0];
        if (record == 1) {
            app.SetSysInt(state::SYSSAVEI_SAVE1_DATE, date);
            app.SetSysString(state::SYSSAVES_SAVE1_MONEY, money);
            app.SetSysString(state::SYSSAVES_SAVE1_NAME, name);
        } else {
            app.SetSysInt(state::SYSSAVEI_AUTO1_DATE, date);
            app.SetSysString(state::SYSSAVES_AUTO1_MONEY, money);
            app.SetSysString(state::SYSSAVES_AUTO1_NAME, name);
        }
        // The title continues only a game its row says exists.
        if (exist)
            app.SetSysInt(state::SYSSAVEI_SAVE_EXIST, 1);
    } catch (const std::exception&) {
    }
}

// ---- drawing

void SpForm::Draw(Graphics* g) {
    boot::MyFormBase::Draw(g);
    // Draws only while this form is on top of the stack.
    if (!g || !formMan_ || !formMan_->IsTop(this))
        return;
    using tovel::vanta::ui::Graphics;
    GameView* view = view_ ? view_ : GameView::GetInstance();
    const int32_t gw = view ? view->GetGameWidth() : 240;
    const int32_t gh = view ? view->GetGameHeight() : 300;
    // Centres the 240-wide layout in the view; each path from here must reach the matching
    // PopOrigin.
    g->PushOrigin(float((gw - 240) / 2), float((gh - 240) / 2), false);
    // Starts from 48 for the frame and adds each row's step: one save row and two plain ones give
    // 48 + 35 + 19 + 19 = 121. The steps must match those added to y below.
    int32_t height = 48;
    for (const auto& row : commands_)
        height += ToInt(row[0]) >= 0 ? 35 : 19;
    int32_t boxTop, boxLeft, boxRight, boxBottom;
    try {
        const WindowRect w =
            DrawWindow(g, 220, height, String(u"セーブデータの送信"), 6, 6, 21, 80, WNDFLAG_BOX);
        boxTop = w[WNDRET_BOX_TOP];
        boxLeft = w[WNDRET_BOX_LEFT];
        boxRight = w[WNDRET_BOX_RIGHT];
        boxBottom = w[WNDRET_BOX_BOTTOM];
    } catch (const std::exception&) {
        // Stands in for the window's own measurements when DrawWindow throws. With a height of
        // 121, top is 135 - 60 = 75 and the box runs from 81 to 160.
        const int32_t top = 135 - height / 2, left = 10;
        boxTop = top + 6;
        boxLeft = left + 6;
        boxRight = left + 220 - 6;
        boxBottom = top + height - 15 - 21;
    }
    const int32_t boxW = boxRight - boxLeft;
    if (state_ == STATE_MAIN) {
        int32_t y = boxTop + 6;
        const bool active = Active();
        for (int32_t i = 0; i < int32_t(commands_.size()); ++i) {
            const std::vector<String>& row = commands_[size_t(i)];
            const int32_t id = ToInt(row[0]);
            const bool save = id >= 0;
            const bool grey = row.size() < 3;
            const int32_t rowH = save ? 32 : 16;
            if (i == select_) {
                g->SetColor(Graphics::GetColorOfRGB(200, 200, 255));
                g->FillRect(float(boxLeft + 4), float(y), float(boxW - 8), float(rowH));
            }
            GameView::AddTouch(
                g, GameView::ID_DLGSEL, boxLeft + 4, y, boxW - 8, 16, TOUCH_ROW + i,
                tovel::vanta::ui::TouchOption::Create()->Margin(0, 0, 10, save ? 26 : 10));
            g->SetColor(grey ? Graphics::GetColorOfRGB(128, 128, 128)
                             : Graphics::GetColorOfRGB(30, 30, 30));
            if (!save)
                g->DrawString(row[1], 120, float(y),
                              Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP);
            else
                g->DrawString(row[1], float(boxLeft + 30), float(grey ? y + 10 : y));
            const RowTexts& texts = rowTexts_[size_t(i)];
            if (!texts.size.IsNull())
                g->DrawString(texts.size, float(boxRight - 10), float(y),
                              Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP);
            if (save && row.size() >= 6) {
                g->DrawString(row[3], float(boxLeft + 12), float(y));
                g->DrawString(LF(String(u"10,,+2")), texts.when, float(boxLeft + 28), float(y + 16),
                              Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
                g->DrawString(texts.money, float(boxRight - 10), float(y + 16),
                              Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP);
            }
            if (i == select_ && active)
                game::state::drawing::DrawCommonSeb(g, float(boxLeft + 2), float(y + 8), 7, frame_);
            if (i + 1 < int32_t(commands_.size())) {
                g->SetColor(Graphics::GetColorOfRGB(206, 187, 153));
                const int32_t line = y + 15 + (save ? 16 : 0);
                g->DrawLine(float(boxLeft + 2), float(line), float(boxRight - 3), float(line));
                // 19 or 35 to the next row, including the dividing line; the last row has no line
                // and takes 16 or 32.
                y += 19 + (save ? 16 : 0);
            } else {
                y += 16 + (save ? 16 : 0);
            }
        }
        g->SetColor(Graphics::GetColorOfRGB(60, 100, 200));
        g->DrawString(LT(String(u"送る内容を選んでください")), 120, float(boxBottom + 6),
                      Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP);
    } else {
        const int32_t y = boxTop + (boxBottom - boxTop - 28) / 2;
        const String label =
            LT(state_ == STATE_SEND ? String(u"データの送信中") : String(u"データの受信中"));
        const int32_t w = g->StringWidth(label);
        // Centred on 105 instead of 120, which leaves room on the right for dots and percentage. A
        // label 100 wide starts at 55 and its percentage at 174.
        const int32_t x = 105 - w / 2;
        g->SetColor(Graphics::GetColorOfRGB(30, 30, 30));
        g->DrawString(label, float(x), float(y));
        // The dots after the label, drawn apart so no text is built per frame.
        const int32_t dot = g->StringWidth(String(u"."));
        int32_t dx = x + w;
        // The remainder of frame_ by 16 sets the number of dots: none up to 4, one from 5, two
        // from 9 and three from 13.
        for (int32_t d : {4, 8, 12})
            if (d < frame_ % 16) {
                g->DrawString(String(u"."), float(dx), float(y));
                dx += dot;
            }
        // The text is rebuilt only when the percentage changes.
        if (const int32_t p = Progress(); p != shownProgress_) {
            shownProgress_ = p;
            progressText_ = Num(p) + u"%";
        }
        g->DrawString(progressText_, float(x + w + 19), float(y));
        g->DrawString(LT(String(u"電源キーを押さないでください。")), 120, float(y + 16),
                      Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP);
    }
    g->PopOrigin();
}

}  // namespace game::online
