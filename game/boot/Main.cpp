/*
 * Ties the application's life cycle to the form stack. OnCreate prepares the plug-in, canvas,
 * first form and text tables; OnUpdate runs the forms, then the trips and the jingle countdown,
 * and settles the frame rate. Whatever an update throws goes to HandleUpdateException, which
 * chooses the player's message by the exception's type and by which saved data exists, and in most
 * cases clears the stack and terminates once no form is left. A jingle held in file statics mutes
 * the music until JinglePause sees it stopped and restores the volume.
 */
#include "game/boot/Main.h"
#include "game/trip/TripState.h"

#include "framework/app/Dialog.h"
#include "framework/app/FormManagerAppLink.h"
#include "framework/app/MyConfig.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/HostContext.h"
#include "framework/core/JLocale.h"
#include "framework/core/Log.h"
#include "framework/core/StringUtil.h"
#include "framework/core/TovelException.h"
#include "framework/lang/Language.h"
#include "framework/net/Http.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/RecordStore.h"
#include "framework/resource/SoundPlayer.h"
#include "game/boot/AppPlugin.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/boot/SubFormBase.h"
#include "game/online/SpForm.h"
#include "game/promotion/Tapjoy.h"
#include "game/save/SaveFaults.h"
#include "game/state/AppData.h"
#include "host/api/Host.h"

namespace game::boot {

using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::ui::Dialog;
using tovel::vanta::util::Language;
using tovel::vanta::util::Log;
using tovel::vanta::util::SoundBase;
using tovel::vanta::util::StringUtil;

namespace {

// The jingle whose playing silences the music, and the frames still to count
// once it has stopped.
core::Ref<SoundBase> jingle_;
int32_t jingleWait_ = 0;

// Returns the dialog's answer, which only the yes/no question in HandleUpdateException looks at.
int32_t ShowDialog(int32_t type, const String& title, const String& text) {
    auto dialog = core::New<Dialog>(type, title);
    dialog->SetText(text);
    return dialog->Show();
}

}  // namespace

Main::Main() {
    IApplication::Init(this);
}

Main::~Main() = default;

Main* Main::GetInstance() {
    // The cast gives null when there is no current application or it is of another type.
    return dynamic_cast<Main*>(IApplication::GetCurrentApp());
}

tovel::vanta::ui::FormManagerLink* Main::GetFormManager() {
    // The result is dropped on purpose: the call comes first so that the manager exists when its
    // link is asked for.
    FormManager::GetInstance();
    return tovel::vanta::ui::RunningFormManagerLink();
}

const tovel::common::cfg::Config::Fields* Main::GetConfigClass() {
    return &cfg::MyConfig::GetFields();
}

// A sound mutes the background music; null brings it back at the player's level times 51, so level
// 3 gives 153. Without AppData the volume stays 0.
void Main::SetJingle(const core::Ref<SoundBase>& sound, int32_t wait) {
    jingle_ = sound;
    jingleWait_ = wait;
    int32_t volume = 0;
    if (!sound)
        if (state::AppData* app = state::AppData::GetInstance())
            volume = app->GetSysInt(state::AppData::SYSSAVEI_BGM_LEVEL) * 51;
    tovel::vanta::util::SoundPlayer::GetInstance()->SetVolume(
        tovel::vanta::util::SoundPlayer::TYPE_BGM, volume);
}

core::Ref<SoundBase> Main::GetJingle() {
    return jingle_;
}

// Unlike SetJingle with null, this leaves the music's volume as it is.
void Main::ResetJingle() {
    jingle_ = nullptr;
    jingleWait_ = 0;
}

void Main::OnCreate() {
    IApplication::OnCreate();
    AppPlugin::Init(Language::Get(), Config::PRINT);
    SetViewport(VIEW_WIDTH, VIEW_HEIGHT);
    state::AppData* app = state::AppData::GetInstance();
    auto* canvas = tovel::vanta::ui::Canvas::GetInstance();
    canvas->SetBackground(tovel::vanta::ui::Graphics::GetColorOfRGB(0, 0, 0));
    FormManager* manager = FormManager::GetInstance();
    canvas->SetDisplayCurrent(this);
    // The boot form is put in place only if AppData exists and already holds one.
    if (app && app->frmBoot_)
        manager->ChangeCurrentForm(app->frmBoot_, false);
    LoadTextTables();
}

// Replaces the soft-key and text tables with those packed in the record's archive. The soft-key
// table is set before text.txt is read, so a failure in the second leaves the first in force.
void Main::LoadTextTables() {
    // Declared outside the try so that it can be closed below after success and failure alike.
    core::Ref<tovel::vanta::util::JarInflater> jar;
    try {
        jar = core::New<tovel::vanta::util::JarInflater>(
            tovel::vanta::util::RecordStore::ReadRecord(1, 0));
        auto rows = [](const core::JArray<String>& lines) {
            Language::Rows out(lines.Length());
            // Each line is one row, its columns parted by tabs.
            for (int32_t i = 0; i < lines.Length(); ++i)
                out[i] = StringUtil::Split(lines[i], String(u"\t"));
            return out;
        };
        // Lines of an entry, empty ones kept; null when it does not exist.
        auto entry = [&jar](const String& name) {
            core::JArray<String> lines;
            if (auto stream = jar->GetInputStream(name)) {
                lines = StringUtil::LoadStringArray(*stream);
                stream->Close();
            }
            return lines;
        };
        const core::JArray<String> soft = entry(String(u"softkey.txt"));
        if (!soft.IsNull())
            Language::SetSoftLabelTable(rows(soft));
        core::JArray<String> text = entry(String(u"text.txt"));
        if (!text.IsNull()) {
            // The file writes a line break inside a text as a backslash and an n, since a real one
            // would end the row; the pair becomes a true newline here, after the lines have been
            // separated.
            for (int32_t i = 0; i < text.Length(); ++i)
                text[i] = StringUtil::Replace(text[i], String(u"\\n"), String(u"\n"));
            Language::SetTextTable(rows(text));
        }
    } catch (const std::exception& e) {
        // The built-in tables stay.
        if (Config::PRINT)
            Log::Info(String(u"text tables"), &e);
    }
    // Still null if reading the record or opening the archive threw. A failed close is ignored
    // because the tables are already set by then.
    if (jar) {
        try {
            jar->Close();
        } catch (const std::exception&) {
        }
    }
}

void Main::OnUpdate() {
    try {
        auto* canvas = tovel::vanta::ui::Canvas::GetInstance();
        FormManager* manager = FormManager::GetInstance();
        // A window asking for 30 frames a second gets them from the next frame on.
        const bool fps30 = SubFormBase::fps30Now;
        const bool fast = Config::DEBUG_FAST && canvas->CheckKeyState(KEY_4);
        // Raised ahead of Execute so that the fast rate already holds while this frame runs; the
        // ordinary rate set afterwards would otherwise hide it.
        if (fast)
            manager->SetTargetFps(400);
        manager->Execute();
        // The base rate comes first and each later setting overrides it, so their order is the
        // priority: with all debug switches on and both keys held, 120 gives way to 400 and that
        // to 2.
        manager->SetTargetFps(fps30 ? 30 : 20);
        // Trips run whatever form is on top.
        trip::Trip::UpdateMoveTrack();
        trip::Trip::UpdateMoveSaleAll();
        JinglePause();
        if (Config::FPS_UNLIMITED)
            manager->SetTargetFps(120);
        if (Config::DEBUG_FAST && canvas->CheckKeyState(KEY_4))
            manager->SetTargetFps(400);
        if (Config::DEBUG_SLOW && canvas->CheckKeyState(KEY_ASTERISK))
            manager->SetTargetFps(2);
        // Comes after all the rate settings so that the host receives the final value.
        if (host::Host* h = core::HostContext::Get()) {
            h->GetScreen().SetVSync(false);
            h->GetScreen().SetTargetFrameRate(manager->GetTargetFps());
        }
    } catch (...) {
        // Catches what is not a std::exception too. The pointer keeps the exception alive for the
        // handler and for the support form.
        HandleUpdateException(std::current_exception());
    }
}

// Called once per update. A jingle still playing returns early, leaving the wait untouched.
void Main::JinglePause() {
    if (!jingle_)
        return;
    const int32_t state = jingle_->GetState();
    if (state != SoundBase::PAUSED && state != SoundBase::NO_DATA)
        return;
    // The test uses the value before the decrement: a wait of 2 is seen as 2, 1 and 0, so the
    // music returns at the third update after the jingle stops.
    if (jingleWait_-- <= 0)
        SetJingle(nullptr, 20);
}

// Three kinds of exception get a message of their own and end the game at once. All others are
// reported according to the saved data: logged into it, offered for sending, or just shown.
void Main::HandleUpdateException(std::exception_ptr e) {
    FormManager* manager = FormManager::GetInstance();
    // The support form is pushed after the stack is cleared, so the count is then not zero and the
    // application goes on; without it an empty stack terminates.
    auto endOrSupport = [&](bool support) {
        manager->RemoveAllForms();
        if (support)
            manager->Push(core::New<online::SpForm>(e));
        if (manager->GetFormsNum() == 0)
            Terminate();
    };
    // Stays null unless a handler below has fixed words for the player; null leads on to the
    // general report.
    String playerText;
    try {
        // Rethrown only to sort it by type. The first matching handler wins, so the specific types
        // stand before std::exception.
        std::rethrow_exception(e);
    } catch (const tovel::vanta::util::NotPermitException& permit) {
        ShowDialog(Dialog::DIALOG_INFO, String(u"確認"),
                   core::StringBuilder()
                       .Append(Language::TranslateText(String(u"起動できません。"), true))
                       .Append(u"<br>")
                       .Append(permit.DisplayMessage())
                       .ToString());
        manager->RemoveAllForms();
        if (manager->GetFormsNum() == 0)
            Terminate();
        return;
    } catch (const save::PlayerFailure& failure) {
        Log::Info(String(u"the game ends"), &failure);
        playerText = failure.Message();
    } catch (const std::exception& ex) {
        // Full storage can arrive under any standard exception, so it is recognised by its fault
        // and not by its type.
        if (save::FaultOf(ex) == save::RecordFault::StorageFull) {
            Log::Info(String(u"the game ends"), &ex);
            playerText = save::FaultText(save::RecordFault::StorageFull);
        } else if (Config::PRINT) {
            Log::Info(&ex);
        }
    } catch (...) {
    }
    // The player's words on screen; the cause went to the log only.
    if (!playerText.IsNull()) {
        ShowDialog(Dialog::DIALOG_INFO, String(u"ｴﾗｰ"), playerText);
        manager->RemoveAllForms();
        if (manager->GetFormsNum() == 0)
            Terminate();
        return;
    }
    const String text = core::ExceptionText(e);
    state::AppData* app = state::AppData::GetInstance();
    bool support = false;
    // With save data present, the error is appended to the log kept in the system save, together
    // with the version and the forms on the stack.
    if (app && app->HasSaveData()) {
        core::StringBuilder forms;
        for (int32_t i = 0, n = manager->GetFormsNum(); i < n; ++i)
            forms.Append(manager->GetForm(i)->ToString()).Append(u"\n");
        String log = core::StringBuilder()
                         .Append(app->GetSysString(state::AppData::SYSSAVES_ERROR))
                         .Append(u"ver")
                         .Append(int64_t(state::AppData::APPLI_VERSION))
                         .Append(u", ")
                         .Append(text)
                         .Append(u":")
                         .Append(forms.ToString())
                         .ToString();
        // New entries are added at the end, so cutting from the front keeps the latest: a log 50
        // characters over the limit loses its first 50.
        if (log.Length() > ERROR_LOG_MAX)
            log = log.Substring(log.Length() - ERROR_LOG_MAX);
        app->SetSysString(state::AppData::SYSSAVES_ERROR, log);
        try {
            app->SaveSystem();
        } catch (const std::exception&) {
            // the dialog still tells the player
        }
        core::StringBuilder msg;
        msg.Append(u"エラーが発生しました。\nアプリを消さずサポートに\nご連絡をお願い致します。");
        if (Config::DEBUG)
            msg.Append(u"\n").Append(text);
        ShowDialog(Dialog::DIALOG_INFO, String(u"ｴﾗｰ"), msg.ToString());
        // Read after the dialog has returned: holding the pound key at that moment opens the
        // support form instead of ending the game.
        support = (tovel::vanta::ui::Canvas::GetInstance()->GetKeypadState() & KEY_POUND) != 0;
    } else if (app && app->HasSystemData()) {
        // Only system data exists here, so the player is asked before anything is sent. Any answer
        // but yes falls through to the plain ending.
        const int32_t answer = ShowDialog(
            Dialog::DIALOG_YESNO, String(u"ｴﾗｰ"),
            String(u"エラーが発生しました。\n問題解決の為にエラー情報を送信して頂けませんか？\n（※"
                   u"個人情報は送信されません）"));
        if (answer == Dialog::BUTTON_YES) {
            // The country is optional: if it can't be had, the entries after it are still added.
            try {
                app->AddErrorLog(core::StringBuilder()
                                     .Append(u"国ｺｰﾄﾞ:")
                                     .Append(java::util::JLocale::GetDefault()->GetCountry())
                                     .Append(u"\n")
                                     .ToString());
            } catch (const std::exception&) {
            }
            app->AddErrorLog(
                core::StringBuilder().Append(u"e:").Append(text).Append(u"\n").ToString());
            // The query carries the player's parameter block and its digest.
            String url = tovel::vanta::net::Http::GetErrorUrl();
            // A null address gives -1 and is left alone; otherwise "page?x=1" is cut to "page".
            if (const int32_t query = url.IsNull() ? -1 : url.IndexOf(u'?'); query >= 0)
                url = url.Substring(0, query);
            app->AddErrorLog(
                core::StringBuilder().Append(u"http_utl:").Append(url).Append(u"\n").ToString());
            app->AddErrorLog(core::StringBuilder()
                                 .Append(u"http_err:")
                                 .Append(tovel::vanta::net::Http::GetErrorText())
                                 .Append(u"\n")
                                 .ToString());
            // The support form takes over from here, so the return skips the clearing of the stack
            // at the end.
            online::SpForm::Show(e, false);
            return;
        }
    } else {
        // Nothing is logged in this case, so the exception's text goes into the dialog itself.
        ShowDialog(
            Dialog::DIALOG_INFO, String(u"ｴﾗｰ"),
            core::StringBuilder()
                .Append(
                    u"エラーが発生しました。\nアプリを消さずサポートに\nご連絡をお願い致します。\n")
                .Append(text)
                .ToString());
    }
    endOrSupport(support);
}

// A failed draw is only logged and the game goes on, whereas a failed update ends in
// HandleUpdateException.
void Main::OnDraw() {
    try {
        FormManager::GetInstance()->OnDraw();
    } catch (const std::exception& e) {
        Log::Info(String(u"draw"), &e);
    }
}

void Main::OnDestroy() {
    // The offer wall lets go of its client's events before the plug-in ends.
    if (promotion::Tapjoy* wall = promotion::Tapjoy::GetInstance())
        wall->Quit();
    AppPlugin::Finish();
}

}  // namespace game::boot
