// Replays the archive fuzz target's committed seeds (written by the
// mkarchive tool from small folders, plus one cut short) and checks that
// they read back as they were packed.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "framework/core/EOFException.h"
#include "tests/framework/resource/AssetFixture.h"
#include "tests/fuzz/ArchiveReaders.h"
#include "tests/fuzz/Corpus.h"

namespace {

using sweetshop::test::Bytes;
using sweetshop::test::Text;
using tovel::vanta::util::JarInflater;

std::map<std::string, std::vector<uint8_t>> Seeds() {
    return fuzz::CorpusFiles("corpus/archive_readers");
}

TEST(ArchiveReaderCorpus, SeedsReplayAndReadBackAsPacked) {
    sweetshop::test::AssetFixture f;
    auto seeds = Seeds();
    ASSERT_EQ(seeds.size(), 6u);  // four archives, a resource list and stored atlas hints
    for (const auto& [name, bytes] : seeds) {
        SCOPED_TRACE(name);
        fuzz::RunArchiveReaders(bytes.data(), bytes.size());
    }
    tovel::common::cfg::Config::PRINT = false;

    JarInflater entries(Bytes(seeds["entries"]));
    EXPECT_EQ(Text(entries.GetData(u"img/a.png")), "hi\n");
    EXPECT_EQ(Text(entries.GetData(u"LIST.INF")), "list\n");
    EXPECT_EQ(entries.GetSize(u"sub/deep/zero.bin"), 0);
    EXPECT_EQ(Text(entries.GetData(u"sub/deep/zero.bin")), "");

    JarInflater empty(Bytes(seeds["empty"]));
    EXPECT_EQ(empty.GetFiles().size(), 0);

    JarInflater utf8(Bytes(seeds["utf8_names"]));
    EXPECT_EQ(Text(utf8.GetData(core::String::FromUtf8("日本語.txt"))), "\xef\xbb\xbfテキスト");

    EXPECT_THROW(JarInflater(Bytes(seeds["truncated"])), java::io::EOFException);
}

}  // namespace
