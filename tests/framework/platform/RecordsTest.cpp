// Intents, result extras, the SQL store's packed records and select
// replies, and the companion account, off the phone and against the fake.

#include "framework/app/Bundle.h"
#include "framework/core/ConfigSettings.h"
#include "framework/platform/SqlRecord.h"
#include "framework/platform/TovelClub.h"
#include "tests/framework/platform/PlatformRig.h"

namespace platformtest {
namespace {

using core::ByteArray;
using core::JArray;
using tovel::vanta::native::RecordValue;
using tovel::vanta::native::SqlRecord;

// The size comes from the string object and not from a search for a terminator, so zero bytes
// inside the data are kept.
ByteArray Bytes(const std::string& s) {
    return ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(s.data()), int32_t(s.size()));
}

std::string Text(const ByteArray& b) {
    return std::string(reinterpret_cast<const char*>(b.data()), size_t(b.Length()));
}

// A column name as it is packed: a four-byte big-endian length, then the text. The explicit 6 is
// needed because the literal starts with a zero byte and would otherwise make an empty string.
const std::string kIdName = std::string("\0\0\0\2id", 6);

// After its name a column has one kind byte and then its value. Kind 0 is a four-byte integer, 1 a
// text with its length, 2 a block with its length, and 3 a null with nothing after it. The "name"
// column therefore takes 4 + 4 + 1 + 4 + 1 = 14 bytes.
TEST(PackedRecord, ColumnsInOrderByteForByte) {
    SqlRecord r;
    r.Set(String(u"id"), int32_t(3));
    r.Set(String(u"name"), String(u"a"));
    r.Set(String(u"blob"), std::monostate{});
    EXPECT_EQ(Text(TovelPlugin::PackRecords(r)), kIdName + std::string("\0\0\0\0\3", 5) +
                                                     std::string("\0\0\0\4name\1\0\0\0\1a", 14) +
                                                     std::string("\0\0\0\4blob\3", 9));
    // There is no header or column count, so a record without columns packs to zero bytes.
    EXPECT_EQ(TovelPlugin::PackRecords(SqlRecord()).Length(), 0);
    // A block, and a null block as -1.
    SqlRecord b;
    b.Set(String(u"d"), Bytes("xy"));
    b.Set(String(u"e"), ByteArray());
    EXPECT_EQ(Text(b.Pack()), std::string("\0\0\0\1d\2\0\0\0\2xy\0\0\0\1e\2\xFF\xFF\xFF\xFF", 22));
}

TEST(SelectReply, RowsAreReadWithEveryLengthBounded) {
    // A null reply gives no list at all, while an empty reply gives a list without rows. ExistsSQL
    // and GetAccount depend on this difference.
    EXPECT_FALSE(SqlRecord::ReadSelectReply(ByteArray()).has_value());
    ASSERT_TRUE(SqlRecord::ReadSelectReply(ByteArray(0)).has_value());
    EXPECT_TRUE(SqlRecord::ReadSelectReply(ByteArray(0))->empty());

    // Puts the row length in front, four bytes with the highest first. Pack leaves this out, so a
    // reply has to add it to each row.
    const auto row = [](const std::string& packed) {
        const uint32_t n = uint32_t(packed.size());
        return std::string{char(n >> 24), char(n >> 16), char(n >> 8), char(n)} + packed;
    };
    SqlRecord first;
    first.Set(String(u"id"), int32_t(3));
    first.Set(String(u"name"), String(u"a"));
    // Kind 7 carries nothing: the next bytes are the next column's name; a
    // later "id" replaces the earlier one in its place.
    const std::string second = kIdName + std::string("\0\0\0\0\x7", 5) + kIdName + "\x07" +
                               std::string("\0\0\0\1k\1\0\0\0\2ok", 12) + kIdName +
                               std::string("\0\0\0\0\x9", 5);
    // The first row goes through Pack and back, while the second is written by hand to hold what
    // Pack is not seen to write here.
    const auto rows = SqlRecord::ReadSelectReply(Bytes(row(Text(first.Pack())) + row(second)));
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ(std::get<String>(*(*rows)[0].Get(String(u"name"))).ToUtf8(), "a");
    const SqlRecord& r = (*rows)[1];
    // Four columns are read but two entries remain. "id" comes first as 7, then with kind 7, and
    // last as 9, which is the value kept at index 0; "k" stays behind it.
    ASSERT_EQ(r.Entries().size(), 2u);
    EXPECT_EQ(r.Entries()[0].first.ToUtf8(), "id");
    EXPECT_EQ(std::get<int32_t>(r.Entries()[0].second), 9);
    EXPECT_EQ(std::get<String>(r.Entries()[1].second).ToUtf8(), "ok");

    // The lengths are signed: FF FF FF F0 is -16 and FF FF FF FF is -1. Pack writes -1 for a null
    // block, but as a row length it is refused.
    for (const std::string& bad : {
             std::string("\0\0\0", 3),                             // a row length cut short
             std::string("\0\0\0\x09", 4) + kIdName,               // a row longer than the reply
             row(kIdName + std::string("\0\0\0", 3)),              // an int cut inside the row
             row(std::string("\x7F\xFF\xFF\xFF", 4)),              // a name announcing 2 GB
             row(kIdName + std::string("\2\xFF\xFF\xFF\xF0", 5)),  // a negative block
             std::string("\xFF\xFF\xFF\xFF", 4),                   // a null row
         })
        EXPECT_THROW(SqlRecord::ReadSelectReply(Bytes(bad)), core::IOException);
}

TEST(ResultExtras, KeyValueTextWithQuotesEscaped) {
    // A pair ends with a space of its own, which is why two spaces stand before the comma. The
    // quote inside the second value gets a backslash so that it does not end the value.
    EXPECT_EQ(TovelPlugin::ResultExtrasText(
                  {{String(u"a"), String(u"1")}, {String(u"b"), String(u"x\"y")}})
                  .ToUtf8(),
              "a = \"1\"  , b = \"x\\\"y\" ");
    EXPECT_EQ(TovelPlugin::ResultExtrasText({}).ToUtf8(), "");
    // What the phone reads back with Bundle.
    tovel::vanta::ui::Bundle bundle(TovelPlugin::ResultExtrasText({{String(u"k"), String(u"v")}}));
    EXPECT_EQ(bundle.GetString(String(u"k")).ToUtf8(), "v");
}

class Records : public Bridge {
  protected:
    // The package id is changed in a copy of the current settings, so the other settings stay as
    // they were. TovelClub is reset after the override and starts over with the new id in place.
    void Club(const char16_t* package) {
        tovel::common::cfg::ConfigSettings s = tovel::common::cfg::BuildSettings();
        s.companionPackage = String(std::u16string(package));
        tovel::common::cfg::OverrideBuildSettings(s);
        tovel::vanta::native::TovelClub::ResetForTest();
    }
    // The settings are shared by the whole test program and are put back even when a test did not
    // call Club. Bridge::TearDown must be called by hand because this override replaces it;
    // otherwise the fake would stay installed after its fixture is gone.
    void TearDown() override {
        tovel::common::cfg::RestoreBuildSettings();
        tovel::vanta::native::TovelClub::ResetForTest();
        Bridge::TearDown();
    }
};

TEST_F(Records, OffThePhoneNothingIsAskedAndTheDefaultsAnswer) {
    // The fake is ready to say yes, so a false or null below can come only from the facade's
    // defaults.
    phone.On("hasIntent", true);
    phone.On("SelectSQL", Bytes(""));
    for (Environment env : {Environment::OffPhone, Environment::Editor}) {
        Use(env);
        EXPECT_FALSE(TovelPlugin::HasIntent());
        EXPECT_TRUE(TovelPlugin::GetIntentAction().IsNull());
        EXPECT_FALSE(TovelPlugin::GetIntentExtras());
        // This and the next calls without a result are checked by the empty log at the end of the
        // loop.
        TovelPlugin::setEmptyIntent();
        TovelPlugin::SetResult(1, {{String(u"a"), String(u"1")}});
        TovelPlugin::InsertSQL(String(u"t"), SqlRecord());
        TovelPlugin::DeleteSQL(String(u"t"), String(u"id=1"), JArray<String>());
        EXPECT_FALSE(TovelPlugin::ExistsSQL(String(u"t"), String(u"id=1")));
        EXPECT_FALSE(TovelPlugin::SelectSQL(String(u"t"), String(), String()).has_value());
        EXPECT_TRUE(TovelPlugin::GetAccount().IsNull());
        EXPECT_TRUE(phone.Calls().empty());
    }
}

TEST_F(Records, OnThePhoneTheCallsCarryPackedRecordsAndTheirColumn) {
    Use(Environment::Phone);
    std::vector<std::vector<JValue>> args;
    // Builds an answer that also stores its arguments. They are copied because the span is a view
    // that need not outlive the call, and the answer is captured by value because the lambda is
    // used after keep has returned.
    const auto keep = [&](JValue answer) {
        return [&args, answer](std::span<const JValue> a) {
            args.emplace_back(a.begin(), a.end());
            return answer;
        };
    };
    phone.On("hasIntent", true);
    phone.On("getIntentAction", String(u"VIEW"));
    phone.On("getIntentExtras", String(u"k = \"v\" "));
    phone.On("SelectSQL", keep(Bytes("")));
    phone.On("InsertSQL", keep(JValue()));
    EXPECT_EQ(TovelPlugin::GetIntentAction().ToUtf8(), "VIEW");
    EXPECT_EQ(TovelPlugin::GetIntentExtras()->GetString(String(u"k")).ToUtf8(), "v");

    // The reply here is empty but not null, and that is enough for true: rows are not needed. The
    // column passed on is the part of the condition before "=", so "id=3" asks for "id".
    EXPECT_TRUE(TovelPlugin::ExistsSQL(String(u"t"), String(u"id=3")));
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(std::get<String>(args[0][1]).ToUtf8(), "id");
    EXPECT_EQ(std::get<String>(args[0][2]).ToUtf8(), "id=3");
    // Without "=" no column can be taken from the condition, and the call throws instead of
    // answering false.
    EXPECT_THROW(TovelPlugin::ExistsSQL(String(u"t"), String(u"id")), core::ArgumentException);

    SqlRecord r;
    r.Set(String(u"id"), int32_t(3));
    TovelPlugin::InsertSQL(String(u"t"), r);
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(Text(std::get<ByteArray>(args[1][1])), Text(r.Pack()));
    // No reply at all: nothing exists.
    phone.On("SelectSQL", JValue());
    EXPECT_FALSE(TovelPlugin::ExistsSQL(String(u"t"), String()));
}

TEST_F(Records, TheCompanionAccountIsTheFirstRowsAccount) {
    Use(Environment::Phone);
    // The phone reports the application as installed from the start, so the null below is due to
    // the missing package id.
    phone.On("isInstalledApplication", true);
    EXPECT_TRUE(TovelPlugin::GetAccount().IsNull());  // no package id set: not installed
    Club(u"com.example.club");
    SqlRecord row;
    row.Set(String(u"account"), String(u"player@example"));
    // The row length for the reply: 4 + 7 for the column name, 1 for the kind, and 4 + 14 for the
    // text, 30 in all.
    const uint32_t n = uint32_t(row.Pack().Length());
    phone.On("SelectSQL", Bytes(std::string{char(n >> 24), char(n >> 16), char(n >> 8), char(n)} +
                                Text(row.Pack())));
    EXPECT_EQ(TovelPlugin::GetAccount().ToUtf8(), "player@example");
    phone.On("SelectSQL", Bytes(""));  // the table answers, but without rows
    // An installed companion whose table has no row is an error, unlike one that is not installed,
    // which gives null.
    EXPECT_THROW(TovelPlugin::GetAccount(), core::InvalidOperationException);
    phone.On("isInstalledApplication", false);
    // The log still holds the SelectSQL calls made above, and the loop at the end would find them.
    phone.Clear();
    EXPECT_TRUE(TovelPlugin::GetAccount().IsNull());
    EXPECT_TRUE(TovelPlugin::GetCloudData().IsNull());
    // Other questions, such as whether the application is installed, are allowed here; what must
    // not happen is a read of its table.
    for (const std::string& c : phone.Calls())
        EXPECT_NE(c, "SelectSQL");
}

}  // namespace
}  // namespace platformtest
