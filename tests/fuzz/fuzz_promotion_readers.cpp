// libFuzzer entry for the lineup list, the page-view queue and the
// notification values (see PromotionReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/PromotionReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunPromotionReader(data, size);
    return 0;
}
