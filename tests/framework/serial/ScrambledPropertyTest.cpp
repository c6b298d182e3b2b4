/*
 * Tests SecureProperty and XProperty, two variants of Property that keep numbers and texts in
 * holder objects, against the plain class. The three must write the same bytes, so a record
 * written by one can be loaded by another, and Get turns either variant back into a Property. Much
 * of the rest is about identity: which operations make new holders, which store into the holders
 * already there, and which share blob arrays. In SecureProperty the ints sit behind references
 * that can be null, and a missing holder is an error on load, conversion and write.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/EOFException.h"
#include "framework/serial/Property.h"
#include "framework/serial/SecureProperty.h"
#include "framework/serial/XProperty.h"

using core::ByteArray;
using core::JArray;
using core::New;
using core::Ref;
using core::String;
using tovel::vanta::secure::XInt;
using tovel::vanta::secure::XLong;
using tovel::vanta::secure::XProperty;
using tovel::vanta::secure::XString;
using tovel::vanta::util::Property;
using tovel::vanta::util::SecureInt;
using tovel::vanta::util::SecureLong;
using tovel::vanta::util::SecureProperty;
using tovel::vanta::util::SecureString;

namespace {

std::vector<uint8_t> Vec(const ByteArray& a) {
    return {a.begin(), a.end()};
}

ByteArray Hex(std::initializer_list<uint8_t> b) {
    return ByteArray::CopyOf(b.begin(), int32_t(b.size()));
}

// A record of every kind: one child, three ints, two longs, two texts, two blobs.
Ref<Property> Sample() {
    auto child = New<Property>(nullptr, JArray<int32_t>{11, 12}, nullptr,
                               JArray<String>{core::Utf8("子")}, nullptr);
    // 1 << 40 does not fit in 32 bits and -5 checks the sign, so a long that lost its upper half
    // would show. The texts cover characters outside ASCII, a backspace and an empty text; the
    // second blob is null.
    return New<Property>(JArray<Ref<Property>>{child}, JArray<int32_t>{1, -2, 3},
                         JArray<int64_t>{int64_t(1) << 40, -5},
                         JArray<String>{core::Utf8("店の名前\b"), String(u"")},
                         JArray<ByteArray>{Hex({9, 8, 7}), ByteArray()});
}

}  // namespace

TEST(SecureProperty, GoldenBytesMatchProperty) {
    // Made up of 4 bytes for the section count, 8 for no children, 8 + 12 for three ints, 8 for no
    // longs, 8 + 4 for one empty text and 8 for no blobs: 60. The byte 0x64 is 100 and the four
    // 0xFF bytes are -1.
    ByteArray golden =
        Hex({0, 0, 0, 5,    0,    0,    0,    0,    0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 3,
             0, 0, 0, 0x64, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0,
             0, 0, 0, 3,    0,    0,    0,    1,    0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0});
    ASSERT_EQ(golden.Length(), 60);
    auto secure = New<SecureProperty>(nullptr, JArray<int32_t>{100, -1, 0}, JArray<int64_t>(0),
                                      JArray<String>{String(u"")}, nullptr);
    EXPECT_EQ(Vec(secure->ToByteArray()), Vec(golden));
    auto plain = New<Property>(nullptr, JArray<int32_t>{100, -1, 0}, JArray<int64_t>(0),
                               JArray<String>{String(u"")}, nullptr);
    EXPECT_EQ(Vec(plain->ToByteArray()), Vec(golden));
    auto x = New<XProperty>(nullptr, JArray<int32_t>{100, -1, 0}, JArray<int64_t>(0),
                            JArray<String>{String(u"")}, nullptr);
    EXPECT_EQ(Vec(x->ToByteArray()), Vec(golden));
}

TEST(ScrambledProperty, EachKindReadsTheOthersBytes) {
    Ref<Property> sample = Sample();
    ByteArray bytes = sample->ToByteArray();

    // Starts with null arrays, so the load takes every stored entry and drops nothing; otherwise
    // writing it back could not give the same bytes.
    auto secure = New<SecureProperty>();
    secure->Load(bytes);
    auto x = New<XProperty>();
    x->Load(bytes);
    EXPECT_EQ(Vec(secure->ToByteArray()), Vec(bytes));
    EXPECT_EQ(Vec(x->ToByteArray()), Vec(bytes));
    EXPECT_EQ(Vec(secure->Get()->ToByteArray()), Vec(bytes));
    EXPECT_EQ(Vec(x->Get()->ToByteArray()), Vec(bytes));
    EXPECT_EQ(Vec(New<XProperty>(sample)->ToByteArray()), Vec(bytes));
    EXPECT_EQ(secure->strs[0]->Get(), core::Utf8("店の名前\b"));
    EXPECT_EQ(int64_t(x->lngs[0]), int64_t(1) << 40);
    EXPECT_EQ(x->pros[0]->strs[0]->Value(), core::Utf8("子"));

    auto back = New<Property>(nullptr, JArray<int32_t>(3), nullptr, nullptr, nullptr);
    back->Load(x->ToByteArray());
    EXPECT_EQ(back->ints[1], -2);
    EXPECT_TRUE(XProperty::ToProperty(nullptr).IsNull());
    EXPECT_TRUE(XProperty::FromProperty(nullptr).IsNull());
    EXPECT_EQ(Vec(XProperty::FromProperty(sample)->ToByteArray()), Vec(bytes));
}

TEST(SecureProperty, LoadStoresIntoTheHoldersInPlace) {
    auto record =
        New<SecureProperty>(nullptr, JArray<int32_t>{-1, -2, -3}, nullptr, nullptr, nullptr);
    Ref<SecureInt> taken = record->ints[0];
    auto five =
        New<Property>(nullptr, JArray<int32_t>{10, 20, 30, 40, 50}, nullptr, nullptr, nullptr);
    record->Load(five->ToByteArray());
    EXPECT_EQ(record->ints.Length(), 3);
    EXPECT_EQ(record->ints[2]->Get(), 30);
    EXPECT_EQ(taken->Get(), 10) << "the holder object stays and shows the loaded value";

    auto two = New<Property>(nullptr, JArray<int32_t>{7, 8}, nullptr, nullptr, nullptr);
    // Two values cover slots 0 and 1. Slot 2 keeps the 30 from the load before, not the -3 it was
    // built with: loading again does not reset a record.
    record->Load(two->ToByteArray());
    EXPECT_EQ(record->ints[1]->Get(), 8);
    EXPECT_EQ(record->ints[2]->Get(), 30) << "the unstored slot keeps its value";

    // Load stores into the holders it finds and makes none for an empty slot, so it fails when the
    // second stored value arrives. Code that fills these arrays by hand must leave no null in
    // them.
    record->ints[1] = nullptr;
    EXPECT_THROW(record->Load(two->ToByteArray()), core::NullReferenceException);
    EXPECT_THROW(record->Get(), core::NullReferenceException);
    EXPECT_THROW(record->ToByteArray(), core::NullReferenceException);
}

TEST(ScrambledProperty, RecordsShareNoHolders) {
    JArray<int32_t> defaults{1, 2};
    auto a = New<SecureProperty>(nullptr, defaults, nullptr, nullptr, nullptr);
    auto b = New<SecureProperty>(nullptr, defaults, nullptr, nullptr, nullptr);
    EXPECT_NE(a->ints[0], b->ints[0]);

    auto copy = New<SecureProperty>(a);
    copy->ints[0]->Set(99);
    EXPECT_EQ(a->ints[0]->Get(), 1) << "a store through a copy stays in the copy";
    // Passing another record's holder arrays copies the values into new holders, so this
    // constructor does not tie the two records together.
    auto fromHolders = New<SecureProperty>(nullptr, a->ints, a->lngs, a->strs, nullptr);
    EXPECT_NE(fromHolders->ints[1], a->ints[1]);
    EXPECT_EQ(fromHolders->ints[1]->Get(), 2);

    auto x = New<XProperty>(nullptr, defaults, nullptr, JArray<String>{String(u"t")}, nullptr);
    auto xcopy = New<XProperty>(x);
    xcopy->strs[0]->Value(u"changed");
    EXPECT_EQ(x->strs[0]->Value(), u"t");
    EXPECT_EQ(int32_t(xcopy->ints[1]), 2);

    // Nested children are laid over copies, as in Property.
    auto parent = New<SecureProperty>(JArray<Ref<SecureProperty>>{a}, JArray<int32_t>(), nullptr,
                                      nullptr, nullptr);
    // The stored child has one int and the default child has two: 5 goes into slot 0, and slot 1
    // still shows the 2 that came from a.
    parent->Load(New<Property>(JArray<Ref<Property>>{New<Property>(nullptr, JArray<int32_t>{5},
                                                                   nullptr, nullptr, nullptr)},
                               nullptr, nullptr, nullptr, nullptr)
                     ->ToByteArray());
    EXPECT_EQ(parent->pros[0]->ints[0]->Get(), 5);
    EXPECT_EQ(parent->pros[0]->ints[1]->Get(), 2);
}

TEST(ScrambledProperty, GetSharesBlobsAndConvertsNulls) {
    auto secure = New<SecureProperty>(nullptr, JArray<int32_t>(), nullptr, nullptr,
                                      JArray<ByteArray>{Hex({1, 2}), ByteArray()});
    // Get converts the numbers and texts but hands over the blob arrays as they are, so the 42
    // written through the plain record shows in the secure one. A caller that wants its own blobs
    // must copy them.
    Ref<Property> plain = secure->Get();
    plain->bins[0][0] = 42;
    EXPECT_EQ(secure->bins[0][0], 42);
    EXPECT_TRUE(plain->bins[1].IsNull());

    // In XProperty a null text passes through Get as null, but writing refuses it, since the
    // stored form has no null text.
    auto x =
        New<XProperty>(nullptr, nullptr, nullptr, JArray<String>{String(u"a"), String()}, nullptr);
    Ref<Property> xp = x->Get();
    EXPECT_EQ(xp->strs[0], u"a");
    EXPECT_TRUE(xp->strs[1].IsNull());
    EXPECT_THROW(x->ToByteArray(), core::NullReferenceException);

    secure->DisposeBin();
    EXPECT_EQ(secure->bins[0].Length(), 0);
    EXPECT_EQ(secure->bins[1].Length(), 0);

    // SecureProperty differs here: a null text leaves the slot without a holder, so Get throws
    // where the XProperty one returned null.
    auto withNullText =
        New<SecureProperty>(nullptr, JArray<int32_t>(), nullptr, JArray<String>{String()}, nullptr);
    EXPECT_TRUE(withNullText->strs[0].IsNull());
    EXPECT_THROW(withNullText->Get(), core::NullReferenceException);
}

TEST(XProperty, OlderReaderAndShapes) {
    auto full = New<Property>(nullptr, JArray<int32_t>{4}, JArray<int64_t>{5},
                              JArray<String>{String(u"s")}, JArray<ByteArray>{Hex({1})});
    ByteArray bytes = full->ToByteArray();
    // Cut right after the third of the five sections: 4 + 8 + (8 + 4) + (8 + 8).
    int32_t cutAt = 4 + 8 + 12 + 16;
    ByteArray cut = ByteArray::CopyOf(bytes.data(), cutAt);
    auto x = New<XProperty>(nullptr, JArray<int32_t>(1), nullptr, nullptr,
                            JArray<ByteArray>{Hex({7, 7})});
    x->Load_iOS_OLD(cut);
    EXPECT_EQ(int32_t(x->ints[0]), 4);
    EXPECT_EQ(int64_t(x->lngs[0]), 5);
    EXPECT_TRUE(x->strs.IsNull());
    EXPECT_EQ(x->bins[0].Length(), 2) << "an unread section keeps its default";
    EXPECT_THROW(New<XProperty>()->Load(cut), java::io::EOFException);

    // Longer and shorter stored arrays than the owner's defaults.
    auto five = New<Property>(nullptr, JArray<int32_t>{1, 2, 3, 4, 5}, nullptr, nullptr, nullptr);
    auto three = New<XProperty>(nullptr, JArray<int32_t>{-1, -1, -1}, nullptr, nullptr, nullptr);
    three->Load(five->ToByteArray());
    EXPECT_EQ(three->ints.Length(), 3);
    EXPECT_EQ(int32_t(three->ints[2]), 3);
    // The stored values fill slots 0 to 4. Slot 6 lies past them, so its marker of -9 must survive
    // the load.
    auto seven = New<XProperty>(nullptr, JArray<int32_t>(7), nullptr, nullptr, nullptr);
    seven->ints[6] = XInt(-9);
    seven->Load(five->ToByteArray());
    EXPECT_EQ(int32_t(seven->ints[6]), -9);

    // Hostile counts fail with the end-of-data error, never a huge allocation.
    ByteArray hostile = Hex({0, 0, 0, 1, 0, 0, 0, 2, 0x7F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0});
    // The one section claims 0x7FFFFFFF longs, about 16 GiB, with only four bytes behind it, not
    // even enough for a single long.
    EXPECT_THROW(New<XProperty>()->Load(hostile), java::io::EOFException);
    EXPECT_THROW(New<SecureProperty>()->Load(hostile), java::io::EOFException);
}

namespace {
// True when a record accepts a byte array through Load_iOS_OLD. Asking inside a requires
// expression turns a missing method into false instead of a compile error, which lets the test
// assert that it is absent.
template <class Record>
concept HasOlderReader = requires(Record& r, ByteArray b) {
    r.Load_iOS_OLD(b);
};
}  // namespace

TEST(ScrambledProperty, SetDataFromTheRecordsOwnArrays) {
    // A record given its own array takes a copy of it and keeps its entries.
    auto plain = Sample();
    Ref<Property> child = plain->pros[0];
    // The argument is the very array the record is about to replace, so SetData must not lose the
    // old entries before it has copied them. The child ends up as a new object with the same ints.
    plain->SetData(plain->pros);
    ASSERT_EQ(plain->pros.Length(), 1);
    EXPECT_NE(plain->pros[0], child);
    EXPECT_EQ(plain->pros[0]->ints[1], 12);

    auto secure = New<SecureProperty>(JArray<Ref<SecureProperty>>(1), JArray<int32_t>{4}, nullptr,
                                      JArray<String>{String(u"a"), String()}, nullptr);
    // Keeping a reference holds the old object alive, so a new holder cannot land at the same
    // address and make the identity check below fail by chance.
    Ref<SecureString> text = secure->strs[0];
    secure->SetData(secure->strs);
    secure->SetData(secure->ints);
    secure->SetData(secure->pros);
    ASSERT_EQ(secure->strs.Length(), 2);
    EXPECT_NE(secure->strs[0], text) << "new holders of the same texts";
    EXPECT_EQ(secure->strs[0]->Get(), u"a");
    EXPECT_TRUE(secure->strs[1].IsNull());
    EXPECT_EQ(secure->ints[0]->Get(), 4);
    EXPECT_EQ(secure->pros.Length(), 1);

    // Only the plain and X kinds keep the older build's reader.
    static_assert(HasOlderReader<Property> && HasOlderReader<XProperty>);
    static_assert(!HasOlderReader<SecureProperty>);
}
