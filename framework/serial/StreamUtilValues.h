#pragma once
// The record items of the value types: each a fixed sequence of the
// big-endian items of StreamUtil, field by field, with no tag, length or
// presence flag. They are the bytes the value types' own Serialize and
// Deserialize use, except that these writers do not refuse an empty value
// (they write the fields it holds) and these readers always return a
// non-empty value.

#include "framework/core/Circle.h"
#include "framework/core/FixedFloat.h"
#include "framework/core/InputStream.h"
#include "framework/core/OutputStream.h"
#include "framework/core/Point.h"
#include "framework/core/Rect.h"
#include "framework/core/Size.h"
#include "framework/core/Vector3D.h"

namespace tovel::vanta::util {

class StreamUtilValues {
  public:
    StreamUtilValues() = delete;

    using InputStream = java::io::InputStream;
    using OutputStream = java::io::OutputStream;
    using Vector3D = m3d4::util3d::Vector3D;

    // X, Y, H.
    static void WritePoint(OutputStream& os, const type::Point& data);
    static type::Point ReadPoint(InputStream& stream);
    static void WritePointF(OutputStream& os, const type::PointF& data);
    static type::PointF ReadPointF(InputStream& stream);
    // Xi, Yi, Hi.
    static void WriteLocation(OutputStream& os, const type::Location& data);
    static type::Location ReadLocation(InputStream& stream);
    // X, Y, H, Radius.
    static void WriteCircle(OutputStream& os, const type::Circle& data);
    static type::Circle ReadCircle(InputStream& stream);
    static void WriteCircleF(OutputStream& os, const type::CircleF& data);
    static type::CircleF ReadCircleF(InputStream& stream);
    // X, Y, H, Radius, Height.
    static void WriteCylinder(OutputStream& os, const type::Cylinder& data);
    static type::Cylinder ReadCylinder(InputStream& stream);
    static void WriteCylinderF(OutputStream& os, const type::CylinderF& data);
    static type::CylinderF ReadCylinderF(InputStream& stream);
    // X, Y, Width, Height.
    static void WriteRect(OutputStream& os, const type::Rect& data);
    static type::Rect ReadRect(InputStream& stream);
    static void WriteRectF(OutputStream& os, const type::RectF& data);
    static type::RectF ReadRectF(InputStream& stream);
    // Width, Height.
    static void WriteSize(OutputStream& os, const type::Size& data);
    static type::Size ReadSize(InputStream& stream);
    static void WriteSizeF(OutputStream& os, const type::SizeF& data);
    static type::SizeF ReadSizeF(InputStream& stream);
    // x, y, z as floats; the readers return a new vector.
    static void WriteVector3D(OutputStream& os, const Vector3D& data);
    static core::Ref<Vector3D> ReadVector3D(InputStream& stream);
    // The old form: three 32-bit integers in ten-thousandths.
    static core::Ref<Vector3D> ReadVector3D_iOS_OLD(InputStream& stream);
    // The 64-bit count of hundredths.
    static void WriteFixedFloat(OutputStream& os, const type::FixedFloat& data);
    static type::FixedFloat ReadFixedFloat(InputStream& stream);
};

}  // namespace tovel::vanta::util
