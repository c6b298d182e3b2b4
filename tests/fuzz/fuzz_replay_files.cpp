// libFuzzer entry for the input replay's files (see ReplayReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/ReplayReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunReplayFile(data, size);
    return 0;
}
