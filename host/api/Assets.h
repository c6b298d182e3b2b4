#pragma once
// Packaged assets shipped with the application (read-only).

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace host {

// The packaged resources. Paths use '/' and never leave the package. Thread-safe.
class Assets {
  public:
    virtual ~Assets() = default;
    // The bytes of an asset, tried as given and then without its extension; none if missing.
    virtual std::optional<std::vector<uint8_t>> Load(std::string_view path) const = 0;
};

}  // namespace host
