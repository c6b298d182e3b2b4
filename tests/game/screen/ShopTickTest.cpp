// The simulation tick over the recording neighbours: the countdown rule,
// at single and double speed, the order of the events that fire together
// and the grant letters, the people and clerks on the floor, what stands
// still in the preparation phase, the contest's precedence over the clock,
// the shelf selection's back key, the notification tickets, the sales
// months and a stored game's odd values.

#include "framework/render/Canvas.h"
#include "framework/ui/FepPanel.h"
#include "game/data/ShopObjects.h"
#include "game/screen/NewsTexts.h"
#include "game/screen/TicketValue.h"
#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/NotifyValues.h"
#include "tests/game/screen/ScreenFixture.h"

namespace sweetshop::test {
namespace {

using game::state::Delay;
using tovel::vanta::ui::Canvas;

// Drives the shop screen one tick or frame at a time and judges it by the windows it opens, the
// clock, the counters and the world's fields. A typical case empties the recorded calls with Take,
// arranges the world, calls Tick or Update, and reads Windows, whose lines start with the window's
// kind followed by its text. Tick's argument is the tick's place within the frame, which matters
// at double speed, when one Update runs two. Two plain tests beside the fixture check the news
// articles' form and replay stored notification inputs.
class ShopTick : public ScreenTest {
  protected:
    ShopTick() { At(2, 12); }
    // The keypad belongs to the shared Canvas, so a key left pressed would reach the next test.
    ~ShopTick() override { Canvas::GetInstance()->GetCurrentKeypad()->ClearKeyBuffer(); }
    // Reads without consuming: windows stay listed until Take, so a case must empty the record
    // before it counts again.
    std::vector<std::string> Windows() {
        std::vector<std::string> out;
        for (const auto& l : calls.Lines())
            if (l.rfind("window ", 0) == 0)
                out.push_back(l.substr(7));
        return out;
    }
    // The left soft key shows label n and is pressed in this frame.
    void PressSoft(int32_t n) {
        // The label is set along with the press, because the left key's meaning depends on the
        // label it shows.
        Canvas* c = Canvas::GetInstance();
        c->SetSoftLabel(0, GameForm::SoftLabelText(n));
        c->KeyClickImmediate(AppData::KEY_SOFT1);
    }
    void Release() { Canvas::GetInstance()->GetCurrentKeypad()->ClearKeyBuffer(); }
    // Ticks (frame count 0) until the aura talk shows; -1 after `limit`.
    int32_t TicksUntilAura(int32_t limit) {
        // Needs an empty record at the start, since a window left from before would be taken for
        // the aura talk on tick 1.
        for (int32_t n = 1; n <= limit; ++n) {
            screen->Tick(0);
            if (!Windows().empty())
                return n;
        }
        return -1;
    }
};

// The heal key answers by the player's own creation points: full says so,
// short asks whether to heal with a ticket.
TEST_F(ShopTick, TheHealKeyReadsTheCreationPoints) {
    struct Case {
        int32_t now, limit;
        const char* window;
    };
    // The leading number is the window's kind, 0 for the notice and 1 for the question; the
    // question is compared by that prefix only.
    for (const Case& c : {Case{10, 10, "0 創作ﾎﾟｲﾝﾄは満タンです。"}, Case{3, 10, "1 "}}) {
        SCOPED_TRACE(c.now);
        MakePoints(c.now, c.limit);
        Take();
        Canvas* keys = Canvas::GetInstance();
        keys->KeyDown(Canvas::KEY_POUND, true);
        // A key change counts once the key state has been decided, so this comes between the press
        // and the tick, and again after the release so that the second case sees a fresh press.
        keys->GetCurrentKeypad()->DecideKeyState();
        screen->Tick(0);
        keys->KeyUp(Canvas::KEY_POUND);
        keys->GetCurrentKeypad()->DecideKeyState();
        const auto shown = Windows();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].rfind(c.window, 0), 0u) << shown[0];
        // Drops the window this case opened, so that the next one starts without it.
        screen->dialog_ = nullptr;
    }
}

// In the shelf's information view the rename key opens the text panel on
// that shelf's own sweet.
TEST_F(ShopTick, TheInformationViewRenamesTheShelfsSweet) {
    auto& shelf = game::data::ShopObjects::Get().shelf_[2];
    shelf.available_ = true;
    shelf.goods_.name_ = String(u"ﾌﾟﾘﾝ");
    World().selectShelf_ = 2;
    World().infoViewNow_ = true;
    headless.host.Phone().AnswerFep({false, ""});  // the phone's entry, gone back from
    PressSoft(17);
    screen->Tick(0);
    Release();
    // Lets the panel take in the phone's answer. The limit of four updates keeps a panel that
    // stays open from hanging the test.
    for (int i = 0; i < 4 && tovel::vanta::panel::FepPanel::Current(); ++i)
        tovel::vanta::panel::FepPanel::Current()->Update();
    std::vector<std::string> panels;
    for (const host::TextAsk& a : headless.host.Phone().TextAsks())
        panels.push_back(a.title + " " + a.text);
    // Exactly one request, carrying shelf 2's own name; as the entry was gone back from, that name
    // must also survive unchanged.
    EXPECT_EQ(panels, std::vector<std::string>{"名前 ﾌﾟﾘﾝ"});
    EXPECT_EQ(shelf.goods_.name_.ToUtf8(), "ﾌﾟﾘﾝ");
}

// The event fires when the count arrives at 1, not at 0: written as 3, it goes to 2 on the first
// tick and to 1 on the second, which opens the window.
TEST_F(ShopTick, ACountdownWrittenAsNFiresOnTheTickNMinusOne) {
    for (int32_t n : {2, 3, 10, 400}) {
        SCOPED_TRACE(n);
        Take();
        World().SetDelay(Delay::DELAY_AURA, n);
        // The limit leaves room past n - 1, so a late event is reported with its actual tick
        // rather than as -1.
        EXPECT_EQ(TicksUntilAura(n + 2), n - 1);
        EXPECT_EQ(Windows().size(), 1u);
        EXPECT_EQ(World().GetDelay(Delay::DELAY_AURA), 1);
    }
    Take();
    // A count written as 1 has already passed the firing point: it drops to 0 silently and stays
    // there.
    World().SetDelay(Delay::DELAY_AURA, 1);
    EXPECT_EQ(TicksUntilAura(5), -1);
    EXPECT_EQ(World().GetDelay(Delay::DELAY_AURA), 0);
}

TEST_F(ShopTick, AtDoubleSpeedCountdownsFireInHalfTheFramesAndTheDialogStepRunsOnce) {
    SetInt(AppData::SAVEI_GAME_SPEED, 1);
    World().SetDelay(Delay::DELAY_AURA, 9);
    int32_t frames = 0;
    // The cap of 20 frames ends the loop if the window fails to come.
    while (Windows().empty() && frames < 20) {
        screen->Update();
        ++frames;
    }
    // A count of 9 fires on tick 8, and two ticks a frame make that frame 4.
    EXPECT_EQ(frames, 4);  // 8 ticks
    // A question reserved for the dialog step is asked by the first tick of
    // a frame only.
    Take();
    World().continueMakePoint = 3;
    World().sugorokuDialog = true;  // asked already: the clock does not ask again
    World().reservDialogContinue_ = true;
    // Place 1 is a frame's second tick: it must leave the reserved question pending for the next
    // tick with place 0.
    screen->Tick(1);
    EXPECT_TRUE(Windows().empty());
    screen->Tick(0);
    ASSERT_EQ(Windows().size(), 1u);
    EXPECT_EQ(Windows()[0].rfind("1 創作Pを", 0), 0u);
}

TEST_F(ShopTick, CountdownsReachingOneTogetherShowTheirWindowsInTheFixedOrder) {
    // Set in an order unlike the expected one, so the windows cannot simply follow the order of
    // setting.
    for (Delay d : {Delay::DELAY_MAKE_C, Delay::DELAY_AURA, Delay::DELAY_TREND_BIMYOU,
                    Delay::DELAY_CONCOUR_WIN, Delay::DELAY_ADD_INVEST, Delay::DELAY_JELLY})
        World().SetDelay(d, 2);
    screen->Tick(0);
    const auto windows = Windows();
    // Six countdowns give seven windows, because DELAY_MAKE_C opens its letter and then the grant.
    ASSERT_EQ(windows.size(), 7u);
    EXPECT_EQ(windows[0], "9 コンクール優勝");
    EXPECT_EQ(windows[1].rfind("0 あ、<co=0066cc>微妙", 0), 0u);
    EXPECT_EQ(windows[2], "9 ぷるるんゼリー");
    EXPECT_EQ(windows[3].rfind("0 あっ!!<br>お客さんにオーラ", 0), 0u);
    EXPECT_EQ(windows[4].rfind("0 店長！<br>経営計画", 0), 0u);
    EXPECT_NE(windows[5].find("Ｃランク以上"), std::string::npos);
    EXPECT_EQ(windows[6], "10 奨励金<co=0000FF>10,000Ｇ</co>を<br>もらいました!!");
    EXPECT_TRUE(World().GetFlag(game::state::Flag::FLAG_FIRST_CONCOUR_WIN));
    EXPECT_TRUE(World().GetFlag(game::state::Flag::FLAG_FIRST_CONCOUR_LOSE));
}

TEST_F(ShopTick, EachLetterHandsOverItsGrantWithCommas) {
    const std::pair<Delay, const char*> letters[] = {
        {Delay::DELAY_MAKE_C, "10,000"},    {Delay::DELAY_MAKE_A, "30,000"},
        {Delay::DELAY_MAKE_AAA, "50,000"},  {Delay::DELAY_MAKE_S, "100,000"},
        {Delay::DELAY_MAKE_SSS, "250,000"},
    };
    for (const auto& [delay, grant] : letters) {
        // Clears the previous letter's two windows, so the count of two below belongs to this
        // letter alone.
        Take();
        World().SetDelay(delay, 2);
        screen->Tick(0);
        const auto windows = Windows();
        ASSERT_EQ(windows.size(), 2u);
        EXPECT_EQ(windows[1],
                  std::string("10 奨励金<co=0000FF>") + grant + "Ｇ</co>を<br>もらいました!!");
    }
}

TEST(NewsArticles, TheProjectsTwoArticlesKeepTheTownPapersForm) {
    const std::pair<std::u16string_view, size_t> articles[] = {
        {game::screen::news_texts::kContestWin, 5}, {game::screen::news_texts::kSeventhWin, 3}};
    for (const auto& [article, paragraphs] : articles) {
        size_t count = 0;
        // The first round stands for the article's start, where no break precedes the text; later
        // rounds stop at a break and step over its four characters. Five paragraphs therefore mean
        // four breaks.
        for (size_t at = 0; at != std::u16string_view::npos; at = article.find(u"<br>", at + 1)) {
            const size_t start = count == 0 ? 0 : at + 4;
            // Paragraphs must open with a full-width space. A break at the very end would yield an
            // empty piece and fail here.
            EXPECT_EQ(article.substr(start, 1), u"\u3000");
            ++count;
        }
        EXPECT_EQ(count, paragraphs);
        EXPECT_NE(article.find(u"<0>"), std::u16string_view::npos);
    }
}

TEST_F(ShopTick, InThePreparationPhasePeopleStandStillWhileTheShopMoves) {
    Human& h = Person(30);
    h.exist_ = true;
    h.x_ = h.y_ = 100;
    h.frame_ = 0;
    // A long wait keeps the person occupied through both ticks, so its frame count depends on the
    // phase alone.
    h.AddScript(game::persons::SCR_WAIT, 1000);
    SetInt(AppData::SAVEI_PREPARE_PHASE_NOW, 1);
    auto& conveyor = game::data::ShopObjects::Get().sucretOnConveyor;
    conveyor.assign(1, game::data::TempSucret(0, 0, 0, false));
    screen->Tick(0);
    EXPECT_EQ(h.frame_, 0);
    EXPECT_EQ(conveyor.at(0).frame_, 1);  // the conveyor moved
    // The same person moves as soon as the phase ends, which shows that the phase was holding it.
    SetInt(AppData::SAVEI_PREPARE_PHASE_NOW, 0);
    screen->Tick(0);
    EXPECT_EQ(h.frame_, 1);
}

TEST_F(ShopTick, AContestOrTrialWindowComesBeforeTheClock) {
    for (bool contest : {true, false}) {
        Take();
        // Exactly one of the two flags is set per round, so the window's kind tells which one was
        // answered.
        World().contestNow_ = contest;
        World().ExamNow_ = !contest;
        const int32_t units = Units();
        screen->Tick(0);
        EXPECT_EQ(Units(), units);
        ASSERT_EQ(Windows().size(), 1u);
        EXPECT_EQ(Windows()[0], contest ? "13 " : "18 ");
    }
    World().contestNow_ = World().ExamNow_ = false;
    const int32_t units = Units();
    // With both flags off the clock advances, so the equality in the loop is no accident of a
    // stopped clock.
    screen->Tick(0);
    EXPECT_GT(Units(), units);
}

TEST_F(ShopTick, LeavingTheShelfSelectionByBackKeepsTheFrameCount) {
    SetInt(AppData::SAVEI_DRAW_SHUTTER_FRAME, 0);
    screen->ChangeState(GameForm::STATE_SELECT_SHELF);
    World().selectChelfFlag_ = true;
    // Set after ChangeState, so whatever entering the state does to the count cannot disturb the
    // 77.
    World().frame_ = 77;
    PressSoft(3);
    screen->Tick(0);
    EXPECT_FALSE(World().selectChelfFlag_);
    EXPECT_EQ(screen->GetState(), GameForm::STATE_MAIN);
    EXPECT_EQ(World().frame_, 78);  // the tick's own step, no reset
}

TEST_F(ShopTick, NotificationTicketsAreParsedSafelyAndBounded) {
    Recorder::Deliver({"ticket_3", "foo"});
    const int32_t tickets = A().GetPlatinumMedal();
    screen->UpdateNotifyValue();
    EXPECT_EQ(A().GetPlatinumMedal() - tickets, 3);
    // The value foo grants nothing but is still taken off the queue.
    EXPECT_EQ(Recorder::Pending(), 0);
    EXPECT_EQ(Windows(), std::vector<std::string>{"10 ﾌﾟｯｼｭ通知により\nﾎﾞｰﾅｽが届きました"});
    EXPECT_TRUE(Logged("save"));

    // Refused: too long, beyond 32 bits, above the per-value limit, or
    // past the daily total (30 a value, 90 a day by default).
    struct Case {
        std::string value;
        // -1 means refused. The parser checks form, length and the 32-bit range only, so
        // 2147483647 passes here; the limits per value and per day are applied when the tickets
        // are granted.
        int32_t parsed;
    };
    const Case cases[] = {{"ticket_3", 3},
                          {"ticket_0", 0},
                          {"ticket_2147483647", 2147483647},
                          {"ticket_2147483648", -1},
                          {"ticket_99999999999999999999", -1},
                          {"ticket_", -1},
                          {"ticket_-3", -1},
                          {"ticket_3x", -1},
                          {"xticket_3", -1},
                          {"ticket_" + std::string(58, '0') + "1", -1},  // 66 characters
                          {"ticket_" + std::string(56, '0') + "1", 1}};  // 64
    for (const Case& c : cases)
        EXPECT_EQ(game::screen::ParseTicketValue(String::FromUtf8(c.value)), c.parsed) << c.value;

    Take();
    // With 3 already granted today, 31 is over the per-value limit, two 30s bring the day to 63,
    // and the third would make 93, so it is refused whole rather than cut to 27. The last value
    // does not parse.
    Recorder::Deliver({"ticket_31", "ticket_30", "ticket_30", "ticket_30", "ticket_2147483648"});
    const int32_t before = A().GetPlatinumMedal();
    screen->UpdateNotifyValue();
    // Three left today after the first 3: 30 + 30 pass, then the day is full.
    EXPECT_EQ(A().GetPlatinumMedal() - before, 30 + 30);
    // Refused values are removed as well, so they are not tried again.
    EXPECT_EQ(Recorder::Pending(), 0);
}

TEST(NotifyValueCorpus, SeedsReplay) {
    const auto seeds = fuzz::CorpusFiles("corpus/notify_values");
    // Guards against a missing or empty folder, with which the loop would pass without running
    // anything.
    ASSERT_GE(seeds.size(), 3u);
    for (const auto& [name, bytes] : seeds) {
        SCOPED_TRACE(name);
        // Replays each seed cut at every length, from empty to whole, so truncated values are
        // covered too; the stored regressions run at full length.
        for (size_t n = 0; n <= bytes.size(); ++n)
            fuzz::RunNotifyValue(bytes.data(), n);
    }
    for (const auto& [name, bytes] : fuzz::CorpusFiles("regressions/notify_values"))
        fuzz::RunNotifyValue(bytes.data(), bytes.size());
}

TEST_F(ShopTick, SalesRunInMonthsThreeAndNineOnly) {
    for (int32_t m = -1; m <= 12; ++m) {
        // Set to true each round, so a false afterwards shows that the update ended the sale.
        World().salesNow_ = true;
        SetInt(AppData::SAVEI_MONTH, m);
        screen->UpdateSales();
        // Months count from 0 to 11. For -1 and 12 the update leaves the flag as it was, hence the
        // expected true.
        EXPECT_EQ(World().salesNow_, m == 3 || m == 9 || m < 0 || m > 11) << m;
    }
}

TEST_F(ShopTick, AStoredGamesOddValuesRunWithoutLeavingTheTables) {
    // Writes the field directly, as a loaded value would arrive, without going through
    // ChangeState.
    screen->state_ = 9;
    World().selectShelf_ = 9;
    World().delay_time_list.fill(-5);
    SetInt(AppData::SAVEI_GAME_SPEED, 7);
    SetInt(AppData::SAVEI_PREPARE_PHASE_NOW, 2);
    for (int32_t i = 0; i < 50; ++i)
        EXPECT_NO_THROW(screen->Update());
    // The out-of-range state falls back to the main one, and the shelf index ends within the seven
    // shelves.
    EXPECT_EQ(screen->GetState(), GameForm::STATE_MAIN);
    EXPECT_GE(World().selectShelf_, 0);
    EXPECT_LT(World().selectShelf_, 7);
    // Negative counts are brought to exactly 0, so they neither run on downwards nor stay as
    // loaded.
    for (auto d : World().delay_time_list)
        EXPECT_EQ(d, 0);
}

}  // namespace
}  // namespace sweetshop::test
