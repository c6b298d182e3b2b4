// libFuzzer entry for the property record loaders (see PropertyLoaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/PropertyLoaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunPropertyLoaders(data, size);
    return 0;
}
