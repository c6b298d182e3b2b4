// libFuzzer entry for the sprite-animation loader and queries (see SebReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/SebReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunSebReaders(data, size);
    return 0;
}
