/*
 * Gives the two margin types their hash, text and stream form. Each pair of methods follows one
 * pattern, with floats going through FloatHash, JFloat and the float stream calls. Serialize and
 * Deserialize must keep the same field order, Left, Top, Right, Bottom, since no names or tags are
 * written between the values.
 */
#include "framework/core/Padding.h"

#include "framework/core/Exception.h"
#include "framework/core/JNumber.h"
#include "framework/core/ValueStream.h"

namespace tovel::vanta::type {

using core::FloatHash;
using core::HashCombine;
using core::StringBuilder;
using java::lang::JFloat;
namespace vs = core::valuestream;

int32_t Padding::GetHashCode() const {
    // The flag is hashed as well, because Null and a padding of four zeros hold the same sides and
    // differ only there.
    return HashCombine(HashCombine(HashCombine(HashCombine(Left, Top), Right), Bottom),
                       empty_ ? 1 : 0);
}

core::String Padding::ToString() const {
    if (empty_)
        return u"null";
    StringBuilder sb;
    sb.Append(u"( Left:")
        .Append(Left)
        .Append(u" Top:")
        .Append(Top)
        .Append(u" Right:")
        .Append(Right);
    // Sides 1, 2, 3, 4 read "( Left:1 Top:2 Right:3 Bottom:4 )".
    sb.Append(u" Bottom:").Append(Bottom).Append(u" )");
    return sb.ToString();
}

void Padding::Serialize(java::io::OutputStream& stream) const {
    // The stream form has no place for the empty flag, so an empty value is refused before
    // anything is written.
    if (empty_)
        throw core::NullReferenceException();
    vs::WriteInt(stream, Left);
    vs::WriteInt(stream, Top);
    vs::WriteInt(stream, Right);
    vs::WriteInt(stream, Bottom);
}

void Padding::Deserialize(java::io::InputStream& stream) {
    Left = vs::ReadInt(stream);
    Top = vs::ReadInt(stream);
    Right = vs::ReadInt(stream);
    Bottom = vs::ReadInt(stream);
}

int32_t PaddingF::GetHashCode() const {
    int32_t h = HashCombine(HashCombine(FloatHash(Left), FloatHash(Top)), FloatHash(Right));
    return HashCombine(HashCombine(h, FloatHash(Bottom)), empty_ ? 1 : 0);
}

// Numbers are formatted by JFloat rather than by the builder, so their text follows that class's
// rules.
core::String PaddingF::ToString() const {
    if (empty_)
        return u"null";
    StringBuilder sb;
    sb.Append(u"( Left:")
        .Append(JFloat::ToString(Left))
        .Append(u" Top:")
        .Append(JFloat::ToString(Top));
    sb.Append(u" Right:").Append(JFloat::ToString(Right));
    sb.Append(u" Bottom:").Append(JFloat::ToString(Bottom)).Append(u" )");
    return sb.ToString();
}

void PaddingF::Serialize(java::io::OutputStream& stream) const {
    // Thrown before the first write, so a refused value leaves the stream untouched.
    if (empty_)
        throw core::NullReferenceException();
    vs::WriteFloat(stream, Left);
    vs::WriteFloat(stream, Top);
    vs::WriteFloat(stream, Right);
    vs::WriteFloat(stream, Bottom);
}

void PaddingF::Deserialize(java::io::InputStream& stream) {
    Left = vs::ReadFloat(stream);
    Top = vs::ReadFloat(stream);
    Right = vs::ReadFloat(stream);
    Bottom = vs::ReadFloat(stream);
}

}  // namespace tovel::vanta::type
