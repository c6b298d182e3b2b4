#pragma once
// The old phone platform's scratch pad, device class and old-save lookup,
// answered so that their callers run on: none of them stores anything.

#include <cstdint>

#include "framework/core/DataInputStream.h"
#include "framework/core/DataOutputStream.h"
#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace tovel::vanta::util {

class ScratchPad {
  public:
    ScratchPad() = delete;
    static int32_t GetSPSize(int32_t /*spid*/) { return 0; }
    static core::ByteArray ReadByteArray(int32_t /*spid*/, int32_t /*pos*/, int32_t /*length*/) {
        return core::ByteArray();
    }
    static void WriteByteArray(int32_t /*spid*/, int32_t /*pos*/, const core::ByteArray& /*data*/) {
    }
    static core::Ref<java::io::DataInputStream> OpenDataInputStream(int32_t, int32_t, int32_t) {
        return {};
    }
    static core::Ref<java::io::DataOutputStream> OpenDataOutputStream(int32_t, int32_t, int32_t) {
        return {};
    }
    static core::Ref<core::Object> Open(int32_t, int32_t, int32_t, int32_t) { return {}; }
    static int32_t ReadInt(int32_t, int32_t) { return 0; }
    static int64_t ReadLong(int32_t, int32_t) { return 0; }
    static void WriteInt(int32_t, int32_t, int32_t) {}
    static void WriteLong(int32_t, int32_t, int64_t) {}
};

class DeviceUtil : public core::Object {
  public:
    DeviceUtil() = default;
};

class RecordUtil {
  public:
    RecordUtil() = delete;
    // No old save is ever found.
    static core::ByteArray GetOldSave(const core::String& /*path*/) { return core::ByteArray(); }
};

}  // namespace tovel::vanta::util
