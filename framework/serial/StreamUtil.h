#pragma once
// The typed record layout under its one name: the primitive items, the
// value-type items and the objects, arrays and versioned sections.

#include "framework/serial/StreamUtilCore.h"
#include "framework/serial/StreamUtilObjects.h"
#include "framework/serial/StreamUtilValues.h"

namespace tovel::vanta::util {

class StreamUtil : public StreamUtilCore, public StreamUtilValues, public StreamUtilObjects {
  public:
    StreamUtil() = delete;

    using StreamUtilCore::WriteString;
    using StreamUtilObjects::WriteString;
};

}  // namespace tovel::vanta::util
