// The windows that wait on the server: the server-time window settles the
// time spent away, the version check asks for a newer build, the upload
// sends the recommended sweet. Each runs the blocking part on a worker and
// polls it every frame. The worker keeps only the thread state and the
// replies (networkInfo_, value1_); every effect on the game (the times, the
// weekday, the creation points, the talks, closing the windows) is handed
// to the UI thread, which also draws and saves, and the worker waits for
// it. workerRunning_ is the worker's last write (release), read with
// acquire, so a window that sees it clear sees every reply.

#include <exception>

#include "framework/app/FormManagerBase.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/JThread.h"
#include "framework/core/Log.h"
#include "framework/input/Touch.h"
#include "framework/net/GameDataRecord.h"
#include "framework/net/TovelBase.h"
#include "framework/render/Graphics.h"
#include "game/boot/FormManager.h"
#include "game/boot/GameView.h"
#include "game/online/TovelService.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/WorldState.h"
#include "game/trip/TripState.h"
#include "game/windows/SubFormUpdate.h"

namespace game::windows {

namespace {

using namespace update;
using tovel::common::cfg::Config;

constexpr char16_t kNoConnection[] = u"通信に失敗しました";
constexpr char16_t kNoConnectionRetry[] =
    u"通信に失敗しました。電波状況のいい所でやり直して下さい。";
constexpr char16_t kRegistered[] =
    u"サーバーに登録しました。フレンドからはこのお菓子がうちのオススメとして表示されます。";
constexpr char16_t kRegisteredFirst[] =
    u"サーバーに登録しました。フレンドからはこのお菓子がうちのオススメとして表示されます。\t"
    u"フレンドの設定したｵｽｽﾒお菓子を買って自分のお店で売ることもできるみたいですよ。";
constexpr int32_t COIN_KIND_OFFER_WALL = 5;

// On the UI thread: the clock's time and what follows from it.
void SettleTime(int64_t now) {
    state::AppData& app = *state::AppData::GetInstance();
    app.serverUnixTime_ = now;
    if (now == state::AppData::TIME_GET_FAILED)
        return;
    const int64_t last = app.GetLastBootTime();
    const int64_t offline = last == -1 ? 0 : now - last;
    state::GameContext::Current().offlineAppliTime = offline;
    app.SetTodayWeek();
    game::trip::Trip::CheckHealMakePointTimeOffLineTime(offline);
    if (Config::DEBUG) {
        auto* manager = tovel::vanta::form::FormManagerBase::GetInstance();
        if (!manager || !manager->IsCapturing())
            screen::GameForm::SetDrawSleepTime(offline);
    }
}

using tovel::vanta::net::GameDataRecord;
using tovel::vanta::net::TovelBase;

void LogIn() {
    TovelBase* service = TovelBase::GetInstance();
    if (!service->IsLogin())
        service->ConnectLogin(true, false);
}

void Upload(const core::Ref<core::Object>& row) {
    const auto record = core::As<GameDataRecord>(row);
    if (!record)
        throw core::ArgumentException(core::String(u"no game-data record to send"));
    TovelBase::GetInstance()->ConnectGameData(record);
}

}  // namespace

void SubForm::StartWorker() {
    workerRunning_.store(true, std::memory_order_release);
    try {
        th_ = core::New<java::lang::JThread>(core::Ref<SubForm>(this));
        th_->Start();
    } catch (...) {
        workerRunning_.store(false, std::memory_order_release);
        throw;
    }
}

void SubForm::RunWorker() {
    struct Done {
        SubForm& w;
        ~Done() { w.workerRunning_.store(false, std::memory_order_release); }
    } done{*this};
    if (type_ == TYPE_GET_SERVER_TIME) {
        networkInfo_ = true;
        try {
            const int64_t now = state::AppData::GetNowTime();
            core::Hooks::RunOnUiThread([now] { SettleTime(now); });
        } catch (const std::exception& e) {
            tovel::vanta::util::Log::Info(String(u"server time"), &e);
            networkInfo_ = false;
        }
        // The window waits on the thread state; a failure reaches its own
        // step, which tells the player.
        threadState_ = networkInfo_ ? THSTATE_SUCCEED : THSTATE_FAILED;
        return;
    }
    try {
        LogIn();
        if (type_ == TYPE_CHECK_VERSION) {
            const bool newer = online::TovelService::GetInstance()->CheckAppliVersion();
            value1_ = newer ? 0 : 1;
            threadState_ = THSTATE_SUCCEED;
            return;
        }
        Upload(send_);
        threadState_ = THSTATE_SUCCEED;
        core::Hooks::RunOnUiThread([] {
            state::AppData::RemoveAllSubForms();
            state::WorldState& world = state::WorldState::Get();
            const bool first = !world.GetFlag(state::Flag::FLAG_FIRST_DECIDE_OSUSUME);
            if (boot::FormManager* manager = boot::FormManager::GetInstance())
                manager->Push(MakeTalkForm(first ? String(kRegisteredFirst) : String(kRegistered)));
            if (first)
                world.SetFlag(state::Flag::FLAG_FIRST_DECIDE_OSUSUME);
        });
    } catch (const std::exception& e) {
        tovel::vanta::util::Log::Info(String(u"server"), &e);
        threadState_ = THSTATE_FAILED;
        try {
            core::Hooks::RunOnUiThread([this] { Push(MakeTalkForm(String(kNoConnectionRetry))); });
        } catch (const std::exception& told) {
            tovel::vanta::util::Log::Info(String(u"server"), &told);
        }
    }
}

void SubForm::InitGetServerTime() {
    // Set while the thread runs, so the window shows it is busy.
    threadState_ = THSTATE_RUN;
    StartWorker();
}

bool SubForm::ProGetServerTime() {
    RedrawAll(*this);
    frame_ = Next(frame_);
    if (WorkerRunning())
        return true;
    if (!networkInfo_)
        Push(MakeDialog(String(kNoConnection)));
    Pop();
    return true;
}

bool SubForm::ProCheckVersion() {
    if (processStep_ == 0) {
        threadState_ = THSTATE_RUN;
        processStep_ = 1;
        StartWorker();
        return true;
    }
    if (dialog_) {
        const int32_t answer = dialog_->result_;
        dialog_ = nullptr;
        // "アプリ終了" ends the game once its save is on disk; a failed save
        // is told and the game goes on.
        if (answer == 0 && SaveOrTell())
            (formMan_ ? formMan_ : boot::FormManager::GetInstance())->RemoveAllForms();
        Pop();
        return true;
    }
    if (WorkerRunning())
        return true;
    if (threadState_.load() != THSTATE_SUCCEED) {
        Push(MakeDialog(LT(String(kNoConnection))));
        Pop();
    } else if (value1_ == 1) {
        if (nextForm_)
            Push(nextForm_);
        Pop();
    } else {
        dialog_ = MakeDialog(LT(String(u"最新版があります<br>アプリを再起動して下さい")),
                             LT(String(u"アプリ終了\tあとで")), 1);
        Push(dialog_);
    }
    return true;
}

core::Ref<SubForm> SubForm::CreateCheckVersion(
    const core::Ref<tovel::vanta::form::FormBase>& form) {
    auto w = core::New<SubForm>();
    w->type_ = TYPE_CHECK_VERSION;
    w->nextForm_ = form;
    return w;
}

core::Ref<SubForm> SubForm::CreateTapjoy() {
    return core::New<SubForm>(TYPE_TAP_JOY);
}

core::Ref<SubForm> SubForm::CreateGetTapJoyBonus(int32_t ticketNum) {
    if (state::AppData* app = state::AppData::GetInstance())
        app->AddPlatinumMedal(ticketNum, COIN_KIND_OFFER_WALL);
    return MakeEventForm(
        LT(String(u"【報酬】<co=0066cc>ﾌﾟﾚﾐｱﾁｹｯﾄ</co>を<0>枚\nもらいました"), int64_t(ticketNum)),
        false, 0);
}

core::Ref<SubForm> SubForm::CreateGetInstallBonus(int32_t ticketNum) {
    return MakeEventForm(LT(String(u"ﾌﾟﾚﾐｱﾁｹｯﾄを<0>枚<br>もらいました"), int64_t(ticketNum)));
}

void SubForm::OnTouchScreenShot(int32_t eventType) {
    if (eventType != tovel::vanta::ui::TouchEvent::TYPE_UP)
        return;
    if (state::AppData* app = apdat_ ? apdat_ : state::AppData::GetInstance())
        app->getCoinType_ = state::AppData::GET_COIN_SCREEN_SHOT;
    Push(core::New<SubForm>(TYPE_SCREEN_SHOT_BONUS_GET));
}

int32_t SubForm::GetNowBonus(int32_t amount) {
    if (amount >= 50)
        return 3;
    if (amount >= 30)
        return 2;
    if (amount >= 10)
        return 1;
    return 0;
}

void SubForm::DrawGetServerTime(Graphics* g) {
    using G = tovel::vanta::ui::Graphics;
    const String text(u"時刻取得中…");
    const int32_t y = 239 + (boot::GameView::ViewGameHeight() - 240) / 8;
    const int32_t anchor = G::ANCHOR_RIGHT | G::ANCHOR_BOTTOM;
    g->SetColor(255, 255, 255);
    for (int32_t dy = -1; dy <= 1; ++dy)
        for (int32_t dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0)
                g->DrawString(text, float(232 + dx), float(y + dy), anchor);
    g->SetColor(0, 0, 0);
    g->DrawString(text, 232.0f, float(y), anchor);
}

}  // namespace game::windows
