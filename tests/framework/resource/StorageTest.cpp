/*
 * Checks the storage layer on a real temporary folder and on the preference store of a test host:
 * where each medium lies, how files are written, listed and deleted, which names are refused and
 * how keys are mapped for contained applications. Many results are read back past the layer,
 * through std::filesystem or the host's own store, so that a mistake made alike in writing and
 * reading still shows. HostFixture resets Config, the hooks and the class-wide state around each
 * test, which is why tests may change switches without putting them back.
 */
#include "framework/resource/Storage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/TovelException.h"
#include "framework/resource/PlayerPrefs.h"
#include "framework/resource/ScratchPad.h"
#include "tests/framework/resource/TestHost.h"

namespace {

using core::ByteArray;
using core::String;
using core::Utf8;
using tovel::common::cfg::Config;
using tovel::vanta::util::NotPermitException;
using tovel::vanta::util::PlayerPrefs;
using tovel::vanta::util::Storage;
namespace fs = std::filesystem;

ByteArray Bytes(std::string_view s) {
    return ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(s.data()), int32_t(s.size()));
}

std::string Text(const ByteArray& a) {
    return std::string(reinterpret_cast<const char*>(a.data()), size_t(a.size()));
}

class StorageTest : public ::testing::Test {
  protected:
    sweetshop::test::HostFixture fx;
    // The path on disk behind a storage name, for checks that go past Storage.
    std::string Data(const std::string& rel) const { return fx.DataPath() + "/" + rel; }
};

// Refusal takes two forms: the memory medium and an unknown number give null, while the heap
// throws when it is switched off.
TEST_F(StorageTest, OpenRefusesUnknownMediaAndTheHeapWhenOff) {
    EXPECT_TRUE(Storage::Open(Storage::MEDIA_MEMORY, false, String()).IsNull());
    EXPECT_TRUE(Storage::Open(5, false, String()).IsNull());
    EXPECT_FALSE(Storage::Open(Storage::MEDIA_RESOURCE, false, String()).IsNull());
    Config::USE_HEAP_STORAGE = false;
    try {
        Storage::Open(Storage::MEDIA_HEAP, false, String());
        FAIL() << "heap opened while off";
    } catch (const core::IOException& e) {
        EXPECT_EQ(e.Message(), String(u"media not found"));
    }
}

TEST_F(StorageTest, FoldersOfTheMedia) {
    EXPECT_EQ(Storage::GetFolder(Storage::MEDIA_DATAFOLDER).ToUtf8(), Data("files"));
    EXPECT_EQ(Storage::GetFolder(Storage::MEDIA_RECORDSTORE).ToUtf8(), Data("rs"));
    EXPECT_TRUE(Storage::GetFolder(Storage::MEDIA_HEAP).IsNull());

    // This overload takes the platform's values as arguments, so phone layouts can be tried
    // anywhere. With android set, the package is cut out of the data path and put under data/data,
    // or under data/user/10 for a secondary user with serial 10. A path of another shape, or one
    // with android off, stays and only gets the folder name added: "/d/" becomes "/d/files"
    // without a doubled slash.
    struct Case {
        const char* dataPath;
        bool android, secondary;
        int64_t serial;
        int32_t media;
        const char* folder;
    } cases[] = {
        {"data/P/files", true, false, 0, 4, "data/data/P/rs"},
        {"data/P/files", true, true, 10, 4, "data/user/10/P/rs"},
        {"/x/Android/data/com.shop/files", true, false, 0, 1, "data/data/com.shop/files"},
        {"/home/u/.local/share/sweetshop", true, false, 0, 4, "/home/u/.local/share/sweetshop/rs"},
        {"data/P/files", false, false, 0, 4, "data/P/files/rs"},
        {"/d/", false, false, 0, 1, "/d/files"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Storage::GetFolder(c.media, Utf8(c.dataPath), c.android, c.secondary, c.serial)
                      .ToUtf8(),
                  c.folder)
            << c.dataPath;
    }
}

TEST_F(StorageTest, WriteMakesFoldersAndReplacesWholeFiles) {
    auto s = Storage::Open(Storage::MEDIA_DATAFOLDER, false, String());
    s->Write(String(u"sub/a.bin"), Bytes("longer content"));
    // Shorter on purpose: 5 bytes over 14 show that no tail of the old content remains.
    s->Write(String(u"sub/a.bin"), Bytes("short"));
    EXPECT_EQ(Text(s->Read(String(u"sub/a.bin"))), "short");
    EXPECT_EQ(s->GetSize(String(u"sub/a.bin")), 5);
    EXPECT_TRUE(fs::is_regular_file(Data("files/sub/a.bin")));

    // A name ending in '/' only makes the folder.
    s->Write(String(u"only/"), Bytes("ignored"));
    EXPECT_TRUE(fs::is_directory(Data("files/only")));
    EXPECT_TRUE(s->Exists(String(u"only/")));
    EXPECT_TRUE(fs::is_empty(Data("files/only")));
    EXPECT_TRUE(s->Read(String(u"only")).IsNull());  // a folder is no file
    EXPECT_EQ(s->GetSize(String(u"only")), -1);

    // Null data is an empty file.
    s->Write(String(u"empty"), ByteArray());
    EXPECT_EQ(s->GetSize(String(u"empty")), 0);
}

TEST_F(StorageTest, MissingFilesAreNoError) {
    // The data folder is fresh, so nothing has been written here yet. Queries answer null, false
    // or -1, Delete does nothing and the listing is empty.
    auto s = Storage::Open(Storage::MEDIA_RECORDSTORE, false, String());
    EXPECT_TRUE(s->Read(String(u"nothing")).IsNull());
    EXPECT_FALSE(s->Exists(String(u"nothing")));
    EXPECT_FALSE(s->Exists(String(u"no/such/folder/")));
    EXPECT_EQ(s->GetSize(String(u"nothing")), -1);
    EXPECT_NO_THROW(s->Delete(String(u"nothing")));
    EXPECT_EQ(s->GetFiles().Length(), 0);
}

TEST_F(StorageTest, DeleteRemovesFilesOrWholeFolders) {
    auto s = Storage::Open(Storage::MEDIA_DATAFOLDER, false, String());
    s->Write(String(u"a/b/c.bin"), Bytes("1"));
    s->Write(String(u"a/d.bin"), Bytes("2"));
    s->Delete(String(u"a/d.bin"));
    EXPECT_FALSE(s->Exists(String(u"a/d.bin")));
    EXPECT_TRUE(s->Exists(String(u"a/b/c.bin")));
    // The slash at the end selects the folder with all it holds, a/b/c.bin included. The folder of
    // the medium itself has to stay.
    s->Delete(String(u"a/"));
    EXPECT_FALSE(fs::exists(Data("files/a")));
    EXPECT_TRUE(fs::exists(Data("files")));
}

TEST_F(StorageTest, ReplayModeLeavesTheFilesUntouched) {
    Storage::Write(Storage::MEDIA_DATAFOLDER, false, String(u"x.bin"), Bytes("old"));
    // Both modes must block writing without an error. The file x.bin, written before the hook was
    // set, shows that replacing is blocked, and y.bin shows the same for creating; reading goes on
    // as usual.
    for (int32_t mode : {1, 2}) {
        core::Hooks::Get().actionReplayMode = [mode] { return mode; };
        Storage::Write(Storage::MEDIA_DATAFOLDER, false, String(u"x.bin"), Bytes("new"));
        Storage::Write(Storage::MEDIA_DATAFOLDER, false, String(u"y.bin"), Bytes("new"));
        EXPECT_EQ(Text(Storage::Read(Storage::MEDIA_DATAFOLDER, false, String(u"x.bin"))), "old");
        EXPECT_TRUE(Storage::Read(Storage::MEDIA_DATAFOLDER, false, String(u"y.bin")).IsNull());
    }
}

TEST_F(StorageTest, GetFilesListsRelativeNamesOfAllSubFolders) {
    auto s = Storage::Open(Storage::MEDIA_RECORDSTORE, false, String());
    s->Write(String(u"0000"), Bytes("a"));
    s->Write(String(u"x/0001"), Bytes("b"));
    auto files = s->GetFiles();
    std::vector<std::string> names;
    for (const String& f : files)
        names.push_back(f.ToUtf8());
    // The order of a folder listing is not fixed, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"0000", "x/0001"}));
}

TEST_F(StorageTest, ContainedApplicationsGetTheirOwnSubFolder) {
    auto plain = Storage::Open(Storage::MEDIA_RECORDSTORE, false, String());
    EXPECT_EQ(plain->Folder().ToUtf8(), Data("rs/"));
    // The root goes below the folder of the medium and loses its slash: "abc/" gives "rs/abc".
    // Names are then resolved inside it.
    auto own = Storage::Open(Storage::MEDIA_RECORDSTORE, false, String(u"abc/"));
    EXPECT_EQ(own->Folder().ToUtf8(), Data("rs/abc"));
    own->Write(String(u"0000"), Bytes("mine"));
    EXPECT_TRUE(fs::is_regular_file(Data("rs/abc/0000")));
    // When Open gets a null root, this class-wide one is used, with its slash removed in the same
    // way.
    Config::ROOT_FOLDER = String(u"game/");
    EXPECT_EQ(Storage::Open(Storage::MEDIA_DATAFOLDER, false, String())->Folder().ToUtf8(),
              Data("files/game"));
    // Slashes are removed, so a root cannot climb out either.
    EXPECT_THROW(Storage::Open(Storage::MEDIA_RECORDSTORE, false, String(u"../")),
                 core::ArgumentException);
}

TEST_F(StorageTest, NamesCannotLeaveTheMediumFolder) {
    // The place that "../outside" and "a/../../outside" would reach from the "rs" folder: the
    // second goes one level down and then two up.
    const fs::path outside = fs::path(fx.DataPath()) / "outside";
    auto s = Storage::Open(Storage::MEDIA_RECORDSTORE, false, String());
    s->Write(String(u"keep"), Bytes("k"));
    // Covers parent steps at the start, in the middle and alone, absolute paths, colons, and
    // backslashes used as separators. All five operations have to refuse each of them.
    const char* bad[] = {"../outside", "a/../../outside", "/etc/passwd", "..", "../", "c:/x",
                         "a:b",        "..\\x",           "sub\\..\\x"};
    for (const char* name : bad) {
        const String n = Utf8(name);
        EXPECT_THROW(s->Write(n, Bytes("x")), core::ArgumentException) << name;
        EXPECT_THROW(s->Read(n), core::ArgumentException) << name;
        EXPECT_THROW(s->Delete(n), core::ArgumentException) << name;
        EXPECT_THROW(s->Exists(n), core::ArgumentException) << name;
        EXPECT_THROW(s->GetSize(n), core::ArgumentException) << name;
    }
    // The length of 3 is given because the literal would otherwise end at the zero character. File
    // functions that take C strings would see only "a", a different name.
    EXPECT_THROW(s->Write(String(std::u16string_view(u"a\0b", 3)), Bytes("x")),
                 core::ArgumentException);
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_TRUE(fs::exists(Data("rs/keep")));
    // Dots inside names are fine.
    s->Write(String(u"a..b/..c"), Bytes("x"));
    EXPECT_TRUE(s->Exists(String(u"a..b/..c")));
}

TEST_F(StorageTest, DeniedAccessAsksForTheStoragePermission) {
    auto s = Storage::Open(Storage::MEDIA_DATAFOLDER, false, String());
    s->Write(String(u"a.bin"), Bytes("a"));
    // Switched on after a file has been written, so the three operations fail for the denied
    // access alone.
    fx.Host().files.deny = true;
    for (int op = 0; op < 3; ++op) {
        try {
            if (op == 0)
                s->Write(String(u"a.bin"), Bytes("b"));
            else if (op == 1)
                s->Read(String(u"a.bin"));
            else
                s->Delete(String(u"a.bin"));
            ADD_FAILURE() << "operation " << op << " passed";
        } catch (const NotPermitException& e) {
            EXPECT_EQ(e.Type(), NotPermitException::PermissionType::Storage);
            // The host's own error stays attached, so the cause is not lost in the translation.
            EXPECT_TRUE(e.InnerException() != nullptr);
        }
    }
    // The refused write and delete must have left the first content in place.
    fx.Host().files.deny = false;
    EXPECT_EQ(Text(s->Read(String(u"a.bin"))), "a");
}

TEST_F(StorageTest, HeapKeepsTheCallersArray) {
    auto heap = Storage::Open(Storage::MEDIA_HEAP, false, String());
    ByteArray first = Bytes("one");
    heap->Write(String(u"k"), first);
    EXPECT_TRUE(heap->Read(String(u"k")) == first);
    ByteArray second = Bytes("two!");
    heap->Write(String(u"k"), second);
    heap->Write(String(u"m"), Bytes("m"));
    // The heap is shared by the whole class: the static call finds what was written through the
    // opened object.
    EXPECT_TRUE(Storage::Read(Storage::MEDIA_HEAP, false, String(u"k")) == second);
    EXPECT_EQ(heap->GetSize(String(u"k")), 4);
    // Writing k twice leaves one entry, so together with m there are two.
    auto names = heap->GetFiles();
    ASSERT_EQ(names.Length(), 2);
    EXPECT_EQ(names[0], String(u"k"));
    heap->Delete(String(u"k"));
    EXPECT_FALSE(heap->Exists(String(u"k")));
    EXPECT_EQ(heap->GetSize(String(u"k")), -1);
}

TEST_F(StorageTest, ResourceMediumReadsPackagedAssets) {
    // The storage puts "Data/" in front of the name, so "lang.txt" is looked up as
    // "Data/lang.txt".
    fx.Host().assets.files["Data/lang.txt"] = {'h', 'i'};
    EXPECT_EQ(Text(Storage::Read(Storage::MEDIA_RESOURCE, false, String(u"lang.txt"))), "hi");
    EXPECT_TRUE(Storage::Exists(Storage::MEDIA_RESOURCE, String(u"lang.txt")));
    EXPECT_FALSE(Storage::Exists(Storage::MEDIA_RESOURCE, String(u"none.txt")));
    auto res = Storage::Open(Storage::MEDIA_RESOURCE, false, String());
    EXPECT_EQ(res->GetSize(String(u"lang.txt")), 2);
    // This medium has no listing and answers null, unlike a folder without files, whose list has
    // length 0.
    EXPECT_TRUE(res->GetFiles().IsNull());
    // The phone build reads ".gif" names as ".png".
    fx.Host().assets.files["Data/a.png"] = {1};
    EXPECT_FALSE(Storage::Read(Storage::MEDIA_RESOURCE, false, String(u"a.gif")).IsNull());
}

TEST_F(StorageTest, ClosedStorageFailsFolderOperations) {
    auto s = Storage::Open(Storage::MEDIA_DATAFOLDER, false, String());
    s->Close();
    // A missing file would give null here; a closed storage throws instead.
    EXPECT_THROW(s->Read(String(u"a")), core::NullReferenceException);
}

TEST(StorageNames, EightDotThreeRule) {
    // One to eight characters before the dot and at most three after it: "abcdefgh" passes and
    // nine letters fail, ".txt" with nothing in front fails, and so does "a.text" with four
    // behind. "a.b.c" passes, so a second dot alone is no reason to refuse.
    struct Case {
        const char16_t* name;
        bool ok;
    } cases[] = {
        {u"a", true},       {u"abcdefgh", true},     {u"abcdefghi", false},   {u"", false},
        {u"a.b", true},     {u"abcdefgh.txt", true}, {u"abcdefghi.t", false}, {u".txt", false},
        {u"a.text", false}, {u"a.b.c", true}};
    for (const Case& c : cases)
        EXPECT_EQ(Storage::_filenameCheck(String(std::u16string_view(c.name))), c.ok)
            << String(std::u16string_view(c.name)).ToUtf8();
}

// The old interfaces answer like an empty store, with size 0 and null data, so callers have to
// cope with null.
TEST(LegacyStubs, StoreNothing) {
    using namespace tovel::vanta::util;
    EXPECT_EQ(ScratchPad::GetSPSize(0), 0);
    EXPECT_TRUE(ScratchPad::ReadByteArray(0, 0, 4).IsNull());
    EXPECT_TRUE(RecordUtil::GetOldSave(String(u"x")).IsNull());
}

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class PlayerPrefsTest : public StorageTest {};

TEST_F(PlayerPrefsTest, KeysAreMappedPerContainedApplication) {
    // The stored key is the root with its slashes turned into underscores, followed by the key:
    // "x/y/" and "a" give "x_y_a". Without a root the key stays bare, unless MULTIPLE_PACKAGE is
    // on, when "root_" goes in front.
    struct Case {
        const char16_t* root;
        bool multiple;
        const char* stored;
    } cases[] = {{u"", false, "a"},
                 {u"", true, "root_a"},
                 {u"game/", false, "game_a"},
                 {u"x/y/", true, "x_y_a"}};
    for (const Case& c : cases) {
        Config::ROOT_FOLDER = String(std::u16string_view(c.root));
        Config::MULTIPLE_PACKAGE = c.multiple;
        PlayerPrefs::SetInt(String(u"a"), 7);
        // Reads the host's store directly, since a mapping left out of both SetInt and HasKey
        // would go unnoticed through PlayerPrefs alone.
        EXPECT_EQ(fx.Host().GetPreferences().GetInt(c.stored, 0), 7) << c.stored;
        EXPECT_TRUE(PlayerPrefs::HasKey(String(u"a")));
        PlayerPrefs::DeleteKey(String(u"a"));
        EXPECT_FALSE(fx.Host().GetPreferences().Has(c.stored));
    }
}

TEST_F(PlayerPrefsTest, TypedValuesDefaultsAndSave) {
    PlayerPrefs::SetFloat(String(u"f"), 1.5f);
    PlayerPrefs::SetString(String(u"s"), Utf8("値"));
    EXPECT_EQ(PlayerPrefs::GetFloat(String(u"f")), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString(String(u"s")), Utf8("値"));
    EXPECT_EQ(PlayerPrefs::GetInt(String(u"none")), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(String(u"none"), 3), 3);
    // Without a default a missing string reads as empty, but a default of null is handed back as
    // null.
    EXPECT_EQ(PlayerPrefs::GetString(String(u"none")), String(u""));
    EXPECT_TRUE(PlayerPrefs::GetString(String(u"none"), String()).IsNull());
    PlayerPrefs::Save();
    // A second store opened on the same file shows that Save reached the disk; the first could
    // answer from memory.
    host::headless::FilePreferences reread(fx.DataPath() + "/prefs.bin");
    EXPECT_EQ(reread.GetString("s", ""), "値");
}

TEST_F(PlayerPrefsTest, DeleteAllIsRefusedForMultiplePackages) {
    PlayerPrefs::SetInt(String(u"a"), 1);
    // All roots share one host store and differ only in the prefix of their keys, so deleting
    // everything would reach past the calling application.
    Config::MULTIPLE_PACKAGE = true;
    try {
        PlayerPrefs::DeleteAll();
        FAIL();
    } catch (const core::Exception& e) {
        EXPECT_EQ(e.Message(), Utf8("DeleteAll は使えません。"));
    }
    // The refusal must leave the value in place. It was stored while the flag was off, hence the
    // bare key.
    EXPECT_TRUE(fx.Host().GetPreferences().Has("a"));
    Config::MULTIPLE_PACKAGE = false;
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(fx.Host().GetPreferences().Has("a"));
}

}  // namespace
