// The application object: construction, the current object, and the
// per-frame steps (update, late update, before render, GUI).

#include "framework/app/IApplication.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "framework/app/CommonControl.h"
#include "framework/app/FormManagerAppLink.h"
#include "framework/app/Handler.h"
#include "framework/app/PluginLink.h"
#include "framework/core/Hooks.h"
#include "framework/core/HostContext.h"
#include "framework/core/IntMath.h"
#include "framework/core/JNumber.h"
#include "framework/core/JSystem.h"
#include "framework/core/Log.h"
#include "framework/core/StringUtil.h"
#include "host/api/Host.h"

namespace tovel::vanta::ui {

using core::Ref;
using core::String;
using java::lang::JSystem;
using tovel::common::cfg::Config;
using tovel::vanta::util::DisplayMetrics;
using tovel::vanta::util::Log;

std::atomic<IApplication*> IApplication::instance_{nullptr};
String IApplication::platform_;

namespace {

AppHooks& H() {
    return AppHooks::Get();
}

// Stands for "not set"; it equals nothing, itself included, so it has to be tested with isnan.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A profiler sample around a scope; the profiler's own failures are dropped.
class Sample {
  public:
    explicit Sample(const String& name) { H().profilerBeginSample(name); }
    ~Sample() {
        // A destructor is noexcept by default, so an exception that left it would end the process.
        try {
            H().profilerEndSample();
        } catch (...) {
        }
    }
};

bool IsPointerEvent(host::GuiEventType e) {
    return e == host::GuiEventType::MouseDown || e == host::GuiEventType::MouseUp ||
           e == host::GuiEventType::MouseDrag;
}

}  // namespace

// updated_ starts as an empty list rather than null, so adding, removing and raising can
// dereference it without a check.
IApplication::IApplication()
    : handler_(std::make_unique<Handler>()),
      updated_(std::make_shared<const std::vector<EventHandler>>()),
      fixedScaleRatio_(kNaN),
      resolutionScaleMax_(kNaN),
      commonControl_(core::New<CommonControl>()),
      GetViewport_result(2) {}

IApplication::~IApplication() {
    // The handler goes first: its thread queues tasks on the current application, so it must have
    // ended while this object's queues still exist.
    handler_.reset();
    Ref<java::lang::JThread> async;
    {
        // Only the reference is copied under the lock; the wait happens outside it, so the thread
        // can still take the lock on its way out.
        std::lock_guard g(asyncConnectLock_);
        async = asyncConnectJoin_;
    }
    if (async)
        async->AwaitEnd();
    FailPendingTasks();
    // compare_exchange overwrites its first argument when it fails, hence the local copy. If
    // another application has become current, both it and its clock are left alone.
    IApplication* self = this;
    if (instance_.compare_exchange_strong(self, nullptr)) {
        if (installedClock_)
            JSystem::ResetClockSource();
    }
    // The context is cleared only while it still points to this object's host, so a newer host
    // stays in place.
    if (host_ && core::HostContext::Get() == host_)
        core::HostContext::Set(nullptr);
}

void IApplication::InstallHooks() {
    InstallCoreHooks();
    H().formManager = &RunningFormManagerLink;
}

// Passing null clears the current application; the hooks stay installed and then use their
// fallbacks.
void IApplication::Init(IApplication* app) {
    instance_.store(app);
    if (app)
        app->InstallCoreHooks();
}

IApplication* IApplication::GetCurrentApp() noexcept {
    return instance_.load();
}

int32_t IApplication::TotalFrames() {
    IApplication* app = GetCurrentApp();
    return app ? app->GetTotalFrames() : 0;
}

// The core library reaches the application and its host through these; each
// falls back to the core default when there is no application or host.
// Wrapped once per set of defaults: creating the application again finds its
// own wrappers in place, which already follow whichever application is current.
void IApplication::InstallCoreHooks() {
    static std::atomic<uint64_t> installedFor{0};
    // The 1 added keeps the first generation apart from the initial 0 of installedFor. At
    // generation 0 the first call stores 1 and goes on; the second gets 1 back and returns.
    // Without this check each call would wrap the previous wrappers once more. The exchange also
    // lets just one of two simultaneous callers through.
    const uint64_t generation = core::Hooks::Generation() + 1;
    if (installedFor.exchange(generation, std::memory_order_acq_rel) == generation)
        return;
    core::Hooks& h = core::Hooks::Get();
    // The earlier hook is captured by value, so the wrapper keeps its fallback after the slot is
    // overwritten. The application is looked up at each call and not captured, which lets the
    // wrapper outlive any one application.
    auto prevRun = h.runOnUiThread;
    h.runOnUiThread = [prevRun](const core::Hooks::Task& task) {
        if (IApplication* app = GetCurrentApp())
            app->RunOnUiThread(task, true);
        else
            prevRun(task);
    };
    h.getProperty = [](const String& key) { return IApplication::GetProperty(key); };
    auto prevScale = h.resolutionScaleRatio;
    h.resolutionScaleRatio = [prevScale] {
        IApplication* app = GetCurrentApp();
        return app ? app->GetResolutionScaleRatio() : prevScale();
    };
    auto prevWidth = h.screenWidth;
    h.screenWidth = [prevWidth] {
        host::Host* host = core::HostContext::Get();
        return host ? int32_t(host->GetScreen().Width()) : prevWidth();
    };
    auto prevHeight = h.screenHeight;
    h.screenHeight = [prevHeight] {
        host::Host* host = core::HostContext::Get();
        return host ? int32_t(host->GetScreen().Height()) : prevHeight();
    };
    auto prevFull = h.isFullscreen;
    h.isFullscreen = [prevFull] {
        host::Host* host = core::HostContext::Get();
        return host ? host->GetScreen().Fullscreen() : prevFull();
    };
    auto prevModel = h.deviceModel;
    h.deviceModel = [prevModel] {
        host::Host* host = core::HostContext::Get();
        return host ? String::FromUtf8(host->GetDevice().DeviceModel()) : prevModel();
    };
    auto prevLog = h.debugLog;
    h.debugLog = [prevLog](const String& line) {
        if (host::Host* host = core::HostContext::Get())
            host->GetDevice().DebugLog(line.IsNull() ? "null" : line.ToUtf8());
        else
            prevLog(line);
    };
    auto prevGetPref = h.getPrefString;
    h.getPrefString = [prevGetPref](const String& key, const String& def) {
        host::Host* host = core::HostContext::Get();
        if (!host || key.IsNull())
            return prevGetPref(key, def);
        host::Preferences& p = host->GetPreferences();
        const std::string k = key.ToUtf8();
        // Has separates a stored empty string from a missing key: the first is returned as stored,
        // the second gives def.
        return p.Has(k) ? String::FromUtf8(p.GetString(k, "")) : def;
    };
    auto prevSetPref = h.setPrefString;
    h.setPrefString = [prevSetPref](const String& key, const String& value) {
        host::Host* host = core::HostContext::Get();
        if (!host || key.IsNull())
            return prevSetPref(key, value);
        // A null value is stored as an empty string, so the key exists afterwards and a later read
        // no longer yields its default.
        host->GetPreferences().SetString(key.ToUtf8(), value.IsNull() ? "" : value.ToUtf8());
    };
    auto prevShot = h.captureScreenshot;
    h.captureScreenshot = [prevShot](const String& path) {
        if (host::Host* host = core::HostContext::Get())
            host->GetDevice().CaptureScreenshot(path.ToUtf8());
        else
            prevShot(path);
    };
    // No editor on our hosts keeps settings of its own.
    h.userAppDataFolder = [] { return String(); };
    h.commonControlToId = [](const Ref<core::Object>& obj) {
        IApplication* app = GetCurrentApp();
        Ref<CommonControl> cc = app ? app->GetCommonControl() : nullptr;
        return cc ? cc->ToId(obj) : int32_t(-1);
    };
    h.commonControlFromId = [](int32_t id) {
        IApplication* app = GetCurrentApp();
        Ref<CommonControl> cc = app ? app->GetCommonControl() : nullptr;
        return cc ? cc->FromId(id) : Ref<core::Object>();
    };
}

bool IApplication::DevelopmentHost() const {
    return Config::VANTA_EDITOR ||
           (host_ && host_->GetDevice().GetPlatform() == host::Platform::Editor);
}

int64_t IApplication::Now() const {
    return JSystem::CurrentTimeMillis();
}

int32_t IApplication::ScreenWidth() const {
    return host_ ? host_->GetScreen().Width() : 0;
}

int32_t IApplication::ScreenHeight() const {
    return host_ ? host_->GetScreen().Height() : 0;
}

// Sets the camera by the current screen size: 1920 x 1080 gives a size of 540 and a centre of
// (960, 540). The halves are integer divisions, so a height of 1081 also gives 540. The depth is
// kept.
void IApplication::CenterCamera() {
    if (!host_)
        return;
    host::Camera& cam = host_->GetCameras().Main();
    const int32_t w = ScreenWidth();
    const int32_t h = ScreenHeight();
    cam.SetOrthographicSize(float(h / 2));
    const host::Vec3 p = cam.Position();
    cam.SetPosition({float(w / 2), float(h / 2), p.z});
}

void IApplication::AskHostToQuit() {
    if (host_)
        host_->RequestQuit();
}

FormManagerLink* IApplication::GetFormManager() {
    return H().formManager();
}

// rendering_ is set only within GuiStep, so drawing outside the frame has to be asked of the hook.
bool IApplication::IsRendering() const {
    return rendering_ || H().isOffscreenRendering();
}

void IApplication::SetOpenBrowsing(bool open) noexcept {
    openBrowsing_ = open;
}

// ---- the Updated event ----

void IApplication::AddUpdated(const EventHandler& handler) {
    std::lock_guard g(updatedLock_);
    // Changes go into a copy that then replaces the list; a published list is never altered.
    // RaiseUpdated can therefore walk its snapshot without the lock, and a handler may add or
    // remove handlers meanwhile, with effect from the next raise.
    auto next = std::make_shared<std::vector<EventHandler>>(*updated_);
    next->push_back(handler);
    updated_ = std::move(next);
}

void IApplication::RemoveUpdated(const EventHandler& handler) {
    std::lock_guard g(updatedLock_);
    auto next = std::make_shared<std::vector<EventHandler>>(*updated_);
    // Takes out the first match only, so a handler added twice stays registered once. An unknown
    // handler leaves the list as it is.
    auto it = std::find(next->begin(), next->end(), handler);
    if (it == next->end())
        return;
    next->erase(it);
    updated_ = std::move(next);
}

// Calls RemoveUpdated once for each repeated entry. As that takes the first match, the last
// occurrence survives: A, B, A, A becomes B, A, A and then B, A, so B now runs before A.
void IApplication::RemoveDuplicateEvents(const std::vector<EventHandler>& list) {
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (list[j] == list[i]) {
                RemoveUpdated(list[i]);
                break;
            }
}

void IApplication::RaiseUpdated() {
    HandlerList list;
    {
        std::lock_guard g(updatedLock_);
        list = updated_;
    }
    // Called without updatedLock_, which RemoveUpdated takes itself and which is not recursive.
    // The list is fetched again afterwards because the first snapshot still holds the duplicates.
    RemoveDuplicateEvents(*list);
    {
        std::lock_guard g(updatedLock_);
        list = updated_;
    }
    for (const EventHandler& h : *list)
        h.method(h.target, this);
}

// ---- termination check and resolution ----

bool IApplication::TerminateCheck() {
    FormManagerLink* fm = GetFormManager();
    if ((fm && fm->GetFormsNum() > 0) || delayQuitFrames_ > 0)
        return false;
    Terminate();
    // When a browser was opened in this very frame the quit is put off, and UpdateBody counts the
    // frames down.
    if (GetTotalFrames() == H().canvasLastOpenBrowserFrame())
        delayQuitFrames_ = 3;
    else
        AskHostToQuit();
    return true;
}

// Takes a percentage of the full screen size and starts a change that UpdateResolution completes.
// resolutionScaleRatio_ keeps the old value until then, because the full size is worked out from
// it.
void IApplication::SetResolutionScaleRatio(float scaleRatio) {
    float r = scaleRatio;
    if (!std::isnan(resolutionScaleMax_))
        r = std::min(r, resolutionScaleMax_);
    // While a change is pending the request is compared with its goal. Repeating it does nothing,
    // yet asking for the old ratio again still counts as a change.
    const float target = changeResolution_ ? changeResolutionScaleRatio_ : resolutionScaleRatio_;
    if (r == target)
        return;
    changeResolution_ = true;
    changeResolutionScaleRatio_ = r;
    // A 960 x 540 screen at 50 percent gives a full size of 1920 x 1080; a request for 75 then
    // yields 1440 x 810. The added 0.01 lifts a product that rounding left just under a whole
    // number.
    const float fullW = float(ScreenWidth()) * 100.0f / resolutionScaleRatio_;
    const float fullH = float(ScreenHeight()) * 100.0f / resolutionScaleRatio_;
    changeResolutionWidth_ = core::FloatToInt(r * fullW / 100.0f + 0.01f);
    changeResolutionHeight_ = core::FloatToInt(r * fullH / 100.0f + 0.01f);
    RunOnUiThread(Procedure([this] {
                      if (host_) {
                          host::Screen& s = host_->GetScreen();
                          s.SetResolution(changeResolutionWidth_, changeResolutionHeight_,
                                          s.Fullscreen());
                      }
                      UpdateResolution();
                  }),
                  true);
}

// Polled from the update, late-update and GUI steps, since the host may apply a new size later
// than it was asked. The change stays pending until both dimensions match exactly.
void IApplication::UpdateResolution() {
    AppHooks::Plugin().UpdateAppSize();
    if (!changeResolution_ || ScreenWidth() != changeResolutionWidth_ ||
        ScreenHeight() != changeResolutionHeight_)
        return;
    // Stored before the calls below, so that whatever asks for the ratio during them gets the new
    // one.
    resolutionScaleRatio_ = changeResolutionScaleRatio_;
    DisplayMetrics::Update();
    AppHooks::Plugin().ResetResolution();
    CenterCamera();
    // GuiStep uses this up one GUI event at a time, so it counts events and not frames.
    resolutionChangedWait_ = 10;
    changeResolution_ = false;
}

// ---- update step ----

void IApplication::UpdateStep() {
    H().profilerFrameUpdate();
    // Stays false when UpdateBody leaves early, which skips the closing termination check. The
    // inner scope ends the profiler sample before that check.
    bool completed = false;
    {
        Sample sample(String(u"Update"));
        completed = UpdateBody();
    }
    if (completed)
        TerminateCheck();
}

bool IApplication::UpdateBody() {
    // Start of the frame's time budget, which FastLoader measures against.
    measureCPUTime_ = Now();

    const int32_t screenHeight = ScreenHeight();
    // Zero means no height has been recorded yet, so the first reading does not count as a change.
    if (lastScreenHeight_ == 0)
        lastScreenHeight_ = screenHeight;
    // Only a height change during the first frames turns the touch offset on; later ones are
    // neither acted on nor recorded.
    if (lastScreenHeight_ != screenHeight && TotalFrames() <= 19) {
        touchOffset_ = true;
        lastScreenHeight_ = screenHeight;
    }

    if (updateAdvertisingId_) {
        // The unsigned cast lets one comparison cover negative states: -1 becomes 4294967295 and
        // the polling goes on. Only 0 and 1 end it.
        const uint32_t state = uint32_t(AppHooks::Plugin().CheckAdvertisingId());
        if (state <= 1) {
            advertisingId_ = AppHooks::Plugin().GetAdvertisingId();
            updateAdvertisingId_ = false;
        }
    }

    // From 3, two update steps count down to 1 and the third asks the host to quit. The counter
    // stays at 1, so any further step asks again and no game code runs.
    if (delayQuitFrames_ >= 2) {
        --delayQuitFrames_;
        return false;
    }
    if (delayQuitFrames_ == 1) {
        AskHostToQuit();
        return false;
    }
    if (TerminateCheck())
        return false;
    if (Config::DEBUG && host_ && host_->GetInput().KeyDown(host::KeyCode::Q))
        H().setTranslateEnable(!H().getTranslateEnable());
    // A paused development host stops before the frame is counted, but after the termination
    // checks, so it can still quit.
    if (DevelopmentHost() && isPause_)
        return false;
    H().resetAsyncImageBudget();
    UpdateResolution();
    // Relaxed order is enough because other threads read the number alone and no other data is
    // published through it.
    totalFrames_.fetch_add(1, std::memory_order_relaxed);
    commonFramesUpdate_ = true;

    const int64_t t0 = Now();
    update_ = true;
    // Clears update_ even if an exception leaves GameSection; the plain assignment below covers
    // the normal path before the time is taken.
    struct ClearUpdate {
        bool& flag;
        ~ClearUpdate() { flag = false; }
    } clear{update_};
    // Refreshes the metrics at most about once a second. The time this takes counts towards
    // updateTime_, as t0 was read before.
    if (t0 - lastUpdateDisplayMetrics_ > 1000 && !H().isFepPanelCurrent()) {
        DisplayMetrics::Update();
        lastUpdateDisplayMetrics_ = Now();
    }
    GameSection();
    update_ = false;
    updateTime_ = Now() - t0;
    return true;
}

// Queued UI tasks run before update tasks, and both before OnUpdate, so the game sees their
// effects in the same frame. An exception skips the rest of the try block: if OnUpdate throws,
// Updated is not raised. Step routines lie outside it and still resume once Error returns.
void IApplication::GameSection() {
    try {
        H().soundUpdateJingle();
        ExecuteUIMethods();
        ExecuteUpdateMethods();
        OnUpdate();
        RaiseUpdated();
    } catch (...) {
        Error(std::current_exception());
    }
    ResumeStepRoutines();
}

// ---- late update and before render ----

void IApplication::LateUpdateStep() {
    if (TerminateCheck())
        return;
    UpdateResolution();
    ExecuteUIMethods();
    // Checked again because a task that has just run may have closed the last form.
    if (TerminateCheck())
        return;
    if (DevelopmentHost() && host_) {
        FormManagerLink* fm = GetFormManager();
        if (fm && fm->IsPause() && host_->GetInput().KeyDown(host::KeyCode::KeypadPlus))
            fm->FrameAdvance();
    }
}

void IApplication::BeforeRenderStep() {
    // AfterDrawing subtracts this, so the render time spans from here to the end of drawing.
    renderBeginTime_ = Now();
}

// ---- GUI step ----

void IApplication::GuiStep(host::GuiEventType event) {
    if (TerminateCheck())
        return;
    UpdateResolution();
    // After a resolution change these events are swallowed whole: no tasks, input or drawing.
    if (resolutionChangedWait_ >= 1) {
        --resolutionChangedWait_;
        return;
    }
    if (changeResolution_)
        return;
    {
        rendering_ = true;
        // Resets the flag on the early return below and on exceptions, so IsRendering cannot stay
        // true after the step.
        struct ClearRendering {
            bool& flag;
            ~ClearRendering() { flag = false; }
        } clear{rendering_};
        ExecuteUIMethods();
        // UpdateGUI returns true when the box ended in this call, so guiOpen holds only while it
        // remains open. In that state canvas input is skipped and drawing follows on every event
        // type, not just on Repaint.
        const bool guiOpen = guiMode_ != GUI_MODE_NONE && !UpdateGUI();
        if (!guiOpen) {
            H().canvasCheckTouchCancel();
            if (IsPointerEvent(event))
                H().canvasInputUpdate();
            // Other events end here once the input is handled. termination_ is tested because a
            // task or input handler may have ended the application.
            if (event != host::GuiEventType::Repaint || termination_)
                return;
        }
        DrawSection();
    }
    // Outside the block, so rendering_ is already false here; events that returned early do not
    // reach it and leave the render time alone.
    AfterDrawing();
}

void IApplication::DrawSection() {
    Sample sample(String(u"OnDraw"));
    // The exception is held back so that endGuiGroup runs after a failed draw too. If both throw,
    // the one from drawing is kept, as it came first.
    std::exception_ptr failure;
    try {
        if (commonFramesUpdate_)
            H().sebThisFrameRenderAnimation();
        H().sebResetThisFrameRender();
        H().initGuiGroup();
        OnDraw();
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        H().endGuiGroup();
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
    }
    // Once termination has begun, a drawing failure is dropped instead of starting the error path
    // again.
    if (!failure || termination_)
        return;
    Error(failure);
    if (FormManagerLink* fm = GetFormManager())
        fm->RemoveAllForms();
}

void IApplication::AfterDrawing() {
    if (Config::GUI_INPUTPANEL)
        DrawGUI();
    // Taken before the logs and the fast loader, so their cost is not counted as render time.
    renderTime_ = Now() - renderBeginTime_;
    if (Log::IsLoggingDrawCall)
        LogDrawCalls();
    if (Log::IsLoggingMesh)
        LogMeshes();
    // Comes last because it spends what is left of the frame's time.
    if (Config::FAST_LOADER)
        FastLoader();
}

void IApplication::LogDrawCalls() {
    const std::map<String, int32_t>& calls = Log::EndLogDrawCall();
    // Summed in a pass of its own because the total is printed ahead of the entries.
    int64_t sum = 0;
    for (const auto& [name, count] : calls)
        sum += count;
    core::StringBuilder sb;
    sb.Append(u"========== DrawCallLog ==========\ncalls [").Append(sum).Append(u"]");
    for (const auto& [name, count] : calls) {
        sb.Append(u"\n[")
            .Append(tovel::vanta::util::StringUtil::FormatString(count, 2))
            .Append(u"] ")
            .Append(name);
    }
    Log::Info(sb.ToString(), nullptr);
}

// By whole steps of Z * 10000 rather than by a truncated difference: the
// steps give a strict weak order (which stable_sort needs) for every float,
// NaN and infinities included.
void IApplication::SortMeshLog(std::vector<Log::MeshLog>& meshes) {
    // Z values 0.12345 and 0.12341 both fall in step 1234 and keep their order, while 0.12365 in
    // step 1236 comes before them.
    auto step = [](float z) { return std::floor(double(z) * 10000.0); };
    std::stable_sort(meshes.begin(), meshes.end(),
                     [&](const Log::MeshLog& a, const Log::MeshLog& b) {
                         // A number goes before a NaN, and two NaNs count as equal; step is thus
                         // never compared on a NaN.
                         if (std::isnan(a.Z) || std::isnan(b.Z))
                             return !std::isnan(a.Z) && std::isnan(b.Z);
                         return step(a.Z) > step(b.Z);
                     });
}

void IApplication::LogMeshes() {
    std::vector<Log::MeshLog> meshes = Log::EndLogMesh();
    SortMeshLog(meshes);
    core::StringBuilder sb;
    sb.Append(u"========== Mesh ==========");
    auto number = [](float v) { return java::lang::JFloat::ToString(v); };
    for (size_t i = 0; i < meshes.size();) {
        const Log::MeshLog& head = meshes[i];
        sb.Append(u"\n[").Append(number(head.Z)).Append(u"] ").Append(head.Image).Append(u" ");
        size_t j = i;
        for (; j < meshes.size() && meshes[j].Image == head.Image && meshes[j].Z == head.Z; ++j)
            sb.Append(u"(")
                .Append(number(meshes[j].X))
                .Append(u",")
                .Append(number(meshes[j].Y))
                .Append(u")");
        i = j;
    }
    Log::Info(sb.ToString(), nullptr);
}

// Uses the rest of the frame to run queued UI tasks, so that loading work advances faster. Without
// a form manager or a positive target rate it does nothing.
void IApplication::FastLoader() {
    FormManagerLink* fm = GetFormManager();
    const int32_t fps = fm ? fm->GetTargetFps() : 0;
    if (fps <= 0)
        return;
    // At 60 frames per second the budget is 16 ms and half is 8, both cut to whole milliseconds.
    const int64_t budget = int64_t(1000.0 / double(fps));
    const int64_t half = budget / 2;
    int64_t lastWork = Now();
    // Measured from the start of the update step, so time already spent on updating and drawing
    // shortens the loop, possibly to nothing. A task that is running is not interrupted at the
    // limit.
    while (Now() - measureCPUTime_ < budget) {
        if (ExecuteUIMethods() > 0) {
            lastWork = Now();
        } else {
            // Half a budget without any task ends the wait early; each executed task starts that
            // period again.
            if (Now() - lastWork >= half)
                break;
            // Lets time pass on a virtual clock too, so the loop ends.
            SleepMillis(1);
        }
    }
}

}  // namespace tovel::vanta::ui
