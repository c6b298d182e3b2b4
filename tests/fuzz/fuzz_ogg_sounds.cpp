// libFuzzer entry for Ogg sounds (see HostFileReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/HostFileReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunOggSound(data, size);
    return 0;
}
