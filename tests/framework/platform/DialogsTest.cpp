// Off the phone the host's dialog service answers the message dialog, the
// polled text panel and the language list; the headless host from its script.

#include "framework/core/Exception.h"
#include "tests/framework/platform/PlatformRig.h"

namespace platformtest {
namespace {

using core::JArray;
using tovel::vanta::native::PluginHooks;

std::vector<std::string> Texts(const JArray<String>& list) {
    std::vector<std::string> out;
    for (const String& s : list)
        out.push_back(s.IsNull() ? "<null>" : s.ToUtf8());
    return out;
}

TEST_F(AppBridge, DialogsPanelsAndTheLanguageListAnswerFromTheScript) {
    Start(Environment::OffPhone);
    host::headless::ScriptedDevice& script = Host().Phone();

    // The error path's dialog.
    script.AnswerDialog(1);
    rig->app->Error(core::IOException(String(u"broken")));
    ASSERT_FALSE(script.Log().empty());
    EXPECT_EQ(script.Log().back(), "dialog:ｴﾗｰ");

    // A polled panel is finished at once and asks with the stored arguments.
    script.AnswerFep({true, "ケーキ屋"});
    TovelPlugin::StartFepPanel(core::Utf8("お店の名前"), String(u""), 2, String(u"OK"),
                               core::Utf8("戻る"), 12);
    EXPECT_TRUE(TovelPlugin::IsFepPanelFinish());
    EXPECT_EQ(script.Log().back(), "dialog:ｴﾗｰ");  // nothing asked before the result is taken
    EXPECT_EQ(Texts(TovelPlugin::GetFepPanelResult()),
              (std::vector<std::string>{"ケーキ屋", "ケーキ屋"}));
    EXPECT_EQ(script.Log().back(), "fep:お店の名前");
    script.AnswerFep({false, "x"});  // the negative button
    EXPECT_EQ(Texts(TovelPlugin::GetFepPanelResult()), (std::vector<std::string>{"<null>", "x"}));

    // The language list; the notice of new languages is seen even when cancelled.
    int seen = 0;
    PluginHooks::Get().saveNewLanguage = [&] { ++seen; };
    const JArray<String> names{core::Utf8("日本語"), String(u"English")};
    script.AnswerLanguage({1, ""});
    TovelPlugin::StartLanguagePanel(names, 0, String(u""), 0);
    EXPECT_TRUE(TovelPlugin::IsLanguagePanelFinish());
    EXPECT_EQ(Texts(TovelPlugin::GetLanguagePanelResult()), (std::vector<std::string>{"1", ""}));
    script.AnswerLanguage({-1, "packs/fr"});
    TovelPlugin::StartLanguagePanel(names, 1, String(u"packs"), 0);
    EXPECT_EQ(Texts(TovelPlugin::GetLanguagePanelResult()),
              (std::vector<std::string>{"-1", "packs/fr"}));
    script.AnswerLanguage({});
    TovelPlugin::StartLanguagePanel(names, 1, String(u""), 0);
    EXPECT_EQ(Texts(TovelPlugin::GetLanguagePanelResult()),
              (std::vector<std::string>{"<null>", ""}));
    EXPECT_EQ(seen, 3);

    // The in-game dialog switch answers -1 without asking anyone.
    const size_t asked = script.Log().size();
    Config::GUI_DIALOG = true;
    EXPECT_EQ(TovelPlugin::ShowDialog(0, String(u"t"), String(u"m"), String()), -1);
    EXPECT_EQ(script.Log().size(), asked);
}

TEST_F(AppBridge, ToastsGoToTheHostLog) {
    Start(Environment::OffPhone);
    TovelPlugin::ShowToast(core::Utf8("保存しました"), 0);
    const auto lines = Host().Phone().DebugLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "保存しました");
    EXPECT_EQ(phone.Calls(), std::vector<std::string>{});
}

using AppBridgeDeathTest = AppBridge;

TEST_F(AppBridgeDeathTest, AnUnansweredAskStopsTheTestNamingTheDialog) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Start(Environment::OffPhone);
            TovelPlugin::ShowDialog(3, core::Utf8("確認"), core::Utf8("消しますか"), String());
        },
        "unanswered message ask: title \"確認\", text \"消しますか\"");
}

}  // namespace
}  // namespace platformtest
