// The pop-up entry and its record form.

#include "framework/serial/StreamUtil.h"
#include "game/state/AppData.h"

namespace game::main {

using tovel::vanta::util::StreamUtil;

// Without a newPerson factory in StateLinks, lvupChara keeps its default.
AppData::Popup::Popup() : text_(u"") {
    if (auto& make = StateLinks::Get().newPerson)
        lvupChara = make();
}

// The fields go out bare, without count or tags, so Deserialize must read the same types in the
// same order.
void AppData::Popup::Serialize(java::io::OutputStream& stream) {
    StreamUtil::WriteInt(stream, type_);
    StreamUtil::WriteString(stream, text_);
    StreamUtil::WriteInt(stream, value_);
    StreamUtil::WriteInt(stream, iconFrame_);
    StreamUtil::WriteInt(stream, frame_);
    StreamUtil::WriteInt(stream, frameEnd_);
}

// Fields are assigned as they are read, so a read that throws leaves the earlier ones changed.
// lvupChara is not in the record.
void AppData::Popup::Deserialize(java::io::InputStream& stream) {
    type_ = StreamUtil::ReadInt(stream);
    text_ = StreamUtil::ReadString(stream);  // bounded by the bytes left
    value_ = StreamUtil::ReadInt(stream);
    iconFrame_ = StreamUtil::ReadInt(stream);
    frame_ = StreamUtil::ReadInt(stream);
    frameEnd_ = StreamUtil::ReadInt(stream);
}

}  // namespace game::main
