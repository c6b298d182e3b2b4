// The regression replay's report: where two runs part, down to the slot of a
// property record.

#include "framework/debug/ReplayCheck.h"

#include <gtest/gtest.h>

#include "framework/serial/Property.h"

namespace tovel::vanta::ui {
namespace {

using util::Property;
using util::Storage;

std::vector<uint8_t> Bytes(Property& p) {
    const core::ByteArray a = p.ToByteArray();
    return {a.begin(), a.end()};
}

// Puts money at pro[1].int[2] and name at str[0]. The empty first child and the leading ints keep
// those indexes from being 0, so a slot path that ignored them would fail.
core::Ref<Property> Record(int32_t money, core::String name) {
    auto inner = core::New<Property>();
    inner->ints = core::JArray<int32_t>{1, 2, money};
    auto p = core::New<Property>();
    p->pros = core::JArray<core::Ref<Property>>{core::New<Property>(), inner};
    p->ints = core::JArray<int32_t>{7};
    p->strs = core::JArray<core::String>{name};
    return p;
}

// Builds a run with hashes keyed by frame and two stored records: prefs:0000 holds plain bytes,
// prefs:0001 the serialised shop.
ReplayDigest Digest(Property& shop) {
    ReplayDigest d;
    d.hashes = {{100, 11}, {200, 22}, {231, 33}};
    d.shadow["prefs:0000"] = {false, {1, 2, 3}};
    d.shadow["prefs:0001"] = {false, Bytes(shop)};
    return d;
}

TEST(ReplayCheck, TheReportNamesFrameRecordOffsetAndSlot) {
    auto shop = Record(500, u"テスト堂");
    const ReplayDigest expected = Digest(*shop);
    EXPECT_FALSE(CompareReplays(expected, expected).Any());
    EXPECT_EQ(CompareReplays(expected, expected).Text(), "same");

    struct Case {
        const char* what;
        core::Ref<Property> shop;
        std::string slot;
    };
    // Each case changes one value against the expected shop, 500 to 510 or the last character of
    // the name, so exactly one slot can be named.
    const Case cases[] = {
        {"a nested int", Record(510, u"テスト堂"), "pro[1].int[2]"},
        {"a text", Record(500, u"テスト屋"), "str[0]"},
    };
    for (const Case& c : cases) {
        ReplayDigest actual = Digest(*c.shop);
        // Frames 200 and 231 both differ and 100 agrees; the report must give the earliest, 200.
        actual.hashes[200] = 23;
        actual.hashes[231] = 34;
        const ReplayMismatch m = CompareReplays(expected, actual);
        EXPECT_EQ(m.frame, 200) << c.what;
        EXPECT_EQ(m.record, "prefs:0001") << c.what;
        EXPECT_EQ(m.slot, c.slot) << c.what;
        const auto& x = expected.shadow.at("prefs:0001").data;
        const auto& y = actual.shadow.at("prefs:0001").data;
        // Guards the indexing below, since the offset has to lie inside both byte strings.
        ASSERT_LT(size_t(m.offset), std::min(x.size(), y.size())) << c.what;
        EXPECT_NE(x[size_t(m.offset)], y[size_t(m.offset)]) << c.what;
        // Together with the check above, this proves that the offset is the first differing byte:
        // everything before it is equal.
        EXPECT_TRUE(std::equal(x.begin(), x.begin() + m.offset, y.begin())) << c.what;
        EXPECT_NE(m.Text().find("slot " + c.slot), std::string::npos) << m.Text();
    }
}

TEST(ReplayCheck, MissingRecordsFramesAndPlainBytes) {
    auto shop = Record(500, u"a");
    const ReplayDigest expected = Digest(*shop);

    ReplayDigest shorter = expected;  // the run ended before frame 231
    shorter.hashes.erase(231);
    // A frame found in only one run counts as a difference at that frame.
    EXPECT_EQ(CompareReplays(expected, shorter).frame, 231);

    ReplayDigest missing = expected;
    missing.shadow.erase("prefs:0000");
    ReplayMismatch m = CompareReplays(expected, missing);
    // All hashes agree, so there is no frame to name, yet the lost record is still reported, at
    // offset 0.
    EXPECT_EQ(m.frame, -1);
    EXPECT_EQ(m.record, "prefs:0000");
    EXPECT_EQ(m.offset, 0);

    ReplayDigest plain = expected;  // not a property record: no slot
    plain.shadow["prefs:0000"].data = {1, 2, 4};
    m = CompareReplays(expected, plain);
    EXPECT_EQ(m.record, "prefs:0000");
    // 1, 2, 3 against 1, 2, 4 first differ at index 2.
    EXPECT_EQ(m.offset, 2);
    EXPECT_EQ(m.slot, "");

    ReplayDigest extra = expected;
    // The comparison works both ways: a record that only the actual run has is a mismatch too.
    extra.shadow["file:new.dat"] = {false, {9}};
    EXPECT_EQ(CompareReplays(expected, extra).record, "file:new.dat");
}

// The digest a recording leaves for its replay reads back as it was; damaged
// text is refused with its line.
TEST(ReplayCheck, DigestTextReadsBack) {
    auto shop = Record(500, u"テスト堂");
    ReplayDigest d = Digest(*shop);
    // These two records differ only in their flag, both having no bytes, so the text form must
    // keep the flag apart from empty data.
    d.shadow["file:gone"] = {true, {}};
    d.shadow["file:empty"] = {false, {}};
    ReplayDigest back;
    std::string error;
    ASSERT_TRUE(ParseDigest(DigestText(d), back, error)) << error;
    EXPECT_EQ(back.hashes, d.hashes);
    EXPECT_TRUE(back.shadow == d.shadow);

    // The record cases separate the checks: 3 against two bytes fails on size, while 2 with the
    // same bytes gets as far as the sum. The case with a good first line shows that the number
    // given is that of the damaged line.
    const struct {
        std::string text;
        const char* error;
    } bad[] = {
        {"hash 100\n", "line 1: neither"},
        {"hash x 1\n", "line 1: a hash"},
        {"hash 1 2\nrecord k 2 0 0102\n", "line 2: a record's bytes do not match its sum"},
        {"record k 3 0 0102\n", "line 1: a record's bytes do not match its size"},
        {"record k 1 0 zz\n", "line 1: a record's bytes are not hex"},
    };
    for (const auto& c : bad) {
        EXPECT_FALSE(ParseDigest(c.text, back, error)) << c.text;
        // rfind from position 0 tests for a prefix, so the rest of the message may vary.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

}  // namespace
}  // namespace tovel::vanta::ui
