#include "framework/core/JavaPlugin.h"

#include <atomic>
#include <unordered_map>

#include "framework/core/VantaUtil.h"
#include "framework/core/ZoneOffsetTable.h"

namespace java::native {

using core::String;

namespace {

std::atomic<bool> g_init{false};

const std::unordered_map<String, int32_t>& OffsetTable() {
    static const std::unordered_map<String, int32_t> table = [] {
        std::unordered_map<String, int32_t> t;
        t.reserve(size_t(kZoneOffsetCount));
        for (int32_t i = 0; i < kZoneOffsetCount; ++i) {
            const ZoneOffset& z = kZoneOffsets[i];
            t.emplace(String::Static(z.id.data(), int32_t(z.id.size())), z.offset);
        }
        return t;
    }();
    return table;
}

}  // namespace

void JavaPlugin::Init() {
    g_init.store(true);
}

bool JavaPlugin::IsInit() {
    return g_init.load();
}

core::JArray<String> JavaPlugin::GetDefaultLocale() {
    if (!IsInit())
        Init();
    return core::JArray<String>{String(u"ja"), String(u"JP")};
}

String JavaPlugin::GetDefaultTimeZone() {
    if (!IsInit())
        Init();
    return String(u"Asia/Tokyo");
}

int32_t JavaPlugin::GetUtcOffset(const String& timezone) {
    if (!IsInit())
        Init();
    const auto& table = OffsetTable();
    auto it = table.find(timezone);
    return it == table.end() ? 0 : it->second;
}

int64_t JavaPlugin::FreeMemory() {
    using tovel::vanta::util::VantaUtil;
    return VantaUtil::GetHeapSize() - VantaUtil::GetHeapUsedSize();
}

int64_t JavaPlugin::TotalMemory() {
    return tovel::vanta::util::VantaUtil::GetHeapSize();
}

}  // namespace java::native
