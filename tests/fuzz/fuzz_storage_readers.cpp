// libFuzzer entry for the storage readers (see StorageReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/StorageReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunStorageReaders(data, size);
    return 0;
}
