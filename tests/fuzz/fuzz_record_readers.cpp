// libFuzzer entry for the record readers (see RecordReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/RecordReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunRecordReaders(data, size);
    return 0;
}
