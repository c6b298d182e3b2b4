// libFuzzer entry for language packs, templates, format lists and the
// settings file (see LanguagePackReaders.h).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tests/fuzz/LanguagePackReaders.h"

// The entropic schedule costs more than an input of these readers does: it
// is off unless the command line says otherwise (a later flag wins).
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<char*> args;
    args.assign(*argv, *argv + *argc);
    static char entropic[] = "-entropic=0";
    args.insert(args.begin() + 1, entropic);
    args.push_back(nullptr);
    *argc = int(args.size()) - 1;
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunLanguagePacks(data, size);
    return 0;
}
