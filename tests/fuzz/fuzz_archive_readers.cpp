// libFuzzer entry for the resource-archive reader (see ArchiveReaders.h) and
// the surface archive's picture loaders (SurfacePictures.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/ArchiveReaders.h"
#include "tests/fuzz/SurfacePictures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunArchiveReaders(data, size);
    fuzz::RunSurfacePictureLoaders(data, size);
    return 0;
}
