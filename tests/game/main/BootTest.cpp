// The boot on the headless host over the built content, one start per case:
// the first run's records, the loader's steps, the hand-over to the title,
// and what each missing or failing piece ends in.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "framework/app/Dialog.h"
#include "framework/app/MyConfig.h"
#include "framework/core/ConfigSettings.h"
#include "framework/core/Exception.h"
#include "framework/net/Http.h"
#include "game/boot/MyFormBase.h"
#include "tests/game/main/GameRun.h"
#include "tests/game/main/OnThePhone.h"

namespace sweetshop::test {
namespace {

using core::Ref;
using core::String;
using tovel::vanta::util::RecordStore;

bool Has(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

int32_t DefaultSysInt(game::state::SysI slot) {
    return AppData::NewSystemData()->ints[slot];
}

TEST(Boot, FirstRunMakesTheRecordsLoadsEverySetAndOpensTheTitle) {
    Assets assets;
    Folder data;
    {
        GameRun run(assets, data.path);
        int32_t maxCount = 0;
        ASSERT_TRUE(run.RunUntil([&] {
            if (BootForm* boot = run.Boot())
                maxCount = std::max(maxCount, boot->LoadCount());
            return run.TopId() == AppData::FORMID_TITLE;
        })) << (run.unanswered.empty() ? "" : run.unanswered[0]);
        EXPECT_TRUE(run.unanswered.empty()) << run.unanswered[0];
        // Two texts and 13 sets count 15 steps of 14: the gauge is drawn full.
        EXPECT_EQ(maxCount, BootForm::LOAD_MAX + 1);

        Ref<RecordStore> store = RecordStore::OpenRecordStore(game::state::RS_SYSTEM);
        EXPECT_EQ(store->GetNumRecords(), 3);
        EXPECT_GT(store->ReadRecord(0).Length(), 0);  // the system record, saved
        // Written as first made, then once more by the time the title opens,
        // with everything the start set: the generation that last write
        // replaced is the first one.
        Ref<AppData::Property> saved = AppData::NewSystemData();
        saved->Load(store->ReadRecord(0));
        EXPECT_EQ(saved->ints[AppData::SYSSAVEI_REGIST_WAIT],
                  DefaultSysInt(AppData::SYSSAVEI_REGIST_WAIT) - 2);
        EXPECT_GT(saved->bins[AppData::SYSSAVEB_IMG_ATLAS].Length(), 0);
        Ref<AppData::Property> previous = AppData::NewSystemData();
        previous->Load(store->ReadGeneration(0, RecordStore::Generation::Previous));
        EXPECT_EQ(previous->ints[AppData::SYSSAVEI_REGIST_WAIT],
                  DefaultSysInt(AppData::SYSSAVEI_REGIST_WAIT));
        EXPECT_EQ(previous->bins[AppData::SYSSAVEB_IMG_ATLAS].Length(), 0);
        EXPECT_EQ(store->ReadRecord(1).Length(), 0);  // the game record, empty
        EXPECT_EQ(store->ReadRecord(2).Length(), 0);
        AppData& state = run.State();
        EXPECT_EQ(state.GetSysInt(AppData::SYSSAVEI_VER), 216);
        EXPECT_EQ(state.GetSysInt(AppData::SYSSAVEI_REGIST_WAIT),
                  DefaultSysInt(AppData::SYSSAVEI_REGIST_WAIT) - 2);
        EXPECT_EQ(state.GetSysInt(AppData::SYSSAVEI_PADMODE), 1);
        EXPECT_GT(state.GetSysBlob(AppData::SYSSAVEB_IMG_ATLAS).Length(), 0);
        for (int32_t rsId : BootForm::RESOURCE_SETS)
            EXPECT_TRUE(BootForm::GetResource(rsId)) << "set " << rsId;
        EXPECT_EQ(state.resSound_->sound[0]->GetLoop(), -1);  // music loops
        EXPECT_FALSE(state.manualTexts_.IsNull());
    }
    // A second start reads what the first saved, and makes nothing new; a
    // developer build's, so that its log shows the atlases' hint mode.
    struct Restore {
        ~Restore() { cfg::MyConfig::DEBUG = false; }
    } restore;
    GameRun again(assets, data.path, [] { cfg::MyConfig::DEBUG = true; });
    ASSERT_TRUE(again.RunUntil([&] { return again.TopId() == AppData::FORMID_TITLE; }));
    EXPECT_EQ(RecordStore::OpenRecordStore(game::state::RS_SYSTEM)->GetNumRecords(), 3);
    EXPECT_EQ(again.State().GetSysInt(AppData::SYSSAVEI_REGIST_WAIT),
              DefaultSysInt(AppData::SYSSAVEI_REGIST_WAIT) - 4);
    EXPECT_TRUE(Has(again.host->Phone().DebugLines(), "[ use hint mode ]"));
}

// A developer build's first run takes the packaged test save as its game:
// stored as record 1 and named in the system record's slot, so that the title
// offers to continue it. An ordinary build, or a file that does not load,
// leaves the first run as it is.
TEST(Boot, ADevelopersFirstRunTakesThePackagedSave) {
    struct Case {
        const char* name;
        bool debug, readable, taken;
    };
    const Case cases[] = {{"developer build", true, true, true},
                          {"ordinary build", false, true, false},
                          {"unreadable file", true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Assets assets;
        Ref<AppData::Property> save = AppData::NewSaveData();
        save->ints[game::state::SAVEI_YEAR] = 3;
        save->ints[game::state::SAVEI_MONTH] = 7;
        save->ints[game::state::SAVEI_WEEK] = 2;
        save->strs[game::state::SAVES_NAME] = String(u"試験菓子店");
        core::ByteArray bytes = save->ToByteArray();
        if (!c.readable) {  // cut short inside its sections
            core::ByteArray half(bytes.Length() / 2);
            std::copy(bytes.begin(), bytes.begin() + half.Length(), half.begin());
            bytes = half;
        }
        std::ofstream(assets.Data() / "save.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.Length()));
        std::ofstream(assets.Data() / "filelist", std::ios::app) << "save.bin\n";
        struct Restore {
            ~Restore() { cfg::MyConfig::DEBUG = false; }
        } restore;
        GameRun run(assets, {}, [&] { cfg::MyConfig::DEBUG = c.debug; });
        ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_TITLE; }));
        const core::ByteArray record = RecordStore::ReadRecord(game::state::RS_SYSTEM, 1);
        AppData& state = run.State();
        if (!c.taken) {
            EXPECT_EQ(record.Length(), 0);
            EXPECT_EQ(state.GetSysInt(AppData::SYSSAVEI_SAVE_EXIST),
                      DefaultSysInt(AppData::SYSSAVEI_SAVE_EXIST));
            continue;
        }
        EXPECT_EQ(std::vector<uint8_t>(record.begin(), record.end()),
                  std::vector<uint8_t>(bytes.begin(), bytes.end()));
        EXPECT_EQ(state.GetSysInt(AppData::SYSSAVEI_SAVE1_DATE), 30702);
        EXPECT_EQ(state.GetSysString(AppData::SYSSAVES_SAVE1_NAME).ToUtf8(), "試験菓子店");
        EXPECT_EQ(state.GetSysString(AppData::SYSSAVES_SAVE1_MONEY).ToUtf8(),
                  std::to_string(state.GetNowMoney()));
        EXPECT_EQ(state.GetSysInt(AppData::SYSSAVEI_SAVE_EXIST), 1);
    }
}

// One start on a fresh data folder: a change to the content, then how the
// boot ends: at the title, or in a dialog and the end.
struct Variant {
    const char* name;
    std::function<void(Assets&)> content;
    const char* dialogText;  // null: the title opens without a dialog
};

class BootVariants : public ::testing::TestWithParam<Variant> {};

TEST_P(BootVariants, EndsAsTheContentSays) {
    const Variant& v = GetParam();
    Assets assets;
    if (v.content)
        v.content(assets);
    GameRun run(assets, {});
    if (!v.dialogText) {
        ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_TITLE; }))
            << (run.unanswered.empty() ? "" : run.unanswered[0]);
        EXPECT_TRUE(run.unanswered.empty()) << run.unanswered[0];
        return;
    }
    ASSERT_TRUE(run.RunUntil([&] { return run.Ended(); }));
    EXPECT_EQ(run.Dialogs(), std::vector<std::string>{"dialog:ｴﾗｰ"});
    ASSERT_EQ(run.unanswered.size(), 1u);
    EXPECT_NE(run.unanswered[0].find(v.dialogText), std::string::npos) << run.unanswered[0];
}

INSTANTIATE_TEST_SUITE_P(
    Boot, BootVariants,
    ::testing::Values(
        Variant{"TheFullSet", nullptr, nullptr},
        // The boot picture is read in the form's start: the frame driver
        // asks whether to send the error (no answer: no), then ends.
        Variant{"NoLoadPicture", [](Assets& a) { a.Remove("load.dat"); },
                "問題解決の為にエラー情報を送信して頂けませんか？"},
        Variant{"NoManual",
                [](Assets& a) {
                    a.WriteArchive("xls.dat",
                                   sweetshop::tools::ArchiveWriter().Add("softkey.txt", ""));
                },
                "manual.txt: not found"},
        // A line of the install list with a cell missing, and one with a
        // word for a number: the reader's error ends the boot.
        Variant{"InstallLineCutShort",
                [](Assets& a) {
                    a.WriteArchive("xls.dat", sweetshop::tools::ArchiveWriter()
                                                  .Add("manual.txt", "p")
                                                  .Add("install.txt", "0\t30\t7\n"));
                },
                "cell 3 of 3"},
        Variant{"InstallLineWithAWord",
                [](Assets& a) {
                    a.WriteArchive("xls.dat", sweetshop::tools::ArchiveWriter()
                                                  .Add("manual.txt", "p")
                                                  .Add("install.txt", "0\tthirty\t7\t0\t0\t0\n"));
                },
                "Input string was not in a correct format."},
        Variant{"OneResourceSetMissing", [](Assets& a) { a.Remove("shelf.dat"); }, "title \"ｴﾗｰ\""},
        // The title's pictures are read in its start: as with the boot's.
        Variant{"NoTitlePictures", [](Assets& a) { a.Remove("title.dat"); },
                "問題解決の為にエラー情報を送信して頂けませんか？"}),
    [](const ::testing::TestParamInfo<Variant>& i) { return std::string(i.param.name); });

// Online in Japanese, with a host that has no network: the service's login
// offers to retry, the player gives up, and the boot ends in its error.
TEST(Boot, AServiceStartThatCannotLogInEndsTheBootInJapanese) {
    Assets assets;
    tovel::common::cfg::ConfigSettings s = tovel::common::cfg::BuildSettings();
    s.serviceHostDevelopment = s.serviceHostPublic = String(u"http://example.invalid");
    tovel::common::cfg::OverrideBuildSettings(s);
    struct Restore {
        ~Restore() { tovel::common::cfg::RestoreBuildSettings(); }
    } restore;
    GameRun run(assets, {});
    run.host->Phone().AnswerDialog(tovel::vanta::ui::Dialog::BUTTON_NO);
    ASSERT_TRUE(run.RunUntil([&] { return run.Ended(); }));
    EXPECT_EQ(run.Dialogs(), (std::vector<std::string>{"dialog:接続確認", "dialog:ｴﾗｰ"}));
    ASSERT_EQ(run.unanswered.size(), 1u);
    EXPECT_NE(run.unanswered[0].find("通信を許可し電波状況\nを確認して下さい\nERROR_VQ"),
              std::string::npos)
        << run.unanswered[0];
}

// The draw of 66 in 100: 65 shows the advertisement, 66 does not; the title
// opens either way. The phone serves the ad from the boot's short wait on:
// loaded at once, and closed by its showing.
TEST(Boot, TheAdvertisementIsDrawnSixtySixTimesInAHundred) {
    using Args = std::span<const core::JValue>;
    for (const int32_t draw : {65, 66}) {
        SCOPED_TRACE(draw);
        Assets assets;
        GameRun run(assets, {});
        AppData::Context().randomScript_ = [&](int32_t n) { return n == 100 ? draw : 0; };
        std::optional<OnThePhone> onPhone;
        std::vector<std::string> asked;  // the ad calls, with the unit and the time
        int32_t state = 1;
        const auto when = [&] { return std::to_string(run.host->GetClock().NowMillis()); };
        ASSERT_TRUE(run.RunUntil([&] {
            const BootForm* boot = run.Boot();
            if (!onPhone && boot && boot->BowWait() > 0) {
                onPhone.emplace(*run.host);
                platformtest::FakePhone& phone = onPhone->phone;
                phone.On("startInterstitialAd", [&](Args args) {
                    asked.push_back("load " + core::JValueAs<String>(args[0]).ToUtf8());
                    asked.push_back(when());
                    return core::JValue(platformtest::Handle("Interstitial"));
                });
                phone.On("getState", [&](Args) { return core::JValue(state); });
                phone.On("show", [&](Args) {
                    state = 3;
                    asked.push_back("show");
                    asked.push_back(when());
                    return core::JValue();
                });
            }
            // Off the phone again once the ad is over, for the title.
            if (onPhone && boot && boot->State() == BootForm::STATE_CM)
                onPhone.reset();
            return run.TopId() == AppData::FORMID_TITLE;
        }));
        EXPECT_EQ(AppData::Context().InterstitialVisible, draw == 65);
        if (draw == 66) {
            EXPECT_TRUE(asked.empty());
            continue;
        }
        ASSERT_EQ(asked.size(), 4u);
        EXPECT_EQ(asked[0], "load " + cfg::GameSettings().interstitialUnitId.ToUtf8());
        EXPECT_EQ(asked[2], "show");
        // Without the countdown's four seconds before it.
        EXPECT_LT(std::stoll(asked[3]) - std::stoll(asked[1]), 1000);
    }
}

// Select during the short wait after the service start cuts it short: its
// five sleeps on the host's clock count the wait down, and a press seen in
// the first ends it there.
TEST(Boot, SelectDuringTheShortWaitOpensTheTitleSooner) {
    for (const bool press : {false, true}) {
        SCOPED_TRACE(press);
        Assets assets;
        GameRun run(assets, {});
        int lowest = 6;
        ASSERT_TRUE(run.RunUntil([&] {
            const BootForm* boot = run.Boot();  // none before the boot's start
            const int left = boot ? boot->BowWait() : 0;
            if (left > 0) {
                lowest = std::min(lowest, left);
                // Pressed in every frame of the wait, so one lands in its first sleep.
                if (press)
                    run.host->Script().KeyPress(run.host->FrameCount(), host::KeyCode::Return);
            }
            return run.TopId() == AppData::FORMID_TITLE;
        }));
        EXPECT_EQ(run.Boot()->BowWait(), 0);
        if (press)
            EXPECT_GE(lowest, 4) << "the wait ended after its first sleep";
        else
            EXPECT_EQ(lowest, 1) << "all five sleeps ran";
    }
}

std::vector<uint8_t> ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

void WriteFile(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::string Hex(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        out.push_back("0123456789abcdef"[c >> 4]);
        out.push_back("0123456789abcdef"[c & 15]);
    }
    return out;
}

// The files below folder whose names start with prefix.
std::vector<fs::path> FilesNamed(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file() && e.path().filename().string().rfind(prefix, 0) == 0)
            out.push_back(e.path());
    return out;
}

// The record store refuses the system record a damaged file holds: the boot
// asks before anything is written; on yes it puts the whole previous
// generation back (the damaged file kept aside, the game record as it is and
// still offered),
// or with no whole one resets the settings, still offering the game record;
// on no it ends the game with the files untouched.
TEST(Boot, ADamagedSystemRecordIsResetOnlyWhenThePlayerAgrees) {
    Assets assets;
    Folder data;
    core::ByteArray record(4);
    for (int32_t i = 0; i < 4; ++i)
        record[i] = uint8_t(i + 1);
    {
        GameRun first(assets, data.path);
        ASSERT_TRUE(first.RunUntil([&] { return first.TopId() == AppData::FORMID_TITLE; }));
        RecordStore::WriteRecord(game::state::RS_SYSTEM, 1, record);
    }
    // Off the phone a record is a file of the host's byte store, named by
    // its key in hex.
    const std::string name =
        Hex(RecordStore::GetFileName(game::state::RS_SYSTEM, 0).ToUtf8()) + ".rec";
    std::vector<fs::path> files;
    for (const fs::path& f : FilesNamed(data.path, ""))
        if (f.filename().string().size() >= name.size() &&
            f.filename().string().compare(f.filename().string().size() - name.size(), name.size(),
                                          name) == 0)
            files.push_back(f);
    ASSERT_EQ(files.size(), 1u) << name;
    std::vector<uint8_t> damaged = ReadFile(files[0]);
    ASSERT_GT(damaged.size(), 16u);
    damaged[damaged.size() / 2] ^= 0x5A;
    WriteFile(files[0], damaged);
    const char* question = "セーブデータが破損しています。\n復旧を試みますか？";
    {
        GameRun no(assets, data.path);  // no answer: no
        ASSERT_TRUE(no.RunUntil([&] { return no.Ended(); }));
        ASSERT_EQ(no.unanswered.size(), 2u);
        EXPECT_NE(no.unanswered[0].find(question), std::string::npos) << no.unanswered[0];
        // The end in the player's words, no exception's text.
        EXPECT_NE(
            no.unanswered[1].find("text \"セーブデータはそのまま残して\nゲームを終了します\""),
            std::string::npos)
            << no.unanswered[1];
        EXPECT_EQ(ReadFile(files[0]), damaged);
        EXPECT_TRUE(FilesNamed(data.path, "k" + Hex("damaged-system-")).empty());
    }
    GameRun yes(assets, data.path);
    yes.host->Phone().AnswerDialog(tovel::vanta::ui::Dialog::BUTTON_YES);
    ASSERT_TRUE(yes.RunUntil([&] { return yes.TopId() == AppData::FORMID_TITLE; }))
        << (yes.unanswered.empty() ? "" : yes.unanswered[0]);
    EXPECT_EQ(yes.Dialogs(), std::vector<std::string>{"dialog:ｴﾗｰ"});
    EXPECT_NE(ReadFile(files[0]), damaged);
    const auto kept = FilesNamed(data.path, "k" + Hex("damaged-system-"));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadFile(kept[0]), damaged);
    const core::ByteArray kept1 = RecordStore::ReadRecord(game::state::RS_SYSTEM, 1);
    EXPECT_EQ(std::vector<uint8_t>(kept1.begin(), kept1.end()),
              std::vector<uint8_t>(record.begin(), record.end()));
    EXPECT_EQ(yes.State().GetSysInt(AppData::SYSSAVEI_VER), 216);
    // The generation put back was written before record 1 was: the game
    // record beside it is still offered, not lost under a new game.
    EXPECT_EQ(yes.State().GetSysInt(AppData::SYSSAVEI_SAVE_EXIST), 1);
}

// Both generations of the system record damaged beside a game record: yes
// resets the settings, and the title still offers to continue the game.
TEST(Boot, ASystemRecordResetBesideAGameRecordStillOffersIt) {
    Assets assets;
    Folder data;
    {
        GameRun first(assets, data.path);
        ASSERT_TRUE(first.RunUntil([&] { return first.TopId() == AppData::FORMID_TITLE; }));
        RecordStore::WriteRecord(game::state::RS_SYSTEM, 1, core::ByteArray{1, 2, 3, 4});
    }
    for (const std::string& name :
         {RecordStore::GetFileName(game::state::RS_SYSTEM, 0).ToUtf8(),
          RecordStore::GetFileName(game::state::RS_SYSTEM, 0).ToUtf8() + ".prev"}) {
        const std::string file = Hex(name) + ".rec";
        for (const fs::path& f : FilesNamed(data.path, "k" + file)) {
            std::vector<uint8_t> bytes = ReadFile(f);
            ASSERT_GT(bytes.size(), 16u) << name;
            bytes[bytes.size() / 2] ^= 0x5A;
            WriteFile(f, bytes);
        }
    }
    GameRun yes(assets, data.path);
    yes.host->Phone().AnswerDialog(tovel::vanta::ui::Dialog::BUTTON_YES);
    ASSERT_TRUE(yes.RunUntil([&] { return yes.TopId() == AppData::FORMID_TITLE; }))
        << (yes.unanswered.empty() ? "" : yes.unanswered[0]);
    EXPECT_EQ(yes.Dialogs(), std::vector<std::string>{"dialog:ｴﾗｰ"});
    EXPECT_EQ(yes.State().GetSysInt(AppData::SYSSAVEI_SAVE_EXIST), 1);
    EXPECT_EQ(FilesNamed(data.path, "k" + Hex("damaged-system-2")).size(), 1u);
    EXPECT_EQ(FilesNamed(data.path, "k" + Hex("damaged-system-previous-2")).size(), 1u)
        << "the reset's writes rotate over the damaged previous file: it is kept first";
}

// Every damaged system file the boot sets aside is kept under a name of its
// own: two recoveries within one second (two starts at one instant of the
// virtual clock) keep two files, and a damaged previous file beside a whole
// current one is kept before the boot's write rotates over it.
TEST(Boot, EveryDamagedSystemFileIsKeptUnderANameOfItsOwn) {
    Assets assets;
    Folder data;
    constexpr int64_t kAt = 1767225600000;  // 2026-01-01 00:00:00 UTC
    {
        GameRun first(assets, data.path, nullptr, 300, kAt);
        ASSERT_TRUE(first.RunUntil([&] { return first.TopId() == AppData::FORMID_TITLE; }));
    }
    const std::string name = Hex(RecordStore::GetFileName(game::state::RS_SYSTEM, 0).ToUtf8());
    const auto file = [&](const std::string& which) {
        const auto found = FilesNamed(data.path, "k" + name + which + ".rec");
        return found.size() == 1 ? found[0] : fs::path();
    };
    const fs::path current = file(""), previous = file(Hex(".prev"));
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(previous.empty());
    std::vector<std::vector<uint8_t>> damaged;
    for (int start = 0; start < 2; ++start) {
        std::vector<uint8_t> bytes = ReadFile(current);
        bytes[bytes.size() / 2] ^= uint8_t(0x5A + start);
        WriteFile(current, bytes);
        damaged.push_back(bytes);
        GameRun yes(assets, data.path, nullptr, 300, kAt);
        yes.host->Phone().AnswerDialog(tovel::vanta::ui::Dialog::BUTTON_YES);
        ASSERT_TRUE(yes.RunUntil([&] { return yes.TopId() == AppData::FORMID_TITLE; }))
            << (yes.unanswered.empty() ? "" : yes.unanswered[0]);
    }
    std::vector<std::vector<uint8_t>> kept;
    for (const fs::path& f : FilesNamed(data.path, "k" + Hex("damaged-system-2")))
        kept.push_back(ReadFile(f));
    std::sort(kept.begin(), kept.end());
    std::sort(damaged.begin(), damaged.end());
    EXPECT_EQ(kept, damaged);

    std::vector<uint8_t> bytes = ReadFile(previous);
    bytes[bytes.size() / 2] ^= 0x21;
    WriteFile(previous, bytes);
    {
        GameRun again(assets, data.path, nullptr, 300, kAt);
        ASSERT_TRUE(again.RunUntil([&] { return again.TopId() == AppData::FORMID_TITLE; }))
            << (again.unanswered.empty() ? "" : again.unanswered[0]);
        EXPECT_TRUE(again.Dialogs().empty()) << "the current file is whole: nothing to ask";
    }
    const auto keptPrevious = FilesNamed(data.path, "k" + Hex("damaged-system-previous-"));
    ASSERT_EQ(keptPrevious.size(), 1u);
    EXPECT_EQ(ReadFile(keptPrevious[0]), bytes);
    EXPECT_NE(ReadFile(previous), bytes) << "the boot's write rotated over it";
}

}  // namespace
}  // namespace sweetshop::test
