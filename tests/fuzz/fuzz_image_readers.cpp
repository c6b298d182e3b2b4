// libFuzzer entry for picture headers, palettes, crop tables and the host
// decoders (see ImageReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/ImageReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunImageReaders(data, size);
    return 0;
}
