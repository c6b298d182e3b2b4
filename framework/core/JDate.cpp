/*
 * Holds an instant within a fixed range: each constructor hands its value to SetTime, which checks
 * it before storing.
 */
#include "framework/core/JDate.h"

#include "framework/core/Exception.h"
#include "framework/core/JSystem.h"

namespace java::util {

JDate::JDate() : JDate(java::lang::JSystem::CurrentTimeMillis()) {}

JDate::JDate(int64_t date) {
    SetTime(date);
}

void JDate::SetTime(int64_t time) {
    // Both bounds are themselves accepted.
    if (time < MIN_MILLIS || time > MAX_MILLIS) {
        throw core::ArgumentOutOfRangeException(
            core::String(u"The instant lies outside the years 1 to 9999."));
    }
    date_ = time;
}

// Not virtual: called on a subclass object, it still gives a plain JDate.
core::Ref<JDate> JDate::Clone() const {
    return core::New<JDate>(date_);
}

bool JDate::Equals(const core::Object* obj) const {
    auto* other = dynamic_cast<const JDate*>(obj);
    return other && other->date_ == date_;
}

}  // namespace java::util
