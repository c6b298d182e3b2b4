/*
 * Answers questions about locale, time zone and heap, choosing its source on each call by whether
 * it runs on the phone. There, a query is a lambda given to OnUi, which chains Java calls through
 * StaticObject and Ask and hands the converted result back to the caller. Elsewhere the answer
 * comes from constants, the offset table or VantaUtil. The locale and zone queries raise the init
 * flag first; the heap queries leave it alone.
 */
#include "framework/core/JavaPlugin.h"

#include <atomic>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "framework/core/Hooks.h"
#include "framework/core/PhoneSide.h"
#include "framework/core/VantaUtil.h"
#include "framework/core/ZoneOffsetTable.h"

namespace java::native {

using core::String;

namespace {

std::atomic<bool> g_init{false};

// Filled on the first call; the language makes that initialisation happen once even when threads
// race. Afterwards the map is only read, so lookups need no lock.
const std::unordered_map<String, int32_t>& OffsetTable() {
    static const std::unordered_map<String, int32_t> table = [] {
        std::unordered_map<String, int32_t> t;
        t.reserve(size_t(kZoneOffsetCount));
        for (int32_t i = 0; i < kZoneOffsetCount; ++i) {
            const ZoneOffset& z = kZoneOffsets[i];
            // emplace keeps the entry already there, so if an id occurred twice the earlier row
            // would win.
            t.emplace(String::Static(z.id.data(), int32_t(z.id.size())), z.offset);
        }
        return t;
    }();
    return table;
}

using core::JValue;
using core::JValueAs;
using core::PhoneSide;

bool OnPhone() {
    return core::PlatformEnvironment::OnPhone();
}

// Phone-side work runs on the UI thread; the caller waits for it.
template <class F>
auto OnUi(F&& work) {
    // The result type must be default-constructible and assignable, since out exists before work
    // fills it. Both are captured by reference, which holds only because the call returns after
    // work has run.
    std::invoke_result_t<F&> out{};
    core::Hooks::RunOnUiThread([&] { out = work(); });
    return out;
}

core::Ref<core::JavaObject> StaticObject(std::string_view cls, std::string_view method,
                                         std::initializer_list<JValue> args = {}) {
    return JValueAs<core::Ref<core::JavaObject>>(
        PhoneSide::Require().CallStatic(cls, method, {args.begin(), args.size()}));
}

JValue Ask(const core::Ref<core::JavaObject>& target, std::string_view method) {
    return PhoneSide::Require().Call(target, method, {});
}

}  // namespace

void JavaPlugin::Init() {
    g_init.store(true);
}

bool JavaPlugin::IsInit() {
    return g_init.load();
}

core::JArray<String> JavaPlugin::GetDefaultLocale() {
    // Two threads may both get past this test; each then stores true, so the outcome is the same.
    if (!IsInit())
        Init();
    if (OnPhone()) {
        return OnUi([] {
            auto locale = StaticObject("java.util.Locale", "getDefault");
            return core::JArray<String>{JValueAs<String>(Ask(locale, "getLanguage")),
                                        JValueAs<String>(Ask(locale, "getCountry"))};
        });
    }
    return core::JArray<String>{String(u"ja"), String(u"JP")};
}

String JavaPlugin::GetDefaultTimeZone() {
    if (!IsInit())
        Init();
    if (OnPhone()) {
        return OnUi([] {
            return JValueAs<String>(Ask(StaticObject("java.util.TimeZone", "getDefault"), "getID"));
        });
    }
    return String(u"Asia/Tokyo");
}

int32_t JavaPlugin::GetUtcOffset(const String& timezone) {
    if (!IsInit())
        Init();
    if (OnPhone()) {
        return OnUi([&] {
            // getRawOffset leaves daylight saving out. Java's getTimeZone gives GMT for an id it
            // does not know, so the result is 0, as for a miss in the table below.
            return JValueAs<int32_t>(
                Ask(StaticObject("java.util.TimeZone", "getTimeZone", {timezone}), "getRawOffset"));
        });
    }
    const auto& table = OffsetTable();
    auto it = table.find(timezone);
    return it == table.end() ? 0 : it->second;
}

int64_t JavaPlugin::FreeMemory() {
    using tovel::vanta::util::VantaUtil;
    if (OnPhone()) {
        return OnUi([] {
            return JValueAs<int64_t>(
                Ask(StaticObject("java.lang.Runtime", "getRuntime"), "freeMemory"));
        });
    }
    return VantaUtil::GetHeapSize() - VantaUtil::GetHeapUsedSize();
}

int64_t JavaPlugin::TotalMemory() {
    if (OnPhone()) {
        return OnUi([] {
            return JValueAs<int64_t>(
                Ask(StaticObject("java.lang.Runtime", "getRuntime"), "totalMemory"));
        });
    }
    return tovel::vanta::util::VantaUtil::GetHeapSize();
}

}  // namespace java::native
