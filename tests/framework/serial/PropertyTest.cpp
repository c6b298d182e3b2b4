/*
 * Checks how a Property record is written to bytes and read back: the exact layout, the merge of
 * stored data into arrays that already hold defaults, and the errors for bad input. A record is a
 * section count, then for each section a type, an entry count and the entries. Many inputs are
 * built by hand with a small chaining builder, so the reader also meets bytes the writer would not
 * produce. Loading works in place: a test makes a record with its defaults, loads over it and
 * looks at the arrays.
 */
#include "framework/serial/Property.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/EOFException.h"
#include "framework/core/Stream.h"

using namespace tovel::vanta::util;
using core::ByteArray;
using core::JArray;
using core::New;
using core::Ref;
using core::String;

namespace {

// Big-endian record bytes from a list of int32 words and raw byte runs.
struct Bytes {
    std::vector<uint8_t> b;
    Bytes& I(int32_t v) {
        for (int s = 24; s >= 0; s -= 8)
            b.push_back(uint8_t(uint32_t(v) >> s));
        return *this;
    }
    Bytes& L(int64_t v) {
        for (int s = 56; s >= 0; s -= 8)
            b.push_back(uint8_t(uint64_t(v) >> s));
        return *this;
    }
    Bytes& Raw(std::initializer_list<uint8_t> r) {
        b.insert(b.end(), r);
        return *this;
    }
    // Writes the length before the bytes, the form used for texts, blobs and nested records.
    // Block({}) is a length of 0 and so an empty entry; a null blob has to be written as I(-1)
    // instead.
    Bytes& Block(const std::vector<uint8_t>& r) {
        I(int32_t(r.size()));
        b.insert(b.end(), r.begin(), r.end());
        return *this;
    }
    ByteArray Array() const { return ByteArray::CopyOf(b.data(), int32_t(b.size())); }
};

std::vector<uint8_t> Vec(const ByteArray& a) {
    return {a.begin(), a.end()};
}

// A record of `ints` only, in the stored form.
Bytes IntsRecord(int32_t n, int32_t first) {
    Bytes r;
    r.I(5).I(0).I(0).I(1).I(n);
    for (int32_t i = 0; i < n; ++i)
        r.I(first + i);
    r.I(2).I(0).I(3).I(0).I(4).I(0);
    return r;
}

// Slot i holds -1 - i. The tests that use it store no negative entries, so a negative slot after a
// load is one the load left alone.
Ref<Property> Defaults(int32_t nInts) {
    JArray<int32_t> ints(nInts);
    for (int32_t i = 0; i < nInts; ++i)
        ints[i] = -1 - i;
    return New<Property>(nullptr, ints, nullptr, nullptr, nullptr);
}

}  // namespace

TEST(Property, GoldenBytes) {
    Bytes empty;
    // Five sections of two words each follow the one-word section count: (1 + 5 * 2) * 4 = 44
    // bytes.
    empty.I(5).I(0).I(0).I(1).I(0).I(2).I(0).I(3).I(0).I(4).I(0);
    EXPECT_EQ(Vec(New<Property>()->ToByteArray()), empty.b);
    EXPECT_EQ(empty.b.size(), 44u);

    auto p =
        New<Property>(nullptr, JArray<int32_t>{7}, nullptr, JArray<String>{String(u"a")}, nullptr);
    Bytes golden;
    // Sections come in type order: child records, ints, longs, texts, blobs. The text section is
    // type 3, count 1, then length 1 and the byte 0x61.
    golden.I(5).I(0).I(0).I(1).I(1).I(7).I(2).I(0).I(3).I(1).I(1).Raw({0x61}).I(4).I(0);
    EXPECT_EQ(Vec(p->ToByteArray()), golden.b);

    EXPECT_EQ(PropertyBase::GetTypeTag(0), u"pro");
    EXPECT_EQ(PropertyBase::GetTypeTag(4), u"bin");
    EXPECT_TRUE(PropertyBase::GetTypeTag(5).IsNull());
    EXPECT_EQ(PropertyBase::GetTypeNum(), 5);
}

TEST(Property, EveryKindRoundTripsIntoItsDefaults) {
    auto child = New<Property>(nullptr, JArray<int32_t>{1, 2}, nullptr, nullptr, nullptr);
    // One blob with data, one null and one empty: the stored length tells the last two apart, -1
    // for null and 0 for empty.
    JArray<ByteArray> blobs{ByteArray{1, 2, 3}, ByteArray(), ByteArray(0)};
    auto p = New<Property>(JArray<Ref<Property>>{child}, JArray<int32_t>{INT32_MIN, 0, 9},
                           JArray<int64_t>{INT64_MAX, -1},
                           JArray<String>{core::Utf8("日本語"), String(u""), String(u"x")}, blobs);
    ByteArray bytes = p->ToByteArray();
    auto copy = New<Property>(p);
    copy->ints[0] = 5;
    copy->strs[2] = u"changed";
    copy->pros[0]->ints[1] = 0;
    copy->Load(bytes);
    EXPECT_EQ(copy->ints[0], INT32_MIN);
    EXPECT_EQ(copy->lngs[0], INT64_MAX);
    EXPECT_EQ(copy->strs[0], core::Utf8("日本語"));
    EXPECT_EQ(copy->strs[2], u"x");
    EXPECT_EQ(copy->pros[0]->ints[1], 2);
    EXPECT_EQ(Vec(copy->bins[0]), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_TRUE(copy->bins[1].IsNull()) << "a null blob stays null";
    EXPECT_EQ(copy->bins[2].Length(), 0);
    EXPECT_EQ(Vec(copy->ToByteArray()), Vec(bytes));

    // Copies never share arrays with their source.
    EXPECT_NE(copy->ints, p->ints);
    EXPECT_NE(copy->bins[0], p->bins[0]);
    EXPECT_NE(copy->pros[0], p->pros[0]);
    auto viaBase = p->ToProperty();
    EXPECT_EQ(Vec(viaBase->ToByteArray()), Vec(bytes));
}

TEST(Property, LoadKeepsTheOwnersShape) {
    // Shorter: the defaults past what was stored stay.
    auto shorter = Defaults(15);
    shorter->Load(IntsRecord(10, 100).Array());
    EXPECT_EQ(shorter->ints.Length(), 15);
    EXPECT_EQ(shorter->ints[9], 109);
    EXPECT_EQ(shorter->ints[10], -11);

    // Longer: the surplus is read and dropped, and the next section still reads.
    Bytes longer;
    longer.I(5).I(0).I(0).I(1).I(20);
    for (int i = 0; i < 20; ++i)
        longer.I(200 + i);
    // The int section carries 20 values for 15 slots. If the last five were not read off the
    // stream, the reader would take 215 as the next section's type and never reach the long 77.
    longer.I(2).I(1).L(77).I(3).I(0).I(4).I(0);
    auto p = New<Property>(nullptr, JArray<int32_t>(15), JArray<int64_t>(1), nullptr, nullptr);
    p->Load(longer.Array());
    EXPECT_EQ(p->ints.Length(), 15);
    EXPECT_EQ(p->ints[14], 214);
    EXPECT_EQ(p->lngs[0], 77);
    // What was stored is reported, not what the arrays hold.
    EXPECT_EQ(p->StoredCount(Property::TYPE_INT), 20);
    EXPECT_EQ(p->StoredCount(Property::TYPE_LNG), 1);
    EXPECT_EQ(p->StoredCount(Property::TYPE_BIN), 0);
    EXPECT_EQ(shorter->StoredCount(Property::TYPE_INT), 10);

    // A null array takes every stored entry; null stays empty when nothing was stored.
    auto bare = New<Property>();
    Bytes blobs;
    blobs.I(1).I(4).I(4).Block({1}).I(-1).Block({}).Block({2, 3});
    bare->Load(blobs.Array());
    ASSERT_EQ(bare->bins.Length(), 4);
    EXPECT_TRUE(bare->bins[1].IsNull());
    EXPECT_TRUE(bare->ints.IsNull());
    // DisposeBin keeps the array's length but leaves an empty blob in each slot, the null one
    // included, so the record then writes four lengths of 0 and no -1.
    bare->DisposeBin();
    EXPECT_EQ(bare->bins.Length(), 4);
    EXPECT_EQ(bare->bins[1].Length(), 0);
    Bytes disposed;
    disposed.I(5).I(0).I(0).I(1).I(0).I(2).I(0).I(3).I(0).I(4).I(4).I(0).I(0).I(0).I(0);
    EXPECT_EQ(Vec(bare->ToByteArray()), disposed.b);
}

TEST(Property, NestedRecordsAreLaidOverTheirDefaults) {
    auto inner = New<Property>(nullptr, JArray<int32_t>{-1, -2, -3}, nullptr, nullptr, nullptr);
    auto outer = New<Property>(JArray<Ref<Property>>{inner}, nullptr, nullptr, nullptr, nullptr);
    Bytes stored;
    // Two sections: three nested records of two ints each (10 and 11, 20 and 21, 30 and 31), then
    // the single int 42. The outer record has room for one child, so the second and third are read
    // and dropped.
    stored.I(2).I(0).I(3);
    for (int k = 0; k < 3; ++k)
        stored.Block(IntsRecord(2, 10 * (k + 1)).b);
    stored.I(1).I(1).I(42);
    outer->Load(stored.Array());
    ASSERT_EQ(outer->pros.Length(), 1);
    EXPECT_EQ(outer->pros[0]->ints[0], 10);
    EXPECT_EQ(outer->pros[0]->ints[1], 11);
    EXPECT_EQ(outer->pros[0]->ints[2], -3) << "the child's own default shows through";
    EXPECT_EQ(inner->ints[0], -1) << "loaded into a copy, not the original child";
    ASSERT_TRUE(outer->ints);
    EXPECT_EQ(outer->ints[0], 42) << "the section after the dropped records reads";

    // An empty pros array drops every stored record and goes on.
    auto none =
        New<Property>(JArray<Ref<Property>>(0), JArray<int32_t>(1), nullptr, nullptr, nullptr);
    none->Load(stored.Array());
    EXPECT_EQ(none->pros.Length(), 0);
    EXPECT_EQ(none->ints[0], 42);
}

TEST(Property, OlderReaderStopsAtASectionBoundary) {
    Bytes cut;
    // The record promises five sections but ends after three, at 4 + 8 + 12 + 16 = 40 bytes. The
    // cut falls between two sections, which Load_iOS_OLD takes as the end and Load reports as an
    // error.
    cut.I(5).I(0).I(0).I(1).I(1).I(8).I(2).I(1).L(9);
    auto old = New<Property>(nullptr, JArray<int32_t>(1), JArray<int64_t>(1),
                             JArray<String>{String(u"keep")}, nullptr);
    old->Load_iOS_OLD(cut.Array());
    EXPECT_EQ(old->ints[0], 8);
    EXPECT_EQ(old->lngs[0], 9);
    EXPECT_EQ(old->strs[0], u"keep");

    auto current = New<Property>();
    try {
        current->Load(cut.Array());
        FAIL() << "expected EOFException";
    } catch (const java::io::EOFException& e) {
        EXPECT_EQ(e.Message(), u"request[4] read[0]");
    }
    EXPECT_EQ(current->ints[0], 8) << "entries read before the failure stay";

    // Over a plain wrapped stream, which reports nothing Available, the
    // older reader still reads what is there.
    auto plain = java::io::InputStream::Wrap(core::New<core::MemoryStream>(cut.Array()));
    auto viaWrap = New<Property>(nullptr, JArray<int32_t>(1), nullptr, nullptr, nullptr);
    viaWrap->Load_iOS_OLD(*plain);
    EXPECT_EQ(viaWrap->ints[0], 8);
}

TEST(Property, WritingRefusesNullEntries) {
    auto text = New<Property>(nullptr, nullptr, nullptr, JArray<String>{String()}, nullptr);
    EXPECT_THROW(text->ToByteArray(), core::ArgumentException);
    auto child = New<Property>(JArray<Ref<Property>>(1), nullptr, nullptr, nullptr, nullptr);
    child->pros[0] = nullptr;
    EXPECT_THROW(child->ToByteArray(), core::NullReferenceException);
    // Building from arrays turns a null child into an empty record.
    auto built = New<Property>(JArray<Ref<Property>>(1), nullptr, nullptr, nullptr, nullptr);
    // Section count 4, child section header 8, child length 4, the empty child 44, and four empty
    // sections of 8 bytes each: 92 in all.
    EXPECT_EQ(built->ToByteArray().Length(), 4 + 8 + 4 + 44 + 32);
}

TEST(Property, DamagedRecordsFailCleanly) {
    struct Case {
        const char* what;
        Bytes data;
    };
    std::vector<Case> cases;
    // Each case states more data than it carries. A reader that made an array of 0x7FFFFFFF
    // entries up front could run out of memory first, so the missing bytes have to be noticed
    // while reading.
    cases.push_back({"huge count into a null array", Bytes().I(5).I(1).I(0x7FFFFFFF).I(1).I(2)});
    cases.push_back({"huge long count", Bytes().I(5).I(2).I(0x7FFFFFFF).L(1)});
    cases.push_back({"huge text count", Bytes().I(5).I(3).I(0x7FFFFFFF).Block({0x41})});
    cases.push_back({"huge blob length", Bytes().I(5).I(4).I(1).I(0x7FFFFFF0)});
    cases.push_back({"huge record count", Bytes().I(5).I(0).I(0x7FFFFFFF)});
    cases.push_back({"huge section count", Bytes().I(0x7FFFFFFF).I(9).I(0)});
    cases.push_back({"cut inside a nested record", Bytes().I(5).I(0).I(1).Block({0, 0, 0, 5, 0})});
    for (auto& c : cases) {
        auto p = New<Property>();
        EXPECT_THROW(p->Load(c.data.Array()), java::io::EOFException) << c.what;
    }

    auto p = New<Property>();
    // The -1 that marks a null blob is an error in a text section, and in a blob section no other
    // negative length is accepted.
    EXPECT_THROW(p->Load(Bytes().I(5).I(3).I(1).I(-1).Array()), core::IOException)
        << "a null text block";
    EXPECT_THROW(p->Load(Bytes().I(5).I(4).I(1).I(-2).Array()), core::OverflowException)
        << "a negative block length";
    EXPECT_THROW(New<Property>()->Load(Bytes().I(1).I(1).I(-1).Array()), core::OverflowException)
        << "a negative count where the array must be made";
    auto shaped = Defaults(2);
    // With an array in place the count only limits how many entries are read, so -1 reads none.
    // With a null array it would be the size of a new array, which cannot be negative.
    shaped->Load(Bytes().I(1).I(1).I(-1).Array());
    EXPECT_EQ(shaped->ints[0], -1) << "a negative count reads nothing into an existing array";

    // Records nested deeper than any real one are refused, not recursed into.
    Bytes deep = IntsRecord(0, 0);
    // Each pass wraps the record in another with one child, adding 16 bytes: three words and the
    // child's length. 200 levels take only 44 + 200 * 16 = 3244 bytes, so a limit on size would
    // not stop the recursion.
    for (int i = 0; i < 200; ++i) {
        Bytes outer;
        outer.I(1).I(0).I(1).Block(deep.b);
        deep = outer;
    }
    EXPECT_THROW(New<Property>()->Load(deep.Array()), core::IOException);
}

TEST(Property, ASectionOfUnknownTypeReadsNothing) {
    auto p = Defaults(1);
    // Section 7 claims 1000 entries, yet none follow it. The reader goes straight on to the next
    // type word, so section -4 is passed over too and the int section still puts 5 in slot 0.
    p->Load(Bytes().I(3).I(7).I(1000).I(-4).I(0).I(1).I(1).I(5).Array());
    EXPECT_EQ(p->ints[0], 5);
    EXPECT_EQ(p->Size(7), 0);
    EXPECT_EQ(p->Size(-1), 0);
}
