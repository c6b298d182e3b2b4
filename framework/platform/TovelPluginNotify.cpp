// Notifications, the push token and permissions.

#include "framework/app/IApplication.h"
#include "framework/core/JSystem.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/platform/UiCall.h"

namespace tovel::vanta::native {

using core::JArray;
using core::JValueAs;
using core::PlatformEnvironment;
using core::String;

namespace {

bool OnPhone() {
    return PlatformEnvironment::OnPhone();
}

}  // namespace

void TovelPlugin::SendNotification(int64_t delay, const String& text, const String& option) {
    UiCall::Run("SendNotification", [delay, text, option] {
        if (OnPhone())
            CallUtility("sendNotification",
                        {java::lang::JSystem::CurrentTimeMillis() + delay, text, option});
    });
}

void TovelPlugin::CancelNotifications(bool notify, bool ararm) {
    if (!notify && !ararm)
        return;
    UiCall::Run("CancelNotifications", [notify, ararm] {
        if (OnPhone())
            CallUtility("cancelNotifications", {notify, ararm});
    });
}

String TovelPlugin::GetGCMRegistrationId() {
    return UiCall::Run("GetGCMRegistrationId", [] {
        return OnPhone() ? JValueAs<String>(CallUtility("getGCMRegistrationId", {})) : String();
    });
}

void TovelPlugin::SetGCMRegistrationId(const String& regId) {
    UiCall::Run("SetGCMRegistrationId", [regId] {
        if (OnPhone())
            CallUtility("setGCMRegistrationId", {regId});
    });
}

JArray<String> TovelPlugin::GetNotificationData() {
    // Asked every frame by the notification manager: off the phone one array
    // for all, and no trip to the UI thread.
    static const JArray<String> none(0);
    if (!OnPhone())
        return none;
    return UiCall::Run("GetNotificationData", [] {
        JArray<String> data = JValueAs<JArray<String>>(CallUtility("getNotificationData", {}));
        return data.IsNull() ? none : data;
    });
}

void TovelPlugin::RemoveNotificationData() {
    UiCall::Run("RemoveNotificationData", [] {
        if (OnPhone())
            CallUtility("removeNotificationData", {});
    });
}

void TovelPlugin::SetNotificationFilter(int32_t filterLevel) {
    UiCall::Run("SetNotificationFilter", [filterLevel] {
        if (OnPhone())
            CallUtility("setNotificationFilter", {filterLevel});
    });
}

int32_t TovelPlugin::GetNotificationFilter() {
    return UiCall::Run("GetNotificationFilter", [] {
        return OnPhone() ? JValueAs<int32_t>(CallUtility("getNotificationFilter", {})) : 0;
    });
}

void TovelPlugin::SetNotificationBackground(bool enable) {
    UiCall::Run("SetNotificationBackground", [enable] {
        if (OnPhone())
            CallUtility("setNotificationBackground", {enable});
    });
}

void TovelPlugin::RequestPermission2(const String& permissionName) {
    if (String::IsNullOrEmpty(permissionName))
        return;
    UiCall::Run("RequestPermission2", [permissionName] {
        if (OnPhone())
            CallUtility("requestPermission", {permissionName});
    });
}

bool TovelPlugin::HasPermission(const String& permissionName) {
    if (String::IsNullOrEmpty(permissionName))
        return true;
    return UiCall::Run("HasPermission", [permissionName] {
        return !OnPhone() || JValueAs<bool>(CallUtility("hasPermission", {permissionName}));
    });
}

bool TovelPlugin::CheckPermissionConfirmAfter(const String& permissionName) {
    if (String::IsNullOrEmpty(permissionName))
        return false;
    return UiCall::Run("CheckPermissionConfirmAfter", [permissionName] {
        return OnPhone() &&
               JValueAs<bool>(CallUtility("checkPermissionConfirmAfter", {permissionName}));
    });
}

void TovelPlugin::ShowDetailsSettings() {
    UiCall::Run("ShowDetailsSettings", [] {
        if (OnPhone())
            CallUtility("showDetailsSettings", {});
    });
}

bool TovelPlugin::CheckPlayServices() {
    return UiCall::Run("CheckPlayServices", [] {
        return OnPhone() && JValueAs<bool>(CallUtility("checkPlayServices", {}));
    });
}

void TovelPlugin::RequestPermission(const String& permissionName, bool changeReboot) {
    if (ui::IApplication* app = ui::IApplication::GetCurrentApp())
        app->RequestPermission(permissionName, String(), changeReboot, nullptr);
}

void TovelPlugin::LaunchSetting() {
    UiCall::Run("LaunchSetting", [] {
        if (OnPhone())
            CallUtility("launchSetting", {});
    });
}

}  // namespace tovel::vanta::native
