// libFuzzer entry for the desktop host's text readers (see DesktopTextReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/DesktopTextReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunDesktopText(data, size);
    return 0;
}
