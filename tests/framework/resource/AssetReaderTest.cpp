/*
 * Checks how a resource name becomes packaged bytes. The display density picks a class, the class
 * and the language hooks give an ordered list of variant paths, and GetData returns the first one
 * that is packaged, unscrambling it when the rules call for that. Exist follows a different path:
 * it answers from the packaged file list when there is one and otherwise loads the exact name. The
 * reader's settings are static, so the tests that load files start from a fresh AssetFixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "framework/core/InputStream.h"
#include "framework/resource/AssetReader.h"
#include "framework/resource/Encrypter.h"
#include "framework/resource/Storage.h"
#include "host/headless/FolderAssets.h"
#include "tests/framework/resource/AssetFixture.h"

namespace {

using core::String;
using sweetshop::test::AssetFixture;
using sweetshop::test::Text;
using tovel::vanta::util::AssetReader;
using tovel::vanta::util::Encrypter;
using tovel::vanta::util::Storage;

std::vector<std::string> Names(const core::JArray<String>& a) {
    std::vector<std::string> out;
    for (const String& s : a)
        out.push_back(s.ToUtf8());
    return out;
}

// Density times 160 decides the class: 139 gives 0, 140 to 179 give 1, 190 to 249 give 2, and 250
// upwards gives 3. Between 179 and 190 the previous class is kept, so 1.15 (184) yields 0 after 0
// but 2 after 2. A huge density still lands in class 3, and NaN falls to 0 whatever came before.
TEST(AssetReaderDensity, ClassesAndTheGapThatKeepsThePreviousClass) {
    struct Case {
        float density;
        int32_t previous;
        int32_t expected;
    } cases[] = {
        {0.75f, 3, 0},        {139.0f / 160, 3, 0}, {140.0f / 160, 0, 1},  {1.0f, 0, 1},
        {179.0f / 160, 0, 1}, {1.15f, 0, 0},        {1.15f, 2, 2},         {189.0f / 160, 3, 3},
        {190.0f / 160, 0, 2}, {1.5f, 0, 2},         {249.0f / 160, 0, 2},  {250.0f / 160, 0, 3},
        {2.0f, 0, 3},         {1e30f, 0, 3},        {std::nanf(""), 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AssetReader::DensityClass(c.density, c.previous), c.expected) << c.density;
}

TEST(AssetReaderVariants, HdpiWithALanguageFolderInThePartsOrder) {
    AssetFixture f(1.5f);
    AssetReader::SetLanguageHooks(
        {nullptr, nullptr, [] { return String(u"Japanese.lproj"); }, nullptr});
    // Density 1.5 is 240, the hdpi class. Its folder comes first, then xhdpi, mdpi and ldpi, and
    // the plain folder last; within each, the language folder precedes the bare file, which makes
    // ten paths.
    EXPECT_EQ(Names(AssetReader::GetAccessFilesList(u"img/a.png")),
              (std::vector<std::string>{
                  "img/drawable-hdpi/Japanese.lproj/a.png", "img/drawable-hdpi/a.png",
                  "img/drawable-xhdpi/Japanese.lproj/a.png", "img/drawable-xhdpi/a.png",
                  "img/drawable-mdpi/Japanese.lproj/a.png", "img/drawable-mdpi/a.png",
                  "img/drawable-ldpi/Japanese.lproj/a.png", "img/drawable-ldpi/a.png",
                  "img/Japanese.lproj/a.png", "img/a.png"}));
}

TEST(AssetReaderVariants, PackFoldersOnlyWithResourceLanguageAndTheGapStartsAtLdpi) {
    // 1.15 falls in the gap, so the class stays at its starting value after the reset, which is
    // ldpi.
    AssetFixture f(1.15f);
    bool use = false;
    // The second hook captures the flag by reference, so flipping it later changes the next list
    // without setting the hooks again.
    AssetReader::SetLanguageHooks({[] { return core::JArray<String>{String(u"pack")}; },
                                   [&] { return use; }, nullptr, nullptr});
    auto list = Names(AssetReader::GetAccessFilesList(u"a.txt"));
    EXPECT_EQ(list.front(), "drawable-ldpi/a.txt");
    EXPECT_EQ(list.back(), "a.txt");
    EXPECT_EQ(list.size(), 5u);
    use = true;
    list = Names(AssetReader::GetAccessFilesList(u"a.txt"));
    EXPECT_EQ(list.front(), "drawable-ldpi/pack/a.txt");
    // Five folders, each tried with and without "pack", double the list from 5 to 10.
    EXPECT_EQ(list.size(), 10u);
}

TEST(AssetReaderData, FirstVariantWinsAndTheExtensionIsCutWhenAbsent) {
    AssetFixture f(1.5f);
    f.Put("img/a.png", "plain");
    EXPECT_EQ(Text(AssetReader::GetData(u"img/a.png")), "plain");
    f.Put("img/drawable-mdpi/a.png", "mdpi");
    EXPECT_EQ(Text(AssetReader::GetData(u"img/a.png")), "mdpi");
    // The name without its extension is tried within a variant before moving to the next one, so
    // this hdpi file beats the mdpi file that has the full name.
    f.Put("img/drawable-hdpi/a", "hdpi without extension");
    EXPECT_EQ(Text(AssetReader::GetData(u"img/a.png")), "hdpi without extension");
    EXPECT_TRUE(AssetReader::GetData(u"img/none.png").IsNull());
    EXPECT_TRUE(AssetReader::GetData(String()).IsNull());
}

TEST(AssetReaderData, HostWorkRunsOnTheUiThread) {
    AssetFixture f;
    f.Put("a.txt", "x");
    int calls = 0;
    // The replacement hook counts the call and runs the task at once; without t() the load would
    // never take place.
    core::Hooks::Get().runOnUiThread = [&](const core::Hooks::Task& t) {
        ++calls;
        t();
    };
    EXPECT_EQ(Text(AssetReader::GetData(u"a.txt")), "x");
    EXPECT_GE(calls, 1);
}

TEST(AssetReaderExist, FileListAnswersWithoutLoadingAndIgnoresVariants) {
    AssetFixture f;
    // Stray spaces, the blank line and the carriage return must not become part of the listed
    // names.
    f.Put("filelist", " img/a.png \n\nsound/b.ogg\r\n");
    f.Put("img/b.png", "packaged but not listed");
    f.Put("img/drawable-mdpi/c.png", "variant only");
    EXPECT_TRUE(AssetReader::Exist(u"img/a.png"));
    // Names are compared without their extension, so the listed a.png also answers for a.jpg.
    EXPECT_TRUE(AssetReader::Exist(u"img/a.jpg"));
    EXPECT_TRUE(AssetReader::Exist(u"sound/b.ogg"));
    EXPECT_FALSE(AssetReader::Exist(u"img/b.png"));

    // A new empty list (contained application) makes Exist load instead.
    AssetReader::ClearFileList();
    EXPECT_TRUE(AssetReader::Exist(u"img/b.png"));
    EXPECT_FALSE(AssetReader::Exist(u"img/a.png"));
    // Exist and GetInputStream want the exact path, while GetData searches the variants and so
    // finds the same image in its mdpi folder.
    EXPECT_FALSE(AssetReader::Exist(u"img/c.png"));
    EXPECT_FALSE(AssetReader::GetInputStream(u"img/c.png"));
    EXPECT_EQ(Text(AssetReader::GetData(u"img/c.png")), "variant only");
    auto in = AssetReader::GetInputStream(u"img/b.png");
    ASSERT_TRUE(in);
    EXPECT_EQ(in->Read(), 'p');
}

// The folder store counts its loads, so the answers can be seen to come from
// the list alone.
TEST(AssetReaderExist, ListedAnswersNeedNoLoadFromAFolderStore) {
    AssetFixture f;
    const std::filesystem::path root = f.DataPath() + "/pkg";
    std::filesystem::create_directories(root / "Data/img");
    // The temporary stream closes at the end of the statement, so the list is fully written before
    // the store reads it.
    std::ofstream(root / "Data/filelist") << "img/a.png\n";
    std::ofstream(root / "Data/img/b.png") << "not listed";
    host::headless::FolderAssets store(root.string());
    f.Host().served = &store;

    // The first query loads the list itself, so the count is taken only afterwards.
    ASSERT_TRUE(AssetReader::Exist(u"img/a.png"));
    const int64_t afterList = store.LoadCount();
    struct Case {
        String name;
        bool exists;
    } cases[] = {{u"img/a.png", true}, {u"img/a.jpg", true}, {u"img/b.png", false}};
    for (const Case& c : cases)
        EXPECT_EQ(AssetReader::Exist(c.name), c.exists) << c.name.ToUtf8();
    EXPECT_EQ(store.LoadCount(), afterList);
    EXPECT_EQ(Text(AssetReader::GetData(u"img/b.png")), "not listed");
    EXPECT_GT(store.LoadCount(), afterList);
}

TEST(AssetReaderData, UnscramblesOnlyTopLevelDataFiles) {
    AssetFixture f;
    // With the one-byte key 0x0F, the bytes 01 02 come back as 0e 0d, which is what an
    // exclusive-or with the key gives.
    Encrypter::SetEncryptionKey(core::ByteArray{0x0F});
    const std::string raw = "\x01\x02";
    for (const char* name : {"stage.dat", "img/stage.dat", "stage.png", "save.bytes", "x.bytes"})
        f.Put(name, raw);
    AssetReader::SetSecurity(core::JArray<int64_t>(24), true);
    struct Case {
        String name;
        bool debug;
        // A .dat or .bytes file at the top level is unscrambled, but not one in a subfolder. In
        // debug mode save.bytes is also returned as stored.
        bool scrambled;
    } cases[] = {
        {u"stage.dat", false, true}, {u"img/stage.dat", false, false}, {u"stage.png", false, false},
        {u"x.bytes", false, true},   {u"save.bytes", false, true},     {u"save.bytes", true, false},
    };
    for (const Case& c : cases) {
        tovel::common::cfg::Config::DEBUG = c.debug;
        EXPECT_EQ(Text(AssetReader::GetData(c.name)), c.scrambled ? "\x0e\x0d" : raw)
            << c.name.ToUtf8() << " debug " << c.debug;
    }
    AssetReader::SetSecurity(core::JArray<int64_t>(), false);
    EXPECT_EQ(Text(AssetReader::GetData(u"stage.dat")), raw);
}

TEST(AssetReaderSafety, NamesThatClimbOutOfThePackageAreMissing) {
    AssetFixture f;
    // These files really are packaged under the odd names, so a null result shows that the name
    // was refused rather than not found.
    f.Put("../secret", "s");
    f.Put("/abs", "s");
    f.Put("a:b", "s");
    f.Put("lib/../x", "s");
    for (const String& name : {String(u"../secret"), String(u"/abs"), String(u"a:b"),
                               String(u"lib/../x"), String(u"a\\..\\b")}) {
        EXPECT_TRUE(AssetReader::GetData(name).IsNull()) << name.ToUtf8();
        EXPECT_FALSE(AssetReader::Exist(name)) << name.ToUtf8();
    }
    // The folder and name join to "lib/../x", which is packaged above, so the check also covers
    // the name given for a custom folder.
    EXPECT_TRUE(AssetReader::GetCustomResource(u"lib", u"../x").IsNull());
}

TEST(AssetReaderCustom, CustomFolderWithBackslashesAndNoUnscrambling) {
    AssetFixture f;
    f.Put("lib/mod/drawable-mdpi/a.dat", "\x05");
    AssetReader::SetSecurity(core::JArray<int64_t>(), true);
    Encrypter::SetEncryptionKey(core::ByteArray{0x01});
    // Backslashes in the folder become slashes and the density variants apply beneath it. The byte
    // stays 05 although a key is set and unscrambling is on.
    EXPECT_EQ(Text(AssetReader::GetCustomResource(u"lib\\mod", u"a.dat")), "\x05");
    EXPECT_TRUE(AssetReader::GetCustomResource(u"lib\\other", u"a.dat").IsNull());
}

TEST(AssetReaderStorage, MediumThreeReadsThroughTheVariants) {
    AssetFixture f(2.0f);
    f.Put("img/drawable-xhdpi/a.png", "xhdpi");
    // Read searches the variants, and density 2.0 selects xhdpi, so the plain name is enough;
    // Exists is given the full variant path.
    EXPECT_EQ(Text(Storage::Read(Storage::MEDIA_RESOURCE, false, u"img/a.png")), "xhdpi");
    EXPECT_TRUE(Storage::Exists(Storage::MEDIA_RESOURCE, u"img/drawable-xhdpi/a.png"));
}

}  // namespace
