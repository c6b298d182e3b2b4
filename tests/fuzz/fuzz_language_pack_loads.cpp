// libFuzzer entry for the language-pack loads (see LanguagePackReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/LanguagePackReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunLanguagePackLoads(data, size);
    return 0;
}
