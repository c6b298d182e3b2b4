// The in-app web view: addresses, page messages and their allow-list, the
// load states, placement, back and dispose, and the outside component
// driven through a fake registered by name.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "framework/core/ConfigSettings.h"
#include "framework/input/Surface.h"
#include "framework/net/WebBox.h"
#include "host/api/WebView.h"
#include "tests/framework/app/AppRig.h"

namespace nettest {
namespace {

using core::String;
using tovel::vanta::net::WebBox;
using tovel::vanta::net::WebBoxFlags;
using tovel::vanta::net::WebBoxPluginLink;

// The outside component: every call written down.
class FakeView : public host::WebViewComponent {
  public:
    // The view is made by a factory registered under a type name, so a test never holds the object
    // itself. These static members let the fixture reach it, and the two pointers must be set
    // before a view is made.
    static inline std::vector<std::string>* calls = nullptr;
    static inline std::vector<Arg>* initArgs = nullptr;
    static inline bool canGoBack = false;
    void Init(const std::vector<Arg>& args) override {
        *initArgs = args;
        calls->push_back("Init");
    }
    void LoadURL(const std::string& url) override { calls->push_back("LoadURL:" + url); }
    void SetMargins(int32_t l, int32_t t, int32_t r, int32_t b, bool rel) override {
        calls->push_back("SetMargins:" + std::to_string(l) + "," + std::to_string(t) + "," +
                         std::to_string(r) + "," + std::to_string(b) + "," + std::to_string(rel));
    }
    void SetVisibility(bool v) override {
        visible_ = v;
        calls->push_back("SetVisibility:" + std::to_string(v));
    }
    bool GetVisibility() override { return visible_; }
    bool CanGoBack() override { return canGoBack; }
    void GoBack() override { calls->push_back("GoBack"); }
    // Writes to the list as well, so the list has to outlive every view. The boxes are local to
    // the test bodies and are gone before the fixture's members.
    ~FakeView() override { calls->push_back("destroyed"); }

  private:
    bool visible_ = false;
};

// The least a surface needs to be created. The tests use only the scale and location it inherits.
class PlainSurface : public tovel::vanta::ui::SurfaceBase {
  public:
    void OnTouchEvent(tovel::vanta::ui::TouchEvent&) override {}
    void Draw(tovel::vanta::ui::Graphics*) override {}
    bool IsGameSurface() override { return true; }
    void RotateClear() override {}
};

class WebBoxTest : public ::testing::Test {
  protected:
    WebBoxTest() {
        WebBox::ResetForTest();
        // Replaces the list of hosts with a single one, so the jump cases do not depend on the
        // build settings. It must follow the reset.
        WebBox::SetJumpHosts({String(u"allowed.example.invalid")});
        FakeView::calls = &calls;
        FakeView::initArgs = &initArgs;
        FakeView::canGoBack = false;
        rig.host->Run(1);
    }
    ~WebBoxTest() override {
        // Registering null removes the fake's factory, so the next test starts without a component
        // unless it calls WithComponent.
        host::WebViewTypes::Register("WebViewObject", nullptr);
        WebBox::ResetForTest();
    }
    // Call this before creating the box: the component is expected to exist as soon as the
    // constructor returns.
    void WithComponent() {
        host::WebViewTypes::Register("WebViewObject", [] { return std::make_unique<FakeView>(); });
    }
    std::vector<std::string> Opened() {
        std::vector<std::string> urls;
        const std::vector<std::string> log = rig.host->Phone().Log();
        for (size_t i = mark; i < log.size(); ++i)
            if (log[i].rfind("url:", 0) == 0)
                urls.push_back(log[i].substr(4));
        return urls;
    }
    size_t mark = 0;
    std::vector<std::string> calls;
    std::vector<host::WebViewComponent::Arg> initArgs;
    apptest::Rig rig;
};

TEST_F(WebBoxTest, EveryHttpInTheAddressBecomesHttpsAndThePluginKindOpensTheBrowser) {
    WebBox box(nullptr, WebBoxFlags::None);
    box.LoadUrl(String(u"http://a.example.invalid/p?back=http://b.example.invalid/"));
    EXPECT_EQ(box.Url.ToUtf8(), "https://a.example.invalid/p?back=https://b.example.invalid/");
    EXPECT_EQ(box.LoadingState, WebBox::LoadingStates::Success);
    EXPECT_TRUE(box.Fullscreen);
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Opened()[0], "https://a.example.invalid/p?back=https://b.example.invalid/");
}

TEST_F(WebBoxTest, PageMessagesOpenOnlyAllowedHttpsJumps) {
    struct Case {
        const char16_t* message;
        bool opens;      // the browser opens the address after "@"
        bool delivered;  // OnMessage sees it
    } cases[] = {
        {u"JuMp@https://allowed.example.invalid/page?x=1", true, false},
        {u"jump@https://ALLOWED.example.invalid/", true, false},
        {u"jump", false, true},
        {u"jumping@https://allowed.example.invalid/", false, true},
        {u"hello", false, true},
        {u"jump@https://evil.example.invalid/", false, false},
        {u"jump@http://allowed.example.invalid/", false, false},
        {u"jump@market://details?id=x", false, false},
        {u"jump@https://allowed.example.invalid@evil.example.invalid/", false, false},
        {u"jump@https://allowed.example.invalid:8443/", false, false},
        {u"jump@https://allowed.example.invalid.evil.example/", false, false},
        {u"jump@javascript:alert(1)", false, false},
    };
    for (const Case& c : cases) {
        // The phone's log keeps growing over the loop, so the mark moves to its end and Opened
        // sees this case alone.
        mark = rig.host->Phone().Log().size();
        WebBox box(nullptr, WebBoxFlags::Gree);
        std::vector<std::string> messages;
        box.OnMessage = [&](const String& m) { messages.push_back(m.ToUtf8()); };
        box.OnJS(String(std::u16string(c.message)));
        rig.host->Run(1);
        const std::string text = String(std::u16string(c.message)).ToUtf8();
        const std::vector<std::string> opened = Opened();
        EXPECT_EQ(!opened.empty(), c.opens) << text;
        if (c.opens && !opened.empty()) {
            // Compares only the beginning, from the character after the first "@" of the message.
            EXPECT_EQ(opened[0].rfind(text.substr(text.find('@') + 1), 0), 0u) << opened[0];
        }
        EXPECT_EQ(!messages.empty(), c.delivered) << text;
        if (c.delivered && !messages.empty()) {
            EXPECT_EQ(messages[0], text);
        }
    }
}

TEST_F(WebBoxTest, TheAllowListIsASettingOfTheMakersHosts) {
    // Clears the host set by the fixture, so that JumpHosts answers with the list taken from the
    // build settings.
    WebBox::ResetForTest();
    const auto& hosts = WebBox::JumpHosts();
    EXPECT_FALSE(hosts.empty());
    const String portal = tovel::common::cfg::BuildSettings().portalHost;
    EXPECT_NE(std::find(hosts.begin(), hosts.end(), portal), hosts.end());
    // AllowedJump returns a null string for an address it refuses, so a non-null one means the
    // portal host is accepted.
    EXPECT_FALSE(WebBox::AllowedJump(String(u"https://") + portal + String(u"/x")).IsNull());
}

TEST_F(WebBoxTest, OnlyTheFirstPageEventOfALoadCounts) {
    WebBox box(nullptr, WebBoxFlags::Gree);
    std::vector<std::string> events;
    box.OnLoadSuccess = [&](const String& u) { events.push_back("ok:" + u.ToUtf8()); };
    box.OnLoadFailure = [&](const String& u) { events.push_back("ng:" + u.ToUtf8()); };
    box.OnLoaded(String(u"before"));  // no load yet: ignored
    box.LoadUrl(String(u"https://a.example.invalid/"));
    EXPECT_EQ(box.LoadingState, WebBox::LoadingStates::Loading);
    // The error arrives first and settles the load as failed; the success and the second error
    // after it change neither the state nor the events.
    box.OnError(String(u"https://a.example.invalid/"));
    box.OnLoaded(String(u"https://a.example.invalid/"));
    box.OnError(String(u"again"));
    EXPECT_EQ(box.LoadingState, WebBox::LoadingStates::Failure);
    EXPECT_EQ(events, (std::vector<std::string>{"ng:https://a.example.invalid/"}));
    // A new load starts again.
    box.LoadUrl(String(u"https://a.example.invalid/2"));
    // The callback receives the text that came with the event, here "u2", and not the address
    // passed to LoadUrl.
    box.OnLoaded(String(u"u2"));
    box.OnError(String(u"u2"));
    EXPECT_EQ(box.LoadingState, WebBox::LoadingStates::Success);
    EXPECT_EQ(events.back(), "ok:u2");
}

TEST_F(WebBoxTest, BackDisposesThePluginKindAndDisposeRunsOnce) {
    int disposed = 0;
    WebBoxPluginLink::Get().dispose = [&](bool) { ++disposed; };
    WebBox box(nullptr, WebBoxFlags::None);
    // This kind has no page history to go back through, so Back closes it. The later Dispose and
    // Back find it closed and must not reach the plugin again.
    box.Back();
    EXPECT_TRUE(box.IsDispose());
    box.Dispose();
    box.Back();
    EXPECT_EQ(disposed, 1);
}

TEST_F(WebBoxTest, TheViewRectIsScaledFromGameToScreenPixels) {
    PlainSurface surface;
    surface.SetScaleRatio(150);
    WebBox box(nullptr, WebBoxFlags::Old);
    std::vector<int32_t> placed;
    WebBoxPluginLink::Get().setViewRect = [&](bool old, int32_t x, int32_t y, int32_t w,
                                              int32_t h) {
        EXPECT_TRUE(old);
        placed = {x, y, w, h};
    };
    // The ratio is a percentage: at 150, x = 10 becomes 15, the width 100 becomes 150 and the
    // height 50 becomes 75. The plugin receives the same numbers as DisplayRect.
    box.SetViewRect(&surface, 10, 10, 100, 50);
    EXPECT_EQ(box.DisplayRect, (WebBox::Rect{15, 15, 150, 75}));
    EXPECT_EQ(placed, (std::vector<int32_t>{15, 15, 150, 75}));
    EXPECT_EQ(box.DisplaySurface, &surface);
    // Single precision and truncation: 133 % of 3 is 3.99 + 0.01.
    surface.SetScaleRatio(133);
    // The surface's location is added after scaling and is not scaled itself. So x is 7 + 4 = 11,
    // y is 9 + 0, and a width of 1 gives 1.34, cut to 1.
    surface.SetLocation(7, 9);
    box.SetViewRect(&surface, 3, 0, 1, 1);
    EXPECT_EQ(box.DisplayRect, (WebBox::Rect{7 + 4, 9, 1, 1}));
    EXPECT_FALSE(box.Fullscreen);
}

TEST_F(WebBoxTest, WithoutAComponentTheOutsideKindLoadsHiddenAndDisposes) {
    WebBox box(nullptr, WebBoxFlags::Gree);
    EXPECT_EQ(box.Component(), nullptr);
    // With no component registered the load still puts the box in WebList, but it stays invisible
    // and the browser is not opened in its place. Back then disposes it and empties the list.
    box.LoadUrl(String(u"https://a.example.invalid/"));
    EXPECT_FALSE(box.Visible());
    ASSERT_EQ(WebBox::WebList().size(), 1u);
    box.Back();
    EXPECT_TRUE(box.IsDispose());
    EXPECT_TRUE(WebBox::WebList().empty());
    EXPECT_TRUE(Opened().empty());
}

TEST_F(WebBoxTest, TheComponentIsDrivenInTheOrderAndWithTheMarginsGiven) {
    WithComponent();
    const int sw = rig.host->GetScreen().Width(), sh = rig.host->GetScreen().Height();
    WebBox box(nullptr, WebBoxFlags::Gree);
    ASSERT_NE(box.Component(), nullptr);
    std::vector<std::string> seen;
    box.OnMessage = [&](const String& m) { seen.push_back("msg:" + m.ToUtf8()); };
    box.OnLoadSuccess = [&](const String& u) { seen.push_back("ok:" + u.ToUtf8()); };
    box.OnLoadFailure = [&](const String& u) { seen.push_back("ng:" + u.ToUtf8()); };
    box.SetViewRect(nullptr, 10, 20, 100, 50);
    box.InvisibleLoading = true;
    // Drops what creating and placing the box has recorded, so the list compared below holds only
    // the calls made by LoadUrl, "Init" included.
    calls.clear();
    box.LoadUrl(String(u"http://a.example.invalid/"));
    // Margins are distances from the screen's edges, not a size. The right one is the width minus
    // 10 + 100, the bottom one the height minus 20 + 50. Without a surface the rectangle is
    // neither scaled nor moved.
    const std::string margins =
        "SetMargins:10,20," + std::to_string(sw - 110) + "," + std::to_string(sh - 70) + ",0";
    EXPECT_EQ(calls, (std::vector<std::string>{"Init", "LoadURL:https://a.example.invalid/",
                                               margins, "SetVisibility:0"}));
    // "Init": OnJS, false, "", OnError, none, OnLoaded, true, 0, none, none.
    using Cb = host::WebViewComponent::TextCallback;
    ASSERT_EQ(initArgs.size(), 10u);
    EXPECT_TRUE(std::holds_alternative<Cb>(initArgs[0]));
    EXPECT_EQ(std::get<bool>(initArgs[1]), false);
    EXPECT_EQ(std::get<std::string>(initArgs[2]), "");
    EXPECT_TRUE(std::holds_alternative<Cb>(initArgs[3]));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(initArgs[4]));
    EXPECT_TRUE(std::holds_alternative<Cb>(initArgs[5]));
    EXPECT_EQ(std::get<bool>(initArgs[6]), true);
    EXPECT_EQ(std::get<int32_t>(initArgs[7]), 0);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(initArgs[8]));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(initArgs[9]));
    // Calls the callbacks as the outside view would. The error comes after the load has already
    // succeeded, so "ng:late" must not appear.
    std::get<Cb>(initArgs[0])("hi");
    std::get<Cb>(initArgs[5])("https://a.example.invalid/");
    std::get<Cb>(initArgs[3])("late");
    EXPECT_EQ(seen, (std::vector<std::string>{"msg:hi", "ok:https://a.example.invalid/"}));
    EXPECT_TRUE(box.Visible());  // shown once loaded

    // Back goes back a page while it can, then disposes.
    FakeView::canGoBack = true;
    box.Back();
    EXPECT_EQ(calls.back(), "GoBack");
    EXPECT_FALSE(box.IsDispose());
    FakeView::canGoBack = false;
    // Every LoadUrl adds an entry, even for a box already listed. Disposing has to remove both
    // entries of this box and leave the other box's entry in place.
    box.LoadUrl(String(u"https://a.example.invalid/2"));  // a second entry
    EXPECT_EQ(WebBox::WebList().size(), 2u);
    WebBox other(nullptr, WebBoxFlags::Gree);
    other.LoadUrl(String(u"https://b.example.invalid/"));
    box.Back();
    EXPECT_TRUE(box.IsDispose());
    ASSERT_EQ(WebBox::WebList().size(), 1u);
    EXPECT_EQ(WebBox::WebList()[0].second, &other);
    EXPECT_EQ(box.Component(), nullptr);
}

TEST_F(WebBoxTest, TheBackKeyGoesToTheLastOpenFullScreenComponentView) {
    WithComponent();
    WebBox box(nullptr, WebBoxFlags::Gree);
    box.LoadUrl(String(u"https://a.example.invalid/"));
    // OfferBack returns false when no open view takes the key, and true once a full-screen one
    // has. Taking it here disposes the box, so the last offer finds nothing.
    EXPECT_FALSE(WebBox::OfferBack());  // component views are not full screen
    box.Fullscreen = true;
    EXPECT_TRUE(WebBox::OfferBack());
    EXPECT_TRUE(box.IsDispose());
    EXPECT_FALSE(WebBox::OfferBack());
}

TEST_F(WebBoxTest, ThePluginsCloseMessageCallsBackAndDisposes) {
    int closed = 0, disposed = 0;
    WebBoxPluginLink::Get().dispose = [&](bool) { ++disposed; };
    WebBox box([&] { ++closed; }, WebBoxFlags::None);
    // The message goes to the open box, which runs the callback given to its constructor and then
    // disposes itself. With no box left, the second message returns false and nothing is disposed
    // twice.
    EXPECT_TRUE(WebBox::WebBoxBehaviour::SendCloseMessage(String(u"closed")));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(box.IsDispose());
    EXPECT_FALSE(WebBox::WebBoxBehaviour::SendCloseMessage(String(u"closed")));
    EXPECT_EQ(disposed, 1);
}

TEST_F(WebBoxTest, CreateKeepsTheKindAndFailsWhenThePluginViewDoes) {
    std::vector<bool> made;
    WebBoxPluginLink::Get().create = [&](bool old) {
        made.push_back(old);
        return true;
    };
    const auto old = WebBox::Create(nullptr, WebBoxFlags::Old);
    ASSERT_TRUE(old);
    EXPECT_EQ(made, std::vector<bool>{true});  // one view, of the kind asked for
    EXPECT_TRUE(WebBox::IsOld(old->Flag()));
    EXPECT_FALSE(old->Fullscreen);
    EXPECT_TRUE(WebBox::Create(nullptr, WebBoxFlags::Gree)->IsGree());
    // When the plugin cannot make its view, Create returns null, so callers have to check the
    // result before using it.
    WebBoxPluginLink::Get().create = [](bool) { return false; };
    EXPECT_FALSE(WebBox::Create(nullptr, WebBoxFlags::None));
    // None has no bits set, so every value contains it; Old and Gree are separate flags.
    EXPECT_TRUE(
        tovel::vanta::net::WebBoxFlagsExtension::HasFlag(WebBoxFlags::Old, WebBoxFlags::None));
    EXPECT_FALSE(
        tovel::vanta::net::WebBoxFlagsExtension::HasFlag(WebBoxFlags::Old, WebBoxFlags::Gree));
}

}  // namespace
}  // namespace nettest
