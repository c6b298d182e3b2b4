/*
 * Supplies language and country pairs: the named constants, and one default made on first use and
 * shared by the process. GetDefault looks in the cache, builds a candidate without holding the
 * lock, then locks again to publish it. ResetDefault empties the cache, so the next GetDefault
 * asks the preference and perhaps the device again.
 */
#include "framework/core/JLocale.h"

#include <mutex>

#include "framework/core/Hooks.h"
#include "framework/core/JavaPlugin.h"

namespace java::util {

using core::New;
using core::Ref;
using core::String;

namespace {

// Every access to g_default in this file holds this lock.
std::mutex g_defaultLock;
Ref<JLocale> g_default;

}  // namespace

// Built during static initialization, whose order between source files is unspecified, so static
// initializers elsewhere must not rely on these constants.
const Ref<JLocale> JLocale::CANADA = New<JLocale>(u"en", u"CA");
const Ref<JLocale> JLocale::CANADA_FRENCH = New<JLocale>(u"fr", u"CA");
const Ref<JLocale> JLocale::CHINA = New<JLocale>(u"zh", u"CN");
const Ref<JLocale> JLocale::CHINESE = New<JLocale>(u"zh");
const Ref<JLocale> JLocale::ENGLISH = New<JLocale>(u"en");
const Ref<JLocale> JLocale::FRANCE = New<JLocale>(u"fr", u"FR");
const Ref<JLocale> JLocale::FRENCH = New<JLocale>(u"fr");
const Ref<JLocale> JLocale::GERMAN = New<JLocale>(u"de");
const Ref<JLocale> JLocale::GERMANY = New<JLocale>(u"de", u"DE");
const Ref<JLocale> JLocale::ITALIAN = New<JLocale>(u"it");
const Ref<JLocale> JLocale::ITALY = New<JLocale>(u"it", u"IT");
const Ref<JLocale> JLocale::JAPAN = New<JLocale>(u"ja", u"JP");
const Ref<JLocale> JLocale::JAPANESE = New<JLocale>(u"ja");
const Ref<JLocale> JLocale::KOREA = New<JLocale>(u"ko", u"KR");
const Ref<JLocale> JLocale::KOREAN = New<JLocale>(u"ko");
// A separate object from CHINA and SIMPLIFIED_CHINESE; the three are equal only by value, through
// Equals or the operator== below.
const Ref<JLocale> JLocale::PRC = New<JLocale>(u"zh", u"CN");
const Ref<JLocale> JLocale::ROOT = New<JLocale>(u"");
const Ref<JLocale> JLocale::SIMPLIFIED_CHINESE = New<JLocale>(u"zh", u"CN");
const Ref<JLocale> JLocale::TAIWAN = New<JLocale>(u"zh", u"TW");
const Ref<JLocale> JLocale::TRADITIONAL_CHINESE = New<JLocale>(u"zh", u"TW");
const Ref<JLocale> JLocale::UK = New<JLocale>(u"en", u"GB");
const Ref<JLocale> JLocale::US = New<JLocale>(u"en", u"US");

JLocale::JLocale(String language) : JLocale(std::move(language), String(u"")) {}

JLocale::JLocale(String language, String country)
    : language_(std::move(language)), country_(std::move(country)) {}

Ref<JLocale> JLocale::GetDefault() {
    {
        std::lock_guard g(g_defaultLock);
        if (g_default)
            return g_default;
    }
    // Asked outside the lock: the preference store and the phone may block.
    String emulation = core::Hooks::Get().getPrefString(u"LANGUAGE_EMULATION", u"");
    Ref<JLocale> made;
    if (!String::IsNullOrEmpty(emulation)) {
        // "en-US" and longer forms give their first two pieces; a value without
        // "-" is a language alone.
        int32_t dash = emulation.IndexOf(u'-');
        if (dash < 0) {
            made = New<JLocale>(emulation);
        } else {
            // For "en-US" dash is 2 and next is -1, so end is 5 and the country takes 2 units from
            // index 3. For "en-US-x" next is 5, which gives the same country.
            int32_t next = emulation.IndexOf(u'-', dash + 1);
            int32_t end = next < 0 ? emulation.Length() : next;
            made = New<JLocale>(emulation.Substring(0, dash),
                                emulation.Substring(dash + 1, end - dash - 1));
        }
    } else {
        core::JArray<String> codes = native::JavaPlugin::GetDefaultLocale();
        // Needs at least two entries, the language first and the country second.
        made = New<JLocale>(codes[0], codes[1]);
    }
    std::lock_guard g(g_defaultLock);
    // Another thread may have stored a default while the lock was free; the first one stored wins
    // and this candidate is dropped.
    if (!g_default)
        g_default = made;
    return g_default;
}

void JLocale::ResetDefault() {
    std::lock_guard g(g_defaultLock);
    g_default = nullptr;
}

bool JLocale::Equals(const core::Object* obj) const {
    // The cast gives null for a null argument or another type, and both compare unequal.
    auto* other = dynamic_cast<const JLocale*>(obj);
    return other && other->language_ == language_ && other->country_ == country_;
}

String JLocale::ToString() const {
    if (String::IsNullOrEmpty(country_))
        return language_;
    return String::Concat({language_.view(), u"-", country_.view()});
}

bool operator==(const Ref<JLocale>& a, const Ref<JLocale>& b) {
    if (a && b)
        return a->Equals(b.get());
    return !a && !b;
}

}  // namespace java::util
