// A game-data record and the table's stored forms, without the network.

#include <gtest/gtest.h>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/net/GameDataRecord.h"
#include "framework/serial/StreamUtilCore.h"

namespace {

using core::ByteArray;
using core::String;
using tovel::vanta::net::GameDataRecord;

// Checks the game-data record by itself: how a column name decides a value's type, how values turn
// into their stored forms and back, how condition and field lists are corrected, and how a record
// is copied and written to bytes. The column type steers the rest, since text is quoted, binary
// gets a leading flag byte and numbers pass unchanged. A record holds set entries, which carry a
// value, and get entries, which stay empty until a reply is acquired into them. The small helpers
// convert between literals and the library's strings and byte arrays.
ByteArray B(std::string_view s) {
    return ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(s.data()), int32_t(s.size()));
}
std::string T(const ByteArray& b) {
    return b.IsNull() ? "<none>" : std::string(reinterpret_cast<const char*>(b.data()), b.size());
}
String S(const char* s) {
    return String::FromUtf8(s);
}

// The expected codes are 1 for text, 2 for binary, 0 for a number and -1 where the table or column
// is not known. An "s" counts as text when a usable number follows it: "s12" gives 1, while "sx"
// and the eleven-digit "s99999999999" fall back to 0.
TEST(GameDataRecord, ColumnTypes) {
    struct Case {
        const char* table;
        const char* column;
        int32_t type;
    };
    const Case cases[] = {
        {"t_gamedata", "s12", 1},
        {"t_gamedata", "d_img", 2},
        {"t_gamedata", "v0", 0},
        {"t_gamedata", "t_user.name", 0},
        {"t_user", "name", 1},
        {"t_user", "id", -1},
        {"t_gamedata", " str_x ", 1},
        {"t_gamedata", "dat", 2},
        {"t_gamedata", "d1", 2},
        {"t_gamedata", "sx", 0},
        {"t_gamedata", "ins_date", 1},
        {"t_gamedata", "", 0},
        {"t_other", "s0", -1},
        {"", "s0", -1},
        {"t_gamedata", "s99999999999", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameDataRecord::GetColumnType(S(c.table), S(c.column)), c.type)
            << c.table << " " << c.column;
    // A null column name is unknown, unlike the empty name in the table above, which counts as a
    // number.
    EXPECT_EQ(GameDataRecord::GetColumnType(S("t_gamedata"), String()), -1);
}

TEST(GameDataRecord, StoredFormsBothWays) {
    const String g(u"t_gamedata");
    struct Case {
        const char* column;
        std::string value;
        std::string stored;
    };
    // Text is trimmed, loses a leading byte order mark and has its quotes doubled, but the time
    // stamp call passes unquoted with its spaces. Binary that is not packed gets a zero byte in
    // front, which is why those literals need an explicit length.
    const Case cases[] = {
        {"s0", "it's", "'it''s'"},
        {"s0", " CURRENT_TIMESTAMP() ", " CURRENT_TIMESTAMP() "},
        {"s0", "\xEF\xBB\xBF  pad  ", "'pad'"},
        {"v0", "v1+1", "v1+1"},  // numbers pass as they are; the server refuses expressions
        {"d1", "x", std::string("\0x", 2)},
        {"d1", "", std::string("\0", 1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(T(GameDataRecord::ToDBValue(g, S(c.column), B(c.value))), c.stored) << c.column;
    // Null stays null in both directions, while an empty stored value reads back as empty and not
    // as null.
    EXPECT_TRUE(GameDataRecord::ToDBValue(g, S("s0"), ByteArray()).IsNull());
    EXPECT_TRUE(GameDataRecord::FromDBValue(g, S("d0"), ByteArray()).IsNull());
    EXPECT_EQ(GameDataRecord::FromDBValue(g, S("d0"), B("")).size(), 0);

    // Ten equal bytes pack, one byte does not.
    const ByteArray ten = B(std::string(10, 'z'));
    const ByteArray packed = GameDataRecord::ToDBValue(g, S("d1"), ten);
    ASSERT_GT(packed.size(), 0);
    EXPECT_EQ(packed[0], 1);
    // Stored unpacked, the ten bytes would take 11 with the flag, so a smaller size shows that
    // packing paid off.
    EXPECT_LT(packed.size(), 11);
    EXPECT_EQ(T(GameDataRecord::FromDBValue(g, S("d1"), packed)), std::string(10, 'z'));
    const ByteArray one = GameDataRecord::ToDBValue(g, S("d1"), B("\x93"));
    EXPECT_EQ(T(one), std::string("\0\x93", 2));
    EXPECT_EQ(T(GameDataRecord::FromDBValue(g, S("d1"), one)), "\x93");
    // A damaged packed value is an error, not a value.
    EXPECT_ANY_THROW(GameDataRecord::FromDBValue(g, S("d1"), B("\x01\xFF\xFF\xFF\xFF\x00")));
}

TEST(GameDataRecord, WhereAndGetCorrections) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Values of text columns are quoted and those of number columns left alone. In " s1 <> a " the
    // value is trimmed, but the space between column and operator stays.
    const Case where[] = {
        {"s0=it's,v0=5", "s0='it''s',v0=5"},
        {" s1 <> a , str_x!=b", "s1 <>'a',str_x!='b'"},
        {"s0<=>x", "s0<=>'x'"},
        {"=x,s0=", "=x,s0="},  // an operator at either end splits nothing
        {"ban=0", "ban=0"},
    };
    for (const Case& c : where)
        EXPECT_EQ(GameDataRecord::CorrectWhereGameData(S(c.in)).ToUtf8(), c.out) << c.in;
    EXPECT_EQ(GameDataRecord::CorrectGetGameData(S(" a , b ,,c")).ToUtf8(), "a,b,,c");
    EXPECT_TRUE(GameDataRecord::CorrectGetGameData(String()).IsNull());
}

TEST(GameDataRecord, EntriesAndReaders) {
    GameDataRecord r(7, 2, true);
    r.Add(S("v0"), int64_t(5));
    r.Add(S("v0"), int64_t(7));
    r.Add(S("v1"));
    r.Add(S("v1"));
    // Four adds leave two entries: the second value for "v0" replaces the first, and the repeated
    // get of "v1" is merged.
    ASSERT_EQ(r.Entries().size(), 2u);
    EXPECT_TRUE(r.Entries()[0].IsSet());
    EXPECT_EQ(r.GetString(S("v0")).ToUtf8(), "7");
    EXPECT_FALSE(r.Entries()[1].IsSet());
    // The smallest integer of the return type stands for "no such value", so a caller cannot tell
    // it from a stored value of that size.
    EXPECT_EQ(r.GetInteger(S("zz")), INT32_MIN);
    EXPECT_EQ(r.GetValue(S("zz")), INT64_MIN);
    // A get entry without a value reads nothing until it is acquired.
    EXPECT_FALSE(r.Contains(S("v1")));
    EXPECT_EQ(r.GetInteger(S("v1")), INT32_MIN);
    r.Acquire(S("v1"), B("-12"));
    // Acquiring fills a get entry that exists; a name that was not asked for is dropped and
    // creates nothing.
    r.Acquire(S("nothing"), B("1"));
    EXPECT_TRUE(r.Contains(S("v1")));
    EXPECT_FALSE(r.Contains(S("nothing")));
    EXPECT_EQ(r.GetInteger(S("v1")), -12);
    EXPECT_EQ(r.GetValue(S("v0")), 7);
    int32_t i = 0;
    // On a miss the output is still written, with the default passed in.
    EXPECT_FALSE(r.TryGetInteger(S("zz"), i, 42));
    EXPECT_EQ(i, 42);
    String s;
    EXPECT_TRUE(r.TryGetString(S("v0"), s, String()));
    EXPECT_EQ(s.ToUtf8(), "7");
    // An acquired get entry reads before the set entry of the same name.
    r.Add(S("v1"), S("9"));
    EXPECT_EQ(r.GetInteger(S("v1")), -12);
    // There are three entries by now, a set and a get of "v1" among them, but a name is listed
    // once.
    const std::vector<String> names = r.GetNames();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[1].ToUtf8(), "v1");
    r.Add(S("v9"), S("x"));
    // A value that is present but is not a number throws; the sentinel is kept for missing ones.
    EXPECT_ANY_THROW(r.GetInteger(S("v9")));
}

TEST(GameDataRecord, ThePlayersOwnRecordNeedsAFriendId) {
    EXPECT_THROW(GameDataRecord(0, true), core::FormatException);
}

TEST(GameDataRecord, ListsCopiesAndText) {
    // The list splits at commas, and a piece splits at its first "=", so "s0 = a=b" gives the name
    // "s0" and the value " a=b". Pieces without "=" become get entries.
    GameDataRecord r(3, 1, S("s0 = a=b , v0, ,t_user.name=x"), false);
    ASSERT_EQ(r.Entries().size(), 4u);
    EXPECT_EQ(r.GetString(S("s0")).ToUtf8(), " a=b");  // the value is not trimmed
    EXPECT_EQ(r.Entries()[2].GetName().ToUtf8(), "");  // empty pieces kept
    EXPECT_FALSE(r.Entries()[2].IsSet());
    r.SetUserId(11);

    // Copy() takes one kind of entry, set or get, and leaves the user id unset at -1, whereas
    // Clone() below keeps the id and all four entries.
    const auto set = r.Copy(true);
    ASSERT_EQ(set->Entries().size(), 1u);  // "t_user.name" is left out
    EXPECT_EQ(set->Entries()[0].GetName().ToUtf8(), "s0");
    EXPECT_EQ(set->GetUserId(), -1);
    EXPECT_FALSE(set->IsInsert());
    EXPECT_EQ(r.Copy(false)->Entries().size(), 2u);
    const auto all = r.Clone();
    EXPECT_EQ(all->GetUserId(), 11);
    EXPECT_EQ(all->Entries().size(), 4u);
    EXPECT_NE(all.get(), &r);

    EXPECT_EQ(r.ToString().ToUtf8(),
              "userId [11] friendId [3] number [1]\nset:s0: a=b\nget:v0:null\nget::null\n"
              "set:t_user.name:x");
}

TEST(GameDataRecord, SerializeRoundTripAndDamage) {
    GameDataRecord r(5, 6, true);
    r.SetUserId(4);
    r.Add(S("d1"), B(std::string("\0\1\2", 3)));
    r.Add(S("s0"));
    r.Acquire(S("s0"), B("héllo"));
    r.SetExist(false);
    java::io::ByteArrayOutputStream out;
    r.Serialize(out);
    const ByteArray bytes = out.ToByteArray();

    GameDataRecord back;
    java::io::ByteArrayInputStream in(bytes);
    back.Deserialize(in);
    // The text form shows ids and entries but not the exist flag or the acquired state, so those
    // are checked separately.
    EXPECT_EQ(back.ToString().ToUtf8(), r.ToString().ToUtf8());
    EXPECT_FALSE(back.Exist());
    EXPECT_TRUE(back.Entries()[1].IsAcquired());
    java::io::ByteArrayOutputStream again;
    back.Serialize(again);
    EXPECT_EQ(T(again.ToByteArray()), T(bytes));

    // Cut anywhere or with a huge count: an error, and the record as it was.
    for (int32_t cut = 0; cut < bytes.size(); ++cut) {
        // Each proper prefix has to fail, so the format has no optional tail. The friend id 9 must
        // survive, which means that fields read before the cut may not leak into the record.
        GameDataRecord kept(9, 9, true);
        java::io::ByteArrayInputStream part(ByteArray::CopyOf(bytes.data(), cut));
        EXPECT_ANY_THROW(kept.Deserialize(part)) << cut;
        EXPECT_EQ(kept.GetFriendId(), 9);
    }
    ByteArray huge = bytes.Clone();
    // Damages a byte of the entry count, so the record claims far more entries than the bytes
    // could hold.
    huge[13] = 0x7F;
    java::io::ByteArrayInputStream h(huge);
    EXPECT_ANY_THROW(back.Deserialize(h));
}

TEST(GameDataRecord, PackWritesTheStoredFormsWithTranslationOff) {
    GameDataRecord r(5, 6, true);
    r.Add(S("s0"), S("it's"));
    r.Add(S("v0"));
    // Switched on first, because Pack() has to turn translation off for its own writing and then
    // put back the value it found.
    tovel::vanta::util::StreamUtilCore::TranslateEnable = true;
    java::io::ByteArrayOutputStream out;
    r.Pack(out);
    EXPECT_TRUE(tovel::vanta::util::StreamUtilCore::TranslateEnable);
    // The header is user id -1, friend 5, number 6 and two entries. Names and values follow their
    // lengths: 'it''s' has 7 bytes with its quotes, and the get entry has length -1 in place of a
    // value.
    const std::string expected = std::string("\xFF\xFF\xFF\xFF\0\0\0\5\0\0\0\6\0\0\0\2", 16) +
                                 std::string("\0\0\0\2s0\0\0\0\7'it''s'", 17) +
                                 std::string("\0\0\0\2v0\xFF\xFF\xFF\xFF", 10);
    EXPECT_EQ(T(out.ToByteArray()), expected);
}

}  // namespace
