// libFuzzer entry for the resource-archive reader (see ArchiveReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/ArchiveReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunArchiveReaders(data, size);
    return 0;
}
