// A new game through the real title and shop screen on the headless host: a
// typed shop name, the shop's frames up to the 08:00 autosave, and second
// starts from the same data folder that continue it, refuse a damaged game
// record without touching it, or offer its previous generation back.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/resource/RecordStore.h"
#include "game/data/ShopObjects.h"
#include "game/state/RecordSlots.h"
#include "game/windows/SubForm.h"
#include "tests/game/main/GameRun.h"

namespace sweetshop::test {
namespace {

using game::windows::SubForm;

constexpr int32_t kOpeningSave = 8 * 3600;  // the shown time of the 08:00 autosave

// What a continued game must bring back.
struct Shop {
    int64_t money = 0;
    std::array<int32_t, 4> date{};                // year, month, week, time
    std::vector<std::array<int32_t, 2>> shelves;  // kind, goods
    std::string name;
    bool operator==(const Shop&) const = default;
};

Shop Take(AppData& app) {
    Shop s;
    s.money = app.GetNowMoney();
    s.date = {app.GetSaveInt(game::state::SAVEI_YEAR), app.GetSaveInt(game::state::SAVEI_MONTH),
              app.GetSaveInt(game::state::SAVEI_WEEK), app.GetSaveInt(game::state::SAVEI_TIME)};
    for (const auto& shelf : game::data::ShopObjects::Get().shelf_)
        s.shelves.push_back({shelf.kind_, shelf.amountsOfGoods_});
    s.name = app.GetShopName().ToUtf8();
    return s;
}

std::vector<uint8_t> Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const fs::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

class ShopRun : public ::testing::Test {
  protected:
    // A key pressed and let go on the next frames.
    // The title on top and past its intro.
    static void AtTitle(GameRun& run) {
        ASSERT_TRUE(run.RunUntil([&] { return run.TopId() == AppData::FORMID_TITLE; }));
        run.host->Run(100);
    }
    // The text of the window on top, "" for none.
    static std::string TopText() {
        auto* m = game::boot::FormManager::GetInstance();
        auto* w = m ? dynamic_cast<SubForm*>(m->GetTopForm().get()) : nullptr;
        return w ? w->text_.ToUtf8() : "";
    }
    // The shop screen anywhere on the stack.
    static bool ShopOpen() {
        auto* m = game::boot::FormManager::GetInstance();
        for (int32_t i = 0; m && i < m->GetFormsNum(); ++i)
            if (m->GetForm(i)->GetId() == AppData::FORMID_GAME)
                return true;
        return false;
    }

    // The files of the game record and of its previous generation: the
    // host keeps a record under its key in hex.
    static fs::path RecordPath(const fs::path& data, const std::string& key) {
        static const char* hex = "0123456789abcdef";
        std::string name = "k";
        for (unsigned char c : key) {
            name.push_back(hex[c >> 4]);
            name.push_back(hex[c & 15]);
        }
        for (const auto& e : fs::recursive_directory_iterator(data))
            if (e.path().filename() == name + ".rec")
                return e.path();
        return {};
    }
    static std::string GameRecordKey() {
        return tovel::vanta::util::RecordStore::GetFileName(0, 1).ToUtf8();
    }
    fs::path GameRecordFile(const fs::path& data) { return RecordPath(data, GameRecordKey()); }
    fs::path PreviousFile(const fs::path& data) {
        return RecordPath(data, GameRecordKey() + ".prev");
    }

    // Runs until the next day's 08:00, closing with select whatever window
    // the shop opens on the way (its talks, notices and questions).
    // eachFrame, when given, runs after every frame.
    static bool NextEightOClock(GameRun& run, const std::function<void()>& eachFrame = nullptr) {
        const int32_t month = run.State().GetSaveInt(game::state::SAVEI_MONTH);
        return run.RunUntil(
            [&] {
                if (eachFrame)
                    eachFrame();
                const int f = run.host->FrameCount();
                if (run.TopId() != AppData::FORMID_GAME && f % 10 == 0) {
                    run.host->Script().KeyDown(f + 1, host::KeyCode::Return);
                    run.host->Script().KeyUp(f + 2, host::KeyCode::Return);
                }
                return run.State().GetSaveInt(game::state::SAVEI_MONTH) != month &&
                       run.State().GetTime() >= kOpeningSave;
            },
            20000);
    }

    // A new game named "テスト堂" played past its first autosave; the shop as
    // that save stored it.
    Shop FirstDay(const fs::path& data) {
        GameRun run(assets, data);
        AtTitle(run);
        run.host->Phone().AnswerFep({true, "テスト堂"});
        run.Press(host::KeyCode::Return);
        EXPECT_TRUE(run.RunUntil([&] { return ShopOpen(); }));
        run.SavePng("run_shop_start.png");
        // The shop as each new game record on the disk stores it.
        Shop saved;
        int saves = 0;
        std::vector<uint8_t> last = run.GameRecord();
        auto noteSave = [&] {
            if (std::vector<uint8_t> now = run.GameRecord(); now != last) {
                last = std::move(now);
                saved = Take(run.State());
                ++saves;
            }
        };
        // A new game opens mid-morning: the autosave comes at the next day's
        // 08:00.
        EXPECT_TRUE(NextEightOClock(run, noteSave));
        for (int i = 0; i < 30; ++i) {
            run.host->Run(1);
            noteSave();
        }
        EXPECT_GE(saves, 1);
        EXPECT_FALSE(Bytes(GameRecordFile(data)).empty());
        run.SavePng("run_shop_0800.png");
        EXPECT_TRUE(run.unanswered.empty()) << run.unanswered.front();
        return saved;
    }

    Assets assets;
    Folder data;
};

TEST_F(ShopRun, ANewGameSavesAtEightAndContinuesWhereItWasSaved) {
    const Shop saved = FirstDay(data.path);
    EXPECT_EQ(saved.name, "テスト堂\b");
    ASSERT_FALSE(GameRecordFile(data.path).empty());

    GameRun again(assets, data.path);
    AtTitle(again);
    again.Press(host::KeyCode::Return);  // continue is chosen when there is a save
    ASSERT_TRUE(again.RunUntil([&] { return ShopOpen(); }));
    // The clock has run on for the frame that opened the shop.
    Shop continued = Take(again.State());
    EXPECT_GE(continued.date[3], saved.date[3]);
    EXPECT_LT(continued.date[3], saved.date[3] + 4 * 600);
    continued.date[3] = saved.date[3];
    EXPECT_EQ(continued, saved);
    again.host->Run(30);
    again.SavePng("run_shop_continued.png");
}

TEST_F(ShopRun, ADamagedGameRecordIsReportedAndLeftAsItWas) {
    FirstDay(data.path);
    const fs::path file = GameRecordFile(data.path);
    ASSERT_FALSE(file.empty());
    if (const fs::path prev = PreviousFile(data.path); !prev.empty())
        fs::remove(prev);
    std::vector<uint8_t> bytes = Bytes(file);
    ASSERT_GT(bytes.size(), 64u);
    for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 16; ++i)
        bytes[i] ^= 0x5a;
    Write(file, bytes);

    GameRun again(assets, data.path);
    AtTitle(again);
    again.Press(host::KeyCode::Return);
    ASSERT_TRUE(again.RunUntil(
        [&] { return TopText().find("ロードに失敗しました") != std::string::npos; }));
    again.SavePng("run_load_failed.png");
    // The second page says what is wrong in the player's words.
    again.Press(host::KeyCode::Return);
    again.host->Run(10);
    EXPECT_NE(TopText().find("復旧できませんでした"), std::string::npos) << TopText();
    again.Press(host::KeyCode::Return);
    again.host->Run(10);
    EXPECT_EQ(again.TopId(), AppData::FORMID_TITLE);
    EXPECT_EQ(Bytes(file), bytes);
    EXPECT_TRUE(PreviousFile(data.path).empty());
}

TEST_F(ShopRun, ADamagedGenerationIsOfferedBackFromThePreviousOne) {
    // Two saves make a previous generation: the 08:00 one and the one the
    // continued game writes at the next month's 08:00.
    FirstDay(data.path);
    const fs::path file = GameRecordFile(data.path);
    ASSERT_FALSE(file.empty());
    {
        GameRun second(assets, data.path);
        AtTitle(second);
        second.Press(host::KeyCode::Return);
        ASSERT_TRUE(second.RunUntil([&] { return ShopOpen(); }));
        ASSERT_TRUE(NextEightOClock(second));
    }
    ASSERT_FALSE(PreviousFile(data.path).empty());
    std::vector<uint8_t> damaged = Bytes(file);
    ASSERT_GT(damaged.size(), 64u);
    for (size_t i = damaged.size() / 2; i < damaged.size() / 2 + 16; ++i)
        damaged[i] ^= 0x5a;
    Write(file, damaged);

    GameRun again(assets, data.path);
    AtTitle(again);
    again.Press(host::KeyCode::Return);
    ASSERT_TRUE(
        again.RunUntil([&] { return TopText().find("復旧を試みますか") != std::string::npos; }));
    again.SavePng("run_offer_back.png");
    again.Press(host::KeyCode::Return);  // "はい"
    ASSERT_TRUE(again.RunUntil([&] { return ShopOpen(); }));
    EXPECT_EQ(again.State().GetShopName().ToUtf8(), "テスト堂\b");
}

}  // namespace
}  // namespace sweetshop::test
