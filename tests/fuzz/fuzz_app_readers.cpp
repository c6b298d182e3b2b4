// libFuzzer entry for the application-data readers (see AppReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/AppReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunAppReaders(data, size);
    return 0;
}
