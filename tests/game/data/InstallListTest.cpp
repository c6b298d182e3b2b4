// The install list: the cell reader, the lines of "install.txt", blob 98 of
// the game record and the bonus day of the screen.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "framework/core/ClockTime.h"
#include "framework/serial/StreamUtil.h"
#include "game/data/InstallApp.h"
#include "game/data/StringArrayStream.h"
#include "game/save/BlobTable.h"
#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/InstallReaders.h"
#include "tests/game/state/ClockFixture.h"

namespace sweetshop::test {
namespace {

using core::ByteArray;
using core::JArray;
using core::String;
using game::data::Install;
using game::data::ReadInstallLine;
using game::data::StringArrayStream;
namespace bonusday = game::data::bonusday;

// Null and empty must stay apart in the expected texts, so null gets a text of its own.
std::string U8(const String& s) {
    return s.IsNull() ? "<null>" : s.ToUtf8();
}

template <class T>
std::string Joined(const JArray<T>& a) {
    if (a.IsNull())
        return "<null>";
    std::string out;
    for (int32_t i = 0; i < a.Length(); ++i) {
        if constexpr (std::is_same_v<T, String>)
            out += (i ? "," : "") + U8(a[i]);
        else
            out += (i ? "," : "") + std::to_string(int64_t(a[i]));
    }
    return out;
}

// What each getter reads, and where the next cell then is.
TEST(StringArrayStreamTest, GettersAsATable) {
    // The member after is the index of the cell the next getter would read. A getter that returns
    // the right value but takes a cell too many would shift the fields behind it.
    struct Case {
        const char* line;
        std::function<std::string(StringArrayStream&)> get;
        std::string want;
        int32_t after;
    };
    // Strings keep their blanks, while numbers are read without them. A byte keeps the low eight
    // bits: 300 gives 300 - 256 = 44 and 129 gives -127. An array starts with its count cell: -1
    // makes a null array, 0 an empty one, and both use up just that cell.
    const std::vector<Case> cases = {
        {" a \tb", [](auto& s) { return U8(s.GetString()); }, " a ", 1},
        {"\t", [](auto& s) { return U8(s.GetString()) + "|" + U8(s.GetString()); }, "|", 2},
        {" 42 ", [](auto& s) { return std::to_string(s.GetInt()); }, "42", 1},
        {"300", [](auto& s) { return std::to_string(s.GetByte()); }, "44", 1},
        {"-7", [](auto& s) { return std::to_string(s.GetShort()); }, "-7", 1},
        {"-1\tx", [](auto& s) { return Joined(s.GetStringArray()); }, "<null>", 1},
        {"2\t a\tb \tc", [](auto& s) { return Joined(s.GetStringArray()); }, " a,b ", 3},
        {"0\tx", [](auto& s) { return Joined(s.GetIntArray()); }, "", 1},
        {"3\t1\t 2\t3 ", [](auto& s) { return Joined(s.GetIntArray()); }, "1,2,3", 4},
        {"2\t-1\t129", [](auto& s) { return Joined(s.GetByteArray()); }, "-1,-127", 3},
        {"1\t7", [](auto& s) { return Joined(s.GetShortArray()); }, "7", 2},
        {"2\t2\t1\t2\t1\t3",
         [](auto& s) {
             // The first cell is the number of rows, and each row then brings its own count: 2
             // with the values 1 and 2, then 1 with the value 3, six cells together.
             const auto rows = s.GetDoubleArray();
             return Joined(rows[0]) + "/" + Joined(rows[1]);
         },
         "1,2/3", 6},
        {"1\t-1", [](auto& s) { return Joined(s.GetShortDoubleArray()[0]); }, "<null>", 2},
        {"-1", [](auto& s) { return s.GetByteDoubleArray().IsNull() ? "null" : "rows"; }, "null",
         1},
        {"1,2\tz",
         [](auto& s) {
             // One outer cell is split again at the commas into a stream of its own. The two reads
             // move the inner position; the outer one has moved by a single cell.
             auto inner = s.GetStringArrayStream(String(u","));
             const int32_t first = inner->GetInt();
             return std::to_string(first) + U8(inner->GetString());
         },
         "12", 1},
        {"a\tb", [](auto& s) { return U8(s.GetStringArrayStream()->GetString()); }, "a", 1},
    };
    for (const Case& c : cases) {
        StringArrayStream s(String::FromUtf8(c.line));
        EXPECT_EQ(c.get(s), c.want) << c.line;
        EXPECT_EQ(s.Position(), c.after) << c.line;
    }
}

TEST(StringArrayStreamTest, ReadingPastTheEndOrACountBeyondTheCellsRaises) {
    StringArrayStream empty{String(u"")};
    EXPECT_FALSE(empty.IsRead());
    EXPECT_THROW(empty.GetString(), core::IndexOutOfRangeException);
    StringArrayStream one{String(u"5")};
    one.GetInt();
    EXPECT_THROW(one.GetInt(), core::IndexOutOfRangeException);
    // A huge count fails before anything is made.
    StringArrayStream huge{String(u"2000000000\t1")};
    EXPECT_THROW(huge.GetIntArray(), core::IndexOutOfRangeException);
    StringArrayStream word{String(u"x")};
    EXPECT_THROW(word.GetInt(), core::FormatException);
}

// The line holds the id, the bonus count, gid_, free_, then the counted names and the counted ids.
// Two names take the first two of three ids and the spare "x" is dropped. A bar vanishes from a
// name or an id, while the blank after it stays.
TEST(InstallLineTest, NamesAndIdsAreWalkedTogetherWithoutBars) {
    const auto app =
        ReadInstallLine(String(u"4\t50\t7\t1\t2\tケー|キ\tCake| Land\t3\tjp.a|b\tcom.c\tx"));
    EXPECT_EQ(app->id_, 4);
    EXPECT_EQ(app->getNum_.Get(), 50);
    EXPECT_EQ(app->gid_, 7);
    EXPECT_EQ(app->free_, 1);
    EXPECT_EQ(Joined(app->appName_), "ケーキ,Cake Land");
    EXPECT_EQ(Joined(app->appID_), "jp.ab,com.c");
    // The line has no cell for these: a newly read app is not taken and has both flags at 1.
    EXPECT_FALSE(app->IsGet());
    EXPECT_EQ(app->newDelete_, 1);
    EXPECT_EQ(app->isInstall_, 1);
}

TEST(InstallLineTest, AMalformedLineRaises) {
    // The flag tells which exception is due: true when cells or ids run out, false for text where
    // a number belongs. In the second line the id count is 1 for two names, so the second name has
    // no id.
    const std::vector<std::pair<const char16_t*, bool>> lines = {
        {u"4\t50\t7\t1\t2\tA\tB\t2\ta", true},   // an id missing
        {u"4\t50\t7\t1\t2\tA\tB\t1\ta", true},   // fewer ids than names
        {u"4\tfifty\t7\t1\t1\tA\t1\ta", false},  // a word for a number
        {u"4\t50\t7", true},                     // cut short
    };
    for (const auto& [line, index] : lines) {
        if (index)
            EXPECT_THROW(ReadInstallLine(String(std::u16string_view(line))),
                         core::IndexOutOfRangeException);
        else
            EXPECT_THROW(ReadInstallLine(String(std::u16string_view(line))), core::FormatException);
    }
}

class InstallBlobTest : public ClockTest {
  protected:
    // The list holds plain Object references, as Target::installs points to such an array, which
    // is why At has to cast back.
    JArray<core::Ref<core::Object>> List(int32_t n) {
        JArray<core::Ref<core::Object>> list(n);
        for (int32_t i = 0; i < n; ++i) {
            auto app = core::New<Install>();
            app->id_ = i;
            list[i] = app;
        }
        return list;
    }
    // The count is written as given and not taken from the entries, so a test can announce more or
    // fewer than follow. An entry is nine bytes: an eight-byte time and the one-byte value for
    // new_.
    static ByteArray Blob(const std::vector<std::pair<int64_t, int8_t>>& entries, int32_t count) {
        auto os = core::New<java::io::ByteArrayOutputStream>();
        tovel::vanta::util::StreamUtil::WriteInt(*os, count);
        for (const auto& [t, n] : entries) {
            tovel::vanta::util::StreamUtil::WriteLong(*os, t);
            tovel::vanta::util::StreamUtil::WriteByte(*os, n);
        }
        return os->ToByteArray();
    }
    // Target only points to the list, so the apps in it are changed in place and the caller looks
    // at its own list afterwards.
    static void Read(JArray<core::Ref<core::Object>>& list, const ByteArray& blob) {
        game::save::Target t;
        t.installs = &list;
        auto in = core::New<java::io::ByteArrayInputStream>(blob);
        game::save::EntryOf(98)->read(t, *in);
    }
    static const Install& At(const JArray<core::Ref<core::Object>>& l, int32_t i) {
        return *core::Cast<Install>(l[i]);
    }
};

TEST_F(InstallBlobTest, EntriesGoToTheFirstAppsAndATakenOneIsSeen) {
    auto list = List(4);
    Read(list, Blob({{0, 0}, {5, 0}, {0, 1}}, 3));
    EXPECT_FALSE(At(list, 0).IsGet());
    EXPECT_EQ(At(list, 0).new_, 0);
    EXPECT_EQ(At(list, 1).getTime_.Get(), 5);
    EXPECT_EQ(At(list, 1).new_, 1);  // taken: seen whatever was stored
    EXPECT_EQ(At(list, 2).new_, 1);
    EXPECT_EQ(At(list, 3).new_, 0);  // untouched
    // Written back: the count of the list, then each entry.
    game::save::Target t;
    t.installs = &list;
    auto os = core::New<java::io::ByteArrayOutputStream>();
    game::save::EntryOf(98)->write(t, *os);
    // All four apps are written, the one the blob did not reach included: 4 + 36 = 40 bytes.
    EXPECT_EQ(os->ToByteArray().Length(), 4 + 4 * 9);
}

TEST_F(InstallBlobTest, ALongerBlobIsReadAsFarAsTheListAndAShorterOneLeavesTheRest) {
    auto list = List(2);
    Read(list, Blob({{7, 0}, {8, 0}, {9, 0}}, 3));
    EXPECT_EQ(At(list, 1).getTime_.Get(), 8);
    auto more = List(3);
    Read(more, Blob({{7, 0}}, 1));
    EXPECT_EQ(At(more, 0).getTime_.Get(), 7);
    EXPECT_FALSE(At(more, 2).IsGet());
    auto none = List(2);
    // A negative count reads as no entries rather than raising.
    Read(none, Blob({}, -5));
    EXPECT_FALSE(At(none, 0).IsGet());
    // A blob cut inside an entry: the stream's end.
    auto cut = List(2);
    EXPECT_THROW(Read(cut, Blob({{7, 0}}, 2)), core::Exception);
}

// The player's zone (UTC), the device's (Asia/Tokyo) and the server clock,
// an hour ahead of the device, all apart.
class BonusDayTest : public ClockTest {
  protected:
    // 2027-03-05 00:00:00 UTC in seconds.
    static constexpr int64_t kMarch5 = 1804204800;
    // Takes seconds and sets both clocks in milliseconds. Code that asked the device instead of
    // the server would see 03:00 at 04:00 and fail the cases at the boundary.
    void ServerAt(int64_t seconds) {
        SetNow((seconds - 3600) * 1000);
        tovel::vanta::util::ClockTime::SetTime(seconds * 1000, 0);
    }
    // With the player's zone at UTC, offsets from kMarch5 read directly as hours of the day. 04:00
    // there is 13:00 in Tokyo, so using the device's zone would move the boundary.
    AppData& Start() {
        AppData& app = GameAt(0);
        app.SetSysString(AppData::SYSSAVES_TIME_ZONE, String(u"UTC"));
        return app;
    }
    static core::Ref<Install> Taken(int64_t at) {
        auto app = core::New<Install>();
        app->getTime_.Set(at);
        return app;
    }
};

TEST_F(BonusDayTest, TheDayStartsAtFourInThePlayersZone) {
    Start();
    struct Case {
        int64_t taken, now;
        bool open;
    };
    const int64_t h = 3600;
    // The rule is a day boundary and not 24 hours: an app taken at 03:59 opens one minute later,
    // while one taken at 04:00 stays closed until 04:00 of the next day, 28 hours after kMarch5.
    const std::vector<Case> cases = {
        {kMarch5 + 3 * h + 59 * 60, kMarch5 + 4 * h - 1, false},
        {kMarch5 + 3 * h + 59 * 60, kMarch5 + 4 * h, true},
        {kMarch5 + 4 * h, kMarch5 + 23 * h, false},
        {kMarch5 + 4 * h, kMarch5 + 28 * h - 1, false},
        {kMarch5 + 4 * h, kMarch5 + 28 * h, true},
    };
    for (const Case& c : cases) {
        ServerAt(c.now);
        EXPECT_EQ(bonusday::IsPassOneDay({Taken(c.taken)}), c.open) << c.taken << " " << c.now;
    }
    EXPECT_TRUE(bonusday::IsPassOneDay({core::New<Install>()}));
}

TEST_F(BonusDayTest, APaidAppGivesTwiceOnItsDay) {
    Start();
    struct Case {
        int8_t paid;
        int64_t day;  // of March, UTC
        int32_t want;
    };
    // free_ is 1 for a paid app, in spite of its name. App 5 has its day on the 6th: 50 doubles to
    // 100 there, but stays 50 on the 7th and for an app with 0.
    const std::vector<Case> cases = {{1, 6, 100}, {0, 6, 50}, {1, 7, 50}};
    for (const Case& c : cases) {
        // Noon keeps clear of the 04:00 start, and the date is then the same in UTC and in Tokyo.
        ServerAt(kMarch5 + (c.day - 5) * 86400 + 12 * 3600);
        Install app;
        app.id_ = 5;
        app.free_ = c.paid;
        app.getNum_.Set(50);
        EXPECT_EQ(app.BonusCount(), c.want) << int(c.paid) << " " << c.day;
    }
}

TEST(InstallCorpusTest, CommittedInputsReplay) {
    // There is no value to compare here: an input passes when the readers come through it without
    // a crash or an escaping exception.
    for (const char* sub : {"corpus/install_readers", "regressions/install_readers"})
        for (const auto& [name, bytes] : fuzz::CorpusFiles(sub)) {
            SCOPED_TRACE(name);
            fuzz::RunInstallReaders(bytes.data(), bytes.size());
        }
}

}  // namespace
}  // namespace sweetshop::test
