// Replays the language fuzz target's committed seeds, and checks that the
// archive seed (packed by mkarchive) loads its tables.

#include <gtest/gtest.h>

#include "tests/framework/lang/LanguageFixture.h"
#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/LanguageReaders.h"

namespace sweetshop::test {
namespace {

// The replay passes if the target gets through the bytes without a failure; its results are not
// compared.
TEST_F(LanguageTest, FuzzSeedsReplay) {
    auto seeds = fuzz::CorpusFiles("corpus/language_tables");
    // The count is asserted so that a corpus folder which is not found cannot pass by running
    // nothing. The regressions below have no such count, so that folder may be empty.
    ASSERT_EQ(seeds.size(), 3u);
    for (const auto& [name, bytes] : seeds) {
        SCOPED_TRACE(name);
        fuzz::RunLanguageTables(bytes.data(), bytes.size());
    }
    for (const auto& [name, bytes] : fuzz::CorpusFiles("regressions/language_tables"))
        fuzz::RunLanguageTables(bytes.data(), bytes.size());

    // The replays ran on the same Language, so its state is cleared before the archive's tables
    // are loaded and looked up.
    ResetLanguageLayer();
    Base(Language::ENGLISH);
    const auto& archive = seeds["archive"];
    tovel::vanta::util::JarInflater jar(
        core::ByteArray::CopyOf(archive.data(), int32_t(archive.size())));
    Language::SetTextTable(Language::ReadTableRows(jar.GetData(u"text.txt"), true));
    Language::SetSoftLabelTable(Language::ReadTableRows(jar.GetData(u"softkey.txt"), false));
    EXPECT_EQ(U8(Language::TranslateText(u"\u8d64")), "Red\nRed");
    EXPECT_EQ(U8(Language::TranslateSoftLabel(u"\u6c7a\u5b9a")), "Go");
}

}  // namespace
}  // namespace sweetshop::test
