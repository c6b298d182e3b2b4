// libFuzzer entry for the record readers (see RecordReaders.h) and the
// person record (PersonReaders.h): every input goes through both.

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/PersonReaders.h"
#include "tests/fuzz/RecordReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunRecordReaders(data, size);
    fuzz::RunPersonReaders(data, size);
    return 0;
}
