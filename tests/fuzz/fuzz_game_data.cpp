// libFuzzer entry for the game-data readers (see GameDataReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/GameDataReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunGameDataReaders(data, size);
    return 0;
}
