// libFuzzer entry for the save folder's name file (see StartFileReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/StartFileReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunFolderName(data, size);
    return 0;
}
