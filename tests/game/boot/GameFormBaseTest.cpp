// The form base: bindings, counters, resume, touch values, dialogs and
// touch commands.

#include "framework/resource/SoundPlayer.h"
#include "framework/text/TextFormat.h"
#include "game/boot/FormWindow.h"
#include "game/boot/MyFormBase.h"
#include "game/state/GameContext.h"
#include "game/windows/SubForm.h"
#include "tests/game/boot/FormsFixture.h"
#include "tests/game/state/DrawingFixture.h"
#include "tests/game/windows/HeldWorker.h"

namespace sweetshop::test {
namespace {

using V = GameView;

// Put pushes the form and runs a frame before it returns, so the binding and the clearing checked
// here have already happened. The two effects differ in nothing but their surface: view is the
// instance the fixture installed, other is a second one. That the effect on other is left shows
// that the clearing goes by surface and does not empty the whole list.
TEST_F(FormsTest, InitBindsAndClearsTapEffectsExceptForWindows) {
    auto* taps = game::boot::TouchEffectManager::GetInstance();
    GameView other;
    taps->AddEffect(&view, 1, 10, 10, nullptr);
    taps->AddEffect(&other, 1, 10, 10, nullptr);
    auto* shop = Put(Form(AppData::FORMID_GAME));
    EXPECT_EQ(shop->formMan_, manager.get());
    EXPECT_EQ(shop->view_, &view);
    EXPECT_EQ(MyFormBase::apdat_, app_.get());
    EXPECT_EQ(shop->baseResult_, -1);
    ASSERT_EQ(taps->Count(), 1);  // only the view's went
    EXPECT_EQ(taps->Get(0)->surface_, &other);
    EXPECT_FALSE(SubFormBase::reduceEffectBoost_);

    // One effect is left, on other, so this makes two, and both must outlast the window's first
    // frame. The fixture lowers reduceEffectBoost_ before the test, so the true below comes from
    // the window.
    taps->AddEffect(&view, 1, 10, 10, nullptr);
    Put(Window(SubFormBase::TYPE_DIALOG));
    EXPECT_EQ(taps->Count(), 2);
    EXPECT_TRUE(SubFormBase::reduceEffectBoost_);

    // A form that finishes takes the view's effects with it.
    shop->Finish();
    EXPECT_EQ(taps->Count(), 1);
}

// The form is not pushed, so the counters move by the direct calls alone, and Draw has to bear a
// null Graphics. From 2147483645 one step gives 2147483646 and the next gives 0: the counter turns
// over before 2147483647, the largest int32_t, so the addition does not overflow into a negative
// number.
TEST_F(FormsTest, CountersWrapAndStayPositive) {
    TestForm form(AppData::FORMID_TITLE);
    form.update_ = form.draw_ = 2147483645;
    form.Update();
    form.Draw(nullptr);
    EXPECT_EQ(form.update_, 2147483646);
    form.Update();
    form.Draw(nullptr);
    EXPECT_EQ(form.update_, 0);
    EXPECT_EQ(form.draw_, 0);
}

TEST_F(FormsTest, TouchValueProtocol) {
    struct Row {
        int32_t kind, value;
        int32_t soundType;  // the player's type set, -1 none
        int32_t volume;
        bool mute;
        int32_t redraws;
        int32_t readBack;
    };
    // The rows share one form and one store and run in this order, so an expectation may lean on
    // an earlier row. The background level goes 3, 3, 0, 4: the first is stored before the loop,
    // the second is equal and changes nothing, 0 mutes with volume 0, and 4 unmutes with 204. The
    // volumes are 51 times the level: 4 gives 204 and 2 gives 102.
    const Row rows[] = {
        {V::VALUE_QUALITY, 1, -1, 0, false, 1, 1},
        {V::VALUE_QUALITY, 0, -1, 0, false, 1, 0},
        {V::VALUE_GAMESPEED, 2, -1, 0, false, 0, 2},
        {V::VALUE_BGM_VOLUME, 3, -1, 0, false, 0, 3},  // already stored: nothing touched
        {V::VALUE_BGM_VOLUME, 0, 0, 0, true, 0, 0},
        {V::VALUE_BGM_VOLUME | 0x1234, 4, 0, 204, false, 0, 4},  // lower bits ignored
        {V::VALUE_SE_VOLUME, 2, 1, 102, false, 0, 2},
        {V::VALUE_CURRENCY, 1, -1, 0, false, 1, 1},
        {V::VALUE_ORIENTATION, 1, -1, 0, false, 0, 0},
        {V::VALUE_KEY, 4, -1, 0, false, 0, 0},
    };
    auto player = tovel::vanta::util::SoundPlayer::GetInstance();
    auto* form = Put(Form(AppData::FORMID_GAME));
    app_->SetSysInt(AppData::SYSSAVEI_BGM_LEVEL, 3);
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.kind) + " " + std::to_string(r.value));
        for (int32_t type : {0, 1}) {  // a mark that only a setting overwrites
            // No row sets volume 77, so it tells an untouched type from a set one. Mute alone
            // could not: the level 0 row also ends muted, and there the volume decides.
            player->SetVolume(type, 77);
            player->SetMute(type, true);
        }
        const int32_t before = manager->RedrawRequests();
        form->SetTouchValue(r.kind, r.value);
        for (int32_t type : {0, 1}) {
            SCOPED_TRACE(type);
            EXPECT_EQ(player->GetVolume(type), type == r.soundType ? r.volume : 77);
            EXPECT_EQ(player->IsMute(type), type == r.soundType ? r.mute : true);
        }
        EXPECT_EQ(manager->RedrawRequests() - before, r.redraws);
        // The kind goes in as the row gave it, so the row with 0x1234 checks the masking on
        // reading too. Orientation and key read back 0 although 1 and 4 were handed in.
        EXPECT_EQ(form->GetTouchValue(r.kind, 0), r.readBack);
    }
    EXPECT_EQ(app_->GetSaveInt(AppData::SAVEI_QUALITY), 0);
    EXPECT_EQ(app_->GetSaveInt(AppData::SAVEI_GAME_SPEED), 2);
    EXPECT_EQ(app_->GetSysInt(AppData::SYSSAVEI_BGM_LEVEL), 4);
    EXPECT_EQ(app_->GetSysInt(AppData::SYSSAVEI_SE_LEVEL), 2);
    EXPECT_EQ(app_->GetSysInt(AppData::SYSSAVEI_CURRENCY), 1);
}

TEST_F(FormsTest, UnknownTouchKindThrowsOnlyWithPrint) {
    auto* form = Put(Form(AppData::FORMID_GAME));
    tovel::common::cfg::Config::PRINT = true;
    // The message carries the kind without its low 16 bits, as a signed decimal. For 0xC0000 the
    // setter is passed 786439 and the text must say 786432; 0xFFFF0000 is negative as int32_t and
    // appears as -65536.
    for (int32_t kind : {V::VALUE_SELECT, 0xC0000, int32_t(0xFFFF0000u)}) {
        const std::string masked = std::to_string(kind);
        try {
            form->SetTouchValue(kind | 7, 1);
            ADD_FAILURE() << kind;
        } catch (const core::ArgumentException& e) {
            EXPECT_EQ(String(e.Message()).ToUtf8(),
                      "setTouchValue() : not found value type (" + masked + ")");
        }
        try {
            form->GetTouchValue(kind, 0);
            ADD_FAILURE() << kind;
        } catch (const core::ArgumentException& e) {
            EXPECT_EQ(String(e.Message()).ToUtf8(),
                      "getTouchValue() : not found value type (" + masked + ")");
        }
    }
    // The fixture puts PRINT back at the end, so the test may flip it. With it off an unknown kind
    // is dropped silently: no redraw is asked for and reading gives 0.
    tovel::common::cfg::Config::PRINT = false;
    const int32_t redraws = manager->RedrawRequests();
    form->SetTouchValue(0xC0000, 1);
    EXPECT_EQ(form->GetTouchValue(0xC0000, 0), 0);
    EXPECT_EQ(manager->RedrawRequests(), redraws);
}

TEST_F(FormsTest, TouchCommandsRegisterByKind) {
    using C = MyFormBase::TouchCommand;
    const int32_t v = MyFormBase::Tv(V::VALUE_SELECT, 7);
    EXPECT_EQ(v, 0x20007);
    EXPECT_EQ(MyFormBase::Tv(V::VALUE_KEY, -1), 0x1FFFF);  // the argument keeps 16 bits
    TestForm form(AppData::FORMID_GAME);
    form.view_ = &view;
    struct Row {
        C command;
        const char* area;  // null: nothing registered
    };
    // A command is kind, value and marker; v is 131079 in decimal. Marker 0 sets a flag bit that
    // marker 1 leaves out: 256 for kind 3, and 16 for kinds 33 and 34, as in 17 against 1. Kind 35
    // registers without an option.
    const Row rows[] = {
        {{3, v, 0}, "3 131079 256 20,20,10,10"},
        {{3, v, 1}, "3 131079 0 20,20,10,10"},
        {{4, v, 0}, "4 131079 256 20,20,10,10"},
        {{33, v, 0}, "33 131079 17"},
        {{33, v, 1}, "33 131079 1"},
        {{34, v, 0}, "34 131079 16 20,20,10,10"},
        {{34, v, 1}, "34 131079 0 20,20,10,10"},
        {{35, v, 0}, "35 131079 -"},
        {{7, v, 0}, nullptr},
    };
    for (const Row& r : rows) {
        view.areas.clear();
        const auto& area = form.AddTouch(nullptr, 1, 2, 30, 40, r.command);
        EXPECT_EQ(area, (MyFormBase::TouchArea{1, 2, 30, 40}));
        if (r.area)
            EXPECT_EQ(view.areas, std::vector<std::string>{r.area}) << r.command[0];
        else
            EXPECT_TRUE(view.areas.empty()) << r.command[0];
    }
    // Unlike areas, rects is not cleared between the rows, so this is the total: nine rows less
    // kind 7, which registers nothing.
    ASSERT_EQ(view.rects.size(), 8u);
    EXPECT_EQ(view.rects[0], (std::array<int32_t, 4>{1, 2, 30, 40}));
}

TEST_F(FormsTest, ListRowsFollowTheSharedMarker) {
    TestForm form(AppData::FORMID_GAME);
    form.view_ = &view;
    // Slist builds a command of kind 11 and leaves its marker in the shared command as well.
    // Marker 1 gives no option, marker 0 an option with flag 16. The third call brings its own
    // marker 1 and still gets flag 16, since the shared marker is 0 from the Slist call before it.
    form.AddTouch(nullptr, 0, 0, 10, 10, MyFormBase::Slist(5));  // marker 1 by default
    form.AddTouch(nullptr, 0, 0, 10, 10, MyFormBase::Slist(5, 0));
    // Kind 36 reads the shared command's marker, not its own.
    form.AddTouch(nullptr, 0, 0, 10, 10, MyFormBase::TouchCommand{36, 6, 1});
    // The result is dropped: the call matters for the shared command it leaves. The next area has
    // its own marker 0, yet follows the shared 1 and gets no option.
    MyFormBase::Camera(9, 1);
    form.AddTouch(nullptr, 0, 0, 10, 10, MyFormBase::TouchCommand{36, 6, 0});
    EXPECT_EQ(view.areas, (std::vector<std::string>{"11 5 -", "11 5 16", "36 6 16", "36 6 -"}));
    EXPECT_EQ(MyFormBase::SharedTouchCommand(), (MyFormBase::TouchCommand{33, 9, 1}));
}

TEST_F(FormsTest, CameraCommandsCancelledByTheFormOrItsParent) {
    TestForm parent(AppData::FORMID_GAME), child(AppData::FORMID_SUB);
    parent.view_ = child.view_ = &view;
    child.parent_ = &parent;
    auto tapBoth = [&] {
        view.areas.clear();
        child.AddTouch(nullptr, 0, 0, 5, 5, MyFormBase::Camera(1, 0));
        child.AddTouch(nullptr, 0, 0, 5, 5, MyFormBase::TouchCommand{4, 2, 0});
        return view.areas.size();
    };
    EXPECT_EQ(tapBoth(), 2u);
    parent.touchCommandCnacel_ = true;
    EXPECT_EQ(tapBoth(), 1u);
    EXPECT_EQ(view.areas[0].substr(0, 2), "4 ");
    parent.touchCommandCnacel_ = false;
    child.touchCommandCnacel_ = true;
    EXPECT_EQ(tapBoth(), 1u);
}

TEST_F(FormsTest, NullCommandRecordsOnlyTheRectangle) {
    TestForm form(AppData::FORMID_GAME);
    form.view_ = &view;
    const int32_t area[] = {3, 4, 5, 6};
    EXPECT_EQ(form.AddTouch(nullptr, area, nullptr), (MyFormBase::TouchArea{3, 4, 5, 6}));
    EXPECT_TRUE(view.areas.empty());
}

// The stack as form ids, bottom first; windows as "4/kind".
std::string Ids(FormManager& m) {
    std::string s;
    for (int32_t i = 0; i < m.GetFormsNum(); ++i) {
        auto f = m.GetForm(i);
        if (!s.empty())
            s += ' ';
        s += std::to_string(f->GetId());
        if (auto* w = dynamic_cast<SubFormBase*>(f.get()))
            s += "/" + std::to_string(w->type_);
    }
    return s;
}

// The server-time window the form base pushes, its worker held (it would
// close the window once it has the time).
core::Ref<game::windows::SubForm> ServerTimeWindow(FormManager& manager) {
    for (int32_t i = 0; i < manager.GetFormsNum(); ++i)
        if (auto* w = dynamic_cast<game::windows::SubForm*>(manager.GetForm(i).get());
            w && w->type_ == SubFormBase::TYPE_GET_SERVER_TIME)
            return core::Ref<game::windows::SubForm>(w);
    return nullptr;
}

TEST_F(FormsTest, ResumeAtTheBottomFetchesTheServerTimeOnce) {
    HeldWorker held;
    auto* shop = Put(Form(AppData::FORMID_GAME));
    World().mainMenuOn_ = true;
    EXPECT_TRUE(shop->Resume());
    Frame();
    EXPECT_EQ(Ids(*manager), "2 4/116");
    held.window = ServerTimeWindow(*manager);
    ASSERT_NE(held.window, nullptr);
    EXPECT_TRUE(World().resumeNow_);
    EXPECT_FALSE(World().mainMenuOn_);

    // With the window already there: no second one, the menu flag untouched.
    World().mainMenuOn_ = true;
    EXPECT_TRUE(shop->Resume());
    Frame();
    EXPECT_EQ(Ids(*manager), "2 4/116");
    EXPECT_TRUE(World().mainMenuOn_);
}

TEST_F(FormsTest, ResumeOnTheMakingScreenHonoursAFlaggedReturn) {
    HeldWorker held;
    auto* making = Put(Form(AppData::FORMID_MAKING));
    // The flag works once: the first resume finds it raised, lowers it and pushes nothing. The
    // second finds it lowered and fetches the time as on the shop screen. If it stayed raised,
    // later resumes would skip the fetch too.
    World().notCountRealTime_ = true;
    making->Resume();
    Frame();
    EXPECT_EQ(Ids(*manager), "5");
    EXPECT_FALSE(World().notCountRealTime_);
    making->Resume();
    Frame();
    EXPECT_EQ(Ids(*manager), "5 4/116");
    held.window = ServerTimeWindow(*manager);
}

TEST_F(FormsTest, ResumeAboveTheBottomPushesNothing) {
    Put(Form(AppData::FORMID_GAME));
    auto* window = Put(Window(SubFormBase::TYPE_DIALOG));
    World().mainMenuOn_ = true;
    window->Resume();
    Frame();
    EXPECT_EQ(Ids(*manager), "2 4/1");
    EXPECT_TRUE(World().resumeNow_);
    EXPECT_FALSE(World().mainMenuOn_);
    // Any other form at the bottom pushes nothing either.
    TestForm title(AppData::FORMID_TITLE);
    title.formMan_ = manager.get();
    title.Resume();
    Frame();
    EXPECT_EQ(Ids(*manager), "2 4/1");
}

TEST_F(FormsTest, SuspendStoresTheBootTimeAndClearsTheMenus) {
    auto* shop = Put(Form(AppData::FORMID_GAME));
    World().subMenuSelect_ = World().nowAndroidMenuSelect_ = 3;
    shop->Suspend();
    EXPECT_EQ(app_->GetSaveLong(AppData::SAVEL_LAST_BOOT_TIME), app_->GetAppliTime());
    EXPECT_EQ(World().subMenuSelect_, -1);
    EXPECT_EQ(World().nowAndroidMenuSelect_, -1);
}

TEST_F(FormsTest, DialogsAreRememberedOnlyWithCommands) {
    // A message window: its text, its commands and the preselected one.
    const auto made = [](const core::Ref<tovel::vanta::form::FormBase>& form) {
        auto* w = dynamic_cast<game::windows::SubForm*>(form.get());
        if (!w || w->type_ != SubFormBase::TYPE_DIALOG)
            return std::string("not a dialog");
        std::string out = w->text_.ToUtf8();
        for (const String& b : w->selectButtons_)
            out += "|" + b.ToUtf8();
        return out + "|" + std::to_string(w->select_);
    };
    auto* shop = Put(Form(AppData::FORMID_GAME));
    shop->Push(String(u"message"));
    Frame();
    EXPECT_EQ(shop->baseDialog_, nullptr);
    EXPECT_EQ(made(manager->GetTopForm()), "message|了解|0");
    shop->Push(String(u"sure?"), String(u"yes\tno"), 1);
    Frame();
    auto dialog = shop->baseDialog_;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Ids(*manager), "2 4/1 4/1");
    EXPECT_EQ(made(dialog), "sure?|yes|no|1");

    // -1 has two meanings: a remembered dialog that is still open, as here, and no dialog at all,
    // as in the last check. A caller that must tell them apart has to look at baseDialog_.
    EXPECT_EQ(shop->DialogResult(), -1);  // still open
    // The dialog's answer is the window's own result_, as a dialog stores it.
    dialog->result_ = 1;
    dialog->Pop();
    Frame();
    manager->GetTopForm()->Pop();  // the plain message window
    Frame();
    // Reading the answer uses it up: the call returns 1 and drops baseDialog_, so the next call
    // gives -1 again.
    EXPECT_EQ(shop->DialogResult(), 1);
    EXPECT_EQ(shop->baseDialog_, nullptr);
    EXPECT_EQ(shop->DialogResult(), -1);
}

// A form that records the values the game view hands it and may keep a touch.
class TouchForm : public TestForm {
  public:
    TouchForm() : TestForm(AppData::FORMID_GAME) {}
    bool OnTouchEvent(tovel::vanta::ui::TouchEvent&) override { return letThrough; }
    void SetTouchValue(int32_t type, int32_t value) override {
        // The view hands over kind and argument apart. Joined they are the area's whole value
        // again, so got can be compared with area.value. The base call keeps the real effect, so
        // the stored level can be checked as well.
        got.push_back(type | value);
        TestForm::SetTouchValue(type, value);
    }
    bool letThrough = true;
    std::vector<int32_t> got;
};

TEST_F(FormsTest, GameViewAsksTheTopFormBeforeDispatching) {
    auto* form = Put(core::New<TouchForm>());
    GameView plain;  // the built-in dispatch, not the recording view
    tovel::vanta::ui::TouchComponent area;
    area.id = V::ID_DLGSEL;
    area.value = MyFormBase::Tv(V::VALUE_BGM_VOLUME, 1);
    tovel::vanta::ui::TouchEvent up(tovel::vanta::ui::TouchEvent::TYPE_UP, &area);
    tovel::vanta::ui::TouchEvent down(tovel::vanta::ui::TouchEvent::TYPE_DOWN, &area);

    // The same up event is first refused and later let through, so the flag is what makes the
    // difference. The down event in between shows that letting through is not enough: the value is
    // set on lift.
    form->letThrough = false;
    plain.OnTouchEvent(up);
    EXPECT_TRUE(form->got.empty());
    form->letThrough = true;
    plain.OnTouchEvent(down);
    EXPECT_TRUE(form->got.empty());
    plain.OnTouchEvent(up);
    EXPECT_EQ(form->got, std::vector<int32_t>{area.value});
    EXPECT_EQ(app_->GetSysInt(AppData::SYSSAVEI_BGM_LEVEL), 1);
    area.id = V::ID_VSCROLLBAR;  // not a value control
    plain.OnTouchEvent(up);
    EXPECT_EQ(form->got.size(), 1u);
}

TEST_F(FormsTest, ShorthandsAndChecks) {
    EXPECT_TRUE(MyFormBase::Check(6, 4));
    EXPECT_FALSE(MyFormBase::Check(6, 1));
    EXPECT_EQ(MyFormBase::LT(String(u"<0>と<1>"), String(u"A\tB")).ToUtf8(), "AとB");
    EXPECT_EQ(MyFormBase::LT(String(u"<0>円"), int64_t(-12)).ToUtf8(), "-12円");
    EXPECT_TRUE(MyFormBase::Jp());
    EXPECT_FALSE(MyFormBase::En());
}

// The form's window, command area and side arrows are the shared drawing's,
// with the form's own counters; what they register reaches the game view.
TEST_F(FormsTest, StandardWindowAndItsTouchesThroughTheView) {
    auto com = SpriteSets::Make(400);
    SpriteSets::Put(*com, AppData::RESCOM_SEB_BARW, SpriteSets::Cells(4, 10, 12));
    SpriteSets::Put(*com, AppData::RESCOM_SEB_SCROLL_ARROW, SpriteSets::Cells(4, 8, 6));
    game::state::GameContext::Current().resCom_ = com;

    auto* form = Put(Form(AppData::FORMID_GAME));
    form->draw_ = 7;  // the arrows one step out
    const int32_t arw = form->arwFrame_;
    RecordingPainter g, same;
    int32_t counter = arw;
    game::boot::FormWindow window;
    // A reference drawing made straight with the shared window, with the same form, draw counter
    // and arguments, on a second painter. Draw advances the counter it is given, so it gets a
    // copy; with arwFrame_ itself the form's own draw would start one step late.
    const auto want =
        window.Draw(same, form, 7, counter, 200, 120, String(u"T"), 8, 4, 30, -1, 0, 0, 2);
    // The reference drawing registered its arrows in the same view. They are cleared away so that
    // the areas checked below come from the form.
    view.areas.clear();
    view.rects.clear();
    const auto r = form->DrawWindow(g, 200, 120, String(u"T"), 8, 4, 30, 0, 0, 2);
    EXPECT_EQ(r, want);
    EXPECT_EQ(g.calls, same.calls);
    EXPECT_EQ(form->arwFrame_, arw + 1);
    // In the window tests a top of 76 goes with arrows at y 67, so they sit 9 above the returned
    // top. draw_ 7 gives a step of 7 / 5 = 1 pixel: the left arrow moves from 35 to 34, the right
    // one from 200 to 201.
    const int32_t y = r[MyFormBase::WNDRET_TOP] - 76 + 67;
    ASSERT_EQ(view.areas, (std::vector<std::string>{"1 16 -", "1 18 -"}));
    EXPECT_EQ(view.rects[0], (std::array<int32_t, 4>{34, y, 10, 12}));
    EXPECT_EQ(view.rects[1], (std::array<int32_t, 4>{201, y, 10, 12}));
    view.areas.clear();
    view.rects.clear();

    const int32_t v = MyFormBase::Tv(V::VALUE_SELECT, 2);
    form->FillCommandArea(g, false, 10, 20, 30, 12, MyFormBase::TouchCommand{3, v, 1});
    // These arrows step every 12 counts, not every 5, so 7 / 12 = 0 leaves them at rest: the left
    // one at 50, the right one at 148, where its 8 pixels end at 156.
    form->DrawLRArrow(g, 50, 60, 100);  // draw_ 7: no step yet
    AppData::GetInstance()->DrawVerticalScroll2(g, 16, 20, 6, 100, 0, 9, 5);
    EXPECT_EQ(view.areas, (std::vector<std::string>{"3 131074 0 20,20,10,10", "23 16 0 50,10,50,50",
                                                    "23 18 0 10,50,50,50", "12 262144 0"}));
    EXPECT_EQ(view.rects, (std::vector<std::array<int32_t, 4>>{
                              {10, 20, 30, 12}, {50, 60, 8, 6}, {148, 60, 8, 6}, {17, 21, 2, 99}}));
}

// A format handed out stays what it was parsed as: a drawing may hold one
// while another part of the frame asks for a different one.
TEST(TextFormats, EachFormatParsedOnceAndKeptApart) {
    using game::boot::MyFormBase;
    tovel::vanta::ui::TextFormat* ten = MyFormBase::LF(String(u"10"));
    tovel::vanta::ui::TextFormat* lower = MyFormBase::LF(String(u"9,,+1"));
    EXPECT_NE(ten, lower);
    EXPECT_EQ(ten->GetFont(), 10);
    EXPECT_EQ(lower->GetFont(), 9);
    EXPECT_EQ(lower->GetY(5), 6);
    EXPECT_EQ(MyFormBase::LF(String(u"10")), ten);
    EXPECT_ANY_THROW(MyFormBase::LF(String(u"x")));
    // The refused text comes between two requests for the same format. A failed parse that dropped
    // or overwrote an earlier entry would show here as another pointer or another font size.
    EXPECT_EQ(MyFormBase::LF(String(u"10")), ten);
    EXPECT_EQ(ten->GetFont(), 10);
}

}  // namespace
}  // namespace sweetshop::test
