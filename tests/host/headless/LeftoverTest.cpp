// What killed writers leave in the data folder is cleared at the next start, and
// nothing else is touched.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "host/headless/AtomicFile.h"
#include "host/headless/FileStores.h"
#include "host/headless/HeadlessHost.h"
#include "tests/host/headless/IdleApp.h"
#include "tests/host/headless/TempDir.h"

namespace host::headless {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::vector<uint8_t>> Snapshot(const std::string& dir) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (e.is_regular_file()) {
            files[fs::relative(e.path(), dir).string()] = ReadFileBytes(e.path().string());
        }
    }
    return files;
}

// Writes the file in a child process that is killed between its temporary write and
// the rename.
void KilledWrite(const std::string& path) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::vector<uint8_t> bytes(4096, 'k');
        WriteFileAtomic(path, bytes, [] { ::raise(SIGKILL); });
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
}

using Idle = host::headless::testing::IdleApp;

TEST(Leftovers, NextStartRemovesOnlyDeadWritersTemporaryFiles) {
    testing::TempDir dir;
    {
        FilePreferences prefs(dir / "prefs.dat");
        prefs.SetInt("volume", 7);
        prefs.Save();
        FileByteStore records(dir / "records");
        records.Put("save", std::vector<uint8_t>{1, 2, 3});
    }
    KilledWrite(dir / "prefs.dat");
    KilledWrite(dir / "records/73617665");
    // Look-alikes that are not a dead writer's: the running process's, and other names.
    const std::string live = dir / ("own.tmp-" + std::to_string(::getpid()) + "-1");
    std::ofstream(live) << "in flight";
    std::ofstream(dir / "notes.tmp-abc") << "kept";
    std::ofstream(dir / "x.tmp-1-2-3") << "kept";

    auto before = Snapshot(dir.path());
    int temporaries = 0;
    for (auto it = before.begin(); it != before.end();) {
        if (it->first.find(".tmp-") != std::string::npos &&
            it->first.find("-abc") == std::string::npos && it->first != fs::path(live).filename() &&
            it->first.find("-1-2-3") == std::string::npos) {
            ++temporaries;
            it = before.erase(it);
        } else {
            ++it;
        }
    }
    ASSERT_EQ(temporaries, 2);

    Idle app;
    HeadlessOptions options;
    options.dataPath = dir.path();
    HeadlessHost host(app, options);
    host.Run(1);
    auto after = Snapshot(dir.path());
    EXPECT_EQ(after, before) << "records, preferences and look-alikes byte for byte";
}

}  // namespace
}  // namespace host::headless
