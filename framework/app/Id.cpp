#include "framework/app/Id.h"

#include "framework/core/JNumber.h"
#include "framework/serial/StreamUtil.h"

namespace tovel::vanta::ui {

using core::String;
using tovel::vanta::util::StreamUtil;

namespace {

struct Registry {
    std::mutex lock;
    std::vector<String> strings;
};

Registry& Interned() {
    static Registry r;
    return r;
}

}  // namespace

void IdType::Field(const String& name, const core::Ref<Id>& id) {
    std::lock_guard g(lock_);
    fields_.emplace_back(Id::Regist(name), id.get());
}

String IdType::NameOf(const Id* id) const {
    std::lock_guard g(lock_);
    String found;
    for (const auto& [name, held] : fields_)
        if (held == id)
            found = name;
    return found;
}

String Id::Regist(const String& s) {
    if (s.IsNull())
        return s;
    Registry& r = Interned();
    std::lock_guard g(r.lock);
    for (const String& e : r.strings)
        if (e == s)
            return e;
    r.strings.push_back(s);
    return s;
}

const core::Ref<Id>& Id::Empty() {
    static const core::Ref<Id> empty = core::New<Id>();
    return empty;
}

void Id::Init(int32_t id, const IdType* type) {
    type_ = type;
    value_ = id;
    typeName_ = type ? type->FullName() : String::Empty();
    if (id == -1) {
        key_ = String::Empty();
        return;
    }
    core::StringBuilder sb;
    if (type)
        sb.Append(type->FullName()).Append(u'.');
    sb.Append(id);
    key_ = Regist(sb.ToString());
}

String Id::Name() const {
    if (!name_.IsNull())
        return name_;
    name_ = String(u"Unknown");
    if (type_) {
        String found = type_->NameOf(this);
        if (!found.IsNull())
            name_ = found;
    }
    return name_;
}

bool Id::Equals(const core::Object* obj) const {
    if (auto* boxed = dynamic_cast<const java::lang::JInteger*>(obj))
        return value_ == boxed->IntValue();
    if (auto* other = dynamic_cast<const Id*>(obj))
        return value_ == other->value_;
    return obj == this;
}

String Id::ToString() const {
    core::StringBuilder sb;
    if (!typeName_.IsNull() && typeName_.IndexOf(u'.') >= 0)
        sb.Append(typeName_.Substring(typeName_.LastIndexOf(u'.') + 1)).Append(u'.');
    sb.Append(Name()).Append(u'(').Append(value_).Append(u')');
    return sb.ToString();
}

void Id::Serialize(java::io::OutputStream& stream) {
    StreamUtil::WriteString(stream, Name());
    StreamUtil::WriteString(stream, typeName_);
    StreamUtil::WriteString(stream, key_);
    StreamUtil::WriteInt(stream, value_);
}

void Id::Deserialize(java::io::InputStream& stream) {
    name_ = Regist(StreamUtil::ReadString(stream));
    typeName_ = Regist(StreamUtil::ReadString(stream));
    key_ = Regist(StreamUtil::ReadString(stream));
    value_ = StreamUtil::ReadInt(stream);
}

}  // namespace tovel::vanta::ui
