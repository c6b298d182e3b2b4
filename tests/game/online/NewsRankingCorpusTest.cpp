// The committed seeds of the news and ranking replies' fuzz target, replayed
// in every build.

#include <gtest/gtest.h>

#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/NewsRankingReplies.h"

namespace {

TEST(NewsRankingCorpus, EverySeedIsReadWithoutFault) {
    auto seeds = fuzz::CorpusFiles("corpus/news_ranking");
    ASSERT_GE(seeds.size(), 8u);
    for (const auto& [name, bytes] : seeds) {
        SCOPED_TRACE(name);
        fuzz::RunNewsRankingReply(bytes.data(), bytes.size());
    }
    for (const auto& [name, bytes] : fuzz::CorpusFiles("regressions/news_ranking"))
        fuzz::RunNewsRankingReply(bytes.data(), bytes.size());
}

}  // namespace
