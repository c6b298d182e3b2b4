// libFuzzer entry for the HTTP client's reply step and the reference
// server's envelope decoder (see HttpReplies.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/HttpReplies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunHttpReply(data, size);
    return 0;
}
