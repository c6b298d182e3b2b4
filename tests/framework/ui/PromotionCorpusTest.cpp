// The promotion readers' fuzz seeds, replayed in every build.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/PromotionReaders.h"

namespace {

// Replays the stored seeds and earlier crash inputs through the promotion readers, passing if each
// call returns, then times two large generated inputs against one limit.
TEST(PromotionReadersCorpus, EverySeedIsReadWithoutFault) {
    const auto seeds = fuzz::CorpusFiles("corpus/promotion_readers");
    // A missing folder yields an empty map, so without this check the loop would pass having read
    // nothing.
    ASSERT_FALSE(seeds.empty());
    for (const auto& [name, bytes] : seeds) {
        SCOPED_TRACE(name);
        fuzz::RunPromotionReader(bytes.data(), bytes.size());
    }
    // May be empty or missing; the loop then runs zero times.
    for (const auto& [name, bytes] : fuzz::CorpusFiles("regressions/promotion_readers"))
        fuzz::RunPromotionReader(bytes.data(), bytes.size());
}

// A stored string of any length is read in one pass.
TEST(PromotionReadersCorpus, LongStoredStringsReadInLinearTime) {
    // Split in two because "\x021" would parse as a single hex escape.
    std::string queue =
        "\x02"
        "1";
    for (int i = 0; i < 20000; ++i)
        queue += (i ? "\n" : "") + std::string("http://a/") + std::to_string(i) + "\t0\t1";
    std::string values = "\x03";
    for (int i = 0; i < 200000; ++i)
        values += "v\n";
    const auto start = std::chrono::steady_clock::now();
    fuzz::RunPromotionReader(reinterpret_cast<const uint8_t*>(queue.data()), queue.size());
    fuzz::RunPromotionReader(reinterpret_cast<const uint8_t*>(values.data()), values.size());
    // One limit covers both reads, the second being 400,001 bytes.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

}  // namespace
