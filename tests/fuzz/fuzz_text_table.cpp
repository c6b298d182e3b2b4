// libFuzzer entry for the text table's readers (see TextTableReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/TextTableReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunTextTableReaders(data, size);
    return 0;
}
