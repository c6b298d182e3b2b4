// The committed seeds of the service readers' fuzz target, replayed in every build.

#include <gtest/gtest.h>

#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/ServiceReaders.h"

namespace {

TEST(ServiceReadersCorpus, EverySeedIsReadWithoutFault) {
    auto seeds = fuzz::CorpusFiles("corpus/service_readers");
    ASSERT_GE(seeds.size(), 8u);
    for (const auto& [name, bytes] : seeds) {
        SCOPED_TRACE(name);
        fuzz::RunServiceReaders(bytes.data(), bytes.size());
    }
    for (const auto& [name, bytes] : fuzz::CorpusFiles("regressions/service_readers"))
        fuzz::RunServiceReaders(bytes.data(), bytes.size());
}

}  // namespace
