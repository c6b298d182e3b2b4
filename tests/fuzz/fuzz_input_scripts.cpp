// libFuzzer entry for the headless program's input scripts (see GameInputReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/GameInputReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunInputScript(data, size);
    return 0;
}
