#pragma once
// The project's source tree, for fixtures and benchmarks that read its own
// content and scripts. The build names it, so the result does not depend on
// how the compiler was handed the file's path or where the program runs.

#include <filesystem>

namespace sweetshop {

inline std::filesystem::path SourceTree() {
    return SWEETSHOP_SOURCE_DIR;
}

}  // namespace sweetshop
