// Lenient texts and the read-error repair; the screens' shared routines and
// the pop-up entry.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "framework/core/EOFException.h"
#include "framework/core/Log.h"
#include "framework/render/Graphics.h"
#include "framework/serial/StreamUtil.h"
#include "game/data/ShopObjects.h"
#include "game/persons/Human.h"
#include "game/save/SaveParts.h"
#include "game/state/AppData.h"
#include "game/state/ShopSounds.h"
#include "tests/game/HeardSounds.h"
#include "tests/game/state/StateFixture.h"

namespace sweetshop::test {
namespace {

using tovel::vanta::util::StreamUtil;

// A text field of a record followed by the int 77, as a record's next field.
ByteArray TextThen77(std::vector<uint8_t> payload, int32_t length) {
    // The length goes out high byte first and is independent of the payload, so a test can claim
    // more bytes than follow. The cast to unsigned lets -1 go out as FF FF FF FF.
    std::vector<uint8_t> b;
    for (int i = 3; i >= 0; --i)
        b.push_back(uint8_t(uint32_t(length) >> (8 * i)));
    b.insert(b.end(), payload.begin(), payload.end());
    b.insert(b.end(), {0, 0, 0, 77});
    return ByteArray::CopyOf(b.data(), int32_t(b.size()));
}

// Unreadable bytes give an empty text and raise useReadStringError by one, while an empty or null
// text gives the same result without counting. The Shift_JIS case shows that bytes which are not
// valid UTF-8 can still be read as text and are then not counted.
TEST_F(StateTest, ReadStringA) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int32_t length;  // -2: the payload's own length
        const char16_t* text;
        int32_t counted;
    } cases[] = {
        {"empty", {}, -2, u"", 0},
        {"null length", {}, -1, u"", 0},
        {"UTF-8", {0xE3, 0x82, 0xB1, 0xE3, 0x83, 0xBC, 0xE3, 0x82, 0xAD}, -2, u"ケーキ", 0},
        {"four zero bytes", {0, 0, 0, 0}, -2, u"", 1},
        {"U+FFFE alone", {0xEF, 0xBF, 0xBE}, -2, u"\uFFFE", 0},
        {"Shift_JIS", {0x83, 0x65, 0x83, 0x58, 0x83, 0x67}, -2, u"テスト", 0},
        {"U+FFFF", {0x61, 0xEF, 0xBF, 0xBF}, -2, u"", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the error count afresh, so that `counted` holds for this case alone and the zero
        // bytes' error is not carried into the next.
        GameContext::Rebuild();
        auto in = Reader(TextThen77(c.bytes, c.length == -2 ? int32_t(c.bytes.size()) : c.length));
        const String got = AppData::ReadStringA(*in);
        EXPECT_EQ(got, String(std::u16string_view(c.text))) << got.ToUtf8();
        EXPECT_EQ(GameContext::Current().useReadStringError, c.counted);
        // The record's next field follows the text's bytes, readable or not.
        EXPECT_EQ(StreamUtil::ReadInt(*in), 77);
    }
}

TEST_F(StateTest, ReadStringARefusesBadLengthsBeforeAllocating) {
    try {
        // 0x7FFFFFF0 is 2147483632. Six bytes follow the length, the two of the payload and the
        // four of the int 77, hence read[6] in the message.
        AppData::ReadStringA(*Reader(TextThen77({1, 2}, 0x7FFFFFF0)));
        FAIL();
    } catch (const java::io::EOFException& e) {
        EXPECT_EQ(std::string(e.what()).find("request[2147483632] read[6]") != std::string::npos,
                  true)
            << e.what();
    }
    // Here -2 is a real length on the stream, not the table's marker. Only -1 stands for null;
    // this negative length is a format error.
    EXPECT_THROW(AppData::ReadStringA(*Reader(TextThen77({}, -2))), core::FormatException);
    // Two bytes cannot fill the four-byte length itself.
    EXPECT_THROW(AppData::ReadStringA(*Reader(Bytes({0, 0}))), java::io::EOFException);
}

// The floor the repair meets: customers with and without visits left, clerks
// on and off the roster, each part-way through a script.
struct RepairFloor {
    // Swapping with the empty members both saves the held lists and leaves them empty, so the
    // indices in the log start at 0. The destructor swaps them back.
    RepairFloor() {
        auto& held = game::save::HeldWorld::Get();
        keptPool.swap(held.humans_);
        keptClerks.swap(held.clerk_);
        for (int32_t limit : {0, 2, -1, 1})
            held.humans_.push_back(Busy(limit, true));
        for (bool onRoster : {true, false, true})
            held.clerk_.push_back(Busy(0, onRoster));
        // Position 1,1 marks a shelf as untouched; Log reports the shelves that have left it.
        for (auto& shelf : game::data::ShopObjects::Get().shelf_)
            shelf.x_ = shelf.y_ = 1;
    }
    ~RepairFloor() {
        auto& held = game::save::HeldWorld::Get();
        held.humans_.swap(keptPool);
        held.clerk_.swap(keptClerks);
    }
    static Ref<game::persons::Human> Busy(int32_t comeLimit, bool exist) {
        auto h = core::New<game::persons::Human>();
        h->comeAmountLimit_ = comeLimit;
        h->exist_ = exist;
        // Both values start nonzero because Log recognises the repair by their becoming 0:
        // pickCount_ for a customer sent home, scriptLength_ for a cleared script.
        h->pickCount_ = 3;
        h->scriptLength_ = 1;
        return h;
    }
    // "home" for a customer sent home, "script" for a cleared script.
    static std::vector<std::string> Log() {
        // The order of entries is fixed: customers by index with "home" before "script", then
        // clerks, then shelves. The expected lists depend on it.
        std::vector<std::string> log;
        auto& held = game::save::HeldWorld::Get();
        for (size_t i = 0; i < held.humans_.size(); ++i) {
            auto* h = static_cast<game::persons::Human*>(held.humans_[i].get());
            if (h->pickCount_ == 0)
                log.push_back("home " + std::to_string(i));
            if (h->scriptLength_ == 0)
                log.push_back("script " + std::to_string(i));
        }
        for (size_t i = 0; i < held.clerk_.size(); ++i)
            if (static_cast<game::persons::Human*>(held.clerk_[i].get())->scriptLength_ == 0)
                log.push_back("clerk " + std::to_string(i));
        const auto& shelves = game::data::ShopObjects::Get().shelf_;
        for (size_t i = 0; i < shelves.size(); ++i)
            if (shelves[i].x_ != 1 || shelves[i].y_ != 1)
                log.push_back("shelf " + std::to_string(i) + " " + std::to_string(shelves[i].x_) +
                              "," + std::to_string(shelves[i].y_));
        return log;
    }
    std::vector<Ref<game::save::SavedRecord>> keptPool, keptClerks;
};

TEST_F(StateTest, NaosuReadError) {
    // With limits 0, 2, -1 and 1, only customers 1 and 3 have visits left and are sent home; 0 and
    // -1 both leave the person alone. Of the clerks, 0 and 2 are on the roster and 1 is not.
    const std::vector<std::string> people = {"home 1",   "script 1", "home 3",
                                             "script 3", "clerk 0",  "clerk 2"};
    // Seven shelves are put back, four along y 164 and three along y 128. They are appended after
    // the people because Log lists shelves last.
    std::vector<std::string> full = people;
    for (const char* s : {"shelf 0 20,164", "shelf 1 60,164", "shelf 2 140,164", "shelf 3 180,164",
                          "shelf 4 20,128", "shelf 5 60,128", "shelf 6 100,128"})
        full.push_back(s);
    struct Case {
        const char* name;
        int32_t count;
        bool loaded;
        std::vector<std::string> log;
    } cases[] = {
        {"nothing unreadable", 0, true, {}},
        {"after a load", 1, true, full},
        {"after a failed load", 3, false, people},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Game() gives the object its system and game records, App() alone does not. Without them
        // the people are still repaired but the shelves stay where they are.
        AppData& app = c.loaded ? Game() : App();
        RepairFloor floor;
        GameContext::Current().useReadStringError = c.count;
        app.NaosuReadError();
        EXPECT_EQ(RepairFloor::Log(), c.log);
        // The repair reads the count but does not clear it.
        EXPECT_EQ(GameContext::Current().useReadStringError, c.count);
    }
}

// ---- shared routines

TEST_F(StateTest, MusicStopsOnlyMusicAndEffectsStopOnlyEffects) {
    using Heard = std::vector<std::string>;
    AppData& app = App();
    // The log has "+id" for a start and "-id" for a stop, and each call of Heard() gives what came
    // since the one before.
    HeardSounds heard(app);
    app.PlayBgm(2);
    for (int32_t se : {22, 30, 33})
        app.PlaySe(se);
    EXPECT_EQ(heard.Heard(), (Heard{"+2", "+22", "+30", "+33"}));
    app.PlayBgm(2);
    EXPECT_TRUE(heard.Heard().empty()) << "the playing track is not restarted";
    app.PlayBgm(4);
    EXPECT_EQ(heard.Heard(), (Heard{"-2", "+4"}));
    // Unlike the music track, an effect that is already playing is started again, so a second
    // "+22" is heard. The -1 after it stops 22 and 30 but neither music 4 nor effect 33.
    app.PlaySe(22);
    app.PlaySe(-1);
    EXPECT_EQ(heard.Heard(), (Heard{"+22", "-22", "-30"}));
    std::set<int32_t> playing;
    for (int32_t id = 0; id < 34; ++id)
        if (game::state::IsSoundPlaying(id))
            playing.insert(id);
    EXPECT_EQ(playing, (std::set<int32_t>{4, 33})) << "the register turbo sound keeps playing";
    // For music, -1 stops the current track only; effect 33 gets no stop.
    app.PlayBgm(-1);
    EXPECT_EQ(heard.Heard(), (Heard{"-4"}));

    // An id in both tables would be stopped along with the wrong kind, so the two must share none.
    for (int32_t id : game::state::tables::kSe)
        EXPECT_EQ(
            std::count(game::state::tables::kBgm.begin(), game::state::tables::kBgm.end(), id), 0);
}

// The labels the canvas shows and the keys it pulsed: a check that answers
// takes its pulse, and a pulse no label answers to is kept.
TEST_F(StateTest, SoftLabelsCompareTextsAndTakeTheirPulse) {
    auto* canvas = tovel::vanta::ui::Canvas::GetInstance();
    AppData& app = App();
    canvas->SetSoftLabel(0, String(u"切替"));
    canvas->SetSoftLabel(1, String(u"戻る"));
    canvas->SetSoftLabel(2, String());
    EXPECT_FALSE(app.IsPushSoftLabel(23)) << "no key pulsed";
    // The pulse is on the first soft key, whose text is label 23's. Asking for label 3 first shows
    // that a check which fails leaves the pulse for the one that matches.
    canvas->KeyClickImmediate(AppData::KEY_SOFT1);
    EXPECT_FALSE(app.IsPushSoftLabel(3));
    EXPECT_TRUE(app.IsPushSoftLabel(23));
    EXPECT_FALSE(app.IsPushSoftLabel(23)) << "the pulse was taken";
    canvas->KeyClickImmediate(AppData::KEY_SOFT1);
    EXPECT_TRUE(app.IsPushSoftLabel(35)) << "labels 23 and 35 are the same text";
    canvas->KeyClickImmediate(AppData::KEY_SOFT2);
    EXPECT_FALSE(app.IsPushSoftLabel(23));
    EXPECT_TRUE(app.IsPushSoftLabel(3));
    // Key 0x10 belongs to neither soft key. The first check has no extra key to go by and must
    // fail without using up the pulse that the second one needs.
    canvas->KeyClickImmediate(0x10);
    EXPECT_FALSE(app.IsPushSoftLabel(44));
    EXPECT_TRUE(app.IsPushSoftLabel(44, 0x10)) << "a label on no key answers to the extra key";
    EXPECT_THROW(app.IsPushSoftLabel(48), core::IndexOutOfRangeException);
}

TEST(SharedRoutines, RoundNumAndRandomRanges) {
    // The result is what to add to reach a multiple of ten: 123 needs 7 to reach 130, and 120
    // needs nothing. The remainder keeps its sign, so -3 gives 10 - (-3) = 13 and ends at 10, not
    // at 0.
    const std::pair<int32_t, int32_t> round[] = {{123, 7}, {120, 0}, {5, 5}, {10, 0},
                                                 {11, 9},  {-3, 13}, {0, 0}, {-10, 0}};
    for (auto [num, add] : round)
        EXPECT_EQ(AppData::RoundNum(num), add) << num;

    GameContext::Rebuild();
    for (int32_t i = 0; i < 200; ++i) {
        // Bounds 0 and 1 both leave 0 as the only result, and a negative bound acts as its
        // magnitude, so -5 gives 0 to 4.
        EXPECT_EQ(AppData::Random(0), 0);
        EXPECT_EQ(AppData::Random(1), 0);
        const int32_t r = AppData::Random(-5);
        EXPECT_TRUE(r >= 0 && r < 5) << r;
        EXPECT_EQ(AppData::GetRandInt(0), 0);
        const int32_t g = AppData::GetRandInt(-5);
        EXPECT_TRUE(g >= 0 && g < 5) << g;
    }
    // The two sources are separate: GetRandInt never moves the game's sequence.
    AppData::SetRandomSeed(99);
    // The same seed must give the same value again, even with ten GetRandInt calls in between.
    const int32_t a = AppData::Random(1000000);
    AppData::SetRandomSeed(99);
    for (int32_t i = 0; i < 10; ++i)
        AppData::GetRandInt(1000);
    EXPECT_EQ(AppData::Random(1000000), a);
}

// A run of draws gives, bound for bound, what Random gives at that point of
// the sequence, and Random goes on after it as after as many plain draws;
// with a script (which may draw from the sequence itself) the run leaves the
// sequence where the script left it.
TEST(SharedRoutines, ARunOfDrawsIsTheSequenceRandomGives) {
    // The bounds mix ordinary values with 0, 1, a negative one and the largest int. Draws and
    // Random have to agree on how far each bound moves the sequence, or every later value would
    // drift apart.
    const int32_t bounds[] = {3, 2, 2, 4, 0, 1, -3, 1000, 7, 2147483647};
    std::vector<int32_t> want, got;
    GameContext::Rebuild();
    AppData::SetRandomSeed(41);
    for (int32_t turn = 0; turn < 30; ++turn)
        for (int32_t n : bounds)
            want.push_back(AppData::Random(n));
    // Draw 301, after 30 turns of ten bounds. It shows where the sequence stands once the plain
    // draws are done.
    const int32_t after = AppData::Random(1 << 30);
    AppData::SetRandomSeed(41);
    for (int32_t turn = 0; turn < 30; ++turn) {
        // A new run for each turn: it ends with the loop body, and the next one must carry on
        // exactly where it stopped.
        AppData::Draws draw;
        for (int32_t n : bounds)
            got.push_back(draw(n));
    }
    EXPECT_EQ(got, want);
    EXPECT_EQ(AppData::Random(1 << 30), after);

    AppData::SetRandomSeed(42);
    std::vector<int32_t> plain;
    for (int32_t i = 0; i < 70; ++i)
        plain.push_back(AppData::Random(1000));
    const int32_t next = AppData::Random(1 << 30);
    AppData::SetRandomSeed(42);
    GameContext& c = GameContext::Current();
    // The script steps the context's own generator and reduces the value with ReduceDraw, so it
    // should give the same numbers as plain Random. If the run set the generator to a position of
    // its own when it ended, the script's 70 steps would be lost and the last check would fail.
    c.randomScript_ = [&c](int32_t n) { return AppData::ReduceDraw(c.random_.NextInt(), n); };
    std::vector<int32_t> scripted;
    {
        AppData::Draws draw;
        for (int32_t i = 0; i < 70; ++i)
            scripted.push_back(draw(1000));
    }
    // Removed only after the inner block has ended the run, and before the last Random, which is
    // to draw without the script.
    c.randomScript_ = nullptr;
    EXPECT_EQ(scripted, plain);
    EXPECT_EQ(AppData::Random(1 << 30), next);
}

TEST(StateTables, PaletteFollowsTheGraphicsColourRule) {
    // Each component is tried below 0, within range and above 255, so the two functions must also
    // agree on values that do not fit a byte.
    for (int32_t r : {-5, 0, 20, 255, 300})
        for (int32_t g : {-1, 0, 128, 255, 256})
            for (int32_t b : {-300, 0, 7, 255, 999})
                ASSERT_EQ(game::state::tables::ColorOfRGB(r, g, b),
                          tovel::vanta::ui::Graphics::GetColorOfRGB(r, g, b))
                    << r << "," << g << "," << b;
}

TEST_F(StateTest, GameClockSeconds) {
    AppData& app = Game();
    // Time counts quarter seconds: 144000 / 4 = 36000, which is ten o'clock.
    EXPECT_EQ(app.GetTime(), 36000);  // week 0, time 144000
    app.SetSaveInt(AppData::SAVEI_WEEK, 6);
    app.SetSaveInt(AppData::SAVEI_TIME, 7);
    // A day has four slots of 21600 seconds, so week 6 is slot 6 % 4 = 2. The time 7 / 4 is cut to
    // 1 second, which makes 43201.
    EXPECT_EQ(app.GetTime(), 2 * 21600 + 1);
}

TEST_F(StateTest, PopupEntry) {
    auto p = core::New<AppData::Popup>();
    EXPECT_EQ(p->type_, AppData::Popup::TYPE_NORMAL);
    EXPECT_EQ(p->text_, u"");
    // The largest int is the starting value of all four numbers that go into the record.
    for (int32_t v : {p->value_, p->iconFrame_, p->frame_, p->frameEnd_})
        EXPECT_EQ(v, 2147483647);
    EXPECT_EQ(p->y_ + p->drawIconId_ + p->lvupMoney_, 0);
    EXPECT_TRUE(p->charaName_.IsNull());
    EXPECT_EQ(p->material_, nullptr);

    p->type_ = AppData::Popup::TYPE_CHARA_LVUP;
    p->text_ = String(u"Aé");
    p->value_ = -1;
    p->iconFrame_ = 258;
    p->frame_ = 0;
    p->frameEnd_ = 40;
    p->y_ = 9;  // not part of the record
    // Ints are four bytes, high byte first: type 11, then text length 3, counted in UTF-8 bytes
    // because é takes two (C3 A9). After the text come -1, 258 as 00 00 01 02, 0 and 40.
    const std::vector<uint8_t> golden = {0,    0,    0,    11,   0,    0,    0, 3, 'A',
                                         0xC3, 0xA9, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 1,
                                         2,    0,    0,    0,    0,    0,    0, 0, 40};
    const ByteArray bytes = Written([&](auto& os) { p->Serialize(os); });
    EXPECT_EQ(Vec(bytes), golden);
    auto back = core::New<AppData::Popup>();
    back->Deserialize(*Reader(bytes));
    EXPECT_EQ(back->type_, 11);
    EXPECT_EQ(back->text_, u"Aé");
    EXPECT_EQ(back->value_, -1);
    EXPECT_EQ(back->iconFrame_, 258);
    EXPECT_EQ(back->frame_, 0);
    EXPECT_EQ(back->frameEnd_, 40);
    // The 9 set before writing does not come back, since y_ keeps the new object's 0.
    EXPECT_EQ(back->y_, 0);

    ByteArray hostile = bytes.Clone();
    // Byte 4 is the high byte of the text length, after the four bytes of the type. The length
    // becomes 0x7F000003, and the read must fail with an end-of-stream error.
    hostile[4] = 0x7F;  // a text length far past the bytes left
    EXPECT_THROW(back->Deserialize(*Reader(hostile)), core::EndOfStreamException);
}

}  // namespace
}  // namespace sweetshop::test
