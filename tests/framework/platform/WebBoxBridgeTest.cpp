// The web view's two bridges: what they answer in the editor and off the
// phone, the phone-side steps of the browser tab with every object let go of
// on every path, the older view's calls, and the one UI-thread step every
// operation costs a worker, even one that does nothing.

#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "framework/core/Exception.h"
#include "framework/platform/WebBoxPlugin.h"
#include "tests/framework/platform/PlatformRig.h"

namespace platformtest {
namespace {

using namespace std::chrono_literals;
using tovel::vanta::native::WebBoxPlugin;
using tovel::vanta::native::WebBoxPluginOld;

class WebBoxBridge : public AppBridge {
  protected:
    // The plugin's state is static and would reach the next test. It is reset first, while the rig
    // it works on still stands.
    void TearDown() override {
        WebBoxPlugin::ResetForTest();
        AppBridge::TearDown();
    }
    // Picks the pages shown by the host's browser out of its log, in order and with their prefix.
    std::vector<std::string> Urls() {
        std::vector<std::string> urls;
        for (const std::string& line : Host().Phone().Log())
            if (line.rfind("url:", 0) == 0)
                urls.push_back(line);
        return urls;
    }
};

TEST_F(WebBoxBridge, InTheEditorNothingIsMadeAndOffThePhoneTheHostsBrowserShowsThePage) {
    struct Case {
        // One row per environment: what Create and Visible answer for the newer and the older
        // view, and which pages the host's browser must have shown at the end.
        Environment env;
        bool create, visible, oldCreate, oldVisible;
        std::vector<std::string> urls;
    };
    const Case cases[] = {
        {Environment::Editor, false, true, false, false, {}},
        {Environment::OffPhone,
         true,
         true,
         true,
         false,
         {"url:https://a.example/", "url:https://b.example/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.env == Environment::Editor ? "editor" : "off the phone");
        // Each round starts and takes down its own rig, so the second environment begins with an
        // empty log and no calls.
        Start(c.env);
        EXPECT_EQ(WebBoxPlugin::Create(), c.create);
        EXPECT_EQ(WebBoxPlugin::Visible(), c.visible);
        WebBoxPlugin::LoadUrl(String(u"https://a.example/"));
        WebBoxPlugin::SetViewRect(1, 2, 3, 4);
        WebBoxPlugin::OpenAuthWebView(String(u"https://auth.example/"));
        // Off the phone Create answers true, yet no tab object stands behind it, so Prepared stays
        // false in both environments.
        EXPECT_FALSE(WebBoxPlugin::Prepared()) << "nothing made";
        WebBoxPlugin::Dispose();
        EXPECT_EQ(WebBoxPluginOld::Create(), c.oldCreate);
        EXPECT_EQ(WebBoxPluginOld::Visible(), c.oldVisible);
        WebBoxPluginOld::LoadUrl(String(u"https://b.example/"));
        WebBoxPluginOld::SetVisible(true);
        WebBoxPluginOld::Dispose();
        // The authentication page is missing from the expected list: OpenAuthWebView shows
        // nothing, in either view.
        EXPECT_EQ(Urls(), c.urls);
        EXPECT_EQ(phone.Calls(), std::vector<std::string>{}) << "no phone-side call";
        // Called by hand to end this round. The framework calls it once more after the test, so it
        // has to bear running twice.
        TearDown();
    }
}

TEST_F(WebBoxBridge, TheBrowserTabIsPreparedOpenedAndLetGoOf) {
    Start(Environment::Phone);
    // A fixed object is enough here, as each of these is asked for once.
    phone.On("currentActivity", JValue(phone.Made("Activity")));
    phone.On("<init>", JValue(phone.Made("Builder")));
    phone.On("build", JValue(phone.Made("CustomTabsIntent")));
    phone.On("getPackageNameToUse", JValue(String(u"com.browser")));
    phone.On("intent", JValue(phone.Made("Intent")));
    phone.On("parse", JValue(phone.Made("Uri")));
    std::vector<JValue> launched;
    phone.On("launchUrl", [&](std::span<const JValue> args) {
        // The arguments are copied, because the span is good only during the call.
        launched.assign(args.begin(), args.end());
        return JValue();
    });

    ASSERT_TRUE(WebBoxPlugin::Create());
    EXPECT_TRUE(WebBoxPlugin::Prepared());
    // The builder and the intent serve only to set the tab up and are released before Create
    // returns. The activity and the finished tab are kept for LoadUrl and go in Dispose.
    EXPECT_EQ(phone.Calls(),
              (std::vector<std::string>{"currentActivity", "<init>", "setShowTitle", "build",
                                        "getPackageNameToUse", "intent", "setPackage",
                                        "release Intent", "release Builder"}));
    // Empties the list of calls but keeps the answers, so each comparison covers one step and
    // parse still works below.
    phone.Clear();
    WebBoxPlugin::LoadUrl(String(u"https://page.example/"));
    EXPECT_EQ(phone.Calls(), (std::vector<std::string>{"parse", "launchUrl", "release Uri"}));
    // The kept activity comes first and the page's Uri second. Checking the class names catches
    // swapped arguments.
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(std::get<core::Ref<core::JavaObject>>(launched[0])->ClassName(), u"Activity");
    EXPECT_EQ(std::get<core::Ref<core::JavaObject>>(launched[1])->ClassName(), u"Uri");
    phone.Clear();
    WebBoxPlugin::Dispose();
    EXPECT_EQ(phone.Calls(),
              (std::vector<std::string>{"release CustomTabsIntent", "release Activity"}));
    EXPECT_FALSE(WebBoxPlugin::Prepared());
    phone.Clear();
    // A second Dispose finds nothing held and must not release the same objects again.
    WebBoxPlugin::Dispose();
    EXPECT_EQ(phone.Calls(), std::vector<std::string>{}) << "nothing left to let go of";
}

TEST_F(WebBoxBridge, APhoneFailureReachesTheCallerAfterTheStepsObjectsAreLetGo) {
    Start(Environment::Phone);
    const auto fail = [](std::span<const JValue>) -> JValue {
        throw core::InvalidOperationException(String(u"no browser"));
    };
    phone.On("<init>", JValue(phone.Made("Builder")));
    // Fails right after the builder was made. The builder must be the last thing released before
    // the exception arrives, which the final call in the list shows.
    phone.On("setShowTitle", fail);
    EXPECT_THROW(WebBoxPlugin::Create(), core::InvalidOperationException);
    EXPECT_EQ(phone.Calls().back(), "release Builder");

    phone.Clear();
    phone.On("parse", JValue(phone.Made("Uri")));
    // Here the Uri is the object at risk: it exists when launchUrl throws and has to be released
    // all the same.
    phone.On("launchUrl", fail);
    EXPECT_THROW(WebBoxPlugin::LoadUrl(String(u"https://page.example/")),
                 core::InvalidOperationException);
    EXPECT_EQ(phone.Calls(), (std::vector<std::string>{"parse", "launchUrl", "release Uri"}));
}

TEST_F(WebBoxBridge, TheOlderViewIsDrivenThroughItsClass) {
    Start(Environment::Phone);
    std::vector<std::vector<JValue>> args;
    // These five share one recorder, which stores the arguments in call order: create is 0,
    // setViewRect 1, loadUrl 2, setVisible 3 and dispose 4. visible has its own answer and is not
    // recorded, hence six calls but five entries.
    for (const char* m : {"create", "setViewRect", "loadUrl", "setVisible", "dispose"})
        phone.On(m, [&](std::span<const JValue> a) {
            args.emplace_back(a.begin(), a.end());
            return JValue();
        });
    phone.On("visible", JValue(true));
    EXPECT_TRUE(WebBoxPluginOld::Create());
    WebBoxPluginOld::SetViewRect(10, 20, 200, 100);
    WebBoxPluginOld::LoadUrl(String(u"https://page.example/"));
    EXPECT_TRUE(WebBoxPluginOld::Visible());
    WebBoxPluginOld::SetVisible(false);
    WebBoxPluginOld::SetJavaScriptEnabled(true);
    WebBoxPluginOld::OpenAuthWebView(String(u"https://auth.example/"));
    WebBoxPluginOld::Dispose();
    // SetJavaScriptEnabled and OpenAuthWebView were called too but leave no trace on the phone
    // side.
    EXPECT_EQ(phone.Calls(), (std::vector<std::string>{"create", "setViewRect", "loadUrl",
                                                       "visible", "setVisible", "dispose"}));
    ASSERT_EQ(args.size(), 5u);
    // std::get throws when a value is not an int32, so the types are checked along with the
    // numbers.
    const auto ints = [](const std::vector<JValue>& a) {
        std::vector<int32_t> out;
        for (const JValue& v : a)
            out.push_back(std::get<int32_t>(v));
        return out;
    };
    EXPECT_EQ(ints(args[1]), (std::vector<int32_t>{10, 20, 200, 100}));
    ASSERT_EQ(args[2].size(), 1u);
    EXPECT_EQ(std::get<String>(args[2][0]), u"https://page.example/");
    ASSERT_EQ(args[3].size(), 1u);
    EXPECT_FALSE(std::get<bool>(args[3][0]));
}

TEST_F(WebBoxBridge, EveryOperationCostsAWorkerOneUiThreadStep) {
    Start(Environment::Phone);
    // Operations that do not reach the phone in this state. They must still take their turn on the
    // UI thread, so a worker can rely on the order of its calls.
    const std::pair<const char*, std::function<void()>> ops[] = {
        {"SetViewRect", [] { WebBoxPlugin::SetViewRect(0, 0, 10, 10); }},
        {"SetVisible", [] { WebBoxPlugin::SetVisible(false); }},
        {"SetJavaScriptEnabled", [] { WebBoxPlugin::SetJavaScriptEnabled(true); }},
        {"OpenAuthWebView", [] { WebBoxPlugin::OpenAuthWebView(String(u"https://a.example/")); }},
        {"Visible", [] { WebBoxPlugin::Visible(); }},
        {"Dispose", [] { WebBoxPlugin::Dispose(); }},
        {"old SetJavaScriptEnabled", [] { WebBoxPluginOld::SetJavaScriptEnabled(true); }},
    };
    for (const auto& [name, op] : ops) {
        SCOPED_TRACE(name);
        // A thread of its own is forced here, since a deferred call would run only when waited
        // for. The future's destructor waits for the worker, so no operation runs on into the next
        // round.
        auto worker = std::async(std::launch::async, op);
        // No frame runs during these 30 ms, so a worker that finishes in them has not waited for
        // the UI thread.
        EXPECT_EQ(worker.wait_for(30ms), std::future_status::timeout) << "waits for the UI thread";
        // Frames run only until the worker is done. The limit of 500 rounds lets a stuck operation
        // reach the check below.
        for (int i = 0; i < 500 && worker.wait_for(1ms) != std::future_status::ready; ++i)
            Host().Run(1);
        EXPECT_EQ(worker.wait_for(0ms), std::future_status::ready);
    }
    // Holds for all seven together: no tab was created, so even Dispose has nothing to release.
    EXPECT_EQ(phone.Calls(), std::vector<std::string>{}) << "the tab is not placed or scripted";
}

}  // namespace
}  // namespace platformtest
