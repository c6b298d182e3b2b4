// The committed seeds of the support file's fuzz target, replayed in every build.

#include <gtest/gtest.h>

#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/SupportReaders.h"

namespace {

TEST(SupportReadersCorpus, EverySeedIsReadWithoutFault) {
    auto seeds = fuzz::CorpusFiles("corpus/support_file");
    ASSERT_GE(seeds.size(), 8u);
    for (const auto& [name, bytes] : seeds) {
        SCOPED_TRACE(name);
        fuzz::RunSupportReaders(bytes.data(), bytes.size());
    }
}

}  // namespace
