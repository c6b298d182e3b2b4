#include "framework/core/Rect.h"

#include "framework/core/Exception.h"
#include "framework/core/JNumber.h"
#include "framework/core/ValueStream.h"

namespace tovel::vanta::type {

using core::FloatHash;
using core::HashCombine;
using core::StringBuilder;
using java::lang::JFloat;
namespace vs = core::valuestream;

int32_t Rect::GetHashCode() const {
    return HashCombine(HashCombine(HashCombine(HashCombine(X, Y), Width), Height), empty_ ? 1 : 0);
}

core::String Rect::ToString() const {
    if (empty_)
        return u"null";
    StringBuilder sb;
    sb.Append(u"( X:").Append(X).Append(u" Y:").Append(Y).Append(u" Width:").Append(Width);
    sb.Append(u" Height:").Append(Height).Append(u" )");
    return sb.ToString();
}

void Rect::Serialize(java::io::OutputStream& stream) const {
    if (empty_)
        throw core::NullReferenceException();
    vs::WriteInt(stream, X);
    vs::WriteInt(stream, Y);
    vs::WriteInt(stream, Width);
    vs::WriteInt(stream, Height);
}

void Rect::Deserialize(java::io::InputStream& stream) {
    X = vs::ReadInt(stream);
    Y = vs::ReadInt(stream);
    Width = vs::ReadInt(stream);
    Height = vs::ReadInt(stream);
}

int32_t RectF::GetHashCode() const {
    int32_t h = HashCombine(HashCombine(FloatHash(X), FloatHash(Y)), FloatHash(Width));
    return HashCombine(HashCombine(h, FloatHash(Height)), empty_ ? 1 : 0);
}

core::String RectF::ToString() const {
    if (empty_)
        return u"null";
    StringBuilder sb;
    sb.Append(u"( X:").Append(JFloat::ToString(X)).Append(u" Y:").Append(JFloat::ToString(Y));
    sb.Append(u" Width:").Append(JFloat::ToString(Width));
    sb.Append(u" Height:").Append(JFloat::ToString(Height)).Append(u" )");
    return sb.ToString();
}

void RectF::Serialize(java::io::OutputStream& stream) const {
    if (empty_)
        throw core::NullReferenceException();
    vs::WriteFloat(stream, X);
    vs::WriteFloat(stream, Y);
    vs::WriteFloat(stream, Width);
    vs::WriteFloat(stream, Height);
}

void RectF::Deserialize(java::io::InputStream& stream) {
    X = vs::ReadFloat(stream);
    Y = vs::ReadFloat(stream);
    Width = vs::ReadFloat(stream);
    Height = vs::ReadFloat(stream);
}

}  // namespace tovel::vanta::type
