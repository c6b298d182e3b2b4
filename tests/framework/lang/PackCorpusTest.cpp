// Replays the language-pack fuzz target's committed seeds, and checks that
// the pack seed loads and converts as written.

#include <gtest/gtest.h>

#include "tests/framework/lang/LanguageFixture.h"
#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/LanguagePackReaders.h"

namespace sweetshop::test {
namespace {

TEST_F(LanguageTest, PackFuzzSeedsReplay) {
    auto seeds = fuzz::CorpusFiles("corpus/language_packs");
    ASSERT_EQ(seeds.size(), 4u);
    for (const auto& [name, bytes] : seeds) {
        SCOPED_TRACE(name);
        fuzz::RunLanguagePacks(bytes.data(), bytes.size());
        fuzz::RunLanguagePackLoads(bytes.data(), bytes.size());
    }
    EXPECT_EQ(fuzz::CorpusFiles("corpus/language_pack_loads").size(), seeds.size());
    for (const char* found : {"regressions/language_packs", "regressions/language_pack_loads"})
        for (const auto& [name, bytes] : fuzz::CorpusFiles(found)) {
            fuzz::RunLanguagePacks(bytes.data(), bytes.size());
            fuzz::RunLanguagePackLoads(bytes.data(), bytes.size());
        }

    ResetLanguageLayer();
    const auto& seed = seeds["config"];
    tovel::vanta::util::LanguageConfig config;
    config.Load(core::ByteArray::CopyOf(seed.data(), int32_t(seed.size())));
    ASSERT_EQ(config.settings_.size(), 1u);
    EXPECT_EQ(config.settings_[0].priority_, 301);
    EXPECT_EQ(int(config.settings_[0].flag_), 6);
}

}  // namespace
}  // namespace sweetshop::test
