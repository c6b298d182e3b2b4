// The keypad frame on the headless host: its keys, areas and labels by mode,
// touches turned into keys, the long presses, the pad switch's write, and
// the clock, battery, strips and version it draws.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/JCalendar.h"
#include "framework/core/JSystem.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/render/RenderHooks.h"
#include "framework/resource/Storage.h"
#include "game/online/SpForm.h"
#include "tests/game/boot/PadRig.h"

namespace sweetshop::test {
namespace {

using P = game::boot::GamePad;
using E = TouchEvent;
using tovel::common::cfg::Config;
using tovel::vanta::ui::Canvas;

const core::String kNone{};

core::Ref<KeyForm> LabelledForm(const char16_t* left, const char16_t* right,
                                const core::String& two = kNone, const core::String& three = kNone,
                                int32_t id = AppData::FORMID_GAME) {
    auto form = core::New<KeyForm>(id);
    form->Labels(core::String(std::u16string_view(left)), core::String(std::u16string_view(right)),
                 two, three);
    return form;
}

struct FullPadRig : PadRig {
    FullPadRig() : PadRig(Options(240, 500)) { SetPadChoice(P::MODE_FULL); }
};

struct ShortPadRig : PadRig {
    ShortPadRig() : PadRig(Options(240, 260)) {}
};

TEST(GamePadDivision, CellsOfARangeWithTheIndexClamped) {
    // Bounds and centre are cut to whole numbers: 230 over 4 cells is 57.5, so cell 1 runs from
    // 62.5 to 120 with its centre at 91.25, and 62, 120, 91 are expected. Index 9 becomes 3, the
    // last cell. With padding 10 between three cells, (314 - 20) / 3 = 98, so cell 1 starts at 3 +
    // 98 + 10 = 111 and ends at 209.
    struct Case {
        float left, right, padding;
        int32_t index, max;
        P::Division want;
    } cases[] = {
        {5, 235, 0, 1, 4, {62, 120, 91}},
        {5, 235, 0, 9, 4, {177, 235, 206}},  // the fourth cell
        {5, 235, 0, 0, 1, {5, 235, 120}},
        {3, 317, 10, 1, 3, {111, 209, 160}},
    };
    for (const Case& c : cases) {
        const P::Division d = P::GetDivisionArea(c.left, c.right, c.padding, c.index, c.max);
        EXPECT_EQ(d.left, c.want.left) << c.index << "/" << c.max;
        EXPECT_EQ(d.right, c.want.right) << c.index << "/" << c.max;
        EXPECT_EQ(d.center, c.want.center) << c.index << "/" << c.max;
    }
}

TEST_F(PadRig, AFirstPictureOfAnUnexpectedWidthSwitchesToTheOtherDesign) {
    LoadPadArt(640);
    EXPECT_EQ(P::IMAGE_WIDTH, (std::array<int32_t, 3>{484, 405, 128}));
    // The widths are static and the first picture decides them, so the process-wide state is
    // dropped before the second load; otherwise the widths chosen for 640 could remain in force.
    P::ForgetProcess();
    LoadPadArt(768);
    EXPECT_EQ(P::IMAGE_WIDTH, (std::array<int32_t, 3>{512, 512, 128}));
}

TEST_F(PadRig, ADamagedArchiveOrPictureLeavesTheFrameRunningWithoutPictures) {
    // The first case cuts the archive after 700 bytes. The second archive is well formed, but its
    // keypad entry is 300 equal bytes that do not decode, next to a good battery picture: one bad
    // entry must not take its neighbour down.
    const std::vector<uint8_t> whole = SystemArchive();
    sweetshop::tools::ArchiveWriter bad;
    bad.Add("keypad01.png", std::vector<uint8_t>(300, 0x5A));  // not a picture
    bad.Add("battery.png", PadPng(2));
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool battery;
    } cases[] = {
        {"a truncated archive", std::vector<uint8_t>(whole.begin(), whole.begin() + 700), false},
        {"a damaged picture beside a good one", bad.Build(), true},
    };
    for (const Case& c : cases) {
        tovel::vanta::util::Storage::SetResourceReader(
            {[&c](const core::String& name) {
                 return name == core::String(u"system.dat") ? Bytes(c.bytes) : core::ByteArray();
             },
             [](const core::String& name) { return name == core::String(u"system.dat"); }});
        // Pictures and surfaces outlive a form, so both are dropped and set up again; without that
        // the second round could still show what the first had loaded.
        P::ForgetProcess();
        SurfaceManager::ForgetProcess();
        SurfaceManager::Setup();
        Start(LabelledForm(u"メニュー", u"戻る"));
        EXPECT_EQ(PadAreas(P::ID_SOFT2).size(), 1u) << c.name;
        // What does not decode stays no bigger than a stand-in picture.
        EXPECT_TRUE(!P::GetImage(0) || P::GetImage(0)->GetWidth() < 64) << c.name;
        EXPECT_EQ(P::GetImage(2) != nullptr, c.battery) << c.name;
    }
    // The installed reader holds a reference to an element of cases, which dies with this
    // function, so it has to be taken out before the end.
    tovel::vanta::util::Storage::SetResourceReader({});
}

TEST_F(PadRig, ASiteLabelInAnyCaseMakesTheLeftKeyTheSiteButtonWithItsLogo) {
    LoadPadArt();
    // The whole label counts, not a part of it: sites stays an ordinary key. Besides the Latin
    // spellings the half-width ｻｲﾄ is accepted.
    struct Case {
        const char16_t* label;
        bool site;
    } cases[] = {{u"SITE", true}, {u"Site", true},   {u"ｻｲﾄ", true},
                 {u"web", true},  {u"sites", false}, {u"メニュー", false}};
    for (const Case& c : cases) {
        Start(LabelledForm(c.label, u"戻る"));
        const std::string name = core::String(std::u16string_view(c.label)).ToUtf8();
        EXPECT_EQ(PadArea(P::ID_WEB) != nullptr, c.site) << name;
        EXPECT_EQ(PadArea(P::ID_SOFT1) != nullptr, !c.site) << name;
        if (c.site) {
            EXPECT_EQ(PadArea(P::ID_WEB)->value, Canvas::KEY_SOFT1) << name;
        }
        // The logo left of the label: (5 + 35 - 27, 343 + 17 - 10) in frame units.
        const uint32_t logo = Rgb(int(14 * 0.75f), int(351 * 0.75f));
        EXPECT_EQ(Near(logo, PadColour(P::TEX_TOVEL1)) || Near(logo, PadColour(P::TEX_TOVEL2)),
                  c.site)
            << name;
    }
}

TEST_F(PadRig, AnEmptyRightLabelDrawsTheGreyedKeyAndRegistersNothing) {
    LoadPadArt();
    Show(LabelledForm(u"メニュー", u""));
    EXPECT_EQ(PadArea(P::ID_SOFT2), nullptr);
    // Pixel 190, 262 is about 253, 349 in frame units, inside the key's area of 244 to 334 by 326
    // to 400. The same spot is read in both states, so the picture is what differs.
    EXPECT_TRUE(Near(Rgb(190, 262), PadColour(P::TEX_BUTTON_H)));
    Start(LabelledForm(u"メニュー", u"戻る"));
    // An area text reads id, x, y, width, height and key code, in frame units.
    EXPECT_EQ(PadAreas(P::ID_SOFT2),
              std::vector<std::string>{"1 244 326 90 74 " + std::to_string(Canvas::KEY_SOFT2)});
    EXPECT_TRUE(Near(Rgb(190, 262), PadColour(P::TEX_BUTTON)));
}

TEST_F(FullPadRig, TheUpArrowHoldsItsKeyFromDownToLiftAndATapFlashesIt) {
    LoadPadArt();
    auto form = core::New<KeyForm>();
    Show(form);
    ASSERT_EQ(pad->GetMode(), P::MODE_FULL);
    // Inside the up arrow, clear of the left arrow's margin.
    Down(120, 397);
    Run(3);
    ASSERT_FALSE(form->heard.empty());
    EXPECT_EQ(form->heard.front(), "+up");
    // "+up" marks the press and "=up" a frame in which the key stays down. Three frames must give
    // one press, first in the list, and end on a hold.
    EXPECT_EQ(std::count(form->heard.begin(), form->heard.end(), "+up"), 1);
    EXPECT_EQ(form->heard.back(), "=up");
    Up();
    form->heard.clear();
    Run(3);
    EXPECT_TRUE(form->heard.empty());
    // The long press may have left effects of its own; they go, so that the count of one belongs
    // to the tap.
    TouchEffectManager::GetInstance()->Clear();
    Tap(120, 397);
    ASSERT_EQ(TouchEffectManager::GetInstance()->Count(), 1);
    const TouchEffect* fx = TouchEffectManager::GetInstance()->Get(0);
    EXPECT_EQ(fx->surface_, pad.get());
    EXPECT_EQ(fx->x_, 104);
    EXPECT_EQ(fx->y_, 506);
}

TEST_F(PadRig, SoftKeysAndTheMiddleKeySendTheirKeys) {
    struct Case {
        const char* name;
        core::String two, three;
        std::vector<std::string> areas;
    } cases[] = {
        {"only label 3: one middle key sending soft 4",
         kNone,
         core::String(u"決定"),
         {"4 109 326 106 74 " + std::to_string(Canvas::KEY_SOFT4)}},
        {"only label 2: the middle key sends soft 3",
         core::String(u"決定"),
         kNone,
         {"4 109 326 106 74 " + std::to_string(Canvas::KEY_SOFT3)}},
        {"both: two keys on cells 1 and 2",
         core::String(u"前"),
         core::String(u"次"),
         {"2 70 326 89 74 " + std::to_string(Canvas::KEY_SOFT3),
          "3 163 326 90 74 " + std::to_string(Canvas::KEY_SOFT4)}},
        {"neither", kNone, kNone, {}},
    };
    for (const Case& c : cases) {
        Start(LabelledForm(u"", u"", c.two, c.three));
        std::vector<std::string> middle;
        // A lone middle label gets the wide key, 106 units, under ID_SOFTM; the key code still
        // tells which label it was, soft 3 for the second and soft 4 for the third. Together they
        // take a narrower key each, 89 and 90. Gathering all three ids makes an area under the
        // wrong id show up as well.
        for (int32_t id : {P::ID_SOFT3, P::ID_SOFT4, P::ID_SOFTM})
            for (const std::string& a : PadAreas(id))
                middle.push_back(a);
        EXPECT_EQ(middle, c.areas) << c.name;
    }
    auto form = LabelledForm(u"", u"", kNone, core::String(u"決定"));
    Start(form);
    const auto [x, y] = ScreenCentre(P::ID_SOFTM);
    Tap(x, y);
    EXPECT_EQ(form->heard, std::vector<std::string>{"+soft4"});
}

TEST_F(PadRig, TheSiteButtonHeldFiveSecondsOnTheTitleScreenPushesTheSupportForm) {
    // Frames run at 30 a second, so 200 of them are about 6.7 seconds, past the five-second mark,
    // and 60 are 2 seconds. The button stays down beyond the mark and the count must still be 1,
    // so holding on does not push a second form.
    struct Case {
        const char* name;
        int32_t formId;
        int frames;
        int pushes;
    } cases[] = {
        {"held on the title screen", AppData::FORMID_TITLE, 200, 1},
        {"held on the shop screen", AppData::FORMID_GAME, 200, 0},
        {"released early", AppData::FORMID_TITLE, 60, 0},
    };
    for (const Case& c : cases) {
        Start(LabelledForm(u"site", u"", kNone, kNone, c.formId));
        const auto [x, y] = ScreenCentre(P::ID_WEB);
        Down(x, y);
        Run(c.frames);
        Up();
        int pushes = 0;
        for (int32_t i = 0; i < manager->GetFormsNum(); ++i)
            pushes += dynamic_cast<game::online::SpForm*>(manager->GetForm(i).get()) != nullptr;
        EXPECT_EQ(pushes, c.pushes) << c.name;
    }
}

TEST_F(PadRig, AnOsReleaseBeginningWithThreeDropsTheOuterArrowMargins) {
    for (const auto& [release, margin] : {std::pair{"3.2", 0}, std::pair{"4.4", 30}}) {
        // The order matters: the release is set, the state kept by the plugin and the pad is
        // dropped, and then a new frame is built, after which the static COMPONENTS holds the
        // margins for that release. The up arrow's left margin is 25 under both.
        rig.host->Phone().SetParam("os.release", release);
        tovel::vanta::native::TovelPlugin::ResetForTest();
        P::ForgetProcess();
        P frame;
        EXPECT_EQ(P::COMPONENTS[P::ID_LEFT].l, margin) << release;
        EXPECT_EQ(P::COMPONENTS[P::ID_RIGHT].r, margin) << release;
        EXPECT_EQ(P::COMPONENTS[P::ID_UP].l, 25) << release;
    }
    tovel::vanta::native::TovelPlugin::ResetForTest();
}

TEST_F(PadRig, DeveloperKeysSwitchWhatTheyName) {
    Show(core::New<KeyForm>());
    // The event goes straight to OnTouchEvent with a key made up for the call, so the test does
    // not depend on the developer row being registered.
    const auto send = [this](int32_t id, int32_t type, int32_t value = 0) {
        TouchComponent key;
        key.id = id;
        key.value = value;
        E e(type, &key);
        pad->OnTouchEvent(e);
    };
    // Each switch is sent twice: the second press checks the way back and also restores the
    // static, which could otherwise carry over into later tests.
    send(P::ID_HITTEST, E::TYPE_CLICK);
    EXPECT_TRUE(P::visibleTouchRange_);
    send(P::ID_HITTEST, E::TYPE_CLICK);
    EXPECT_FALSE(P::visibleTouchRange_);
    send(P::ID_OPTION, E::TYPE_CLICK);
    EXPECT_EQ(pad->GetOptionPage(), 1);
    send(P::ID_OPTION, E::TYPE_CLICK);
    EXPECT_EQ(pad->GetOptionPage(), 0);
    send(P::ID_LAYOUT, E::TYPE_CLICK);
    EXPECT_TRUE(SurfaceManager::IsLayoutMode());
    send(P::ID_LAYOUT, E::TYPE_CLICK);
    EXPECT_FALSE(SurfaceManager::IsLayoutMode());
    send(P::ID_HIDE, E::TYPE_CLICK);
    EXPECT_TRUE(P::hide_);
    send(P::ID_HIDE, E::TYPE_CLICK);
    EXPECT_FALSE(P::hide_);
    send(P::ID_PAUSE, E::TYPE_DOWN);
    EXPECT_TRUE(manager->IsPause());
    send(P::ID_PAUSE, E::TYPE_DOWN);
    EXPECT_FALSE(manager->IsPause());
    // The skip key is held from down to lift, as a hardware key would be.
    auto* canvas = tovel::vanta::ui::Canvas::GetInstance();
    send(P::ID_SKIP, E::TYPE_DOWN, 16);
    Run(1);
    EXPECT_TRUE(canvas->CheckKeyState(16));
    send(P::ID_SKIP, E::TYPE_LOST, 16);
    Run(2);
    EXPECT_FALSE(canvas->CheckKeyState(16));
}

// A store whose writes fail.
class FailingStore final : public game::state::SaveStore {
  public:
    void Setup() override {}
    void SetResourceFiles(const core::JArray<core::String>&) override {}
    // No records and empty reads look like a first start, so AppData can be created on this store
    // and the failure is left to WriteRecord.
    int32_t GetNumRecords(int32_t) override { return 0; }
    core::ByteArray ReadRecord(int32_t, int32_t) override { return core::ByteArray(0); }
    void WriteRecord(int32_t, int32_t, const core::ByteArray&) override {
        throw core::IOException(core::String(u"the disk is full"));
    }
    bool KeepAside(int32_t, int32_t, const core::String&) override { return false; }
};

TEST_F(PadRig, APadSwitchKeepsTheChoiceAndSaysSoWhenTheRecordCannotBeWritten) {
    struct Case {
        const char* name;
        bool failing;
        int32_t id, mode;
        bool toast;
    } cases[] = {
        {"the full keypad, written", false, P::ID_PAD_ON, P::MODE_FULL, false},
        {"the soft-key bar, written", false, P::ID_PAD_OFF, P::MODE_PLAIN, false},
        {"a failing store", true, P::ID_PAD_ON, P::MODE_FULL, true},
    };
    for (const Case& c : cases) {
        // app is replaced and not put back within the loop, so the failing case has to stand last.
        if (c.failing) {
            AppDataSetup setup;
            setup.store = core::New<FailingStore>();
            app = AppData::Create(setup);
            app->InitSystemSaveData();
        }
        // Writes and log lines are running totals, so each case remembers where it began. store is
        // the rig's own: in the failing case nothing may arrive there, and yet the pad's mode and
        // the setting in memory must have changed.
        const size_t writes = store->writes.size();
        const size_t logged = rig.host->Phone().DebugLines().size();
        TouchComponent key;
        key.id = c.id;
        E click(E::TYPE_CLICK, &key);
        pad->OnTouchEvent(click);
        EXPECT_EQ(pad->GetMode(), c.mode) << c.name;
        EXPECT_EQ(app->GetSysInt(game::state::SYSSAVEI_PADMODE), c.mode) << c.name;
        EXPECT_EQ(store->writes.size() > writes, !c.failing) << c.name;
        const auto log = rig.host->Phone().DebugLines();
        const bool toast =
            std::any_of(log.begin() + std::ptrdiff_t(logged), log.end(),
                        [](const std::string& l) { return l == "設定を保存できませんでした"; });
        EXPECT_EQ(toast, c.toast) << c.name;
        EXPECT_EQ(TouchEffectManager::GetInstance()->Count(), 0) << c.name;  // no flash
    }
}

// The millis of today's hh:mm:ss on the frame's calendar, from the host clock on.
int64_t Later(int32_t h, int32_t m, int32_t s) {
    // Gives the wait in milliseconds until the clock next shows h:m:s, for a virtual clock that is
    // moved forward. A time that is past, or is now, means tomorrow: at 10:00:00 a call for
    // 9:05:10 adds 86400000 and returns 83110000, which is 23 hours, 5 minutes and 10 seconds.
    const int64_t now = java::lang::JSystem::CurrentTimeMillis();
    auto cal = java::util::JCalendar::GetInstance();
    cal->SetTimeInMillis(now);
    cal->Set(java::util::JCalendar::HOUR_OF_DAY, h);
    cal->Set(java::util::JCalendar::MINUTE, m);
    cal->Set(java::util::JCalendar::SECOND, s);
    cal->Set(java::util::JCalendar::MILLISECOND, 0);
    int64_t t = cal->GetTimeInMillis();
    if (t <= now)
        t += 86400000;
    return t - now;
}

TEST_F(PadRig, TheClockShowsItsDigitsAndReadsTheCalendarOncePerMinute) {
    LoadPadArt();
    auto form = core::New<ViewForm>();
    form->draw = [this](Graphics* g) {
        // A black ground gives the missing tens digit a known colour: at 9:05 the pixel at 34, 55
        // must still be 0.
        g->FillRect(0, 0, 240, 252, int32_t(0xFF000000u));
        pad->DrawWatch(g, 100, 50);
    };
    Show(form);
    struct Case {
        int32_t h, m;
        int32_t tens;  // -1: no tens digit
    } cases[] = {{9, 5, -1}, {23, 59, 2}, {10, 0, 1}};
    for (const Case& c : cases) {
        // The clock counts microseconds, hence the factor 1000. Second 10 of the minute leaves
        // room for the one-second run after the loop.
        rig.host->VirtualClock()->Advance(Later(c.h, c.m, 10) * 1000);
        Run(2);
        const std::string name = std::to_string(c.h) + ":" + std::to_string(c.m);
        EXPECT_TRUE(Near(Rgb(43, 55), PadColour(P::TEX_0 + c.h % 10))) << name;
        EXPECT_TRUE(Near(Rgb(34, 55), c.tens < 0 ? 0u : PadColour(P::TEX_0 + c.tens))) << name;
        EXPECT_TRUE(Near(Rgb(49, 55), PadColour(P::TEX_COLON))) << name;
        EXPECT_TRUE(Near(Rgb(57, 55), PadColour(P::TEX_0 + c.m / 10))) << name;
        EXPECT_TRUE(Near(Rgb(66, 55), PadColour(P::TEX_0 + c.m % 10))) << name;
    }
    // The last case left the clock near 10:00:10. Thirty frames bring it to about 10:00:11, the
    // same minute, with no new read; 50 seconds more reach 10:01:01, a new minute, with exactly
    // one.
    const int32_t reads = pad->calendarReads_;
    Run(30);  // a second of frames within the minute
    EXPECT_EQ(pad->calendarReads_, reads);
    rig.host->VirtualClock()->Advance(50'000'000);
    Run(2);
    EXPECT_EQ(pad->calendarReads_, reads + 1);
}

TEST_F(PadRig, TheBatteryMarkFollowsTheLevelAndShowsTheChargeMarkWhileCharging) {
    LoadPadArt();
    auto form = core::New<ViewForm>();
    form->draw = [this](Graphics* g) { pad->DrawBattery(g, 100, 100); };
    Show(form);
    // The levels stand on both sides of the first and last steps, which fit a width of 100 / 14,
    // about 7.1: 7 is still picture 0 and 8 is picture 1, 92 is 12 and 93 is 13. Level 100 would
    // make 14 and stays at 13. While charging the level has no say, shown at 0 and at 100.
    struct Case {
        int level;
        bool charging;
        int32_t row;
    } cases[] = {{100, false, P::TEX_BATTERY13},    {93, false, P::TEX_BATTERY13},
                 {92, false, P::TEX_BATTERY0 + 12}, {8, false, P::TEX_BATTERY0 + 1},
                 {7, false, P::TEX_BATTERY0},       {0, true, P::TEX_BATTERY_CHARGE},
                 {100, true, P::TEX_BATTERY_CHARGE}};
    for (const Case& c : cases) {
        rig.host->Phone().SetBattery({c.level, c.charging});
        rig.host->VirtualClock()->Advance(1'000'000);  // read once a second
        Run(2);
        EXPECT_TRUE(Near(Rgb(110, 105), PadColour(c.row))) << c.level << " " << c.charging;
    }
}

TEST_F(ShortPadRig, OverlapCornersShowClockAndBatteryOnlyUnderAMenuWindow) {
    LoadPadArt();
    Show(LabelledForm(u"メニュー", u"戻る"));
    ASSERT_EQ(pad->GetMode(), P::MODE_OVERLAP);
    EXPECT_EQ(view.GetHeight(), 260);
    struct Case {
        const char* name;
        bool window, menu, shown;
    } cases[] = {
        {"the shop screen", false, false, false},
        {"a plain window", true, false, false},
        {"a menu window", true, true, true},
    };
    for (const Case& c : cases) {
        // Null in the shop screen case. A window is popped again at the end of its round, so the
        // next case starts from the bare shop screen.
        core::Ref<ViewWindow> w;
        if (c.window)
            w = core::New<ViewWindow>(5, c.menu), Show(w);
        Run(2);
        EXPECT_EQ(Rgb(228, 219) == PadColour(P::TEX_BATTERY13), c.shown) << c.name;
        EXPECT_EQ(Rgb(203, 220) == PadColour(P::TEX_COLON), c.shown) << c.name;
        if (w)
            manager->Pop(w), Run(2);
    }
    // The corner keys sit on the row M - 39.
    EXPECT_EQ(PadAreas(P::ID_SOFT1),
              std::vector<std::string>{"0 -12 290 89 74 " + std::to_string(Canvas::KEY_SOFT1)});
}

TEST_F(ShortPadRig, TheBackKeyGrowsInTheOverlapCornerUnderAWindowAndShrinksOnTheDeveloperForm) {
    Show(LabelledForm(u"メニュー", u"戻る"));
    const std::string key = " " + std::to_string(Canvas::KEY_SOFT2);
    EXPECT_EQ(PadAreas(P::ID_SOFT2), std::vector<std::string>{"1 245 290 90 74" + key});
    auto w = core::New<ViewWindow>(5, false);
    Show(w);
    // The window is the top form now, so the key follows its labels and not the shop's. It needs a
    // right label of its own, or there would be no back key to measure.
    w->SetSoftLabel(core::String(u""), core::String(u"戻る"), kNone, kNone);
    Run(2);
    // The key keeps its lower right corner at 335, 364 in all three shapes: 245 + 90, 235 + 100
    // and 275 + 60 give 335, and 290 + 74 and 260 + 104 give 364. It grows to the left and upwards
    // and shrinks from the left.
    EXPECT_EQ(PadAreas(P::ID_SOFT2), std::vector<std::string>{"1 235 260 100 104" + key});
    manager->Pop(w);
    Start(LabelledForm(u"メニュー", u"戻る", kNone, kNone, AppData::FORMID_DEBUG));
    EXPECT_EQ(PadAreas(P::ID_SOFT2), std::vector<std::string>{"1 275 290 60 74" + key});
}

TEST_F(PadRig, AGapAboveTheViewShowsOnlyTheLowerPartOfTheTopStrip) {
    LoadPadArt(0, {P::TEX_BG_HIDE2_TOP});
    SurfaceManager::SetLayoutMode(true);
    rig.app->SetViewport(240, 232);
    Show(core::New<ViewForm>());
    ASSERT_EQ(view.GetY(), 20);
    // Drawn from y -30: the rows 30 to 49 of the strip.
    EXPECT_TRUE(Near(Rgb(120, 2), PadColour(P::TEX_BG_HIDE2_TOP)));
    // The gap is 20 pixels, rows 0 to 19; one sample near each end shows that the strip reaches
    // across it.
    EXPECT_TRUE(Near(Rgb(120, 18), PadColour(P::TEX_BG_HIDE2_TOP)));
}

// Box texts drawn: "text@y size" with the font's size as the frame set it.
struct TextLog {
    // Takes the place of the text hook without calling the old one, so these texts are recorded
    // instead of drawn. The new hook holds this object's address, so the destructor has to put the
    // saved one back before the object goes.
    TextLog() {
        saved = tovel::vanta::ui::RenderHooks::Get().drawText;
        tovel::vanta::ui::RenderHooks::Get().drawText =
            [this](Graphics& g, const tovel::vanta::ui::TextFormat*, const core::String& text,
                   float, float y, float, int32_t, int32_t, int32_t) {
                lines.push_back(text.ToUtf8() + "@" + std::to_string(int(y)) + " " +
                                std::to_string(g.GetFont().GetSize()));
            };
    }
    ~TextLog() { tovel::vanta::ui::RenderHooks::Get().drawText = saved; }
    decltype(tovel::vanta::ui::RenderHooks::Get().drawText) saved;
    std::vector<std::string> lines;
};

TEST_F(PadRig, TheVersionSetsTheLabelFontToTheSmallPresetForEveryLaterFrame) {
    Config::DEBUG = false;
    TextLog log;
    Show(LabelledForm(u"", u"戻る"));
    ASSERT_GE(log.lines.size(), 4u);
    EXPECT_EQ(log.lines[0].substr(log.lines[0].find(' ')), " 14");
    EXPECT_EQ(log.lines[1], "ver 2.16@45 14");
    EXPECT_EQ(log.lines[2].substr(log.lines[2].find(' ')), " 0");
    EXPECT_EQ(log.lines[0].substr(0, log.lines[0].find('@')), "戻る");
}

TEST_F(PadRig, OnlyDebugBuildsRegisterTheDeveloperRowAndRaiseTheVersion) {
    struct Case {
        bool debug;
        std::vector<int32_t> ids;
        const char* version;
    } cases[] = {
        {false, {P::ID_SOFT2}, "ver 2.16@45"},
        {true,
         {P::ID_SOFT2, P::ID_OPTION, P::ID_HITTEST, P::ID_LAYOUT, P::ID_DEBUG, P::ID_SKIP,
          P::ID_SLOW, P::ID_HIDE},
         "ver 2.16@42"},
    };
    for (const Case& c : cases) {
        Config::DEBUG = c.debug;
        TextLog log;
        Start(LabelledForm(u"", u"戻る"));
        // The whole list is compared, in the order of the pad's components, so an extra or
        // misplaced key fails too. With an empty left label there is no ID_SOFT1 to expect.
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < pad->GetComponentLength(); ++i)
            ids.push_back(pad->GetComponent(i)->id);
        EXPECT_EQ(ids, c.ids) << c.debug;
        // A match at position 0 makes this a prefix test, so the font size at the end of a line is
        // left out. With DEBUG on the version stands 3 pixels higher, 42 against 45.
        const bool version = std::any_of(log.lines.begin(), log.lines.end(),
                                         [&](auto& l) { return l.rfind(c.version, 0) == 0; });
        EXPECT_TRUE(version) << c.debug;
    }
}

}  // namespace
}  // namespace sweetshop::test
