// The authoring tool's reading side: what it lists and extracts.

#include <gtest/gtest.h>

#include "tools/mkarchive/ArchiveListing.h"
#include "tools/mkarchive/ArchiveWriter.h"

namespace {

using sweetshop::tools::ArchiveWriter;
using sweetshop::tools::IsSafeEntryName;
using sweetshop::tools::ReadArchive;

TEST(ArchiveTool, ReadsBackWhatTheWriterPackedInStoredOrder) {
    ArchiveWriter w;
    // The second entry starts with a byte order mark and states a size of 7 for two bytes of
    // content. Reading drops the mark from the name but reports the 7 as stored. The first and
    // third names differ only in case and stay separate entries.
    w.Add("Img/A.png", "pic").Add({"\xEF\xBB\xBFz", {'o', 'k'}, 7, {}, 1}).Add("img/a.png", "");
    const auto entries = ReadArchive(w.Build());
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "Img/A.png");
    EXPECT_EQ(std::string(entries[0].content.begin(), entries[0].content.end()), "pic");
    EXPECT_EQ(entries[1].name, "z");
    EXPECT_EQ(entries[1].size, 7);
    EXPECT_EQ(entries[1].flag, 1);
    EXPECT_TRUE(entries[2].content.empty());
}

TEST(ArchiveTool, DamagedArchivesAndUnsafeNamesAreRefused) {
    ArchiveWriter w;
    w.Add("a", "hello");
    std::vector<uint8_t> cut = w.Build();
    // Losing a single byte at the end is enough for the whole archive to be refused.
    cut.pop_back();
    EXPECT_THROW(ReadArchive(cut), std::runtime_error);
    ArchiveWriter moved;
    moved.Add({"a", {'x'}, {}, 50, 0});
    EXPECT_THROW(ReadArchive(moved.Build()), std::runtime_error);

    for (const char* bad : {"", "/etc/x", "../x", "a/../../x", "a//b", "a\\b", "c:x", "./a"})
        EXPECT_FALSE(IsSafeEntryName(bad)) << bad;
    // Two dots are refused as a path part of their own, but "a..b" merely contains them.
    for (const char* good : {"a", "img/a.png", "日本語/x.txt", "a..b"})
        EXPECT_TRUE(IsSafeEntryName(good)) << good;
}

}  // namespace
