// Replays the storage fuzz target's committed seeds and crash inputs, and
// checks that the seeds, written by a separate model of the formats, read
// back as they were meant.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "framework/resource/IntentUtil.h"
#include "framework/resource/RecordFile.h"
#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/StorageReaders.h"

namespace {

using core::ByteArray;
using tovel::vanta::util::IntentUtil;
using tovel::vanta::util::RecordFile;

std::map<std::string, std::vector<uint8_t>> Files(const char* sub) {
    return fuzz::CorpusFiles(sub);
}

// Drops the first byte, which a seed carries ahead of the content for the reader. The seed must
// hold at least that byte.
ByteArray Body(const std::vector<uint8_t>& seed) {
    return ByteArray::CopyOf(seed.data() + 1, int32_t(seed.size() - 1));
}

TEST(StorageReaderCorpus, SeedsAndCrashInputsReadSafely) {
    int files = 0;
    for (const char* sub : {"corpus/storage_readers", "regressions/storage_readers"}) {
        for (const auto& [name, bytes] : Files(sub)) {
            SCOPED_TRACE(name);
            // Uses the same entry as the fuzz target, so a committed crash input is tried again in
            // each ordinary test run.
            EXPECT_NO_THROW(fuzz::RunStorageReaders(bytes.data(), bytes.size()));
            ++files;
        }
    }
    // With a missing or empty folder the loops would pass without reading anything.
    EXPECT_GE(files, 8);
}

TEST(StorageReaderCorpus, SeedsHoldWhatTheyWereWrittenWith) {
    auto seeds = Files("corpus/storage_readers");
    // Comes first because operator[] would quietly add an empty entry for a missing name.
    ASSERT_EQ(seeds.count("packed"), 1u);
    const std::vector<uint8_t>& packed = seeds["packed"];
    // Latin-1 turns each byte into the character of the same value, so the reader gets the bytes
    // unchanged.
    const ByteArray unpacked = IntentUtil::UnpackReceivedData(core::String::FromLatin1(
        std::string_view(reinterpret_cast<const char*>(packed.data()) + 1, packed.size() - 1)));
    EXPECT_EQ(std::string(unpacked.begin(), unpacked.end()), "bonus:100");

    for (const char* dump : {"dump_plain", "dump_compressed"}) {
        // Both dumps must give the same entries, compressed or not.
        auto entries = RecordFile::ParseDump(Body(seeds[dump]));
        ASSERT_EQ(entries.size(), 3u) << dump;
        EXPECT_EQ(entries[0].rcId, 0);
        EXPECT_EQ(std::string(entries[0].data.begin(), entries[0].data.end()), "abc");
        EXPECT_EQ(entries[2].rcId, 7);
    }
    // The key has to be the one the seed was written with.
    const ByteArray record =
        RecordFile::Decode(Body(seeds["record"]), ByteArray{0x3C, 0xA5, 0x0F, 0x96});
    EXPECT_EQ(std::string(record.begin(), record.end()), "abc");
    EXPECT_EQ(RecordFile::ParseTestData(Body(seeds["test_data"])).size(), 2u);
}

}  // namespace
