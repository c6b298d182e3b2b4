// The lineup's start against the reference server: the list and its time
// stored under "lineup/", an unchanged list not sent again, the archive's
// list when the server is down, and a picture name the server made unsafe.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "framework/resource/Compressor.h"
#include "framework/resource/Storage.h"
#include "framework/ui/LineupManager.h"
#include "framework/ui/NotifyManager.h"
#include "host/soft/Png.h"
#include "tests/framework/net/ServiceRig.h"
#include "tests/server/PromotionModels.h"
#include "tests/server/RequestModels.h"
#include "tools/mkarchive/ArchiveWriter.h"

namespace {

using nettest::ByteArray;
using nettest::String;
using tovel::vanta::lineup::LineupManager;
using tovel::vanta::util::Storage;

class Lineup : public LineupManager {};

std::vector<uint8_t> Vec(const ByteArray& b) {
    return std::vector<uint8_t>(b.data(), b.data() + b.Length());
}

std::vector<uint8_t> Packed(const std::string& text) {
    return Vec(tovel::vanta::util::Compressor::Compress(nettest::Bytes(text)));
}

std::vector<uint8_t> Png() {
    const std::vector<uint32_t> px(size_t(16 * 12), 0xFF3366CCu);
    return host::soft::EncodePng(16, 12, px);
}

std::string Stored(const std::string& name) {
    const ByteArray b = LineupManager::GetPreferences(String::FromUtf8(name));
    return b.IsNull() ? "<none>" : nettest::Text(b);
}

TEST(LineupServer, TheListIsStoredKeptAndFallsBackToTheArchive) {
    nettest::ServiceRig rig;
    rig.CommonOnServer();
    rig.Init();
    sweetshop::server::LineupScript script;
    script.Attach(rig.Server());
    tovel::common::cfg::Config::PID = 100;
    std::map<std::string, ByteArray> files;
    files["applist.txt"] =
        nettest::Bytes8().I32(5).Str("0,2,12\n1,,20260101\n2,,20260101\n3,,20260101").Array();
    sweetshop::tools::ArchiveWriter archive;
    archive.Add("list.bin", Packed("1\tarchive@p1@@0@0,5"));
    archive.Add("update.txt", std::vector<uint8_t>{'A'});
    archive.Add("zq1.png", Png());
    const std::vector<uint8_t> built = archive.Build();
    files["lineup.dat"] = ByteArray::CopyOf(built.data(), int32_t(built.size()));
    Storage::SetResourceReader(
        {[&](const String& name) {
             auto it = files.find(name.ToUtf8());
             return it == files.end() ? ByteArray() : it->second;
         },
         [&](const String& name) { return files.count(name.ToUtf8()) > 0; }});
    auto start = [&](Lineup& m) {
        rig.OnWorker([&] {
            m.Start(1);
            return 0;
        });
        return m.CheckShowableLineup() ? m.GetShowableLineups()[0]->GetGameId() : -1;
    };

    // The server's list and time are stored; its picture fetched once and kept.
    script.SetList(Packed("2\tserver@p2@@0@0,5"), "T1");
    script.PutPicture("zq2.png", Png());
    Lineup first;
    EXPECT_EQ(start(first), 2);
    EXPECT_EQ(script.ListAsks(), std::vector<std::string>{"A"});  // the archive's time
    EXPECT_EQ(Stored("update.txt"), "T1");
    EXPECT_NE(Stored("zq2.png"), "<none>");
    // The same time again: an empty reply, the stored list and picture used.
    Lineup second;
    EXPECT_EQ(start(second), 2);
    EXPECT_EQ(script.ListAsks().back(), "T1");
    EXPECT_EQ(script.PictureAsks(), std::vector<std::string>{"zq2.png"});

    // A name that would leave the folder is a picture that is not there.
    script.SetList(Packed("3\tbad@p3@/../../x@0@0,5"), "T2");
    Lineup third;
    EXPECT_EQ(start(third), -1);
    EXPECT_EQ(script.PictureAsks().size(), 1u);

    // The server gone and nothing stored: the archive's list.
    std::filesystem::remove(Storage::GetFolder(Storage::MEDIA_DATAFOLDER).ToUtf8() +
                            "/lineup/list.bin");
    ASSERT_EQ(Stored("list.bin"), "<none>");
    tovel::common::cfg::ConfigSettings s = tovel::common::cfg::BuildSettings();
    s.commonHostDevelopment = s.commonHostPublic = String(u"http://127.0.0.1:9/");
    tovel::common::cfg::OverrideBuildSettings(s);
    nettest::TovelBase::ResetCommonServer();
    Lineup offline;
    EXPECT_EQ(start(offline), 1);
    Storage::SetResourceReader({});
}

}  // namespace

namespace {

class Manager : public tovel::vanta::notification::NotifyManager {};

// A push message carries its id as the key, and none for id -1.
TEST(PushMessages, TheIdIsTheKeyAndMinusOneSendsNone) {
    nettest::ServiceRig rig;
    rig.Init();
    sweetshop::server::PushRegistry registry;
    registry.Attach(rig.Server());
    Manager m;
    rig.OnWorker([&] {
        rig.service.ConnectLogin(false, false);
        m.SendPushString(5, String(u"77"), String(u"hi"), String(u""));
        m.SendPushString(-1, String(u"77"), String(u"yo"), String(u"@level 3 "));
        return 0;
    });
    const auto sent = registry.Messages();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].key, "5");
    EXPECT_EQ(sent[0].text, "@id 5@text hi @level 1 ");
    EXPECT_EQ(sent[1].key, "");
    EXPECT_EQ(sent[1].text, "@id -1@text yo @level 3 ");
}

}  // namespace
