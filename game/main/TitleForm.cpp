// The title screen's life cycle, menu, friend download and continue.

#include "game/main/TitleForm.h"
#include "game/state/HostSettings.h"

#include <memory>

#include "framework/app/Dialog.h"
#include "framework/app/Graph.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/JNumber.h"
#include "framework/core/Log.h"
#include "framework/input/Touch.h"
#include "framework/lang/Language.h"
#include "framework/library/Razeduda.h"
#include "framework/net/TovelBase.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/boot/LanguageForm.h"
#include "game/boot/SubFormBase.h"
#include "game/data/ShopObjects.h"
#include "game/floor/Customers.h"
#include "game/main/GameSession.h"
#include "game/online/FriendData.h"
#include "game/online/FriendForm.h"
#include "game/online/OfflineNotice.h"
#include "game/online/RankForm.h"
#include "game/online/SpForm.h"
#include "game/save/GameSave.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/windows/SubForm.h"

namespace game::main {

using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::graph::Graph;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Dialog;
using tovel::vanta::ui::ResourceManager;
using tovel::vanta::ui::TouchEvent;
using tovel::vanta::ui::TouchOption;
using tovel::vanta::util::Language;
using tovel::vanta::util::Log;

namespace {

// The title's soft labels per state (indexes into the soft-label table).
constexpr std::array<std::array<int32_t, 2>, 2> kSoftLabels{{{11, 2}, {0, 0}}};

// The index is not checked, so it must lie within the soft-label table.
String Label(int32_t index) {
    const std::u16string_view label = state::tables::kSoftLabels[size_t(index)];
    return String::Static(label.data(), int32_t(label.size()));
}

// Steps a frame counter and keeps it below COUNTER_MOD. The sum is made in 64 bits so that even
// the largest int32_t can be stepped without overflow.
int32_t Wrap(int32_t v) {
    return int32_t((int64_t(v) + 1) % boot::MyFormBase::COUNTER_MOD);
}

void LogIfPrint(const std::exception& e) {
    if (Config::PRINT)
        Log::Info(&e);
}

}  // namespace

TitleForm::TitleForm() : boot::MyFormBase(state::AppData::FORMID_TITLE) {}

TitleForm::~TitleForm() {
    // No download may outlive the records it writes.
    if (th_)
        th_->AwaitEnd();
}

String TitleForm::ToString() const {
    return core::StringBuilder().Append(u"TitleForm:").Append(state_).ToString();
}

// state_ picks the row of the local kSoftLabels, so it has to be set before this is called, and a
// new state needs a row of its own.
void TitleForm::SetSoftLabels() {
    const auto& labels = kSoftLabels[size_t(state_)];
    SetSoftLabel(Label(labels[0]), Label(labels[1]), String(), String());
}

// Falls back to 300 while there is no view or the view has no height yet, so that Draw has a
// usable layout from the first frame.
int32_t TitleForm::SurfaceHeight() const {
    boot::GameView* view = view_ ? view_ : boot::GameView::GetInstance();
    return view && view->GetHeight() > 0 ? view->GetHeight() : 300;
}

// The error id is the game state's load step under another name. ContinueGame resets it to -1
// before a load and reads it back to say where the load failed.
void TitleForm::SetErrorId(int32_t id) {
    state::AppData::SetLoadStep(id);
}

int32_t TitleForm::GetErrorId() {
    return state::AppData::LoadStep();
}

bool TitleForm::Init() {
    boot::MyFormBase::Init();
    // The title's return: the game played before is over.
    GameSession::Leave();
    canvas_->SetBackground(tovel::vanta::ui::Graphics::GetColorOfRGB(255, 255, 255));
    canvas_->DecideKeyState();

    // Init can run again on the same form, so images still held from the last visit are released
    // before new ones are loaded.
    DisposeTitle();
    resTitle_ = core::New<ResourceManager>();
    resTitle_->Load(1, 11, 3);

    newGameName_ = String(u"ニッコリ菓子店");
    state_ = STATE_MENU;
    SetSoftLabels();
    selMenu_ = MENU_START;
    selectSave_ = 0;
    // The cursor starts on continue when the system record says a save exists.
    if (apdat_->GetSysInt(state::SYSSAVEI_SAVE_EXIST) == 1)
        selMenu_ = MENU_CONTINUE;

    // The seven empty kind-1 shelves replace whatever the world held, so
    // coming back to the title never stacks a second set.
    try {
        // A failure here is logged at most: the title still opens.
        ResetShelves();
    } catch (const std::exception& e) {
        LogIfPrint(e);
    }

    const int32_t bgm = apdat_->GetSysInt(state::SYSSAVEI_BGM_LEVEL);
    const int32_t se = apdat_->GetSysInt(state::SYSSAVEI_SE_LEVEL);
    // Channel 0 is the music and channel 1 the effects. A stored level is scaled by 51, so 5 gives
    // 255 and 2 gives 102; level 0 also sets the mute flag.
    state::SetSoundLevel(0, bgm * 51, bgm == 0);
    state::SetSoundLevel(1, se * 51, se == 0);
    apdat_->PlayBgm(0);

    titleFrame_ = 0;
    titleFrame2_ = 0;
    // One small side is enough: a 480 by 800 canvas gets the linear filter, a 720 by 1280 one
    // leaves the setting as it was.
    if (canvas_->GetWidth() <= 480 || canvas_->GetHeight() <= 480)
        state::SetLinearFilter(true);
    return true;
}

void TitleForm::ResetShelves() {
    static constexpr std::array<std::array<int32_t, 2>, 7> kPlaces{
        {{20, 164}, {60, 164}, {140, 164}, {180, 164}, {20, 128}, {60, 128}, {100, 128}}};
    auto& shelves = data::ShopObjects::Get().shelf_;
    for (int32_t i = 0; i < int32_t(kPlaces.size()); ++i) {
        // Each shelf is destroyed and built anew in its own place, so its address stays the same
        // while its contents start afresh. The array must already hold at least seven shelves;
        // those after the seventh are not touched.
        std::destroy_at(&shelves[size_t(i)]);
        std::construct_at(&shelves[size_t(i)], i, kPlaces[size_t(i)][0], kPlaces[size_t(i)][1],
                          data::Shelf::KIND_NORMAL_SMALL);
    }
}

// Runs one frame. While friends download it only waits for the worker; in the menu it takes a
// dialog's answer first, then the soft labels, the held pound key and select. Paths that open or
// change to another form mostly return at once, so the rest of the frame does not act on a screen
// that is no longer in front.
bool TitleForm::Update() {
    boot::MyFormBase::Update();
    state::WorldState::Get().titleNow_ = true;
    // titleFrame_ runs freely and times the logo, while titleFrame2_ times the intro and can be
    // moved ahead to end it.
    titleFrame_ = Wrap(titleFrame_);
    titleFrame2_ = Wrap(titleFrame2_);

    if (state_ == STATE_DL_FRIEND) {
        // The acquire pairs with the release store at the end of RunFriendDownload: once false is
        // seen here, the records, the failure flag and the error text are complete and may be read
        // on this thread.
        if (!friendRunning_.load(std::memory_order_acquire)) {
            if (th_) {
                // The flag falls shortly before the thread itself ends, so the thread is waited
                // for before it is let go.
                th_->AwaitEnd();
                th_ = nullptr;
            }
            // Back to the menu before anything else: if the download or the load fails, the
            // message closes onto a working menu, and Update takes dialog answers in that state
            // only.
            state_ = STATE_MENU;
            SetSoftLabels();
            if (friendFailed_) {
                if (Config::DEBUG)
                    Log::Println(friendError_);
                Push(LT(String(u"通信に失敗しました。<br>電波状態を確認してください。")));
            } else if (ContinueGame()) {
                HandOver();
                return true;
            }
        }
    } else if (state_ == STATE_MENU) {
        if (titleFrame2_ > TITLE_WAIT_TIME - 1) {
            // Adding 3 modulo MENU_END is one step back in a menu of four: 0 goes to 3, and 2 goes
            // to 1. With another number of entries the 3 has to change too.
            if (canvas_->CheckKeyRepeat(KEY_UP))
                selMenu_ = (selMenu_ + 3) % MENU_END;
            if (canvas_->CheckKeyRepeat(KEY_DOWN))
                selMenu_ = (selMenu_ + 1) % MENU_END;
        } else if (canvas_->CheckKeyPulse(KEY_UP) || canvas_->CheckKeyPulse(KEY_DOWN)) {
            // During the intro an up or down key just ends it; the selection does not move until
            // the next press.
            titleFrame2_ = TITLE_WAIT_TIME;
        }

        if (dialog_) {
            // A dialog_ still set here is taken as answered. It is cleared before the answer is
            // handled, so each answer counts once and the handling is free to set a new dialog.
            const core::Ref<boot::SubFormBase> answered = std::exchange(dialog_, nullptr);
            Answer(answered->value1_, answered->result_);
            // The answer may have left the title or put another form over it, in which case this
            // frame's keys are not for the menu.
            if (state_ != STATE_MENU || !formMan_->IsTop(this))
                return true;
        }

        // 2 and 11 are the same label numbers that the menu's row of kSoftLabels shows.
        if (apdat_->IsPushSoftLabel(2)) {
            exitGame();
            return true;
        }
        if (apdat_->IsPushSoftLabel(11))
            Canvas::OpenBrowser(Config::URL_SITE);

        if (canvas_->CheckKeyState(KEY_POUND)) {
            // Counts frames with the key held without a break; a single frame without it starts
            // the count again from 0.
            if (++poundPressCnt_ > POUND_HOLD_FRAMES) {
                formMan_->Push(core::New<online::SpForm>());
                return true;
            }
        } else {
            poundPressCnt_ = 0;
        }

        // Like the arrows, select first ends the intro, and chooses an entry only once the intro
        // is over.
        if (canvas_->CheckKeyPulse(KEY_SELECT)) {
            if (titleFrame2_ <= TITLE_WAIT_TIME - 1)
                titleFrame2_ = TITLE_WAIT_TIME;
            else
                Select();
        }
    }

    if (Config::DEBUG && canvas_->CheckKeyPulse(KEY_ASTERISK)) {
        auto dialog = core::New<Dialog>(Dialog::DIALOG_YESNO, String(u"データの再ダウンロード"));
        dialog->SetText(String(u"データを再ダウンロードしますか？<br>※セーブデータは消えません"));
        if (dialog->Show() == Dialog::BUTTON_YES) {
            apdat_->ResourceReDownload();
            if (apdat_->frmBoot_)
                formMan_->ChangeCurrentForm(apdat_->frmBoot_, false);
        }
    }
    return true;
}

// Acts on the current entry. Start and continue first pass the two save checks, whose flags come
// from earlier attempts in ContinueGame and Answer; a save from a newer version is checked first
// and blocks both entries, while a damaged one leads to a question. Ranking and friends are not
// held back by either.
void TitleForm::Select() {
    const bool startEntry = selMenu_ == MENU_START || selMenu_ == MENU_CONTINUE;
    if (startEntry && saveNewer_) {
        // Never overwritten: the player is told again to update.
        Push(save::GameSave::LastReport().Message());
        return;
    }
    if (startEntry && saveBroken_) {
        // Nothing is deleted: the first save keeps the damaged files aside.
        Ask(ASK_OVERWRITE, save::KeepDamagedAndStartText());
        return;
    }
    switch (selMenu_) {
        case MENU_START:
            // With a save present, start does the same as continue; a new game begins directly
            // only when there is none.
            if (apdat_->GetSysInt(state::SYSSAVEI_SAVE_EXIST) == 1)
                StartFriendDownload();
            else
                NewGame();
            return;
        case MENU_CONTINUE:
            StartFriendDownload();
            return;
        case MENU_RANKING:
            formMan_->Push(online::OnlineScreen([] { return core::New<online::RankForm>(); }));
            return;
        case MENU_FRIEND:
            if (auto form = online::OnlineScreen(
                    [] { return online::MyFriend::GetInstance()->GetCurrentForm(nullptr); }))
                formMan_->Push(form);
            formMan_->DrawAllForms();
            return;
        default:
            return;
    }
}

// Opens a yes/no dialog and remembers it in dialog_. value1_ carries the question's id, so that
// when Update finds the dialog again, Answer knows what was asked.
void TitleForm::Ask(int32_t ask, const String& text) {
    dialog_ = windows::SubForm::MakeDialog(text, String(u"はい\tいいえ"), 0);
    dialog_->value1_ = ask;
    formMan_->Push(dialog_);
}

void TitleForm::exitGame() {
    Ask(ASK_EXIT, LT(String(u"ゲームを終了します")));
}

void TitleForm::Answer(int32_t ask, int32_t result) {
    // The buttons are numbered from 0 in the order of the text, so 0 is yes and any other result
    // counts as no.
    const bool yes = result == 0;
    switch (ask) {
        case ASK_EXIT:
            if (yes)
                formMan_->RemoveAllForms();
            return;
        case ASK_RESTORE:
            // The friend download finished before the load that led to this question, so HandOver
            // can use its records without asking again.
            if (yes && save::GameSave::AcceptPrevious(*apdat_)) {
                HandOver();
                return;
            }
            if (!yes)
                save::GameSave::DeclinePrevious();
            // Reached both after a no and after a restore that failed. From now on start and
            // continue ask about overwriting instead of loading again.
            saveBroken_ = true;
            return;
        case ASK_OVERWRITE:
            if (yes)
                NewGame();
            return;
        default:
            return;
    }
}

// Prepares everything the worker reads or writes, then starts it. From the start of the thread
// until friendRunning_ is false again, the asks, the records and the failure fields belong to the
// worker, and this thread must leave them alone.
void TitleForm::StartFriendDownload() {
    friendAsks_.clear();
    friendsRecord_.clear();
    const online::FriendList friends = online::MyFriend::GetInstance()->GetFriendList();
    for (const online::Friend& f : *friends) {
        online::FriendAsk ask;
        try {
            ask.friendId = java::lang::JInteger::ParseInt(f.friendId_);
        } catch (const std::exception&) {
            continue;  // an id the list mangled asks for nothing
        }
        ask.fields = {String(u"t_user.name"), String(u"s0"), String(u"d1")};
        friendAsks_.push_back(std::move(ask));
    }
    friendFailed_ = false;
    friendError_ = String();
    state_ = STATE_DL_FRIEND;
    SetSoftLabels();
    // Set before the thread starts: set afterwards, it could overwrite the false of a quick
    // worker, and Update would wait for ever.
    friendRunning_.store(true, std::memory_order_release);
    th_ = core::New<java::lang::JThread>([this] { RunFriendDownload(); });
    th_->Start();
}

// Runs on the worker thread. An exception must not leave it, so it is kept as text and a flag for
// Update to show on the UI thread.
void TitleForm::RunFriendDownload() {
    try {
        friendsRecord_ = online::ConnectFriendRecords(friendAsks_);
    } catch (const std::exception& e) {
        friendError_ = core::ExceptionText(e);
        friendFailed_ = true;
    }
    // Has to stay the last step: the release makes all the writes above visible to the thread that
    // reads false, and after it the fields are no longer the worker's.
    friendRunning_.store(false, std::memory_order_release);
}

// Loads the chosen save and returns true only when it is fully loaded and the caller may hand
// over. On each false a dialog has been put up; for an offered earlier save the matter goes on in
// Answer.
bool TitleForm::ContinueGame() {
    if (apdat_->GetSysInt(state::SYSSAVEI_SAVE_EXIST) != 1) {
        // Pushed without going through Ask: this dialog has no question, so dialog_ stays empty
        // and Update looks for no answer.
        formMan_->Push(
            windows::SubForm::MakeDialog(LT(String(u"セーブデータがありません")), String(u""), 0));
        return false;
    }
    canvas_->SetSoftLabel(String(u""), String(u""), String(), String());
    canvas_->UpdateSoftLabel();
    SetErrorId(-1);
    using save::LoadResult;
    LoadResult result = LoadResult::Failed;
    String message;
    try {
        // The session is begun before the load, inside the try, so that an exception from either
        // step ends in the same failure message.
        GameSession::Begin();
        const save::LoadReport report = save::GameSave::LoadGame(*apdat_, selectSave_);
        result = report.result;
        if (result == LoadResult::Failed || result == LoadResult::NewerVersion)
            message = report.Message();
    } catch (const std::exception& e) {
        LogIfPrint(e);
        result = LoadResult::Failed;
        // The load step still holds the point the load had reached, which goes into the message
        // along with the kind of fault.
        message = save::LoadFailedText(GetErrorId(), save::FaultOf(e));
    }
    switch (result) {
        case LoadResult::Loaded:
            return true;
        case LoadResult::PreviousOffered:
            Ask(ASK_RESTORE, LT(String(u"セーブデータが破損しています。<br>復旧を試みますか？")));
            return false;
        case LoadResult::NewerVersion:
            // The save is not marked as broken, so Select repeats the message to update rather
            // than offering to start over.
            saveNewer_ = true;
            Push(message);
            return false;
        default:
            // Drops whatever the failed load left as the current game, so that no later step works
            // on half a record.
            apdat_->SetSaveData(nullptr);
            saveBroken_ = true;
            Push(message);
            return false;
    }
}

// Goes from the title to the shop once a save is loaded, by continue or by restore. The friend
// data is set up first and the downloaded records are applied to it, all before the shop becomes
// the current form.
void TitleForm::HandOver() {
    apdat_->InitFriendData();
    apdat_->SetAllFriendCustomer(friendsRecord_);
    apdat_->NaosuReadError();
    // A shop form left from an earlier game is used again rather than made twice.
    if (!apdat_->frmGame_)
        apdat_->frmGame_ = screen::GameForm::Create();
    formMan_->ChangeCurrentForm(apdat_->frmGame_, false);
    // The title's images are gone from here, which is why Draw returns early when resTitle_ is
    // null and callers do no more work after this.
    DisposeTitle();
    floor::CulcPopFromAllShelf();
    state::WorldState::Get().showWeeklyBonus_ = false;
}

// May be called any number of times: Init, HandOver and Finish all do, in whatever order they
// come.
void TitleForm::DisposeTitle() {
    if (resTitle_) {
        resTitle_->Dispose();
        resTitle_ = nullptr;
    }
}

bool TitleForm::Resume() {
    boot::MyFormBase::Resume();
    return true;
}

bool TitleForm::Finish() {
    boot::MyFormBase::Finish();
    DisposeTitle();
    // The flag is static and outlives this form, so it is turned off on leaving.
    boot::GamePad::versionVisible_ = false;
    return true;
}

int32_t TitleForm::GetTouchValue(int32_t type, int32_t index) {
    // The upper 16 bits of the type choose the value and the lower 16 are ignored: 0x00030002 is
    // looked up as 0x00030000. Types the title does not know go to the base class.
    switch (int32_t(uint32_t(type) & 0xFFFF0000u)) {
        case TOUCH_SELECT_SAVE:
            return selectSaveType_;
        case TOUCH_SELMENU:
            return selMenu_;
        default:
            return boot::MyFormBase::GetTouchValue(type, index);
    }
}

void TitleForm::SetTouchValue(int32_t type, int32_t value) {
    switch (int32_t(uint32_t(type) & 0xFFFF0000u)) {
        case TOUCH_SELECT_SAVE:
            selectSaveType_ = value;
            return;
        case TOUCH_SELMENU:
            selMenu_ = value;
            return;
        default:
            boot::MyFormBase::SetTouchValue(type, value);
            return;
    }
}

bool TitleForm::OnTouchEvent(TouchEvent& e) {
    // The language button has the first say; when it answers false, the title does nothing with
    // the event.
    if (!game::boot::LanguageForm::OnButtonTouchEvent(e))
        return false;
    // The intro's tap area has the same component id, so the value is what tells the friend card
    // apart. Every event on the card stops here, though only a click opens a form.
    if (e.component && e.component->id == boot::GameView::ID_DLGCMD &&
        e.component->value == FRIEND_CARD_VALUE) {
        if (e.type == TouchEvent::TYPE_CLICK) {
            online::MyFriend& friends = *online::MyFriend::GetInstance();
            if (auto form = online::OnlineScreen(
                    [&] { return friends.GetCurrentForm(friends.GetRandomFriend()); }))
                formMan_->Push(form);
            formMan_->DrawAllForms();
        }
        return false;
    }
    return true;
}

void TitleForm::Draw(Graphics* g) {
    boot::MyFormBase::Draw(g);
    g->SetColor(int32_t(0xFF000000u));
    const int32_t h = SurfaceHeight();
    // The layout is made for a height of 240 and is centred on taller surfaces: at 300 everything
    // moves down by 30.
    g->PushOrigin(0, float((h - 240) / 2), true);
    // Restores the origin on every way out, including the early returns below.
    struct PopOrigin {
        Graphics* g;
        ~PopOrigin() { g->PopOrigin(); }
    } pop{g};
    // An eighth of the spare height spreads the parts a little further: at 300 it is 60 / 8 = 7,
    // so the menu picture is drawn at 179 instead of 172.
    const int32_t a = (h - 240) / 8;
    if (!resTitle_)
        return;
    ResourceManager& res = *resTitle_;

    res.DrawSeb(*g, 0.f, 0.f, RESTITLE_SEB_BG);

    if (const auto [strips, band] = Margins(h); strips > 0) {
        // The strips are stacked upwards in steps of 19, at -64, -83, -102 and so on, to fill the
        // space above the background; the image below is stretched to the band's height to fill
        // the bottom.
        for (int32_t i = 0; i < strips; ++i)
            res.DrawSeb(*g, 0.f, float(-64 - 19 * i), RESTITLE_SEB_SHOP_YOHAKU, 0);
        if (res.img.Length() > 3 && res.img[3])
            g->DrawScaledImage(res.img[3].get(), 0, 285, 240, float(band), 0, 19, 240, 19);
    }

    int32_t y = Graph::Easing(-143, 2 - a, 50, titleFrame_, 80);
    // The table has a step for every 5 frames and 16 steps, so the floating motion repeats after
    // 80 frames.
    if (y > 1)
        y += fuwafuwa[size_t((titleFrame_ / 5) % 16)];
    res.DrawSeb(*g, 120.f, float(y - 15), RESTITLE_SEB_TITLE);

    if (titleFrame_ > 50 && !Language::Japanese()) {
        // Other languages get the translated name below the logo, except en-US and codes that
        // begin with an asterisk.
        const String code = Language::GetLanguageCode();
        if (!code.IsNull() && code.Length() > 0 && code.view() != u"en-US" &&
            code.view().substr(0, 1) != u"*") {
            const String title = LT(String(u"まどろみ♪製菓工房"));
            g->PushFont(9);
            const int32_t w = std::max(g->StringWidth(title), 80);
            // The dark box reaches one pixel past the text on both sides: a width of 100 gives a
            // box from 69 to 171, around the centre at 120.
            g->FillRect(float(119 - w / 2), float(y) + 127.5f, float(w + 2),
                        float(g->CurrentFont().GetHeight() + 1), int32_t(0x80000000u));
            g->DrawString(title, 120.f, float(y + 128),
                          Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, int32_t(0xFFFFFFFFu));
            g->PopFont();
        }
    }

    // The negative y takes back the shift of the origin, so the area covers the whole surface: at
    // 300 it runs from -30 to 270 in shifted coordinates. Returning here keeps the menu and its
    // touch areas away until the intro is over.
    if (titleFrame2_ < TITLE_WAIT_TIME) {
        // A tap anywhere ends the intro, like select.
        boot::GameView::AddTouch(g, boot::GameView::ID_DLGCMD, 0, -(h - 240) / 2, 240, h);
        return;
    }

    const bool capturing = formMan_ && formMan_->IsCapturing();
    // A screen capture leaves out the buttons, and the friend card further down.
    if (!capturing) {
        game::boot::LanguageForm::DrawButton(
            g, [this] { exitGame(); }, 20);
        R::Library::Razeduda::DrawPrivacyPolicy(*g, 5, 5, Graphics::ANCHOR_TOP);
    }

    if (state_ == STATE_MENU) {
        res.DrawSeb(*g, 0.f, float(a + 172), RESTITLE_SEB_MENU);
        const int32_t c = a + 198;
        g->FillRect(72, float(c - 11), 95, 22, Graphics::GetColorOfRGB(241, 123, 71));
        g->DrawString(LT(String(u"ゲームスタート")), 120.f, float(c - 6),
                      Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP,
                      Graphics::GetColorOfRGB(89, 48, 23));
        // Start is the one menu entry drawn and given a touch area here; the others are reached by
        // the arrow keys.
        boot::GameView::AddTouch(g, boot::GameView::ID_TITLEMENU, 70, c - 4, 100, 20, 0,
                                 TouchOption::Create()->Margin(20, 20, 30, 20));
        // The mark moves between x 172 and 174 every 8 frames.
        if (auto& com = state::AppData::Context().resCom_)
            com->DrawSeb(*g, float(172 + 2 * ((titleFrame2_ / 8) % 2)), float(c), 6);
        if (Config::DEBUG)
            g->DrawString(core::StringBuilder()
                              .Append(u"Debug[")
                              .Append(Language::GetLanguageCode())
                              .Append(u"]")
                              .ToString(),
                          0.f, 0.f, Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP,
                          int32_t(0xFF000000u));
    } else if (state_ == STATE_DL_FRIEND) {
        const String text = LT(String(u"ローディング中…"));
        const float x = 232.f, ty = float(a + 239);
        const int32_t anchor = Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_BOTTOM;
        // Eight white copies, each one pixel off, form an outline that keeps the black text
        // readable on any background.
        for (int32_t dy = -1; dy <= 1; ++dy)
            for (int32_t dx = -1; dx <= 1; ++dx)
                if (dx || dy)
                    g->DrawString(text, x + float(dx), ty + float(dy), anchor,
                                  int32_t(0xFFFFFFFFu));
        g->DrawString(text, x, ty, anchor, int32_t(0xFF000000u));
    }

    const online::MyFriend& friends = *online::MyFriend::GetInstance();
    // The card is for players with at most four friends, from a start count of 2 on.
    if (state_ == STATE_MENU && !capturing && friends.ExistRandomFriend() &&
        friends.GetFriendList()->size() <= 4 &&
        tovel::vanta::net::TovelBase::GetInstance()->GetStartCount() >= 2) {
        boot::GameView* view = view_ ? view_ : boot::GameView::GetInstance();
        const int32_t centre = view && view->GetWidth() > 0 ? view->GetWidth() / 2 : 120;
        const int32_t* card = online::FriendForm::DrawRandomFriend(g, centre, 15);
        // With no rectangle from the card, the area has no width or height.
        const std::array<int32_t, 4> area =
            card ? std::array<int32_t, 4>{card[0], card[1], card[2], card[3]}
                 : std::array<int32_t, 4>{centre, 15, 0, 0};
        boot::GameView::AddTouch(g, boot::GameView::ID_DLGCMD, area[0], area[1], area[2], area[3],
                                 FRIEND_CARD_VALUE);
    }
}

}  // namespace game::main
