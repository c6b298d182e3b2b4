// libFuzzer entry for the install bonus's outside data (see InstallReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/InstallReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunInstallReaders(data, size);
    return 0;
}
