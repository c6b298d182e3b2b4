/*
 * Runs the start of the game behind a loading screen. Init opens the system record, asking the
 * player if it is damaged, prepares the screen's own pictures and starts a loader thread. That
 * thread's Run loads the texts and resources, starts the online service and writes the system
 * record, while Update and Draw follow its progress through shared counters and a state value. A
 * failure sets STATE_ERROR, which Update shows in a dialog before removing all forms; success sets
 * STATE_CM, from which Update changes to the title. Resource slots are shared between threads and
 * are reached here under one lock.
 */
#include "game/main/BootForm.h"
#include "framework/core/HostContext.h"
#include "game/state/HostSettings.h"

#include <iterator>
#include <mutex>
#include <utility>

#include "framework/app/Dialog.h"
#include "framework/app/FormHooks.h"
#include "framework/app/IApplication.h"
#include "framework/app/MyConfig.h"
#include "framework/core/Config.h"
#include "framework/core/ConfigSettings.h"
#include "framework/core/Exception.h"
#include "framework/core/JString.h"
#include "framework/core/Log.h"
#include "framework/core/StringUtil.h"
#include "framework/core/TovelException.h"
#include "framework/lang/Language.h"
#include "framework/net/Http.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/RecordStore.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/SoundPlayer.h"
#include "framework/resource/Storage.h"
#include "framework/resource/ThreadLoadResource.h"
#include "framework/serial/StreamUtil.h"
#include "framework/text/TextLayout.h"
#include "framework/ui/Ads.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameMainPanel.h"
#include "game/data/InstallApp.h"
#include "game/data/StringArrayStream.h"
#include "game/online/NewsForm.h"
#include "game/online/ShownErrorText.h"
#include "game/online/TovelService.h"
#include "game/persons/Human.h"
#include "game/save/SaveFaults.h"
#include "game/state/AppData.h"
#include "game/state/StateTables.h"
#include "game/windows/SubForm.h"
#include "host/api/Host.h"

namespace game::main {

using core::ByteArray;
using core::JArray;
using core::Ref;
using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::ui::Dialog;
using tovel::vanta::ui::ResourceManager;
using tovel::vanta::ui::Seb;
using tovel::vanta::util::IllegalFileException;
using tovel::vanta::util::JarInflater;
using tovel::vanta::util::Log;
using tovel::vanta::util::RecordStore;
using tovel::vanta::util::StringUtil;
using tovel::vanta::util::ThreadLoadResource;

namespace {

// The Http error code for which the error dialog offers to open the site instead of only showing
// the text.
constexpr int32_t HTTP_NOMYMENU = -1;

// The loader's pool threads and the boot thread both reach the slots.
std::mutex& SlotLock() {
    static std::mutex m;
    return m;
}

// Gives the address of the live slot, so callers hold SlotLock while they use it. An id without a
// slot gives nullptr. Sound has no case here, because GetResource and SetResource handle it before
// they call this.
state::GameContext::ResourceSet* SetOf(int32_t rsId) {
    state::GameContext& c = state::AppData::Context();
    switch (rsId) {
        case 1:
            return &c.resCom_;
        case 2:
            return &c.resHead_;
        case 3:
            return &c.resBodyLower_;
        case 4:
            return &c.resBodyUpper_;
        case 5:
            return &c.resBack_;
        case 6:
            return &c.resFurniture_;
        case 8:
            return &c.resMaterial_;
        case 9:
            return &c.resEvent_;
        case 10:
            return &c.resEffect_;
        case 12:
            return &c.resCombo_;
        case 13:
            return &c.resShelf_;
        case 14:
            return &c.resBox_;
        default:
            return nullptr;
    }
}

// Soft labels belong to the UI thread's Canvas: a worker hands them over.
void SetEmptySoftLabels() {
    // The lambda captures nothing, so it stays valid even if it runs after this function has
    // returned.
    auto set = [] {
        auto* canvas = tovel::vanta::ui::Canvas::GetInstance();
        canvas->SetSoftLabel(0, String(u""));
        canvas->SetSoftLabel(1, String(u""));
    };
    if (auto* app = tovel::vanta::ui::IApplication::GetCurrentApp())
        app->RunOnUiThread(set, false);
    else
        set();
}

// The project's own exceptions carry a String, which is used as it is; for others the bytes of
// what() are read as UTF-8.
String ExceptionMessage(const std::exception& e) {
    if (auto* ce = dynamic_cast<const core::Exception*>(&e))
        return ce->Message();
    return String::FromUtf8(e.what());
}

// A disk without room in the player's words (the technical text is logged);
// other failures of the loader say what they are.
String StartFailureText(const std::exception& e) {
    if (save::FaultOf(e) == save::RecordFault::StorageFull) {
        Log::Info(String(u"the start failed"), &e);
        return save::FaultText(save::RecordFault::StorageFull);
    }
    return ExceptionMessage(e);
}

// Blocks the loader until the phone has shown the ad or given up; off the
// phone there is none and it returns at once.
void ShowInterstitial(const String& unitId) {
    tovel::vanta::native::InterstitialAd ad;
    ad.SetEnabledCountDown(false);
    ad.SetAdUnitId(unitId);
    ad.Load();
    ad.Show();
    ad.Dispose();
}

}  // namespace

BootForm::BootForm() : boot::MyFormBase(state::AppData::FORMID_BOOT) {}

// The loader holds the form while it runs, so the form outlives its body.
BootForm::~BootForm() = default;

// Handed to ThreadLoadResource as its reader. The reference is copied under the lock, so the
// caller's copy keeps the resource alive even if SetResource replaces the slot right after. An
// unknown id gives an empty reference, where SetResource throws.
Ref<ResourceManager> BootForm::GetResource(int32_t rsId) {
    std::lock_guard lock(SlotLock());
    if (rsId == RSID_SOUND) {
        state::AppData* app = state::AppData::GetInstance();
        return app ? app->resSound_ : Ref<ResourceManager>();
    }
    state::GameContext::ResourceSet* set = SetOf(rsId);
    return set ? *set : Ref<ResourceManager>();
}

void BootForm::SetResource(int32_t rsId, const Ref<ResourceManager>& res) {
    Ref<ResourceManager> old;  // let go of outside the lock
    // Locals are destroyed in reverse order, so the lock, declared after old, is released first.
    // Freeing a resource under it would make other threads wait, and a destructor that came back
    // to the slots would block on this non-recursive mutex.
    std::lock_guard lock(SlotLock());
    if (rsId == RSID_SOUND) {
        old = std::exchange(state::AppData::GetInstance()->resSound_, res);
        return;
    }
    state::GameContext::ResourceSet* set = SetOf(rsId);
    if (!set)
        throw core::Exception(String(u"未対応のリソースID : ") +
                              java::lang::JString::ValueOf(rsId));
    old = std::exchange(*set, res);
}

// Everything the loader thread needs is set up here before it starts. A failure to open the record
// leaves by exception, before any thread exists.
bool BootForm::Init() {
    boot::MyFormBase::Init();
    state::AppData* app = state::AppData::GetInstance();
    bool first = false;
    try {
        // The question is passed in as a function, so OpenSystemRecord decides what to do without
        // knowing about dialogs.
        first = OpenSystemRecord(*app, [this] { return AskResetDamagedSystem(); });
    } catch (...) {
        save::ThrowForPlayer(std::current_exception());
    }
    // The system record changes many times on the way to the title; it is
    // written once, when the loader is through (Run). A first run's record
    // is written before: it is the whole generation a damaged one goes back to.
    hold_.emplace();
    // Drops the hold if Init leaves before the thread object exists. From then on the hold belongs
    // to the loader, and Run drops it at its end.
    struct Unhold {
        BootForm* self;
        ~Unhold() {
            if (!self->th_)
                self->hold_.reset();
        }
    } unhold{this};
    // Only a start that found no system record, in a debug build, tries the test save.
    if (first && Config::DEBUG)
        ImportDeveloperSave(*app);
    app->SetSysInt(state::AppData::SYSSAVEI_PADMODE, 1);
    Graphics::SetOutlineWidth(0.5f);
    // The hosts are settings; with none set the service starts offline.
    const auto& settings = tovel::common::cfg::BuildSettings();
    online::TovelService::GetInstance()->Init(
        state::AppData::APPLI_VERSION, settings.serviceHostDevelopment, settings.serviceHostPublic,
        app->GetSysBlob(state::AppData::SYSSAVEB_TOVEL_SERVICE), Jp() ? 2 : 0);
    apdat_ = app;
    canvas_ = tovel::vanta::ui::Canvas::GetInstance();
    formMan_ = boot::FormManager::GetInstance();
    canvas_->DecideKeyState();
    canvas_->SetKeyRepeatInterval(10);
    canvas_->SetKeyDoubleInterval(4);
    resLoad_ = core::New<ResourceManager>();
    // The loading screen's own graphics are read here, ahead of the loader, because Draw needs
    // them while the other resources are still on their way.
    resLoad_->Load(tovel::vanta::util::Storage::Read(3, false, String(u"load.dat")), 3);
    Graphics::SetAutoTextLayout(true);
    loop_ = 0;
    bowWait_ = 0;
    ChangeState(STATE_BOOT);
    auto& hooks = tovel::vanta::form::FormHooks::Get();
    // One small side is enough: 480 by 800 turns the filter on, 720 by 1280 turns it off.
    state::SetLinearFilter(hooks.GetGameWidth() <= 480 || hooks.GetGameHeight() <= 480);
    error_ = String();
    regist_ = ByteArray();
    gotoTitle_ = false;
    selectPulsed_ = false;
    // Set before the thread starts. Set afterwards, it could overwrite the false that a quickly
    // finished loader had stored, and LoaderDone would never become true.
    running_ = true;
    th_ = core::New<java::lang::JThread>(Ref<BootForm>(this));
    th_->Start();
    return true;
}

// Returns true only for a first run, when no record was there and a new one was made. A loaded,
// restored or reset record gives false. If the player declines the recovery, or the previous
// generation can't be put back, it throws and the start ends.
bool BootForm::OpenSystemRecord(state::AppData& app, const std::function<bool()>& askRecover) {
    switch (app.LoadSystem()) {
        case state::AppData::SystemLoad::Empty:
            MakeFirstRecords(app);
            return true;
        case state::AppData::SystemLoad::PreviousOffered:
            // The previous generation is whole: on yes it is the record again
            // (the damaged file kept aside). Nothing is written before the
            // answer.
            // A generation that cannot be put back ends the start too: a
            // reset would rotate the damaged file over it.
            if (!askRecover())
                throw save::PlayerFailure(
                    save::RecoveryDeclinedText(),
                    std::make_exception_ptr(IllegalFileException(app.GetSystemLoadError())));
            if (!app.AcceptPreviousSystem())
                throw IllegalFileException(app.GetSystemLoadError());
            return false;
        case state::AppData::SystemLoad::Damaged:
            // Every start would end the same way: the player may reset the
            // settings (the damaged file kept aside, the game record kept and
            // still offered by the title).
            if (!askRecover())
                throw save::PlayerFailure(
                    save::RecoveryDeclinedText(),
                    std::make_exception_ptr(IllegalFileException(app.GetSystemLoadError())));
            app.ResetSystemSaveData();
            // Not reported as a first run, although the settings are new: the game record was
            // kept, and Init must not take this for an empty store.
            return false;
        case state::AppData::SystemLoad::Loaded:
            break;
    }
    return false;
}

// Serves both questions of OpenSystemRecord, going back to the previous generation and resetting
// the settings. Any answer other than yes counts as a refusal.
bool BootForm::AskResetDamagedSystem() {
    auto dialog = core::New<Dialog>(Dialog::DIALOG_YESNO, String(u"ｴﾗｰ"));
    dialog->SetText(LT(String(u"セーブデータが破損しています。<br>復旧を試みますか？")));
    return dialog->Show() == Dialog::BUTTON_YES;
}

void BootForm::MakeFirstRecords(state::AppData& app) {
    RecordStore::CreateRecordStore();
    Ref<RecordStore> store = RecordStore::OpenRecordStore(state::RS_SYSTEM);
    app.InitSystemSaveData();
    // Comes before SaveSystem, so that what it notes in the system data is part of the first
    // write.
    app.MarkExistingGame();
    // The system record is written before the empty records are made: as
    // the first, it would only be an empty one written over at once.
    app.SaveSystem();
    // Only the records missing: a game record left without its system
    // record keeps its number.
    for (int32_t size : RS_RECORD_SIZES)
        if (store->GetNumRecords() < int32_t(std::size(RS_RECORD_SIZES)))
            store->AddRecord(size);
    // The loop above asks for the number of records on each pass, because AddRecord raises it.
    // Once there are as many records as table entries, the remaining passes add nothing.
    store->CloseRecordStore();
}

void BootForm::ImportDeveloperSave(state::AppData& app) {
    // Never over a game the player has.
    if (app.Store().HasContent(state::RS_SYSTEM, state::RSSYS_SAVE1))
        return;
    try {
        const ByteArray data = tovel::vanta::util::Storage::Read(3, false, String(u"save.bin"));
        if (data.IsNull() || data.Length() == 0)
            return;
        // Read before it is stored: a file that does not load replaces nothing.
        Ref<state::AppData::Property> save = state::AppData::NewSaveData();
        // This copy serves as a test and as the source of the values shown for the slot. What is
        // stored further down is the file's own bytes, not this object written out again.
        save->Load(data);
        if (save->ints.IsNull() || save->strs.IsNull())
            return;
        // Packs the date into one decimal number with two digits each for month and week: year 1,
        // month 4, week 2 gives 10402.
        const int32_t date = save->ints[state::SAVEI_YEAR] * 10000 +
                             save->ints[state::SAVEI_MONTH] * 100 + save->ints[state::SAVEI_WEEK];
        const String name = save->strs[state::SAVES_NAME];
        app.Store().WriteRecord(state::RS_SYSTEM, state::RSSYS_SAVE1, data);
        app.SetSysInt(state::SYSSAVEI_SAVE1_DATE, date);
        app.SetSysString(state::SYSSAVES_SAVE1_MONEY,
                         core::StringBuilder().Append(app.GetNowMoney()).ToString());
        app.SetSysString(state::SYSSAVES_SAVE1_NAME, name);
        // The title offers to continue only a slot the record says is there.
        app.SetSysInt(state::SYSSAVEI_SAVE_EXIST, 1);
        app.SaveSystem();
    } catch (const std::exception&) {
        // The first run goes on without the test save.
    }
}

// Runs once per frame beside the loader: it moves the animation, remembers a key press and reacts
// to the state the loader has set.
bool BootForm::Update() {
    boot::MyFormBase::Update();
    if (resLoad_ && resLoad_->seb.size() > RESLOAD_SEB_LOAD && resLoad_->seb[RESLOAD_SEB_LOAD])
        resLoad_->seb[RESLOAD_SEB_LOAD]->Frame();
    frame_ = (frame_.load() + 1) % 16;
    // The press is kept in a flag because the loader looks only every 50 ms and could miss a pulse
    // that is over by then.
    if (canvas_->CheckKeyPulse(KEY_SELECT))
        selectPulsed_ = true;
    switch (State()) {
        case STATE_ERROR: {
            const String text = Error();
            if (tovel::vanta::net::Http::GetErrorCode() == HTTP_NOMYMENU) {
                auto dialog = core::New<Dialog>(Dialog::DIALOG_YESNO, String(u"ｴﾗｰ"));
                dialog->SetText(text);
                if (dialog->Show() == Dialog::BUTTON_YES)
                    canvas_->OpenBrowser(Config::URL_SITE);
            } else {
                auto dialog = core::New<Dialog>(Dialog::DIALOG_INFO, String(u"ｴﾗｰ"));
                dialog->SetText(text);
                dialog->Show();
            }
            // A failed start has no screen to go back to, so all forms go once the player has
            // closed the dialog.
            formMan_->RemoveAllForms();
            return true;
        }
        case STATE_CM:
            // The acquire load pairs with the release store in Run. If the title form is not there
            // yet, the test is simply made again on the next frame.
            if (gotoTitle_.load(std::memory_order_acquire) && apdat_->frmTitle_)
                formMan_->ChangeCurrentForm(apdat_->frmTitle_, false);
            break;
        default:
            break;
    }
    // Leaves the processor to the loader and its pool. On a virtual clock the
    // pause would only move time on, and the loader waits for frames anyway.
    host::Host* host = core::HostContext::Get();
    if (!host || !host->GetClock().Virtual())
        tovel::vanta::ui::IApplication::SleepMillis(UPDATE_SLEEP_MS);
    java::lang::JThread::Yield();
    return true;
}

// Draws a plain background, then the tile picture over it if it has loaded, then the load box
// while the loader works or the title is awaited.
void BootForm::Draw(Graphics* g) {
    boot::MyFormBase::Draw(g);
    auto& hooks = tovel::vanta::form::FormHooks::Get();
    const int32_t width = hooks.GetGameWidth(), height = hooks.GetGameHeight();
    g->FillRect(0, 0, float(width), float(height), Graphics::GetColorOfRGB(186, 52, 38));
    if (resLoad_ && resLoad_->seb.size() > RESLOAD_SEB_LOAD && resLoad_->seb[RESLOAD_SEB_LOAD]) {
        Seb& tile = *resLoad_->seb[RESLOAD_SEB_LOAD];
        if (const int32_t* sp = tile.GetSprite(0, 0)) {
            const int32_t w = sp[Seb::SP_W], h = sp[Seb::SP_H], tex = sp[Seb::SP_TEX_ID];
            // Width and height are also the loop steps, so a zero would never end the loops. The
            // texture index is checked against the images loaded.
            if (w > 0 && h > 0 && tex >= 0 && tex < resLoad_->img.size())
                for (int32_t x = 0; x < width; x += w)
                    for (int32_t y = 0; y < height; y += h)
                        g->DrawImage(resLoad_->img[tex].get(), float(x), float(y), sp[Seb::SP_U],
                                     sp[Seb::SP_V], w, h);
        }
    }
    // The box is laid out for a height of 240 and centred: a screen 320 high moves it down by 40.
    g->SetOrigin(0, float((height - 240) / 2));
    const int32_t state = State();
    if (state == STATE_LOAD || state == STATE_CM) {
        core::StringBuilder text;
        text.Append(LT(String(u"ｱﾌﾟﾘ起動中")));
        // The dots grow with the frame, which runs from 0 to 15: none up to 4, one from 5, two
        // from 9, three from 13. During the short wait at the end of Run there are none.
        if (bowWait_.load() <= 0)
            for (int32_t step : {4, 8, 12})
                if (step < frame_.load())
                    text.Append(u".");
        LoadBox(g, text.ToString(), loadCnt_.load(), loadMax_.load());
    }
    g->SetOrigin(0, 0);
}

// Draws only what has loaded: each piece is tested first, so an incomplete load.dat leaves out
// parts of the box. Coordinates are relative to the origin set by Draw.
void BootForm::LoadBox(Graphics* g, const String& text, int32_t count, int32_t total) {
    if (!Active() || !resLoad_)
        return;
    // Added in 64 bits, so the step can't overflow before the remainder is taken.
    loop_ = int32_t((int64_t(loop_) + 1) % COUNTER_MOD);
    auto seb = [this](int32_t i) -> Seb* {
        return i < resLoad_->seb.size() ? resLoad_->seb[i].get() : nullptr;
    };
    if (seb(RESLOAD_SEB_BG))
        resLoad_->DrawSeb(*g, 0, 0, RESLOAD_SEB_BG, 1);
    // The total is 0 until Load sets it, so this test also keeps the division below from dividing
    // by zero.
    if (total > 0 && seb(RESLOAD_SEB_GAUGE)) {
        resLoad_->DrawSeb(*g, 82, 117, RESLOAD_SEB_GAUGE, 0);
        // Progress is passed in thousandths: 3 of 12 gives 250 of 1000.
        state::AppData::DrawSeb(g, 82, 119, *seb(RESLOAD_SEB_GAUGE), resLoad_->img, 1,
                                int32_t(int64_t(count) * 1000 / total), 1000);
    }
    // The text is drawn twice, this lighter copy one pixel lower first, so that it shows as an
    // edge under the darker one.
    g->DrawString(text, 80, 104, Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP,
                  Graphics::GetColorOfRGB(212, 164, 155));
    g->DrawString(text, 80, 103, Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP,
                  Graphics::GetColorOfRGB(103, 71, 30));
    // The picture changes every four draws. This figure has two frames, the next one four.
    if (seb(RESLOAD_SEB_CHARA01))
        resLoad_->DrawSeb(*g, 168, 118, RESLOAD_SEB_CHARA01, (loop_ / 4) % 2);
    if (seb(RESLOAD_SEB_CHARA00))
        resLoad_->DrawSeb(*g, 52, 119, RESLOAD_SEB_CHARA00, (loop_ / 4) % 4);
}

bool BootForm::Resume() {
    boot::MyFormBase::Resume();
    return true;
}

bool BootForm::Finish() {
    boot::MyFormBase::Finish();
    // The pointer is cleared as well, since Update, Draw and LoadBox test it before they use the
    // pictures.
    if (resLoad_) {
        resLoad_->Dispose();
        resLoad_ = nullptr;
    }
    return true;
}

String BootForm::ToString() const {
    return String(u"BootForm:") + java::lang::JString::ValueOf(state_.load());
}

// Called from the UI thread and from the loader. The state is stored last, with release order, so
// that a thread which reads it with acquire order also sees what was written before it.
void BootForm::ChangeState(int32_t state) {
    SetEmptySoftLabels();
    frame_ = 0;
    state_.store(state, std::memory_order_release);
}

// Turns true when Run is over, whether it succeeded or failed, because the flag is cleared by a
// destructor there.
bool BootForm::LoaderDone() const {
    return !running_.load(std::memory_order_acquire);
}

// The text is an ordinary String written by the loader, so it is read only once the state says it
// is complete. In other states the result is empty.
String BootForm::Error() const {
    return State() == STATE_ERROR ? error_ : String();
}

// Text first, state second: the other way round, Update could open the dialog while the text is
// still being written.
void BootForm::Fail(const String& error) {
    error_ = error;
    ChangeState(STATE_ERROR);
}

void BootForm::Sleep(int64_t ms) {
    tovel::vanta::ui::IApplication::SleepMillis(ms);
}

namespace {
// A shared_ptr<void> remembers how to delete the object it was made for, so one list can own
// unrelated types.
std::vector<std::shared_ptr<void>>& ClassObjects() {
    static std::vector<std::shared_ptr<void>> objects;
    return objects;
}
}  // namespace

// Does its work once. The mark classLoad_ is set at the very end, so a constructor that throws
// leaves it unset.
void BootForm::ClassLoad() {
    if (classLoad_)
        return;
    // Set up on the loader thread ahead of their first use on the UI thread.
    std::vector<std::shared_ptr<void>>& objects = ClassObjects();
    objects.push_back(std::make_shared<Ref<windows::SubForm>>(core::New<windows::SubForm>()));
    objects.push_back(std::make_shared<Ref<persons::Human>>(core::New<persons::Human>()));
    objects.push_back(std::make_shared<Ref<boot::MainPanel>>(core::New<boot::MainPanel>()));
    objects.push_back(std::make_shared<tovel::vanta::ui::TextLayout>());
    classLoad_ = &ClassObjects();
}

// Clears the mark together with the objects; with the mark left set, ClassLoad would return early
// and make nothing.
void BootForm::ForgetClassLoad() {
    ClassObjects().clear();
    classLoad_ = nullptr;
}

// The loader thread's body, in stages that each catch their own failures, pass a text to Fail and
// return. No exception of a stage is left to end the thread, and the player sees the first failure
// that stops the start.
void BootForm::Run() {
    // Runs on every way out of Run. The hold goes first, so that a thread which sees LoaderDone
    // return true knows the loader has finished with it.
    struct Done {
        BootForm* self;
        ~Done() {
            self->hold_.reset();
            self->running_.store(false, std::memory_order_release);
        }
    } done{this};
    state::AppData* app = state::AppData::GetInstance();
    auto log = [](const std::exception& e) {
        if (Config::PRINT)
            Log::Info(&e);
    };
    try {
        ClassLoad();
        loadMax_ = 0;
        loadCnt_ = 0;
        // Only an older version number is raised; an equal or higher one stays as it is.
        if (app->GetSysInt(state::AppData::SYSSAVEI_VER) < state::AppData::APPLI_VERSION) {
            app->SetSysInt(state::AppData::SYSSAVEI_VER, state::AppData::APPLI_VERSION);
            app->SaveSystem();
        }
        // Lowered a second time after Load, so a start that gets that far takes two off: 10
        // becomes 9 here and 8 there.
        app->SetSysInt(state::AppData::SYSSAVEI_REGIST_WAIT,
                       app->GetSysInt(state::AppData::SYSSAVEI_REGIST_WAIT) - 1);
        app->SaveSystem();
        ChangeState(STATE_LOAD);
    } catch (const std::exception& e) {
        log(e);
        Fail(String(u"読み込みに失敗しました。"));
        return;
    }
    try {
        Load();
        app->SetSysInt(state::AppData::SYSSAVEI_REGIST_WAIT,
                       app->GetSysInt(state::AppData::SYSSAVEI_REGIST_WAIT) - 1);
        app->SaveSystem();
        // Shares the try block with Load, so an exception from the news also stops the start.
        online::NewsForm::GetInstance()->GetNewsData();
    } catch (const std::exception& e) {
        log(e);
        Fail(StartFailureText(e));
        return;
    }
    // The draw stays although the advertisement fails at once: the service
    // start reads the flag.
    state::GameContext& context = state::AppData::Context();
    // A draw up to and including 65 sets the flag. A higher one leaves it as it was and does not
    // clear it.
    if (state::AppData::Random(100) <= 65)
        context.InterstitialVisible = true;
    try {
        online::TovelService::GetInstance()->Start();
    } catch (const std::exception& e) {
        log(e);
        // A service failure ends the start only in Japanese. In other languages it is logged at
        // most and the start goes on.
        if (Jp()) {
            using tovel::vanta::net::Http;
            Fail(online::ShownErrorText(Http::GetErrorCode(), Http::GetErrorText()) +
                 String(u"<br>ERROR_VQ"));
            return;
        }
    }
    try {
        // The system record is written here, where a failure such as a full disk can still be
        // shown. Left to the destructor of Done, it would come after the last chance to call Fail.
        hold_->Release();
    } catch (const std::exception& e) {
        log(e);
        Fail(StartFailureText(e));
        return;
    }
    // With no forms left there is nothing to change to the title, so the wait and the
    // advertisement are skipped.
    if (formMan_->GetFormsNum() == 0)
        return;
    try {
        // Only a press during the wait shortens it.
        selectPulsed_ = false;
        // Five steps of 50 ms, so at most about a quarter of a second. The counter is above zero
        // meanwhile, which hides the dots in Draw.
        bowWait_ = 5;
        for (int32_t i = 0; i < 5; ++i) {
            Sleep(50);
            --bowWait_;
            // The exchange reads and clears the flag in one step, so a press set by the UI thread
            // in between is not lost.
            if (selectPulsed_.exchange(false)) {
                bowWait_ = 0;
                break;
            }
        }
        gotoTitle_.store(true, std::memory_order_release);
        // Shown before the change to STATE_CM. Update looks at gotoTitle_ only in that state, so
        // the title can't open while this call still blocks.
        if (context.InterstitialVisible) {
            try {
                ShowInterstitial(cfg::GameSettings().interstitialUnitId);
            } catch (const std::exception&) {
                // the title opens without it
            }
        }
        ChangeState(STATE_CM);
    } catch (const std::exception& e) {
        log(e);
        Fail(ExceptionMessage(e));
    }
}

// Reads the two text files first, on this thread, then leaves pictures and sounds to the loader
// pool. Exceptions go up to Run, which shows them.
void BootForm::Load() {
    loadMax_ = LOAD_MAX;
    loadCnt_ = 0;
    state::AppData* app = state::AppData::GetInstance();
    {
        auto jar = core::New<JarInflater>(RecordStore::ReadRecord(1, 0));
        // Declared after jar, so it closes the archive before the reference goes. Close failures
        // are swallowed because an exception leaving a destructor, above all while another is on
        // its way, would end the program.
        struct Close {
            JarInflater& jar;
            ~Close() {
                try {
                    jar.Close();
                } catch (const std::exception&) {
                }
            }
        } close{*jar};
        try {
            const ByteArray manual = jar->GetData(String(u"manual.txt"));
            // This file must be there. A missing install.txt is tolerated: installList_ then keeps
            // its value, and the step still counts.
            if (manual.IsNull())
                throw core::IOException(String(u"manual.txt: not found"));
            app->manualTexts_ = StringUtil::Split(java::lang::JString::New(manual), String(u"|"));
            ++loadCnt_;
            const JArray<String> lines =
                StringUtil::LoadStringArray(Ref<core::Object>(jar), String(u"install.txt"), true);
            if (!lines.IsNull()) {
                JArray<Ref<core::Object>> list(lines.Length());
                for (int32_t i = 0; i < lines.Length(); ++i) {
                    // One entry per line, its cells separated by tabs and read in order by
                    // DataLoad.
                    data::StringArrayStream cells(
                        StringUtil::Split(lines[i], String(u"\t"), false, false, false));
                    auto entry = core::New<data::Install>();
                    entry->DataLoad(cells);
                    list[i] = entry;
                }
                app->installList_ = list;
            }
            ++loadCnt_;
        } catch (const std::exception&) {
            // The count tells which file failed: 0 means manual.txt, 1 means install.txt.
            if (Config::PRINT)
                Log::Println(String(u"読み込み=") + java::lang::JString::ValueOf(loadCnt_.load()));
            throw;
        }
    }
    std::vector<ThreadLoadResource::Row> list;
    for (int32_t rsId : RESOURCE_SETS)
        list.push_back({rsId, -1});
    // The pool reads and fills the slots through these two functions, which brings its threads
    // under SlotLock.
    ThreadLoadResource::Init(list, &GetResource, &SetResource);
    ThreadLoadResource::RegistLoadSound(RSID_SOUND, [](const Ref<ResourceManager>& res) {
        res->Load(String(u"sound"), 3);
        // Tracks in this table get a loop setting and the music type, those in the next one only
        // the effect type. Numbers beyond the loaded list and empty slots are skipped.
        for (int32_t i : state::tables::kBgm)
            if (i < res->sound.Length() && res->sound[i]) {
                res->sound[i]->SetLoop(-1);
                res->sound[i]->SetSoundType(tovel::vanta::util::SoundPlayer::TYPE_BGM);
            }
        for (int32_t i : state::tables::kSe)
            if (i < res->sound.Length() && res->sound[i])
                res->sound[i]->SetSoundType(tovel::vanta::util::SoundPlayer::TYPE_SE);
    });
    // Takes the data kept from the last start and returns the data for the next one, which is
    // stored under the same key.
    const ByteArray hints = ThreadLoadResource::Load(
        app->GetSysBlob(state::AppData::SYSSAVEB_IMG_ATLAS), loadCnt_, loadMax_);
    app->SetSysBlob(state::AppData::SYSSAVEB_IMG_ATLAS, hints);
    app->SaveSystem();
}

}  // namespace game::main
