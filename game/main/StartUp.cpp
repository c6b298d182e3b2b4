#include "game/main/StartUp.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "framework/app/Dialog.h"
#include "framework/app/IApplication.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/core/JSystem.h"
#include "framework/core/JThread.h"
#include "framework/core/Log.h"
#include "framework/forms/LibraryForms.h"
#include "framework/input/InputHooks.h"
#include "framework/lang/Language.h"
#include "framework/library/Razeduda.h"
#include "framework/platform/ApplicationManager.h"
#include "framework/platform/ScreenCapture.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/render/Canvas.h"
#include "framework/resource/AssetReader.h"
#include "framework/resource/ImageAtlasManager.h"
#include "framework/resource/JarInflater.h"
#include "framework/resource/RecordStore.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/SoundPlayer.h"
#include "framework/resource/Storage.h"
#include "framework/resource/ThreadPool.h"
#include "framework/serial/StreamUtilCore.h"
#include "framework/text/Seb.h"
#include "framework/text/TextDrawing.h"
#include "framework/text/TextFormat.h"
#include "framework/text/TextLayout.h"
#include "framework/text/TextTable.h"
#include "framework/ui/MainPanel.h"
#include "game/boot/GameView.h"
#include "game/boot/LanguageForm.h"
#include "game/boot/Main.h"
#include "game/boot/MainPanel.h"
#include "game/data/TalkString.h"
#include "game/floor/Customers.h"
#include "game/floor/FloorDraw.h"
#include "game/floor/FloorLink.h"
#include "game/floor/Human.h"
#include "game/floor/Roster.h"
#include "game/main/BootForm.h"
#include "game/main/LinkList.h"
#include "game/main/TitleForm.h"
#include "game/main/TitleLinks.h"
#include "game/main/Waiting.h"
#include "game/making/Install.h"
#include "game/making/KitchenLine.h"
#include "game/making/MakingForm.h"
#include "game/making/MaterialLists.h"
#include "game/making/OwnedItems.h"
#include "game/making/ProductionAreas.h"
#include "game/making/ProductionWindows.h"
#include "game/making/RecipeBox.h"
#include "game/save/GameSave.h"
#include "game/save/SaveParts.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/GameStartLinks.h"
#include "game/state/StateLinks.h"
#include "game/state/WorldState.h"
#include "game/sweets/SweetsHooks.h"
#include "game/sweets/WorldSweets.h"
#include "game/travel/MoveItem.h"
#include "game/travel/MoveSellOccurence.h"
#include "game/travel/TripLinks.h"
#include "game/travel/TripState.h"
#include "game/travel/TripTableData.h"
#include "game/util/Lib.h"
#include "game/windows/SubForm.h"
#include "game/windows/UpdateLinks.h"
#include "game/windows/WindowDrawLinks.h"
#include "game/windows/WindowLinks.h"
#include "game/windows/manage/Awards.h"
#include "game/windows/manage/ClerkWindows.h"
#include "game/windows/manage/ItemWindows.h"
#include "game/windows/manage/ShopWindows.h"
#include "game/windows/manage/StaffWindows.h"
#include "host/api/Host.h"

namespace game::main {

using core::Ref;
using tovel::vanta::util::SoundBase;
using tovel::vanta::util::SoundPlayer;

namespace {

// The sound of a number in the loaded sound set; null before it is loaded.
Ref<SoundBase> Sound(int32_t id) {
    AppData* app = AppData::GetInstance();
    if (!app || !app->resSound_ || id < 0 || id >= app->resSound_->sound.Length())
        return nullptr;
    return app->resSound_->sound[id];
}

void InstallFramework() {
    namespace util = ::tovel::vanta::util;
    namespace ui = ::tovel::vanta::ui;
    namespace form = ::tovel::vanta::form;
    namespace native = ::tovel::vanta::native;
    // The readers of records and assets come first: everything after reads.
    util::StreamUtilCore::InstallHooks();
    util::Storage::InstallHooks();
    util::RecordStore::InstallHooks();
    util::AssetReader::InstallHooks();
    util::JarInflater::InstallHooks();
    ui::ResourceManager::InstallHooks();
    ui::ImageAtlasManager::InstallHooks();
    util::TextTable::InstallHooks();
    util::SoundPlayer::InstallHooks();
    // Drawing (with the image codecs), then text over it, then input over
    // drawing's form hooks, then the components and library forms over input.
    ui::InstallRenderHooks();
    ui::TextDrawing::Install();
    ui::InstallTextFormatHooks();
    ui::InstallInputHooks();
    form::InstallLibraryForms();
    native::TovelPlugin::InstallHooks();
    ui::ApplicationManager::InstallHooks();
    // The application object's answers follow whichever object is current,
    // so they are in place before it is made.
    ui::IApplication::InstallHooks();
    ui::Seb::InstallHooks();
    ui::ScreenCapture::InstallHooks();
    R::Library::Razeduda::InstallHooks();
    // Last: the language wraps the text and resource seams set above.
    util::Language::InstallHooks();
}

// The host's services, the clock and the game's own rules behind links the
// tests swap: chosen here so that none is left to its table's default.
void InstallHostAnswers() {
    using tovel::vanta::ui::Graphics;
    using tovel::vanta::ui::IApplication;

    auto& language = system::form::LanguageLinks::Get();
    language.buttonPressed = [] {
        return GameView::GetInstance()->CheckTouch(GameView::ID_DLGSEL,
                                                   system::form::LanguageForm::BUTTON_VALUE);
    };

    // The shop screen GameForm::Install set up above.
    making::ProductionWindows::Get().open = &making::ProductionWindows::OpenOnGameForm;
    TitleLinks::Get().newGameForm = [] { return AppData::DefaultSetup().gameForm(); };

    save::SaveLinks& saves = save::SaveLinks::Get();
    saves.setErrorId = [](int32_t step) { StateLinks::Get().setLoadStep(step); };

    GameStartLinks& start = GameStartLinks::Get();
    start.initAllNewIcon = [] {
        world::NewMarks& marks = WorldState::Get();
        const bool swap = marks.swapAllNewFlag_;
        marks = world::NewMarks{};
        marks.swapAllNewFlag_ = swap;
    };

    StateLinks& state = StateLinks::Get();
    // The title shows the step; Main::OnCreate puts the jingle on its player.
    state.setLoadStep = [](int32_t step) { TitleForm::SetErrorId(step); };
    state.setJingle = [](int32_t sound, int32_t wait) {
        Main::SetJingle(MainLinks::Get().sound(sound), wait);
    };

    data::SweetsHooks& sweets = data::SweetsHooks::Get();
    sweets.setTrendSucret = [](int32_t month, data::Sweets& target) {
        data::SweetsHooks::TrendModel(month, target);
    };
    sweets.trendSweets = [] {
        return static_cast<const data::Sweets*>(data::WorldSweets::Get().trendSweets_.get());
    };
    sweets.openTextPanel = [](const core::String& label, const core::String& text,
                              int32_t maxLength, std::function<void(const core::String&)> done) {
        // One rename at a time; the panel lives until the next one opens.
        static Ref<qvr::panel::MainPanel> panel;
        panel = core::New<qvr::panel::MainPanel>(label, text, maxLength, 2, core::String());
        panel->Show(tovel::vanta::ui::Canvas::GetInstance(), std::move(done));
    };

    travel::TripLinks& trip = travel::TripLinks::Get();
    trip.itemValues = [](int32_t id, int32_t amount, travel::ItemValues& out) {
        travel::MoveItem item(id);
        item.amount_ = amount;
        item.Update();
        out.stamina = item.stamina_;
        out.charm = item.charm_;
        out.kutikomi = item.kutikomi_;
        out.weight = travel::MoveItem::GetWeight(id);
        out.upMag = {item.staminaUpMag_, item.charmUpMag_, item.kutikomiUpMag_};
        out.reduceMag = {item.staminaReduceMag_, item.charmReduceMag_, item.kutikomiReduceMag_};
    };
    trip.itemBase = [](int32_t id, travel::ItemValues& out) {
        out = travel::ItemValues{};
        if (id < 0 || id >= travel::MoveItem::ID_ITEM_ALL)
            return;
        const travel::tables::ItemRow& r = travel::tables::kItems[size_t(id)];
        out.stamina = r.stamina;
        out.charm = r.charm;
        out.kutikomi = r.kutikomi;
        out.weight = r.weight;
        out.upMag = {r.upStamina, r.upCharm, r.upKutikomi};
        out.reduceMag = {r.reduce, r.reduce, r.reduce};
    };
    trip.now = &AppData::GetNowTime;
    trip.placeName = &travel::MoveSellOccurence::GetPlaceName;

    util::LibLinks& lib = util::LibLinks::Get();
    lib.pushMessage = [](tovel::vanta::form::FormBase& form, const core::String& text) {
        form.Push(SubForm::MakeDialog(text));
    };
    // Real-time texts read the game's own zone; before the state there is none.
    lib.calendar = [](int64_t ms) {
        AppData* app = AppData::GetInstance();
        if (!app)
            throw core::InvalidOperationException(core::String(u"no game state for the calendar"));
        return app->GetCalendar(ms);
    };
    lib.gameSize = [] { return std::array<int32_t, 2>{240, 300}; };
    lib.drawTextLayout = [](Graphics& g, const core::String& text, int32_t x, int32_t y,
                            int32_t color, int32_t, int32_t anchor) {
        g.SetColor(color);
        g.DrawString(text, float(x), float(y), anchor);
    };

    UpdateLinks& update = UpdateLinks::Get();
    update.initAndroidMenuSelect = [] { WorldState::Get().nowAndroidMenuSelect_ = -1; };
    update.hideBadge = [](int32_t list, int32_t id) { UpdateLinks::HideBadge(list, id); };
    update.nowTime = &AppData::GetNowTime;
    update.startWorker = [](SubForm& window) {
        window.th_ = core::New<java::lang::JThread>(Ref<SubForm>(&window));
        window.th_->Start();
    };

    WindowLinks& windows = WindowLinks::Get();
    windows.clearNewBadges = &SubForm::ClearNewBadgesOf;
    windows.runWorker = [](SubForm& w) { w.RunWorker(); };
    windows.haveItem = [](int32_t id) { return StateLinks::Get().kindItem(id) > 0; };

    manage::ShopWindowLinks& shop = manage::ShopWindowLinks::Get();
    shop.openNamePanel = [](const core::String& label, const core::String& text, int32_t maxLength,
                            manage::ShopWindowLinks::Done done) {
        static Ref<panel::MainPanel> open;
        open = core::New<panel::MainPanel>(label, text, maxLength);
        open->Show(tovel::vanta::ui::Canvas::GetInstance(), std::move(done));
    };
    shop.removeShelf = [](int32_t slot) {
        GameForm* screen = GameForm::sceneOwner_;
        return screen && screen->RemoveShelf(slot);
    };
}

void InstallGame() {
    StateLinks& state = StateLinks::Get();
    state.soundIsPlaying = [](int32_t id) {
        const Ref<SoundBase> s = Sound(id);
        return s && s->GetState() == SoundBase::PLAYING;
    };
    state.soundPlay = [](int32_t id) {
        if (const Ref<SoundBase> s = Sound(id))
            SoundPlayer::GetInstance()->Play(s);
    };
    state.soundStop = [](int32_t id) {
        if (const Ref<SoundBase> s = Sound(id))
            SoundPlayer::GetInstance()->Stop(s);
    };
    state.drawCommonSeb = [](StateLinks::Graphics* g, float x, float y, int32_t seb,
                             int32_t frame) {
        const auto& com = AppData::Context().resCom_;
        if (g && com && seb >= 0 && seb < com->seb.size() && com->seb[seb])
            com->DrawSeb(*g, x, y, seb, frame);
    };
    state.drawNumImage = [](StateLinks::Graphics* g, int32_t seb, int64_t value, int32_t x,
                            int32_t y, int32_t anchor) {
        if (g)
            AppData::DrawNumImage(g, seb, value, x, y, anchor);
    };
    state.softLabel = [](int32_t key) -> core::String {
        if (key < 0 || key > 2)
            return core::String();
        return tovel::vanta::ui::Canvas::GetInstance()->GetSoftLabel(key);
    };
    state.keyPulse = &StateLinks::CanvasKeyPulse;
    // The surface manager with the game view, the keypad frame and the
    // banner: the game state sets it up when it is made.
    GameView::InstallDrawingLinks();

    util::LibLinks& lib = util::LibLinks::Get();
    lib.commonSprites = [](int32_t index) {
        const auto& com = AppData::Context().resCom_;
        if (!com || index < 0 || index >= com->seb.size())
            return util::SpriteSource{};
        return util::SpriteSource{com->seb[index].get(), &com->img};
    };

    MainLinks::Get().sound = &Sound;
    WindowLinks::Get().manualTexts = [] {
        AppData* app = AppData::GetInstance();
        return app ? app->manualTexts_ : core::JArray<core::String>();
    };

    // The real window class behind the form base's windows and dialogs.
    SubForm::InstallHooks();
    save::GameSave::Install();
    // Before the master pieces are made: the sweets' names are built of these.
    data::TalkString::InstallNamingWords();

    AppDataSetup& setup = AppData::DefaultSetup();
    setup.bootForm = [] { return Ref<tovel::vanta::form::FormBase>(core::New<BootForm>()); };
    setup.titleForm = [] { return Ref<tovel::vanta::form::FormBase>(core::New<TitleForm>()); };
    GameForm::Install(setup);
    making::MakingForm::Install(setup);
    travel::Trip::Install();
    // The production rules, also behind the new game's steps.
    making::Install();
    manage::InstallAwardWindowKinds();
    manage::InstallItemWindowKinds();
    manage::InstallClerkWindowKinds();
    manage::InstallShopWindowKinds();
    manage::InstallStaffWindowKinds();
    InstallWaitingKinds();
    floor::InstallFloor();
    InstallShopLayers();
    manage::ShopWindowLinks::Get().drawPerson = [](const Paint& g, floor::Human& p, int32_t x,
                                                   int32_t y) { p.Draw(g, x, y, 0); };
    // Set up on the loader thread ahead of their first use on the UI thread.
    BootLinks::Get().classLoad = [](std::vector<std::shared_ptr<void>>& objects) {
        objects.push_back(std::make_shared<Ref<SubForm>>(core::New<SubForm>()));
        objects.push_back(std::make_shared<Ref<floor::Human>>(core::New<floor::Human>()));
        objects.push_back(std::make_shared<Ref<panel::MainPanel>>(core::New<panel::MainPanel>()));
        objects.push_back(std::make_shared<tovel::vanta::ui::TextLayout>());
    };

    // The browser opens through the canvas, which checks the address; the
    // screenshot button and the server-time worker are the windows' own.
    using tovel::vanta::ui::Canvas;
    system::form::LanguageLinks::Get().openBrowser = [](const core::String& url) {
        return Canvas::OpenBrowser(url);
    };
    lib.openBrowser = [](const core::String& url) { return Canvas::OpenBrowser(url); };
    UpdateLinks::Get().openBrowser = [](const core::String& url) { Canvas::OpenBrowser(url); };
    WindowLinks::Get().onTouchScreenShot = [](SubForm& w, int32_t type) {
        w.OnTouchScreenShot(type);
    };
    WindowLinks::Get().initGetServerTime = [](SubForm& w) { w.InitGetServerTime(); };
    InstallHostAnswers();
}

}  // namespace

void InstallLayers() {
    InstallFramework();
    InstallGame();
}

}  // namespace game::main

namespace game::main {

GameMain::GameMain() = default;

GameMain::~GameMain() {
    if (IApplication::GetCurrentApp() == this)
        IApplication::Init(nullptr);
}

void GameMain::OnCreate() {
    state_ = AppData::Create(AppData::DefaultSetup());
    Main::OnCreate();
}

GameApplication::GameApplication() {
    InstallLayers();
    InstallWaiting();
    refused_ = !ReportLinks(CheckLinks(), stderr);
    main_ = std::make_unique<GameMain>();
}

void GameApplication::OnCreate(host::Host& host) {
    if (refused_) {
        host.RequestQuit();
        return;
    }
    Host().OnCreate(host);
}

GameApplication::~GameApplication() = default;

void GameApplication::OnQuit() {
    if (refused_)
        return;
    Host().OnQuit();
    // A worker may be waiting for the UI thread (this one): it is served
    // until every worker has stopped.
    std::atomic<bool> stopped{false};
    std::thread stopper([&stopped] {
        java::lang::JThread::StopAll();
        tovel::vanta::util::ThreadPool::Shutdown();
        stopped = true;
    });
    while (!stopped) {
        main_->ExecuteUIMethods();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    stopper.join();
}

}  // namespace game::main
