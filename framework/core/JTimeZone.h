#pragma once
// A zone with one fixed raw offset from UTC; daylight saving never applies.

#include <cstdint>

#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace java::util {

class JTimeZone : public core::Object {
  public:
    // The platform zone object behind a JTimeZone: its id, as display names too,
    // and its only offset.
    struct ZoneInfo {
        core::String id;
        int64_t baseUtcOffset = 0;
        core::String displayName;
        core::String standardName;
    };

    // Asks the phone for the offset of `id`. ArgumentException for a null or
    // empty id, or an offset that is not whole minutes within 14 hours.
    explicit JTimeZone(core::String id);

    // A new zone for the device's default id; failures propagate.
    static core::Ref<JTimeZone> GetDefault();
    // A new zone for `id`, or null when it cannot be made.
    static core::Ref<JTimeZone> GetTimeZone(const core::String& id);

    const core::String& GetID() const { return id_; }
    core::String ToString() const override { return id_; }
    int64_t UtcOffset() const { return utcOffset_; }
    ZoneInfo GetTimeZoneInfo() const { return {id_, utcOffset_, id_, id_}; }
    // A new zone of the same id; the offset is asked again.
    core::Ref<JTimeZone> Clone() const;

  private:
    core::String id_;
    int64_t utcOffset_ = 0;
};

}  // namespace java::util
