// libFuzzer entry for the bridge readers (see BridgeReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/BridgeReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunBridgeReaders(data, size);
    return 0;
}
