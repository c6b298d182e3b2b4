// libFuzzer entry for the friend service's readers (see FriendReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/FriendReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunFriendReaders(data, size);
    return 0;
}
