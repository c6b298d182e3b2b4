/*
 * Gives both extent types their hash, text and binary form. The empty flag enters the hash and the
 * text but not the binary form, which is width, then height, in the same order for writing and
 * reading.
 */
#include "framework/core/Size.h"

#include "framework/core/Exception.h"
#include "framework/core/JNumber.h"
#include "framework/core/ValueStream.h"

namespace tovel::vanta::type {

using core::FloatHash;
using core::HashCombine;
using core::StringBuilder;
namespace vs = core::valuestream;

int32_t Size::GetHashCode() const {
    // Null and a plain 0 by 0 hold the same two numbers; only the flag mixed in last tells them
    // apart here.
    return HashCombine(HashCombine(Width, Height), empty_ ? 1 : 0);
}

core::String Size::ToString() const {
    if (empty_)
        return u"null";
    StringBuilder sb;
    sb.Append(u"( Width:").Append(Width).Append(u" Height:").Append(Height).Append(u" )");
    return sb.ToString();
}

void Size::Serialize(java::io::OutputStream& stream) const {
    // Refused before any byte is written, since the two numbers alone could not show that the size
    // was empty.
    if (empty_)
        throw core::NullReferenceException();
    vs::WriteInt(stream, Width);
    vs::WriteInt(stream, Height);
}

void Size::Deserialize(java::io::InputStream& stream) {
    Width = vs::ReadInt(stream);
    Height = vs::ReadInt(stream);
}

int32_t SizeF::GetHashCode() const {
    return HashCombine(HashCombine(FloatHash(Width), FloatHash(Height)), empty_ ? 1 : 0);
}

core::String SizeF::ToString() const {
    if (empty_)
        return u"null";
    using java::lang::JFloat;
    StringBuilder sb;
    sb.Append(u"( Width:").Append(JFloat::ToString(Width)).Append(u" Height:");
    sb.Append(JFloat::ToString(Height)).Append(u" )");
    return sb.ToString();
}

void SizeF::Serialize(java::io::OutputStream& stream) const {
    if (empty_)
        throw core::NullReferenceException();
    vs::WriteFloat(stream, Width);
    vs::WriteFloat(stream, Height);
}

void SizeF::Deserialize(java::io::InputStream& stream) {
    Width = vs::ReadFloat(stream);
    Height = vs::ReadFloat(stream);
}

}  // namespace tovel::vanta::type
