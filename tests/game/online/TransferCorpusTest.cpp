// The committed seeds of the migration-blob and select-reply fuzz targets,
// replayed in every build.

#include <gtest/gtest.h>

#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/TransferReaders.h"

namespace {

// Hands raw corpus bytes to the two fuzz entry functions and asserts nothing itself about their
// results. The minimum counts of 5 and 4 keep the test from passing on an empty seed list.
// Regression inputs go through both readers, whichever folder they come from, and have no minimum
// count.
TEST(TransferReadersCorpus, EverySeedIsReadWithoutFault) {
    const auto blobs = fuzz::CorpusFiles("corpus/migration_blob");
    ASSERT_GE(blobs.size(), 5u);
    for (const auto& [name, bytes] : blobs) {
        SCOPED_TRACE(name);
        fuzz::RunMigrationBlob(bytes.data(), bytes.size());
    }
    const auto replies = fuzz::CorpusFiles("corpus/select_reply");
    ASSERT_GE(replies.size(), 4u);
    for (const auto& [name, bytes] : replies) {
        SCOPED_TRACE(name);
        fuzz::RunSelectReply(bytes.data(), bytes.size());
    }
    for (const char* sub : {"regressions/migration_blob", "regressions/select_reply"})
        for (const auto& [name, bytes] : fuzz::CorpusFiles(sub)) {
            fuzz::RunMigrationBlob(bytes.data(), bytes.size());
            fuzz::RunSelectReply(bytes.data(), bytes.size());
        }
}

}  // namespace
