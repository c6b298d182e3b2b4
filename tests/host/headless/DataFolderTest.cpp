// The data folder: atomic replacement, the preference stores and the file system.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/headless/AtomicFile.h"
#include "host/headless/FileStores.h"
#include "host/headless/LocalFiles.h"
#include "tests/host/headless/TempDir.h"

namespace host::headless {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}
std::string Text(const std::vector<uint8_t>& b) {
    return {b.begin(), b.end()};
}

size_t FilesIn(const std::string& dir) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) {
        ++n;
    }
    return n;
}

TEST(AtomicWrite, InterruptedBeforeTheRenameLeavesThePreviousFile) {
    testing::TempDir dir;
    const std::string path = dir / "save.rec";
    WriteFileAtomic(path, Bytes("previous generation"));

    // A failure between the flush and the rename: old file whole, no temporary left.
    const std::string big(1 << 20, 'n');
    EXPECT_THROW(WriteFileAtomic(path, Bytes(big), [] { throw std::runtime_error("power cut"); }),
                 std::runtime_error);
    EXPECT_EQ(Text(ReadFileBytes(path)), "previous generation");
    EXPECT_EQ(FilesIn(dir.path()), 1u);

    // A process killed at that point: nothing cleans up, and the old file still reads.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        WriteFileAtomic(path, Bytes(big), [] { ::_exit(0); });
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Text(ReadFileBytes(path)), "previous generation");
    EXPECT_EQ(FilesIn(dir.path()), 2u);  // the dead writer's temporary file

    // The next write replaces the file despite the leftover.
    WriteFileAtomic(path, Bytes("next generation"));
    EXPECT_EQ(Text(ReadFileBytes(path)), "next generation");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);  // saves are private to the user
}

TEST(AtomicWrite, FailuresAreReportedByKind) {
    testing::TempDir dir;
    try {
        ReadFileBytes(dir / "missing");
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileError::Kind::NotFound);
    }
    EXPECT_THROW(WriteFileAtomic(dir / "no/such/folder/f", Bytes("x")), FileError);
    EXPECT_THROW(ReadFileBytes(dir.path()), FileError);  // a folder is not a file
    if (::geteuid() != 0) {  // root reads everything, so the check means nothing there
        const std::string locked = dir / "locked";
        WriteFileAtomic(locked, Bytes("x"));
        ::chmod(locked.c_str(), 0);
        try {
            ReadFileBytes(locked);
            FAIL();
        } catch (const FileError& e) {
            EXPECT_EQ(e.kind(), FileError::Kind::AccessDenied);
        }
    }
}

TEST(PrefsFile, TypedValuesSurviveARestart) {
    testing::TempDir dir;
    const std::string path = dir / "prefs.dat";
    {
        FilePreferences p(path);
        p.SetInt("REQUEST_CAMERA", 3);
        p.SetFloat("volume", 0.25f);
        p.SetString("DEVCMD_x", "値\n with newline");
        p.SetString("", "empty key");
        p.SetInt("gone", 1);
        p.Delete("gone");
        EXPECT_EQ(p.GetString("REQUEST_CAMERA", "def"), "def");  // another type reads as absent
        p.Save();
        p.SetInt("unsaved", 9);
    }
    FilePreferences p(path);
    EXPECT_FALSE(p.LoadedDamagedFile());
    EXPECT_EQ(p.GetInt("REQUEST_CAMERA", 0), 3);
    EXPECT_EQ(p.GetFloat("volume", 0), 0.25f);
    EXPECT_EQ(p.GetString("DEVCMD_x", ""), "値\n with newline");
    EXPECT_EQ(p.GetString("", ""), "empty key");
    EXPECT_FALSE(p.Has("gone"));
    EXPECT_FALSE(p.Has("unsaved"));
    p.DeleteAll();
    EXPECT_FALSE(p.Has("volume"));
}

// A save that would give the file the bytes it holds leaves it alone (no
// flush); any change, or a file set aside as damaged, is written.
TEST(PrefsFile, AnUnchangedSaveWritesNothing) {
    testing::TempDir dir;
    const std::string path = dir / "prefs.dat";
    auto inode = [&] {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    {
        FilePreferences p(path);
        p.SetInt("n", 1);
        p.Save();
        const ino_t first = inode();
        ASSERT_NE(first, ino_t(0));
        p.SetInt("n", 1);
        p.Save();
        EXPECT_EQ(inode(), first);
        p.SetInt("n", 2);
        p.Save();
        EXPECT_NE(inode(), first);
    }
    const ino_t saved = inode();
    {
        FilePreferences p(path);  // as read at the start
        p.Save();
        EXPECT_EQ(inode(), saved);
    }
    WriteFileAtomic(path, Bytes("XXXX"));
    FilePreferences p(path);
    ASSERT_TRUE(p.LoadedDamagedFile());
    p.Save();
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(FilePreferences(path).LoadedDamagedFile(), false);
}

TEST(PrefsFile, DamagedFilesAreSetAsideNotTrusted) {
    testing::TempDir dir;
    const std::string path = dir / "prefs.dat";
    {
        FilePreferences p(path);
        p.SetString("KEY", "value");
        p.Save();
    }
    const auto good = ReadFileBytes(path);
    // Truncations, a wrong magic and a length running past the end.
    std::vector<std::vector<uint8_t>> bad = {
        {good.begin(), good.end() - 1},
        {good.begin(), good.begin() + 10},
        Bytes("XXXX\1\0\0\0\0\0\0\0"),
    };
    auto huge = good;
    huge[13] = 0xff;  // the key length
    bad.push_back(huge);
    for (const auto& b : bad) {
        WriteFileAtomic(path, b);
        FilePreferences p(path);
        EXPECT_TRUE(p.LoadedDamagedFile());
        EXPECT_FALSE(p.Has("KEY"));
        EXPECT_TRUE(fs::exists(path + ".damaged"));
        EXPECT_FALSE(fs::exists(path));
    }
}

TEST(ByteStoreFolder, KeysNeverNamePaths) {
    testing::TempDir dir;
    const std::string folder = dir / "records";
    FileByteStore store(folder);
    const std::vector<std::string> keys = {"../../escape", "", "日本語", "a/b\\c:d", "rs0-1"};
    for (size_t i = 0; i < keys.size(); ++i) {
        store.Put(keys[i], std::vector<uint8_t>(i + 1, uint8_t(i)));
    }
    EXPECT_EQ(FilesIn(dir.path()), 1u);  // everything stayed in the folder
    auto sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(store.Keys(), sorted);
    ASSERT_TRUE(store.Get("../../escape"));
    EXPECT_EQ(store.Get("../../escape")->size(), 1u);
    EXPECT_EQ(store.Get("日本語")->at(0), 2);
    EXPECT_FALSE(store.Get("absent"));
    store.Remove("日本語");
    store.Remove("absent");
    EXPECT_FALSE(store.Get("日本語"));
    EXPECT_THROW(store.Put(std::string(121, 'k'), std::vector<uint8_t>{1}), FileError);
    EXPECT_THROW(store.Get(std::string(121, 'k')), FileError);
    // Strangers in the folder are not keys.
    std::ofstream(folder + "/notes.txt") << "x";
    EXPECT_EQ(store.Keys().size(), keys.size() - 1);
}

// The records are as private as their data folder: a new folder takes its
// mode, and one an earlier build made with the default mode is narrowed.
TEST(ByteStoreFolder, TakesTheDataFoldersMode) {
    testing::TempDir dir;
    const std::string data = dir / "data";
    ASSERT_EQ(::mkdir(data.c_str(), 0700), 0);
    const auto mode = [](const std::string& path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_mode & 07777;
    };
    FileByteStore fresh(data + "/records");
    EXPECT_EQ(mode(data + "/records"), 0700u);
    ASSERT_EQ(::mkdir((data + "/old").c_str(), 0755), 0);
    ASSERT_EQ(::chmod((data + "/old").c_str(), 0755), 0);
    FileByteStore old(data + "/old");
    EXPECT_EQ(mode(data + "/old"), 0700u);
}

TEST(LocalFolders, FoldersAndListings) {
    testing::TempDir dir;
    LocalFiles files(dir / "data", dir / "cache");
    EXPECT_TRUE(files.DirectoryExists(files.DataPath()));
    EXPECT_TRUE(files.DirectoryExists(files.CachePath()));
    const std::string root = files.DataPath() + "/files";
    files.CreateDirectory(root + "/a/b");
    files.WriteAll(root + "/a/b/deep.bin", Bytes("123"));
    files.WriteAll(root + "/top.bin", Bytes("4"));
    files.CopyFile(root + "/top.bin", root + "/a/copy.bin");
    EXPECT_EQ(files.FileSize(root + "/a/b/deep.bin"), 3);
    EXPECT_EQ(files.ListFiles(root), std::vector<std::string>{root + "/top.bin"});
    EXPECT_EQ(files.ListDirectories(root), std::vector<std::string>{root + "/a"});
    EXPECT_EQ(files.ListFilesRecursive(root),
              (std::vector<std::string>{root + "/a/b/deep.bin", root + "/a/copy.bin",
                                        root + "/top.bin"}));
    files.DeleteFile(root + "/top.bin");
    files.DeleteFile(root + "/top.bin");  // absent: no error
    EXPECT_FALSE(files.FileExists(root + "/top.bin"));
    EXPECT_THROW(files.DeleteFile(root + "/a"), FileError);
    files.DeleteDirectory(root);
    EXPECT_FALSE(files.DirectoryExists(root));
    try {
        files.ListFiles(root);
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileError::Kind::NotFound);
    }
}

}  // namespace
}  // namespace host::headless
