#include "framework/serial/StreamUtilValues.h"

#include <cstddef>
#include <type_traits>
#include <utility>

#include "framework/serial/StreamUtil.h"

namespace tovel::vanta::util {

using S = StreamUtil;
using namespace type;

namespace {

void Put(java::io::OutputStream& os, int32_t v) {
    S::WriteInt(os, v);
}
void Put(java::io::OutputStream& os, float v) {
    S::WriteFloat(os, v);
}

// The fields in order, each as the item of its type.
template <class... F>
void PutAll(java::io::OutputStream& os, F... fields) {
    (Put(os, fields), ...);
}

template <class F>
F Take(java::io::InputStream& stream) {
    if constexpr (std::is_same_v<F, float>)
        return S::ReadFloat(stream);
    else
        return S::ReadInt(stream);
}

// A non-empty T from N fields of type F read in order (a braced list reads
// them left to right).
template <class T, class F, size_t... I>
T TakeAll(java::io::InputStream& stream, std::index_sequence<I...>) {
    return T{(void(I), Take<F>(stream))...};
}
template <class T, class F, size_t N>
T TakeAll(java::io::InputStream& stream) {
    return TakeAll<T, F>(stream, std::make_index_sequence<N>());
}

// x, y, z read by one float reader into a new vector.
template <float (*Read)(java::io::InputStream&)>
core::Ref<m3d4::util3d::Vector3D> TakeVector(java::io::InputStream& stream) {
    float x = Read(stream);
    float y = Read(stream);
    float z = Read(stream);
    return core::New<m3d4::util3d::Vector3D>(x, y, z);
}

}  // namespace

void StreamUtilValues::WritePoint(OutputStream& os, const Point& data) {
    PutAll(os, data.X, data.Y, data.H);
}
Point StreamUtilValues::ReadPoint(InputStream& stream) {
    return TakeAll<Point, int32_t, 3>(stream);
}
void StreamUtilValues::WritePointF(OutputStream& os, const PointF& data) {
    PutAll(os, data.X, data.Y, data.H);
}
PointF StreamUtilValues::ReadPointF(InputStream& stream) {
    return TakeAll<PointF, float, 3>(stream);
}
void StreamUtilValues::WriteLocation(OutputStream& os, const Location& data) {
    PutAll(os, data.Xi, data.Yi, data.Hi);
}
Location StreamUtilValues::ReadLocation(InputStream& stream) {
    return TakeAll<Location, int32_t, 3>(stream);
}
void StreamUtilValues::WriteCircle(OutputStream& os, const Circle& data) {
    PutAll(os, data.X(), data.Y(), data.H(), data.Radius);
}
Circle StreamUtilValues::ReadCircle(InputStream& stream) {
    return TakeAll<Circle, int32_t, 4>(stream);
}
void StreamUtilValues::WriteCircleF(OutputStream& os, const CircleF& data) {
    PutAll(os, data.X(), data.Y(), data.H(), data.Radius);
}
CircleF StreamUtilValues::ReadCircleF(InputStream& stream) {
    return TakeAll<CircleF, float, 4>(stream);
}
void StreamUtilValues::WriteCylinder(OutputStream& os, const Cylinder& data) {
    PutAll(os, data.X(), data.Y(), data.H(), data.Radius(), data.Height);
}
Cylinder StreamUtilValues::ReadCylinder(InputStream& stream) {
    return TakeAll<Cylinder, int32_t, 5>(stream);
}
void StreamUtilValues::WriteCylinderF(OutputStream& os, const CylinderF& data) {
    PutAll(os, data.X(), data.Y(), data.H(), data.Radius(), data.Height);
}
CylinderF StreamUtilValues::ReadCylinderF(InputStream& stream) {
    return TakeAll<CylinderF, float, 5>(stream);
}
void StreamUtilValues::WriteRect(OutputStream& os, const Rect& data) {
    PutAll(os, data.X, data.Y, data.Width, data.Height);
}
Rect StreamUtilValues::ReadRect(InputStream& stream) {
    return TakeAll<Rect, int32_t, 4>(stream);
}
void StreamUtilValues::WriteRectF(OutputStream& os, const RectF& data) {
    PutAll(os, data.X, data.Y, data.Width, data.Height);
}
RectF StreamUtilValues::ReadRectF(InputStream& stream) {
    return TakeAll<RectF, float, 4>(stream);
}
void StreamUtilValues::WriteSize(OutputStream& os, const Size& data) {
    PutAll(os, data.Width, data.Height);
}
Size StreamUtilValues::ReadSize(InputStream& stream) {
    return TakeAll<Size, int32_t, 2>(stream);
}
void StreamUtilValues::WriteSizeF(OutputStream& os, const SizeF& data) {
    PutAll(os, data.Width, data.Height);
}
SizeF StreamUtilValues::ReadSizeF(InputStream& stream) {
    return TakeAll<SizeF, float, 2>(stream);
}

void StreamUtilValues::WriteVector3D(OutputStream& os, const Vector3D& data) {
    PutAll(os, data.GetX(), data.GetY(), data.GetZ());
}
core::Ref<m3d4::util3d::Vector3D> StreamUtilValues::ReadVector3D(InputStream& stream) {
    return TakeVector<S::ReadFloat>(stream);
}
core::Ref<m3d4::util3d::Vector3D> StreamUtilValues::ReadVector3D_iOS_OLD(InputStream& stream) {
    return TakeVector<S::ReadFloat_iOS_OLD>(stream);
}

void StreamUtilValues::WriteFixedFloat(OutputStream& os, const FixedFloat& data) {
    S::WriteLong(os, data.Value());
}
FixedFloat StreamUtilValues::ReadFixedFloat(InputStream& stream) {
    return FixedFloat::FromValue(S::ReadLong(stream));
}

}  // namespace tovel::vanta::util
