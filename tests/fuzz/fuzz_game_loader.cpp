// libFuzzer entry for the game record's loader (see GameLoaderReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/GameLoaderReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunGameLoader(data, size);
    return 0;
}
