#pragma once
// The runtime singleton of the Java-style layer.

#include <cstdint>

#include "framework/core/Object.h"

namespace java::lang {

class JRuntime : public core::Object {
  public:
    JRuntime() = default;

    // The one instance, made on first use; it lives for the whole process.
    static JRuntime* GetRuntime();
    // Ends the process with status.
    [[noreturn]] void Exit(int32_t status);
    // A hint to the memory manager; with reference counting there is nothing to collect.
    void Gc() {}
};

}  // namespace java::lang
