// libFuzzer entry for the migration blob's reader (see TransferReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/TransferReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunMigrationBlob(data, size);
    return 0;
}
