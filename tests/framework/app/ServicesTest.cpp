// Application services: launch arguments, scale, orientation, permissions
// and the server call.

#include <gtest/gtest.h>

#include <cmath>

#include "framework/app/Dialog.h"
#include "tests/framework/app/AppRig.h"

namespace apptest {
namespace {

using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::ui::Dialog;

// A null text stands for a launch without arguments and is passed on as a default String. The
// pieces become UTF-8 so that a failed check can print them.
std::vector<std::string> Pieces(const char16_t* text) {
    std::vector<std::string> out;
    for (const String& s :
         IApplication::ParseLaunchArguments(text ? String(std::u16string_view(text)) : String()))
        out.push_back(s.ToUtf8());
    return out;
}

TEST(Services, LaunchArgumentsSplitAtBlanksOutsideQuotes) {
    struct Case {
        const char16_t* text;
        std::vector<std::string> pieces;
    };
    // A quote also ends the piece before it, so ab"c d"e gives three pieces. Runs of blanks give
    // none, but "" gives an empty one. Blanks inside quotes stay, the wide blank U+3000 separates
    // like a normal one, and a quote left open reaches to the end of the text.
    const Case cases[] = {
        {u"a  \"b c\" \"\"  d", {"a", "b c", "", "d"}},
        {nullptr, {}},
        {u"   ", {}},
        {u"x\u3000y", {"x", "y"}},
        {u"ab\"c d\"e", {"ab", "c d", "e"}},
        {u"\" padded \"", {" padded "}},
        {u"open \"to the end", {"open", "to the end"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pieces(c.text), c.pieces)
            << (c.text ? String(std::u16string_view(c.text)).ToUtf8() : "null");
}

TEST(Services, LaunchArgumentsAreAskedOnce) {
    struct Plugin : FakePlugin {
        using FakePlugin::FakePlugin;
        int asks = 0;
        String GetLaunchArguments() override {
            ++asks;
            return String(u"-a b");
        }
    };
    Rig rig;
    Plugin plugin(rig.journal);
    // The hook is replaced before the host runs, so that the application meets this plugin from
    // its creation on.
    AppHooks::Get().plugin = [&]() -> PluginLink& { return plugin; };
    rig.host->Run(0);
    // The list is read twice and the plugin is asked once: the pieces are kept after the first
    // answer. The tablet question below is handled the same way.
    EXPECT_EQ(rig.app->GetLaunchArguments().size(), 2);
    EXPECT_EQ(rig.app->GetLaunchArguments()[1].ToUtf8(), "b");
    EXPECT_EQ(plugin.asks, 1);
    EXPECT_TRUE(rig.app->IsTablet());
    EXPECT_TRUE(rig.app->IsTablet());
    EXPECT_EQ(plugin.tabletAsks, 1);
}

TEST(Services, ScaleRatios) {
    host::headless::HeadlessOptions o;
    o.width = 1080;
    o.height = 1920;
    Rig rig(o);
    rig.host->Run(1);
    IApplication& app = *rig.app;
    // Automatic: the 240 x 240 design fitted into the app area.
    EXPECT_FLOAT_EQ(app.GetScaleRatio(), 450);
    // The short side becomes a whole number of 240-pixel units, never above 100 %.
    EXPECT_NEAR(app.GetHalfResolutionScaleRatio(), 720.0f * 100 / 1080, 1e-4);
    app.SetResolutionScaleRatio(50);
    // The new resolution takes effect while frames run, so the ratios are read only after some of
    // them.
    rig.host->Run(3);
    app.SetScaleRatio(1.5f);
    // A ratio set by hand is scaled with the resolution: 1.5 x 50 / 100 = 0.75. Passing true asks
    // for the automatic value instead, now 540 / 240 = 2.25, or 225 per cent.
    EXPECT_FLOAT_EQ(app.GetScaleRatio(), 0.75f);
    EXPECT_FLOAT_EQ(app.GetScaleRatio(true), 225);
    // NaN takes back the ratio set by hand, and the automatic one counts again.
    app.SetScaleRatio(std::nanf(""));
    EXPECT_FLOAT_EQ(app.GetScaleRatio(), 225);
    // These sizes stay those of the full screen although the resolution has been halved.
    EXPECT_EQ(app.GetWidth2(), 1080);
    EXPECT_EQ(app.GetHeight2(), 1920);

    Rig small;
    small.host->Run(1);
    // A short side of 240 pixels is exactly one unit, so nothing is left to reduce.
    EXPECT_FLOAT_EQ(small.app->GetHalfResolutionScaleRatio(), 100);
}

TEST(Services, OrientationCodes) {
    Rig rig;
    rig.host->Run(0);
    IApplication& app = *rig.app;
    host::Screen& screen = rig.host->GetScreen();
    struct Case {
        int32_t set;
        host::Orientation host;
        int32_t get;
    };
    // A direction can be set as a quarter turn from 0 to 3 or in degrees, but it is read back as a
    // quarter turn. A value that is neither, such as 45, turns on automatic rotation and reads as
    // 0.
    const Case cases[] = {
        {0, host::Orientation::Portrait, 0},
        {1, host::Orientation::LandscapeRight, 1},
        {90, host::Orientation::LandscapeRight, 1},
        {2, host::Orientation::PortraitUpsideDown, 2},
        {180, host::Orientation::PortraitUpsideDown, 2},
        {3, host::Orientation::LandscapeLeft, 3},
        {270, host::Orientation::LandscapeLeft, 3},
        {45, host::Orientation::AutoRotation, 0},
    };
    for (const Case& c : cases) {
        app.SetOrientation(c.set);
        EXPECT_EQ(screen.GetOrientation(), c.host) << c.set;
        EXPECT_EQ(app.GetOrientation(), c.get) << c.set;
        // Only the odd quarter turns, 1 and 3, lie on the side.
        EXPECT_EQ(app.IsSide(), c.get == 1 || c.get == 3) << c.set;
    }
    // The last case left automatic rotation on, so the portrait seen here comes from the reset.
    app.ResetOrientation();
    EXPECT_EQ(screen.GetOrientation(), host::Orientation::Portrait);
}

TEST(Services, ARefusedPermissionIsAskedAgainOnlyWhileTheSystemStillAsks) {
    Rig rig;
    rig.host->Run(1);
    rig.plugin.permission = false;
    rig.plugin.confirmAfter = true;
    rig.journal.Take();
    // The answers are queued before the dialogs open and are used up in the order in which the
    // dialogs appear.
    rig.host->Phone().AnswerDialog(1);  // the refusal notice
    rig.host->Phone().AnswerDialog(1);  // the settings hint
    std::vector<bool> answers;
    // The handler notes each answer; its return value tells the application whether to go on after
    // it, and here it always says yes.
    auto record = [&](bool ok) {
        answers.push_back(ok);
        return true;
    };
    // The first request always asks the system, even when it would not ask again.
    rig.app->RequestPermission(IApplication::Permissions::WRITE_EXTERNAL_STORAGE, String(), false,
                               record);
    EXPECT_EQ(rig.journal.Take(),
              std::vector<std::string>{"plugin.Request:android.permission.WRITE_EXTERNAL_STORAGE"});
    // The request is noted in the preferences under the permission's short name as soon as it is
    // made, before an answer arrives.
    EXPECT_EQ(rig.host->GetPreferences().GetInt("REQUEST_WRITE_EXTERNAL_STORAGE", 0), 2);
    // The test gives the system's answer itself. The handler hears false and the error notice
    // opens, but the settings page stays closed this time.
    rig.app->OnNotPermit(String(u"android.permission.WRITE_EXTERNAL_STORAGE"));
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(rig.host->Phone().Log(), std::vector<std::string>{"dialog:ｴﾗｰ"});
    EXPECT_EQ(rig.journal.Take(), std::vector<std::string>{"deactivate"});

    // The second one is refused at once; the handler's true shows the hint
    // with the message and opens the settings page.
    rig.app->RequestPermission(IApplication::Permissions::WRITE_EXTERNAL_STORAGE,
                               String(u"保存に必要です"), false, record);
    // The handler has its second false as soon as the call returns, with no answer from the system
    // in between.
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    // No plugin.Request appears here, which proves that the system was not asked a second time.
    EXPECT_EQ(rig.journal.Take(), (std::vector<std::string>{"deactivate", "plugin.Settings"}));
    // Unlike the journal, the phone's log is not emptied by reading, so the first dialog is still
    // in it.
    EXPECT_EQ(rig.host->Phone().Log(), (std::vector<std::string>{"dialog:ｴﾗｰ", "dialog:確認"}));
    EXPECT_EQ(rig.app->GetLastNotPermitPermissionName().ToUtf8(),
              "android.permission.WRITE_EXTERNAL_STORAGE");
}

TEST(Services, AGrantThatAsksForARestartEndsTheApplication) {
    Rig rig;
    rig.host->Run(1);
    rig.plugin.permission = false;
    // Both answers have to be queued before the request, because the first dialog opens inside the
    // call.
    rig.host->Phone().AnswerDialog(1);  // the reason, before asking
    rig.host->Phone().AnswerDialog(1);  // the restart notice
    bool granted = false;
    rig.app->RequestPermission(String(u"android.permission.CAMERA"), String(u"カメラを使います"),
                               true, [&](bool ok) { return granted = ok; });
    // The reason has been shown although no answer has come yet.
    EXPECT_EQ(rig.host->Phone().Log(), std::vector<std::string>{"dialog:確認"});
    // An answer for another permission only notes its name.
    rig.app->OnPermit(String(u"android.permission.OTHER"));
    // The handler must not hear an answer meant for another permission; the request for the camera
    // goes on waiting.
    EXPECT_FALSE(granted);
    rig.app->OnPermit(String(u"android.permission.CAMERA"));
    EXPECT_TRUE(granted);
    EXPECT_EQ(rig.host->Phone().Log(), (std::vector<std::string>{"dialog:確認", "dialog:確認"}));
    // The grant closes the forms at once, while the application itself ends only in the frames
    // that follow.
    EXPECT_EQ(rig.forms.forms, 0);
    rig.host->Run(2);
    EXPECT_TRUE(rig.host->Quit());
}

// The headless host with a web of the test's own (requests that never finish).
class WebHost : public host::Host {
  public:
    // The wrapper keeps references and owns nothing, so the inner host and the web must both
    // outlive it.
    WebHost(host::headless::HeadlessHost& inner, host::Web& web) : in_(inner), web_(web) {}
    host::Clock& GetClock() override { return in_.GetClock(); }
    host::Screen& GetScreen() override { return in_.GetScreen(); }
    host::Input& GetInput() override { return in_.GetInput(); }
    host::Graphics& GetGraphics() override { return in_.GetGraphics(); }
    host::Cameras& GetCameras() override { return in_.GetCameras(); }
    host::Audio& GetAudio() override { return in_.GetAudio(); }
    host::FileSystem& GetFiles() override { return in_.GetFiles(); }
    host::Preferences& GetPreferences() override { return in_.GetPreferences(); }
    host::ByteStore& GetByteStore() override { return in_.GetByteStore(); }
    host::Assets& GetAssets() override { return in_.GetAssets(); }
    // This is the one service that is replaced. The others go to the inner host, so the
    // application keeps its clock, files and screen when the wrapper becomes the current host.
    host::Web& GetWeb() override { return web_; }
    host::Device& GetDevice() override { return in_.GetDevice(); }
    bool IsPlaying() const override { return in_.IsPlaying(); }
    host::GuiEventType CurrentGuiEvent() const override { return in_.CurrentGuiEvent(); }
    void RequestQuit() override { in_.RequestQuit(); }
    void AddFrameRoutine(std::function<bool()> r) override { in_.AddFrameRoutine(std::move(r)); }

  private:
    host::headless::HeadlessHost& in_;
    host::Web& web_;
};

// Its requests are never done and never report an error, so a caller can get away from them only
// through its own time limit.
class PendingWeb : public host::Web {
  public:
    struct Pending : host::WebRequest {
        bool IsDone() const override { return false; }
        std::string Error() const override { return ""; }
        std::vector<uint8_t> Bytes() const override { return {}; }
    };
    std::shared_ptr<host::WebRequest> Get(const std::string&) override {
        return std::make_shared<Pending>();
    }
    std::shared_ptr<host::WebRequest> Post(
        const std::string&, const std::vector<std::pair<std::string, std::string>>&) override {
        return std::make_shared<Pending>();
    }
    std::shared_ptr<host::WebRequest> PostBytes(const std::string&, std::vector<uint8_t>) override {
        return std::make_shared<Pending>();
    }
};

TEST(Services, TheServerCallPostsKeywordsAndReadsTheReply) {
    Rig rig;
    rig.host->Run(1);
    std::string url;
    std::vector<std::pair<std::string, std::string>> fields;
    // The responder holds this flag by reference, so the second call can be made to fail without
    // setting a new responder.
    bool fail = false;
    rig.host->WebService().SetResponder(
        [&](const std::string& u, const std::vector<std::pair<std::string, std::string>>& f) {
            // The request is recorded before the failure is raised, so the address and the fields
            // are known in both cases.
            url = u;
            fields = f;
            if (fail)
                throw std::runtime_error("503");
            const std::string body = "OK reply";
            return std::vector<uint8_t>(body.begin(), body.end());
        });
    auto run = [&](const char16_t* target) {
        // DoProcOnSrv only returns a step function; the host calls it frame by frame, and four
        // frames are enough for a reply that is there at once.
        rig.host->AddFrameRoutine(rig.app->DoProcOnSrv(String(std::u16string_view(target)),
                                                       core::MakeArray<String>(u"x", u"y")));
        rig.host->Run(4);
        // The reply is kept statically, so it outlasts the routine and is read after the frames
        // have run.
        return IApplication::GetRetOfSrvProc().ToUtf8();
    };
    EXPECT_EQ(run(u"http://srv.example.invalid/login"), "OK reply");
    // Config.HTTPS of the game's configuration: the request goes over TLS.
    EXPECT_EQ(url, "https://srv.example.invalid/login");
    // The field names are numbered from 1 by the position of the text in the array.
    EXPECT_EQ(fields, (std::vector<std::pair<std::string, std::string>>{{"keyword1", "x"},
                                                                        {"keyword2", "y"}}));
    fail = true;
    // A failed call must also clear the "OK reply" of the call before; a caller could otherwise
    // take the old text for a new answer.
    EXPECT_EQ(run(u"http://srv.example.invalid/login"), "");
}

TEST(Services, AServerCallThatTimesOutAnswersNothing) {
    Rig rig;
    rig.host->Run(1);
    rig.host->WebService().SetResponder(
        [](const std::string&, const std::vector<std::pair<std::string, std::string>>&) {
            const std::string body = "earlier";
            return std::vector<uint8_t>(body.begin(), body.end());
        });
    // This call succeeds first and leaves a text behind. Without it, the empty reply at the end
    // would not show that the timeout clears anything.
    rig.host->AddFrameRoutine(
        rig.app->DoProcOnSrv(String(u"http://a.invalid/"), core::MakeArray<String>(u"k")));
    rig.host->Run(3);
    ASSERT_EQ(IApplication::GetRetOfSrvProc().ToUtf8(), "earlier");

    PendingWeb web;
    WebHost host(*rig.host, web);
    // The wrapper has to be the current host both when the routine is made and while it is
    // stepped, so that the request goes to the web that never answers.
    core::HostContext::Scope scope(&host);
    IApplication::StepRoutine routine =
        rig.app->DoProcOnSrv(String(u"http://a.invalid/"), core::MakeArray<String>(u"k"));
    int steps = 0;
    auto* clock = rig.host->VirtualClock();
    // The routine is stepped by hand instead of by the host, so time moves only through Advance.
    while (routine()) {
        ++steps;
        clock->Advance(1000000);  // one second per frame
    }
    // The limit is ten seconds: the routine asks to go on at 0 to 9 seconds, which makes ten
    // steps, and ends on the call at 10 seconds.
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(IApplication::GetRetOfSrvProc().ToUtf8(), "");
    const std::vector<std::string> lines = rig.host->Phone().DebugLines();
    // The timeout throws nothing at the caller; apart from the empty reply, this debug line is the
    // trace it leaves.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "TimeOut"), lines.end());
}

}  // namespace
}  // namespace apptest
