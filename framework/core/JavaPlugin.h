#pragma once
// The bridge to the phone's Java runtime for the facts the Java-style classes
// need: the default locale, the default zone, zone offsets and heap figures.
//
// On the phone the Java runtime answers, on the UI thread. Elsewhere the
// answers are fixed values and the built-in offset table; those involve no
// Java work, so they are answered on the caller's thread rather than through
// the UI-thread queue (same results, and no way to deadlock a worker that the
// UI thread waits for).

#include <cstdint>

#include "framework/core/JArray.h"
#include "framework/core/String.h"

namespace java::native {

class JavaPlugin {
  public:
    JavaPlugin() = delete;

    // Start-up of the phone-side plug-in; harmless to call again.
    static void Init();
    static bool IsInit();
    // { language, country } of the device: { "ja", "JP" } off the phone.
    static core::JArray<core::String> GetDefaultLocale();
    // The device's zone id: "Asia/Tokyo" off the phone.
    static core::String GetDefaultTimeZone();
    // The raw offset of a zone in milliseconds; 0 for an id nobody knows.
    static int32_t GetUtcOffset(const core::String& timezone);
    // Java heap figures in bytes: 0 off the phone.
    static int64_t FreeMemory();
    static int64_t TotalMemory();
};

}  // namespace java::native
