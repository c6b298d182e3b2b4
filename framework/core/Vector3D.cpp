#include "framework/core/Vector3D.h"

#include "framework/core/Exception.h"
#include "framework/core/FastMath.h"
#include "framework/core/ValueStream.h"

namespace tovel::vanta::m3d4::util3d {

void Vector3D::Normalize() {
    if (x_ == 0 && y_ == 0 && z_ == 0)
        throw core::ArithmeticException();
    float len = FastMath::Sqrt(x_ * x_ + y_ * y_ + z_ * z_);
    if (len != 0)
        Set(x_ / len, y_ / len, z_ / len);
}

void Vector3D::Serialize(java::io::OutputStream& stream) const {
    core::valuestream::WriteFloat(stream, x_);
    core::valuestream::WriteFloat(stream, y_);
    core::valuestream::WriteFloat(stream, z_);
}

void Vector3D::Deserialize(java::io::InputStream& stream) {
    x_ = core::valuestream::ReadFloat(stream);
    y_ = core::valuestream::ReadFloat(stream);
    z_ = core::valuestream::ReadFloat(stream);
}

}  // namespace tovel::vanta::m3d4::util3d
