#pragma once
// Paths that list entries name, joined to their folder: lists come from
// archives, some of them downloaded.

#include "framework/core/String.h"

namespace tovel::vanta::util {

class ResourcePath {
  public:
    ResourcePath() = delete;
    // The path with "." and ".." segments resolved and '\\' read as '/'. A
    // path under "Data/" must stay under it, any other must not climb above
    // its start; absolute paths and ':' are refused. IOException otherwise.
    static core::String Confine(const core::String& path);
};

}  // namespace tovel::vanta::util
