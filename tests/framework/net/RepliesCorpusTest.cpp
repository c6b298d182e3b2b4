// The committed seeds of the reply fuzz target, replayed in every build.

#include <gtest/gtest.h>

#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/HttpReplies.h"

namespace {

TEST(HttpRepliesCorpus, EverySeedIsReadWithoutFault) {
    auto seeds = fuzz::CorpusFiles("corpus/http_replies");
    // A missing or empty folder would let the loop pass without running anything; the regressions
    // folder below may be empty.
    ASSERT_FALSE(seeds.empty());
    for (const auto& [name, bytes] : seeds) {
        SCOPED_TRACE(name);
        fuzz::RunHttpReply(bytes.data(), bytes.size());
    }
    for (const auto& [name, bytes] : fuzz::CorpusFiles("regressions/http_replies"))
        fuzz::RunHttpReply(bytes.data(), bytes.size());
}

TEST(HttpRepliesCorpus, TheClientsOwnAddressDecodesSoundly) {
    const auto seeds = fuzz::CorpusFiles("corpus/http_replies");
    const std::vector<uint8_t>& b = seeds.at("envelope_sound.bin");
    // The seed's first and last bytes are not part of the query and are cut off.
    const std::string query(b.begin() + 1, b.end() - 1);
    // The key has the same three bytes as kTestKey in NetRig.h, and the seed's query has to be
    // encoded with it.
    const auto e = sweetshop::server::Decode("GET", "/android/zq101/cgi/time.php", query, {},
                                             {0x11, 0x22, 0x33});
    EXPECT_EQ(e.error, "");
    EXPECT_EQ(e.route, "time.php");
    EXPECT_EQ(e.params.at("userid"), "123");
}

}  // namespace
