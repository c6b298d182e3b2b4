// libFuzzer entry for the packaged assets' file list and unscrambling (see AssetFileReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/AssetFileReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunAssetFiles(data, size);
    return 0;
}
