#pragma once
// An object that writes and reads itself with the record items of StreamUtil,
// reading back in the order it wrote.

#include "framework/core/InputStream.h"
#include "framework/core/OutputStream.h"

namespace tovel::vanta::util {

class ISerializable {
  public:
    virtual ~ISerializable() = default;
    virtual void Serialize(java::io::OutputStream& stream) = 0;
    virtual void Deserialize(java::io::InputStream& stream) = 0;
};

}  // namespace tovel::vanta::util
