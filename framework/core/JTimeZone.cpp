/*
 * Every zone, whether from a factory or Clone, is built by the one constructor, which looks the
 * offset up and checks it before storing it.
 */
#include "framework/core/JTimeZone.h"

#include <exception>

#include "framework/core/Exception.h"
#include "framework/core/JavaPlugin.h"

namespace java::util {

using core::Ref;
using core::String;

JTimeZone::JTimeZone(String id) : id_(std::move(id)) {
    if (String::IsNullOrEmpty(id_)) {
        throw core::ArgumentException(String(u"The zone id is null or empty."));
    }
    int64_t offset = native::JavaPlugin::GetUtcOffset(id_);
    constexpr int64_t kLimit = 14LL * 3600000;
    // The remainder keeps the sign of the offset, so negative ones are checked alike. 19800000 is
    // 330 whole minutes and passes; 50400000 is exactly 14 hours and still passes; 50460000 is
    // refused.
    if (offset % 60000 != 0 || offset > kLimit || offset < -kLimit) {
        throw core::ArgumentException(
            String(u"The offset is not whole minutes within 14 hours of UTC."));
    }
    utcOffset_ = offset;
}

Ref<JTimeZone> JTimeZone::GetDefault() {
    return core::New<JTimeZone>(native::JavaPlugin::GetDefaultTimeZone());
}

Ref<JTimeZone> JTimeZone::GetTimeZone(const String& id) {
    try {
        return core::New<JTimeZone>(id);
    } catch (const std::exception&) {
        return nullptr;
    }
}

Ref<JTimeZone> JTimeZone::Clone() const {
    return core::New<JTimeZone>(id_);
}

}  // namespace java::util
