// libFuzzer entry for the time server's number (see GameInputReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/GameInputReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunServerNumber(data, size);
    return 0;
}
