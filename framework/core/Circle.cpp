/*
 * Gives the two circles and two cylinders their hash, text and binary forms. For text and binary
 * the value's own empty flag decides: an empty one prints as null and cannot be written, whatever
 * flag its nested point or circle carries. The binary form is the bare fields without a flag, so
 * Serialize and Deserialize must keep the same field order.
 */
#include "framework/core/Circle.h"

#include "framework/core/Exception.h"
#include "framework/core/JNumber.h"
#include "framework/core/ValueStream.h"

namespace tovel::vanta::type {

using core::FloatHash;
using core::HashCombine;
using core::StringBuilder;
using java::lang::JFloat;
namespace vs = core::valuestream;

// The flag goes in last as 1 or 0, so Null and an all-zero circle that is not empty feed different
// values into the hash.
int32_t Circle::GetHashCode() const {
    return HashCombine(HashCombine(Position.GetHashCode(), Radius), empty_ ? 1 : 0);
}

core::String Circle::ToString() const {
    if (empty_)
        return u"null";
    StringBuilder sb;
    sb.Append(u"( X:").Append(X()).Append(u" Y:").Append(Y()).Append(u" H:").Append(H());
    sb.Append(u" Radius:").Append(Radius).Append(u" )");
    return sb.ToString();
}

void Circle::Serialize(java::io::OutputStream& stream) const {
    // Checked before the first write, so an empty circle leaves the stream untouched.
    if (empty_)
        throw core::NullReferenceException();
    vs::WriteInt(stream, X());
    vs::WriteInt(stream, Y());
    vs::WriteInt(stream, H());
    vs::WriteInt(stream, Radius);
}

// Fields are replaced one by one and empty_ is left alone: an empty circle stays empty, and a read
// that throws after Y leaves the new X and Y beside the old H and Radius.
void Circle::Deserialize(java::io::InputStream& stream) {
    SetX(vs::ReadInt(stream));
    SetY(vs::ReadInt(stream));
    SetH(vs::ReadInt(stream));
    Radius = vs::ReadInt(stream);
}

// Circle here is the inherited member, not the type; its whole hash goes in before Height.
int32_t Cylinder::GetHashCode() const {
    return HashCombine(HashCombine(Circle.GetHashCode(), Height), empty_ ? 1 : 0);
}

core::String Cylinder::ToString() const {
    if (empty_)
        return u"null";
    StringBuilder sb;
    // Cylinder(1, 2, 3, 4, 5) gives ( X:1 Y:2 H:3 Height:5 Radius:4 ).
    sb.Append(u"( X:").Append(X()).Append(u" Y:").Append(Y()).Append(u" H:").Append(H());
    sb.Append(u" Height:").Append(Height).Append(u" Radius:").Append(Radius()).Append(u" )");
    return sb.ToString();
}

void Cylinder::Serialize(java::io::OutputStream& stream) const {
    if (empty_)
        throw core::NullReferenceException();
    vs::WriteInt(stream, X());
    vs::WriteInt(stream, Y());
    vs::WriteInt(stream, H());
    // The same cylinder is written as 1, 2, 3, 4, 5, and Deserialize relies on Radius coming
    // before Height.
    vs::WriteInt(stream, Radius());
    vs::WriteInt(stream, Height);
}

void Cylinder::Deserialize(java::io::InputStream& stream) {
    SetX(vs::ReadInt(stream));
    SetY(vs::ReadInt(stream));
    SetH(vs::ReadInt(stream));
    SetRadius(vs::ReadInt(stream));
    Height = vs::ReadInt(stream);
}

int32_t CircleF::GetHashCode() const {
    return HashCombine(HashCombine(Position.GetHashCode(), FloatHash(Radius)), empty_ ? 1 : 0);
}

core::String CircleF::ToString() const {
    if (empty_)
        return u"null";
    StringBuilder sb;
    sb.Append(u"( X:").Append(JFloat::ToString(X())).Append(u" Y:").Append(JFloat::ToString(Y()));
    sb.Append(u" H:").Append(JFloat::ToString(H()));
    sb.Append(u" Radius:").Append(JFloat::ToString(Radius)).Append(u" )");
    return sb.ToString();
}

void CircleF::Serialize(java::io::OutputStream& stream) const {
    if (empty_)
        throw core::NullReferenceException();
    vs::WriteFloat(stream, X());
    vs::WriteFloat(stream, Y());
    vs::WriteFloat(stream, H());
    vs::WriteFloat(stream, Radius);
}

void CircleF::Deserialize(java::io::InputStream& stream) {
    SetX(vs::ReadFloat(stream));
    SetY(vs::ReadFloat(stream));
    SetH(vs::ReadFloat(stream));
    Radius = vs::ReadFloat(stream);
}

int32_t CylinderF::GetHashCode() const {
    return HashCombine(HashCombine(Circle.GetHashCode(), FloatHash(Height)), empty_ ? 1 : 0);
}

core::String CylinderF::ToString() const {
    if (empty_)
        return u"null";
    StringBuilder sb;
    sb.Append(u"( X:").Append(JFloat::ToString(X())).Append(u" Y:").Append(JFloat::ToString(Y()));
    sb.Append(u" H:").Append(JFloat::ToString(H()));
    sb.Append(u" Height:").Append(JFloat::ToString(Height));
    sb.Append(u" Radius:").Append(JFloat::ToString(Radius())).Append(u" )");
    return sb.ToString();
}

void CylinderF::Serialize(java::io::OutputStream& stream) const {
    if (empty_)
        throw core::NullReferenceException();
    vs::WriteFloat(stream, X());
    vs::WriteFloat(stream, Y());
    vs::WriteFloat(stream, H());
    vs::WriteFloat(stream, Radius());
    vs::WriteFloat(stream, Height);
}

// SetRadius reaches into the nested circle, whose flag stays as it was, like the cylinder's own.
void CylinderF::Deserialize(java::io::InputStream& stream) {
    SetX(vs::ReadFloat(stream));
    SetY(vs::ReadFloat(stream));
    SetH(vs::ReadFloat(stream));
    SetRadius(vs::ReadFloat(stream));
    Height = vs::ReadFloat(stream);
}

}  // namespace tovel::vanta::type
