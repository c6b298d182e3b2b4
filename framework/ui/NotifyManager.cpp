/*
 * Keeps the values that notifications deliver and builds the option strings for local and push
 * notifications. Values enter through UpdateValues, join values_, are stored as one string joined
 * by line feeds, and come back through ParseValues in the constructor. The Send methods put fields
 * such as @id and @level in front of the caller's own and pass the result to the plug-in or to
 * TovelBase. RegisterToken stands apart: it uses no instance state and sends the push token when
 * it differs from the stored one.
 */
#include "framework/ui/NotifyManager.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>

#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/Hooks.h"
#include "framework/core/JLocale.h"
#include "framework/core/JThread.h"
#include "framework/core/Log.h"
#include "framework/core/URLEncoder.h"
#include "framework/lang/Language.h"
#include "framework/net/Http.h"
#include "framework/net/TovelBase.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/resource/PlayerPrefs.h"

namespace tovel::vanta::notification {

using core::String;
using native::TovelPlugin;
using tovel::common::cfg::Config;
using util::Log;
using util::PlayerPrefs;

namespace {

bool IsSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v';
}

bool IsWordChar(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
           c == u'_';
}

String Decimal(int64_t v) {
    return String::FromUtf8(std::to_string(v));
}

core::ByteArray Bytes(const std::string& s) {
    core::ByteArray b(int32_t(s.size()));
    if (!s.empty())
        std::memcpy(b.data(), s.data(), s.size());
    return b;
}

bool Playing() {
    net::TovelBase* base = net::TovelBase::GetInstance();
    return base && base->IsGamePlaying();
}

}  // namespace

NotifyManager::NotifyManager() {
    values_ = ParseValues(PlayerPrefs::GetString(String(NOTIFY_DATA_PREFS), String(u"")));
    // The clamp keeps the cast on a named level: 7 becomes All and -1 becomes None.
    filterLevel_ = FilterLevel(std::clamp(TovelPlugin::GetNotificationFilter(), 0, 3));
}

std::vector<String> NotifyManager::ParseValues(const String& stored) {
    std::vector<String> out;
    if (stored.IsNull())
        return out;
    const std::u16string_view s = stored.view();
    size_t start = 0;
    // The test allows start == size, where a last pass finds nothing and ends the loop. For a,
    // line feed, line feed, b the pieces are a and b.
    while (start <= s.size()) {
        size_t end = s.find(u'\n', start);
        if (end == std::u16string_view::npos)
            end = s.size();
        if (end > start)
            out.emplace_back(s.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

bool NotifyManager::HasLevelTag(const String& fields) {
    if (fields.IsNull())
        return false;
    constexpr std::u16string_view tag = u"@level";
    const std::u16string_view s = fields.view();
    // Goes on to later occurrences, since an earlier one may be part of a longer word: x@level 1
    // and @levels 1 do not count, @level 1 does, and a bare @level at the end does not.
    for (size_t at = s.find(tag); at != std::u16string_view::npos; at = s.find(tag, at + 1)) {
        const bool startsWord = at == 0 || !IsWordChar(s[at - 1]);
        const size_t after = at + tag.size();
        if (startsWord && after < s.size() && IsSpace(s[after]))
            return true;
    }
    return false;
}

String NotifyManager::OptionString(int32_t id, const String& fields, const String& defaultLevel) {
    const String custom = fields.IsNull() ? String(u"") : fields;
    // defaultLevel is joined without a separator, so it must end in a space. Id 5 with the fields
    // @multiline on and the default @level 0 gives @id 5 @level 0 @multiline on.
    const String withLevel = HasLevelTag(custom) ? custom : defaultLevel + custom;
    return String(u"@id ") + Decimal(id) + u" " + withLevel;
}

void NotifyManager::SendString(int32_t id, int64_t delay, const String& text,
                               const String& customField) {
    TovelPlugin::SendNotification(delay, text, OptionString(id, customField, String(u"@level 0 ")));
}

void NotifyManager::SendText(int32_t id, int64_t delay, const String& text,
                             const String& customField) {
    const String custom = customField.IsNull() ? String(u"") : customField;
    // The id travels in the fields, behind the 0 given to SendString: id 7 with no custom fields
    // gives @id 0 @level 0 @id 7 @multiline on.
    SendString(0, delay, text, String(u"@id ") + Decimal(id) + u" @multiline on " + custom);
}

void NotifyManager::SendPushString(int32_t id, const String& friendId, const String& text,
                                   const String& customField) {
    String fields = customField.IsNull() ? String(u"") : customField;
    if (!HasLevelTag(fields))
        fields = String(u"@level 1 ") + fields;
    const String key = id == -1 ? String() : Decimal(id);
    if (net::TovelBase* base = net::TovelBase::GetInstance())
        base->ConnectNotificationSend(
            friendId, String(u"@id ") + Decimal(id) + u"@text " + text + u" " + fields, key);
}

void NotifyManager::SendPushText(int32_t id, const String& friendId, const String& text,
                                 const String& customField) {
    const String custom = customField.IsNull() ? String(u"") : customField;
    SendPushString(100, friendId, text,
                   String(u"@id ") + Decimal(id) + u" @multiline on " + custom);
}

void NotifyManager::DoNotify() {
    if (!Playing())
        return;
    // Cancelling comes first, or it could also take away what OnNotify schedules next.
    TovelPlugin::CancelNotifications(false, true);
    OnNotify();
}

void NotifyManager::DoCancel() {
    TovelPlugin::CancelNotifications(true, Playing());
}

String NotifyManager::GetValue(int32_t index) const {
    if (index < 0 || index >= GetValuesNum())
        return String();
    return values_[size_t(index)];
}

void NotifyManager::RemoveValues(std::span<const int32_t> indicies) {
    // Marks first and erases from the back, so the indices refer to the list as it was on entry.
    // With three values, the indices 1, 1 and 9 remove the second value once and nothing else.
    std::vector<bool> marked(values_.size(), false);
    for (int32_t i : indicies)
        if (i >= 0 && i < GetValuesNum())
            marked[size_t(i)] = true;
    for (size_t i = marked.size(); i-- > 0;)
        if (marked[i])
            values_.erase(values_.begin() + std::ptrdiff_t(i));
    SaveValues();
}

void NotifyManager::ClearValues() {
    values_.clear();
    SaveValues();
}

void NotifyManager::SaveValues() {
    // A failed save is logged and not passed on; values_ keeps its contents, and the next save
    // writes the whole list again.
    try {
        std::u16string joined;
        for (size_t i = 0; i < values_.size(); ++i) {
            if (i > 0)
                joined += u'\n';
            joined += values_[i].view();
        }
        PlayerPrefs::SetString(String(NOTIFY_DATA_PREFS), String(std::u16string_view(joined)));
        PlayerPrefs::Save();
    } catch (const std::exception& e) {
        Log::Info(String(u"[NotifyManager.SaveValues]"), &e);
    }
}

void NotifyManager::UpdateValues() {
    try {
        const core::JArray<String> data = TovelPlugin::GetNotificationData();
        if (data.IsNull() || data.Length() == 0)
            return;
        // New values go behind those still waiting. They are handed to SaveValues before the
        // plug-in is told to drop its copy, and OnReceiveValue runs once for the batch, not per
        // value.
        for (int32_t i = 0; i < data.Length(); ++i)
            values_.push_back(data[i]);
        SaveValues();
        TovelPlugin::RemoveNotificationData();
        OnReceiveValue();
    } catch (const std::exception& e) {
        Log::Info(String(u"[NotifyManager.UpdateValues]"), &e);
    }
}

void NotifyManager::SetFilterLevel(FilterLevel level) {
    filterLevel_ = level;
    TovelPlugin::SetNotificationFilter(int32_t(level));
}

void NotifyManager::RegistFcmToken() {
    auto thread = core::New<java::lang::JThread>([] { RegisterToken(); });
    thread->Start();
}

bool NotifyManager::RegisterToken() {
    const String token = TovelPlugin::GetGCMRegistrationId();
    if (String::IsNullOrEmpty(token))
        return false;
    String stored;
    // The preferences are read on the UI thread. The lambda fills a local by reference, so the
    // comparison below relies on RunOnUiThread returning only after it ran.
    core::Hooks::RunOnUiThread(
        [&] { stored = PlayerPrefs::GetString(String(GCM_ID_PREFS), String(u"")); });
    if (token == stored)
        return false;
    try {
        using java::net::URLEncoder;
        ui::IApplication* app = ui::IApplication::GetCurrentApp();
        const String adid = app ? app->GetAdvertisingId() : String(u"");
        const String pkg = app ? app->GetPackageName() : String(u"");
        String country;
        try {
            if (const auto locale = java::util::JLocale::GetDefault())
                country = locale->GetCountry();
        } catch (const std::exception&) {
            // No locale: the language setting's code below.
        }
        // Also covers a locale that names no country.
        if (String::IsNullOrEmpty(country))
            country = util::Language::GetLanguageCode();
        auto enc = [](const String& v) {
            return URLEncoder::Encode(v.IsNull() ? String(u"") : v, String(u"UTF-8"));
        };
        const String body = String(u"fcm=") + enc(token) + u"&adid=" + enc(adid) + u"&country=" +
                            enc(country) + u"&pkg=" + enc(pkg) + u"&pid=" +
                            enc(Decimal(Config::PID));
        // This request alone goes without the post marker: the global switch
        // stays as it is for every other thread's requests.
        net::Http::Connect(Config::TOVEL_NOTIFICATION_SERVER + u"notification.php",
                           Bytes(body.ToUtf8()), false, false, false);
        // Stored only after Connect returned without throwing, so after a failed request the next
        // call still sees a different token and tries again.
        core::Hooks::RunOnUiThread([&] {
            PlayerPrefs::SetString(String(GCM_ID_PREFS), token);
            PlayerPrefs::Save();
        });
        return true;
    } catch (const std::exception& e) {
        Log::Info(String(u"[NotifyManager.RegistFcmToken]"), &e);
        return false;
    }
}

}  // namespace tovel::vanta::notification
