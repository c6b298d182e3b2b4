#include "framework/resource/PlayerPrefs.h"

#include <string>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/HostContext.h"
#include "host/api/Host.h"

namespace tovel::vanta::util {

using core::String;
using tovel::common::cfg::Config;

namespace {

host::Preferences& Prefs() {
    return core::HostContext::Require().GetPreferences();
}

std::string Key(const String& key) {
    if (key.IsNull())
        throw core::ArgumentNullException(String(u"key"));
    return PlayerPrefs::GetKey(key).ToUtf8();
}

}  // namespace

String PlayerPrefs::GetKey(const String& key) {
    if (!String::IsNullOrEmpty(Config::ROOT_FOLDER))
        return Config::ROOT_FOLDER.Replace(u'/', u'_') + key;
    if (Config::MULTIPLE_PACKAGE)
        return u"root_" + key;
    return key;
}

void PlayerPrefs::DeleteAll() {
    if (Config::MULTIPLE_PACKAGE)
        throw core::Exception(core::Utf8("DeleteAll は使えません。"));
    Prefs().DeleteAll();
}

void PlayerPrefs::DeleteKey(const String& key) {
    Prefs().Delete(Key(key));
}

float PlayerPrefs::GetFloat(const String& key, float defaultValue) {
    return Prefs().GetFloat(Key(key), defaultValue);
}

int32_t PlayerPrefs::GetInt(const String& key, int32_t defaultValue) {
    return Prefs().GetInt(Key(key), defaultValue);
}

String PlayerPrefs::GetString(const String& key, const String& defaultValue) {
    const std::string def = defaultValue.ToUtf8();
    if (defaultValue.IsNull() && !Prefs().Has(Key(key)))
        return String();
    return String::FromUtf8(Prefs().GetString(Key(key), def));
}

bool PlayerPrefs::HasKey(const String& key) {
    return Prefs().Has(Key(key));
}

void PlayerPrefs::SetFloat(const String& key, float value) {
    Prefs().SetFloat(Key(key), value);
}

void PlayerPrefs::SetInt(const String& key, int32_t value) {
    Prefs().SetInt(Key(key), value);
}

void PlayerPrefs::SetString(const String& key, const String& value) {
    Prefs().SetString(Key(key), value.ToUtf8());
}

void PlayerPrefs::Save() {
    Prefs().Save();
}

}  // namespace tovel::vanta::util
