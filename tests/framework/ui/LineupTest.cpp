// The lineup: reading the server's list, the entries' weights, the draw
// with its pictures, and the show counts of the service save.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/core/JRandom.h"
#include "framework/core/JSystem.h"
#include "framework/lang/Language.h"
#include "framework/net/TovelBase.h"
#include "framework/resource/Compressor.h"
#include "framework/resource/Storage.h"
#include "framework/ui/LineupManager.h"
#include "host/soft/Png.h"
#include "tests/framework/app/AppRig.h"
#include "tools/mkarchive/ArchiveWriter.h"

namespace {

using core::ByteArray;
using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::lineup::LineupData;
using tovel::vanta::lineup::LineupManager;
using tovel::vanta::net::GameAppli;
using tovel::vanta::net::TovelBase;
using tovel::vanta::util::Storage;

// Adds nothing, so every check below runs the manager's own loading, drawing and counting.
class Lineup : public LineupManager {};

class PackagePlugin : public apptest::FakePlugin {
  public:
    using FakePlugin::FakePlugin;
    // The link pattern expected further down holds sweetshop_title, which begins with the last
    // part of this name, so the two have to change together.
    String GetPackageName() override { return String(u"jp.example.sweetshop"); }
};

ByteArray Bytes(const std::vector<uint8_t>& b) {
    return ByteArray::CopyOf(b.data(), int32_t(b.size()));
}

// LoadLineupList takes compressed bytes, so list texts go through here first; the raw "junk!"
// further down is the counterexample.
ByteArray Packed(const std::string& text) {
    return tovel::vanta::util::Compressor::Compress(
        ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(text.data()), int32_t(text.size())));
}

std::vector<uint8_t> Png() {
    // The encoder is told 16 by 12, so the vector has to hold exactly 192 pixels.
    const std::vector<uint32_t> px(16 * 12, 0xFF3366CCu);
    return host::soft::EncodePng(16, 12, px);
}

// The app list of the makers: every id released, no language of its own.
ByteArray AppList(const std::vector<int>& ids) {
    std::string text = "0,2,12";
    for (int id : ids)
        text += "\n" + std::to_string(id) + ",,20260101";
    // The text is preceded by two four-byte numbers, 5 and then its own length.
    std::vector<uint8_t> b = {0, 0, 0, 5};
    const uint32_t n = uint32_t(text.size());
    // Highest byte first: AppList({5}) gives a text of 18 characters, whose length goes out as 0,
    // 0, 0, 18.
    for (int i = 3; i >= 0; --i)
        b.push_back(uint8_t(n >> (8 * i)));
    b.insert(b.end(), text.begin(), text.end());
    return Bytes(b);
}

class LineupTest : public ::testing::Test {
  protected:
    LineupTest() : plugin(rig.journal) {
        apptest::AppHooks::Get().plugin = [this]() -> apptest::PluginLink& { return plugin; };
        Config::PID = 7;
        Config::APPLI_TYPE = 2;
        TovelBase::ResetForTest();
        // Offline, Start has no server to ask, so the drawn lists come from the archive the test
        // puts into files.
        TovelBase::SetOfflineMode(true);
        files["applist.txt"] = AppList({1, 2, 3, 7, 9});
        // Names are looked up in files at the time of each call, so a test may still replace an
        // entry after this constructor. An unknown name gives a default ByteArray and does not
        // exist.
        Storage::SetResourceReader(
            {[this](const String& name) {
                 auto it = files.find(name.ToUtf8());
                 return it == files.end() ? ByteArray() : it->second;
             },
             [this](const String& name) { return files.count(name.ToUtf8()) > 0; }});
        rig.host->Run(1);
    }
    // The reader holds a pointer to this fixture, and the draw test's clock reads a local of its
    // own. Both are taken out here, before rig is destroyed, along with the language and random
    // settings that would otherwise reach the next test.
    ~LineupTest() override {
        Storage::SetResourceReader({});
        TovelBase::ResetForTest();
        Config::LANGUAGE = -1;
        tovel::vanta::util::Language::ResetForTest();
        java::util::JRandom::SetFix(false);
        java::lang::JSystem::ResetClockSource();
    }
    void Archive(const std::map<std::string, std::vector<uint8_t>>& entries) {
        sweetshop::tools::ArchiveWriter w;
        for (const auto& [name, bytes] : entries)
            w.Add(name, bytes);
        files["lineup.dat"] = Bytes(w.Build());
    }
    // Keeps the list's order, so comparing the ids checks the order too.
    static std::vector<int32_t> Ids(const std::vector<tovel::vanta::lineup::LineupEntry>& list) {
        std::vector<int32_t> ids;
        for (const auto& e : list)
            ids.push_back(e->GetGameId());
        return ids;
    }

    // Has to stay declared before plugin, whose constructor takes rig.journal: members are built
    // in the order of their declaration.
    apptest::Rig rig;
    PackagePlugin plugin;
    std::map<std::string, ByteArray> files;
};

TEST_F(LineupTest, ListsAsTheServerWritesThem) {
    Lineup m;
    m.SetAppliLinkUrl();
    const std::string pattern = m.AppliLinkUrl().ToUtf8();
    EXPECT_EQ(pattern,
              "market://details?id=<0>&referrer=utm_source%3Dappli%26utm_medium%3Dhouse_ad%26utm_"
              "content%3Dsweetshop_title%26utm_campaign%3Dbanner");
    // Puts the text where "<0>" stands; the 3 is the length of that mark.
    auto filled = [&](const std::string& id) {
        return pattern.substr(0, pattern.find("<0>")) + id +
               pattern.substr(pattern.find("<0>") + 3);
    };
    // Four lines that differ in form but all have to load: a byte order mark in front, CRLF and
    // plain line feeds, spaces around the id 2, and a last line without a line feed.
    const std::string good =
        "\xEF\xBB\xBF"
        "1\tone@pkg.one@a@0@0,5\r\n"
        " 2 \ttwo@http://two.example/@@0@1,4\n"
        "3\tthree@https://three.example/@@0@1,2\n"
        "9\tnine@@@0@1,3";
    m.LoadLineupList(Packed(good));
    const auto& list = m.GetLineups();
    ASSERT_EQ(Ids(list), (std::vector<int32_t>{1, 2, 3, 9}));
    EXPECT_EQ(list[0]->GetURL().ToUtf8(), filled("pkg.one"));
    // The name is "zq", the id, the third field and ".png"; with an empty third field game 1 would
    // ask for zq1.png.
    EXPECT_EQ(list[0]->GetFileName().ToUtf8(), "zq1a.png");
    // An http address is taken as it stands, while the https one on the next line is filled into
    // the pattern like a package name.
    EXPECT_EQ(list[1]->GetURL().ToUtf8(), "http://two.example/");
    EXPECT_EQ(list[2]->GetURL().ToUtf8(), filled("https://three.example/"));
    EXPECT_EQ(list[3]->GetURL().ToUtf8(), pattern);  // an empty field fills nothing

    // Whatever fails abandons the whole load; the list stays.
    for (const char* bad :
         {"1\tone@pkg@@0@0,5\n", "1\tone@pkg@@0@0,5\n\n2\ttwo@pkg@@0@0,5", "1\tone@pkg@@0@0,5&2",
          "x\tone@pkg@@0@0,5", "1\tone@pkg@@z@0,5", "1\tone@pkg@@0"}) {
        // In turn: a line feed after the last line, an empty line in the middle, a pair without
        // its second number, a letter as the id, a letter for a number, and a missing last field.
        m.LoadLineupList(Packed(bad));
        // Four entries can only be the old list, as no bad text holds more than two.
        EXPECT_EQ(Ids(m.GetLineups()).size(), 4u) << bad;
    }
    m.LoadLineupList(ByteArray::CopyOf(reinterpret_cast<const uint8_t*>("junk!"), 5));
    EXPECT_EQ(Ids(m.GetLineups()).size(), 4u);
}

TEST_F(LineupTest, AJapaneseOnlyGameShowsInEnglishOnlyWhenNoGameHasEnglish) {
    Config::LANGUAGE = 1;
    // The reset has to follow the new config value; the assertion makes sure English is in force
    // before a list is loaded.
    tovel::vanta::util::Language::ResetForTest();
    ASSERT_EQ(tovel::vanta::util::Language::Get(), 1);
    Lineup m;
    m.SetAppliLinkUrl();
    m.LoadLineupList(Packed("1\tja@p@@0@0,5\n2\tja@p@@0@0,5\ten@p@@0@0,5"));
    // Game 1 has only a Japanese entry and drops out because game 2 has an English one.
    EXPECT_EQ(Ids(m.GetLineups()), (std::vector<int32_t>{2}));
    // Neither game has English now, so both stay. The load also replaces the earlier list, as game
    // 2 is gone.
    m.LoadLineupList(Packed("1\tja@p@@0@0,5\n3\tja@p@@0@0,5"));
    EXPECT_EQ(Ids(m.GetLineups()), (std::vector<int32_t>{1, 3}));
}

TEST_F(LineupTest, WeightsSeenFromProductSeven) {
    struct Case {
        const char* name;
        int32_t id;
        const char* field;
        int32_t weight;
    };
    auto app = [](int32_t id) {
        GameAppli a;
        a.Pid = id;
        return a;
    };
    // Game 4 is absent, so its case gets 0 in spite of the default weight of 5.
    const std::vector<GameAppli> apps = {app(1), app(2), app(7)};
    // The second number of the first pair is the default weight and later pairs override it by
    // product. For product 7, "5,5&7,2" gives 2, while "5,5&8,2" stays at 5. A -1 falls back to
    // the default, and a negative default counts as 0.
    for (const Case& c : {Case{"a -1 pair is passed over", 1, "d@l@@0@5,5&7,-1", 5},
                          Case{"a pair for 7", 1, "d@l@@0@5,5&7,2", 2},
                          Case{"a pair for another", 1, "d@l@@0@5,5&8,2", 5},
                          Case{"a negative default", 1, "d@l@@0@5,-3&8,2", 0},
                          Case{"this game's own", 7, "d@l@@0@5,5", 0},
                          Case{"not in the app list", 4, "d@l@@0@5,5", 0},
                          Case{"no description", 1, "@l@@0@5,5", 0}}) {
        LineupData d;
        d.Load(c.id, String::FromUtf8(c.field));
        EXPECT_EQ(d.GetRatio(7, apps), c.weight) << c.name;
    }
}

TEST_F(LineupTest, TheDrawFollowsTheWeightsAndNeverShownPriorityGoesFirst) {
    int64_t now = 1767225600000;
    java::lang::JSystem::SetClockSource([&] { return now * 1000000; });
    auto draw = [&](const std::string& list, int runs) {
        files["lineup.dat"] = ByteArray();
        sweetshop::tools::ArchiveWriter w;
        const ByteArray packed = Packed(list);
        w.Add("list.bin", std::vector<uint8_t>(packed.data(), packed.data() + packed.Length()));
        // Both pictures are needed, since a game whose picture is found nowhere is not shown.
        w.Add("zq1.png", Png());
        w.Add("zq2.png", Png());
        files["lineup.dat"] = Bytes(w.Build());
        std::map<int32_t, int> shown;
        for (int i = 0; i < runs; ++i) {
            // A new manager for each run has no show counts loaded, so a priority game is never
            // shown yet in any of the runs.
            Lineup m;
            m.Start(1);
            if (m.CheckShowableLineup())
                ++shown[m.GetShowableLineups()[0]->GetGameId()];
            now += 1;
        }
        return shown;
    };
    java::util::JRandom::SetFix(false);
    // One standard deviation is about 27 here, the root of 4,000 x 3/4 x 1/4, so the tolerance of
    // 120 leaves more than four of them. Fewer runs would need a wider share.
    auto shown = draw("1\ta@l@@0@0,3\n2\tb@l@@0@0,1", 4000);
    // 3 : 1 within a few percent (3,000 expected of 4,000).
    EXPECT_NEAR(shown[1], 3000, 120);
    // A run that shows nothing is not counted, so the sum proves that every start had a game to
    // show.
    EXPECT_EQ(shown[1] + shown[2], 4000);
    java::util::JRandom::SetFix(true);
    shown = draw("1\ta@l@@0@0,3\n2\tb@l@@0@0,1", 20);
    // With the random source fixed, all 20 runs pick the same game; which one is left open.
    EXPECT_EQ(shown.size(), 1u);
    java::util::JRandom::SetFix(false);
    // Game 2 has the 1 in its fourth field and takes every run, although its weight is 1 against
    // 3.
    shown = draw("1\ta@l@@0@0,3\n2\tb@l@@1@0,1", 200);
    EXPECT_EQ(shown[2], 200);
}

TEST_F(LineupTest, APictureNowhereLeavesNothingShownAndCountsWrapInOneByte) {
    sweetshop::tools::ArchiveWriter w;
    // The only game, with priority and a weight, so nothing but the absent zq5.png can keep it
    // from being shown.
    const ByteArray packed = Packed("5\ta@l@@1@0,3");
    w.Add("list.bin", std::vector<uint8_t>(packed.data(), packed.data() + packed.Length()));
    files["applist.txt"] = AppList({5});
    files["lineup.dat"] = Bytes(w.Build());
    Lineup m;
    m.Start(1);
    EXPECT_FALSE(m.CheckShowableLineup());
    EXPECT_FALSE(m.GetLineups()[0]->GetImage());
    // The counts are indexed by game id: id 5 needs the six places 0 to 5.
    EXPECT_EQ(m.ShowCounts(), std::vector<int32_t>(6, 0));

    // 128 reads back as -128; 256 as 0, so the game counts as never shown.
    std::vector<uint8_t> blob = {0, 3, 1, 128, 0};
    // A two-byte count, higher byte first, then one byte for each game: 0, 3 announces the three
    // bytes 1, 128 and 0. They replace the six counts from Start.
    m.Load(Bytes(blob));
    EXPECT_EQ(m.ShowCounts(), (std::vector<int32_t>{1, -128, 0}));
    const ByteArray back = m.Write();
    EXPECT_EQ(std::vector<uint8_t>(back.data(), back.data() + back.Length()), blob);
    // A count beyond the bytes left fails the load and keeps the counts.
    EXPECT_THROW(m.Load(Bytes({0, 4, 1, 2})), core::IOException);
    // One byte is too short even for the count itself.
    EXPECT_THROW(m.Load(Bytes({0})), core::IOException);
    EXPECT_EQ(m.ShowCounts().size(), 3u);
    // No bytes at all is a valid save and clears the counts, unlike the single byte above.
    m.Load(ByteArray(0));
    EXPECT_TRUE(m.ShowCounts().empty());
}

TEST(LineupNames, OnlyPlainFileNamesReachTheDataFolder) {
    for (const char* ok : {"zq9101.png", "zq12a-b_c.png", "list.bin"})
        EXPECT_TRUE(LineupManager::SafeName(String::FromUtf8(ok))) << ok;
    // Two dots in a row are refused even inside a name, as are both slashes, "%", "?" and letters
    // outside ASCII. The list's third field becomes part of a picture's name, so list text comes
    // through this check.
    for (const char* bad : {"", "..", "zq1..png", "a/b.png", "../x.png", "a\\b", "zq%2F.png",
                            "zq1.png?x", "日本.png", "/etc"})
        EXPECT_FALSE(LineupManager::SafeName(String::FromUtf8(bad))) << bad;
}

}  // namespace
