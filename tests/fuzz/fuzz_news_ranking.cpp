// libFuzzer entry for the news list and the ranking replies (see
// NewsRankingReplies.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/NewsRankingReplies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunNewsRankingReply(data, size);
    return 0;
}
