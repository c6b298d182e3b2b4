// What every operation answers off the phone and in the editor, with the
// phone side hearing nothing.

#include <filesystem>
#include <future>
#include <sstream>

#include "framework/platform/AdMobPlugin.h"
#include "framework/platform/PluginBase.h"
#include "framework/platform/SNSShareUtil.h"
#include "framework/ui/Ads.h"
#include "tests/framework/platform/PlatformRig.h"

namespace platformtest {
namespace {

using core::JArray;
using core::Ref;
using tovel::vanta::native::AdMobPlugin;
using tovel::vanta::native::AsyncThread;
using tovel::vanta::type::SizeF;

// The Show overloads turn each kind of answer into a short text, so that one table can hold the
// expected answers of all operations as strings.
std::string Show(int32_t v) {
    return std::to_string(v);
}
std::string Show(bool v) {
    return v ? "true" : "false";
}
// A stream drops the trailing zeros, so 0.0f shows as "0", where std::to_string would give
// "0.000000".
std::string Show(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
// A saved path as its folder and file name (the data folder differs per run).
std::string SavedIn(const String& v) {
    // Checked before the conversion, so that a path the operation set to null is told apart from a
    // real one.
    if (v.IsNull())
        return "null";
    // Keeps the last folder and the file name: a path ending in data/captures/20260101-090000.png
    // shows as "captures/20260101-090000.png".
    const std::filesystem::path p(v.ToUtf8());
    return p.parent_path().filename().string() + "/" + p.filename().string();
}
// The quotes keep three answers apart: an empty string shows as two quotes, a null one as the bare
// word null, and a string with the text null has quotes around it.
std::string Show(const String& v) {
    return v.IsNull() ? "null" : "\"" + v.ToUtf8() + "\"";
}
// Elements go through the overload for their own type, so numbers show as {0,100} and strings as
// {"ja","JP"}. A null array shows as null and an empty one as {}.
template <class T>
std::string Show(const JArray<T>& v) {
    if (v.IsNull())
        return "null";
    std::string out = "{";
    for (int32_t i = 0; i < v.size(); ++i)
        out += (i ? "," : "") + Show(v[i]);
    return out + "}";
}
// Shows only whether there is an object, because the table has no expected text for what is inside
// one.
template <class T>
std::string Show(const Ref<T>& v) {
    return v ? "object" : "null";
}
// Separates "no size" from "some size" without pinning the numbers. Both sides must be zero for
// "0x0"; with one side zero the size still counts as "sized".
std::string Show(const SizeF& v) {
    return v.Width == 0 && v.Height == 0 ? "0x0" : "sized";
}

// One operation of the table: the name shown when it fails, a call that gives its answer as text,
// and the text expected in each of the two environments.
struct Row {
    const char* op;
    // Kept as a function, so the operation does not run while the table is being built but when
    // the test reaches its row, with the host already started.
    std::function<std::string()> run;
    const char* offPhone;
    const char* editor;  // null: as off the phone
};

// For operations that answer nothing. The dash is returned only if the call comes back without
// throwing, so such a row checks that the operation can be called at all, and the phone check
// after the table covers the rest.
std::string Done(const std::function<void()>& f) {
    f();
    return "-";
}

// Builds the whole table of operations and expected answers. The rows run from top to bottom in
// one started host, so a row can see what an earlier one left behind, and some are placed after
// another for that reason or gain from it. A new operation needs an answer for off the phone, and
// a second one only if the editor differs.
std::vector<Row> Rows() {
    // The save rows capture this by value; a reference would dangle, because the functions run
    // after Rows has returned.
    const core::ByteArray png{1, 2, 3};
    return {
        {"GetParam", [] { return Show(TovelPlugin::GetParam(String(u"ADMOB_SCREEN_HEIGHT"))); },
         "\"\"", nullptr},
        {"SetParam", [] { return Done([] { TovelPlugin::SetParam(String(u"k"), String(u"v")); }); },
         "-", nullptr},
        {"LogAndroidOnly", [] { return Done([] { TovelPlugin::LogAndroidOnly(String(u"x")); }); },
         "-", nullptr},
        {"AsyncThread::CallStatic",
         [] { return Show(AsyncThread::CallStatic("tovel.android.plugin.Utility", "flow", {})); },
         "null", nullptr},
        {"PluginBase::CallStatic",
         [] {
             // Calls the bridge base directly with a class and a method that exist nowhere, so the
             // null comes from the environment and not from a lookup.
             return Show(java::native::PluginBase::CallStatic<String>("x.Y", "m", {int32_t(1)}));
         },
         "null", nullptr},
        {"GetSDK", [] { return Show(TovelPlugin::GetSDK()); }, "21", nullptr},
        {"GetRelease", [] { return Show(TovelPlugin::GetRelease()); }, "\"5.0\"", nullptr},
        {"GetReleaseNumber", [] { return Show(TovelPlugin::GetReleaseNumber()); }, "\"5.0\"",
         nullptr},
        {"IsTablet", [] { return Show(TovelPlugin::IsTablet()); }, "false", nullptr},
        {"GetSystemBarHeight", [] { return Show(TovelPlugin::GetSystemBarHeight()); }, "0",
         nullptr},
        {"GetStatusBarHeight", [] { return Show(TovelPlugin::GetStatusBarHeight()); }, "0",
         nullptr},
        {"GetStatusBarPosition", [] { return Show(TovelPlugin::GetStatusBarPosition()); }, "0",
         nullptr},
        {"GetVantaVarsion", [] { return Show(TovelPlugin::GetVantaVarsion()); }, "202410", nullptr},
        {"GetWidth", [] { return Show(TovelPlugin::GetWidth()); }, "240", nullptr},
        {"GetHeight", [] { return Show(TovelPlugin::GetHeight()); }, "300", nullptr},
        {"GetAppWidth", [] { return Show(TovelPlugin::GetAppWidth()); }, "240", nullptr},
        {"GetAppHeight", [] { return Show(TovelPlugin::GetAppHeight()); }, "300", nullptr},
        {"GetScaleRatio", [] { return Show(TovelPlugin::GetScaleRatio(240, 240)); }, "100",
         nullptr},
        {"GetPackageName", [] { return Show(TovelPlugin::GetPackageName()); }, "\"\"",
         "\"sweetshop\""},
        {"SetClockTime", [] { return Show(TovelPlugin::SetClockTime(1, 0)); }, "false", nullptr},
        {"GetClockTime",
         [] {
             // Compares the answer with the framework's own clock instead of showing it, so that
             // the expected text need not contain a time.
             return Show(TovelPlugin::GetClockTime() == java::lang::JSystem::CurrentTimeMillis());
         },
         "true", nullptr},
        {"GetBatteryInfo", [] { return Show(TovelPlugin::GetBatteryInfo()); }, "{0,100}", nullptr},
        {"Vibrator", [] { return Done([] {
                              TovelPlugin::Vibrator(JArray<int64_t>{0, 40});
                          }); },
         "-", nullptr},
        {"SupportsDepth24", [] { return Show(TovelPlugin::SupportsDepth24()); }, "true", nullptr},
        {"IsWeakDrawDevice", [] { return Show(TovelPlugin::IsWeakDrawDevice()); }, "false",
         nullptr},
        {"IsTapjoyRestriction", [] { return Show(TovelPlugin::IsTapjoyRestriction()); }, "false",
         nullptr},
        {"Get_iOSVersionF", [] { return Show(TovelPlugin::Get_iOSVersionF()); }, "0", nullptr},
        {"Get_iOSVersionS", [] { return Show(TovelPlugin::Get_iOSVersionS()); }, "\"Unknown\"",
         nullptr},
        {"StartFepPanel",
         [] {
             return Done([] {
                 // The fourth and fifth arguments are null strings, which the call has to accept
                 // without throwing.
                 TovelPlugin::StartFepPanel(String(u"t"), String(u"x"), 0, String(), String(), 9);
             });
         },
         "-", nullptr},
        {"IsFepPanelFinish", [] { return Show(TovelPlugin::IsFepPanelFinish()); }, "true", nullptr},
        {"IsLanguagePanelFinish", [] { return Show(TovelPlugin::IsLanguagePanelFinish()); }, "true",
         nullptr},
        {"GetLanguagePanelResult", [] { return Show(TovelPlugin::GetLanguagePanelResult()); },
         "null", nullptr},
        {"isEndInputPanel", [] { return Show(TovelPlugin::isEndInputPanel()); }, "true", nullptr},
        {"getResultInputPanel", [] { return Show(TovelPlugin::getResultInputPanel()); }, "null",
         nullptr},
        {"PutPreference",
         [] {
             // The GetPreference row further down asks for the same key and expects null, so this
             // write must leave nothing behind when there is no phone.
             return Done([] { TovelPlugin::PutPreference(String(u"0000"), core::ByteArray{1}); });
         },
         "-", nullptr},
        {"GetPreference", [] { return Show(TovelPlugin::GetPreference(String(u"0000")).IsNull()); },
         "true", nullptr},
        {"RemovePreference",
         [] { return Done([] { TovelPlugin::RemovePreference(String(u"0000")); }); }, "-", nullptr},
        {"GetPreferenceKeys", [] { return Show(TovelPlugin::GetPreferenceKeys()); }, "{}", nullptr},
        {"SaveToSd",
         [png] {
             // Starts as "x" so that an untouched path is noticed. In the editor the operation
             // must set it to null even though it fails; if it left the path alone, the row would
             // show "false /x".
             String save(u"x");
             const bool ok = TovelPlugin::SaveToSd(String(u"png"), png, save);
             // Shows the result and the path together, since off the phone the save succeeds into
             // a local folder while in the editor it is refused.
             return Show(ok) + " " + SavedIn(save);
         },
         "true captures/20260101-090000.png", "false null"},
        {"SaveToTmpCaptureDirectory",
         [png] {
             // The same probe as in SaveToSd, but the file goes into the folder "capture" instead
             // of "captures".
             String save(u"x");
             const bool ok = TovelPlugin::SaveToTmpCaptureDirectory(String(u"png"), png, save);
             return Show(ok) + " " + SavedIn(save);
         },
         "true capture/20260101-090000.png", "false null"},
        {"DeleteTmpCaptureDirectory", [] { return Done(TovelPlugin::DeleteTmpCaptureDirectory); },
         "-", nullptr},
        {"FileExists", [] { return Show(TovelPlugin::FileExists(String(u"/nonexistent/x"))); },
         "false", nullptr},
        {"ReadFile", [] { return Show(TovelPlugin::ReadFile(String(u"/nonexistent/x")).IsNull()); },
         "true", nullptr},
        {"MakeFontTexture",
         [] { return Show(TovelPlugin::MakeFontTexture(String(u"あ"), int32_t(0xFF000000), 16)); },
         "null", "object"},
        {"MakeFontTextureBold",
         [] {
             // Font textures are one of the few answers the editor does give: an object there,
             // null off the phone.
             return Show(
                 TovelPlugin::MakeFontTextureBold(String(u"あ"), int32_t(0xFFFFFFFF), 16, 2, 8));
         },
         "null", "object"},
        {"GetFontTextureSize",
         [] { return Show(TovelPlugin::GetFontTextureSize(String(u"あい"), 16)); }, "0x0", "sized"},
        {"CreateAdMobView",
         [] {
             // The view has to be asked for before AdSize is read, because the size shown is the 4
             // passed in here. It is kept although no view is made.
             const auto view = AdMobPlugin::CreateAdMobView(4, String(u"unit"), 1);
             return Show(view) + " size " + Show(AdMobPlugin::AdSize());
         },
         "null size 4", nullptr},
        {"AdMobPlugin::Start", [] { return Done([] { AdMobPlugin::Start(Handle("v")); }); }, "-",
         nullptr},
        {"IsStart", [] { return Show(AdMobPlugin::IsStart(Handle("v"))); }, "false", nullptr},
        {"IsLoad", [] { return Show(AdMobPlugin::IsLoad(Handle("v"))); }, "false", nullptr},
        {"RemoveAdMobView",
         [] {
             // A local copy of the handle, because the call changes its argument: the row shows
             // the caller's variable afterwards, and it must be null.
             auto view = Handle("v");
             AdMobPlugin::RemoveAdMobView(view);
             return Show(view);
         },
         "null", nullptr},
        {"LoadInterstitialAd", [] { return Show(AdMobPlugin::LoadInterstitialAd(String(u"u"))); },
         "null", nullptr},
        {"GetInterstitialAdState",
         [] { return Show(AdMobPlugin::GetInterstitialAdState(Handle("i"))); }, "-1", nullptr},
        {"ShowInterstitialAd",
         [] { return Done([] { AdMobPlugin::ShowInterstitialAd(Handle("i")); }); }, "-", nullptr},
        // notifications, push token, permissions
        {"SendNotification",
         [] { return Done([] { TovelPlugin::SendNotification(0, String(u"t"), String(u"o")); }); },
         "-", nullptr},
        {"CancelNotifications",
         [] { return Done([] { TovelPlugin::CancelNotifications(true, true); }); }, "-", nullptr},
        {"GetGCMRegistrationId", [] { return Show(TovelPlugin::GetGCMRegistrationId()); }, "null",
         nullptr},
        {"SetGCMRegistrationId",
         [] { return Done([] { TovelPlugin::SetGCMRegistrationId(String(u"t")); }); }, "-",
         nullptr},
        {"GetNotificationData", [] { return Show(TovelPlugin::GetNotificationData()); }, "{}",
         nullptr},
        {"RemoveNotificationData", [] { return Done(TovelPlugin::RemoveNotificationData); }, "-",
         nullptr},
        {"SetNotificationFilter",
         [] { return Done([] { TovelPlugin::SetNotificationFilter(3); }); }, "-", nullptr},
        {"GetNotificationFilter", [] { return Show(TovelPlugin::GetNotificationFilter()); }, "0",
         nullptr},
        {"SetNotificationBackground",
         [] { return Done([] { TovelPlugin::SetNotificationBackground(true); }); }, "-", nullptr},
        {"RequestPermission2",
         [] { return Done([] { TovelPlugin::RequestPermission2(String(u"p.CAMERA")); }); }, "-",
         nullptr},
        {"HasPermission", [] { return Show(TovelPlugin::HasPermission(String(u"p.CAMERA"))); },
         "true", nullptr},
        {"CheckPermissionConfirmAfter",
         [] { return Show(TovelPlugin::CheckPermissionConfirmAfter(String(u"p.CAMERA"))); },
         "false", nullptr},
        {"ShowDetailsSettings", [] { return Done(TovelPlugin::ShowDetailsSettings); }, "-",
         nullptr},
        {"jumpNotificationSettings", [] { return Done(TovelPlugin::jumpNotificationSettings); },
         "-", nullptr},
        {"CheckNotification", [] { return Show(TovelPlugin::CheckNotification()); }, "true",
         nullptr},
        {"CheckPlayServices", [] { return Show(TovelPlugin::CheckPlayServices()); }, "false",
         nullptr},
        {"IsPB", [] { return Show(TovelPlugin::IsPB()); }, "0", nullptr},
        {"LaunchSetting", [] { return Done(TovelPlugin::LaunchSetting); }, "-", nullptr},
        {"QuestionDialog_PushNotify", [] { return Done(TovelPlugin::QuestionDialog_PushNotify); },
         "-", nullptr},
        // identity, cut-out, launch
        {"IsOwner", [] { return Show(TovelPlugin::IsOwner()); }, "true", nullptr},
        {"GetSerialNumberForUser",
         [] { return Show(int32_t(TovelPlugin::GetSerialNumberForUser())); }, "0", nullptr},
        {"GetModel", [] { return Show(TovelPlugin::GetModel()); }, "\"Android\"", "\"Editor\""},
        {"IsBezelless", [] { return Show(TovelPlugin::IsBezelless()); }, "false", nullptr},
        {"GetSafeArea", [] { return Show(TovelPlugin::GetSafeArea(true)); }, "null", nullptr},
        {"GetSensorHousing", [] { return Show(int32_t(TovelPlugin::GetSensorHousing())); }, "0",
         nullptr},
        {"StartAdvertisingId", [] { return Done(TovelPlugin::StartAdvertisingId); }, "-", nullptr},
        {"CheckAdvertisingId", [] { return Show(TovelPlugin::CheckAdvertisingId()); }, "0",
         nullptr},
        // not the computer's name in the editor either
        {"GetAdvertisingId", [] { return Show(TovelPlugin::GetAdvertisingId()); }, "\"\"", nullptr},
        {"GetLaunchArguments", [] { return Show(TovelPlugin::GetLaunchArguments()); }, "\"\"",
         nullptr},
        {"ResetResolution", [] { return Done(TovelPlugin::ResetResolution); }, "-", nullptr},
        {"GetLanguageCode", [] { return Show(TovelPlugin::GetLanguageCode(true)); },
         "{\"ja\",\"JP\"}", nullptr},
        {"LaunchApplication",
         [] {
             // The null second argument must be accepted, and the answer false tells the caller
             // that nothing was started.
             return Show(TovelPlugin::LaunchApplication(String(u"com.example"), String(), true));
         },
         "false", nullptr},
        {"CopySaveDirectory",
         [] { return Show(TovelPlugin::CopySaveDirectory(String(u"a"), String(u"b"))); }, "0",
         nullptr},
        {"ExistsSaveDirectory",
         [] { return Show(TovelPlugin::ExistsSaveDirectory(String(u"no-such-folder"))); }, "false",
         nullptr},
        {"GetRegionIndex", [] { return Show(TovelPlugin::GetRegionIndex()); }, "0", nullptr},
        {"GetRegionName", [] { return Show(TovelPlugin::GetRegionName()); }, "\"jp\"", nullptr},
        {"SetWindowTitle", [] { return Done([] { TovelPlugin::SetWindowTitle(String(u"t")); }); },
         "-", nullptr},
        {"BackupCreate", [] { return Done(TovelPlugin::BackupCreate); }, "-", nullptr},
        {"BackupExists", [] { return Show(TovelPlugin::BackupExists()); }, "false", nullptr},
        {"BackupRestore", [] { return Show(TovelPlugin::BackupRestore()); }, "false", nullptr},
        {"iCloudLoadingCount", [] { return Show(TovelPlugin::iCloudLoadingCount()); }, "0",
         nullptr},
        {"iCloudCheckUpdateSync", [] { return Show(TovelPlugin::iCloudCheckUpdateSync()); },
         "false", nullptr},
        {"IsEndArcadeSplash", [] { return Show(TovelPlugin::IsEndArcadeSplash()); }, "true",
         nullptr},
        // other apps
        {"IsInstalledApplication",
         [] { return Show(TovelPlugin::IsInstalledApplication(String(u"com.example"))); }, "false",
         nullptr},
        {"GetInstallReferrer", [] { return Show(TovelPlugin::GetInstallReferrer(String())); },
         "null", nullptr},
        {"LaunchBonusFlow", [] { return Show(TovelPlugin::LaunchBonusFlow(String(u"d"), 1)); },
         "{\"-2\",\"\",null}", nullptr},
        {"CreateLobiIntent", [] { return Show(TovelPlugin::CreateLobiIntent(String(u"d"), 0, 0)); },
         "null", nullptr},
        // the guide page instead, through the browser
        {"LaunchLobi", [] { return Done([] { TovelPlugin::LaunchLobi(String(u"d"), 0, 0); }); },
         "-", nullptr},
        {"CloseTovelClub", [] { return Show(TovelPlugin::CloseTovelClub()); }, "false", "true"},
        {"InstalledApplicationList", [] { return Show(TovelPlugin::InstalledApplicationList()); },
         "null", nullptr},
        {"jumpStore", [] { return Done([] { TovelPlugin::jumpStore(String(u"id")); }); }, "-",
         nullptr},
        {"JumpStore", [] { return Done([] { TovelPlugin::JumpStore(1); }); }, "-", nullptr},
        {"jumpStoreQuillmere", [] { return Done(TovelPlugin::jumpStoreQuillmere); }, "-", nullptr},
        // sharing and trophies
        {"ShowShareChooser",
         [] {
             return Done([] {
                 // The image path need not exist, since without the phone the call just has to
                 // return.
                 TovelPlugin::ShowShareChooser(String(u"Hi"), String(u"u"), String(u"/x.png"));
             });
         },
         "-", nullptr},
        {"ShareText",
         [] {
             return Done([] {
                 tovel::vanta::native::SNSShareUtil::ShareText(String(u"Hi"), String(u"u"));
             });
         },
         "-", nullptr},
        {"TrophyUnlock", [] { return Done([] { TovelPlugin::TrophyUnlock(1); }); }, "-", nullptr},
        {"TrophyIsUnlock", [] { return Show(TovelPlugin::TrophyIsUnlock(1)); }, "false", nullptr},
        // banner and interstitial ads
        {"AdMobView::Create",
         [] { return Show(tovel::vanta::native::AdMobView::Create(4, String(u"unit"), 1)); },
         "null", nullptr},
        {"AdMobView::GetAdHeight",
         [] { return Show(tovel::vanta::native::AdMobView::GetAdHeight()); }, "0", nullptr},
        {"InterstitialAd",
         [] {
             // Takes one ad object through its whole life where no ad can load: the load answers
             // false, the state is -1, showing does nothing, and disposing must still work.
             tovel::vanta::native::InterstitialAd ad;
             ad.SetAdUnitId(String(u"unit"));
             const bool loaded = ad.Load();
             // The state is shown as its number, so it can be compared with the -1 of the
             // GetInterstitialAdState row above.
             const auto state = int32_t(ad.GetState());
             // The countdown setting is static and so outlives this object; it is switched on
             // again below, so that it does not stay off for the rows and tests that follow.
             tovel::vanta::native::InterstitialAd::SetEnabledCountDown(false);
             ad.Show();  // nothing to show: returns at once
             // Asked again after Show, so the row would notice if showing had changed whether an
             // ad counts as loaded.
             const bool isLoaded = ad.IsLoaded();
             ad.Dispose();
             tovel::vanta::native::InterstitialAd::SetEnabledCountDown(true);
             // Built from values taken before Dispose, so the disposed object is not asked again.
             return Show(loaded) + " " + Show(state) + " " + Show(isLoaded);
         },
         "false -1 false", nullptr},
    };
}

// Runs the table once for each environment, with the environment as the test's parameter.
class Defaults : public AppBridge, public ::testing::WithParamInterface<Environment> {};

// Runs each row in turn and compares its text. EXPECT rather than ASSERT lets the rest of the
// table run after a mismatch, so one pass reports all the rows that differ.
TEST_P(Defaults, EveryOperationAnswersWithoutThePhone) {
    // This GetParam is the test parameter, not the plug-in operation of the same name in the first
    // row of the table.
    Start(GetParam());
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.op);
        // The editor's text is used only in the editor and only if the row has one. GetPackageName
        // expects an empty string off the phone and "sweetshop" in the editor, whereas GetSDK has
        // no second text and expects 21 in both.
        const char* want =
            GetParam() == Environment::Editor && row.editor ? row.editor : row.offPhone;
        EXPECT_EQ(row.run(), want);
    }
    // Checked once after all rows, so it holds for the table as a whole: a single operation that
    // reached the phone would show here by the name of its call.
    EXPECT_EQ(phone.Calls(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(OffThePhoneAndInTheEditor, Defaults,
                         ::testing::Values(Environment::OffPhone, Environment::Editor),
                         [](const auto& info) {
                             // Gives the instances readable names, so a failure ends in "Editor"
                             // or "OffPhone" instead of an index.
                             return info.param == Environment::Editor ? "Editor" : "OffPhone";
                         });

// A worker's call returns although the UI thread runs no task pass meanwhile.
TEST_F(AppBridge, InterstitialCallsQueueNothingOffThePhone) {
    Start(Environment::OffPhone);
    // The calls are made on a worker because that is where a bridge call would be queued and
    // waited for. On the UI thread it would run at once, and the difference would not show.
    auto worker = std::async(std::launch::async, [] {
        auto request = AdMobPlugin::LoadInterstitialAd(String(u"unit"));
        const int32_t state = AdMobPlugin::GetInterstitialAdState(Handle("i"));
        AdMobPlugin::ShowInterstitialAd(Handle("i"));
        // The same answers as in the table's rows: no request object and the state -1.
        return !request && state == -1;
    });
    // This thread runs no frames while it waits, so a queued call could not be answered and the
    // wait would end in a timeout. The ten seconds are just an upper limit; normally the worker is
    // done at once.
    ASSERT_EQ(worker.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(worker.get());
}

}  // namespace
}  // namespace platformtest
