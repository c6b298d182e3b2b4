/*
 * Checks the joint between Language and the resource readers: the readers ask Language, through
 * installed hooks, which language folder to look in, and a per-thread switch says whether the
 * resource language is used. These are plain tests without a fixture, so they reset the shared
 * state themselves.
 */
#include <gtest/gtest.h>

#include <thread>

#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "framework/lang/Language.h"
#include "framework/resource/AssetReader.h"
#include "tests/framework/resource/AssetFixture.h"

namespace {

using core::String;
using sweetshop::test::AssetFixture;
using sweetshop::test::Text;
using tovel::vanta::util::AssetReader;
using tovel::vanta::util::JarInflater;
using tovel::vanta::util::Language;

TEST(LanguageSeam, FolderFollowsTheBaseLanguageAndReadersUseIt) {
    AssetFixture f;
    Language::ResetForTest();
    tovel::common::cfg::Config::LANGUAGE = Language::JAPANESE;
    // From here on the reader finds img/a.png inside the folder of the base language, although the
    // path does not name it.
    Language::InstallResourceHooks();
    f.Put("img/English.lproj/a.png", "en");
    f.Put("img/Japanese.lproj/a.png", "ja");
    EXPECT_EQ(Text(AssetReader::GetData(u"img/a.png")), "ja");
    // Needed before the language can change, as it is chosen once. The hooks are not installed
    // again, yet the reader follows the new language.
    Language::ResetForTest();
    tovel::common::cfg::Config::LANGUAGE = Language::ENGLISH;
    EXPECT_EQ(Language::GetFolder(), u"English.lproj");
    EXPECT_EQ(Text(AssetReader::GetData(u"img/a.png")), "en");

    // No pack is loaded: archive entries come back as stored.
    sweetshop::tools::ArchiveWriter w;
    w.Add("t.txt", "stored");
    JarInflater jar(sweetshop::test::Bytes(w.Build()));
    EXPECT_EQ(Text(jar.GetData(u"t.txt")), "stored");
    EXPECT_TRUE(Language::GetLanguagePackFolders().IsNull());
    Language::ResetForTest();
    tovel::common::cfg::Config::ResetForTest();
}

TEST(LanguageSeam, ResourceLanguageIsHeldPerThread) {
    EXPECT_TRUE(Language::UseResourceLanguage());
    Language::SetUseResourceLanguage(false);
    bool other = false;
    // A new thread starts with true, whatever this thread has set.
    std::thread([&] { other = Language::UseResourceLanguage(); }).join();
    EXPECT_TRUE(other);
    EXPECT_FALSE(Language::UseResourceLanguage());
    // Set back because later tests run on this same thread.
    Language::SetUseResourceLanguage(true);
}

}  // namespace
