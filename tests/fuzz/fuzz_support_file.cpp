// libFuzzer entry for the support file's readers (see SupportReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/SupportReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunSupportReaders(data, size);
    return 0;
}
