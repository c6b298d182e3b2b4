#pragma once
// The desktop program's front end: the command line, the data folder, and the choice
// between the window and the headless host.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/api/Application.h"
#include "host/desktop/Picture.h"

namespace host::headless {
class HeadlessHost;
}

namespace host::desktop {

struct LaunchOptions {
    int width = 240, height = 300;  // --screen WxH
    ScaleSetting scale;             // --scale N|fit
    std::string dataPath;           // --data DIR (default: the XDG data folder); its cache inside
    std::string assetsPath;         // --assets DIR (default: assets/ beside the program)
    bool headless = false;          // --headless
    int frames = -1;                // --frames N (headless: -1 runs until the application quits)
    std::string screenshot;         // --screenshot FILE (headless: the last frame)
    bool bench = false;             // --bench (headless: frame timings)
    std::optional<uint64_t> seed;   // --seed N, for the application
    bool fixedClock = false;        // --fixed-clock (headless: virtual time)
    std::string script;             // --script FILE (headless: the application's input)
    std::string referenceServer;    // --reference-server ORIGIN (loopback: the services)
    bool help = false;              // --help
    // The input replay (developer tools): any of these turns the developer switch on.
    bool replayRecord = false;   // --replay-record: record this run
    std::string replayPlay;      // --replay-play NAME: play NAME.bin of the replay folder
    bool replayCapture = false;  // --replay-capture: take the recording's captures
    std::string replayFolder;    // --replay-folder DIR (default: replay in the working folder)
    // The regression check: a replay file NAME.bin played (NAME.txt beside it
    // the script of answers unless --script names one) and compared with
    // NAME.digest; or a script recorded, replayed in a fresh data folder and
    // compared with the recording. Headless on the fixed clock.
    std::string replayCheck;   // --replay-check FILE
    std::string replayDigest;  // --replay-digest FILE: this run's hashes and records, at its end
    std::string replayExpect;  // --replay-expect FILE: the digest the run is compared with
};

// Reads the arguments after the program name; false (with `error`) for a bad one.
bool ParseCommandLine(int argc, const char* const* argv, LaunchOptions& out, std::string& error);
std::string Usage(const std::string& program);  // the options and the controls

// An application that takes part in its own headless run (a script, for
// one): it is given the host before the first frame.
class HeadlessDriven {
  public:
    virtual ~HeadlessDriven() = default;
    virtual void AttachHeadless(headless::HeadlessHost& host) = 0;
};

// Makes the application once the data folder is ready.
using AppFactory = std::function<std::unique_ptr<Application>(const LaunchOptions&)>;

// Runs the program; returns the exit status: 0 (also after SIGTERM, SIGINT or SIGHUP,
// which end the application as an agreed close does), 1 after the application's error
// path or a window that would not open, 2 for a bad command line, a folder it cannot
// use, input the application refuses or no display for a window it can reach; every
// refusal comes before a window opens or a folder is made.
int RunFrontEnd(int argc, const char* const* argv, const AppFactory& make);

}  // namespace host::desktop
