/*
 * Default thread count and stderr logging for hosts overriding neither.
 */
#include "host/api/Device.h"

#include <cstdio>
#include <thread>

namespace host {

int Device::ProcessorCount() const {
    unsigned n = std::thread::hardware_concurrency();
    // Zero means the count is unknown.
    return n == 0 ? 1 : int(n);
}

void Device::DebugLog(const std::string& line) {
    // Percent signs in the text print literally.
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace host
