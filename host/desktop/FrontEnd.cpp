/*
 * Turns a command line into one run of the application and a process exit status. RunFrontEnd
 * parses the options, checks paths and display before making anything, then opens a window, runs
 * headless, or checks a replay, which rewrites the options and ends in the headless run as well.
 * Messages go to stderr under the program's name, while help and benchmark results go to stdout.
 * Status 2 stands for options, paths or a display that cannot be used and 1 for other failures
 * here; otherwise the application's or host's own status is passed on.
 */
#include "host/desktop/FrontEnd.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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
#include "host/desktop/FrameTimes.h"
#include "host/headless/AtomicFile.h"
#include "host/headless/HeadlessHost.h"

// POSIX leaves this declaration to the program; RecordSession hands the environment on to its
// child.
extern char** environ;

namespace host::desktop {

namespace {

// Accepts only text that is a number from end to end: "600x2", an empty string, a leading space or
// an overflowing value all fail. The output is written only on success, so a refused value leaves
// the earlier one in place.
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

// Asks the kernel's link to the running binary rather than argv[0], so the result does not depend
// on the working folder or PATH. When the link cannot be read, the working folder stands in.
std::string ProgramFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

// Hands out a reference so that RunFrontEnd can set the name once at the start; Log reads it from
// then on.
std::string& ProgramName() {
    static std::string name = "sweetshop";
    return name;
}

void Log(const std::string& line) {
    std::fprintf(stderr, "%s: %s\n", ProgramName().c_str(), line.c_str());
}

// Why a folder the program reads cannot be used, or empty when it can.
std::string UnreadableFolder(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        return "no such folder";
    }
    if (!std::filesystem::is_directory(path, ec)) {
        return "not a folder";
    }
    // A folder needs the execute bit to reach the files in it and the read bit to list them, so
    // both are asked for.
    if (::access(path.c_str(), R_OK | X_OK) != 0) {
        return std::strerror(errno);
    }
    return {};
}

// The data folder made if need be; false (with the line to print) when it
// cannot be made, read or written.
bool PrepareDataFolder(const std::string& option, const std::string& path, std::string& error) {
    try {
        MakePrivateFolder(path);
    } catch (const std::exception& e) {
        error = option + " " + path + ": " + e.what();
        return false;
    }
    // MakePrivateFolder accepts a folder that already exists, whatever its permissions, so access
    // is tested separately.
    if (::access(path.c_str(), R_OK | W_OK | X_OK) != 0) {
        error = option + " " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

// A window needs a display, or an SDL video driver named by hand.
bool HaveDisplay(const EnvFn& env) {
    // Only looks whether one of the variables is set and not empty; RunFrontEnd asks
    // DisplayReachable afterwards.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const auto v = env(name);
        if (v && !v->empty()) {
            return true;
        }
    }
    return false;
}

// A fresh folder for a headless run, removed afterwards.
struct ScratchFolder {
    // Stays empty when the folder could not be made, which callers must check before using it.
    std::string path;
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "sweetshop-run-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the string's own writable buffer, and the
        // finished name is copied only on success.
        if (::mkdtemp(pattern.data())) {
            path = pattern;
        }
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path.empty()) {
            // The error_code form keeps a failed removal from throwing out of the destructor.
            std::filesystem::remove_all(path, ec);
        }
    }
};

// One headless run from start to exit status. The application is declared before the host that
// refers to it, so it is destroyed after the host.
int RunHeadless(const LaunchOptions& o, const AppFactory& make, const std::string& dataPath) {
    std::unique_ptr<Application> app = make(o);
    // An application that refused its input (a bad script) has said why;
    // the data folder is left untouched.
    if (const int refused = app->ExitStatus(); refused != 0) {
        return refused;
    }
    std::string error;
    if (!PrepareDataFolder("--data", dataPath, error)) {
        Log(error);
        return 2;
    }
    headless::RemoveStaleTempFiles(dataPath);
    headless::HeadlessOptions h;
    h.width = o.width;
    h.height = o.height;
    // Density grows with the width: 240 pixels give 160 dpi and 480 give 320.
    h.dpi = 160.0f * float(o.width) / 240.0f;
    h.dataPath = dataPath;
    h.assetsPath = o.assetsPath;
    h.realClock = !o.fixedClock;
    h.pace = !o.bench;
    h.platform = Platform::DesktopPlayer;
    h.network = true;
    headless::HeadlessHost host(*app, h);
    // The interface is optional: an application that does not implement it simply runs without
    // being handed the host.
    if (auto* driven = dynamic_cast<HeadlessDriven*>(app.get())) {
        driven->AttachHeadless(host);
    }
    // A benchmark of a script runs as long as the script does.
    const int frames = o.frames >= 0 ? o.frames : (o.bench && o.script.empty() ? 300 : -1);
    FrameTimes times;
    // A signal ends the run as on the desktop: the game saves and quits; a
    // further one waits for that.
    unsigned signalsTaken = 0;
    bool ending = false;
    // A negative count means no limit, so only the host's quit ends the loop; --frames 0 runs no
    // frame at all. A benchmark with neither a count nor a script gets 300.
    for (int i = 0; (frames < 0 || i < frames) && !host.Quit(); ++i) {
        // The count is compared with the last one seen, so a signal arriving during a frame is
        // noticed before the next. Once a termination request has been accepted, later signals are
        // ignored.
        if (const unsigned seen = TerminationSignals(); seen != signalsTaken && !ending) {
            signalsTaken = seen;
            ending = host.RequestTerminate();
            if (!ending) {
                host.RequestQuit();  // the next frame is the last, with the quit handler
            }
        }
        const auto t0 = std::chrono::steady_clock::now();
        // One frame per call, so that signals and the frame limit are checked between frames and
        // each frame is timed by itself.
        host.Run(1);
        if (o.bench) {
            times.Add(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count());
        }
    }
    // Read before Stop, so that it tells how the loop itself ended: true only when a limit was
    // given and the host had not quit by then.
    const bool cutShort = frames >= 0 && !host.Quit();
    // The frames ran out: the workers stop while what they use still exists.
    host.Stop();
    if (!o.screenshot.empty()) {
        try {
            host.SaveFramePng(o.screenshot);
        } catch (const std::exception& e) {
            Log(std::string("screenshot not written: ") + e.what());
            // Returns at once, so a failed screenshot takes the place of both the benchmark line
            // and the application's status.
            return 1;
        }
    }
    // The rate is the mean over all frames: 300 frames in 1500 ms print as 200.0 frames/s. With
    // --frames 0 there is nothing to print.
    if (o.bench && times.Count() > 0) {
        const double total = times.TotalMs();
        std::printf("bench: %llu frames, %.1f frames/s, %.3f ms median, %.3f ms 95th percentile\n",
                    static_cast<unsigned long long>(times.Count()),
                    total > 0 ? 1000.0 * double(times.Count()) / total : 0.0, times.Quantile(0.5),
                    times.Quantile(0.95));
        std::fflush(stdout);
    }
    // Asked again after the run, since the first reading only covered a refusal at construction.
    const int status = app->ExitStatus();
    if (cutShort && status != 0 && !o.script.empty()) {
        Log("--frames " + std::to_string(frames) + " ended the run before the script did");
    }
    return status;
}

// The recording of a check's script: this program again, in a process of
// its own, so that nothing of it is left in the replay's.
int RecordSession(const LaunchOptions& o, const std::string& folder, const std::string& digest) {
    // The child gets no --data, so its own RunFrontEnd gives it a scratch data folder. Screen
    // size, assets and seed are passed on because the replay in this process uses the same ones.
    std::vector<std::string> args = {
        "/proc/self/exe",  "--headless",
        "--fixed-clock",   "--script",
        o.replayCheck,     "--replay-record",
        "--replay-folder", folder,
        "--replay-digest", digest,
        "--screen",        std::to_string(o.width) + "x" + std::to_string(o.height)};
    if (!o.assetsPath.empty()) {
        args.insert(args.end(), {"--assets", o.assetsPath});
    }
    if (o.seed) {
        args.insert(args.end(), {"--seed", std::to_string(*o.seed)});
    }
    // Holds pointers into the strings of args, so args must not change from here until the child
    // has been started.
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns the error number itself, so any value but zero is a failure.
    if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        Log("--replay-check: cannot start the recording run");
        return 1;
    }
    int status = 0;
    // A signal can interrupt the wait, which is then simply taken up again.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal has no exit code and counts as 1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// Takes the options by value because it rewrites them into those of an ordinary replay run before
// calling RunHeadless.
int RunReplayCheck(LaunchOptions o, const AppFactory& make) {
    namespace fs = std::filesystem;
    const fs::path file(o.replayCheck);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        Log("--replay-check " + o.replayCheck + ": no such file");
        return 2;
    }
    // Two separate folders, one for the replay files and one for the run's data. Both are removed
    // on return, after RunHeadless has finished with them.
    ScratchFolder replays, data;
    if (replays.path.empty() || data.path.empty()) {
        Log("cannot make a temporary folder");
        return 1;
    }
    if (file.extension() == ".bin") {
        // A kept session: played from a copy, so that the run's quit handling
        // leaves the kept file alone.
        if (!fs::copy_file(file, fs::path(replays.path) / file.filename(), ec)) {
            Log("--replay-check " + o.replayCheck + ": " + ec.message());
            return 2;
        }
        // For kept/run.bin the name played is "run", the digest is kept/run.digest and the script
        // kept/run.txt, if that exists and --script gave none. Only the recording is copied; the
        // digest and script are read where they lie.
        o.replayPlay = file.stem().string();
        o.replayExpect = fs::path(file).replace_extension(".digest").string();
        if (o.script.empty() && fs::exists(fs::path(file).replace_extension(".txt"), ec)) {
            o.script = fs::path(file).replace_extension(".txt").string();
        }
    } else {
        // A script: recorded first, then its replay compared with the recording.
        o.script = o.replayCheck;
        // The child writes its digest here and its recording into the same folder, so both must
        // finish before the replay starts.
        const std::string recorded = replays.path + "/recorded.digest";
        if (const int status = RecordSession(o, replays.path, recorded); status != 0) {
            Log("--replay-check: the recording run failed");
            return status;
        }
        // The name under which --replay-record stores its recording, default.bin.
        o.replayPlay = "default";
        o.replayExpect = recorded;
    }
    o.replayFolder = replays.path;
    // The scratch folder is used even when --data names another, so the replay starts from empty
    // data just as the recording did.
    return RunHeadless(o, make, data.path);
}

}  // namespace

// Goes through the arguments once, storing each value as it is read, so a repeated option keeps
// its last value and a false return can leave the options partly filled. Rules between options
// wait until after the loop, which makes their order on the command line irrelevant.
bool ParseCommandLine(int argc, const char* const* argv, LaunchOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // Moves the loop's index on, so the next argument is always taken as the value, even if it
        // looks like an option: "--data --bench" names a folder called --bench.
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
        } else if (a == "--replay-record") {
            o.replayRecord = true;
        } else if (a == "--replay-capture") {
            o.replayCapture = true;
        } else if (a == "--replay-play" || a == "--replay-folder") {
            if (!value(v)) {
                return false;
            }
            // The name stands for a file inside the replay folder, so "run1" passes while "a/b"
            // and "..x" are refused. The folder itself only has to be non-empty.
            if (v.empty() || (a == "--replay-play" &&
                              (v.find_first_of("/\\:") != v.npos || v.find("..") != v.npos))) {
                error = std::string(a) +
                        (a == "--replay-play" ? " wants a bare replay name" : " wants a path");
                return false;
            }
            (a == "--replay-play" ? o.replayPlay : o.replayFolder) = std::string(v);
        } else if (a == "--replay-check" || a == "--replay-digest" || a == "--replay-expect") {
            if (!value(v)) {
                return false;
            }
            if (v.empty()) {
                error = std::string(a) + " wants a file";
                return false;
            }
            (a == "--replay-check"    ? o.replayCheck
             : a == "--replay-digest" ? o.replayDigest
                                      : o.replayExpect) = std::string(v);
        } else if (a == "--screen") {
            if (!value(v)) {
                return false;
            }
            // Splits at the first x: 480x600 gives 480 and 600, while 480x600x2 fails because
            // "600x2" is not a number.
            const size_t x = v.find('x');
            if (x == std::string_view::npos || !Number(v.substr(0, x), o.width, 16, 4096) ||
                !Number(v.substr(x + 1), o.height, 16, 4096)) {
                error = "--screen wants WxH, each from 16 to 4096, for example 480x600";
                return false;
            }
        } else if (a == "--scale") {
            if (!value(v)) {
                return false;
            }
            // "3" fixes the scale at 3; "0", "17" and "2.5" get the error.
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
            if (!value(v)) {
                return false;
            }
            // Zero is a valid count; not giving the option is told apart by a negative value.
            if (!Number(v, o.frames, 0, 1 << 30)) {
                error = "--frames wants a whole number";
                return false;
            }
        } else if (a == "--seed") {
            uint64_t s = 0;
            if (!value(v)) {
                return false;
            }
            // The bound is written as uint64_t because a plain 0 would give the template two
            // conflicting types for T.
            if (!Number(v, s, uint64_t(0), UINT64_MAX)) {
                error = "--seed wants a whole number";
                return false;
            }
            o.seed = s;
        } else {
            error = "unknown option " + std::string(a);
            return false;
        }
    }
    // Must come before the next check: a replay check implies --headless and --fixed-clock, and
    // without that step its own --script or --screenshot would be refused.
    if (!o.replayCheck.empty()) {
        if (o.replayRecord || !o.replayPlay.empty() || !o.replayFolder.empty()) {
            error = "--replay-check makes its own replay folder";
            return false;
        }
        o.headless = true;
        o.fixedClock = true;
    }
    if (!o.headless &&
        (o.frames >= 0 || !o.screenshot.empty() || o.bench || o.fixedClock || !o.script.empty())) {
        error = "--frames, --screenshot, --bench, --fixed-clock and --script go with --headless";
        return false;
    }
    return true;
}

// The ranges and defaults are repeated here as plain text, so a limit changed in ParseCommandLine
// has to be changed here too.
std::string Usage(const std::string& program) {
    return "usage: " + program +
           " [options]\n"
           "  --screen WxH     the screen the game sees, 16 to 4096 each (default 240x300)\n"
           "  --scale N|fit    a fixed window scale, or fill the window (default: the largest\n"
           "                   whole scale that fits)\n"
           "  --data DIR       another profile's data folder (default: $XDG_DATA_HOME/sweetshop,\n"
           "                   else ~/.local/share/sweetshop; the saves are its records/)\n"
           "  --assets DIR     the packaged assets\n"
           "  --reference-server ORIGIN  the services on the project's reference server\n"
           "  --headless       no window and no sound, with:\n"
           "    --frames N       stop after N frames\n"
           "    --screenshot F   write the last frame to F as PNG\n"
           "    --bench          print frames per second and ms per frame\n"
           "    --seed N         the random seed\n"
           "    --fixed-clock    virtual time, one frame a step\n"
           "    --script F       the game's input from F (taps, keys, answers, waits, shots)\n"
           "  --replay-record  record this run's mouse into the replay folder's default.bin\n"
           "  --replay-play NAME  play the replay folder's NAME.bin\n"
           "  --replay-capture the replay takes the recording's captures\n"
           "  --replay-folder DIR the replay folder (default: replay in the working folder)\n"
           "  --replay-check F  headless on the fixed clock: play F.bin and compare it with\n"
           "                   F.digest (F.txt the script), or record script F, replay it\n"
           "                   and compare; the first difference is reported\n"
           "  --replay-digest F write this run's frame hashes and records to F at its end\n"
           "  --replay-expect F compare this run with the digest F at its end\n"
           "  --help           this text\n"
           "\nscreenshots (Print Screen or F10) go to the pictures folder's sweetshop/\n"
           "(XDG_PICTURES_DIR in $XDG_CONFIG_HOME/user-dirs.dirs, else ~/.config/user-dirs.dirs),\n"
           "else the data folder's screenshots/\n"
           "\ncontrols:\n" +
           ControlsText();
}

// The order matters: everything that can be refused by looking at options, paths and display is
// refused before a folder is made or a window opened.
int RunFrontEnd(int argc, const char* const* argv, const AppFactory& make) {
    const std::string program =
        argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "sweetshop";
    ProgramName() = program;
    LaunchOptions o;
    std::string error;
    if (!ParseCommandLine(argc, argv, o, error)) {
        Log(error + " (--help lists the options)");
        return 2;
    }
    if (o.help) {
        std::printf("%s", Usage(program).c_str());
        return 0;
    }
    // A missing folder beside the program is no error: the path stays empty and the check below is
    // skipped.
    if (o.assetsPath.empty()) {
        const std::string beside = ProgramFolder() + "/assets";
        if (std::filesystem::is_directory(beside)) {
            o.assetsPath = beside;
        }
    }
    if (!o.script.empty() && ::access(o.script.c_str(), R_OK) != 0) {
        Log("--script " + o.script + ": " + std::strerror(errno));
        return 2;
    }
    if (!o.assetsPath.empty()) {
        if (const std::string why = UnreadableFolder(o.assetsPath); !why.empty()) {
            Log("--assets " + o.assetsPath + ": " + why);
            return 2;
        }
    }
    const EnvFn env = ProcessEnv();
    if (!o.headless && !HaveDisplay(env)) {
        Log("no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); "
            "--headless runs without one");
        return 2;
    }
    if (std::string why; !o.headless && !DisplayReachable(env, why)) {
        Log("no display to open a window on (" + why + "); --headless runs without one");
        return 2;
    }
    // Installed ahead of every kind of run, because the headless loop polls the signal count from
    // its first frame.
    InstallTerminationSignals();
    // Tested before the headless branch, since parsing has set headless for a replay check as
    // well.
    if (!o.replayCheck.empty()) {
        return RunReplayCheck(o, make);
    }
    if (o.headless) {
        // A script never touches a player's saves unless it names a folder.
        if (!o.dataPath.empty()) {
            return RunHeadless(o, make, o.dataPath);
        }
        ScratchFolder scratch;
        if (scratch.path.empty()) {
            Log("cannot make a temporary data folder");
            return 1;
        }
        // The result is computed before the scratch folder's destructor runs, so the data exists
        // for the whole run.
        return RunHeadless(o, make, scratch.path);
    }
    // What the application refuses (a screen it cannot lay out) is said before
    // a window opens or a folder is made.
    std::unique_ptr<Application> app = make(o);
    if (const int refused = app->ExitStatus(); refused != 0) {
        return refused;
    }
    DesktopOptions d;
    d.width = o.width;
    d.height = o.height;
    d.scale = o.scale;
    d.dataPath = o.dataPath.empty() ? DataFolder(env) : o.dataPath;
    // Another profile keeps its cache with it, so it shares nothing with the player's.
    d.cachePath = o.dataPath.empty() ? CacheFolder(env) : d.dataPath + "/cache";
    d.assetsPath = o.assetsPath;
    // The first argument only labels the message: it names --data when the player chose the
    // folder, and the default folder otherwise.
    if (!PrepareDataFolder(o.dataPath.empty() ? "data folder" : "--data", d.dataPath, error) ||
        !PrepareDataFolder("cache folder", d.cachePath, error)) {
        Log(error);
        return 2;
    }
    // Only the path is worked out here; the folder is not made at this point.
    d.screenshotFolder = ScreenshotFolder(env, d.dataPath);
    headless::RemoveStaleTempFiles(d.dataPath);
    // The application is passed by reference and declared earlier, so it outlives the host.
    std::unique_ptr<DesktopHost> host = DesktopHost::Open(*app, d, error);
    if (!host) {
        // Running on unseen would look like a hang: the player hears why.
        Log("cannot open a window (" + error + "); --headless runs without one");
        return 1;
    }
    return host->Run();
}

}  // namespace host::desktop
