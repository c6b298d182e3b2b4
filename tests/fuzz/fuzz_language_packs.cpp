// libFuzzer entry for language packs, templates, format lists and the
// settings file (see LanguagePackReaders.h).

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/LanguagePackReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunLanguagePacks(data, size);
    return 0;
}
