#include "framework/serial/VersionCode.h"

#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/serial/StreamUtil.h"

namespace tovel::common::ver {

using core::Ref;
using tovel::vanta::util::StreamUtil;

Ref<java::io::ByteArrayOutputStream> VersionCode::OpenWrite() {
    return core::New<VersionOutputStream>(Ref<VersionCode>(this));
}

Ref<java::io::ByteArrayInputStream> VersionCode::OpenRead(const core::ByteArray& data) {
    return core::New<VersionInputStream>(data, Ref<VersionCode>(this));
}

Ref<java::io::ByteArrayInputStream> VersionCode::OpenRead(const Ref<core::Object>& jar,
                                                          const core::String& file) {
    core::Hooks& h = core::Hooks::Get();
    if (!h.jarExist(jar, file))
        return nullptr;
    return OpenRead(h.jarGetData(jar, file));
}

VersionOutputStream::VersionOutputStream(Ref<VersionCode> version) : version_(std::move(version)) {
    StreamUtil::WriteInt(*this, version_->Version());
}

VersionInputStream::VersionInputStream(const core::ByteArray& data, Ref<VersionCode> version)
    : ByteArrayInputStream(data), version_(std::move(version)) {
    int32_t stored = StreamUtil::ReadInt(*this);
    if (stored > version_->Latest()) {
        core::StringBuilder sb;
        sb.Append(
              u"書き込まれているバージョンが新しすぎるため読み込めません。アップデートが必要です。"
              u"データバージョン[")
            .Append(stored)
            .Append(u"] > アプリバージョン[")
            .Append(version_->Latest())
            .Append(u"]");
        throw core::Exception(sb.ToString());
    }
    version_->Push(stored);
    pushed_ = true;
}

VersionInputStream::~VersionInputStream() {
    if (pushed_)
        version_->Pop();
}

void VersionInputStream::Dispose() {
    if (pushed_) {
        pushed_ = false;
        version_->Pop();
    }
    ByteArrayInputStream::Dispose();
}

}  // namespace tovel::common::ver
