#include "framework/core/JRuntime.h"

#include <cstdlib>

namespace java::lang {

JRuntime* JRuntime::GetRuntime() {
    // Never destroyed: threads may still ask for it while the process ends.
    static JRuntime* const instance = new JRuntime();
    return instance;
}

void JRuntime::Exit(int32_t status) {
    std::exit(status);
}

}  // namespace java::lang
