// libFuzzer entry for the game's records: material pieces, owned items and array records (see
// GameRecordReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/GameRecordReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunGameRecordReaders(data, size);
    return 0;
}
