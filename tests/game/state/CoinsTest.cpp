// Coin history, coin-log records and the three currencies.

#include <gtest/gtest.h>

#include "framework/core/JNumber.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/WorldState.h"
#include "tests/framework/render/RenderRig.h"
#include "tests/game/state/CommonSheets.h"
#include "tests/game/state/StateFixture.h"

namespace sweetshop::test {
namespace {

using game::state::CoinEntry;
using game::state::CoinHistory;
using game::state::CoinHistoryType;
using game::state::CoinLogRecord;
using game::state::WorldState;
using tovel::vanta::ui::Graphics;

// Big-endian bytes of v in n bytes, written out by hand for the goldens.
void Put(std::vector<uint8_t>& out, int64_t v, int n) {
    // Goes from the highest byte down, so Put(out, 300, 2) gives 0x01, 0x2C. Shifting as uint64_t
    // makes a negative value come out in two's complement: -1 in 8 bytes is eight 0xFF.
    for (int i = n - 1; i >= 0; --i)
        out.push_back(uint8_t(uint64_t(v) >> (8 * i)));
}

TEST_F(StateTest, CoinHistoryAddingRule) {
    AppData& app = Game();
    app.AddCoinHistory(1000, CoinHistoryType::IN_GAME, 5, 5);
    EXPECT_TRUE(app.GetCoinHistory().Empty()) << "a change of 0 adds nothing";

    // An entry holds time, type, count before and count after, in that order; SPECIAL is stored as
    // 9 and IN_GAME as 0.
    app.AddCoinHistory(1000, CoinHistoryType::SPECIAL, 5, 8);
    app.AddCoinHistory(2000, CoinHistoryType::IN_GAME, 8, 6);
    ASSERT_EQ(app.GetCoinHistory().Size(), 2);
    EXPECT_EQ(*app.GetCoinHistory().At(0), (CoinEntry{2000, 0, 8, 6})) << "newest first";
    EXPECT_EQ(*app.GetCoinHistory().At(1), (CoinEntry{1000, 9, 5, 8}));

    // A loaded null entry goes with the next change.
    app.GetCoinHistory().PushBack(std::nullopt);
    // Two real entries and one null stand before this call, so a size of 3 afterwards means the
    // null was removed as the new entry went in.
    app.AddCoinHistory(3000, CoinHistoryType::IN_GAME, 6, 7);
    EXPECT_EQ(app.GetCoinHistory().Size(), 3);
    EXPECT_FALSE(app.GetCoinHistory().HasNulls());
}

TEST_F(StateTest, CoinHistoryKeepsTheNewest65536) {
    AppData& app = Game();
    // Fills the history to its limit directly through PushFront. Entry i carries i as its time, so
    // the oldest, time 0, ends up at the back.
    for (int32_t i = 0; i < CoinHistory::kMax; ++i)
        app.GetCoinHistory().PushFront({i, 0, i, i + 1});
    // One entry over the limit. The new one takes index 0 and the back one falls off, which leaves
    // time 1 at index 65535. The odd time of -5 can't be mistaken for one from the loop.
    app.AddCoinHistory(-5, CoinHistoryType::IN_GAME, 1, 2);
    CoinHistory& h = app.GetCoinHistory();
    ASSERT_EQ(h.Size(), 65536);
    EXPECT_EQ((*h.At(0))[0], -5);
    EXPECT_EQ((*h.At(65535))[0], 1) << "entry 0, the oldest, was dropped";
}

TEST_F(StateTest, HistoryWithoutAGameRecordAddsNothing) {
    // App() rather than Game() here, so the call must cope with having no game record; the history
    // itself can still be read.
    AppData& app = App();
    app.AddCoinHistory(10, CoinHistoryType::IN_GAME, 3);
    EXPECT_TRUE(app.GetCoinHistory().Empty());
}

TEST_F(StateTest, HistoryBlobMatchesTheStoredLayout) {
    AppData& app = Game();
    // Each byte of the time differs, so a swapped byte order or a cut to 32 bits would show. The
    // -1 checks that the sign fills all 8 bytes.
    app.GetCoinHistory().PushBack(CoinEntry{0x0102030405060708, 3, -1, 300});
    app.GetCoinHistory().PushBack(std::nullopt);
    std::vector<uint8_t> golden;
    Put(golden, 2, 4);  // count
    // A flag byte comes before each entry: 0 means an entry follows, 1 means null and nothing more
    // is written for it.
    golden.push_back(0);
    // This length counts values, not bytes: four 8-byte integers follow.
    Put(golden, 4, 4);  // length
    for (int8_t b : {1, 2, 3, 4, 5, 6, 7, 8})
        golden.push_back(uint8_t(b));
    Put(golden, 3, 8);
    for (int i = 0; i < 8; ++i)
        golden.push_back(0xFF);
    // 300 is 0x012C.
    golden.insert(golden.end(), {0, 0, 0, 0, 0, 0, 0x01, 0x2C});
    golden.push_back(1);  // the null entry
    const ByteArray blob = Written([&](auto& os) { app.WriteCoinHistory(os); });
    // 4 for the count, 1 + 4 + 4 * 8 = 37 for the full entry, 1 for the null one: 42 bytes.
    EXPECT_EQ(blob.Length(), 4 + 37 + 1);
    EXPECT_EQ(Vec(blob), golden);
}

TEST_F(StateTest, CoinLogWalkSkipsNullsAndEveryWalkIsItsOwn) {
    AppData& app = Game();
    CoinHistory& h = app.GetCoinHistory();
    // 1LL << 40 does not fit in 32 bits, so a record that narrowed the time would fail the
    // comparison below.
    h.PushBack(CoinEntry{1LL << 40, 5, 10, 20});
    h.PushBack(std::nullopt);
    h.PushBack(CoinEntry{7, 0, 20, 15});
    std::vector<std::array<int64_t, 4>> seen;
    // The null sits between two real entries, so the walk has to step over it in the middle and
    // not just stop there.
    auto log = app.EnumerateCoinLog();
    for (const CoinLogRecord& r : log) {
        seen.push_back({r.Time.Get(), r.Type.Get(), r.Before.Get(), r.After.Get()});
        EXPECT_TRUE(r.Params.IsNull());
    }
    EXPECT_EQ(seen, (std::vector<std::array<int64_t, 4>>{{1LL << 40, 5, 10, 20}, {7, 0, 20, 15}}));

    // Two iterators from one sequence: moving the first must leave the second where it was. One
    // step takes the first past the null to the entry with time 7, the next one to the end.
    auto first = log.begin();
    auto second = log.begin();
    ++first;
    EXPECT_EQ(first->Time.Get(), 7);
    EXPECT_EQ(second->Time.Get(), 1LL << 40) << "a second walk starts at the newest";
    ++first;
    EXPECT_TRUE(first == log.end());

    // An empty history and a null pointer both give a sequence with nothing in it, so begin equals
    // end at once.
    CoinHistory empty;
    EXPECT_TRUE(game::state::CoinLogSequence(&empty).begin() ==
                game::state::CoinLogSequence(&empty).end());
    EXPECT_TRUE(game::state::CoinLogSequence(nullptr).begin() ==
                game::state::CoinLogSequence(nullptr).end());
}

TEST(CoinLogRecordForm, GoldenBytesAndBoundedParams) {
    // The fields are set in another order than they are written. The bytes are type, before, after
    // (4 each), time (8), then the length of Params (4), 24 in all. Params was never set, so its
    // length is -1, four 0xFF.
    auto r = core::New<CoinLogRecord>();
    r->Type.Set(9);
    r->Before.Set(-2);
    r->After.Set(258);
    r->Time.Set(0x0A0B0C0D0E0F1011);
    const std::vector<uint8_t> golden = {0,    0,    0,    9,    0xFF, 0xFF, 0xFF, 0xFE,
                                         0,    0,    1,    2,    0x0A, 0x0B, 0x0C, 0x0D,
                                         0x0E, 0x0F, 0x10, 0x11, 0xFF, 0xFF, 0xFF, 0xFF};
    const ByteArray bytes = Written([&](auto& os) { r->Serialize(os); });
    EXPECT_EQ(Vec(bytes), golden);

    auto back = core::New<CoinLogRecord>();
    back->Deserialize(*Reader(bytes));
    EXPECT_EQ(back->After.Get(), 258);
    EXPECT_EQ(back->Time.Get(), 0x0A0B0C0D0E0F1011);
    EXPECT_TRUE(back->Params.IsNull());

    // The same two records are used again: reading must replace the null Params in back with the
    // two values.
    r->Params = core::JArray<Ref<tovel::vanta::util::SecureInt>>(2);
    r->Params[0] = core::New<tovel::vanta::util::SecureInt>(3);
    r->Params[1] = core::New<tovel::vanta::util::SecureInt>(-4);
    back->Deserialize(*Reader(Written([&](auto& os) { r->Serialize(os); })));
    ASSERT_EQ(back->Params.Length(), 2);
    EXPECT_EQ(back->Params[1]->Get(), -4);

    // A length past the bytes left fails before allocating; other negatives fail too.
    std::vector<uint8_t> hostile(golden.begin(), golden.end() - 4);
    // The length becomes 0x7FFFFFF0, over two thousand million, with no bytes left after it.
    for (uint8_t b : {0x7F, 0xFF, 0xFF, 0xF0})
        hostile.push_back(b);
    ByteArray h = ByteArray::CopyOf(hostile.data(), int32_t(hostile.size()));
    EXPECT_THROW(back->Deserialize(*Reader(h)), core::EndOfStreamException);
    // The two writes turn 7F FF FF F0 into FF FF FF FE, which is -2. Only -1 stands for null, so
    // this one is refused with a different exception.
    h[23] = 0xFE;
    h[20] = 0xFF;
    EXPECT_THROW(back->Deserialize(*Reader(h)), core::ArgumentException);
}

TEST(CoinHistoryKinds, LabelsAndCount) {
    EXPECT_EQ(CoinHistoryType::MAX, 13);
    // The comparison is on exact UTF-8, so half-width and full-width kana count as different
    // labels.
    EXPECT_EQ(AppData::GET_TYPE_STR[CoinHistoryType::START_UP].ToUtf8(), "起動ﾎﾞｰﾅｽ");
    EXPECT_EQ(AppData::GET_TYPE_STR[CoinHistoryType::TOVEL_LAND].ToUtf8(), "トヴェルランド");
    EXPECT_EQ(AppData::GET_TYPE_STR[CoinHistoryType::INSTALL].ToUtf8(), "ｲﾝｽﾄｰﾙﾎﾞｰﾅｽ");
    for (const String& label : AppData::GET_TYPE_STR)
        EXPECT_GT(label.Length(), 0);
}

// ---- currencies

TEST_F(StateTest, CurrencyOperations) {
    struct Case {
        const char* name;
        bool english;
        int32_t medals, tickets;  // held before
        // Operations that return a result write it to the bool; the others leave it at the true it
        // starts with.
        std::function<void(AppData&, bool&)> act;
        bool result;
        int32_t medalsAfter, ticketsAfter;
        // Only compared as zero or more than zero, since the game keeps a flag and not a count.
        int32_t savesAsked;
        std::optional<CoinEntry> entry;  // the newest history entry, time aside
    };
    // Medals stop at 2999 but may go below zero: 3 - 5 = -2. Tickets stop at 99999999 in Japanese
    // and 999999990 in English. At the ticket cap the history's before value is worked back from
    // the capped total, not taken from what was held: 99999999 - 50 = 99999949, although 99999990
    // were held. A refused spend changes no count, asks for no save and adds no history.
    const Case cases[] = {
        {"medals to 3000", false, 2990, 0, [](AppData& a, bool&) { a.AddMedal(10); }, true, 2999, 0,
         0, std::nullopt},
        {"medals at 2999", false, 2999, 0, [](AppData& a, bool&) { a.AddMedal(0); }, true, 2999, 0,
         0, std::nullopt},
        {"negative medals", false, 3, 0, [](AppData& a, bool&) { a.AddMedal(-5); }, true, -2, 0, 0,
         std::nullopt},
        {"spend all medals", false, 7, 0, [](AppData& a, bool& r) { r = a.SubMedal(7); }, true, 0,
         0, 0, std::nullopt},
        {"one medal short", false, 6, 0, [](AppData& a, bool& r) { r = a.SubMedal(7); }, false, 6,
         0, 0, std::nullopt},
        {"ticket cap, Japanese", false, 0, 99999990,
         [](AppData& a, bool&) { a.AddPlatinumMedal(50, CoinHistoryType::SPECIAL); }, true, 0,
         99999999, 1, CoinEntry{0, 9, 99999949, 99999999}},
        {"ticket cap, English", true, 0, 999999980,
         [](AppData& a, bool&) { a.AddTicket(50, CoinHistoryType::NOTIFY); }, true, 0, 999999990, 1,
         CoinEntry{0, 8, 999999940, 999999990}},
        {"tickets spent", false, 0, 10,
         [](AppData& a, bool& r) { r = a.SubPlatinumMedal(4, CoinHistoryType::IN_GAME); }, true, 0,
         6, 1, CoinEntry{0, 0, 10, 6}},
        {"tickets refused", false, 0, 3,
         [](AppData& a, bool& r) { r = a.SubPlatinumMedal(4, CoinHistoryType::IN_GAME); }, false, 0,
         3, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh context, so counts, history and countdowns don't carry
        // over from the case before.
        GameContext::Rebuild();
        SetEnglish(c.english);
        AppData& app = Game();
        // A reference, because the flag is cleared after the setup and read again after the
        // operation.
        bool& saveAsked = WorldState::Get().autoSave_;
        // A new game already holds medals, so the setup adds the difference to reach the wanted
        // count. This starts the medal countdown, hence the reset to 0 after it.
        app.AddMedal(c.medals - app.GetMedal());
        app.SetSaveInt(AppData::SAVEI_SHOW_MEDAL_FRAME, 0);
        app.SetSaveInt(AppData::SAVEI_SHOW_PLATINUM_MEDAL_FRAME, 0);
        // Giving tickets leaves a history entry, a running countdown and a save request; all three
        // are cleared so that only the tested operation can show.
        if (c.tickets) {
            app.AddPlatinumMedal(c.tickets, CoinHistoryType::DEBUG);
            app.GetCoinHistory().Clear();
            app.SetSaveInt(AppData::SAVEI_SHOW_PLATINUM_MEDAL_FRAME, 0);
        }
        saveAsked = false;
        bool result = true;
        c.act(app, result);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(app.GetMedal(), c.medalsAfter);
        EXPECT_EQ(app.GetPlatinumMedal(), c.ticketsAfter);
        EXPECT_EQ(saveAsked, c.savesAsked > 0);
        if (c.entry) {
            ASSERT_EQ(app.GetCoinHistory().Size(), 1);
            CoinEntry e = *app.GetCoinHistory().At(0);
            e[0] = 0;
            EXPECT_EQ(e, *c.entry);
        } else {
            EXPECT_TRUE(app.GetCoinHistory().Empty());
        }
        // Every medal or ticket operation restarts its frame, refused or not.
        EXPECT_EQ(app.GetSaveInt(AppData::SAVEI_SHOW_MEDAL_FRAME) +
                      app.GetSaveInt(AppData::SAVEI_SHOW_PLATINUM_MEDAL_FRAME),
                  70);
    }
}

TEST_F(StateTest, MoneyHighScoreStopsAtTheEnding) {
    AppData& app = Game();
    app.SetSaveString(AppData::SAVES_NAME, String(u"本店"));
    // Sets the score alone; the name stays at its "no record" text until AddMoney beats the score.
    app.SetMoneyHighScore(60000);
    app.AddMoney(10000);  // 60000: equal changes nothing
    EXPECT_EQ(app.GetMoneyHighScore(), 60000);
    EXPECT_EQ(app.GetSysString(AppData::SYSSAVES_MONEY_HIGHSCORE_NAME).ToUtf8(),
              "記録がありません");
    EXPECT_EQ(app.AddMoney(1), 60001);
    EXPECT_EQ(app.GetMoneyHighScore(), 60001);
    EXPECT_EQ(app.GetSysString(AppData::SYSSAVES_MONEY_HIGHSCORE_NAME).ToUtf8(), "本店");
    // Once the ending flag is set, money still grows to 160001 but the high score stays. The last
    // line then gives 160001 - 200000 = -39999.
    app.SetSaveInt(AppData::SAVEI_ENDING, 1);
    app.AddMoney(100000);
    EXPECT_EQ(app.GetMoneyHighScore(), 60001);
    EXPECT_EQ(app.SubMoney(200000), -39999) << "money may fall below zero";
}

TEST_F(StateTest, TicketRateAndReplaceRate) {
    struct Case {
        bool english;
        const char16_t* text;
        int32_t value;
        const char16_t* out;
    } cases[] = {
        {true, u"5枚", 5, u"50枚"},
        {false, u"5枚", 5, u"5枚"},
        {true, u"チケット枚", 5, u"チケット枚"},
        {true, u"110", 10, u"1100"},  // the first occurrence, inside a longer number
        {true, u"3枚で3回", 3, u"30枚で3回"},
        {true, u"-2枚", -2, u"-20枚"},
    };
    for (const Case& c : cases) {
        SetEnglish(c.english);
        EXPECT_EQ(AppData::ReplaceRate(String(std::u16string_view(c.text)), c.value),
                  String(std::u16string_view(c.out)))
            << String(std::u16string_view(c.text)).ToUtf8();
        EXPECT_EQ(AppData::TicketRate(3), c.english ? 30 : 3);
    }
}

TEST_F(StateTest, CounterFramesSlideInAndShareOneOffset) {
    AppData& app = Game();
    rendertest::Rig rig;
    constexpr int32_t kFrame = 156, kDigits = 93;
    // Frame 0 of the frame sheet goes with medals and frame 1 with tickets, in different colours,
    // so mixing up the two counters shows in the pixels.
    InstallCommonSheets({{kFrame, 2}, {kDigits, 11}});
    auto screen = [&](const std::function<void(Graphics*)>& draw) {
        return ScreenAfter([&](int x, int y) { return rig.Rgb(x, y); }, draw);
    };
    const std::vector<uint32_t> blank = screen([](Graphics*) {});
    // The counter as it should stand: its frame sprite and the count beside it.
    auto counter = [](Graphics* g, int32_t x, int32_t y, int32_t frame, int64_t count) {
        game::state::drawing::DrawCommonSeb(g, float(x), float(y), kFrame, frame);
        AppData::DrawNumImage(g, kDigits, count, x + 47, y + 4, 4);
    };
    app.AddMedal(1);  // 6 medals, countdown 70
    app.AddPlatinumMedal(2, CoinHistoryType::IN_GAME);
    // One offset serves both counters; the reference follows it as the updates change it.
    int32_t& off = GameContext::Current().medal_frame_off_x;
    for (int32_t expected = 69; expected >= 0; --expected) {
        app.UpdateMedalFrame();
        app.UpdatePlatinumMedalFrame();
        ASSERT_EQ(app.GetSaveInt(AppData::SAVEI_SHOW_MEDAL_FRAME), expected);
        // The offset is 70 down to a countdown of 26 and 0 from 25 on, so the counter stands at x
        // = 143 - 70 = 73 first and at 143 afterwards.
        const int32_t shift = expected >= 26 ? 70 : 0;
        ASSERT_EQ(off, shift) << expected;
        // The countdown and offset are checked at every step, the pixels only at the start and on
        // both sides of each change: 31/30 tickets vanish, 26/25 the offset changes, 1/0 medals
        // vanish.
        if (expected != 69 && expected != 31 && expected != 30 && expected != 26 &&
            expected != 25 && expected != 1 && expected != 0)
            continue;
        const auto drawn = screen([&](Graphics* g) {
            // The x of -100 has no effect on the place, which comes from the shared offset; the y
            // is used as given.
            app.DrawMedal(g, -100, 50);
            app.DrawPlatinumMedal(g, -100, 72);
        });
        const auto want = screen([&](Graphics* g) {
            if (expected >= 1)
                counter(g, 143 - shift, 50, 0, 6);
            if (expected >= 31)
                counter(g, 143 - shift, 72, 1, 2);
        });
        EXPECT_EQ(PixelsApart(drawn, want), 0) << "countdown " << expected;
        // Guards the comparison above, which would also pass if both screens were empty: something
        // must show until the countdown reaches 0.
        EXPECT_EQ(drawn == blank, expected == 0) << "countdown " << expected;
    }
    // A further update at 0 must not take the countdown below zero.
    app.UpdateMedalFrame();
    EXPECT_EQ(app.GetSaveInt(AppData::SAVEI_SHOW_MEDAL_FRAME), 0);

    // The fixed places of the menu, and the preparation phase that shows both.
    const auto menu = screen([&](Graphics* g) {
        app.DrawMedal2(g, 999, 999);
        app.DrawPlatinumMedal2(g, 999, 999);
    });
    const auto menuWant = screen([&](Graphics* g) {
        counter(g, 185, 26, 0, 6);
        counter(g, 132, 26, 1, 2);
    });
    EXPECT_EQ(PixelsApart(menu, menuWant), 0);
    app.SetSaveInt(AppData::SAVEI_PREPARE_PHASE_NOW, 1);
    app.SetMedalFrame(40);
    // Both counters stand at the same place, so the order matters: tickets are drawn over medals,
    // as in the calls below.
    const auto both = screen([&](Graphics* g) {
        counter(g, 143, 0, 0, 6);
        counter(g, 143, 0, 1, 2);
    });
    const auto prepared = screen([&](Graphics* g) {
        app.DrawMedal(g, -100, 0);
        app.DrawPlatinumMedal(g, -100, 0);
    });
    EXPECT_EQ(PixelsApart(prepared, both), 0);
    // The 40 set above doesn't last: in this phase the medal countdown is back at 0 once the
    // counters are drawn.
    EXPECT_EQ(app.GetSaveInt(AppData::SAVEI_SHOW_MEDAL_FRAME), 0);
    WorldState::Get().mainMenuOn_ = true;
    const auto underMenu = screen([&](Graphics* g) {
        app.DrawMedal(g, -100, 0);
        app.DrawPlatinumMedal(g, -100, 0);
    });
    EXPECT_EQ(PixelsApart(underMenu, screen([&](Graphics* g) { counter(g, 143, 0, 1, 2); })), 0)
        << "only the medal frame gives way to the main menu";
}

}  // namespace
}  // namespace sweetshop::test
