/*
 * Runs an application in an SDL window: window events become the framework's input, and each
 * finished frame is copied into the window's surface at the scale that fits. Open starts SDL,
 * builds the host, then opens the window and the sound; Run repeats Frame until a quit is asked
 * for and then saves. Within Frame the order is events, termination, resize, update, cameras, GUI,
 * window, pictures, sound. Signals are only counted and picked up by the next frame. The device's
 * dialogs block inside that frame, while its screenshots are queued for the end of it.
 */
#include "host/desktop/DesktopHost.h"

#include <SDL.h>
#include <dlfcn.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "host/desktop/Folders.h"
#include "host/desktop/UrlOpener.h"
#include "host/headless/AtomicFile.h"
#include "host/headless/FrameRoutines.h"

namespace host::desktop {

namespace {

// Signals counted, not acted on: the UI thread hands each to the application
// between frames, so a save under way is never cut.
std::atomic<unsigned> signals{0};

// Only adds one, since very little is allowed inside a signal handler: no logging, no allocation,
// no locks.
extern "C" void OnTerminationSignal(int) {
    signals.fetch_add(1, std::memory_order_relaxed);
}

// SDL key codes to the host's; F1 to F4 press the soft keys' codes.
KeyCode MapKey(SDL_Keycode k) {
    // Relies on the digits being consecutive in both sets: SDLK_5 becomes Alpha0 + 5.
    if (k >= SDLK_0 && k <= SDLK_9) {
        return KeyCode(int(KeyCode::Alpha0) + (k - SDLK_0));
    }
    // SDL numbers the keypad 1 to 9 and then 0, so Keypad0 cannot join this range and has its own
    // case below.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) {
        return KeyCode(int(KeyCode::Keypad1) + (k - SDLK_KP_1));
    }
    switch (k) {
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_HASH:
            return KeyCode::Hash;
        case SDLK_ASTERISK:
            return KeyCode::Asterisk;
        case SDLK_a:
            return KeyCode::A;
        case SDLK_d:
            return KeyCode::D;
        case SDLK_m:
            return KeyCode::M;
        case SDLK_q:
            return KeyCode::Q;
        case SDLK_s:
            return KeyCode::S;
        case SDLK_w:
            return KeyCode::W;
        case SDLK_x:
            return KeyCode::X;
        case SDLK_z:
            return KeyCode::Z;
        case SDLK_KP_DIVIDE:
            return KeyCode::KeypadDivide;
        case SDLK_KP_MULTIPLY:
            return KeyCode::KeypadMultiply;
        case SDLK_KP_MINUS:
            return KeyCode::KeypadMinus;
        case SDLK_KP_PLUS:
            return KeyCode::KeypadPlus;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_F6:
            return KeyCode::F6;
        case SDLK_F11:
        case SDLK_F3:
            return KeyCode::F11;
        case SDLK_F12:
        case SDLK_F4:
            return KeyCode::F12;
        case SDLK_RSHIFT:
        case SDLK_F2:
            return KeyCode::RightShift;
        case SDLK_LSHIFT:
        case SDLK_F1:
            return KeyCode::LeftShift;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        // HandleEvent drops None, so keys not listed here never reach the application.
        default:
            return KeyCode::None;
    }
}

std::string CacheOf(const DesktopOptions& o) {
    return o.cachePath.empty() ? o.dataPath + "/cache" : o.cachePath;
}

// Passes the options through while the host is being constructed, so an empty data folder throws
// before any store is opened in it, and old temporary files are cleared before this run writes its
// own.
const DesktopOptions& Checked(const DesktopOptions& o) {
    if (o.dataPath.empty()) {
        throw std::invalid_argument("the desktop host needs a data folder");
    }
    headless::RemoveStaleTempFiles(o.dataPath);
    return o;
}

}  // namespace

// Call this before the host runs. It sets the count back to 0, and TakeTermination looks for any
// difference from the count it last took, so a reset in the middle of a run would read as a new
// signal.
void InstallTerminationSignals() {
    signals = 0;
    struct sigaction a {};
    a.sa_handler = OnTerminationSignal;
    sigemptyset(&a.sa_mask);
    a.sa_flags = SA_RESTART;  // a write under way goes on
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(sig, &a, nullptr);
    }
}

// A running total and not a flag; reading it does not clear it. The reader remembers the last
// value it acted on.
unsigned TerminationSignals() {
    return signals.load(std::memory_order_relaxed);
}

// ---- screen ----

void DesktopScreen::SetResolution(int width, int height, bool fullscreen) {
    // The application's flag is the phone's (its status bar hidden, as the game's
    // layout sets it); the window's full screen is the player's (Alt+Enter).
    fullscreen_ = fullscreen;
    // Sizes outside 1 to 4096 and the current size are ignored. A further accepted request
    // replaces the pending one and starts the wait again.
    if (width > 0 && height > 0 && width <= 4096 && height <= 4096 &&
        (width != w_ || height != h_)) {
        pendingW_ = width;
        pendingH_ = height;
        pendingFrames_ = 2;  // reported some frames later, as a phone does
    }
}

// Called once a frame; true means that the new size has just taken effect. After a request the
// counter goes 2, 1, 0: the first call returns false and the second applies the size. At -1
// nothing is pending, and the test returns before it counts further down.
bool DesktopScreen::Tick() {
    if (pendingFrames_ < 0 || --pendingFrames_ > 0) {
        return false;
    }
    pendingFrames_ = -1;
    w_ = pendingW_;
    h_ = pendingH_;
    return true;
}

// ---- device ----

void DesktopDevice::DebugLog(const std::string& line) {
    host_.Log(line);
}

// Blocks the calling frame until the dialog is answered. The result is the answer attached to the
// chosen button, not its position.
int DesktopDevice::ShowDialog(int type, const std::string& title, const std::string& message,
                              const std::vector<std::string>& buttons) {
    return host_.RunMessage(title, message, ButtonsFor(type, buttons));
}

// There is no toast in the window: the text goes to the log and the duration is ignored.
void DesktopDevice::ShowToast(const std::string& text, int) {
    host_.Log(text);
}

FepResult DesktopDevice::AskText(const TextAsk& ask) {
    // Any mode other than 0 and 1 is taken as kana, unknown values included.
    const InputMode mode = ask.mode == 0   ? InputMode::Numeric
                           : ask.mode == 1 ? InputMode::Alphabetic
                                           : InputMode::Kana;
    return host_.RunTextInput(ask, mode);
}

LanguageAnswer DesktopDevice::AskLanguage(const LanguageAsk& ask) {
    // Backing out (or an empty list) chooses nothing, as on the phone.
    const int chosen = host_.RunList("言語", ask.names, ask.index);
    if (chosen < 0) {
        return {};
    }
    return {chosen, ""};
}

// Looks only at this machine's interfaces: one that is up, running, has an address and is not
// loopback is enough. It sends nothing, so true does not promise that a server answers.
bool DesktopDevice::IsNetworkReachable() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return true;  // unknown: let the request itself tell
    bool up = false;
    // Stops at the first match. The walk uses its own pointer because the head of the list is
    // needed to free it. Entries without an address have a null ifa_addr.
    for (ifaddrs* a = list; a && !up; a = a->ifa_next)
        up = a->ifa_addr && (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) &&
             !(a->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return up;
}

void DesktopDevice::OpenUrl(const std::string& url) {
    OpenInBrowser(url, PosixSpawn(), [this](const std::string& l) { host_.Log(l); });
}

// A local folder only: the path goes to xdg-open as one argument, no shell.
void DesktopDevice::OpenFolder(const std::string& path) {
    std::error_code ec;
    // The error_code form makes a missing or unreadable path a plain false instead of an
    // exception.
    if (!std::filesystem::is_directory(path, ec)) {
        host_.Log("Not a folder to open: " + path);
        return;
    }
    // An absolute path begins with a slash, so xdg-open cannot take a folder named like "-x" for
    // an option.
    const std::string absolute = std::filesystem::absolute(path, ec).string();
    if (!PosixSpawn()({"xdg-open", absolute}))
        host_.Log("Cannot open the folder " + absolute);
}

// Returns the full path written, or an empty string when the name is unusable or the write fails;
// failures are logged and do not reach the caller as exceptions.
std::string DesktopDevice::SaveCapture(const std::string& fileName,
                                       std::span<const uint8_t> bytes) {
    // Keeps only the last part of the name, so the file stays in the captures folder:
    // "../a/shot.png" becomes "shot.png". A name ending in a slash leaves nothing and is refused,
    // as are the two dot names.
    const std::string name = std::filesystem::path(fileName).filename().string();
    if (name.empty() || name == "." || name == "..") {
        return "";
    }
    try {
        const std::string folder = host_.opt_.dataPath + "/captures";
        MakePrivateFolder(folder);
        headless::WriteFileAtomic(folder + "/" + name, bytes);
        return folder + "/" + name;
    } catch (const std::exception& e) {
        host_.Log(std::string("capture not saved: ") + e.what());
        return "";
    }
}

void DesktopDevice::CaptureScreenshot(const std::string& path) {
    // Only queued: Frame writes it once the current frame is fully drawn, so the picture shows
    // this frame with its GUI.
    host_.captures_.push_back(path);
}

// ---- host ----

DesktopHost::DesktopHost(Application& app, DesktopOptions options)
    : app_(app),
      opt_(Checked(options)),
      screen_(opt_.width, opt_.height),
      gfx_(opt_.width, opt_.height, text_),
      cameras_(gfx_, clock_),
      assets_(opt_.assetsPath),
      audio_(assets_, [this](const std::string& l) { Log(l); }),
      files_(opt_.dataPath, CacheOf(opt_)),
      prefs_(opt_.dataPath + "/prefs.dat"),
      bytes_(opt_.dataPath + "/records"),
      device_(*this),
      shots_(opt_.screenshotFolder.empty() ? opt_.dataPath + "/screenshots" : opt_.screenshotFolder,
             [this](const std::string& l) { Log(l); }) {
    // An empty path means that no such font was found; the default font then stays as it was.
    const std::string jp = soft::FreeTypeText::SystemJapaneseFontPath();
    if (!jp.empty()) {
        text_.RegisterFontFile("Fonts/default", jp);
        text_.RegisterFontFile("Fonts/default-ja", jp);
        text_.SetDefaultFont("Fonts/default");
    }
    std::error_code ec;
    if (!opt_.assetsPath.empty()) {
        // With the error code, a missing Fonts folder simply gives no entries. A file Title.ttf is
        // registered as "Fonts/Title"; the extension has to be in lower case.
        for (const auto& e : std::filesystem::directory_iterator(opt_.assetsPath + "/Fonts", ec)) {
            const auto ext = e.path().extension().string();
            if (ext == ".ttf" || ext == ".otf" || ext == ".ttc") {
                text_.RegisterFontFile("Fonts/" + e.path().stem().string(), e.path().string());
            }
        }
    }
    gfx_.SetMaxRenderTargetSize(screen_.MaxRenderTargetSize());
    Camera& main = cameras_.Main();
    // Half the height, with the camera at the centre, makes one world unit one pixel with the
    // origin in a corner: 240 x 320 gives size 160 at 120, 160. Frame repeats this after a change
    // of resolution.
    main.SetOrthographicSize(float(opt_.height) / 2);
    main.SetPosition({float(opt_.width) / 2, float(opt_.height) / 2, -10});
    main.SetClear(CameraClear::SolidColor, {0, 0, 0, 1});
}

namespace {

// Hints have to be set before SDL starts, so both the probe in DisplayReachable and Open call this
// first.
void SetHints() {
    // The host answers SIGINT, SIGTERM and SIGHUP itself; SDL's handler would turn
    // them into close requests, which ask first.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The host scales the picture itself, into the window's own framebuffer; SDL's
    // texture framebuffer would only add a GPU copy (and load the GL drivers).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

}  // namespace

// Tests the display by really starting SDL's video and stopping it again. why is written only when
// the result is false.
bool DisplayReachable(const EnvFn& env, std::string& why) {
    const auto named = env("SDL_VIDEODRIVER");
    if (named && !named->empty()) {
        return true;  // a driver named by hand is taken as it is
    }
    // A variable that is set but empty counts as not set.
    const auto x11 = env("DISPLAY"), wayland = env("WAYLAND_DISPLAY");
    const bool hasX11 = x11 && !x11->empty(), hasWayland = wayland && !wayland->empty();
    SetHints();
    // Only the display named is tried (the window later takes the same one):
    // the other driver's probe would print its own failure.
    if (hasX11 != hasWayland) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, hasX11 ? "x11" : "wayland");
    }
    std::string driver;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        // Copied into a string before the subsystem stops, since SDL has no current driver
        // afterwards.
        driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Without a display SDL may fall back to drivers that show nothing.
    if (!driver.empty() && driver != "offscreen" && driver != "dummy") {
        return true;
    }
    // No window follows: SDL lets go of what its probe opened (its D-Bus
    // connection among it) only in SDL_Quit.
    SDL_Quit();
    // With both displays named the message reads like "WAYLAND_DISPLAY=wayland-0 and DISPLAY=:0
    // cannot be reached".
    why = hasWayland ? "WAYLAND_DISPLAY=" + *wayland : "";
    if (hasX11) {
        why += (why.empty() ? "DISPLAY=" : " and DISPLAY=") + *x11;
    }
    why += " cannot be reached";
    return false;
}

// Returns null with error filled when the video or the window fails. Missing sound is no failure:
// the host then runs silently. An empty data folder comes out as the constructor's exception
// instead.
std::unique_ptr<DesktopHost> DesktopHost::Open(Application& app, DesktopOptions options,
                                               std::string& error) {
    SetHints();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    std::unique_ptr<DesktopHost> host(new DesktopHost(app, std::move(options)));
    // On failure the host's destructor ends SDL. The message is already a copy in error, so it
    // outlives that.
    if (!host->OpenWindow(error)) {
        return nullptr;
    }
    host->OpenAudio();
    return host;
}

// Pending pictures are finished first. The audio device must close before the members are
// destroyed, because its callback uses the mixer inside audio_ from another thread. The window
// goes before SDL itself.
DesktopHost::~DesktopHost() {
    shots_.Flush();
    if (audioDevice_ != 0) {
        SDL_CloseAudioDevice(audioDevice_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    SDL_Quit();
}

bool DesktopHost::OpenWindow(std::string& error) {
    int ww = opt_.windowWidth, wh = opt_.windowHeight;
    // One missing dimension is enough to have the whole window planned from the usable desktop; a
    // size given in full is taken as it is, and opt_.scale stays untouched.
    if (ww <= 0 || wh <= 0) {
        // These values stand if SDL cannot tell the desktop's size.
        SDL_Rect usable{0, 0, 1280, 720};
        SDL_GetDisplayUsableBounds(0, &usable);
        const WindowPlan plan = PlanWindow(opt_.width, opt_.height, opt_.scale, usable.w, usable.h);
        if (!plan.note.empty()) {
            Log(plan.note);
        }
        ww = plan.width;
        wh = plan.height;
        // CurrentPicture and Present read the scale from opt_, so the planned one has to replace
        // the one asked for.
        opt_.scale = plan.scale;
    }
    // High DPI lets the surface have more pixels than the window has points, which is why mouse
    // positions go through PointScale.
    window_ = SDL_CreateWindow(opt_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               ww, wh, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 120, 150);
    SDL_DisableScreenSaver();
    SDL_StopTextInput();  // on only while a text field is open
    return true;
}

namespace {

// ALSA prints every failed probe of SDL's start on stderr, several lines before
// the host's own "no sound" line; SDL has no switch for it, so ALSA's own error
// handler (the library SDL links) is silenced while the sound starts.
class QuietAlsa {
  public:
    QuietAlsa() {
        // RTLD_NOLOAD finds the library only if the process has it already. Otherwise the handle
        // is null and the whole object does nothing, so no system is made to load ALSA for this.
        handle_ = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
        if (handle_) {
            set_ = reinterpret_cast<SetHandler>(::dlsym(handle_, "snd_lib_error_set_handler"));
        }
        if (set_) {
            set_(&Silent);
        }
    }
    // The handler is put back before the library is let go, since set_ points into it.
    ~QuietAlsa() {
        if (set_) {
            set_(nullptr);  // ALSA's own handler again
        }
        if (handle_) {
            ::dlclose(handle_);
        }
    }
    // A copy would restore the handler and close the library twice.
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

  private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    static void Silent(const char*, int, const char*, int, const char*, ...) {}
    void* handle_ = nullptr;
    SetHandler set_ = nullptr;
};

}  // namespace

// On failure audioDevice_ stays 0, which Frame reads as the sign to run the mixer by the clock.
void DesktopHost::OpenAudio() {
    // Lives until the function returns, so both the start of the subsystem and the opening of the
    // device are covered.
    QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log(std::string("no sound: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = kMixRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;  // about 21 ms
    want.userdata = &audio_.GetMixer();
    // Runs on SDL's audio thread and captures nothing, since SDL takes a plain function pointer;
    // the mixer comes through userdata. A frame is two channels of two bytes, so 4096 bytes are
    // 1024 frames.
    want.callback = [](void* mixer, Uint8* stream, int len) {
        static_cast<Mixer*>(mixer)->Mix(reinterpret_cast<int16_t*>(stream), len / 4);
    };
    // The last argument allows no changes: SDL converts for the hardware, and the callback can
    // count on the format in want.
    audioDevice_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (audioDevice_ == 0) {
        Log(std::string("no sound: ") + SDL_GetError());
        return;
    }
    // SDL opens devices paused; without this the callback would never run.
    SDL_PauseAudioDevice(audioDevice_, 0);
}

void DesktopHost::Log(const std::string& line) {
    if (opt_.log) {
        opt_.log(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void DesktopHost::AddFrameRoutine(std::function<bool()> routine) {
    // An empty std::function would throw when called, so it is not taken in. These routines run
    // before OnUpdate, the late ones after OnLateUpdate.
    if (routine) {
        routines_.push_back(std::move(routine));
    }
}

void DesktopHost::AddLateFrameRoutine(std::function<bool()> routine) {
    if (routine) {
        lateRoutines_.push_back(std::move(routine));
    }
}

// Surface pixels for each window point: a surface 1600 wide in a window of 800 points gives 2.
// When either is unknown the result is 1, so it is never 0 and callers may divide by it.
double DesktopHost::PointScale() const {
    int pw = 0, ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (SDL_Surface* s = SDL_GetWindowSurface(window_)) {
        pw = s->w;
    }
    return ww > 0 && pw > 0 ? double(pw) / ww : 1.0;
}

// Worked out at each call, so it follows a resize at once. Without a surface the configured size
// stands in for the window's.
PictureRect DesktopHost::CurrentPicture() const {
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    const int w = s ? s->w : opt_.width, h = s ? s->h : opt_.height;
    return ComputePicture(w, h, screen_.Width(), screen_.Height(), opt_.scale);
}

void DesktopHost::ToggleFullscreen() {
    const bool on = !windowFullscreen_;
    // This mode covers the desktop without changing the display's resolution. The flag is set only
    // after SDL agrees, so a failed switch leaves it true to the window.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log(std::string("full screen: ") + SDL_GetError());
        return;
    }
    windowFullscreen_ = on;
}

// Buttons are 0 for left and 1 for right, each with its own bit in pressedInBars_. A press that
// began in the picture and ends in the bars is still released, at the position SurfaceToScreen
// gives.
void DesktopHost::MouseButton(int button, bool down, int x, int y) {
    const int bit = 1 << button;
    const double k = PointScale();
    // The half aims at the middle of the point: at scale 2, point 10 covers pixels 20 and 21, and
    // (10 + 0.5) * 2 is 21, the line between them.
    const ScreenPoint p = SurfaceToScreen(CurrentPicture(), screen_.Width(), screen_.Height(),
                                          (x + 0.5) * k, (y + 0.5) * k);
    if (down && !p.inside) {
        pressedInBars_ |= bit;  // a press in the bars is no press; nor is its release
        return;
    }
    if (!down && (pressedInBars_ & bit)) {
        pressedInBars_ &= ~bit;
        return;
    }
    // The position goes first, so that the press or release counts at the place where it happened.
    input_.Move(p.x, p.y);
    input_.Button(button, down);
}

void DesktopHost::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            break;  // the window's own close event decides
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    // True means that the application deals with the request itself, by a question
                    // for example; only false ends the host.
                    if (!app_.OnCloseRequest()) {
                        quitRequested_ = true;
                    }
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    app_.OnFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Keys let go while another window has the focus send no event here, so
                    // without this they would stay held.
                    input_.ReleaseAll();
                    app_.OnFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    // The flag pairs the calls: one OnPause(true) for each minimising, whatever
                    // repeats SDL sends.
                    if (!minimised_) {
                        minimised_ = true;
                        if (audioDevice_) {
                            SDL_PauseAudioDevice(audioDevice_, 1);
                        }
                        app_.OnPause(true);
                    }
                    break;
                // A window can come back restored or maximised, and both events also occur without
                // any minimising; then the flag is false and nothing happens.
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    if (minimised_) {
                        minimised_ = false;
                        if (audioDevice_) {
                            SDL_PauseAudioDevice(audioDevice_, 0);
                        }
                        app_.OnPause(false);
                    }
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT) {
                MouseButton(e.button.button == SDL_BUTTON_LEFT ? 0 : 1,
                            e.type == SDL_MOUSEBUTTONDOWN, e.button.x, e.button.y);
            }
            break;
        case SDL_MOUSEMOTION: {
            const double k = PointScale();
            const ScreenPoint p =
                SurfaceToScreen(CurrentPicture(), screen_.Width(), screen_.Height(),
                                (e.motion.x + 0.5) * k, (e.motion.y + 0.5) * k);
            input_.Move(p.x, p.y);  // clamped at the picture's edge
            break;
        }
        case SDL_MOUSEWHEEL: {
            // Undoes the system's reversed scrolling, so the wheel has the same sense on each
            // setup.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input_.Wheel(float(e.wheel.x) * flip, float(e.wheel.y) * flip);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            const SDL_Keycode k = e.key.keysym.sym;
            // Holding the keys toggles only once, but the repeats are swallowed too.
            if (k == SDLK_RETURN && down && (e.key.keysym.mod & KMOD_ALT)) {
                if (!e.key.repeat) {
                    ToggleFullscreen();
                }
                // Stays set until Return is released. If Alt is let go first, the repeats and the
                // release would otherwise reach the application as a plain Return.
                swallowReturn_ = true;
                break;
            }
            if (k == SDLK_RETURN && swallowReturn_) {
                if (!down) {
                    swallowReturn_ = false;
                }
                break;
            }
            if ((k == SDLK_PRINTSCREEN || k == SDLK_F10) && down && !e.key.repeat) {
                // Only noted here; Frame takes the picture after drawing. The release falls
                // through to MapKey, which does not know these keys.
                shotRequested_ = true;
                break;
            }
            if (e.key.repeat) {
                break;  // the framework repeats held keys itself
            }
            const KeyCode code = MapKey(k);
            if (code != KeyCode::None) {
                input_.Key(code, down);
            }
            break;
        }
        default:
            break;
    }
}

// Runs the given number of frames, or until the quit when the number is negative, and returns how
// many ran. OnCreate and OnStart come with the first call only, so a later call carries on where
// the last one stopped.
int DesktopHost::RunFrames(int frames) {
    if (!started_) {
        started_ = true;
        app_.OnCreate(*this);
        app_.OnStart();
    }
    int run = 0;
    while ((frames < 0 || run < frames) && !quit_) {
        Frame();
        ++run;
    }
    return run;
}

// Hands a new signal, or terminate_ set to true, to the application. Several signals between two
// frames make one request: with 1 taken and 3 counted, the application is asked once. Returns true
// only when it was asked.
bool DesktopHost::TakeTermination() {
    const unsigned seen = TerminationSignals();
    if (seen == signalsTaken_ && !terminate_.exchange(false)) {
        return false;
    }
    signalsTaken_ = seen;
    // Once the application is ending (saving, or asking about a failed save), a
    // further signal waits for it.
    if (ending_) {
        return false;
    }
    // True means that the application ends in its own time. False asks for a quit at the end of
    // this frame, and an earlier quit request is kept either way.
    ending_ = app_.OnTerminateRequest();
    abrupt_ = !ending_;
    quitRequested_ = quitRequested_ || abrupt_;
    return true;
}

// event_ holds the type only during the call; outside OnGui it reads Repaint.
void DesktopHost::Gui(GuiEventType type) {
    event_ = type;
    app_.OnGui(type);
    event_ = GuiEventType::Repaint;
}

void DesktopHost::Frame() {
    playing_ = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        HandleEvent(e);
    }
    TakeTermination();
    // Applied before input and updates, so the whole frame works with one size; the camera is set
    // as in the constructor.
    if (screen_.Tick()) {
        gfx_.ResizeScreen(screen_.Width(), screen_.Height());
        Camera& main = cameras_.Main();
        main.SetOrthographicSize(float(screen_.Height()) / 2);
        main.SetPosition({float(screen_.Width()) / 2, float(screen_.Height()) / 2, -10});
    }
    input_.BeginFrame();
    ReapChildren();

    headless::RunFrameRoutines(routines_, spareRoutines_);
    gfx_.ResetDrawCallCount();
    app_.OnUpdate();
    app_.OnLateUpdate();
    headless::RunFrameRoutines(lateRoutines_, spareRoutines_);
    app_.OnBeforeRender();
    cameras_.RenderAll();
    // Whatever target the cameras used, the GUI events below draw on the screen, in pixel
    // coordinates.
    gfx_.SetRenderTarget(nullptr);
    gfx_.LoadPixelMatrix();
    GuiEventType pointer;
    if (input_.PointerEvent(pointer)) {
        Gui(pointer);
    }
    if (input_.KeyChanged()) {
        Gui(GuiEventType::Other);
    }
    // Last of the three, so it draws the state that the pointer and key events have just changed.
    Gui(GuiEventType::Repaint);
    // A minimised window is not painted, but updates go on, and pictures still work because they
    // read the frame and not the window.
    if (!minimised_) {
        Present();
    }

    const auto& surface = gfx_.Screen().surface();
    if (shotRequested_) {
        shotRequested_ = false;
        shots_.Write(surface.width, surface.height, surface.pixels, clock_.NowMillis());
    }
    for (const std::string& path : captures_) {
        shots_.Write(surface.width, surface.height, surface.pixels, clock_.NowMillis(), path);
    }
    captures_.clear();

    if (audioDevice_ == 0) {
        // No device: the sources still play out on the clock.
        const double now = clock_.SecondsSinceStart();
        // The frames due since the last mix, between none and one second's worth: after a stall of
        // three seconds only one is mixed. That bound is also the size of the buffer, which holds
        // two samples a frame.
        const int n = std::clamp(int((now - lastMixAt_) * kMixRate), 0, kMixRate);
        lastMixAt_ = now;
        silentMix_.resize(size_t(kMixRate) * 2);
        audio_.GetMixer().Mix(silentMix_.data(), n);
    }
    ++frame_;
    // Tested at the end, so the frame that asks for the quit is still drawn, shown and captured;
    // only the wait is left out.
    if (quitRequested_) {
        quit_ = true;
        playing_ = false;
        return;
    }
    // Read each frame, so a changed target rate already counts for this wait.
    pacer_.SetRate(screen_.TargetFrameRate());
    pacer_.Wait();
}

// Copies the last finished frame into the window without running the application. The dialogs use
// it as their background, and it locks the surface itself, so call it before locking.
void DesktopHost::Present() {
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    if (!s) {
        return;
    }
    const auto& frame = gfx_.Screen().surface();
    const PictureRect pic = ComputePicture(s->w, s->h, frame.width, frame.height, opt_.scale);
    if (s->format->BytesPerPixel == 4) {
        if (SDL_MUSTLOCK(s)) {
            SDL_LockSurface(s);
        }
        // The view carries the surface's own shifts and alpha, so the presenter can write the
        // window's format directly.
        SurfaceView view{static_cast<uint8_t*>(s->pixels),
                         s->pitch,
                         s->w,
                         s->h,
                         s->format->Rshift,
                         s->format->Gshift,
                         s->format->Bshift,
                         s->format->Amask};
        presenter_.Present(frame.pixels.data(), frame.width, frame.height, pic, view);
        if (SDL_MUSTLOCK(s)) {
            SDL_UnlockSurface(s);
        }
    } else {
        // Rare surface formats: present into a 32-bit copy and let SDL convert it.
        SDL_Surface* tmp =
            SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_XRGB8888);
        if (!tmp) {
            return;
        }
        // The shifts of XRGB8888 written out: red 16, green 8, blue 0 and no alpha.
        SurfaceView view{
            static_cast<uint8_t*>(tmp->pixels), tmp->pitch, tmp->w, tmp->h, 16, 8, 0, 0};
        presenter_.Present(frame.pixels.data(), frame.width, frame.height, pic, view);
        SDL_BlitSurface(tmp, nullptr, s, nullptr);
        SDL_FreeSurface(tmp);
    }
    SDL_UpdateWindowSurface(window_);
}

// OnQuit comes before the save, so preferences it sets are still written, and the flush last of
// all waits for its pictures too. The flag keeps a second call from repeating any of this; it then
// only returns the exit status.
int DesktopHost::Run() {
    RunFrames(-1);
    if (!finished_) {
        finished_ = true;
        app_.OnQuit();
        prefs_.Save();
        shots_.Flush();
    }
    return app_.ExitStatus();
}

}  // namespace host::desktop
