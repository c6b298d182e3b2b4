/*
 * Carries the parts of the typed record layout that need no template: objects behind a presence
 * byte, array length fields, versioned sections and deferred callbacks. Items go through
 * StreamUtilCore, which sets byte order and end-of-stream errors. An array's length width is not
 * stored, so reader and writer must pass the same one. ReadVersion pushes a version onto the
 * stream and hands back the object that pops it. The callback lists are plain statics shared by
 * the whole process, so a nested read has to bracket its work with PushFinalDeserialize and
 * PopFinalDeserialize.
 */
#include "framework/serial/StreamUtilObjects.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace tovel::vanta::util {

namespace streamkind {

core::String FullName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it
    // fails, the raw type name is used instead.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return core::String::FromUtf8(status == 0 && name ? name.get() : type.name());
}

}  // namespace streamkind

namespace {

// The fix-up lists belong to one reader at a time: a nested read pushes the
// outer one's list and pops it back.
std::vector<StreamUtilObjects::FinalDeserialize>& Current() {
    static std::vector<StreamUtilObjects::FinalDeserialize> list;
    return list;
}

std::vector<std::vector<StreamUtilObjects::FinalDeserialize>>& Saved() {
    static std::vector<std::vector<StreamUtilObjects::FinalDeserialize>> stack;
    return stack;
}

}  // namespace

void StreamUtilObjects::WriteObject(OutputStream& os, ISerializable* obj) {
    StreamUtilCore::WriteBoolean(os, obj != nullptr);
    if (obj)
        obj->Serialize(os);
}

ISerializable* StreamUtilObjects::ReadObject(InputStream& stream, ISerializable* obj) {
    if (!HasData(stream))
        return obj;
    if (!StreamUtilCore::ReadBoolean(stream))
        return nullptr;
    if (!obj)
        core::ThrowNullReference();
    obj->Deserialize(stream);
    return obj;
}

void StreamUtilObjects::WriteDoubleIntArray(OutputStream& os,
                                            const core::JArray<core::JArray<int32_t>>& data) {
    StreamUtilCore::WriteBoolean(os, data.IsNull());
    if (data.IsNull())
        return;
    StreamUtilCore::WriteInt(os, data.Length());
    // Rows carry their own lengths and may differ. Two rows of three values take 1 + 4 + 2 * (4 +
    // 12) = 37 bytes.
    for (const auto& row : data) {
        StreamUtilCore::WriteInt(os, row.Length());
        for (int32_t v : row)
            StreamUtilCore::WriteInt(os, v);
    }
}

StreamUtilObjects::VersionObject StreamUtilObjects::WriteVersion(OutputStream& stream,
                                                                 int32_t code) {
    // The mark goes out bare, without a block length: 3 bytes plus the 4 of the code make the 7
    // that ReadVersion looks for.
    StreamUtilCore::Write(stream, VersionCodeMark);
    StreamUtilCore::WriteInt(stream, code);
    return VersionObject();
}

StreamUtilObjects::VersionObject StreamUtilObjects::ReadVersion(InputStream& stream) {
    int32_t version = 0;
    if (HasAtLeast(stream, 7)) {
        // A stream that cannot return to the mark still reads a versioned
        // section; anything else on it fails rather than reading as version 0
        // with three bytes gone.
        const bool markable = stream.MarkSupported();
        if (markable)
            stream.Mark(7);
        core::ByteArray mark = StreamUtilCore::Read(stream, 3);
        bool match = mark[0] == VersionCodeMark[0] && mark[1] == VersionCodeMark[1] &&
                     mark[2] == VersionCodeMark[2];
        // -1 stands for a missing mark and fails the range test below. With the mark, 00 00 00 05
        // gives version 5, while 00 00 03 E9 (1001) is refused and Reset gives back all 7 bytes.
        int32_t code = match ? StreamUtilCore::ReadInt(stream) : -1;
        if (code >= 0 && code <= kMaxVersion)
            version = code;
        else if (markable)
            stream.Reset();
        else
            throw core::NotSupportedException(u"StreamUtil.ReadVersion : mark not supported");
    }
    // Version 0 is pushed too, so the returned object's pop always has a matching push.
    stream.PushVersion(version);
    return VersionObject(&stream);
}

void StreamUtilObjects::AddFinalDeserialize(FinalDeserialize method) {
    Current().push_back(std::move(method));
}

void StreamUtilObjects::ClearFinalDeserialize() {
    Current().clear();
}

void StreamUtilObjects::ExecuteFinalDeserialize() {
    // By index: a callback may add more, which run in the same pass.
    for (size_t i = 0; i < Current().size(); ++i) {
        // Copied out because a callback that adds another may make the vector reallocate while
        // this one is still running.
        FinalDeserialize call = Current()[i];
        if (call)
            call();
    }
    Current().clear();
}

void StreamUtilObjects::PushFinalDeserialize() {
    Saved().push_back(std::move(Current()));
    Current() = {};
}

void StreamUtilObjects::PopFinalDeserialize() {
    if (Saved().empty())
        return;
    // Must run before the restore: the assignment below replaces the current list, and callbacks
    // added meanwhile still belong to the inner read.
    ExecuteFinalDeserialize();
    Current() = std::move(Saved().back());
    Saved().pop_back();
}

void StreamUtilObjects::WriteString(OutputStream& os, const core::Ref<SecureString>& data) {
    StreamUtilCore::WriteString(os, SecureString::ToString(data));
}

void StreamUtilObjects::WriteString(OutputStream& os, const core::Ref<secure::XString>& data) {
    StreamUtilCore::WriteString(os, secure::XString::ToString(data));
}

bool StreamUtilObjects::HasData(InputStream& stream) {
    return HasAtLeast(stream, 1);
}

bool StreamUtilObjects::HasAtLeast(InputStream& stream, int32_t n) {
    int64_t left = stream.Remaining();
    // A negative Remaining means the count is unknown.
    return left >= 0 ? left >= n : stream.Available() >= n;
}

void StreamUtilObjects::CheckLength(int32_t length, int32_t width) {
    // The limit itself is refused, so one byte holds at most 126 elements. Width 8 yields -1,
    // which skips the test.
    int64_t limit = width == 1 ? 127 : width == 2 ? 32767 : width == 4 ? INT32_MAX : -1;
    if (limit >= 0 && length >= limit) {
        core::StringBuilder msg;
        msg.Append(u"StreamUtil.WriteArray : out of range ").Append(length).Append(u" >= ");
        msg.Append(limit);
        throw core::ArgumentException(msg.ToString());
    }
}

void StreamUtilObjects::WriteLength(OutputStream& os, int64_t length, int32_t width) {
    // The casts narrow silently, so callers run CheckLength first. The null length -1 survives in
    // every width as all one bits.
    switch (width) {
        case 1:
            StreamUtilCore::WriteByte(os, int8_t(length));
            break;
        case 2:
            StreamUtilCore::WriteShort(os, int16_t(length));
            break;
        case 8:
            StreamUtilCore::WriteLong(os, length);
            break;
        default:
            StreamUtilCore::WriteInt(os, int32_t(length));
            break;
    }
}

int64_t StreamUtilObjects::ReadLength(InputStream& stream, int32_t width) {
    // The signed readers matter: a one-byte FF must widen to -1, the null length, and not to 255.
    switch (width) {
        case 1:
            return StreamUtilCore::ReadByte(stream);
        case 2:
            return StreamUtilCore::ReadShort(stream);
        case 8:
            return StreamUtilCore::ReadLong(stream);
        default:
            return StreamUtilCore::ReadInt(stream);
    }
}

void StreamUtilObjects::Unsupported(const char16_t* message, const std::type_info& type) {
    // The view points into a temporary String, which lives until the whole throw expression has
    // been evaluated.
    throw core::ArgumentException(
        core::String::Concat({message, streamkind::FullName(type).view()}));
}

}  // namespace tovel::vanta::util
