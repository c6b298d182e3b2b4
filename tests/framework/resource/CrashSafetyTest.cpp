// A child process rewrites records in a loop and is killed at random moments;
// afterwards every record must read back whole as one of the contents it was
// ever given, never damaged or mixed.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "framework/core/Config.h"
#include "framework/resource/Encrypter.h"
#include "framework/resource/RecordStore.h"
#include "tests/framework/resource/TestHost.h"

namespace {

using core::ByteArray;
using tovel::common::cfg::Config;
using tovel::vanta::util::Encrypter;
using tovel::vanta::util::RecordStore;

constexpr int32_t kRecords = 6;
constexpr int kKills = 200;

// The content of record r at generation g: r and g, then bytes drawn from them.
ByteArray Content(int32_t r, int32_t g) {
    const int32_t size = 8 + int32_t((uint32_t(r) * 7919u + uint32_t(g) * 104729u) % 16000u);
    ByteArray out = ByteArray(size);
    uint8_t* p = out.data();
    for (int i = 0; i < 4; ++i) {
        p[i] = uint8_t(uint32_t(r) >> (24 - 8 * i));
        p[4 + i] = uint8_t(uint32_t(g) >> (24 - 8 * i));
    }
    std::minstd_rand gen(uint32_t(r) * 1000003u + uint32_t(g));
    for (int32_t i = 8; i < size; ++i)
        p[i] = uint8_t(gen());
    return out;
}

// The generation a record holds, or -1 when it is not exactly some Content(r, g).
int32_t GenerationOf(int32_t r, const ByteArray& data) {
    if (data.Length() < 8)
        return -1;
    const uint8_t* p = data.data();
    int32_t rr = 0, g = 0;
    for (int i = 0; i < 4; ++i) {
        rr = (rr << 8) | p[i];
        g = (g << 8) | p[4 + i];
    }
    if (rr != r || g < 0)
        return -1;
    const ByteArray expected = Content(r, g);
    if (expected.Length() != data.Length() ||
        !std::equal(expected.begin(), expected.end(), data.begin()))
        return -1;
    return g;
}

// Reads where the records stand, tells the parent through `ready`, then
// rewrites them round and round until it is killed.
[[noreturn]] void WriteForever(int ready) {
    try {
        auto store = RecordStore::OpenRecordStore(0);
        int32_t gen[kRecords];
        for (int32_t r = 0; r < kRecords; ++r)
            gen[r] = GenerationOf(r, store->ReadRecord(r));
        const char go = 1;
        if (::write(ready, &go, 1) != 1)
            ::_exit(4);
        for (int32_t i = 0;; i = (i + 1) % kRecords)
            store->WriteRecord(i, Content(i, ++gen[i]));
    } catch (...) {
        ::_exit(3);
    }
}

class CrashSafety : public ::testing::TestWithParam<bool> {};

TEST_P(CrashSafety, EveryRecordReadsOldOrNewAfterAKill) {
    // A kill leaves the page cache as it was, so tmpfs shows the same outcome
    // as a disk, without waiting for the disk.
    sweetshop::test::HostFixture fx(std::filesystem::is_directory("/dev/shm")
                                        ? "/dev/shm/sweetshop-h9-crash-" +
                                              std::to_string(::getpid())
                                        : sweetshop::test::TempFolder().Path() + "-crash");
    RecordStore::Setup();
    if (GetParam()) {
        Config::APPLI_TYPE = Config::APPLITYPE_ANDROID;
        Config::VANTA_EDITOR = false;
        RecordStore::SetPreferenceMode(true);
        ASSERT_TRUE(RecordStore::IsPreferenceMode());
    }
    Encrypter::SetEncryptionKey(ByteArray{0x3C, 0xA5, 0x0F, 0x96});
    // Kills fall within the time of a few rounds of writes on this disk.
    const auto start = std::chrono::steady_clock::now();
    for (int32_t r = 0; r < kRecords; ++r)
        RecordStore::WriteRecord(0, r, Content(r, 0));
    const int64_t round = std::chrono::duration_cast<std::chrono::microseconds>(
                              std::chrono::steady_clock::now() - start)
                              .count();
    const uint32_t window = uint32_t(std::clamp<int64_t>(round * 3, 500, 20000));

    std::mt19937 rng(GetParam() ? 1234 : 4321);
    int32_t last[kRecords] = {};
    int64_t writes = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            WriteForever(pipe[1]);
        char go = 0;
        const bool started = ::read(pipe[0], &go, 1) == 1;
        ::close(pipe[0]);
        ::close(pipe[1]);
        const uint32_t delay = rng() % window;
        if (started)
            std::this_thread::sleep_for(std::chrono::microseconds(delay));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(started) << "the writer did not start: " << status;
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;

        auto store = RecordStore::OpenRecordStore(0);
        ASSERT_EQ(store->GetNumRecords(), kRecords);
        for (int32_t r = 0; r < kRecords; ++r) {
            ByteArray data;
            ASSERT_NO_THROW(data = store->ReadRecord(r))
                << "record " << r << " after kill " << kill;
            const int32_t g = GenerationOf(r, data);
            ASSERT_GE(g, last[r]) << "record " << r << " after kill " << kill;
            writes += g - last[r];
            last[r] = g;
        }
    }
    // The kills landed while writing, not only before the first write.
    EXPECT_GT(writes, kKills);
}

INSTANTIATE_TEST_SUITE_P(FilesAndPreferences, CrashSafety, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Preferences" : "Files"; });

}  // namespace
