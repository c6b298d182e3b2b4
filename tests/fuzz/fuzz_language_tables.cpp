// libFuzzer entry for the language tables and look-up (see LanguageReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/LanguageReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunLanguageTables(data, size);
    return 0;
}
