#pragma once
// The static facade of the phone-side plug-in.
//
// Every operation follows UiCall's rule and keeps its answer off the phone
// here, beside the phone-side call it stands for. The phone side is reached
// only in the Phone environment (core::PlatformEnvironment); the editor has a
// few desktop substitutes; off the phone the host answers where a real
// answer is needed (screen, version text, log, clock, files, dialogs).
//
// Cached values live in atomics with a "not asked" state, so that two threads
// asking at once only repeat the question; the scale-ratio fields change
// together under one lock, never held across a call.

#include <cstdint>
#include <functional>

#include "framework/core/Dir.h"
#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/PhoneSide.h"
#include "framework/core/Size.h"
#include "framework/core/String.h"
#include "framework/platform/SqlRecord.h"

namespace tovel::vanta::ui {
class IApplication;
class Bundle;
}  // namespace tovel::vanta::ui

namespace tovel::vanta::native {

// What the facade needs of subsystems above it or not built yet; each has a
// plain default and is replaced by its owner.
struct PluginHooks {
    // Language::SaveNewLanguage: marks the new-language notice seen. Default nothing.
    std::function<void()> saveNewLanguage;
    // Language::GetLanguageCode: default "ja".
    std::function<core::String()> languageCode;
    // AdMobView::GetAdHeight, the banner's height in pixels: default 0.
    std::function<int32_t()> adHeight;
    // Image::CreateImage of format ARGB32 with the pixels (rows bottom-up, one
    // 0xAARRGGBB value each), written and applied: default a FontPicture.
    std::function<core::Ref<core::Object>(int32_t width, int32_t height,
                                          const core::JArray<int32_t>& pixels)>
        makeImage;
    // The in-game language picker (Config.FORM_LANGUAGESELECT): shows it, and
    // takes its results (two nulls when none is shown). Defaults: nothing
    // shows, two nulls.
    std::function<void(const core::JArray<core::String>& languages, int32_t index,
                       const core::String& customPackLocation)>
        startLanguageForm;
    std::function<core::JArray<core::String>()> takeLanguageFormResults;
    // TovelBase::SConnect: a request to another host than the service's,
    // on the calling thread. Default: InvalidOperationException (no server
    // service to send it).
    std::function<core::ByteArray(const core::String& host, const core::String& cgi,
                                  const core::ByteArray& send)>
        serverConnect;

    static PluginHooks& Get();
    static void Reset();

    // The answers off the phone until the banner view and the image layer
    // give their own: the strip the host keeps for a banner, and a
    // FontPicture of the pixels.
    static int32_t HostBannerHeight();
    static core::Ref<core::Object> MakeFontPicture(int32_t width, int32_t height,
                                                   const core::JArray<int32_t>& pixels);
};

// The picture a font texture becomes until the image layer supplies its own.
class FontPicture final : public core::Object {
  public:
    static constexpr int32_t FORMAT_ARGB32 = 5;
    FontPicture(int32_t width, int32_t height, core::JArray<float> rgba)
        : width_(width), height_(height), rgba_(std::move(rgba)) {}
    int32_t Width() const noexcept { return width_; }
    int32_t Height() const noexcept { return height_; }
    int32_t Format() const noexcept { return FORMAT_ARGB32; }
    // Channels of the pixel at (x, y), y counted from the bottom row; each in 0..1.
    float R(int32_t x, int32_t y) const { return rgba_[Index(x, y)]; }
    float G(int32_t x, int32_t y) const { return rgba_[Index(x, y) + 1]; }
    float B(int32_t x, int32_t y) const { return rgba_[Index(x, y) + 2]; }
    float A(int32_t x, int32_t y) const { return rgba_[Index(x, y) + 3]; }

  private:
    int32_t Index(int32_t x, int32_t y) const { return (y * width_ + x) * 4; }
    int32_t width_, height_;
    core::JArray<float> rgba_;
};

class TovelPlugin {
  public:
    TovelPlugin() = delete;

    static constexpr int32_t INPUT_IDOK = 1;
    static constexpr int32_t INPUT_IDCANCEL = 2;

    // Phone-side classes.
    static constexpr const char* CONFIG_CLASS = "tovel.android.plugin.Config";
    static constexpr const char* UTILITY_CLASS = "tovel.android.plugin.Utility";
    static constexpr const char* VERSION_CLASS = "android.os.Build$VERSION";
    static constexpr const char* GLES20_CLASS = "android.opengl.GLES20";

    // Routes the shell's plug-in link and the core library's plug-in hooks here.
    static void InstallHooks();
    // Forgets every cached answer, the stored application, the stored panel
    // arguments, the editor's notch side and the companion app's ids (tests).
    static void ResetForTest();

    // ---- start, parameters, log ----
    static void Init(int32_t language, bool log);
    static void Finish();
    static void SetParam(const core::String& key, const core::String& value);
    static core::String GetParam(const core::String& key);
    // The log line only on the phone and only with Config.PRINT.
    static void LogAndroidOnly(const core::String& text);

    // ---- device and screen ----
    static int32_t GetSDK();
    static core::String GetRelease();
    // The release with everything but digits and dots removed; "7.0" when none is left.
    static core::String GetReleaseNumber();
    static bool IsTablet();
    static int32_t GetSystemBarHeight();
    static int32_t GetStatusBarHeight();
    // The digits of the engine's version text up to its first other character,
    // dots skipped (6.1.12a7 gives 6112); FormatException for a leading letter.
    static int32_t GetVantaVarsion();
    static int32_t GetStatusBarPosition();
    static void Fullscreen(bool enable);
    static bool IsFullscreen();
    static int32_t GetWidth();
    static int32_t GetHeight();
    static int32_t GetAppWidth();
    static int32_t GetAppHeight();
    static void UpdateAppSize();
    static void ResetAppSize();
    // Forgets the app size and the status-bar height after a resolution change.
    static void ResetResolution();
    static float GetScaleRatio(int32_t width, int32_t height);
    static core::String GetPackageName();
    static bool SetClockTime(int64_t time, int32_t precision);
    static int64_t GetClockTime();
    // {charging state (2 charging), level}.
    static core::JArray<int32_t> GetBatteryInfo();
    static void Vibrator(const core::JArray<int64_t>& pattern);
    static bool SupportsDepth24();
    static bool IsWeakDrawDevice() { return false; }
    static bool IsWeakDrawDevice(const core::JArray<core::String>& /*devNG*/) { return false; }
    static bool IsTapjoyRestriction() { return false; }
    static float Get_iOSVersionF() { return 0.0f; }
    static core::String Get_iOSVersionS() { return core::String(u"Unknown"); }

    // ---- dialogs, text input, language panel, toast ----
    static int32_t ShowDialog(int32_t type, const core::String& title, const core::String& msg,
                              const core::String& buttons);
    static core::String ImeOnBlock(const core::String& text, int32_t displayMode,
                                   int32_t inputMode);
    // {text, or null for the negative button; text}.
    static core::JArray<core::String> ShowFepPanel(const core::String& title,
                                                   const core::String& text, int32_t mode,
                                                   const core::String& positive,
                                                   const core::String& negative, int32_t maxLength);
    static void StartFepPanel(const core::String& title, const core::String& text, int32_t mode,
                              const core::String& positive, const core::String& negative,
                              int32_t maxLength);
    static bool IsFepPanelFinish();
    static core::JArray<core::String> GetFepPanelResult();
    static void StartLanguagePanel(const core::JArray<core::String>& languages, int32_t index,
                                   const core::String& customPackLocation, int32_t mode);
    static bool IsLanguagePanelFinish();
    // {choice, or null when none; text}.
    static core::JArray<core::String> GetLanguagePanelResult();
    static void ShowToast(const core::String& text, int32_t duration);
    static void startInputPanel(const core::String&, const core::String&, int32_t) {}
    static bool isEndInputPanel() { return true; }
    static core::String getResultInputPanel() { return core::String(); }

    // ---- preferences, files, captures ----
    static void PutPreference(const core::String& key, const core::ByteArray& data);
    static core::ByteArray GetPreference(const core::String& key);
    static void RemovePreference(const core::String& key);
    static core::JArray<core::String> GetPreferenceKeys();
    static bool SaveToSd(const core::String& file, const core::ByteArray& data, core::String& save);
    static bool SaveToSd(const core::String& file, const core::ByteArray& data);
    static bool SaveToTmpCaptureDirectory(const core::String& file, const core::ByteArray& data,
                                          core::String& save);
    static void DeleteTmpCaptureDirectory();
    static bool FileExists(const core::String& path);
    static core::ByteArray ReadFile(const core::String& path);
    // The name a capture is saved under at the current time: a name without
    // "." is an extension; every "{date}" becomes yyyyMMdd-HHmmss.
    static core::String DatedName(const core::String& file);

    // ---- font textures ----
    static core::Ref<core::Object> MakeFontTexture(const core::String& text, int32_t color,
                                                   int32_t size);
    static core::Ref<core::Object> MakeFontTextureBold(const core::String& text, int32_t color,
                                                       int32_t size, int32_t outlineWidth,
                                                       int32_t ourlineQuality);
    // {0, 0} when nothing answers.
    static tovel::vanta::type::SizeF GetFontTextureSize(const core::String& text, int32_t size);
    // Picture bytes (big-endian width, height, then 0xAARRGGBB pixels from the
    // top row) into an image; null for null or empty bytes, EOFException when
    // the bytes are fewer than promised, ArgumentException for a negative size.
    static core::Ref<core::Object> MakeFontTexture(const core::ByteArray& data);
    // Size bytes (two big-endian floats) into a size; EOFException when short.
    static tovel::vanta::type::SizeF ReadFontTextureSize(const core::ByteArray& data);

    // ---- other apps ----
    // False off the phone.
    static bool IsInstalledApplication(const core::String& packageName);
    // The store's referrer text, or the value of its pair named key (null
    // key: the whole text); null off the phone and when nothing matches.
    static core::String GetInstallReferrer(const core::String& key);
    // The value of the first name=value pair, joined by "&", whose name less
    // its blanks is key; a piece without "=" runs into the next name.
    static core::String ReferrerValue(const core::String& referrer, const core::String& key);
    // {response code, message, bonus information or null}, always three;
    // {"-2", "", null} off the phone. Holds the UI thread until the phone's
    // flow has ended.
    static core::JArray<core::String> LaunchBonusFlow(const core::String& data,
                                                      int32_t requestCode);
    // Starts the companion app's chat; its guide page in the browser off the
    // phone and when no activity answers.
    static void LaunchLobi(const core::String& data, int32_t type, int32_t number);
    // The chat intent (null off the phone); the caller releases it.
    static core::Ref<core::JavaObject> CreateLobiIntent(const core::String& data, int32_t type,
                                                        int32_t number);
    static bool CloseTovelClub();
    static core::String InstalledApplicationList();
    static void jumpStore(const core::String& /*ID*/) {}
    static void JumpStore(int64_t /*appID*/) {}
    static void jumpStoreQuillmere() {}

    // ---- notifications, push token, permissions ----
    // Due delay ms after the queued call runs on the UI thread.
    static void SendNotification(int64_t delay, const core::String& text,
                                 const core::String& option);
    // Queues nothing when both flags are false.
    static void CancelNotifications(bool notify, bool ararm);
    // Null when the plug-in holds none.
    static core::String GetGCMRegistrationId();
    static void SetGCMRegistrationId(const core::String& regId);
    // Never null; off the phone one shared empty array.
    static core::JArray<core::String> GetNotificationData();
    static void RemoveNotificationData();
    static void SetNotificationFilter(int32_t filterLevel);
    static int32_t GetNotificationFilter();
    static void SetNotificationBackground(bool enable);
    // A null or empty name never reaches the phone: ignored, granted, not
    // asked again after a refusal.
    static void RequestPermission2(const core::String& permissionName);
    static bool HasPermission(const core::String& permissionName);
    static bool CheckPermissionConfirmAfter(const core::String& permissionName);
    static void ShowDetailsSettings();
    static void jumpNotificationSettings() {}
    static bool CheckNotification() { return true; }
    static bool CheckPlayServices();
    static int32_t IsPB() { return 0; }
    // The application's own request, with no message and no result handler.
    static void RequestPermission(const core::String& permissionName, bool changeReboot);
    static void LaunchSetting();
    static void QuestionDialog_PushNotify() {}

    // ---- device identity, screen cut-out, launch ----
    static constexpr int32_t SAFEAREA_LEFT = 0;
    static constexpr int32_t SAFEAREA_TOP = 1;
    static constexpr int32_t SAFEAREA_RIGHT = 2;
    static constexpr int32_t SAFEAREA_BOTTOM = 3;
    static constexpr int32_t SAFEAREA_MAX = 4;
    // The engine host's player class, holder of the current activity.
    static constexpr const char* PLAYER_CLASS = "tovel.android.host.Player";

    // True off the phone; else whether the user's serial number is 0.
    static bool IsOwner();
    // 0 off the phone and at API level 16 or lower.
    static int64_t GetSerialNumberForUser();
    // "Editor", "Android" off the phone, else the phone's model at every call.
    static core::String GetModel();
    static bool IsBezelless();
    // {left, top, right, bottom}, a new array each call; null without a
    // cut-out. The argument has no effect.
    static core::JArray<int32_t> GetSafeArea(bool asymmetrical);
    static tovel::vanta::type::Alignment GetSensorHousing();
    // The editor's notch side in landscape, flipped by the surface manager.
    static tovel::vanta::type::Alignment SensorHousingAlignment();
    static void SetSensorHousingAlignment(tovel::vanta::type::Alignment side);
    static void StartAdvertisingId();
    // 0 and 1: the fetch has ended.
    static int32_t CheckAdvertisingId();
    static core::String GetAdvertisingId();
    static core::String GetLaunchArguments();

    static core::JArray<core::String> GetLanguageCode(bool reCheck);
    static bool LaunchApplication(const core::String& pkg, const core::String& args,
                                  bool notInstalledMarket);
    static int32_t CopySaveDirectory(const core::String& /*src*/, const core::String& /*dst*/) {
        return 0;
    }
    static bool ExistsSaveDirectory(const core::String& dirName);
    // Replaces dst by a copy of the folder src; nothing when src is no folder.
    static void CopyDirectory(const core::String& src, const core::String& dst);
    static int32_t GetRegionIndex() { return 0; }
    static core::String GetRegionName();
    static void SetWindowTitle(const core::String& /*title*/) {}
    static void BackupCreate() {}
    static bool BackupExists() { return false; }
    static bool BackupRestore() { return false; }

    // ---- sharing ----
    // The phone's share chooser for the text (a TAB and the url after it when
    // there is one) and the picture file, if any; nothing off the phone.
    static void ShowShareChooser(const core::String& text, const core::String& url,
                                 const core::String& imagePath);

    // ---- other platforms' trophies, cloud saves and splash: none here ----
    static void TrophyInitialise() {}
    static void TrophyTerminate() {}
    static void TrophyUnlock(int32_t /*trophyId*/) {}
    static bool TrophyIsUnlock(int32_t /*trophyId*/) { return false; }
    static void iCloudLoadStart(const core::String& /*key*/) {}
    static void iCloudLoadEnded() {}
    static void iCloudSave(const core::String& /*key*/, const core::ByteArray& /*dat*/) {}
    static int32_t iCloudLoadingCount() { return 0; }
    static bool iCloudCheckUpdateSync() { return false; }
    static void StartArcadeSplash() {}
    static bool IsEndArcadeSplash() { return true; }

    // ---- intents, result records, the SQL store and cloud data ----
    // Off the phone: no intent (false, nulls), nothing sent, no rows.
    static bool HasIntent();
    static core::String GetIntentAction();
    static core::String GetIntentPackage();
    static core::String GetIntentScheme();
    static core::Ref<tovel::vanta::ui::Bundle> GetIntentExtras();
    static void setEmptyIntent();
    using Extras = std::vector<std::pair<core::String, core::String>>;
    static void SetResult(int32_t resultCode, const Extras& extras);
    // key = "value" pairs, quotation marks escaped, joined by " , ".
    static core::String ResultExtrasText(const Extras& extras);
    static core::ByteArray PackRecords(const SqlRecord& record) { return record.Pack(); }
    static void InsertSQL(const core::String& table, const SqlRecord& record);
    static void UpdateSQL(const core::String& table, const SqlRecord& record,
                          const core::String& where, const core::JArray<core::String>& whereArgs);
    static void DeleteSQL(const core::String& table, const core::String& where,
                          const core::JArray<core::String>& whereArgs);
    // Asks for the column before the where text's first "=" (none for a null
    // where; ArgumentException for a where without "="); true for any reply.
    static bool ExistsSQL(const core::String& table, const core::String& where);
    static std::optional<std::vector<SqlRecord>> SelectSQL(const core::String& table,
                                                           const core::String& get,
                                                           const core::String& where);
    static bool IsInstalledTovelClub();
    // The companion app's account name; null without the app or its table.
    // InvalidOperationException for a table without a readable first row.
    static core::String GetAccount();
    // The account's cloud data on the makers' host (a setting): null without
    // an account, without a host, or for an empty reply. The request runs
    // on the calling thread, meant for a worker.
    static core::ByteArray GetCloudData();
    static void SetCloudData(const core::ByteArray& data);
    // The request path of a mode for an account, the account URL-encoded.
    static core::String CloudDataPath(const char16_t* mode, const core::String& account);

    // ---- for the other facades ----
    // A static method of the plug-in's utility class, on the phone side.
    static core::JValue CallUtility(const char* method, std::initializer_list<core::JValue> args);
    // Resolution-scale conversion of a phone answer in native pixels.
    static int32_t ToRenderPixels(int32_t nativePixels);
};

}  // namespace tovel::vanta::native
