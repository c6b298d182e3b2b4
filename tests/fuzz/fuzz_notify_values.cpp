// libFuzzer entry for the notification service's ticket values (see NotifyValues.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/NotifyValues.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunNotifyValue(data, size);
    return 0;
}
