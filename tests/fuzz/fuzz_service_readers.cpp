// libFuzzer entry for the server service's readers (see ServiceReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/ServiceReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunServiceReaders(data, size);
    return 0;
}
