// Replays the text-table fuzz target's committed seeds, and checks that the
// seeds read as they were written.

#include <gtest/gtest.h>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/text/TextTable.h"
#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/TextTableReaders.h"

namespace {

using tovel::vanta::util::TextTable;

TEST(TextTableCorpus, SeedsReplayAndReadAsWritten) {
    auto seeds = fuzz::CorpusFiles("corpus/text_table");
    ASSERT_EQ(seeds.size(), 3u);
    for (const auto& [name, bytes] : seeds) {
        SCOPED_TRACE(name);
        fuzz::RunTextTableReaders(bytes.data(), bytes.size());
    }
    const auto& user = seeds["user_table"];
    java::io::ByteArrayInputStream in(core::ByteArray::CopyOf(user.data(), int32_t(user.size())));
    TextTable::Deserialize(in);
    EXPECT_EQ(TextTable::Get(1000000), u"a");
    EXPECT_TRUE(TextTable::Get(1000003).IsNull());  // null text
    TextTable::ResetForTest();
    core::Hooks::Reset();  // the readers leave the archive hooks installed
}

}  // namespace
