#include "framework/core/Point.h"

#include "framework/core/Exception.h"
#include "framework/core/FastMath.h"
#include "framework/core/JNumber.h"
#include "framework/core/ValueStream.h"
#include "framework/core/Vector3D.h"

namespace tovel::vanta::type {

using core::HashCombine;
using core::StringBuilder;
using m3d4::util3d::FastMath;
namespace vs = core::valuestream;

namespace {
StringBuilder& AppendF(StringBuilder& sb, float f) {
    return sb.Append(java::lang::JFloat::ToString(f));
}
}  // namespace

float Point::Length() const {
    return FastMath::Sqrt(float(X * X + Y * Y));
}

PointF Point::Normalize() const {
    float l = Length();
    if (l > 0)
        return {float(X) / l, float(Y) / l, float(H)};
    return *this;
}

int32_t Point::GetHashCode() const {
    return HashCombine(HashCombine(HashCombine(X, Y), H), empty_ ? 1 : 0);
}

core::String Point::ToString() const {
    if (empty_)
        return u"null";
    StringBuilder sb;
    sb.Append(u"( X:").Append(X).Append(u" Y:").Append(Y).Append(u" H:").Append(H).Append(u" )");
    return sb.ToString();
}

void Point::Serialize(java::io::OutputStream& stream) const {
    if (empty_)
        throw core::NullReferenceException();
    vs::WriteInt(stream, X);
    vs::WriteInt(stream, Y);
    vs::WriteInt(stream, H);
}

void Point::Deserialize(java::io::InputStream& stream) {
    X = vs::ReadInt(stream);
    Y = vs::ReadInt(stream);
    H = vs::ReadInt(stream);
}

int32_t Location::GetHashCode() const {
    return HashCombine(HashCombine(HashCombine(Xi, Yi), Hi), empty_ ? 1 : 0);
}

core::String Location::ToString() const {
    if (empty_)
        return u"null";
    StringBuilder sb;
    sb.Append(u"( Xi:").Append(Xi).Append(u" Yi:").Append(Yi).Append(u" Hi:").Append(Hi).Append(
        u" )");
    return sb.ToString();
}

void Location::Serialize(java::io::OutputStream& stream) const {
    if (empty_)
        throw core::NullReferenceException();
    vs::WriteInt(stream, Xi);
    vs::WriteInt(stream, Yi);
    vs::WriteInt(stream, Hi);
}

void Location::Deserialize(java::io::InputStream& stream) {
    Xi = vs::ReadInt(stream);
    Yi = vs::ReadInt(stream);
    Hi = vs::ReadInt(stream);
}

PointF::PointF(const m3d4::util3d::Vector3D* vec) : empty_(vec == nullptr) {
    if (vec)
        Set(vec->GetX(), vec->GetZ(), vec->GetY());
}

float PointF::Length() const {
    return FastMath::Sqrt(X * X + Y * Y);
}

void PointF::SetLength(float length) {
    float l = Length();
    if (l > 0) {
        X = X / l * length;
        Y = Y / l * length;
    }
}

PointF PointF::Normalize() const {
    float l = Length();
    if (l > 0)
        return {X / l, Y / l, H};
    return *this;
}

int32_t PointF::GetHashCode() const {
    using core::FloatHash;
    return HashCombine(HashCombine(HashCombine(FloatHash(X), FloatHash(Y)), FloatHash(H)),
                       empty_ ? 1 : 0);
}

core::String PointF::ToString() const {
    if (empty_)
        return u"null";
    StringBuilder sb;
    AppendF(sb.Append(u"( X:"), X);
    AppendF(sb.Append(u" Y:"), Y);
    AppendF(sb.Append(u" H:"), H).Append(u" )");
    return sb.ToString();
}

void PointF::Serialize(java::io::OutputStream& stream) const {
    if (empty_)
        throw core::NullReferenceException();
    vs::WriteFloat(stream, X);
    vs::WriteFloat(stream, Y);
    vs::WriteFloat(stream, H);
}

void PointF::Deserialize(java::io::InputStream& stream) {
    X = vs::ReadFloat(stream);
    Y = vs::ReadFloat(stream);
    H = vs::ReadFloat(stream);
}

}  // namespace tovel::vanta::type
