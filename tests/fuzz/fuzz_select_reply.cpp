// libFuzzer entry for the SQL store's select-reply reader (see TransferReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/TransferReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunSelectReply(data, size);
    return 0;
}
