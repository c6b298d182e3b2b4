#include "host/desktop/FrontEnd.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "host/desktop/Controls.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/Folders.h"
#include "host/headless/AtomicFile.h"
#include "host/headless/HeadlessHost.h"

namespace host::desktop {

namespace {

template <class T>
bool Number(std::string_view s, T& out, T min, T max) {
    T v{};
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || v < min || v > max) {
        return false;
    }
    out = v;
    return true;
}

std::string ProgramFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

void Log(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
}

// A fresh folder for a headless run, removed afterwards.
struct ScratchFolder {
    std::string path;
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sweetshop-run-XXXXXX").string();
        if (::mkdtemp(pattern.data())) {
            path = pattern;
        }
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path.empty()) {
            std::filesystem::remove_all(path, ec);
        }
    }
};

int RunHeadless(const LaunchOptions& o, const AppFactory& make, const std::string& dataPath) {
    headless::RemoveStaleTempFiles(dataPath);
    std::unique_ptr<Application> app = make(o);
    headless::HeadlessOptions h;
    h.width = o.width;
    h.height = o.height;
    h.dpi = 160.0f * float(o.width) / 240.0f;
    h.dataPath = dataPath;
    h.assetsPath = o.assetsPath;
    h.realClock = !o.fixedClock;
    h.pace = !o.bench;
    h.platform = Platform::DesktopPlayer;
    h.network = true;
    headless::HeadlessHost host(*app, h);
    if (auto* driven = dynamic_cast<HeadlessDriven*>(app.get())) {
        driven->AttachHeadless(host);
    }
    const int frames = o.frames >= 0 ? o.frames : (o.bench ? 300 : -1);
    std::vector<double> ms;
    if (o.bench && frames > 0) {
        ms.reserve(size_t(frames));
    }
    for (int i = 0; (frames < 0 || i < frames) && !host.Quit(); ++i) {
        if (TerminationSignalled()) {
            host.RequestQuit();  // the next frame is the last, with the quit handler
        }
        const auto t0 = std::chrono::steady_clock::now();
        host.Run(1);
        if (o.bench) {
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count());
        }
    }
    if (!o.screenshot.empty()) {
        try {
            host.SaveFramePng(o.screenshot);
        } catch (const std::exception& e) {
            Log(std::string("screenshot not written: ") + e.what());
            return 1;
        }
    }
    if (o.bench && !ms.empty()) {
        double total = 0;
        for (double m : ms) {
            total += m;
        }
        std::sort(ms.begin(), ms.end());
        const double median = ms[ms.size() / 2];
        const double p95 = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
        std::printf("bench: %zu frames, %.1f frames/s, %.3f ms median, %.3f ms 95th percentile\n",
                    ms.size(), total > 0 ? 1000.0 * double(ms.size()) / total : 0.0, median, p95);
        std::fflush(stdout);
    }
    return app->ExitStatus();
}

}  // namespace

bool ParseCommandLine(int argc, const char* const* argv, LaunchOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const auto value = [&](std::string_view& v) {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        std::string_view v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--bench") {
            o.bench = true;
        } else if (a == "--fixed-clock") {
            o.fixedClock = true;
        } else if (a == "--screen") {
            if (!value(v)) {
                return false;
            }
            const size_t x = v.find('x');
            if (x == std::string_view::npos || !Number(v.substr(0, x), o.width, 16, 4096) ||
                !Number(v.substr(x + 1), o.height, 16, 4096)) {
                error = "--screen wants WxH, for example 480x600";
                return false;
            }
        } else if (a == "--scale") {
            if (!value(v)) {
                return false;
            }
            if (v == "fit") {
                o.scale = {ScaleSetting::Mode::Fit, 1};
            } else if (int k = 0; Number(v, k, 1, 16)) {
                o.scale = {ScaleSetting::Mode::Fixed, k};
            } else {
                error = "--scale wants a whole number from 1 to 16, or fit";
                return false;
            }
        } else if (a == "--data" || a == "--assets" || a == "--screenshot" || a == "--script") {
            if (!value(v)) {
                return false;
            }
            if (v.empty()) {
                error = std::string(a) + " wants a path";
                return false;
            }
            (a == "--data"         ? o.dataPath
             : a == "--assets"     ? o.assetsPath
             : a == "--screenshot" ? o.screenshot
                                   : o.script) = std::string(v);
        } else if (a == "--reference-server") {
            if (!value(v) ||
                !(v.rfind("http://127.0.0.1:", 0) == 0 || v.rfind("http://localhost:", 0) == 0)) {
                error =
                    "--reference-server wants a loopback origin, for example http://127.0.0.1:8080";
                return false;
            }
            o.referenceServer = std::string(v);
        } else if (a == "--frames") {
            if (!value(v) || !Number(v, o.frames, 0, 1 << 30)) {
                error = "--frames wants a whole number";
                return false;
            }
        } else if (a == "--seed") {
            uint64_t s = 0;
            if (!value(v) || !Number(v, s, uint64_t(0), UINT64_MAX)) {
                error = "--seed wants a whole number";
                return false;
            }
            o.seed = s;
        } else {
            error = "unknown option " + std::string(a);
            return false;
        }
    }
    if (!o.headless &&
        (o.frames >= 0 || !o.screenshot.empty() || o.bench || o.fixedClock || !o.script.empty())) {
        error = "--frames, --screenshot, --bench, --fixed-clock and --script go with --headless";
        return false;
    }
    return true;
}

std::string Usage(const std::string& program) {
    return "usage: " + program +
           " [options]\n"
           "  --screen WxH     the screen the game sees (default 240x300)\n"
           "  --scale N|fit    a fixed window scale, or fill the window (default: the largest\n"
           "                   whole scale that fits)\n"
           "  --data DIR       another profile's data folder\n"
           "  --assets DIR     the packaged assets\n"
           "  --reference-server ORIGIN  the services on the project's reference server\n"
           "  --headless       no window and no sound, with:\n"
           "    --frames N       stop after N frames\n"
           "    --screenshot F   write the last frame to F as PNG\n"
           "    --bench          print frames per second and ms per frame\n"
           "    --seed N         the random seed\n"
           "    --fixed-clock    virtual time, one frame a step\n"
           "    --script F       the game's input from F (taps, keys, answers, waits, shots)\n"
           "  --help           this text\n"
           "\ncontrols:\n" +
           ControlsText();
}

int RunFrontEnd(int argc, const char* const* argv, const AppFactory& make) {
    const std::string program =
        argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "sweetshop";
    LaunchOptions o;
    std::string error;
    if (!ParseCommandLine(argc, argv, o, error)) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), error.c_str(), Usage(program).c_str());
        return 2;
    }
    if (o.help) {
        std::printf("%s", Usage(program).c_str());
        return 0;
    }
    if (o.assetsPath.empty()) {
        const std::string beside = ProgramFolder() + "/assets";
        if (std::filesystem::is_directory(beside)) {
            o.assetsPath = beside;
        }
    }
    InstallTerminationSignals();
    if (o.headless) {
        // A script never touches a player's saves unless it names a folder.
        if (!o.dataPath.empty()) {
            MakePrivateFolder(o.dataPath);
            return RunHeadless(o, make, o.dataPath);
        }
        ScratchFolder scratch;
        if (scratch.path.empty()) {
            Log("cannot make a temporary data folder");
            return 1;
        }
        return RunHeadless(o, make, scratch.path);
    }
    const EnvFn env = ProcessEnv();
    DesktopOptions d;
    d.width = o.width;
    d.height = o.height;
    d.scale = o.scale;
    d.dataPath = o.dataPath.empty() ? DataFolder(env) : o.dataPath;
    // Another profile keeps its cache with it, so it shares nothing with the player's.
    d.cachePath = o.dataPath.empty() ? CacheFolder(env) : d.dataPath + "/cache";
    d.assetsPath = o.assetsPath;
    try {
        MakePrivateFolder(d.dataPath);
        MakePrivateFolder(d.cachePath);
    } catch (const std::exception& e) {
        Log(e.what());
        return 1;
    }
    d.screenshotFolder = ScreenshotFolder(env, d.dataPath);
    headless::RemoveStaleTempFiles(d.dataPath);
    std::unique_ptr<Application> app = make(o);
    std::unique_ptr<DesktopHost> host = DesktopHost::Open(*app, d, error);
    if (!host) {
        Log("cannot open a window (" + error + "); running without one");
        app.reset();
        o.headless = true;
        return RunHeadless(o, make, d.dataPath);
    }
    return host->Run();
}

}  // namespace host::desktop
