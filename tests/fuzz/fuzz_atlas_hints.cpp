// libFuzzer entry for atlas layout hints and ready-made atlas look-ups (see AtlasHints.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/AtlasHints.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunAtlasHints(data, size);
    return 0;
}
