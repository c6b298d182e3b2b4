#include "framework/serial/StreamUtilValues.h"

#include "framework/serial/StreamUtil.h"

namespace tovel::vanta::util {

using S = StreamUtil;
using namespace type;

void StreamUtilValues::WritePoint(OutputStream& os, const Point& data) {
    S::WriteInt(os, data.X);
    S::WriteInt(os, data.Y);
    S::WriteInt(os, data.H);
}

Point StreamUtilValues::ReadPoint(InputStream& stream) {
    Point p;
    p.X = S::ReadInt(stream);
    p.Y = S::ReadInt(stream);
    p.H = S::ReadInt(stream);
    return p;
}

void StreamUtilValues::WritePointF(OutputStream& os, const PointF& data) {
    S::WriteFloat(os, data.X);
    S::WriteFloat(os, data.Y);
    S::WriteFloat(os, data.H);
}

PointF StreamUtilValues::ReadPointF(InputStream& stream) {
    PointF p;
    p.X = S::ReadFloat(stream);
    p.Y = S::ReadFloat(stream);
    p.H = S::ReadFloat(stream);
    return p;
}

void StreamUtilValues::WriteLocation(OutputStream& os, const Location& data) {
    S::WriteInt(os, data.Xi);
    S::WriteInt(os, data.Yi);
    S::WriteInt(os, data.Hi);
}

Location StreamUtilValues::ReadLocation(InputStream& stream) {
    Location l;
    l.Xi = S::ReadInt(stream);
    l.Yi = S::ReadInt(stream);
    l.Hi = S::ReadInt(stream);
    return l;
}

void StreamUtilValues::WriteCircle(OutputStream& os, const Circle& data) {
    S::WriteInt(os, data.X());
    S::WriteInt(os, data.Y());
    S::WriteInt(os, data.H());
    S::WriteInt(os, data.Radius);
}

Circle StreamUtilValues::ReadCircle(InputStream& stream) {
    Circle c;
    c.SetX(S::ReadInt(stream));
    c.SetY(S::ReadInt(stream));
    c.SetH(S::ReadInt(stream));
    c.Radius = S::ReadInt(stream);
    return c;
}

void StreamUtilValues::WriteCircleF(OutputStream& os, const CircleF& data) {
    S::WriteFloat(os, data.X());
    S::WriteFloat(os, data.Y());
    S::WriteFloat(os, data.H());
    S::WriteFloat(os, data.Radius);
}

CircleF StreamUtilValues::ReadCircleF(InputStream& stream) {
    CircleF c;
    c.SetX(S::ReadFloat(stream));
    c.SetY(S::ReadFloat(stream));
    c.SetH(S::ReadFloat(stream));
    c.Radius = S::ReadFloat(stream);
    return c;
}

void StreamUtilValues::WriteCylinder(OutputStream& os, const Cylinder& data) {
    S::WriteInt(os, data.X());
    S::WriteInt(os, data.Y());
    S::WriteInt(os, data.H());
    S::WriteInt(os, data.Radius());
    S::WriteInt(os, data.Height);
}

Cylinder StreamUtilValues::ReadCylinder(InputStream& stream) {
    Cylinder c;
    c.SetX(S::ReadInt(stream));
    c.SetY(S::ReadInt(stream));
    c.SetH(S::ReadInt(stream));
    c.SetRadius(S::ReadInt(stream));
    c.Height = S::ReadInt(stream);
    return c;
}

void StreamUtilValues::WriteCylinderF(OutputStream& os, const CylinderF& data) {
    S::WriteFloat(os, data.X());
    S::WriteFloat(os, data.Y());
    S::WriteFloat(os, data.H());
    S::WriteFloat(os, data.Radius());
    S::WriteFloat(os, data.Height);
}

CylinderF StreamUtilValues::ReadCylinderF(InputStream& stream) {
    CylinderF c;
    c.SetX(S::ReadFloat(stream));
    c.SetY(S::ReadFloat(stream));
    c.SetH(S::ReadFloat(stream));
    c.SetRadius(S::ReadFloat(stream));
    c.Height = S::ReadFloat(stream);
    return c;
}

void StreamUtilValues::WriteRect(OutputStream& os, const Rect& data) {
    S::WriteInt(os, data.X);
    S::WriteInt(os, data.Y);
    S::WriteInt(os, data.Width);
    S::WriteInt(os, data.Height);
}

Rect StreamUtilValues::ReadRect(InputStream& stream) {
    Rect r;
    r.X = S::ReadInt(stream);
    r.Y = S::ReadInt(stream);
    r.Width = S::ReadInt(stream);
    r.Height = S::ReadInt(stream);
    return r;
}

void StreamUtilValues::WriteRectF(OutputStream& os, const RectF& data) {
    S::WriteFloat(os, data.X);
    S::WriteFloat(os, data.Y);
    S::WriteFloat(os, data.Width);
    S::WriteFloat(os, data.Height);
}

RectF StreamUtilValues::ReadRectF(InputStream& stream) {
    RectF r;
    r.X = S::ReadFloat(stream);
    r.Y = S::ReadFloat(stream);
    r.Width = S::ReadFloat(stream);
    r.Height = S::ReadFloat(stream);
    return r;
}

void StreamUtilValues::WriteSize(OutputStream& os, const Size& data) {
    S::WriteInt(os, data.Width);
    S::WriteInt(os, data.Height);
}

Size StreamUtilValues::ReadSize(InputStream& stream) {
    Size s;
    s.Width = S::ReadInt(stream);
    s.Height = S::ReadInt(stream);
    return s;
}

void StreamUtilValues::WriteSizeF(OutputStream& os, const SizeF& data) {
    S::WriteFloat(os, data.Width);
    S::WriteFloat(os, data.Height);
}

SizeF StreamUtilValues::ReadSizeF(InputStream& stream) {
    SizeF s;
    s.Width = S::ReadFloat(stream);
    s.Height = S::ReadFloat(stream);
    return s;
}

void StreamUtilValues::WriteVector3D(OutputStream& os, const Vector3D& data) {
    S::WriteFloat(os, data.GetX());
    S::WriteFloat(os, data.GetY());
    S::WriteFloat(os, data.GetZ());
}

core::Ref<m3d4::util3d::Vector3D> StreamUtilValues::ReadVector3D(InputStream& stream) {
    float x = S::ReadFloat(stream);
    float y = S::ReadFloat(stream);
    float z = S::ReadFloat(stream);
    return core::New<Vector3D>(x, y, z);
}

core::Ref<m3d4::util3d::Vector3D> StreamUtilValues::ReadVector3D_iOS_OLD(InputStream& stream) {
    float x = S::ReadFloat_iOS_OLD(stream);
    float y = S::ReadFloat_iOS_OLD(stream);
    float z = S::ReadFloat_iOS_OLD(stream);
    return core::New<Vector3D>(x, y, z);
}

void StreamUtilValues::WriteFixedFloat(OutputStream& os, const FixedFloat& data) {
    S::WriteLong(os, data.Value());
}

FixedFloat StreamUtilValues::ReadFixedFloat(InputStream& stream) {
    return FixedFloat::FromValue(S::ReadLong(stream));
}

}  // namespace tovel::vanta::util
