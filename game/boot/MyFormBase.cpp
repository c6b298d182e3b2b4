// The form base's bindings, counters, resume, touch values, dialogs and
// touch commands.

#include "game/boot/MyFormBase.h"

#include <array>
#include <mutex>
#include <string>
#include <string_view>

#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Log.h"
#include "framework/core/StringUtil.h"
#include "framework/lang/Language.h"
#include "framework/render/Canvas.h"
#include "framework/text/TextFormat.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/boot/SubFormBase.h"
#include "game/boot/TouchEffect.h"
#include "game/state/AppData.h"
#include "game/state/HostSettings.h"
#include "game/state/WorldState.h"
#include "game/windows/SubForm.h"

namespace game::boot {

using core::String;
using tovel::vanta::ui::TouchOption;
using tovel::vanta::util::Language;

namespace {

// The sum is made in 64 bits because the largest int32_t plus one would overflow. The result stays
// in 0 to 2147483646: 2147483645 gives 2147483646, and the step after that gives 2147483647 %
// 2147483647 = 0.
int32_t Wrap(int32_t counter) {
    return int32_t((int64_t(counter) + 1) % MyFormBase::COUNTER_MOD);
}

}  // namespace

MyFormBase::MyFormBase(int32_t id) : FormBase(id) {}

MyFormBase::~MyFormBase() = default;

// Rebinds the service pointers and forgets the previous result. Several methods below fall back to
// the singletons while these pointers are null, so they can also be called on a form whose Init
// has not run.
bool MyFormBase::Init() {
    app_ = tovel::vanta::ui::IApplication::GetCurrentApp();
    apdat_ = state::AppData::GetInstance();
    canvas_ = tovel::vanta::ui::Canvas::GetInstance();
    formMan_ = FormManager::GetInstance();
    view_ = GameView::GetInstance();
    pad_ = GamePad::GetInstance();
    baseResult_ = -1;
    canvas_->DecideKeyState();
    // A form with this id leaves the view's touch-effect surface alone and raises a static flag
    // instead. Any other id removes the surface here.
    if (GetId() == state::AppData::FORMID_SUB)
        SubFormBase::reduceEffectBoost_ = true;
    else
        TouchEffectManager::GetInstance()->RemoveSurface(view_);
    return true;
}

bool MyFormBase::Update() {
    update_ = Wrap(update_);
    return true;
}

// DrawWindow and DrawLRArrow hand draw_ to FormWindow, so an override that does not call this one
// leaves their counter standing still.
void MyFormBase::Draw(Graphics* /*g*/) {
    draw_ = Wrap(draw_);
}

// Unlike Init, this removes the surface whatever the form's id is.
bool MyFormBase::Finish() {
    TouchEffectManager::GetInstance()->RemoveSurface(view_ ? view_ : GameView::GetInstance());
    return true;
}

bool MyFormBase::OnTouchEvent(tovel::vanta::ui::TouchEvent& /*e*/) {
    return true;
}

// The world flags are set from any form, but only the form at index 0 of the stack may open the
// server-time window, and only if it has one of two ids.
bool MyFormBase::Resume() {
    state::WorldState& world = state::WorldState::Get();
    world.resumeNow_ = true;
    if (formMan_ && formMan_->GetFormIndex(this) == 0) {
        std::u16string_view log;
        if (GetId() == state::AppData::FORMID_GAME) {
            log = u"----- get server time(GameForm) -----";
        } else if (GetId() == state::AppData::FORMID_MAKING) {
            // The flag works once: it is cleared here and this resume opens no window, while the
            // next one does unless the flag has been set again.
            if (world.notCountRealTime_)
                world.notCountRealTime_ = false;
            else
                log = u"----- get server time(MakingForm) -----";
        }
        // The text doubles as the decision: it stays empty when no server time is wanted, and the
        // window then opens regardless of whether the text is printed.
        if (!log.empty()) {
            if (tovel::common::cfg::Config::DEBUG)
                tovel::vanta::util::Log::Print(String(log));
            // One server-time window settles the time away, however often
            // the game comes back before it has.
            for (int32_t i = 0, n = formMan_->GetFormsNum(); i < n; ++i) {
                // The cast gives null for forms of another class, which are passed over.
                auto* window = dynamic_cast<SubFormBase*>(formMan_->GetForm(i).get());
                if (window && window->type_ == SubFormBase::TYPE_GET_SERVER_TIME)
                    return true;
            }
            // The qualified name calls the base manager's own Push, not an override or overload in
            // FormManager.
            formMan_->tovel::vanta::form::FormManagerBase::Push(
                core::New<windows::SubForm>(SubFormBase::TYPE_GET_SERVER_TIME));
        }
    }
    // Reached on every path except the one that finds a server-time window already open.
    world.mainMenuOn_ = false;
    return true;
}

// Records the current application time as the last boot time and puts both menu selections back to
// -1.
void MyFormBase::Suspend() {
    if (state::AppData* app = apdat_ ? apdat_ : state::AppData::GetInstance())
        app->SetLastBootTime(app->GetAppliTime());
    state::WorldState& world = state::WorldState::Get();
    world.subMenuSelect_ = -1;
    world.nowAndroidMenuSelect_ = -1;
}

// Always throws. The number in the message is the masked type, because both callers clear the low
// half before they get here.
void MyFormBase::UnknownKind(const char* op, int32_t type) {
    std::string text = std::string(op) + "() : not found value type (" + std::to_string(type) + ")";
    throw core::ArgumentException(String::FromUtf8(text));
}

int32_t MyFormBase::GetTouchValue(int32_t type, int32_t /*index*/) {
    // Only the upper 16 bits name the setting. Tv packs a value into the lower 16, so a type of
    // 0x00030005 is looked up as 0x00030000.
    type = int32_t(uint32_t(type) & 0xFFFF0000u);
    state::AppData* app = apdat_ ? apdat_ : state::AppData::GetInstance();
    switch (type) {
        case GameView::VALUE_KEY:
        case GameView::VALUE_ORIENTATION:
            return 0;
        // Quality and game speed live in the save data and read as 0 until there is one. The
        // volumes and the currency come from the system data and need no such check.
        case GameView::VALUE_QUALITY:
            return app->HasSaveData() ? app->GetSaveInt(state::AppData::SAVEI_QUALITY) : 0;
        case GameView::VALUE_GAMESPEED:
            return app->HasSaveData() ? app->GetSaveInt(state::AppData::SAVEI_GAME_SPEED) : 0;
        case GameView::VALUE_BGM_VOLUME:
            return app->GetSysInt(state::AppData::SYSSAVEI_BGM_LEVEL);
        case GameView::VALUE_SE_VOLUME:
            return app->GetSysInt(state::AppData::SYSSAVEI_SE_LEVEL);
        case GameView::VALUE_CURRENCY:
            return app->GetSysInt(state::AppData::SYSSAVEI_CURRENCY);
        default:
            if (tovel::common::cfg::Config::PRINT)
                UnknownKind("getTouchValue", type);
            return 0;
    }
}

// Stores a setting and applies its effect at once. The setting is picked by the upper 16 bits of
// type, as in GetTouchValue.
void MyFormBase::SetTouchValue(int32_t type, int32_t value) {
    type = int32_t(uint32_t(type) & 0xFFFF0000u);
    state::AppData* app = apdat_ ? apdat_ : state::AppData::GetInstance();
    auto redraw = [this] {
        if (FormManager* manager = formMan_ ? formMan_ : FormManager::GetInstance())
            manager->RedrawAllForms();
    };
    // An unchanged level returns early, so neither the store nor the sound setting is touched.
    // Otherwise the level is scaled by 51: 3 is passed on as 153 with false, 5 as 255 with false,
    // and 0 as 0 with true.
    auto level = [&](state::SysI slot, int32_t soundType) {
        if (app->GetSysInt(slot) == value)
            return;
        app->SetSysInt(slot, value);
        state::SetSoundLevel(soundType, value * 51, value == 0);
    };
    switch (type) {
        // The value is a bit number, not a key mask: 4 clicks key 16 and 10 clicks key 1024.
        // Masking with 31 keeps the shift within the word, so 36 acts like 4.
        case GameView::VALUE_KEY:
            (canvas_ ? canvas_ : tovel::vanta::ui::Canvas::GetInstance())
                ->KeyClick(int32_t(1u << (uint32_t(value) & 31)));
            return;
        case GameView::VALUE_QUALITY:
            if (app->HasSaveData())
                app->SetSaveInt(state::AppData::SAVEI_QUALITY, value);
            // Applied even without save data, so the choice takes effect but is not stored. Only
            // the value 1 turns the linear filter on.
            state::SetLinearFilter(value == 1);
            redraw();
            return;
        case GameView::VALUE_GAMESPEED:
            if (app->HasSaveData())
                app->SetSaveInt(state::AppData::SAVEI_GAME_SPEED, value);
            return;
        case GameView::VALUE_BGM_VOLUME:
            level(state::AppData::SYSSAVEI_BGM_LEVEL, 0);
            return;
        case GameView::VALUE_SE_VOLUME:
            level(state::AppData::SYSSAVEI_SE_LEVEL, 1);
            return;
        case GameView::VALUE_CURRENCY:
            app->SetSysInt(state::AppData::SYSSAVEI_CURRENCY, value);
            redraw();
            return;
        // Accepted and ignored, so that it does not reach the throwing default.
        case GameView::VALUE_ORIENTATION:
            return;
        default:
            if (tovel::common::cfg::Config::PRINT)
                UnknownKind("setTouchValue", type);
            return;
    }
}

bool MyFormBase::Active() const {
    auto* manager = tovel::vanta::form::FormManagerBase::GetInstance();
    auto* app = app_ ? app_ : tovel::vanta::ui::IApplication::GetCurrentApp();
    return manager && app && manager->IsTop(this) && app->Focus();
}

// Since baseDialog_ is left as it was, DialogResult keeps answering for an earlier dialog, not for
// this message.
bool MyFormBase::Push(const String& text) {
    FormBase::Push(windows::SubForm::MakeDialog(text, String(u""), 0));
    return true;
}

// Pushing a second dialog before the first is answered replaces the remembered one, and
// DialogResult then reports only the newer.
bool MyFormBase::Push(const String& text, const String& cmds, int32_t defaultSelect) {
    baseDialog_ =
        windows::SubForm::MakeDialog(text, cmds.IsNull() ? String(u"") : cmds, defaultSelect);
    FormBase::Push(baseDialog_);
    return true;
}

// Meant to be polled. An answer is handed out once: the call that returns it forgets the dialog,
// and the next call gives -1 again. A dialog whose own result_ is -1 looks the same as no answer,
// though it is forgotten too.
int32_t MyFormBase::DialogResult() {
    if (!baseDialog_)
        return -1;
    auto* manager = tovel::vanta::form::FormManagerBase::GetInstance();
    if (!manager || !manager->IsTop(this) || baseDialog_->CheckUsable())
        return -1;
    // Read before the reference is dropped, since that may destroy the dialog.
    const int32_t chosen = baseDialog_->result_;
    baseDialog_ = nullptr;
    return chosen;
}

bool MyFormBase::Pop(int32_t result) {
    baseResult_ = result;
    FormBase::Pop();
    return true;
}

// Camera and Slist return a reference to the same static array, so a caller that needs two
// commands at once must copy the first.
const MyFormBase::TouchCommand& MyFormBase::Camera(int32_t value, int8_t marker) {
    touchCommand = {GameView::ID_DRUG_CLICK, value, marker};
    return touchCommand;
}

const MyFormBase::TouchCommand& MyFormBase::Slist(int32_t value, int8_t marker) {
    touchCommand = {GameView::ID_SLIST, value, marker};
    return touchCommand;
}

const MyFormBase::TouchArea& MyFormBase::AddTouch(Graphics* g, int32_t x, int32_t y, int32_t w,
                                                  int32_t h, const TouchCommand* command) {
    // Must be stored before the command is registered, because RegisterCommand takes its rectangle
    // from here and not from arguments.
    touchArea_ = {x, y, w, h};
    if (command)
        RegisterCommand(g, *command);
    return touchArea_;
}

// The shorter overloads end here unless overridden. The form supplies its own draw counter and
// arrow state, so each form's windows animate separately.
MyFormBase::WindowRect MyFormBase::DrawWindow(const state::Paint& g, int32_t width, int32_t height,
                                              const String& title, int32_t sideSpace,
                                              int32_t topSpace, int32_t bottomSpace,
                                              int32_t barArwSpace, int32_t flag, int32_t page,
                                              int32_t pageMax) {
    return window_.Draw(g, this, draw_, arwFrame_, width, height, title, sideSpace, topSpace,
                        bottomSpace, barArwSpace, flag, page, pageMax);
}

void MyFormBase::FillCommandArea(const state::Paint& g, bool focus, int32_t x, int32_t y, int32_t w,
                                 int32_t h, bool finger, const TouchCommand& touch) {
    // One pointer captured, so the callback never allocates.
    struct Target {
        MyFormBase* form;
        Graphics* g;
        // Points at the caller's command, and target itself is a local, so the callback is valid
        // only while this call runs.
        const TouchCommand* touch;
    } target{this, g->GetGraphics(), &touch};
    FormWindow::FillCommandArea(g, focus, x, y, w, h, finger,
                                [&target](int32_t ax, int32_t ay, int32_t aw, int32_t ah) {
                                    // The rectangle registered is the one FormWindow passes back,
                                    // which need not equal the area asked for.
                                    target.form->AddTouch(target.g, ax, ay, aw, ah, target.touch);
                                });
}

// Turns a command into a touch area on the game view, with options that depend on its kind and
// marker. For example, {ID_DRUG_CLICK, 7, 0} registers value 7 with FLAG_THROUGH and FLAG_MARKER,
// while a marker of 1 leaves FLAG_THROUGH alone.
void MyFormBase::RegisterCommand(Graphics* g, const TouchCommand& command) {
    GameView* view = view_ ? view_ : GameView::GetInstance();
    const auto [x, y, w, h] = touchArea_;
    const int32_t value = command[1];
    const bool marked = command[2] != 0;
    switch (command[0]) {
        case GameView::ID_DLGSEL: {
            TouchOption* option = marked ? TouchOption::Create()
                                         : TouchOption::Create(TouchOption::FLAG_TOUCH_F_RECT);
            view->AddTouch(g, GameView::ID_DLGSEL, x, y, w, h, value,
                           option->Margin(20, 20, 10, 10));
            break;
        }
        case GameView::ID_KEYCLICK:
            view->AddTouch(
                g, GameView::ID_KEYCLICK, x, y, w, h, value,
                TouchOption::Create(TouchOption::FLAG_TOUCH_F_RECT)->Margin(20, 20, 10, 10));
            break;
        case GameView::ID_SLIST:
        case GameView::ID_UP:
            // The shared command's marker decides, whichever command was passed.
            view->AddTouch(
                g, command[0], x, y, w, h, value,
                touchCommand[2] != 0 ? nullptr : TouchOption::Create(TouchOption::FLAG_MARKER));
            break;
        case GameView::ID_DRUG_CLICK:
            // Only the direct parent is asked; a flag set on the parent's own parent has no effect
            // here.
            if (touchCommandCnacel_ || (parent_ && parent_->touchCommandCnacel_))
                break;
            view->AddTouch(
                g, GameView::ID_DRUG_CLICK, x, y, w, h, value,
                TouchOption::Create(marked ? TouchOption::FLAG_THROUGH
                                           : TouchOption::FLAG_THROUGH | TouchOption::FLAG_MARKER));
            break;
        case GameView::ID_DRUG_SEL: {
            TouchOption* option =
                marked ? TouchOption::Create() : TouchOption::Create(TouchOption::FLAG_MARKER);
            view->AddTouch(g, GameView::ID_DRUG_SEL, x, y, w, h, value,
                           option->Margin(20, 20, 10, 10));
            break;
        }
        case GameView::ID_ENTER:
            view->AddTouch(g, GameView::ID_ENTER, x, y, w, h, value, nullptr);
            break;
        // An unknown kind registers nothing and raises no error, but the shared touch area already
        // holds its rectangle.
        default:
            break;
    }
}

String MyFormBase::LT(const String& text) {
    return Language::TranslateText(text, true);
}

// The argument goes in after translation, so the lookup sees the text with its placeholders still
// in it.
String MyFormBase::LT(const String& text, const String& arg) {
    return tovel::vanta::util::StringUtil::Replace(Language::TranslateText(text, true), arg);
}

// The number is inserted as plain digits, without the grouping that Comma gives.
String MyFormBase::LT(const String& text, int64_t arg) {
    core::StringBuilder sb;
    sb.Append(arg);
    return LT(text, sb.ToString());
}

tovel::vanta::ui::TextFormat* MyFormBase::LF(const String& format) {
    // The drawing asks for the same few formats every frame: each is parsed
    // once and kept for good (callers hold the pointer), so a frame neither
    // parses nor allocates for them. Past the room, the shared one.
    using tovel::vanta::ui::TextFormat;
    struct Parsed {
        String key;
        TextFormat format;
    };
    // The table is shared by every form, so both the search and the insertion run under this lock.
    static std::mutex lock;
    static std::array<Parsed, 24> kept;
    // Entries below this count are filled and never change or move, which keeps the returned
    // pointers valid.
    static size_t used = 0;
    std::lock_guard hold(lock);
    // Nullness is compared as well as the characters, so a null format and an empty one do not
    // share an entry.
    for (size_t i = 0; i < used; ++i)
        if (kept[i].key.IsNull() == format.IsNull() && kept[i].key.view() == format.view())
            return &kept[i].format;
    // With 24 formats kept, a 25th different one is parsed on every call, and its pointer should
    // not be held like the kept ones.
    if (used == kept.size())
        return TextFormat::Create(format);
    TextFormat parsed(format);  // a bad format throws here and keeps nothing
    kept[used] = {format, parsed};
    // The count goes up only after the entry is complete, so an exception while copying leaves the
    // table as it was.
    return &kept[used++].format;
}

bool MyFormBase::Jp() {
    return Language::Japanese();
}

bool MyFormBase::En() {
    return Language::English();
}

}  // namespace game::boot
