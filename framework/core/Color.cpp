/*
 * Holds the parts of Color that need the object, text and stream helpers; the stream form is the
 * packed int itself, so both directions must use the same helper pair.
 */
#include "framework/core/Color.h"

#include "framework/core/ValueStream.h"
#include "framework/core/ValueType.h"

namespace tovel::vanta::type {

bool Color::Equals(const core::Object* obj) const {
    const Color* c = core::Unbox<Color>(obj);
    // A null from Unbox gives false.
    return c && Equals(*c);
}

core::String Color::ToString() const {
    core::StringBuilder sb;
    sb.Append(u"ARGB(").Append(A()).Append(u",").Append(R()).Append(u",").Append(G());
    sb.Append(u",").Append(B()).Append(u")");
    return sb.ToString();
}

void Color::Serialize(java::io::OutputStream& stream) const {
    core::valuestream::WriteInt(stream, color_);
}

void Color::Deserialize(java::io::InputStream& stream) {
    color_ = core::valuestream::ReadInt(stream);
}

}  // namespace tovel::vanta::type
