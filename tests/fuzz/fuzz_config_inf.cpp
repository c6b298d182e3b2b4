// libFuzzer entry for the editor's settings file (see StartFileReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/StartFileReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunConfigInf(data, size);
    return 0;
}
