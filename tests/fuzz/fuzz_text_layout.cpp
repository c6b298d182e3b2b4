// libFuzzer entry for format strings and text measuring (see TextLayoutReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/TextLayoutReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunTextLayoutReaders(data, size);
    return 0;
}
