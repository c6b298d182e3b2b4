// The plug-in's preference store, single files and saved captures.

#include <vector>

#include "framework/app/IApplication.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/JCalendar.h"
#include "framework/core/JNumber.h"
#include "framework/core/Log.h"
#include "framework/platform/PluginDetail.h"
#include "framework/platform/StringList.h"
#include "framework/platform/TovelPlugin.h"
#include "framework/platform/UiCall.h"
#include "host/api/Host.h"

namespace tovel::vanta::native {

using core::ByteArray;
using core::JArray;
using core::JValueAs;
using core::PlatformEnvironment;
using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::native::util::StringUtil;

namespace {

bool OnPhone() {
    return PlatformEnvironment::OnPhone();
}

String Prefixed(const String& key) {
    return Config::ROOT_FOLDER + key;
}

void Pad(core::StringBuilder& out, int32_t value, int32_t width) {
    const String digits = java::lang::JInteger::ToString(value);
    for (int32_t i = digits.size(); i < width; ++i)
        out.Append(u'0');
    out.Append(digits);
}

host::Device& Device() {
    host::Host* host = detail::Host();
    if (!host)
        throw core::InvalidOperationException(String(u"No host saves captures."));
    return host->GetDevice();
}

host::FileSystem& Files() {
    host::Host* host = detail::Host();
    if (!host)
        throw core::InvalidOperationException(String(u"No host holds files."));
    return host->GetFiles();
}

std::string DataFolder() {
    if (auto* app = tovel::vanta::ui::IApplication::GetCurrentApp()) {
        const String path = app->GetDataPath();
        if (!String::IsNullOrEmpty(path))
            return path.ToUtf8();
    }
    return Files().DataPath();
}

// Writes the capture into a folder under the data folder; the host replaces the file atomically.
std::string WriteUnderData(const std::string& folder, const String& name, const ByteArray& data) {
    const std::string dir = DataFolder() + folder;
    host::FileSystem& fs = Files();
    if (!fs.DirectoryExists(dir))
        fs.CreateDirectory(dir);
    const std::string path = dir + "/" + detail::Utf8(name);
    fs.WriteAll(path, std::span<const uint8_t>(data.data(), size_t(data.size())));
    tovel::vanta::util::Log::DebugLog(String::FromUtf8(path));
    return path;
}

}  // namespace

String TovelPlugin::DatedName(const String& file) {
    core::Ref<java::util::JCalendar> now = java::util::JCalendar::GetInstance();
    using java::util::JCalendar;
    core::StringBuilder stamp(15);
    Pad(stamp, now->Get(JCalendar::YEAR), 4);
    Pad(stamp, now->Get(JCalendar::MONTH) + 1, 2);
    Pad(stamp, now->Get(JCalendar::DAY_OF_MONTH), 2);
    stamp.Append(u'-');
    Pad(stamp, now->Get(JCalendar::HOUR_OF_DAY), 2);
    Pad(stamp, now->Get(JCalendar::MINUTE), 2);
    Pad(stamp, now->Get(JCalendar::SECOND), 2);
    const String date = stamp.ToString();
    String name = file.IndexOf(u'.') < 0 ? date + u"." + file : file;
    return name.Replace(String(u"{date}"), date);
}

void TovelPlugin::PutPreference(const String& key, const ByteArray& data) {
    const String full = Prefixed(key);
    if (!OnPhone())
        return;
    UiCall::Run("PutPreference", [&] { CallUtility("putPreference", {full, data}); });
}

ByteArray TovelPlugin::GetPreference(const String& key) {
    const String full = Prefixed(key);
    if (!OnPhone())
        return ByteArray();
    return UiCall::Run("GetPreference", [&] {
        if (!JValueAs<bool>(CallUtility("existPreference", {full})))
            return ByteArray();
        return JValueAs<ByteArray>(CallUtility("getPreference", {full}));
    });
}

void TovelPlugin::RemovePreference(const String& key) {
    const String full = Prefixed(key);
    if (!OnPhone())
        return;
    UiCall::Run("RemovePreference", [&] { CallUtility("removePreference", {full}); });
}

JArray<String> TovelPlugin::GetPreferenceKeys() {
    if (!OnPhone())
        return JArray<String>(0);
    const JArray<String> all = UiCall::Run("GetPreferenceKeys", [] {
        return StringUtil::GetStrArray(JValueAs<String>(CallUtility("getPreferenceKeys", {})));
    });
    const String& root = Config::ROOT_FOLDER;
    std::vector<String> picked;
    for (const String& key : all) {
        if (key.IsNull())
            continue;
        const bool ours =
            String::IsNullOrEmpty(root) ? key.IndexOf(u'/') < 0 : key.StartsWith(root);
        if (ours)
            picked.push_back(key);
    }
    JArray<String> out(int32_t(picked.size()));
    for (size_t i = 0; i < picked.size(); ++i)
        out[int32_t(i)] = picked[i];
    return out;
}

bool TovelPlugin::SaveToSd(const String& file, const ByteArray& data, String& save) {
    save = UiCall::Run("SaveToSd", [&]() -> String {
        const String name = DatedName(file);
        if (PlatformEnvironment::InEditor()) {
            const String code = PluginHooks::Get().languageCode();
            WriteUnderData(code == u"ja" ? "/sd" : "/sd/" + detail::Utf8(code), name, data);
            return String();  // written, and still reported as not saved
        }
        if (OnPhone()) {
            if (Config::APPLI_TYPE != Config::APPLITYPE_ANDROID)
                return String();
            return JValueAs<bool>(CallUtility("saveToSd", {name, data})) ? name : String();
        }
        // Off the phone the host keeps captures in the data folder.
        const std::string saved = Device().SaveCapture(
            detail::Utf8(name), std::span<const uint8_t>(data.data(), size_t(data.size())));
        return saved.empty() ? String() : String::FromUtf8(saved);
    });
    return !save.IsNull();
}

bool TovelPlugin::SaveToSd(const String& file, const ByteArray& data) {
    String save;
    return SaveToSd(file, data, save);
}

bool TovelPlugin::SaveToTmpCaptureDirectory(const String& file, const ByteArray& data,
                                            String& save) {
    save = UiCall::Run("SaveToTmpCaptureDirectory", [&]() -> String {
        const String name = DatedName(file);
        if (PlatformEnvironment::InEditor()) {
            WriteUnderData("/tmp/capture", name, data);
            return String();
        }
        if (OnPhone())
            return String();
        return String::FromUtf8(WriteUnderData("/tmp/capture", name, data));
    });
    return !save.IsNull();
}

void TovelPlugin::DeleteTmpCaptureDirectory() {
    if (!PlatformEnvironment::InEditor())
        return;
    UiCall::Run("DeleteTmpCaptureDirectory", [] {
        const std::string dir = DataFolder() + "/tmp/capture";
        if (Files().DirectoryExists(dir))
            Files().DeleteDirectory(dir);
    });
}

bool TovelPlugin::FileExists(const String& path) {
    return UiCall::Run("FileExists", [&] {
        if (OnPhone())
            return JValueAs<bool>(CallUtility("fileExists", {path}));
        return !path.IsNull() && Files().FileExists(path.ToUtf8());
    });
}

ByteArray TovelPlugin::ReadFile(const String& path) {
    if (!FileExists(path))
        return ByteArray();
    return UiCall::Run("ReadFile", [&] {
        if (OnPhone())
            return JValueAs<ByteArray>(CallUtility("readFile", {path}));
        const std::vector<uint8_t> bytes = Files().ReadAll(path.ToUtf8());
        return ByteArray::CopyOf(bytes.data(), int32_t(bytes.size()));
    });
}

}  // namespace tovel::vanta::native
