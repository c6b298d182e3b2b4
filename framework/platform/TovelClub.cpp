/*
 * Builds the companion app's ids and guide address from the build settings at first use and hands
 * out the stored ones afterwards. The id getters share one locked state that MakeIds fills in a
 * single go. SITE_URL uses the same lock but gives it up while it asks for the language, then
 * checks again before storing.
 */
#include "framework/platform/TovelClub.h"

#include <mutex>

#include "framework/core/ConfigSettings.h"
#include "framework/platform/TovelPlugin.h"

namespace tovel::vanta::native {

using core::Ref;
using core::String;
using tovel::common::cfg::BuildSettings;
using tovel::vanta::util::SecureString;

namespace {

// The lock guards the other fields; a null one has not been made yet.
struct ClubState {
    std::mutex lock;
    Ref<SecureString> package, mainClass, lobiClass;
    String site;
};

// A local static is built at the first call, and the language makes that safe between threads, so
// the getters do not depend on static initialisation order.
ClubState& S() {
    static ClubState state;
    return state;
}

// Under the lock.
void MakeIds(ClubState& s) {
    // The package stands for all three ids, because they are set and cleared together.
    if (s.package)
        return;
    const String& id = BuildSettings().companionPackage;
    s.package = core::New<SecureString>(id);
    s.mainClass = core::New<SecureString>(id + u".Main");
    s.lobiClass = core::New<SecureString>(id + u".LobiMain");
}

}  // namespace

// The returned Ref is made before the guard lets go of the lock, so a reset on another thread
// cannot change it halfway.
Ref<SecureString> TovelClub::PACKAGE_NAME() {
    ClubState& s = S();
    std::lock_guard g(s.lock);
    MakeIds(s);
    return s.package;
}

Ref<SecureString> TovelClub::CLASS_NAME() {
    ClubState& s = S();
    std::lock_guard g(s.lock);
    MakeIds(s);
    return s.mainClass;
}

Ref<SecureString> TovelClub::LOBI_CLASS_NAME() {
    ClubState& s = S();
    std::lock_guard g(s.lock);
    MakeIds(s);
    return s.lobiClass;
}

String TovelClub::SITE_URL() {
    ClubState& s = S();
    {
        std::lock_guard g(s.lock);
        if (!s.site.IsNull())
            return s.site;
    }
    // The language is asked outside the lock: its owner may ask the bridge.
    const bool japanese = PluginHooks::Get().languageCode() == String(u"ja");
    const String site = String(u"https://") + BuildSettings().companionGuideHost +
                        (japanese ? String(u"/android/tovelclub/guide.html")
                                  : String(u"/android/tovelclub/guide_en.html"));
    std::lock_guard g(s.lock);
    // Two threads may both get here with a text of their own. The first one stores its text and
    // the other returns that, so callers agree on one page even if the language changed in
    // between.
    if (s.site.IsNull())
        s.site = site;
    return s.site;
}

bool TovelClub::FinishActivity() {
    return TovelPlugin::CloseTovelClub();
}

void TovelClub::ResetForTest() {
    ClubState& s = S();
    std::lock_guard g(s.lock);
    s.package = s.mainClass = s.lobiClass = Ref<SecureString>();
    s.site = String();
}

}  // namespace tovel::vanta::native
