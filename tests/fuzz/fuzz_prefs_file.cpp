// libFuzzer entry for the preferences file (see HostFileReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/HostFileReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunPrefsFile(data, size);
    return 0;
}
