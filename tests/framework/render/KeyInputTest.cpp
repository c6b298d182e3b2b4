/*
 * Checks how key events become decided state, pulses, repeats and double presses, on a keypad of
 * its own and through the Canvas singleton. Events only mark keys; DecideKeyState turns them into
 * the state that the queries read, so each step feeds events, decides, then asks. Keys are
 * injected by direct calls or scripted by frame on a headless host, and results are mostly
 * collected as one digit per frame. The Canvas, the editor flag and the clock source are shared
 * between tests, so whoever changes them puts them back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/core/Config.h"
#include "framework/core/JSystem.h"
#include "framework/render/Canvas.h"
#include "tests/framework/render/RenderRig.h"

namespace {

using host::KeyCode;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::KeyEvent;
using tovel::vanta::ui::Keypad;
using tovel::vanta::ui::Keys;

// A headless host whose every frame decides the keys and then runs `check`.
class KeyRig {
  public:
    class App : public host::Application {
      public:
        void OnCreate(host::Host&) override {}
        void OnStart() override {}
        // The decision comes before the check, so a check in frame n sees the keys scripted for n.
        // The counter moves on afterwards, which makes the first frame 0.
        void OnUpdate() override {
            Canvas::GetInstance()->DecideKeyState();
            if (check)
                check(frame);
            ++frame;
        }
        void OnLateUpdate() override {}
        void OnBeforeRender() override {}
        void OnGui(host::GuiEventType) override {}
        std::function<void(int)> check;
        int frame = 0;
    };

    // The host is built from dir and app, and the scope from the host, so the scope is in place
    // before the body asks for the Canvas.
    explicit KeyRig(host::Platform platform = host::Platform::Android, bool metaKeys = true)
        : host(app, Options(dir, platform)), scope(&host) {
        // The Canvas is a singleton, so what an earlier test left behind is cleared before the
        // instance is fetched. The destructor does the same again while the host and its scope
        // still exist.
        rendertest::ResetRenderStatics();
        host.GetPreferences().SetString("DEVCMD_METAKEY", metaKeys ? "on" : "off");
        canvas = Canvas::GetInstance();
        canvas->Init();
    }
    ~KeyRig() { rendertest::ResetRenderStatics(); }

    // Members are built in this order and destroyed in reverse: the host uses the directory and
    // the application, and the scope points at the host. Reordering them would hand the host
    // objects that do not exist yet.
    host::headless::testing::TempDir dir;
    App app;
    host::headless::HeadlessHost host;
    core::HostContext::Scope scope;
    Canvas* canvas = nullptr;

  private:
    // Static because it is called from the initializer list, when the rig is not complete; it
    // depends on nothing but its arguments.
    static host::headless::HeadlessOptions Options(const host::headless::testing::TempDir& d,
                                                   host::Platform p) {
        host::headless::HeadlessOptions o;
        o.dataPath = d.path();
        o.width = 720;
        o.height = 1280;
        o.platform = p;
        return o;
    }
};

// Decides `held` (one key set per frame) on a keypad and records one query per frame.
std::string Timeline(const std::string& held, const std::function<bool(Keypad&)>& query) {
    // Each character is one frame: press, decide, ask, release. The Canvas translates the host
    // codes, but the events go to the keypads in the list, so the fresh keypad is the one affected
    // and no history passes from one timeline to the next.
    Canvas* c = Canvas::GetInstance();
    Keypad kp;
    Keypad* const list[] = {&kp};
    std::string out;
    for (char h : held) {
        const int up = int(KeyCode::UpArrow), down = int(KeyCode::DownArrow);
        if (h == 'a' || h == 'c')
            c->OnKeyDown(up, KeyEvent(0, up), list);
        if (h == 'b' || h == 'c')
            c->OnKeyDown(down, KeyEvent(0, down), list);
        kp.DecideKeyState();
        out += query(kp) ? '1' : '0';
        // Both keys are released after the query, and a key that is held on is pressed again
        // before the next decision. The decision looks at the result and not at the edges in
        // between, so "aaaa" is one long press with a single pulse.
        for (int k : {int(KeyCode::UpArrow), int(KeyCode::DownArrow)})
            c->OnKeyUp(k, KeyEvent(1, k), list);
    }
    return out;
}

TEST(Keypad, PulseRepeatAndDoubleTimelines) {
    rendertest::Rig rig;
    Canvas::GetInstance()->Init();
    constexpr int UP = Canvas::KEY_UP;
    // A repeat is true on the first frame and again from frame `interval` on: with 3, frames 0, 3,
    // 4 and 5 give 100111. A double press allows up to `interval` empty frames between two
    // presses, so 4 pass and 5 fail, and a first press shared with another key does not count.
    struct Row {
        const char* name;
        std::string held;  // a: up held, b: down held, c: both, .: nothing
        std::function<bool(Keypad&)> query;
        std::string expected;
    } rows[] = {
        {"pulse once, consumed", "aaaa.", [](Keypad& k) { return k.CheckKeyPulse(UP); }, "10000"},
        {"GetKeyPulse keeps it", "aa",
         [](Keypad& k) { return k.GetKeyPulse(UP) && k.GetKeyPulse(UP); }, "10"},
        {"repeat default 10", "aaaaaaaaaaaaa", [](Keypad& k) { return k.CheckKeyRepeat(UP, 10); },
         "1000000000111"},
        {"repeat interval 3", "aaaaaa", [](Keypad& k) { return k.CheckKeyRepeat(UP, 3); },
         "100111"},
        {"repeat interval 1", "aaa", [](Keypad& k) { return k.CheckKeyRepeat(UP, 1); }, "111"},
        {"double within 4", "a.a", [](Keypad& k) { return k.CheckKeyDouble(UP, 4); }, "001"},
        {"double 4 empty frames", "a....a", [](Keypad& k) { return k.CheckKeyDouble(UP, 4); },
         "000001"},
        {"double 5 empty frames", "a.....a", [](Keypad& k) { return k.CheckKeyDouble(UP, 4); },
         "0000000"},
        {"double after a press with another key", "c.a",
         [](Keypad& k) { return k.CheckKeyDouble(UP, 4); }, "000"},
        {"double interval 1", "a..a", [](Keypad& k) { return k.CheckKeyDouble(UP, 1); }, "0000"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Timeline(r.held, r.query), r.expected) << r.name;
}

TEST(Keypad, ASecondHeldKeyStopsTheRepeat) {
    rendertest::Rig rig;
    Canvas* c = Canvas::GetInstance();
    c->Init();
    Keypad kp;
    Keypad* const list[] = {&kp};
    const int up = int(KeyCode::UpArrow), down = int(KeyCode::DownArrow);
    std::string out;
    c->OnKeyDown(up, KeyEvent(0, up), list);
    // Unlike Timeline, this loop sends each edge once and relies on the keypad to remember the
    // held key between decisions.
    for (int f = 0; f < 30; ++f) {
        if (f == 12)
            c->OnKeyDown(down, KeyEvent(0, down), list);
        if (f == 14)
            c->OnKeyUp(down, KeyEvent(1, down), list);
        kp.DecideKeyState();
        out += kp.CheckKeyRepeat(Canvas::KEY_UP, 10) ? '1' : '0';
    }
    // Repeats from 10; once down was held (12, 13) it stops until the ring
    // holds 10 decisions of up alone again.
    EXPECT_EQ(out,
              "100000000011"
              "11"
              "0000000000"
              "111111");
    // Up was never released, so the zero state comes from the clearing itself and not from an
    // event.
    kp.ClearKeyBuffer();
    EXPECT_EQ(kp.GetKeyState(), 0);
    EXPECT_EQ(kp.ToString(), u"[default] 0");
}

TEST(CanvasKeys, InjectedKeys) {
    KeyRig rig;
    Canvas* c = rig.canvas;
    // The host is not run in this test, so decisions happen only where they are written out, and
    // the state between them can be examined.
    Keypad* k = c->GetCurrentKeypad();
    // Soft key 1 lets go after one decision; other keys stay until KeyUp.
    c->KeyDown(Canvas::KEY_SOFT1 | Canvas::KEY_UP, true);
    k->DecideKeyState();
    EXPECT_TRUE(c->CheckKeyPulse(Canvas::KEY_SOFT1));
    EXPECT_TRUE(c->CheckKeyState(Canvas::KEY_UP));
    k->DecideKeyState();
    EXPECT_FALSE(c->CheckKeyState(Canvas::KEY_SOFT1));
    EXPECT_TRUE(c->CheckKeyState(Canvas::KEY_UP));
    // A release, like a press, becomes visible with the next decision and not at the call.
    c->KeyUp(Canvas::KEY_UP);
    k->DecideKeyState();
    EXPECT_EQ(c->GetKeyState(), 0);

    c->KeyDown(Canvas::KEY_DOWN, false);  // held without a pulse
    k->DecideKeyState();
    EXPECT_TRUE(c->CheckKeyState(Keys::Down));
    EXPECT_FALSE(c->GetKeyPulse(Keys::Down));
    c->KeyUp(Keys::Down);

    c->KeyClick(Canvas::KEY_SELECT);  // one decision with its pulse
    k->DecideKeyState();
    EXPECT_TRUE(c->GetKeyPulse(Canvas::KEY_SELECT));
    k->DecideKeyState();
    EXPECT_FALSE(c->CheckKeyState(Canvas::KEY_SELECT));

    // The click takes effect without DecideKeyState, so the pulse can be taken on the next line.
    // The later decision ends it, as the final zero state shows.
    c->KeyClickImmediate(Canvas::KEY_5);  // visible before any decision
    EXPECT_TRUE(c->CheckKeyPulse(Canvas::KEY_5));
    // -1 has all 32 bits set, so taken as a mask it would press every key at once. Both calls must
    // ignore it, which leaves the state at 0.
    c->KeyDown(-1, true);
    c->KeyClick(-1);
    k->DecideKeyState();
    EXPECT_EQ(c->GetKeyState(), 0);
}

// On the development host the shoulder keys ask for soft keys 3 and 4;
// elsewhere they are the pad's own, and no other key is mapped anywhere.
TEST(CanvasKeys, TheShoulderKeysAskForSoftKeysOnlyOnTheDevelopmentHost) {
    // The flag is switched off for the whole table so that the platform of each row is the only
    // thing that varies, and the old value is restored at the end.
    const bool editor = tovel::common::cfg::Config::VANTA_EDITOR;
    tovel::common::cfg::Config::VANTA_EDITOR = false;
    struct Row {
        host::Platform platform;
        int32_t held, asked;
        bool expected;
    } rows[] = {
        {host::Platform::Editor, Canvas::KEY_SOFT3, Canvas::KEY_ZL, true},
        {host::Platform::Editor, Canvas::KEY_SOFT4, Canvas::KEY_ZR, true},
        {host::Platform::Editor, Canvas::KEY_SOFT4, Canvas::KEY_ZL, false},
        {host::Platform::Editor, Canvas::KEY_SOFT3, Canvas::KEY_ZR, false},
        {host::Platform::Editor, Canvas::KEY_SOFT3, Canvas::KEY_SOFT3, true},
        {host::Platform::Android, Canvas::KEY_SOFT3, Canvas::KEY_ZL, false},
        {host::Platform::Android, Canvas::KEY_SOFT4, Canvas::KEY_ZR, false},
        {host::Platform::Android, Canvas::KEY_SOFT4, Canvas::KEY_SOFT4, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << int(r.platform) << " " << r.held << " " << r.asked);
        KeyRig rig(r.platform);
        // Pressed without a pulse, since just the held state is asked for. Each row has a rig of
        // its own because the platform is fixed when the host is built.
        rig.canvas->KeyDown(r.held, false);
        rig.canvas->GetCurrentKeypad()->DecideKeyState();
        EXPECT_EQ(rig.canvas->CheckKeyState(r.asked), r.expected);
    }
    tovel::common::cfg::Config::VANTA_EDITOR = editor;
}

// The peek answers as the check would and leaves the pulse for it.
TEST(CanvasKeys, APendingPulseIsPeekedWithoutBeingTaken) {
    KeyRig rig;
    Canvas* c = rig.canvas;
    c->KeyDown(Canvas::KEY_SOFT1 | Canvas::KEY_UP, true);
    c->GetCurrentKeypad()->DecideKeyState();
    EXPECT_TRUE(c->KeyPulsePending(Canvas::KEY_SOFT1));
    // With several keys in the mask, one pending pulse is enough: soft key 1 answers for both. The
    // next line shows that a mask with no pending key stays false.
    EXPECT_TRUE(c->KeyPulsePending(Canvas::KEY_SOFT2 | Canvas::KEY_SOFT1));
    EXPECT_FALSE(c->KeyPulsePending(Canvas::KEY_SOFT2 | Canvas::KEY_SOFT3));
    EXPECT_FALSE(c->KeyPulsePending(Canvas::KEY_BACK));
    EXPECT_TRUE(c->CheckKeyPulse(Canvas::KEY_SOFT1));
    // The check took the pulse of soft key 1 alone; the one for up is still there to be taken.
    EXPECT_FALSE(c->KeyPulsePending(Canvas::KEY_SOFT1));
    EXPECT_TRUE(c->KeyPulsePending(Canvas::KEY_UP));

    // The back pseudo-key is peeked as its own flag.
    rig.host.Script().KeyPress(1, KeyCode::Escape);
    std::string peeked, taken;
    // The peek has to come first within the frame. After the check the pulse is gone, and the two
    // strings would differ even if the peek were right.
    rig.app.check = [&](int) {
        peeked += c->KeyPulsePending(Canvas::KEY_BACK) ? '1' : '0';
        taken += c->CheckKeyPulse(Canvas::KEY_BACK) ? '1' : '0';
    };
    rig.host.Run(4);
    EXPECT_EQ(peeked, taken);
    // Two strings of zeros would be equal too, so at least one pulse must have arrived for the
    // comparison to mean anything.
    EXPECT_NE(taken.find('1'), std::string::npos);
}

TEST(CanvasKeys, InputGuardHoldsTenSecondsAtMost) {
    KeyRig rig;
    Canvas* c = rig.canvas;
    int64_t now = 1'000'000;
    // The clock source delivers nanoseconds while `now` counts milliseconds, hence the factor of a
    // million. Time stands still unless the test moves it.
    java::lang::JSystem::SetClockSource([&] { return now * 1'000'000; });
    c->KeyDown(Canvas::KEY_UP, true);
    c->GetCurrentKeypad()->DecideKeyState();
    c->SetInputGuard(500);
    EXPECT_FALSE(c->GetKeyPulse(Canvas::KEY_UP));
    EXPECT_FALSE(c->CheckKeyState(Keys::Up));
    EXPECT_FALSE(c->CheckKeyRepeat(Canvas::KEY_UP));
    EXPECT_NE(c->GetKeyState(), 0);  // not guarded
    // The guard is over when its 500 ms have passed exactly, not one millisecond later. The key
    // was held throughout, so its state shows again at once.
    now += 500;
    EXPECT_TRUE(c->CheckKeyState(Canvas::KEY_UP));
    // A clock set back by more than 10 s ends the guard at once.
    c->SetInputGuard(5000);
    EXPECT_TRUE(c->CheckInputGuard());
    // The guard was set to end 5,000 ms after the old time, so 15,001 ms would now remain. More
    // than ten seconds is taken as a sign of a changed clock, which keeps input from being locked
    // for a long time.
    now -= 10'001;
    EXPECT_FALSE(c->CheckInputGuard());
    EXPECT_TRUE(c->CheckKeyState(Canvas::KEY_UP));
    // The clock source refers to the local `now`, so it must be removed before the function
    // returns.
    java::lang::JSystem::ResetClockSource();
}

// Host keys held over frames, with what the keypad decided on each.
TEST(CanvasKeys, HostKeyVariants) {
    struct Row {
        const char* name;
        host::Platform platform;
        bool metaKeys;
        KeyCode key;
        int expected;
    } rows[] = {
        {"device Z", host::Platform::Android, true, KeyCode::Z, Canvas::KEY_SELECT},
        {"device left Shift", host::Platform::Android, true, KeyCode::LeftShift, Canvas::KEY_SOFT1},
        {"device right Shift", host::Platform::Android, true, KeyCode::RightShift,
         Canvas::KEY_SOFT2},
        {"device X", host::Platform::Android, true, KeyCode::X, 0},
        {"dev host Z", host::Platform::Editor, false, KeyCode::Z, Canvas::KEY_SOFT1},
        {"dev host X", host::Platform::Editor, false, KeyCode::X, Canvas::KEY_SOFT2},
        {"dev host Shift", host::Platform::Editor, false, KeyCode::LeftShift, 0},
        {"W as up", host::Platform::Android, true, KeyCode::W, Canvas::KEY_UP},
        {"main-row 7", host::Platform::Android, true, KeyCode::Alpha7, Canvas::KEY_7},
    };
    for (const Row& r : rows) {
        KeyRig rig(r.platform, r.metaKeys);
        rig.canvas->Init();
        // Down in frame 1 and up in frame 3 means nothing at index 0, held at 1 and 2, and
        // released at 3, the four states looked at below.
        rig.host.Script().KeyDown(1, r.key);
        rig.host.Script().KeyUp(3, r.key);
        std::vector<int> states;
        rig.app.check = [&](int) { states.push_back(rig.canvas->GetKeyState()); };
        rig.host.Run(5);
        // A fatal check, because the indexing below would read past the vector if fewer frames had
        // run.
        ASSERT_GE(states.size(), 4u) << r.name;
        EXPECT_EQ(states[0], 0) << r.name;
        // Soft keys 1 and 2 let go after one decision even while held.
        const bool soft = r.expected == Canvas::KEY_SOFT1 || r.expected == Canvas::KEY_SOFT2;
        EXPECT_EQ(states[1], r.expected) << r.name;
        EXPECT_EQ(states[2], soft ? 0 : r.expected) << r.name;
        EXPECT_EQ(states[3], 0) << r.name;
        // A key of no group is never seen.
        EXPECT_EQ(rig.canvas->HasKeyboard(), r.expected != 0) << r.name;
    }
}

// A key held over frames goes up in the frame of its release, also when no
// other key is down then, and the listener hears both edges once.
TEST(CanvasKeys, AReleaseWithNothingElseHeldStillGoesUp) {
    struct Listener : tovel::vanta::ui::KeyListener {
        // Both edges go into one list, presses as the code and releases as its negative, so the
        // order and the pairing can be read from a single vector.
        void OnRawKeyDown(int32_t code, const KeyEvent&) override { edges.push_back(code); }
        void OnRawKeyUp(int32_t code, const KeyEvent&) override { edges.push_back(-code); }
        void OnKeyDown(int32_t) override {}
        void OnKeyUp(int32_t) override {}
        std::vector<int32_t> edges;
    } listener;
    // Off the editor, as a game runs: no pad is read beside the keys.
    const bool editor = tovel::common::cfg::Config::VANTA_EDITOR;
    tovel::common::cfg::Config::VANTA_EDITOR = false;
    KeyRig rig;
    rig.canvas->SetKeyListener(&listener);
    // Up is held in frames 1 and 2 and Z from 2 to 4. They overlap in frame 2, Z is alone in 4,
    // and nothing is down when Z is released in 5, which is the release in question.
    rig.host.Script().KeyDown(1, KeyCode::UpArrow);
    rig.host.Script().KeyDown(2, KeyCode::Z);
    rig.host.Script().KeyUp(3, KeyCode::UpArrow);
    rig.host.Script().KeyUp(5, KeyCode::Z);
    std::vector<int> states;
    rig.app.check = [&](int) { states.push_back(rig.canvas->GetKeyState()); };
    rig.host.Run(7);
    // The listener is a local whose address was given to the shared Canvas, so it is detached
    // before the test can end.
    rig.canvas->SetKeyListener(nullptr);
    tovel::common::cfg::Config::VANTA_EDITOR = editor;
    // Each edge names its key group's first code.
    ASSERT_EQ(listener.edges.size(), 4u);
    EXPECT_EQ(listener.edges[0], int(KeyCode::UpArrow));
    EXPECT_GT(listener.edges[1], 0);
    // The release must report the same code as its press. Up is checked by name, while for Z it is
    // enough that the two edges match.
    EXPECT_EQ(listener.edges[2], -listener.edges[0]);
    EXPECT_EQ(listener.edges[3], -listener.edges[1]);
    ASSERT_GE(states.size(), 7u);
    EXPECT_EQ(states[2], Canvas::KEY_UP | Canvas::KEY_SELECT);
    EXPECT_EQ(states[4], Canvas::KEY_SELECT);
    EXPECT_EQ(states[6], 0);
}

TEST(CanvasKeys, BackKeyPressesTheBackSoftLabel) {
    KeyRig rig;
    Canvas* c = rig.canvas;
    // The first label is the Japanese word for "back", which ties the host's back keys to soft key
    // 1.
    c->SetSoftLabel(core::String(u"戻る"), core::String(u""), {}, {});
    c->UpdateSoftLabel();
    rig.host.Script().KeyPress(1, KeyCode::Escape);
    rig.host.Script().KeyPress(4, KeyCode::Backspace);
    std::string soft, back;
    rig.app.check = [&](int) {
        soft += c->CheckKeyState(Canvas::KEY_SOFT1) ? '1' : '0';
        back += c->CheckKeyPulse(Canvas::KEY_BACK) ? '1' : '0';
    };
    rig.host.Run(7);
    // Escape comes in frame 1 and Backspace in frame 4, and each presses soft key 1 and pulses the
    // back key in that same frame alone.
    EXPECT_EQ(soft, "0100100");
    EXPECT_EQ(back, "0100100");

    // Without a matching label the back pseudo-key still pulses once.
    c->SetSoftLabel(core::String(u"OK"), {}, {}, {});
    c->UpdateSoftLabel();
    // Disabling hides the key's held state from CheckKeyState, but the pulse of the back
    // pseudo-key must still get through.
    c->SetDisableKeyBits(Canvas::KEY_B_BACK);
    soft.clear();
    back.clear();
    std::string held;
    rig.app.check = [&](int) {
        back += c->GetKeyPulse(Canvas::KEY_BACK) ? '1' : '0';
        held += c->CheckKeyState(Canvas::KEY_B_BACK) ? '1' : '0';
    };
    // Frame numbers run on across calls to Run. The first call used 0 to 6, so the next string
    // starts with frame 7 and the press in 8 is its second character. Held until 11, the key still
    // pulses once.
    rig.host.Script().KeyDown(8, KeyCode::Backspace);
    rig.host.Script().KeyUp(11, KeyCode::Backspace);
    rig.host.Run(6);
    EXPECT_EQ(back, "010000");  // the disabled bit still runs the back handling
    EXPECT_EQ(held, "000000");
}

TEST(CanvasKeys, KeyIdTable) {
    KeyRig device;
    // 31 lies beyond the 27 groups checked below, so an id returned here cannot be used blindly as
    // an index into ValidKeys.
    EXPECT_EQ(Canvas::GetKeyID(int(KeyCode::Backspace)), 31);
    EXPECT_EQ(Canvas::GetKeyID(int(KeyCode::KeypadEnter)), 20);
    EXPECT_EQ(Canvas::GetKeyID(int(KeyCode::KeypadDivide)), 11);
    EXPECT_EQ(Canvas::GetKeyID(int(KeyCode::Keypad9)), 9);
    // The digits of the main row have no id here, unlike those of the number pad, although the
    // variants above show that the main-row 7 is seen as KEY_7. -1 means "no id", not "key
    // ignored".
    EXPECT_EQ(Canvas::GetKeyID(int(KeyCode::Alpha9)), -1);
    EXPECT_EQ(Canvas::GetKeyID(int(KeyCode::F12)), 24);
    EXPECT_EQ(Canvas::GetKeyID(int(KeyCode::Escape)), -1);
    EXPECT_EQ(Canvas::GetKeyID(int(KeyCode::LeftControl)), -1);
    const auto& groups = Canvas::ValidKeys();
    ASSERT_EQ(groups.size(), 27u);
    EXPECT_EQ(groups[26].size(), 4u);
    // On a device with the meta keys on, group 24 starts with left Shift, the key that acts as
    // soft key 1 in the variants above. The first code matters because listeners are told that one
    // for the whole group.
    EXPECT_EQ(groups[24][0], int(KeyCode::LeftShift));
}

}  // namespace
