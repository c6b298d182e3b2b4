// libFuzzer entry for the material-piece and owned-item records (see SweetsReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/SweetsReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunSweetsReaders(data, size);
    return 0;
}
