// libFuzzer entry for the packed bodies of migration and backup (see PackedBodies.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/PackedBodies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunPackedBodies(data, size);
    return 0;
}
