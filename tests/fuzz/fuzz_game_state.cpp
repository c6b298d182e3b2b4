// libFuzzer entry for the game state's readers (see GameStateReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/GameStateReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunGameStateReaders(data, size);
    return 0;
}
