/*
 * Builds the windowless host's services from the options and drives an application through them
 * one frame at a time. Run does the creation steps once, then calls Frame, which takes in size
 * changes, input and permission answers, runs routines and updates, draws cameras and GUI, writes
 * queued screenshots and moves the clock. A quit request only sets a flag that Frame acts on after
 * its other steps, while Stop takes the same quit steps without a frame.
 */
#include "host/headless/HeadlessHost.h"

#include <filesystem>
#include <stdexcept>

#include "host/headless/AtomicFile.h"
#include "host/headless/FrameRoutines.h"
#include "host/soft/Png.h"

namespace host::headless {

namespace {

// Runs while opt_ is being initialised, so the folder is checked and swept before the stores
// declared after opt_ are constructed with paths inside it.
const HeadlessOptions& Checked(const HeadlessOptions& o) {
    if (o.dataPath.empty()) {
        throw std::invalid_argument("the headless host needs a data folder");
    }
    // Before anything reads the folder: what killed writers left is of no use.
    RemoveStaleTempFiles(o.dataPath);
    return o;
}

std::string CacheOf(const HeadlessOptions& o) {
    return o.cachePath.empty() ? o.dataPath + "/cache" : o.cachePath;
}

}  // namespace

Web& HeadlessHost::GetWeb() {
    if (!opt_.network)
        return web_;
    std::call_once(onlineOnce_, [this] { online_ = std::make_unique<net::CurlWeb>(opt_.net); });
    return *online_;
}

// Members are initialised in the header's order, whatever this list says: opt_ must stay ahead of
// all that reads it, the clocks ahead of clock_, and text_ ahead of gfx_. One of fixed_ and real_
// is null; clock_ points to the other.
HeadlessHost::HeadlessHost(Application& app, HeadlessOptions options)
    : app_(app),
      opt_(Checked(options)),
      fixed_(opt_.realClock ? nullptr : std::make_unique<FixedClock>(opt_.startMillis)),
      real_(opt_.realClock ? std::make_unique<RealClock>() : nullptr),
      clock_(fixed_ ? static_cast<Clock*>(fixed_.get()) : real_.get()),
      screen_(opt_.width, opt_.height, opt_.dpi, opt_.maxRenderTargetSize),
      gfx_(opt_.width, opt_.height, text_),
      cameras_(gfx_, *clock_),
      assets_(opt_.assetsPath),
      audio_(assets_, *clock_),
      files_(opt_.dataPath, CacheOf(opt_)),
      prefs_(opt_.dataPath + "/prefs.dat"),
      bytes_(opt_.dataPath + "/records"),
      device_(opt_.platform, opt_.dataPath) {
    gfx_.Layout().SetInput(&gui_);
    // The default fonts are the system's Japanese font; packaged fonts answer their paths.
    const std::string jp = soft::FreeTypeText::SystemJapaneseFontPath();
    if (!jp.empty()) {
        text_.RegisterFontFile("Fonts/default", jp);
        text_.RegisterFontFile("Fonts/default-ja", jp);
        text_.SetDefaultFont("Fonts/default");
    }
    std::error_code ec;
    if (!opt_.assetsPath.empty()) {
        // With ec, a missing Fonts folder gives an empty loop instead of an exception.
        // Fonts/title.ttf is registered as "Fonts/title"; the extension test is case-sensitive, so
        // title.TTF is passed over.
        for (const auto& e : std::filesystem::directory_iterator(opt_.assetsPath + "/Fonts", ec)) {
            const auto ext = e.path().extension().string();
            if (ext == ".ttf" || ext == ".otf" || ext == ".ttc") {
                text_.RegisterFontFile("Fonts/" + e.path().stem().string(), e.path().string());
            }
        }
    }
    gfx_.SetMaxRenderTargetSize(opt_.maxRenderTargetSize);
    device_.SetDeviceModel(opt_.deviceModel);
    device_.SetBattery(opt_.battery);
    device_.SetSystemBarHeight(opt_.statusBarHeight);
    // Zero or less becomes an empty string, the same answer GetParam gives for a key never set:
    // 240 gives "240", 0 gives "".
    const auto number = [](auto v) { return v > 0 ? std::to_string(v) : std::string(); };
    device_.SetParam("screen.appWidth", number(opt_.appWidth));
    device_.SetParam("screen.appHeight", number(opt_.appHeight));
    device_.SetParam("screen.scaleRatio", number(opt_.scaleRatio));
    device_.SetParam("screen.bannerHeight", number(opt_.bannerHeight));
    device_.SetParam("os.release", opt_.osRelease);
    Camera& main = cameras_.Main();
    main.SetOrthographicSize(float(opt_.height) / 2);
    main.SetPosition({float(opt_.width) / 2, float(opt_.height) / 2, -10});
    main.SetClear(CameraClear::SolidColor, {0, 0, 0, 1});
    // Only queues the path; Frame writes the file after the GUI pass, so the picture includes it.
    device_.SetScreenshotWriter([this](const std::string& p) { screenshots_.push_back(p); });
}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::AddFrameRoutine(std::function<bool()> routine) {
    if (routine) {
        routines_.push_back(std::move(routine));
    }
}

void HeadlessHost::AddLateFrameRoutine(std::function<bool()> routine) {
    if (routine) {
        lateRoutines_.push_back(std::move(routine));
    }
}

void HeadlessHost::SetFocus(bool focused) {
    app_.OnFocus(focused);
}

void HeadlessHost::SetPause(bool paused) {
    app_.OnPause(paused);
}

bool HeadlessHost::RequestClose() {
    return app_.OnCloseRequest();
}

bool HeadlessHost::RequestTerminate() {
    return app_.OnTerminateRequest();
}

int HeadlessHost::Run(int frames) {
    if (!started_) {
        started_ = true;
        app_.OnCreate(*this);
        app_.OnStart();
        // Taken after OnStart, so that slow creation does not count as lateness in the first paced
        // frame.
        nextFrameAt_ = clock_->SecondsSinceStart();
    }
    int run = 0;
    while (run < frames && !quit_) {
        Frame();
        ++run;
    }
    return run;
}

void HeadlessHost::Stop() {
    if (!started_ || quit_) {
        return;
    }
    // Set before OnQuit, so a Stop called from there returns at once; saving comes last to include
    // preferences the quit step changes.
    quit_ = true;
    playing_ = false;
    app_.OnQuit();
    prefs_.Save();
}

void HeadlessHost::Gui(GuiEventType type) {
    event_ = type;
    app_.OnGui(type);
    event_ = GuiEventType::Repaint;
}

void HeadlessHost::Frame() {
    playing_ = true;
    if (screen_.Tick()) {
        gfx_.ResizeScreen(screen_.Width(), screen_.Height());
    }
    input_.BeginFrame(script_, frame_, clock_->SecondsSinceStart());
    device_.DeliverPermissionAnswers();
    gfx_.ResetDrawCallCount();

    // Both calls can share one spare list because RunFrameRoutines leaves it empty and the first
    // has ended before the second starts.
    RunFrameRoutines(routines_, spareRoutines_);
    app_.OnUpdate();
    app_.OnLateUpdate();
    RunFrameRoutines(lateRoutines_, spareRoutines_);
    app_.OnBeforeRender();
    cameras_.RenderAll();

    // The GUI draws over the cameras, on the screen, in pixels.
    gfx_.SetRenderTarget(nullptr);
    gfx_.LoadPixelMatrix();
    GuiEventType pointer;
    if (input_.PointerEvent(pointer)) {
        Gui(pointer);
    }
    if (input_.KeyChanged()) {
        Gui(GuiEventType::Other);
    }
    Gui(GuiEventType::Repaint);

    for (const std::string& path : screenshots_) {
        SaveFramePng(path);
    }
    screenshots_.clear();
    ++frame_;

    // Frame pacing: virtual time moves by one frame; real time waits for it.
    const int fps = screen_.TargetFrameRate() > 0 ? screen_.TargetFrameRate() : 30;
    if (fixed_) {
        // Integer division: at 30 frames a second the step is 33333, the remainder being dropped.
        fixed_->Advance(1000000 / fps);
    } else if (opt_.pace) {
        // The deadline grows from the last deadline, not from now, so a sleep cut to whole
        // milliseconds (0.0127 s gives 12) adds no lasting drift.
        nextFrameAt_ += 1.0 / fps;
        const double wait = nextFrameAt_ - clock_->SecondsSinceStart();
        if (wait > 0) {
            clock_->SleepMillis(int64_t(wait * 1000));
        } else {
            nextFrameAt_ = clock_->SecondsSinceStart();  // behind: no catching up here
        }
    }

    // Checked last, so the frame in which the quit was asked for is still drawn and counted; quit_
    // then ends Run's loop.
    if (quitRequested_) {
        quit_ = true;
        playing_ = false;
        app_.OnQuit();
        prefs_.Save();
    }
}

void HeadlessHost::SaveFramePng(const std::string& path, int scale) const {
    const int w = gfx_.Screen().Width();
    const int h = gfx_.Screen().Height();
    const auto& pixels = gfx_.Screen().surface().pixels;
    if (scale < 1 || scale > 8)
        throw std::invalid_argument("a frame's scale is 1 to 8");
    if (scale == 1) {
        WriteFileAtomic(path, soft::EncodePng(w, h, pixels));
        return;
    }
    std::vector<uint32_t> big(size_t(w) * scale * h * scale);
    for (int y = 0; y < h * scale; ++y) {
        // Each source pixel is repeated by integer division: at scale 3, x from 0 to 5 reads
        // columns 0, 0, 0, 1, 1, 1, and rows repeat likewise.
        const uint32_t* src = pixels.data() + size_t(y / scale) * w;
        uint32_t* dst = big.data() + size_t(y) * w * scale;
        for (int x = 0; x < w * scale; ++x)
            dst[x] = src[x / scale];
    }
    WriteFileAtomic(path, soft::EncodePng(w * scale, h * scale, big));
}

}  // namespace host::headless
