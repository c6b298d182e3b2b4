// libFuzzer entry for the friend set-up over friends' records (see
// FriendSetupReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/FriendSetupReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunFriendSetup(data, size);
    return 0;
}
